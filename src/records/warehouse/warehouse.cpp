/*
 * Converts a warehouse to and from JSON field by field, with the same keys in both directions, so
 * a field added to one method must be added to the other to survive a round trip.
 */
#include "core/json.h"
#include "records/warehouse/warehouse.h"

Warehouse Warehouse::fromJson(const QJsonObject &json)
{
    Warehouse w;
    w.id = Json::text(json, QStringLiteral("id"));
    w.code = Json::text(json, QStringLiteral("code"));
    w.name = Json::text(json, QStringLiteral("name"));
    w.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    w.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    w.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return w;
}

QJsonObject Warehouse::toJson() const
{
    // Every key is written, even when its string is empty.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}
