/*
 * Talks to the server about accounts: reads list pages and creates, changes or deletes single
 * accounts. Both page reads go through one helper that sends the request, turns failures into
 * repository failures and checks the body before parsing. The writing calls return the answer body
 * unparsed.
 */
#include "modules/accounting/repositories/accountrepository.h"

#include "core/logging.h"
#include "sync/downloadsets.h"

namespace {
// Travels beside the request as extra data and is not part of the path.
QVariantMap flags(bool isSync, bool isSyncLatest)
{
    return {{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}
} // namespace

// Parameters are taken by value because the coroutine suspends at the request, when a caller's
// temporaries may already be gone.
QCoro::Task<Accounts> AccountRepository::read(QString path, QVariantMap extra)
{
    HttpResponse r;
    try {
        const Headers none;
        r = co_await m_dio.get(path, none, extra);
    } catch (const HttpFailure &f) {
        // Must not return: the code below would go on with the empty response declared above.
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    Accounts page = Accounts::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<Accounts> AccountRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    // The download asks for the same pages, so the path is the set's own.
    const QString path = DownloadSets::describe(QStringLiteral("accounts")).listPath(param);
    Accounts page = co_await read(path, flags(isSync, isSyncLatest));
    co_return page;
}

QCoro::Task<Accounts> AccountRepository::loadMore(QString url, bool isSync, bool isSyncLatest)
{
    Accounts page = co_await read(url, flags(isSync, isSyncLatest));
    co_return page;
}

// Has no catch, unlike edit and remove, so an HttpFailure reaches the caller in its own type.
QCoro::Task<QJsonValue> AccountRepository::add(Account account)
{
    const QJsonObject body = account.toJson();
    const QString path = QStringLiteral("/accounts");
    const HttpResponse r = co_await m_dio.post(path, QJsonValue(body));
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<QJsonValue> AccountRepository::edit(Account account)
{
    const QJsonObject body = account.toJson();
    // The id goes through pathSegment because it becomes part of the path.
    const QString path = QStringLiteral("/accounts/") + pathSegment(account.id);
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, QJsonValue(body));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    QJsonValue answer = r.body;
    co_return answer;
}

QCoro::Task<QJsonValue> AccountRepository::remove(QString id)
{
    const QString path = QStringLiteral("/accounts/") + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    QJsonValue answer = r.body;
    co_return answer;
}
