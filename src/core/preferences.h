#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <memory>

// The key/value preferences store: session, environment, cached company settings and
// download bookkeeping. An INI file in the app's config folder, readable by its owner only.
class Preferences : public QObject
{
    Q_OBJECT
public:
    explicit Preferences(const QString &filePath, QObject *parent = nullptr);
    ~Preferences() override;

    // The process-wide store; created on first use in the standard config location.
    static Preferences *instance();
    // The tour and journey flags a sign-out keeps (an absent one is kept as false).
    static const QStringList &signOutFlags();
    // Points the process-wide store at another file (tests, a second installation). The store it
    // replaces stays alive, unused, until the process ends.
    static void setInstanceFile(const QString &filePath);

    QString filePath() const;

    bool contains(const QString &key) const;
    QString getString(const QString &key, const QString &def = QString()) const;
    std::optional<QString> optString(const QString &key) const;
    bool getBool(const QString &key, bool def = false) const;
    qint64 getInt(const QString &key, qint64 def = 0) const;
    double getDouble(const QString &key, double def = 0.0) const;
    QStringList keys() const;

    void setString(const QString &key, const QString &value);
    // Readable at once, saved to the file within a second (or with the next saved write): for
    // values whose loss to a crash only costs work done again, such as a download's next link.
    void setStringLater(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void remove(const QString &key);
    void clear();

signals:
    void changed(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write(const QString &key, const QVariant &value);
    void persist();

    std::unique_ptr<QSettings> m_settings;
    QTimer m_saveLater;
};
