#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {
const QString kCatalogs = QStringLiteral("vemo/product_catalogs");
const QString kItems = QStringLiteral("products");

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool codeTaken(BackOffice &office, const QString &slug, const QString &code, const QString &exceptId)
{
    if (code.isEmpty())
        return false;
    for (const QJsonObject &entry : office.records(slug, kCatalogs)) {
        if (entry.value(QStringLiteral("code")).toString() == code && entry.value(QStringLiteral("id")).toString() != exceptId)
            return true;
    }
    return false;
}

// The entry as the server keeps it: every item with an id and a reference back to its entry.
QJsonObject withItemIds(QJsonObject entry, const QString &id)
{
    QJsonArray items;
    for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
        QJsonObject item = v.toObject();
        if (item.value(QStringLiteral("id")).toString().isEmpty())
            item.insert(QStringLiteral("id"), newId());
        item.insert(QStringLiteral("catalog"), QJsonObject{{"id", id},
                                                           {"code", entry.value(QStringLiteral("code"))},
                                                           {"name", entry.value(QStringLiteral("name"))}});
        items.append(item);
    }
    entry.insert(QStringLiteral("products"), items);
    return entry;
}

// Stock rows of an item nobody seeded: its own figures in the company's first warehouse, none in
// the others, so a demo catalogue shows a stock sheet without a table of its own.
std::optional<Reply> notAnObject(const Request &r)
{
    if (r.json().isObject())
        return std::nullopt;
    return Reply::error(400, QStringLiteral("The body must be a JSON object"));
}

QJsonArray stockOfItem(BackOffice &office, const QString &slug, const QString &itemId)
{
    QJsonObject item;
    for (const QJsonObject &entry : office.records(slug, kCatalogs)) {
        for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
            if (v.toObject().value(QStringLiteral("id")).toString() == itemId)
                item = v.toObject();
        }
    }
    QJsonArray rows;
    if (item.isEmpty())
        return rows;
    const QJsonObject none{{"available", 0}, {"on_hand", 0.0}, {"on_hold", 0.0}};
    for (const QJsonObject &warehouse : office.records(slug, QStringLiteral("warehouses"))) {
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

void addCatalogueRoutes(BackOffice &office)
{
    // One stock figure per entry here: the warehouse a read is limited to changes nothing.
    office.route(QStringLiteral("GET"), QStringLiteral("/vemo/product_catalogs"), [&office](const Request &r) {
        Request unlimited = r;
        unlimited.query.removeIf([](const QPair<QString, QString> &item) { return item.first == u"warehouse[id]"; });
        return office.listPage(unlimited, r.slug, kCatalogs);
    });
    office.route(QStringLiteral("POST"), QStringLiteral("/vemo/product_catalogs"), [&office](const Request &r) {
        if (const auto refused = notAnObject(r))
            return *refused;
        QJsonObject body = r.json().toObject();
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        if (codeTaken(office, r.slug, body.value(QStringLiteral("code")).toString(), QString()))
            return Reply::error(422, QStringLiteral("The code has already been taken."));
        body.remove(QStringLiteral("reason"));
        const QString id = newId();
        body.insert(QStringLiteral("id"), id);
        const auto stored = office.insert(r.slug, kCatalogs, withPriceIds(withItemIds(body, id)), r.userEmail);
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
        if (body.contains(QStringLiteral("name")) && body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The name field is required."));
        if (codeTaken(office, r.slug, body.value(QStringLiteral("code")).toString(), id))
            return Reply::error(422, QStringLiteral("The code has already been taken."));
        body.remove(QStringLiteral("reason"));
        const std::optional<QJsonObject> before = office.find(r.slug, kCatalogs, id);
        if (!before)
            return Reply::error(404, QStringLiteral("Product catalog not found"));
        QJsonObject merged = *before;
        for (auto it = body.begin(); it != body.end(); ++it)
            merged.insert(it.key(), it.value());
        const auto stored = office.update(r.slug, kCatalogs, id, withPriceIds(withItemIds(merged, id)));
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
        const auto stored = office.insert(r.slug, kItems, body, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("An item with this id already exists"));
        return Reply::json(*stored);
    });
    office.route(QStringLiteral("GET"), QStringLiteral("/extras/inventory_by_warehouse"), [&office](const Request &r) {
        const QString resource = QStringLiteral("extras/inventory_by_warehouse");
        if (!office.records(r.slug, resource).isEmpty())
            return office.listPage(r, r.slug, resource);
        const QJsonArray rows = stockOfItem(office, r.slug, r.value(QStringLiteral("product[id]")));
        const QJsonValue null(QJsonValue::Null);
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
