#include "modules/product/productlistactions.h"

#include "core/container.h"
#include "core/detached.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const QString kCatalogueSet = QStringLiteral("product_catalogs");

ProductListActions::Downloader &downloader()
{
    static ProductListActions::Downloader d = [](QString setKey) { return Sync::runSet(setKey); };
    return d;
}

std::function<void(bool)> &sellingRegistration()
{
    static std::function<void(bool)> registration;
    return registration;
}
} // namespace

void ProductListActions::setDownloader(Downloader d)
{
    downloader() = std::move(d);
}

void ProductListActions::setSellingRegistration(std::function<void(bool permanent)> registration)
{
    sellingRegistration() = std::move(registration);
}

void ProductListActions::registerSelling(bool permanent)
{
    if (sellingRegistration())
        sellingRegistration()(permanent);
}

ProductListActions::ProductListActions(QObject *parent)
    : QObject(parent)
{
}

QList<SellingPrice> ProductListActions::itemPrices(const QString &itemId)
{
    QList<SellingPrice> out;
    QueryParam q;
    q.perPage = 100;
    // A row stored without its item has an empty text there, which is no JSON.
    q.filter = QStringLiteral("CASE WHEN json_valid(product) THEN json_extract(product, '$.id') END = ?");
    q.filterArgs = {itemId};
    for (q.page = 1;; ++q.page) {
        const QList<SellingPrice> rows = DBProvider::db().sellingPriceList(q);
        out += rows;
        if (rows.size() < q.perPage)
            break;
    }
    return out;
}

Product ProductListActions::withItemPrices(Product entry)
{
    if (entry.products.size() == 1 && entry.products.first().id)
        entry.products.first().sellingPrices = itemPrices(*entry.products.first().id);
    return entry;
}

QString ProductListActions::formRoute(const Product &entry)
{
    return entry.isPackage ? QStringLiteral("/package_form_view") : QStringLiteral("/product/products_form_view");
}

QCoro::Task<> ProductListActions::edit(Product entry)
{
    const Product ready = withItemPrices(entry);
    const QString route = formRoute(ready);
    const QVariant argument = ready.toJson().toVariantMap();
    co_await Navigator::instance().push(route, argument);
}

QCoro::Task<> ProductListActions::editThenTell(Product entry, bool fromSheet)
{
    QPointer<ProductListActions> self(this);
    co_await edit(entry);
    if (!self)
        co_return;
    if (!fromSheet)
        startCatalogueDownload();
    emit edited(fromSheet);
}

void ProductListActions::editProduct(const QVariantMap &entry, bool fromSheet)
{
    runDetached(editThenTell(Product::fromJson(QJsonObject::fromVariantMap(entry)), fromSheet),
                QStringLiteral("product edit"));
}

void ProductListActions::startCatalogueDownload()
{
    runDetached(downloader()(kCatalogueSet), QStringLiteral("catalogue download"));
}

void registerProductListControllers()
{
    Container &c = Container::instance();
    // A choice reaches the cart after the products screen has closed: these outlive its route.
    ProductListActions::registerSelling(true);
    c.findOrPut<ProductDiscountController>(true);
    c.findOrPut<ProductCategoriesController>();
    c.findOrPut<ProductListActions>();
}
