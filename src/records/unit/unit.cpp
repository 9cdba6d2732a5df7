#include "core/json.h"
#include "records/unit/unit.h"

Unit Unit::fromJson(const QJsonObject &json)
{
    Unit u;
    u.id = Json::text(json, QStringLiteral("id"));
    u.name = Json::text(json, QStringLiteral("name"));
    u.code = Json::text(json, QStringLiteral("code"));
    u.isActive = Json::boolean(json, QStringLiteral("is_active"), false);
    u.isBase = Json::boolean(json, QStringLiteral("is_base"), true);
    u.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    u.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    u.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return u;
}

QJsonObject Unit::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("is_base"), isBase},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}
