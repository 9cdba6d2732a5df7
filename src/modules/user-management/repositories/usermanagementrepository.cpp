/*
 * Turns calls about users into HTTP requests under "/users" and the JSON answers into records. The
 * reads, create() and edit() go through send(), which hands an HttpFailure to
 * rethrowRepositoryFailure(); remove() talks to m_dio itself so that its failure stays as thrown.
 * Lists pass pageObject() before parsing, single users answerObject(). An answer is stored in
 * m_last before its body is checked, so lastResponse() also shows one that was then refused.
 */
#include "modules/user-management/repositories/usermanagementrepository.h"

#include "core/json.h"
#include "core/logging.h"

namespace {
// toObject() on an array, null or plain value gives an empty object, which would be parsed as a
// record without fields; the check turns that into a failure.
QJsonObject answerObject(const HttpResponse &r)
{
    if (!r.body.isObject())
        throw FailureMessage(QStringLiteral("the answer is not a JSON object"));
    return r.body.toObject();
}

// A body that is no page must not read as an empty list of users.
QJsonObject pageObject(const HttpResponse &r)
{
    const QJsonObject body = answerObject(r);
    refuseUnlessListPage(r);
    return body;
}
} // namespace

// m_last is set only once an answer has arrived, so a failed request leaves the previous one in
// lastResponse(). When requests overlap, the last to finish is the one kept.
QCoro::Task<HttpResponse> UserManagementRepository::send(HttpRequest request)
{
    HttpResponse r;
    try {
        r = co_await m_dio.send(std::move(request));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    co_return r;
}

QCoro::Task<UserManagements> UserManagementRepository::get(QueryParam param)
{
    HttpRequest request;
    // The filter joins the query as it is, while the search text is encoded so that its characters
    // cannot start a new parameter. Page 2 of 20 with no filter and no search gives
    // "&page=2&per_page=20&search[name]=" and then the fixed status and order.
    request.path = QStringLiteral("/users?includes[restricted_departments,attachments]=true&page=")
                   + QString::number(param.page) + QStringLiteral("&per_page=") + QString::number(param.perPage)
                   + param.filter + QStringLiteral("&search[name]=") + encodeQueryValue(param.search.value_or(QString()))
                   + QStringLiteral("&status[$in]=active,pending&isort[email]=1");
    const HttpResponse r = co_await send(std::move(request));
    co_return UserManagements::fromJson(pageObject(r));
}

QCoro::Task<UserManagements> UserManagementRepository::loadmore(QString url)
{
    HttpRequest request;
    // Nothing is added: the link already carries its own page, filter and search.
    request.path = url;
    const HttpResponse r = co_await send(std::move(request));
    co_return UserManagements::fromJson(pageObject(r));
}

QCoro::Task<UserManagement> UserManagementRepository::create(QJsonObject body)
{
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.path = QStringLiteral("/users");
    request.body = QJsonValue(body);
    const HttpResponse r = co_await send(std::move(request));
    qCDebug(lcApp).noquote() << "RESPONSE POST USER " + Json::compact(r.body);
    co_return UserManagement::fromJson(answerObject(r));
}

QCoro::Task<UserManagement> UserManagementRepository::edit(QJsonObject body, QString id)
{
    HttpRequest request;
    request.method = QStringLiteral("PUT");
    request.path = QStringLiteral("/users/") + pathSegment(id);
    request.body = QJsonValue(body);
    const HttpResponse r = co_await send(std::move(request));
    co_return UserManagement::fromJson(answerObject(r));
}

QCoro::Task<HttpResponse> UserManagementRepository::remove(QString id)
{
    qCDebug(lcApp).noquote() << "ID USER " + id;
    HttpRequest request;
    request.method = QStringLiteral("DELETE");
    request.path = QStringLiteral("/users/") + pathSegment(id);
    // The request layer puts its own reason in place of this one.
    request.body = QJsonValue(QJsonObject{{QStringLiteral("reason"), QStringLiteral("delete from NeltoVEMO")}});
    HttpResponse r;
    try {
        r = co_await m_dio.send(std::move(request));
    } catch (const std::exception &e) {
        qCDebug(lcApp).noquote() << QString::fromUtf8(e.what()) + QStringLiteral("=== ERROR DELETE USER");
        // The bare throw keeps the exception's own type, where throwing e would cut it down to
        // std::exception.
        throw;
    }
    m_last = r;
    qCDebug(lcApp).noquote() << "RESPONSE DELETE USER " + Json::compact(r.body);
    co_return r;
}

QCoro::Task<UserManagements> UserManagementRepository::getUserSuperAdmin()
{
    HttpRequest request;
    request.path = QStringLiteral("/users?is_super_admin=true");
    const HttpResponse r = co_await send(std::move(request));
    co_return UserManagements::fromJson(pageObject(r));
}
