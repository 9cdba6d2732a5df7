#include "modules/product/repositories/sellingpricesrepository.h"

#include "sync/downloadsets.h"

QCoro::Task<SellingPrices> SellingPricesRepository::read(QString path, Headers headers, QVariantMap extra)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    SellingPrices page = SellingPrices::fromJson(r.body.toObject());
    m_lastResponse = r;
    m_lastPage = page;
    co_return page;
}

QCoro::Task<SellingPrices> SellingPricesRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    const QString path = DownloadSets::sellingPricePagePath(param);
    const QVariantMap extra{{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
    const Headers none;
    SellingPrices page = co_await read(path, none, extra);
    co_return page;
}

QCoro::Task<SellingPrices> SellingPricesRepository::loadMore(QString url, bool isSyncLatest, bool isSync)
{
    const Headers headers = RequestHeaders::general();
    const QVariantMap extra{{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
    SellingPrices page = co_await read(url, headers, extra);
    co_return page;
}
