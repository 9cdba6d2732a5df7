// Query families of the catalogue tables: units, categories, add-on items and links, selling prices
// and catalogue entries.
#include "store/dbprovider.h"
#include "store/dbrows.h"

using namespace DbRows;

namespace {

QString k(const char *key)
{
    return QString::fromLatin1(key);
}

// A nested record as a JSON text; an empty record is stored as the empty text.
QString objText(const QJsonObject &o)
{
    return o.isEmpty() ? QStringLiteral("") : jsonText(o);
}

void setFlags(QJsonObject &row, std::initializer_list<const char *> columns)
{
    for (const char *c : columns)
        row.insert(k(c), isOne(row.value(k(c))));
}

void setStamps(QJsonObject &row)
{
    row.insert(QStringLiteral("created"), timeOnly(row.value(QStringLiteral("created_at"))));
    row.insert(QStringLiteral("updated"), timeOnly(row.value(QStringLiteral("updated_at"))));
}

// A list column: decoded, or the empty list for NULL and the empty text.
QJsonArray listColumn(const QJsonObject &row, const char *column)
{
    return decode(row.value(k(column))).toArray();
}

Unit unitFromRow(const QJsonObject &row)
{
    QJsonObject o{{QStringLiteral("id"), row.value(QStringLiteral("id"))},
                  {QStringLiteral("name"), row.value(QStringLiteral("name"))},
                  {QStringLiteral("code"), row.value(QStringLiteral("code"))},
                  {QStringLiteral("is_active"), isOne(row.value(QStringLiteral("is_active")))},
                  {QStringLiteral("is_base"), isOne(row.value(QStringLiteral("is_base")))},
                  {QStringLiteral("created"), timeOnly(row.value(QStringLiteral("created_at")))},
                  {QStringLiteral("updated"), timeOnly(row.value(QStringLiteral("updated_at")))}};
    return Unit::fromJson(o);
}

ProductCategory categoryFromRow(QJsonObject row)
{
    setFlags(row, {"is_active", "is_purchasable", "is_salable", "is_tracked_as_inventory", "is_add_on"});
    setStamps(row);
    return ProductCategory::fromJson(row);
}

Product productFromRow(QJsonObject row)
{
    setFlags(row, {"is_add_on", "is_active", "is_package", "is_favorite", "is_used"});
    for (const char *c : {"unit_price_gross", "unit_price"})
        row.insert(k(c), decode(row.value(k(c))));
    for (const char *c : {"products", "packages", "variants", "add_ons", "attachments", "restricted_departments"})
        row.insert(k(c), listColumn(row, c));
    row.insert(QStringLiteral("category"), QJsonObject{{QStringLiteral("id"), row.value(QStringLiteral("id_product_category"))}});
    setStamps(row);
    row.remove(QStringLiteral("deleted_at"));
    return Product::fromJson(row);
}

QVariantList productValues(const Product &p)
{
    return {text(p.id),
            text(p.name),
            text(p.code),
            text(p.status),
            text(p.description),
            jsonText(p.unitPriceGross.toJson()),
            jsonText(p.unitPrice.toJson()),
            p.products.isEmpty() ? QStringLiteral("") : QString::fromUtf8(jsonText(p.products)),
            listText(JsonList::write(p.packages)),
            listText(p.variants),
            listText(p.addOns),
            flag(p.isAddOn),
            listText(JsonList::writeNullable(p.attachments)),
            flag(p.isActive),
            flag(p.isPackage),
            flag(p.isFavorite),
            flag(p.isUsed),
            s(p.category.id),
            listText(p.restrictedDepartments ? JsonList::write(*p.restrictedDepartments) : QJsonArray())};
}

SellingPrice sellingPriceFromRow(QJsonObject row)
{
    for (const char *c : {"product", "customer_classification", "department", "currency", "price", "quantity", "unit"})
        row.insert(k(c), decode(row.value(k(c))));
    setStamps(row);
    row.remove(QStringLiteral("deleted_at"));
    return SellingPrice::fromJson(row);
}

QVariantList sellingPriceValues(const SellingPrice &p)
{
    return {text(p.id),
            QString::fromUtf8(jsonText(p.product.get())),
            QString::fromUtf8(jsonText(p.customerClassification)),
            objText(p.department),
            objText(p.currency),
            QString::fromUtf8(jsonText(p.price)),
            QString::fromUtf8(jsonText(p.quantity)),
            QString::fromUtf8(jsonText(p.unit)),
            text(p.updated.time),
            text(p.created.time)};
}

const QString kProductAdd = QStringLiteral(
    "REPLACE INTO product_catalogs (id,name,code,status,description,unit_price_gross,unit_price,products,packages,"
    "variants,add_ons,is_add_on,attachments,is_active,is_package,is_favorite,is_used,id_product_category,"
    "restricted_departments,updated_at,created_at) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kSellingPriceAdd = QStringLiteral(
    "REPLACE INTO selling_price (id,product,customer_classification,department,currency,price,quantity,unit,"
    "updated_at,created_at) VALUES (?,?,?,?,?,?,?,?,?,?)");

} // namespace

