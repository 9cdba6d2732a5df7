/*
 * Answers the catalogue calls of the back office: entries are listed, created and edited, single
 * items imported, stock given per warehouse and attachments deleted. A catalogue write is checked
 * first, then built from the inside out: storedEntry completes the references and merges stored
 * items, withItemIds gives items their ids and back references, and withPriceIds takes that
 * result. Only then is the entry stored, and the stored record, not the body, goes on to
 * followCataloguePrices. The handlers share no state but the BackOffice, whose records are kept
 * per company slug.
 */
#include "backoffice.h"

#include <QJsonArray>
#include <QHash>
#include <QJsonObject>
#include <QUuid>

namespace {
const QString kCatalogs = QStringLiteral("vemo/product_catalogs");
const QString kItems = QStringLiteral("products");

// A random UUID in its 36-character form, without the braces Qt puts round it by default.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Looks for another entry of the company with the same code, compared exactly, so "t1" and "T1"
// are different codes. Codes of the items inside entries are not looked at.
bool codeTaken(BackOffice &office, const QString &slug, const QString &code, const QString &exceptId)
{
    // Entries without a code do not clash with one another.
    if (code.isEmpty())
        return false;
    for (const QJsonObject &entry : office.records(slug, kCatalogs)) {
        // An edit passes its own id as exceptId, so an entry may be saved again with the code it
        // has; a create passes an empty one.
        if (entry.value(QStringLiteral("code")).toString() == code && entry.value(QStringLiteral("id")).toString() != exceptId)
            return true;
    }
    return false;
}

// The entry as the server keeps it: every item with an id and a reference back to its entry.
QJsonObject withItemIds(QJsonObject entry, const QString &id)
{
    QJsonArray items;
    // An entry without a product list comes out with an empty one, since a missing value reads as
    // an empty array.
    for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
        QJsonObject item = v.toObject();
        // An id that was sent is kept, because storedEntry matches items by it on the next edit.
        // toString() gives an empty string for anything but a JSON string, so a numeric id is
        // replaced too.
        if (item.value(QStringLiteral("id")).toString().isEmpty())
            item.insert(QStringLiteral("id"), newId());
        // Rebuilt on each write, so the items follow a change of the entry's code or name. A code
        // the entry lacks is undefined, and inserting that leaves the key out.
        item.insert(QStringLiteral("catalog"), QJsonObject{{"id", id},
                                                           {"code", entry.value(QStringLiteral("code"))},
                                                           {"name", entry.value(QStringLiteral("name"))}});
        items.append(item);
    }
    entry.insert(QStringLiteral("products"), items);
    return entry;
}

// A reference sent by id, completed with what the stored record of that id holds; the keys sent
// stay as sent, and a reference the store does not know stays as it is.
QJsonValue completed(const std::optional<QJsonObject> &found, const QJsonValue &ref, const QStringList &keys = {})
{
    const QJsonObject sent = ref.toObject();
    if (!found || sent.value(QStringLiteral("id")).toString().isEmpty())
        return ref;
    QJsonObject out = sent;
    for (auto it = found->begin(); it != found->end(); ++it) {
        // Fills gaps only: sent {id u1, name "Box"} over stored {id u1, name "Carton", code "CT"}
        // gives name "Box" and code "CT". An empty key list lets all stored keys through.
        if ((keys.isEmpty() || keys.contains(it.key())) && !out.contains(it.key()))
            out.insert(it.key(), it.value());
    }
    return out;
}

// The variant type and option of those ids, as the variant type records hold them.
std::optional<QJsonObject> variantType(BackOffice &office, const QString &slug, const QJsonValue &ref)
{
    return office.find(slug, QStringLiteral("product_variant_categories"), ref.toObject().value(QStringLiteral("id")).toString());
}

// Options are kept inside their type's record, so an option can be found only once its type has
// been.
std::optional<QJsonObject> variantOption(const std::optional<QJsonObject> &type, const QJsonValue &ref)
{
    const QString id = ref.toObject().value(QStringLiteral("id")).toString();
    if (!type || id.isEmpty())
        return std::nullopt;
    for (const QJsonValue &v : type->value(QStringLiteral("options")).toArray()) {
        if (v.toObject().value(QStringLiteral("id")).toString() == id)
            return v.toObject();
    }
    return std::nullopt;
}

