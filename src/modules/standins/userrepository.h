#pragma once
// Until the sign-in module lands: the user calls of the start routing, home and the drawer,
// under its names. That module replaces this file.

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class UserRepository
{
public:
    virtual ~UserRepository() = default;
    // GET "/users/<email>": the role record, kept; throws as every repository does.
    virtual QCoro::Task<QJsonObject> getUserRoles(QString email);
    QJsonObject userRoles() const { return m_roles; }
    // Signs in again with a grant ("refresh_token" and the stored token), storing the session;
    // refused until the sign-in module brings it.
    virtual QCoro::Task<> loginWithEmail(QString grantType, QString value);
    // GET "/user_settings/language".
    virtual QCoro::Task<QJsonValue> getLanguageSetting();

private:
    QJsonObject m_roles;
};

// Whether a role record is an administrator's: a record without a role is not.
bool isAdminRole(const QJsonObject &userRole);