void DBProvider::addCandidates(Where &w, const char *table, const QString &search)
{
    database(); // the indexes come with the open connection
    if (!m_textIndexes)
        return;
    // The LIKE stays: the rows are those of the plain query, and a search by rowid list visits
    // them in rowid order as the table scan does.
    if (const std::optional<QList<qint64>> rows = m_textIndexes->candidates(table, search))
        w.add(QStringLiteral("rowid IN (SELECT value FROM json_each(?))"), {TextIndex::jsonArray(*rows)});
}

// ---------------------------------------------------------------- units

void DBProvider::unitAdd(const Unit &u)
{
    exec(QStringLiteral("REPLACE INTO units (id, name, code, is_active, is_base, updated_at, created_at) "
                        "VALUES (?,?,?,?,?,?,?)"),
         {s(u.id), s(u.name), s(u.code), flag(u.isActive), flag(u.isBase), text(u.updated.time), text(u.created.time)});
}

int DBProvider::unitEdit(const Unit &u)
{
    return exec(QStringLiteral("UPDATE units SET name = ?, code = ?, is_active = ?, is_base = ?, updated_at = ?, "
                               "created_at = ?, deleted_at = ? WHERE id = ?"),
                {s(u.name), s(u.code), flag(u.isActive), flag(u.isBase), text(u.updated.time), text(u.created.time),
                 text(u.deleted.time), s(u.id)})
        .numRowsAffected();
}

QString DBProvider::unitLastCreated()
{
    return requiredStamp(*this, QStringLiteral("units"), QStringLiteral("created_at"), NullStamp::Error);
}

QString DBProvider::unitLastUpdated()
{
    return requiredStamp(*this, QStringLiteral("units"), QStringLiteral("updated_at"), NullStamp::Error);
}

std::optional<QString> DBProvider::unitLastDeleted()
{
    return lastStamp(*this, QStringLiteral("units"), QStringLiteral("deleted_at"), NullStamp::Nothing);
}

bool DBProvider::unitAvailable()
{
    return available(QStringLiteral("units"));
}

QList<Unit> DBProvider::unitList(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL AND is_base = 1"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    QVariantList args = w.args;
    const QString sql = QStringLiteral("SELECT * FROM units") + w.sql() + QStringLiteral(" ORDER BY name ASC") +
                        paging(param, args);
    QList<Unit> out;
    for (const QJsonObject &row : select(sql, args))
        out.append(unitFromRow(row));
    return out;
}

qint64 DBProvider::getTotalUnitCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM units WHERE is_base = 1"));
}