// The keys copied from variant types and options. Without this limit a reference to a type would
// also take in the type's whole "options" list.
const QStringList kNamed{QStringLiteral("id"), QStringLiteral("code"), QStringLiteral("name")};

// An item as the server keeps it: its unit (the entry's when the body gives none), category,
// options and multiple prices named in full.
QJsonObject namedItem(BackOffice &office, const QString &slug, QJsonObject item, const QJsonObject &entry)
{
    const auto find = [&](const QString &resource, const QJsonValue &ref) {
        return office.find(slug, resource, ref.toObject().value(QStringLiteral("id")).toString());
    };
    QJsonValue unit = item.value(QStringLiteral("unit"));
    // A unit without an id counts as not given, even if it has a name. If the entry has no unit
    // either, the value is no object and the item keeps what it had.
    if (unit.toObject().value(QStringLiteral("id")).toString().isEmpty())
        unit = entry.value(QStringLiteral("unit"));
    if (unit.isObject())
        item.insert(QStringLiteral("unit"), completed(find(QStringLiteral("units"), unit), unit));
    const QJsonValue category = item.value(QStringLiteral("category"));
    if (category.isObject())
        item.insert(QStringLiteral("category"), completed(find(QStringLiteral("product_categories"), category), category));
    QJsonArray options;
    for (const QJsonValue &v : item.value(QStringLiteral("variants")).toArray()) {
        QJsonObject option = v.toObject();
        // The type is looked up first from the option's own "category", as both the option and
        // that category are completed from it.
        const std::optional<QJsonObject> type = variantType(office, slug, option.value(QStringLiteral("category")));
        option = completed(variantOption(type, option), option, kNamed).toObject();
        option.insert(QStringLiteral("category"), completed(type, option.value(QStringLiteral("category")), kNamed));
        options.append(option);
    }
    // Written back only if the item had the key, so an item without variants does not gain an
    // empty list. The prices below follow the same rule.
    if (item.contains(QStringLiteral("variants")))
        item.insert(QStringLiteral("variants"), options);
    QJsonArray prices;
    for (const QJsonValue &v : item.value(QStringLiteral("selling_prices")).toArray()) {
        QJsonObject row = v.toObject();
        const QJsonValue currency = row.value(QStringLiteral("currency"));
        // An unknown currency comes back as an empty object, which is turned into "not found" so
        // that the reference stays as sent. A known one is copied whole: {"id": "840"} gains the
        // code "USD", the symbol "$" and the rest.
        const QJsonObject full = currencyRecord(office, currency.toObject().value(QStringLiteral("id")).toString());
        row.insert(QStringLiteral("currency"), completed(full.isEmpty() ? std::nullopt : std::optional(full), currency));
        prices.append(row);
    }
    if (item.contains(QStringLiteral("selling_prices")))
        item.insert(QStringLiteral("selling_prices"), prices);
    return item;
}

// The entry as the server keeps it after a write: the references the body names by id (unit,
// category, variant types and options, currencies) in full, and on an edit every item over its
// stored self, so what the body leaves out (dimensions, unit conversions, description, minimum
// stock) stays. The multiple prices are the ones the body carries.
QJsonObject storedEntry(BackOffice &office, const QString &slug, QJsonObject entry, const QJsonObject &before = {})
{
    const auto find = [&](const QString &resource, const QJsonValue &ref) {
        return office.find(slug, resource, ref.toObject().value(QStringLiteral("id")).toString());
    };
    // Done before the items, so an item that falls back on the entry's unit takes the completed
    // one.
    for (const QString &key : {QStringLiteral("unit"), QStringLiteral("category")}) {
        const QJsonValue ref = entry.value(key);
        if (ref.isObject())
            entry.insert(key, completed(find(key == u"unit" ? QStringLiteral("units") : QStringLiteral("product_categories"), ref), ref));
    }
    QJsonArray types;
    for (const QJsonValue &v : entry.value(QStringLiteral("variants")).toArray()) {
        QJsonObject axis = v.toObject();
        // One lookup serves the axis and its options, which are searched for within this type
        // alone.
        const std::optional<QJsonObject> type = variantType(office, slug, axis.value(QStringLiteral("category")));
        axis.insert(QStringLiteral("category"), completed(type, axis.value(QStringLiteral("category")), kNamed));
        QJsonArray options;
        for (const QJsonValue &o : axis.value(QStringLiteral("options")).toArray())
            options.append(completed(variantOption(type, o), o, kNamed));
        axis.insert(QStringLiteral("options"), options);
        types.append(axis);
    }
    if (entry.contains(QStringLiteral("variants")))
        entry.insert(QStringLiteral("variants"), types);

    // Stored items by id, for the merge below. On a create "before" is empty, so items start from
    // nothing but what was sent.
    QHash<QString, QJsonObject> storedItems;
    for (const QJsonValue &v : before.value(QStringLiteral("products")).toArray())
        storedItems.insert(v.toObject().value(QStringLiteral("id")).toString(), v.toObject());
    QJsonArray items;
    // Only items in the entry's list survive: a stored item missing from a sent list is dropped.
    // If an edit sends no list at all, the caller's merge has put the stored one here, and the
    // items are laid over themselves unchanged, prices included.
    for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
        const QJsonObject sent = v.toObject();
        QJsonObject item = storedItems.value(sent.value(QStringLiteral("id")).toString());
        // Taken out before the merge, or old price rows would stay when the body leaves them out.
        // Stored {minimum_stock 5, selling_prices [a]} with sent {name "Tea"} gives minimum_stock
        // 5, name "Tea" and no selling_prices.
        item.remove(QStringLiteral("selling_prices"));
        for (auto it = sent.begin(); it != sent.end(); ++it)
            item.insert(it.key(), it.value());
        items.append(namedItem(office, slug, item, entry));
    }
    entry.insert(QStringLiteral("products"), items);
    return entry;
}

