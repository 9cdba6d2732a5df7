#include "sync/downloadsets.h"

#include "core/json.h"
#include "core/preferences.h"
#include "sync/localtables.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace {

// The filter SetDownload gives the first page of a full copy.
// Literals, not QString constants: the sets are described during static start-up too (the
// progress rows), when constants of this file may not be built yet.
constexpr auto kFullCopyFilter = u"&sort[updated.time]=-1";
constexpr auto kNoData = u"No Data";

QString num(int n)
{
    return QString::number(n);
}

DBProvider &db()
{
    return DBProvider::db();
}

QString searchOf(const QueryParam &q)
{
    return encodeQueryValue(q.search.value_or(QString()));
}

// "&warehouse[id]=" and the outlet's warehouse, so stock figures are that warehouse's.
QString outletWarehouseFilter()
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("outlet"));
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    if (!doc.isObject())
        throw std::runtime_error("the catalogue is read for the chosen outlet, and none is stored");
    for (const QJsonValue &v : Json::array(doc.object(), QStringLiteral("other_fields"))) {
        const QJsonObject field = v.toObject();
        if (Json::text(field, QStringLiteral("key")) != u"warehouse")
            continue;
        const QJsonValue value = field.value(QStringLiteral("value"));
        const QString id = value.isString() ? value.toString() : value.toVariant().toString();
        return QStringLiteral("&warehouse[id]=") + encodeQueryValue(id);
    }
    return QString();
}

SetDescription contacts()
{
    SetDescription s;
    s.name = QStringLiteral("contacts");
    s.progressName = QStringLiteral("Contacts");
    s.stepLog = QStringLiteral("=== sync contacts ===");
    s.localTable = LocalTables::inStore<Contact>(SyncedTables::contacts,
        {.add = [](const Contact &r) { db().contactAdd(r); },
         .edit = [](const Contact &r) { db().contactEdit(r); },
         .addWrite = &DBProvider::contactAddWrite});
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/contacts?sort[name]=1&search[name,code]=") + searchOf(q)
               + QStringLiteral("&is_customer=true&includes[other_fields,emails,phones,addresses,contact_persons]=true&page=")
               + num(q.page) + QStringLiteral("&per_page=") + num(q.perPage) + q.filter;
    };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isContactSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreContactUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_contact");
    s.createdFailurePassesOn = true;
    return s;
}

SetDescription productPrices()
{
    SetDescription s;
    s.name = QStringLiteral("product_prices");
    s.progressName = QStringLiteral("Product Prices");
    s.stepLog = QStringLiteral("=== sync product prices/multi prices ===");
    s.localTable = LocalTables::inStore<SellingPrice>(SyncedTables::sellingPrices,
        {.add = [](const SellingPrice &r) { db().sellingPriceAdd(r); },
         .edit = [](const SellingPrice &r) { db().sellingPriceEdit(r, r.id.value_or(QString())); },
         .addWrite = &DBProvider::sellingPriceAddWrite});
    s.listPath = [](const QueryParam &q) { return DownloadSets::sellingPricePagePath(q); };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isSellingPriceSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreSellingPriceUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_selling_prices");
    s.missingStamp = QString::fromUtf16(kNoData);
    s.createdFailurePassesOn = true;
    return s;
}

SetDescription units()
{
    SetDescription s;
    s.name = QStringLiteral("units");
    s.progressName = QStringLiteral("Units");
    s.stepLog = QStringLiteral("=== sync units ===");
    s.localTable = LocalTables::inStore<Unit>(SyncedTables::units,
        {.add = [](const Unit &r) { db().unitAdd(r); },
         .edit = [](const Unit &r) { db().unitEdit(r); }});
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/units?includes[convertions]=true&page=") + num(q.page) + QStringLiteral("&per_page=")
               + num(q.perPage) + QStringLiteral("&search[name,code]=") + searchOf(q) + q.filter;
    };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isUnitSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreUnitUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_unit");
    s.createdFailurePassesOn = true;
    return s;
}

SetDescription taxes()
{
    SetDescription s;
    s.name = QStringLiteral("taxes");
    s.progressName = QStringLiteral("Taxes");
    s.stepLog = QStringLiteral("=== sync taxes ===");
    s.localTable = LocalTables::inStore<Tax>(SyncedTables::taxes,
        {.add = [](const Tax &r) { db().taxAdd(r); },
         .edit = [](const Tax &r) { db().taxEdit(r); }});
    // The filter stands first, right behind the "?".
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/taxes?") + q.filter + QStringLiteral("&page=") + num(q.page) + QStringLiteral("&per_page=")
               + num(q.perPage) + QStringLiteral("&search[name,code]=") + searchOf(q);
    };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isTaxSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreTaxUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_tax");
    s.createdFurtherPagesFlagged = false;
    return s;
}