Unit DBProvider::getUnitById(const QString &id)
{
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT * FROM units WHERE id = ?"), {s(id)});
    if (rows.isEmpty())
        throw DbError(QStringLiteral("no unit %1").arg(id));
    return unitFromRow(rows.first());
}

// ---------------------------------------------------------------- product categories

void DBProvider::productCategoryAdd(const ProductCategory &c)
{
    exec(QStringLiteral("REPLACE INTO product_categories (id,name,is_active,is_purchasable,is_salable,"
                        "is_tracked_as_inventory,is_add_on,updated_at,created_at) VALUES (?,?,?,?,?,?,?,?,?)"),
         {s(c.id), s(c.name), flag(c.isActive), flag(c.isPurchasable), flag(c.isSalable), flag(c.isTrackedAsInventory),
          flag(c.isAddOn), text(c.updated.time), text(c.created.time)});
}

int DBProvider::productCategoryEdit(const ProductCategory &c)
{
    return exec(QStringLiteral("UPDATE product_categories SET name = ?, is_active = ?, is_purchasable = ?, "
                               "is_salable = ?, is_tracked_as_inventory = ?, is_add_on = ?, updated_at = ?, "
                               "created_at = ?, deleted_at = ? WHERE id = ?"),
                {s(c.name), flag(c.isActive), flag(c.isPurchasable), flag(c.isSalable), flag(c.isTrackedAsInventory),
                 flag(c.isAddOn), text(c.updated.time), text(c.created.time), text(c.deleted.time), s(c.id)})
        .numRowsAffected();
}

std::optional<QString> DBProvider::productCategoryLastCreated()
{
    return lastStamp(*this, QStringLiteral("product_categories"), QStringLiteral("created_at"), NullStamp::Nothing);
}

std::optional<QString> DBProvider::productCategoryLastUpdated()
{
    return lastStamp(*this, QStringLiteral("product_categories"), QStringLiteral("updated_at"), NullStamp::Nothing);
}

std::optional<QString> DBProvider::productCategoryLastDeleted()
{
    return lastStamp(*this, QStringLiteral("product_categories"), QStringLiteral("deleted_at"), NullStamp::Nothing);
}

bool DBProvider::productCategoryAvailable()
{
    return available(QStringLiteral("product_categories"));
}

QList<ProductCategory> DBProvider::productCategoryList(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name")});
    QVariantList args = w.args;
    const QString sql = QStringLiteral("SELECT * FROM product_categories") + w.sql() +
                        QStringLiteral(" ORDER BY name ASC") + paging(param, args);
    QList<ProductCategory> out;
    for (const QJsonObject &row : select(sql, args))
        out.append(categoryFromRow(row));
    return out;
}

qint64 DBProvider::getTotalProductCategoryCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM product_categories WHERE is_add_on != 1"));
}

ProductCategory DBProvider::getProductCategoryById(const QString &id)
{
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT * FROM product_categories WHERE id = ?"), {s(id)});
    if (rows.isEmpty())
        throw DbError(QStringLiteral("no product category %1").arg(id));
    return categoryFromRow(rows.first());
}

// ---------------------------------------------------------------- add-on items

