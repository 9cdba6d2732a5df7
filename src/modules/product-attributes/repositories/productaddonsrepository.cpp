#include "modules/product-attributes/repositories/productaddonsrepository.h"

#include "sync/downloadsets.h"

QCoro::Task<ProductAddons> ProductAddonsRepository::get(QueryParam param)
{
    const QString path = DownloadSets::describe(QStringLiteral("product_addons")).listPath(param);
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    ProductAddons page = ProductAddons::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<ProductAddons> ProductAddonsRepository::loadMore(QString next)
{
    ProductAddons page;
    if (next.trimmed().isEmpty())
        co_return page;
    const QString path = next.replace(QStringLiteral("sorts[date]"), QStringLiteral("sort[date]"));
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    page = ProductAddons::fromJson(r.body.toObject());
    co_return page;
}
