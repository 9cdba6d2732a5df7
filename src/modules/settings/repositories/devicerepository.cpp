/*
 * Lists user sessions, fetches further pages and deletes a session over HTTP. Each call hands an
 * HttpFailure to rethrowRepositoryFailure, and both list calls check the answer through page()
 * before returning its object.
 */
#include "modules/settings/repositories/devicerepository.h"

#include "core/models/common.h"

namespace {
// A body that is no page must not read as an empty list.
QJsonObject page(const HttpResponse &r)
{
    refuseUnlessListPage(r);
    return r.body.toObject();
}
} // namespace

QString DeviceRepository::listPath(const QString &slug)
{
    // The slug is encoded so that a character such as & stays inside the subdomain value.
    return QStringLiteral("/user_sessions?subdomain=") + encodeQueryValue(slug) + QStringLiteral("&isort[email]=1");
}

QCoro::Task<QJsonObject> DeviceRepository::getUserSessions(QString slug)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(listPath(slug));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Outside the try, so a refusal from page() reaches the caller unconverted.
    co_return page(r);
}

QCoro::Task<QJsonObject> DeviceRepository::loadmoreUserSessions(QString url)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(url);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return page(r);
}

QCoro::Task<> DeviceRepository::deleteUserSession(QString id)
{
    try {
        co_await m_dio.del(QStringLiteral("/user_sessions/") + pathSegment(id));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}
