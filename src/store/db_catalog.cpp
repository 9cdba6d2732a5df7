// Query families of the catalogue tables: units, categories, add-on items and links, selling prices
// and catalogue entries.
#include "store/columns.h"
#include "store/dbprovider.h"
#include "store/dbrows.h"
#include "store/rawwrites.h"

#include <algorithm>

using namespace DbRows;

namespace {

// At most this many matching entries are listed by rowid: past it the scan in name order meets the
// page's ten rows within a few hundred.
constexpr qsizetype kListedByRowid = 256;

QString k(const char *key)
{
    return QString::fromLatin1(key);
}

// A nested record as a JSON text; an empty record is stored as the empty text.
QString objText(const QJsonObject &o)
{
    return o.isEmpty() ? QStringLiteral("") : jsonText(o);
}

// A nested record of a price row: the empty text when it carries nothing (it reads back as the
// record of an absent key), so that a row does not hold the defaults of records the server left out.
template<class Record>
QString blankOrText(const Record &r)
{
    static const QByteArray blank = jsonText(Record::fromJson(QJsonObject()));
    const QByteArray text = jsonText(r);
    return text == blank ? QStringLiteral("") : QString::fromUtf8(text);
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

const Columns<Product> &productColumns()
{
    static const Columns<Product> columns(
        SyncedTables::products.name,
        {{"id", [](const Product &p) { return text(p.id); }},
         {"name", [](const Product &p) { return text(p.name); }},
         {"code", [](const Product &p) { return text(p.code); }},
         {"status", [](const Product &p) { return text(p.status); }},
         {"description", [](const Product &p) { return text(p.description); }},
         {"unit_price_gross", [](const Product &p) { return jsonText(p.unitPriceGross.toJson()); }},
         {"unit_price", [](const Product &p) { return jsonText(p.unitPrice.toJson()); }},
         {"products",
          [](const Product &p) { return p.products.isEmpty() ? QStringLiteral("") : QString::fromUtf8(jsonText(p.products)); }},
         {"packages", [](const Product &p) { return listText(JsonList::write(p.packages)); }},
         {"variants", [](const Product &p) { return listText(p.variants); }},
         {"add_ons", [](const Product &p) { return listText(p.addOns); }},
         {"is_add_on", [](const Product &p) { return flag(p.isAddOn); }},
         {"attachments", [](const Product &p) { return listText(JsonList::writeNullable(p.attachments)); }},
         {"is_active", [](const Product &p) { return flag(p.isActive); }},
         {"is_package", [](const Product &p) { return flag(p.isPackage); }},
         {"is_favorite", [](const Product &p) { return flag(p.isFavorite); }},
         {"is_used", [](const Product &p) { return flag(p.isUsed); }},
         {"id_product_category", [](const Product &p) { return s(p.category.id); }},
         {"restricted_departments",
          [](const Product &p) {
              return listText(p.restrictedDepartments ? JsonList::write(*p.restrictedDepartments) : QJsonArray());
          }},
         {"updated_at", [](const Product &p) { return text(p.updated.time); }},
         {"created_at", [](const Product &p) { return text(p.created.time); }},
         {"deleted_at", [](const Product &p) { return text(p.deleted.time); }, Columns<Product>::EditOnly}});
    return columns;
}

SellingPrice sellingPriceFromRow(QJsonObject row)
{
    for (const char *c : {"product", "customer_classification", "department", "currency", "price", "quantity", "unit"})
        row.insert(k(c), decode(row.value(k(c))));
    setStamps(row);
    row.remove(QStringLiteral("deleted_at"));
    return SellingPrice::fromJson(row);
}

const Columns<SellingPrice> &sellingPriceColumns()
{
    using Price = SellingPrice;
    static const Columns<Price> columns(
        SyncedTables::sellingPrices.name,
        {{"id", [](const Price &p) { return text(p.id); }},
         {"product", [](const Price &p) { return QString::fromUtf8(jsonText(p.product.get())); }},
         {"customer_classification", [](const Price &p) { return blankOrText(p.customerClassification); }},
         {"department", [](const Price &p) { return objText(p.department); }},
         {"currency", [](const Price &p) { return objText(p.currency); }},
         {"price", [](const Price &p) { return blankOrText(p.price); }},
         {"quantity", [](const Price &p) { return blankOrText(p.quantity); }},
         {"unit", [](const Price &p) { return blankOrText(p.unit); }},
         {"updated_at", [](const Price &p) { return text(p.updated.time); }},
         {"created_at", [](const Price &p) { return text(p.created.time); }},
         {"deleted_at", [](const Price &p) { return text(p.deleted.time); }, Columns<Price>::EditOnly}});
    return columns;
}

const Columns<Product> &addOnColumns()
{
    static const Columns<Product> columns(
        SyncedTables::addOns.name,
        {{"id", [](const Product &p) { return text(p.id); }},
         {"name", [](const Product &p) { return text(p.name); }},
         {"code", [](const Product &p) { return text(p.code); }},
         {"category", [](const Product &p) { return jsonText(p.category.toJson()); }},
         {"is_active", [](const Product &p) { return flag(p.isActive); }},
         {"is_add_on", [](const Product &p) { return flag(p.isAddOn); }},
         {"is_used", [](const Product &p) { return flag(p.isUsed); }},
         {"products", [](const Product &p) { return jsonText(JsonList::write(p.products)); }},
         {"quantity", [](const Product &p) { return jsonText(p.quantity.toJson()); }},
         {"unit", [](const Product &p) { return jsonText(p.unit.toJson()); }},
         {"unit_price", [](const Product &p) { return jsonText(p.unitPrice.toJson()); }},
         {"unit_price_gross", [](const Product &p) { return jsonText(p.unitPriceGross.toJson()); }},
         {"updated_at", [](const Product &p) { return text(p.updated.time); }},
         {"created_at", [](const Product &p) { return text(p.created.time); }},
         {"deleted_at", [](const Product &p) { return text(p.deleted.time); }, Columns<Product>::EditOnly}});
    return columns;
}

} // namespace

void DBProvider::addCandidates(Where &w, const char *table, const QString &search)
{
    database(); // the indexes come with the open connection
    if (!m_textIndexes)
        return;
    // The LIKE stays: the rows are those of the plain query, and a search by rowid list visits
    // them in rowid order as the table scan does.
    if (const std::optional<QList<qint64>> rows = m_textIndexes->candidates(table, searchCut(search)))
        w.add(QStringLiteral("rowid IN (SELECT value FROM json_each(?))"), {TextIndex::jsonArray(*rows)});
}

std::optional<NameSearch::Found> DBProvider::searchNames(const QueryParam &param, qsizetype listLimit)
{
    database(); // the indexes come with the open connection
    NameSearch *names = m_textIndexes ? m_textIndexes->names() : nullptr;
    if (!names || !param.search)
        return std::nullopt;
    // The same text the LIKE of Where::addSearch compares.
    return names->find(sqliteHandle(database()), searchCut(*param.search), listLimit);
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

qint64 DBProvider::unitCount(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL AND is_base = 1"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT COUNT(*) AS n FROM units") + w.sql(), w.args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("n")).toInteger();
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

qint64 DBProvider::productCategoryCount(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name")});
    const QList<QJsonObject> rows =
        select(QStringLiteral("SELECT COUNT(*) AS n FROM product_categories") + w.sql(), w.args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("n")).toInteger();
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
    exec(addOnColumns().replace(), addOnColumns().added(p));
}

int DBProvider::addOnsEdit(const Product &p)
{
    return exec(addOnColumns().update(), addOnColumns().edited(p, text(p.id))).numRowsAffected();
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

QList<ProductAddon> DBProvider::productAddonList(const QueryParam &param)
{
    Where w;
    // A link the server deleted must not make a scanned product open the add-on menu.
    w.add(QStringLiteral("deleted_at IS NULL"));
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
    return DbWrite{sellingPriceColumns().replace(), sellingPriceColumns().added(p)};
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
    return exec(sellingPriceColumns().update(), sellingPriceColumns().edited(p, s(id))).numRowsAffected();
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

QList<SellingPrice> DBProvider::sellingPricesOfItem(const QString &itemId, const QueryParam &page)
{
    // The expression of the store's index selling_price_by_item, word for word.
    QVariantList args{itemId};
    const QString sql = QStringLiteral("SELECT * FROM selling_price WHERE ") + sellingPriceItemKey() +
                        QStringLiteral(" = ? ORDER BY product ASC") + paging(page, args);
    QList<SellingPrice> out;
    for (const QJsonObject &row : select(sql, args))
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
    return DbWrite{productColumns().replace(), productColumns().added(p)};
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
    return exec(productColumns().update(), productColumns().edited(p, text(id ? id : p.id))).numRowsAffected();
}

QList<Product> DBProvider::productList(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.add(QStringLiteral("is_add_on = 0"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    // Few matches are read by rowid; many are found soon enough by the scan in name order, which
    // stops at the page's end.
    if (const std::optional<NameSearch::Found> found = searchNames(param, kListedByRowid); found && found->rowids)
        w.add(QStringLiteral("rowid IN (SELECT value FROM json_each(?))"),
              {TextIndex::jsonArray(QList<qint64>(found->rowids->begin(), found->rowids->end()))});
    QVariantList args = w.args;
    // Entries of one name in code order, as the index holds them: the same order by either road.
    const QString sql = QStringLiteral("SELECT * FROM product_catalogs") + w.sql() +
                        QStringLiteral(" ORDER BY name ASC, code ASC") + paging(param, args);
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
    if (param.filter.trimmed().isEmpty()) {
        if (const std::optional<NameSearch::Found> found = searchNames(param, 0))
            return found->count;
    }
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
        w.add(QStringLiteral("products LIKE ?"), {QLatin1Char('%') + searchCut(*param.search) + QLatin1Char('%')});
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

QList<Product> DBProvider::entriesWithItem(const QString &key, ItemKey itemField, ChildrenLookup lookup)
{
    if (key.isEmpty())
        return {};
    const char *field = itemField == ItemKey::Id ? "id" : "code";
    // Each term reads one of the store's indexes (their expressions word for word); entries with
    // more items than the indexes hold are few and narrowed by their text.
    QStringList terms;
    for (int n = 0; n < kItemSlots; ++n)
        terms << catalogueItemKey(n, field) + QStringLiteral(" = ?");
    terms << QStringLiteral("(") + catalogueMoreItems() + QStringLiteral(" > '' AND products LIKE ?)");
    QString sql = QStringLiteral("SELECT * FROM product_catalogs WHERE rowid IN (SELECT rowid FROM product_catalogs WHERE ") +
                  terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (lookup == ChildrenLookup::Sellable)
        sql += QStringLiteral(" AND deleted_at IS NULL");
    sql += QStringLiteral(" ORDER BY rowid");
    // The LIKE only narrows: a wildcard in the key still lets through every row holding it.
    QList<Product> out;
    QVariantList args;
    for (int n = 0; n < kItemSlots; ++n)
        args << key;
    args << QLatin1Char('%') + searchCut(key) + QLatin1Char('%');
    for (const QJsonObject &row : select(sql, args)) {
        Product p = productFromRow(row);
        const bool holds = std::any_of(p.products.cbegin(), p.products.cend(), [&](const ProductVariantModel &v) {
            return itemField == ItemKey::Id ? v.id == key : v.code == key;
        });
        if (holds)
            out.append(std::move(p));
    }
    return out;
}

int DBProvider::productDelete(const Product &p)
{
    return exec(QStringLiteral("DELETE FROM product_catalogs WHERE id = ?"), {text(p.id)}).numRowsAffected();
}

std::optional<QString> DBProvider::productCodeOf(const QString &id)
{
    QSqlQuery &q = exec(QStringLiteral("SELECT code FROM product_catalogs WHERE id = ?"), {id});
    std::optional<QString> code;
    if (q.next())
        code = q.value(0).toString();
    q.finish();
    return code;
}
