/*
 * Reads role pages and creates roles through m_dio. Each call hands an HttpFailure to
 * rethrowRepositoryFailure() and checks the shape of the body before parsing, with pageObject()
 * for lists and answerObject() for a single role. No answer is kept between calls.
 */
#include "modules/user-role/repositories/userrolerepository.h"

namespace {
// Without the check, toObject() would make an empty object of any other body, and a role without
// fields would come out.
QJsonObject answerObject(const HttpResponse &r)
{
    if (!r.body.isObject())
        throw FailureMessage(QStringLiteral("the answer is not a JSON object"));
    return r.body.toObject();
}

// A body that is no page must not read as an empty list of roles.
QJsonObject pageObject(const HttpResponse &r)
{
    const QJsonObject body = answerObject(r);
    refuseUnlessListPage(r);
    return body;
}
} // namespace

QCoro::Task<UserRoles> UserRoleRepository::get(QueryParam param)
{
    // The filter goes in raw, the search encoded. Page 1 of 10 with neither gives
    // "/user_roles?page=1&per_page=10&search[name]=" followed by the fixed includes and order.
    const QString path = QStringLiteral("/user_roles?page=") + QString::number(param.page) + QStringLiteral("&per_page=")
                         + QString::number(param.perPage) + param.filter + QStringLiteral("&search[name]=")
                         + encodeQueryValue(param.search.value_or(QString()))
                         + QStringLiteral("&includes[restricted_reports]=true&isort[name]=1");
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Outside the try block, so a FailureMessage about the body reaches the caller directly.
    co_return UserRoles::fromJson(pageObject(r));
}

QCoro::Task<UserRoles> UserRoleRepository::loadmore(QString url)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(url);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return UserRoles::fromJson(pageObject(r));
}

QCoro::Task<Roles> UserRoleRepository::create(Roles role)
{
    const QJsonValue body = role.toJson();
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/user_roles"), body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Roles::fromJson(answerObject(r));
}
