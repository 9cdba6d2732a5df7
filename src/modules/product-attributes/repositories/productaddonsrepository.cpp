/*
 * Reads product add-on links page by page: get builds the first address from the download set's
 * description, loadMore follows the server's link, and both pass the answer through pageOf, which
 * checks it before parsing.
 */
#include "modules/product-attributes/repositories/productaddonsrepository.h"

#include "sync/downloadsets.h"

namespace {
// A body that is no page must not read as an empty list of links.
ProductAddons pageOf(const HttpResponse &r)
{
    refuseUnlessListPage(r);
    return ProductAddons::fromJson(r.body.toObject());
}
} // namespace

QCoro::Task<ProductAddons> ProductAddonsRepository::get(QueryParam param)
{
    const QString path = DownloadSets::describe(QStringLiteral("product_addons")).listPath(param);
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    ProductAddons page = pageOf(r);
    co_return page;
}

QCoro::Task<ProductAddons> ProductAddonsRepository::loadMore(QString next)
{
    ProductAddons page;
    // A link made only of spaces counts as empty too. The default-built page is returned before
    // any request.
    if (next.trimmed().isEmpty())
        co_return page;
    // next is this coroutine's own copy, so replacing inside it leaves the caller's link alone.
    const QString path = next.replace(QStringLiteral("sorts[date]"), QStringLiteral("sort[date]"));
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    page = pageOf(r);
    co_return page;
}