void DBProvider::addOnsAdd(const Product &p)
{
    exec(QStringLiteral("REPLACE INTO add_ons (id, name, code, category, is_active, is_add_on, is_used, products, "
                        "quantity, unit, unit_price, unit_price_gross, updated_at, created_at) "
                        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
         {text(p.id), text(p.name), text(p.code), jsonText(p.category.toJson()), flag(p.isActive), flag(p.isAddOn),
          flag(p.isUsed), jsonText(JsonList::write(p.products)), jsonText(p.quantity.toJson()), jsonText(p.unit.toJson()),
          jsonText(p.unitPrice.toJson()), jsonText(p.unitPriceGross.toJson()), text(p.updated.time),
          text(p.created.time)});
}

int DBProvider::addOnsEdit(const Product &p)
{
    return exec(QStringLiteral("UPDATE add_ons SET id = ?, name = ?, code = ?, category = ?, is_active = ?, "
                               "is_add_on = ?, is_used = ?, products = ?, quantity = ?, unit = ?, unit_price = ?, "
                               "unit_price_gross = ?, updated_at = ?, created_at = ?, deleted_at = ? WHERE id = ?"),
                {text(p.id), text(p.name), text(p.code), jsonText(p.category.toJson()), flag(p.isActive),
                 flag(p.isAddOn), flag(p.isUsed), jsonText(JsonList::write(p.products)), jsonText(p.quantity.toJson()),
                 jsonText(p.unit.toJson()), jsonText(p.unitPrice.toJson()), jsonText(p.unitPriceGross.toJson()),
                 text(p.updated.time), text(p.created.time), text(p.deleted.time), text(p.id)})
        .numRowsAffected();
}

QString DBProvider::addOnsLastCreated()
{
    return requiredStamp(*this, QStringLiteral("add_ons"), QStringLiteral("created_at"), NullStamp::Error);
}

QString DBProvider::addOnsLastUpdated()
{
    return requiredStamp(*this, QStringLiteral("add_ons"), QStringLiteral("updated_at"), NullStamp::Error);
}

std::optional<QString> DBProvider::addOnsLastDeleted()
{
    return lastStamp(*this, QStringLiteral("add_ons"), QStringLiteral("deleted_at"), NullStamp::Nothing);
}

bool DBProvider::addOnsAvailable()
{
    return available(QStringLiteral("add_ons"));
}

qint64 DBProvider::getTotalAddOnsCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM add_ons"));
}

int DBProvider::addOnsDelete(const QString &id)
{
    return exec(QStringLiteral("DELETE FROM add_ons WHERE id = ?"), {s(id)}).numRowsAffected();
}

// ---------------------------------------------------------------- product add-on links

void DBProvider::productAddonAdd(const ProductAddon &a)
{
    exec(QStringLiteral("REPLACE INTO product_addons (id,id_parent_catalog,parent_catalog,id_add_on,add_on,updated_at,"
                        "created_at) VALUES (?,?,?,?,?,?,?)"),
         {text(a.id), text(a.parentCatalog.id), jsonText(a.parentCatalog.toJson()), text(a.addOn.id),
          jsonText(a.addOn.toJson()), text(a.updated.time), text(a.created.time)});
}

int DBProvider::productAddonEdit(const ProductAddon &a)
{
    return exec(QStringLiteral("UPDATE product_addons SET parent_catalog = ?, id_parent_catalog = ?, add_on = ?, "
                               "id_add_on = ?, updated_at = ?, created_at = ?, deleted_at = ? WHERE id = ?"),
                {jsonText(a.parentCatalog.toJson()), text(a.parentCatalog.id), jsonText(a.addOn.toJson()),
                 text(a.addOn.id), text(a.updated.time), text(a.created.time), text(a.deleted.time), text(a.id)})
        .numRowsAffected();
}

QString DBProvider::productAddonLastCreated()
{
    return requiredStamp(*this, QStringLiteral("product_addons"), QStringLiteral("created_at"), NullStamp::Error);
}

QString DBProvider::productAddonLastUpdated()
{
    return requiredStamp(*this, QStringLiteral("product_addons"), QStringLiteral("updated_at"), NullStamp::Error);
}

std::optional<QString> DBProvider::productAddonLastDeleted()
{
    return lastStamp(*this, QStringLiteral("product_addons"), QStringLiteral("deleted_at"), NullStamp::Nothing);
}

bool DBProvider::productAddonAvailable()
{
    return available(QStringLiteral("product_addons"));
}

