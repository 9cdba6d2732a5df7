#include "backoffice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {
const QString kFloors = QStringLiteral("floors");
const QString kTables = QStringLiteral("dine_in_tables");
const QString kOrders = QStringLiteral("orders");

// A floor without a code is the first floor.
qint64 floorCode(const QJsonObject &doc)
{
    const QJsonValue code = doc.value(QStringLiteral("code"));
    return code.isUndefined() || code.isNull() ? 1 : code.toVariant().toLongLong();
}
// An order that still holds its table: neither paid off nor called off.
bool holdsTable(const QJsonObject &order)
{
    static const QSet<QString> closed{QStringLiteral("finished"), QStringLiteral("canceled"), QStringLiteral("cancel"),
                                      QStringLiteral("paid"), QStringLiteral("expired")};
    return !closed.contains(order.value(QStringLiteral("status")).toString());
}

QStringList tableIds(const QJsonObject &order)
{
    QStringList out;
    for (const QJsonValue &t : order.value(kTables).toArray()) {
        const QString id = t.toObject().value(QStringLiteral("id")).toString();
        if (!id.isEmpty())
            out << id;
    }
    return out;
}

// The order's table references as the tables stand, and the first one's code as the order's
// table code when it carries none: the open order of a table is found by that code.
QJsonObject withTables(const BackOffice &office, const QString &slug, QJsonObject order)
{
    if (!order.value(kTables).isArray())
        return order;
    QJsonArray refs;
    for (const QJsonValue &v : order.value(kTables).toArray()) {
        QJsonObject ref = v.toObject();
        const std::optional<QJsonObject> table = office.find(slug, kTables, ref.value(QStringLiteral("id")).toString());
        if (table) {
            for (const char *key : {"name", "code", "seat_count", "top", "left"})
                ref.insert(QLatin1String(key), table->value(QLatin1String(key)));
        }
        refs.append(ref);
    }
    order.insert(kTables, refs);
    const QString first = refs.isEmpty() ? QString() : refs.first().toObject().value(QStringLiteral("code")).toString();
    if (order.value(QStringLiteral("dine_in_table_code")).toString().isEmpty() && !first.isEmpty())
        order.insert(QStringLiteral("dine_in_table_code"), first);
    return order;
}

// A table is taken while an open order holds it, and free once none does.
void markTables(BackOffice &office, const QString &slug, const QStringList &ids)
{
    const QList<QJsonObject> orders = office.records(slug, kOrders);
    for (const QString &id : ids) {
        const bool taken = std::any_of(orders.cbegin(), orders.cend(), [&id](const QJsonObject &o) {
            return holdsTable(o) && tableIds(o).contains(id);
        });
        const std::optional<QJsonObject> table = office.find(slug, kTables, id);
        if (table && table->value(QStringLiteral("is_available")).toBool(true) == taken)
            office.update(slug, kTables, id, QJsonObject{{QStringLiteral("is_available"), !taken}});
    }
}

} // namespace

void addTableRoutes(BackOffice &office)
{
    // A floor's table_count, when not stored with it, is the number of its active tables.
    office.route(QStringLiteral("GET"), QStringLiteral("/floors"), [&office](const Request &r) {
        Reply reply = office.listPage(r, r.slug, kFloors);
        if (reply.status != 200)
            return reply;
        QJsonObject page = QJsonDocument::fromJson(reply.body).object();
        const QList<QJsonObject> tables = office.records(r.slug, kTables);
        QJsonArray floors;
        for (const QJsonValue &v : page.value(QStringLiteral("results")).toArray()) {
            QJsonObject floor = v.toObject();
            if (!floor.contains(QStringLiteral("table_count"))) {
                qint64 count = 0;
                for (const QJsonObject &t : tables) {
                    if (t.value(QStringLiteral("is_active")).toBool(true)
                        && floorCode(t.value(QStringLiteral("floor")).toObject()) == floorCode(floor))
                        ++count;
                }
                floor.insert(QStringLiteral("table_count"), count);
            }
            floors.append(floor);
        }
        page.insert(QStringLiteral("results"), floors);
        return Reply::json(page);
    });
    office.route(QStringLiteral("GET"), QStringLiteral("/dine_in_tables"), [&office](const Request &r) {
        return office.listPage(r, r.slug, kTables);
    });

    // Orders are stored as the generic handling stores them; what an order does to its tables follows.
    office.route(QStringLiteral("POST"), QStringLiteral("/orders"), [&office](const Request &r) {
        const QJsonValue body = r.json();
        if (!body.isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        const QJsonObject doc = withTables(office, r.slug, body.toObject());
        const std::optional<QJsonObject> stored = office.insert(r.slug, kOrders, doc, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A record with id %1 already exists")
                                         .arg(doc.value(QStringLiteral("id")).toVariant().toString()));
        markTables(office, r.slug, tableIds(*stored));
        return Reply::json(*stored);
    });
    const auto change = [&office](const Request &r) {
        const QString id = r.captures.value(1);
        const std::optional<QJsonObject> before = office.find(r.slug, kOrders, id);
        if (!before)
            return Reply::error(404, QStringLiteral("orders with id %1 not found").arg(id));
        QStringList touched = tableIds(*before);
        std::optional<QJsonObject> after;
        if (r.method == u"DELETE") {
            office.remove(r.slug, kOrders, id);
        } else {
            const QJsonValue body = r.json();
            if (!body.isObject())
                return Reply::error(400, QStringLiteral("The body must be a JSON object"));
            const QJsonObject fields = withTables(office, r.slug, body.toObject());
            after = office.update(r.slug, kOrders, id, fields);
            if (!after)
                return Reply::error(404, QStringLiteral("orders with id %1 not found").arg(id));
            touched += tableIds(*after);
        }
        markTables(office, r.slug, touched);
        return after ? Reply::json(*after) : Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    };
    for (const char *method : {"PUT", "PATCH", "DELETE"})
        office.route(QLatin1String(method), QStringLiteral("/orders/([^/]+)"), change);
}
