/*
 * Reads pages of business types from the server, with a header set on every request sent here. A
 * first page is asked by a path built from the query and the interface language, a further one by
 * a given address. Both check the body before parsing it.
 */
#include "modules/accounting/repositories/businessesrepository.h"

#include "core/lang.h"

namespace {
Headers withoutSlug()
{
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    return headers;
}
} // namespace

QString BusinessesRepository::pagePath(const QueryParam &param, const QString &language)
{
    // The parts are joined with + because QString::arg would take %25 for a place marker; on the
    // wire it is an encoded percent sign. The filter is inserted as it is, so it must bring its
    // own leading & and encoding.
    return QStringLiteral("/businesses?type[language]=") + language
           + QStringLiteral("&customer[$ilike]=%25vemo%25&sort[sort_number]=1&page=") + QString::number(param.page)
           + QStringLiteral("&per_page=") + QString::number(param.perPage) + param.filter
           + QStringLiteral("&search[name]=") + encodeQueryValue(param.search.value_or(QString()));
}

QCoro::Task<HttpResponse> BusinessesRepository::send(QString path)
{
    const Headers headers = withoutSlug();
    HttpResponse r = co_await m_dio.get(path, headers);
    co_return r;
}

QCoro::Task<Businesses> BusinessesRepository::get(QueryParam param)
{
    const QString path = pagePath(param, Lang::instance()->language());
    HttpResponse r = co_await send(path);
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    Businesses page = Businesses::fromJson(r.body.toObject());
    co_return page;
}

// Converts an HttpFailure, whereas get lets it through, so callers of the two must expect
// different exceptions.
QCoro::Task<Businesses> BusinessesRepository::loadmore(QString url)
{
    HttpResponse r;
    try {
        r = co_await send(url);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    Businesses page = Businesses::fromJson(r.body.toObject());
    co_return page;
}