SetDescription accounts()
{
    SetDescription s;
    s.name = QStringLiteral("accounts");
    s.progressName = QStringLiteral("Accounts");
    s.stepLog = QStringLiteral("=== sync accounts ===");
    s.localTable = LocalTables::inStore<Account>(SyncedTables::accounts,
        {.add = [](const Account &r) { db().accountAdd(r); },
         .edit = [](const Account &r) { db().accountEdit(r); }});
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/accounts?classification&search[name]=") + searchOf(q) + QStringLiteral("&page=")
               + num(q.page) + QStringLiteral("&per_page=") + num(q.perPage) + q.filter;
    };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isAccountSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreAccountUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_account");
    return s;
}

SetDescription paymentMethods()
{
    SetDescription s;
    s.name = QStringLiteral("payment_methods");
    s.progressName = QStringLiteral("Payment Methods");
    s.stepLog = QStringLiteral("=== sync payment methods ===");
    s.localTable = LocalTables::inStore<PaymentMethodCore>(SyncedTables::paymentMethods,
        {.add = [](const PaymentMethodCore &r) { db().addPaymentMethods(r); },
         .edit = [](const PaymentMethodCore &r) { db().paymentMethodEdit(r); }});
    // No page or page size: the server's own page size applies, the probe included.
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/payment_methods?sort[type]=1&includes[restricted_departments]=true") + q.filter;
    };
    s.completeFlag = QStringLiteral("isPaymentMethodSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmorePaymentMethodsUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_payment_method");
    return s;
}

SetDescription warehouses()
{
    SetDescription s;
    s.name = QStringLiteral("warehouses");
    s.progressName = QStringLiteral("Warehouses");
    s.stepLog = QStringLiteral("=== sync warehouse ===");
    s.localTable = LocalTables::inStore<Warehouse>(SyncedTables::warehouses,
        {.add = [](const Warehouse &r) { db().warehouseAdd(r); },
         .edit = [](const Warehouse &r) { db().warehouseEdit(r); }});
    s.listPath = [](const QueryParam &q) { return QStringLiteral("/warehouses?is_active=true") + q.filter; };
    s.completeFlag = QStringLiteral("isWarehouseSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreWarehouseUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_warehouse");
    return s;
}

SetDescription promos()
{
    SetDescription s;
    s.name = QStringLiteral("promos");
    s.progressName = QStringLiteral("Product Discount");
    s.stepLog = QStringLiteral("=== sync product discount ===");
    s.localTable = LocalTables::inStore<ProductDiscount>(SyncedTables::promos,
        {.add = [](const ProductDiscount &r) { db().productDiscountAdd(r); },
         .edit = [](const ProductDiscount &r) { db().productDiscountEdit(r, r.id); }});
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/promos?page=") + num(q.page) + QStringLiteral("&per_page=") + num(q.perPage)
               + QStringLiteral("&sort[date]=1&search[name]=") + searchOf(q) + q.filter;
    };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isPromoSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreProductDiscountUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_product_discount");
    // A promotion deleted on a later page must leave the engine's active list too.
    s.openListFollowsDeletionPages = true;
    return s;
}

SetDescription addOns()
{
    SetDescription s;
    s.name = QStringLiteral("add_ons");
    s.progressName = QStringLiteral("Add ons");
    s.stepLog = QStringLiteral("=== sync add ons ===");
    s.localTable = LocalTables::inStore<Product>(SyncedTables::addOns,
        {.add = [](const Product &r) { db().addOnsAdd(r); },
         .edit = [](const Product &r) { db().addOnsEdit(r); }});
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/vemo/product_catalogs?includes[products]=true&is_add_on=true&page=") + num(q.page)
               + QStringLiteral("&per_page=") + num(q.perPage) + QStringLiteral("&search[name]=") + searchOf(q) + q.filter;
    };
    s.pageSize = 10;
    s.completeFlag = QStringLiteral("isAddonSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreAddonsUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_addon");
    return s;
}

SetDescription productCategories()
{
    SetDescription s;
    s.name = QStringLiteral("product_categories");
    s.progressName = QStringLiteral("Product Categories");
    s.stepLog = QStringLiteral("=== sync product categories ===");
    s.localTable = LocalTables::inStore<ProductCategory>(SyncedTables::categories,
        {.add = [](const ProductCategory &r) { db().productCategoryAdd(r); },
         .edit = [](const ProductCategory &r) { db().productCategoryEdit(r); }});
    // The search text is not part of this request.
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/product_categories?is_salable=true&page=") + num(q.page) + QStringLiteral("&per_page=")
               + num(q.perPage) + q.filter;
    };
    s.pageSize = 100;
    s.completeFlag = QStringLiteral("isProductCategorySyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreProductCategoryUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_product_category");
    s.formatStamps = false;
    s.deletedFilterHasStatus = false;
    return s;
}