// Stock rows of an item nobody seeded: its own figures in the company's first warehouse, none in
// the others, so a demo catalogue shows a stock sheet without a table of its own.
std::optional<Reply> notAnObject(const Request &r)
{
    // No value means the request may go on. Without this check an array sent to the PUT would read
    // as an empty object and pass as an edit that changes nothing.
    if (r.json().isObject())
        return std::nullopt;
    return Reply::error(400, QStringLiteral("The body must be a JSON object"));
}

QJsonArray stockOfItem(BackOffice &office, const QString &slug, const QString &itemId)
{
    // Searches the items of all the company's entries; if an id occurs twice, the last one found
    // is used.
    QJsonObject item;
    for (const QJsonObject &entry : office.records(slug, kCatalogs)) {
        for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
            if (v.toObject().value(QStringLiteral("id")).toString() == itemId)
                item = v.toObject();
        }
    }
    QJsonArray rows;
    // An unknown item gives no rows, rather than a row of zeros per warehouse.
    if (item.isEmpty())
        return rows;
    const QJsonObject none{{"available", 0}, {"on_hand", 0.0}, {"on_hold", 0.0}};
    for (const QJsonObject &warehouse : office.records(slug, QStringLiteral("warehouses"))) {
        // The row is built before it is appended, so rows.isEmpty() holds for the first warehouse
        // only. With 12 available and two warehouses, the first shows 12 and the second 0; an item
        // without a quantity shows zeros in both.
        rows.append(QJsonObject{
            {"department", warehouse.value(QStringLiteral("department"))},
            {"warehouse", QJsonObject{{"id", warehouse.value(QStringLiteral("id"))}, {"name", warehouse.value(QStringLiteral("name"))}}},
            {"product", QJsonObject{{"id", itemId}, {"code", item.value(QStringLiteral("code"))}, {"name", item.value(QStringLiteral("name"))}}},
            {"unit", item.value(QStringLiteral("unit"))},
            {"quantity", rows.isEmpty() && item.contains(QStringLiteral("quantity")) ? item.value(QStringLiteral("quantity")) : QJsonValue(none)},
            {"unit_price", item.value(QStringLiteral("unit_price"))},
            {"minimum_stock", item.value(QStringLiteral("minimum_stock"))}});
    }
    return rows;
}
} // namespace

