#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <memory>
#include <optional>

// The key/value preferences store: session, environment, cached company settings and
// download bookkeeping. An INI file in the app's config folder, readable by its owner only.
// Values are read from memory; the file is always rewritten whole, so it holds one moment's values.
class Preferences : public QObject
{
    Q_OBJECT
public:
    explicit Preferences(const QString &filePath, QObject *parent = nullptr);
    // Writes what is not saved yet and waits for the saves under way.
    ~Preferences() override;

    // The process-wide store; created on first use in the standard config location.
    static Preferences *instance();
    // The tour and journey flags a sign-out keeps (an absent one is kept as false).
    static const QStringList &signOutFlags();
    // Points the process-wide store at another file (tests, a second installation). The store it
    // replaces is saved, then stays alive, unused, until the process ends.
    static void setInstanceFile(const QString &filePath);

    QString filePath() const;

    bool contains(const QString &key) const;
    QString getString(const QString &key, const QString &def = QString()) const;
    std::optional<QString> optString(const QString &key) const;
    bool getBool(const QString &key, bool def = false) const;
    qint64 getInt(const QString &key, qint64 def = 0) const;
    double getDouble(const QString &key, double def = 0.0) const;
    QStringList keys() const;

    // These save the file before they return.
    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void remove(const QString &key);
    void clear();

    // Readable at once, saved to the file within a second (or with the next saved write) on a
    // thread of the store's own: for values whose loss to a crash only costs work done again,
    // such as a download's next link and its marks.
    void setStringLater(const QString &key, const QString &value);
    void setBoolLater(const QString &key, bool value);
    void removeLater(const QString &key);
    // Saves what is not saved yet and waits until it is in the file.
    void flush();

signals:
    void changed(const QString &key);

private:
    struct Snapshot
    {
        quint64 generation = 0;
        QMap<QString, QVariant> values;
    };

    void write(const QString &key, const QVariant &value);
    void writeLater(const QString &key, const std::optional<QVariant> &value);
    // Saves the values now, on the calling thread.
    void persist();
    // Hands the values to the store's thread, which saves the newest it has been given.
    void persistInBackground();
    void writePending();
    void store(const Snapshot &snapshot);

    QString m_path;
    QMap<QString, QVariant> m_values;
    QTimer m_saveLater;
    bool m_unsaved = false;
    quint64 m_generation = 0;
    // Guards m_pending and m_writing, shared with the store's thread.
    QMutex m_pendingLock;
    std::optional<Snapshot> m_pending;
    bool m_writing = false;
    // The generation in the file; guarded by the process-wide file lock.
    quint64 m_written = 0;
    // Last, so that it is destroyed first: its work uses the members above.
    QThreadPool m_saver;
};