SetDescription productCatalogs()
{
    SetDescription s;
    s.name = QStringLiteral("product_catalogs");
    s.progressName = QStringLiteral("Product Catalogs");
    s.stepLog = QStringLiteral("=== sync products ===");
    s.localTable = LocalTables::inStore<Product>(SyncedTables::products,
        {.add = [](const Product &r) { db().productAdd(r); },
         .edit = [](const Product &r) { db().productEdit(r); },
         .addWrite = &DBProvider::productAddWrite});
    s.listPath = [](const QueryParam &q) {
        // The full copy reads in the list's own order (by name), without the update sort.
        const QString filter = q.filter == kFullCopyFilter ? QString() : q.filter;
        QueryParam page = q;
        page.filter = filter;
        return DownloadSets::catalogPagePath(page);
    };
    s.pageSize = 20;
    s.completeFlag = QStringLiteral("isProductSyncComplete");
    // No resume key: an interrupted copy starts again at page 1 and walks on from its next link,
    // because pages by name shift when entries are added or removed between runs.
    s.watermarkKey = QStringLiteral("last_deleted_time_product");
    s.missingStamp = QString::fromUtf16(kNoData);
    // An entry without a sellable item cannot be sold.
    s.keep = [](const QJsonObject &entry) { return !Json::array(entry, QStringLiteral("products")).isEmpty(); };
    return s;
}

SetDescription productAddons()
{
    SetDescription s;
    s.name = QStringLiteral("product_addons");
    s.localTable = LocalTables::inStore<ProductAddon>(SyncedTables::productAddons,
        {.add = [](const ProductAddon &r) { db().productAddonAdd(r); },
         .edit = [](const ProductAddon &r) { db().productAddonEdit(r); }});
    // Only the filter: the server's page size applies, and nothing counts in the progress.
    s.listPath = [](const QueryParam &q) { return QStringLiteral("/vemo/product_add_ons?") + q.filter; };
    s.pageSize = 10;
    // Without a completion flag a copy broken off early would leave the remaining links out for
    // good, since a table with rows only gets increments.
    s.completeFlag = QStringLiteral("isProductAddonSyncComplete");
    s.watermarkKey = QStringLiteral("last_deleted_time_product_addon");
    s.flaggedRequests = false;
    return s;
}

// Every set, each described once, in download order; then the product add-on links (run by the
// product forms only).
SetDescription (*const kSets[])() = {
    contacts, productPrices, units, taxes, accounts, paymentMethods, warehouses, promos, addOns, productCategories,
    productCatalogs, productAddons,
};

struct OpenListHooks
{
    std::function<void(SetDescription::Change, const QJsonObject &)> openList;
    std::function<void()> notify;
};

QHash<QString, OpenListHooks> &openListHooks()
{
    static QHash<QString, OpenListHooks> hooks;
    return hooks;
}

SetDescription withHooks(SetDescription set)
{
    const auto it = openListHooks().constFind(set.name);
    if (it != openListHooks().cend()) {
        set.openList = it->openList;
        set.notify = it->notify;
    }
    return set;
}

} // namespace

namespace DownloadSets {

void attachOpenList(const QString &setKey, std::function<void(SetDescription::Change, const QJsonObject &)> openList,
                    std::function<void()> notify)
{
    openListHooks().insert(setKey, OpenListHooks{std::move(openList), std::move(notify)});
}

SetDescription describe(const QString &setKey)
{
    for (const auto make : kSets) {
        SetDescription set = make();
        if (set.name == setKey)
            return withHooks(set);
    }
    throw std::out_of_range("no download set is named " + setKey.toStdString());
}

QList<SetDescription> pull()
{
    QList<SetDescription> out;
    for (const auto make : kSets) {
        SetDescription set = make();
        if (!set.progressName.isEmpty())
            out << withHooks(set);
    }
    return out;
}

QStringList keys()
{
    QStringList out;
    for (const auto make : kSets)
        out << make().name;
    return out;
}

QString warehouseFilter()
{
    return outletWarehouseFilter();
}

QString catalogPagePath(const QueryParam &query)
{
    return QStringLiteral("/vemo/product_catalogs?includes[products,attachments,variants,packages]=true&page=")
           + num(query.page) + QStringLiteral("&per_page=") + num(query.perPage) + QStringLiteral("&isort[name]=1")
           + query.filter + outletWarehouseFilter() + QStringLiteral("&search[name]=") + searchOf(query);
}

QString sellingPricePagePath(const QueryParam &query)
{
    return QStringLiteral("/product_prices?page=") + num(query.page) + QStringLiteral("&per_page=") + num(query.perPage)
           + QStringLiteral("&sort[date]=1&search[name]=") + searchOf(query) + query.filter;
}

QString catalogEntryPath(const QString &id)
{
    return QStringLiteral("/vemo/product_catalogs?includes[products,attachments,variants,packages]=true&id=")
           + encodeQueryValue(id) + outletWarehouseFilter();
}

} // namespace DownloadSets
