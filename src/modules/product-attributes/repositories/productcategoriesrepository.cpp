/*
 * Reads product categories in pages and writes single ones. get and loadMore differ only in how
 * they find the address, then share read, which checks and parses the page. create and edit build
 * their JSON with body and share write, which picks the HTTP verb. Nothing is cached between
 * calls, so each result goes only to the caller.
 */
#include "modules/product-attributes/repositories/productcategoriesrepository.h"

#include "sync/downloadsets.h"

namespace {
QVariantMap flags(bool isSync, bool isSyncLatest)
{
    return {{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}
} // namespace

QJsonObject ProductCategoriesRepository::body(const ProductCategory &c, bool withId)
{
    QJsonObject out;
    // For a creation the id key is left out altogether, not sent as an empty value.
    if (withId)
        out.insert(QStringLiteral("id"), c.id);
    out.insert(QStringLiteral("name"), c.name);
    out.insert(QStringLiteral("is_active"), c.isActive);
    out.insert(QStringLiteral("is_purchasable"), c.isPurchasable);
    out.insert(QStringLiteral("is_salable"), c.isSalable);
    out.insert(QStringLiteral("is_tracked_as_inventory"), c.isTrackedAsInventory);
    out.insert(QStringLiteral("is_add_on"), c.isAddOn);
    return out;
}

QCoro::Task<ProductCategories> ProductCategoriesRepository::read(QString path, QVariantMap extra)
{
    HttpResponse r;
    try {
        const Headers none;
        r = co_await m_dio.get(path, none, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    ProductCategories page = ProductCategories::fromJson(r.body.toObject());
    co_return page;
}

QCoro::Task<ProductCategories> ProductCategoriesRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    // The download asks for the same pages, so the path is the set's own.
    const QString path = DownloadSets::describe(QStringLiteral("product_categories")).listPath(param);
    const QVariantMap extra = flags(isSync, isSyncLatest);
    ProductCategories page = co_await read(path, extra);
    co_return page;
}

// The two flags stand in the opposite order to get's. Both are bool, so a call with them swapped
// still compiles; check the order at each call.
QCoro::Task<ProductCategories> ProductCategoriesRepository::loadMore(QString next, bool isSyncLatest, bool isSync)
{
    // The replacement works on a copy of the link. "?sorts[date]=1&page=2" becomes
    // "?sort[date]=1&page=2", and a link without that key passes through unchanged.
    const QString path = QString(next).replace(QStringLiteral("sorts[date]"), QStringLiteral("sort[date]"));
    // flags takes isSync first, so the names, not the positions, of this method's parameters must
    // be followed here.
    const QVariantMap extra = flags(isSync, isSyncLatest);
    ProductCategories page = co_await read(path, extra);
    co_return page;
}

// Shared by create and edit, which differ only in verb, path and whether the body holds an id.
// Everything is passed by value so that it lives through the suspension.
QCoro::Task<ProductCategory> ProductCategoriesRepository::write(QString method, QString path, QJsonObject body)
{
    const std::optional<QJsonValue> sent = QJsonValue(body);
    HttpResponse r;
    try {
        // Only the exact text "POST" creates; any other method is sent as a PUT.
        if (method == u"POST")
            r = co_await m_dio.post(path, sent);
        else
            r = co_await m_dio.put(path, sent);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    ProductCategory saved = ProductCategory::fromJson(r.body.toObject());
    co_return saved;
}

QCoro::Task<ProductCategory> ProductCategoriesRepository::create(ProductCategory category)
{
    const QJsonObject sent = body(category, false);
    const QString method = QStringLiteral("POST");
    const QString path = QStringLiteral("/product_categories");
    ProductCategory saved = co_await write(method, path, sent);
    co_return saved;
}

QCoro::Task<ProductCategory> ProductCategoriesRepository::edit(ProductCategory category)
{
    const QJsonObject sent = body(category, true);
    const QString method = QStringLiteral("PUT");
    // The id goes out twice, in the path and in the body, both from the same record.
    const QString path = QStringLiteral("/product_categories/") + pathSegment(category.id);
    ProductCategory saved = co_await write(method, path, sent);
    co_return saved;
}