// The handlers hold the office by reference, so it must outlive any call to them.
void addCatalogueRoutes(BackOffice &office)
{
    // One stock figure per entry here: the warehouse a read is limited to changes nothing.
    office.route(QStringLiteral("GET"), QStringLiteral("/vemo/product_catalogs"), [&office](const Request &r) {
        // The request is const, so the filter is taken out of a copy; the other query items still
        // apply.
        Request unlimited = r;
        unlimited.query.removeIf([](const QPair<QString, QString> &item) { return item.first == u"warehouse[id]"; });
        return office.listPage(unlimited, r.slug, kCatalogs);
    });
    office.route(QStringLiteral("POST"), QStringLiteral("/vemo/product_catalogs"), [&office](const Request &r) {
        if (const auto refused = notAnObject(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        // Blanks alone do not make a name, and a name that is not a JSON string reads as empty and
        // is refused as well.
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        if (codeTaken(office, r.slug, body.value(QStringLiteral("code")).toString(), QString()))
            return Reply::error(422, QStringLiteral("The code has already been taken."));
        body.remove(QStringLiteral("reason"));
        const QString id = newId();
        // Replaces any id in the body: the server alone chooses the id of a new entry.
        body.insert(QStringLiteral("id"), id);
        const auto stored =
            office.insert(r.slug, kCatalogs, withPriceIds(withItemIds(storedEntry(office, r.slug, body), id)), r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A catalogue entry with this id already exists"));
        followCataloguePrices(office, r.slug, *stored);
        return Reply::json(*stored);
    });
    office.route(QStringLiteral("PUT"), QStringLiteral("/vemo/product_catalogs/([^/]+)"), [&office](const Request &r) {
        const QString id = r.captures.value(1);
        if (const auto refused = notAnObject(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        // Unlike on a create, the name may be missing here, since the stored one then stays; it
        // may not be sent empty.
        if (body.contains(QStringLiteral("name")) && body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        // A body without a code passes, as an empty code is not compared. This runs before the
        // entry is looked up, so a taken code answers 422 even for an unknown id.
        if (codeTaken(office, r.slug, body.value(QStringLiteral("code")).toString(), id))
            return Reply::error(422, QStringLiteral("The code has already been taken."));
        body.remove(QStringLiteral("reason"));
        const std::optional<QJsonObject> before = office.find(r.slug, kCatalogs, id);
        if (!before)
            return Reply::error(404, QStringLiteral("Product catalog not found"));
        // Keys that were sent replace the stored ones whole, and the others stay: a body of {name
        // "Green tea"} keeps the code. Only the products are merged more deeply, by storedEntry,
        // which needs the untouched record for that.
        QJsonObject merged = *before;
        for (auto it = body.begin(); it != body.end(); ++it)
            merged.insert(it.key(), it.value());
        const auto stored =
            office.update(r.slug, kCatalogs, id, withPriceIds(withItemIds(storedEntry(office, r.slug, merged, *before), id)));
        if (!stored)
            return Reply::error(404, QStringLiteral("Product catalog not found"));
        followCataloguePrices(office, r.slug, *stored);
        return Reply::json(*stored);
    });
    // An imported item: a name is needed, the rest is kept as sent.
    office.route(QStringLiteral("POST"), QStringLiteral("/products"), [&office](const Request &r) {
        if (const auto refused = notAnObject(r))
            return *refused;
        const QJsonObject body = r.json().toObject();
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        // Kept apart from the catalogue entries, so neither codeTaken nor stockOfItem sees these
        // items.
        const auto stored = office.insert(r.slug, kItems, body, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("An item with this id already exists"));
        return Reply::json(*stored);
    });
    office.route(QStringLiteral("GET"), QStringLiteral("/extras/inventory_by_warehouse"), [&office](const Request &r) {
        const QString resource = QStringLiteral("extras/inventory_by_warehouse");
        // One stored row is enough to switch the whole company to its stored stock; the figures
        // worked out below are then not used, even for an item without a row.
        if (!office.records(r.slug, resource).isEmpty())
            return office.listPage(r, r.slug, resource);
        const QJsonArray rows = stockOfItem(office, r.slug, r.value(QStringLiteral("product[id]")));
        const QJsonValue null(QJsonValue::Null);
        // The same page shape with everything on one page, so per_page equals the number of rows
        // and is 0 when there are none.
        return Reply::json(QJsonObject{
            {"count", rows.size()},
            {"links", QJsonObject{{"first", null}, {"last", null}, {"next", null}, {"previous", null}}},
            {"page_context", QJsonObject{{"page", 1}, {"per_page", rows.size()}, {"total_pages", 1}}},
            {"results", rows}});
    });
    // Pictures are kept outside any company (see the upload).
    office.route(QStringLiteral("DELETE"), QStringLiteral("/attachments/([^/]+)"), [&office](const Request &r) {
        if (!office.remove(QString(), QStringLiteral("attachments"), r.captures.value(1)))
            return Reply::error(404, QStringLiteral("Attachment not found"));
        return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    });
}
