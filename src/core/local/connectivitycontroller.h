#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

struct HttpResponse;

// Whether the internet is reachable, and what the synchronisation is doing right now.
class ConnectivityController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isShowAlert READ isShowAlert NOTIFY changed)
    Q_PROPERTY(bool isSync READ isSync NOTIFY changed)
public:
    explicit ConnectivityController(QObject *parent = nullptr);

    // The registered instance (registered on first use).
    static ConnectivityController *to();

    bool isConnected() const { return m_isConnected; }
    bool isShowAlert() const { return m_isShowAlert; }
    bool isSync() const { return m_isSync; }
    bool isSyncLocalSales() const { return m_isSyncLocalSales; }
    bool isSyncLocalOrder() const { return m_isSyncLocalOrder; }

    void setConnected(bool connected);
    void setShowAlert();
    void setSyncFlag(const QString &key, bool value);

    // The download progress bookkeeping, fed with every successful answer.
    void formatPathSync(const HttpResponse &response);
    // Clears the progress of the current download.
    void clearSync();
    // Clears the running flags of the download and both uploads.
    void resetIsSync();

signals:
    void changed();
    void answerSeen(const QString &path);

private:
    bool m_isConnected = false;
    bool m_isShowAlert = false;
    bool m_isSync = false;
    bool m_isSyncLocalSales = false;
    bool m_isSyncLocalOrder = false;
    QString m_typeSync;
    double m_totalAllSync = 0;
    std::optional<qint64> m_pageSync, m_perPageSync, m_totalPageSync;
    QStringList m_listEndpointDone;
};
