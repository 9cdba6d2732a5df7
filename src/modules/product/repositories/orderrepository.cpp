#include "modules/product/repositories/orderrepository.h"

#include "sync/downloadsets.h"

#include <stdexcept>

namespace {
QVariantMap progressFlags(bool isSync, bool isSyncLatest)
{
    return QVariantMap{{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}
} // namespace

QCoro::Task<Products> OrderRepository::read(QString path, Headers headers, QVariantMap extra)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    Products page = Products::fromJson(r.body.toObject());
    m_lastResponse = r;
    m_lastPage = page;
    co_return page;
}

QCoro::Task<Products> OrderRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    const QString path = DownloadSets::catalogPagePath(param);
    const QVariantMap extra = progressFlags(isSync, isSyncLatest);
    const Headers none;
    Products page = co_await read(path, none, extra);
    co_return page;
}

QCoro::Task<Products> OrderRepository::loadMore(QString url, bool isSyncLatest, bool isSync)
{
    const Headers headers = RequestHeaders::general();
    const QVariantMap extra = progressFlags(isSync, isSyncLatest);
    Products page = co_await read(url, headers, extra);
    co_return page;
}

QCoro::Task<Product> OrderRepository::getDetail(QString id)
{
    const QString path = DownloadSets::catalogEntryPath(id);
    const Headers none;
    const QVariantMap extra;
    const Products page = co_await read(path, none, extra);
    if (page.results.isEmpty())
        throw std::runtime_error("the server lists no catalogue entry " + id.toStdString());
    Product entry = page.results.first();
    co_return entry;
}