QList<ProductAddon> DBProvider::productAddonList(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    QVariantList args = w.args;
    const QString sql = QStringLiteral("SELECT * FROM product_addons") + w.sql() + paging(param, args);
    QList<QJsonObject> rows;
    try {
        rows = select(sql, args);
    } catch (const DbError &e) {
        qCDebug(lcLocalDb) << e.message();
        throw;
    }
    QList<ProductAddon> out;
    for (QJsonObject row : rows) {
        row.insert(QStringLiteral("parent_catalog"), decode(row.value(QStringLiteral("parent_catalog"))));
        row.insert(QStringLiteral("add_on"), decode(row.value(QStringLiteral("add_on"))));
        setStamps(row);
        row.remove(QStringLiteral("deleted_at"));
        out.append(ProductAddon::fromJson(row));
    }
    return out;
}

// ---------------------------------------------------------------- selling prices

DbWrite DBProvider::sellingPriceAddWrite(const SellingPrice &p)
{
    return DbWrite{kSellingPriceAdd, sellingPriceValues(p)};
}

void DBProvider::sellingPriceAdd(const SellingPrice &p)
{
    write(sellingPriceAddWrite(p));
}

void DBProvider::sellingPriceAddAll(const QList<SellingPrice> &prices)
{
    inBulkTransaction([&] {
        for (const SellingPrice &p : prices)
            write(sellingPriceAddWrite(p));
    });
}

int DBProvider::sellingPriceEdit(const SellingPrice &p, const QString &id)
{
    QVariantList values = sellingPriceValues(p);
    values << text(p.deleted.time) << s(id);
    return exec(QStringLiteral("UPDATE selling_price SET id = ?, product = ?, customer_classification = ?, "
                               "department = ?, currency = ?, price = ?, quantity = ?, unit = ?, updated_at = ?, "
                               "created_at = ?, deleted_at = ? WHERE id = ?"),
                values)
        .numRowsAffected();
}

QString DBProvider::sellingPriceLastCreated()
{
    return requiredStamp(*this, QStringLiteral("selling_price"), QStringLiteral("created_at"), NullStamp::NoData);
}

QString DBProvider::sellingPriceLastUpdated()
{
    return requiredStamp(*this, QStringLiteral("selling_price"), QStringLiteral("updated_at"), NullStamp::NoData);
}

QString DBProvider::sellingPriceLastDeleted()
{
    return requiredStamp(*this, QStringLiteral("selling_price"), QStringLiteral("deleted_at"), NullStamp::NoData);
}

bool DBProvider::sellingPriceAvailable()
{
    return available(QStringLiteral("selling_price"));
}

QList<SellingPrice> DBProvider::sellingPriceList(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("product")});
    if (param.search && !param.search->trimmed().isEmpty())
        addCandidates(w, "selling_price", *param.search);
    QVariantList args = w.args;
    const QString sql = QStringLiteral("SELECT * FROM selling_price") + w.sql() +
                        QStringLiteral(" ORDER BY product ASC") + paging(param, args);
    QList<QJsonObject> rows;
    try {
        rows = select(sql, args);
    } catch (const DbError &e) {
        qCDebug(lcLocalDb) << e.message();
        throw;
    }
    QList<SellingPrice> out;
    for (const QJsonObject &row : rows)
        out.append(sellingPriceFromRow(row));
    return out;
}

int DBProvider::sellingPriceDeleted(const SellingPrice &p)
{
    return exec(QStringLiteral("DELETE FROM selling_price WHERE id = ?"), {text(p.id)}).numRowsAffected();
}

// ---------------------------------------------------------------- catalogue entries

DbWrite DBProvider::productAddWrite(const Product &p)
{
    QVariantList values = productValues(p);
    values << text(p.updated.time) << text(p.created.time);
    return DbWrite{kProductAdd, std::move(values)};
}

void DBProvider::productAdd(const Product &p)
{
    write(productAddWrite(p));
}

void DBProvider::productAddAll(const QList<Product> &products)
{
    inBulkTransaction([&] {
        for (const Product &p : products)
            productAdd(p);
    });
}

