#include "core/json.h"
#include "records/tax/tax.h"

Tax Tax::fromJson(const QJsonObject &json)
{
    Tax t;
    t.id = Json::text(json, QStringLiteral("id"));
    t.name = Json::text(json, QStringLiteral("name"));
    t.code = Json::text(json, QStringLiteral("code"));
    t.rate = Json::integer(json, QStringLiteral("rate"));
    t.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    t.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    t.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return t;
}

QJsonObject Tax::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("rate"), rate},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}
