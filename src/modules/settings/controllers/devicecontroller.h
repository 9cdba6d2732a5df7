#pragma once

#include "modules/settings/repositories/devicerepository.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The devices page: the sign-in sessions of the company's users, a page at a time, and ending
// any of them but this device's own.
class DeviceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(bool isRevoking READ isRevoking NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    // The rows as shown: {id, email, device, location, accessDate, own}.
    Q_PROPERTY(QVariantList sessions READ sessionRows NOTIFY changed)
    Q_PROPERTY(QString currentSessionId READ currentSessionId NOTIFY changed)
public:
    explicit DeviceController(QObject *parent = nullptr);

    // Takes this device's session from the preference "user_session" and loads the first page.
    Q_INVOKABLE void onInit();
    // The first page again, in place of everything loaded.
    QCoro::Task<> getUserSessions();
    // Appends the page behind the "next" link; nothing without one or while one is loading.
    QCoro::Task<> loadmoreUserSessions();
    // Ends a session on the server; this device's own is refused without a request.
    QCoro::Task<> deleteUserSession(QString id);
    // The revoke link: the session ended, then the first page again; a failure reloads nothing.
    QCoro::Task<> revokeSession(QString id);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void revoke(const QString &id);
    // True for this device's session, and for every session while this device's is unknown:
    // the page never offers to end the session it runs on.
    Q_INVOKABLE bool isOwnSession(const QString &id) const;

    // One row of the list from a session record; a missing part shows "-".
    static QVariantMap sessionRow(const QJsonObject &session);

    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isRevoking() const { return !m_revoking.isEmpty(); }
    bool hasMore() const;
    QVariantList sessionRows() const;
    QString currentSessionId() const { return m_currentSession.value(QStringLiteral("id")).toString(); }
    const QJsonObject &sessions() const { return m_sessions; }

signals:
    void changed();

private:
    DeviceRepository m_repository;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    QString m_revoking;
    QJsonObject m_currentSession;
    QJsonObject m_sessions;
    // Each first-page load starts a new generation; answers of an older one are dropped, so a
    // page asked for before a refresh is not appended to the fresh list.
    quint64 m_generation = 0;
};