int DBProvider::productEdit(const Product &p, const std::optional<QString> &id)
{
    QVariantList values = productValues(p);
    values.swapItemsAt(0, 1); // the statement sets name before id
    values << text(p.updated.time) << text(p.created.time) << text(p.deleted.time) << text(id ? id : p.id);
    return exec(QStringLiteral("UPDATE product_catalogs SET name = ?, id = ?, code = ?, status = ?, description = ?, "
                               "unit_price_gross = ?, unit_price = ?, products = ?, packages = ?, variants = ?, "
                               "add_ons = ?, is_add_on = ?, attachments = ?, is_active = ?, is_package = ?, "
                               "is_favorite = ?, is_used = ?, id_product_category = ?, restricted_departments = ?, "
                               "updated_at = ?, created_at = ?, deleted_at = ? WHERE id = ?"),
                values)
        .numRowsAffected();
}

QString DBProvider::productLastCreated()
{
    return requiredStamp(*this, QStringLiteral("product_catalogs"), QStringLiteral("created_at"), NullStamp::NoData);
}

QString DBProvider::productLastUpdated()
{
    return requiredStamp(*this, QStringLiteral("product_catalogs"), QStringLiteral("updated_at"), NullStamp::NoData);
}

QString DBProvider::productLastDeleted()
{
    const auto stamp = lastStamp(*this, QStringLiteral("product_catalogs"), QStringLiteral("deleted_at"), NullStamp::Nothing);
    if (!stamp)
        return QStringLiteral("No Data");
    qCDebug(lcLocalDb) << "======= log =======";
    qCDebug(lcLocalDb) << *stamp;
    return *stamp;
}

bool DBProvider::productAvailable()
{
    return available(QStringLiteral("product_catalogs"));
}

QList<Product> DBProvider::productList(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.add(QStringLiteral("is_add_on = 0"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    QVariantList args = w.args;
    const QString sql = QStringLiteral("SELECT * FROM product_catalogs") + w.sql() +
                        QStringLiteral(" ORDER BY name ASC") + paging(param, args);
    QList<QJsonObject> rows;
    try {
        rows = select(sql, args);
    } catch (const DbError &e) {
        qCDebug(lcLocalDb) << e.message();
        throw;
    }
    QList<Product> out;
    for (const QJsonObject &row : rows) {
        Product p = productFromRow(row);
        // The page is cut by rows: an entry without sellable items leaves a gap, not a shift.
        if (!p.products.isEmpty())
            out.append(std::move(p));
    }
    return out;
}

qint64 DBProvider::getTotalProductCount(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    QSqlQuery &q = exec(QStringLiteral("SELECT COUNT(*) FROM product_catalogs") + w.sql(), w.args);
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

QList<Product> DBProvider::getProductByChildrenCode(const QueryParam &param, ChildrenLookup lookup)
{
    Where w;
    if (param.search && !param.search->isEmpty()) {
        w.add(QStringLiteral("products LIKE ?"), {QLatin1Char('%') + *param.search + QLatin1Char('%')});
        addCandidates(w, "product_catalogs", *param.search);
    }
    if (param.filter.contains(QStringLiteral("scan_code")))
        w.add(QStringLiteral("code = ?"), {param.filter.mid(param.filter.lastIndexOf(QLatin1Char('=')) + 1)});
    // Tested last: deleted_at sits behind the long item list in the row.
    if (lookup == ChildrenLookup::Sellable)
        w.add(QStringLiteral("deleted_at IS NULL"));
    QList<Product> out;
    for (const QJsonObject &row : select(QStringLiteral("SELECT * FROM product_catalogs") + w.sql(), w.args))
        out.append(productFromRow(row));
    return out;
}

int DBProvider::productDelete(const Product &p)
{
    return exec(QStringLiteral("DELETE FROM product_catalogs WHERE id = ?"), {text(p.id)}).numRowsAffected();
}
