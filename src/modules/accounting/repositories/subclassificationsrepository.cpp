/*
 * Reads pages of sub-classifications from the server. First pages, by a path built from the query,
 * and further pages, by a given address, share one helper that converts failures and checks the
 * body.
 */
#include "modules/accounting/repositories/subclassificationsrepository.h"

QString SubClassificationsRepository::pagePath(const QueryParam &param)
{
    // Page 2 of 10 rows searching "kas" gives page=2, per_page=10 and search[name]=kas between the
    // fixed conditions. Without search text, search[name] is sent empty.
    return QStringLiteral("/account_subclassifications?is_cash=true&page=") + QString::number(param.page)
           + QStringLiteral("&sort[name]=1&per_page=") + QString::number(param.perPage)
           + QStringLiteral("&search[name]=") + encodeQueryValue(param.search.value_or(QString()))
           + QStringLiteral("&code[$in]=[1200,1100]");
}

QCoro::Task<SubClassifications> SubClassificationsRepository::read(QString path)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        // Has to throw, or an empty response would reach the check below.
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    SubClassifications page = SubClassifications::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<SubClassifications> SubClassificationsRepository::get(QueryParam param)
{
    const QString path = pagePath(param);
    SubClassifications page = co_await read(path);
    co_return page;
}

QCoro::Task<SubClassifications> SubClassificationsRepository::loadmore(QString url)
{
    SubClassifications page = co_await read(url);
    co_return page;
}
