#pragma once

#include "core/models/common.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <optional>

struct HttpResponse;
class ConnectionChecker;

// One progress row of a master-data set in the download.
struct ManualSync
{
    QString key;
    QString name;
    std::optional<QString> errorMessage;
    bool isSynced = false;
    QString status;
    std::optional<QDateTime> lastSyncDate;
    PageContext pageContext;

    QVariantMap toVariant() const;
};

// Whether the internet is reachable, and what the synchronisation is doing right now:
// the running flags of the download and both uploads, and the download's progress.
class ConnectivityController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isShowAlert READ isShowAlert NOTIFY changed)
    Q_PROPERTY(bool isSync READ isSync NOTIFY changed)
    Q_PROPERTY(QString typeSync READ typeSync NOTIFY changed)
    Q_PROPERTY(QVariantList listSync READ listSyncVariant NOTIFY changed)
public:
    explicit ConnectivityController(QObject *parent = nullptr);
    ~ConnectivityController() override;

    // The registered instance (registered on first use, for the whole process).
    static ConnectivityController *to();

    static const QStringList setKeys;

    bool isConnected() const { return m_isConnected; }
    bool isShowAlert() const { return m_isShowAlert; }
    bool isSync() const { return m_isSync; }
    bool isSyncLocalSales() const { return m_isSyncLocalSales; }
    bool isSyncLocalOrder() const { return m_isSyncLocalOrder; }
    bool isSyncDone() const { return m_isSyncDone; }
    QString typeSync() const { return m_typeSync; }
    double totalAllSync() const { return m_totalAllSync; }
    std::optional<qint64> pageSync() const { return m_pageSync; }
    std::optional<qint64> perPageSync() const { return m_perPageSync; }
    std::optional<qint64> totalPageSync() const { return m_totalPageSync; }
    QStringList listEndpointDone() const { return m_listEndpointDone; }
    const QList<ManualSync> &listSync() const { return m_listSync; }
    QVariantList listSyncVariant() const;
    ManualSync *row(const QString &key);

    // Starts watching reachability with the given checker (not owned; the platform's own
    // when nullptr): asks once now, then follows its changes for the life of the process.
    void initConnectivity(ConnectionChecker *checker = nullptr);
    // Takes a reachability result; coming online with a session starts the synchronisation.
    void statusConnection(bool connected);
    // Test and shell hook that sets the state without starting anything.
    void setConnected(bool connected);

    void setShowAlert();
    // The one setter of the synchronisation fields; unknown keys change nothing.
    void onChange(const QString &key, const QVariant &value);
    void setSyncFlag(const QString &key, bool value) { onChange(key, value); }

    // Marks a row failed with the given message (the download's error handler).
    void markFailed(const QString &key, const QString &message);
    // Marks a row done unless it has an error.
    void markDone(const QString &key);

    // The download progress bookkeeping, fed with every successful answer.
    void formatPathSync(const HttpResponse &response);
    void processingPath(const QString &mode, const QString &path);
    // The overall share done as a text ("0.42", "1.0").
    QString calculatePercent();
    QString renderMessageSync() const;

    void clearSync();
    void resetIsSync();

signals:
    void changed();
    void answerSeen(const QString &path);
    // Online with a stored token, company and outlet: the download, the order upload and the
    // invoice upload start, in this order, none waited for.
    void syncRequested();

private:
    static QList<ManualSync> freshRows();

    bool m_isConnected = false;
    bool m_isShowAlert = false;
    bool m_isSync = false;
    bool m_isSyncLocalSales = false;
    bool m_isSyncLocalOrder = false;
    bool m_isSyncDone = false;
    QString m_typeSync;
    double m_totalAllSync = 0;
    std::optional<qint64> m_pageSync, m_perPageSync, m_totalPageSync;
    QStringList m_listEndpointDone;
    QList<ManualSync> m_listSync;
    ConnectionChecker *m_checker = nullptr;
};
