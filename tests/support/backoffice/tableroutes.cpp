#include "backoffice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kFloors = QStringLiteral("floors");
const QString kTables = QStringLiteral("dine_in_tables");

// A floor without a code is the first floor.
qint64 floorCode(const QJsonObject &doc)
{
    const QJsonValue code = doc.value(QStringLiteral("code"));
    return code.isUndefined() || code.isNull() ? 1 : code.toVariant().toLongLong();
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
}
