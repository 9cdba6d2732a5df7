/*
 * Fetches the user's role record and language setting over HTTP, each call with its own
 * DioService.
 */
#include "modules/standins/userrepository.h"

#include "core/http/dioservice.h"

#include <stdexcept>

QCoro::Task<QJsonObject> UserRepository::getUserRoles(QString email)
{
    DioService dio;
    HttpResponse r;
    try {
        r = co_await dio.get(QStringLiteral("/users/") + encodeQueryValue(email), RequestHeaders::general());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is not an object becomes an empty record, for which isAdminRole answers false.
    m_roles = r.body.toObject();
    QJsonObject copy = m_roles;
    co_return copy;
}

QCoro::Task<> UserRepository::loginWithEmail(QString, QString)
{
    throw std::runtime_error("sign-in is not available");
    // Never reached, but it makes the function a coroutine, so the exception arrives when the task
    // is awaited, not at the call.
    co_return;
}

QCoro::Task<QJsonValue> UserRepository::getLanguageSetting()
{
    DioService dio;
    const HttpResponse r = co_await dio.get(QStringLiteral("/user_settings/language"), RequestHeaders::general());
    co_return r.body;
}

bool isAdminRole(const QJsonObject &userRole)
{
    return userRole.value(QStringLiteral("role")).toObject().value(QStringLiteral("is_admin")).toBool(false);
}
