/*
 * Converts an account between its JSON object and the struct. The nested records convert
 * themselves, so both functions here only pair keys with fields, and a new key has to be added to
 * both to survive a round trip.
 */
#include "core/json.h"
#include "records/account/account.h"

Account Account::fromJson(const QJsonObject &json)
{
    Account a;
    a.id = Json::text(json, QStringLiteral("id"));
    a.name = Json::text(json, QStringLiteral("name"));
    a.aliasName = Json::text(json, QStringLiteral("alias_name"));
    a.code = Json::text(json, QStringLiteral("code"));
    a.reason = Json::text(json, QStringLiteral("reason"));
    a.isCash = Json::boolean(json, QStringLiteral("is_cash"));
    a.isActive = Json::boolean(json, QStringLiteral("is_active"));
    // The nested object is taken out first, so its "code", an integer, does not clash with the
    // account's own "code", a text.
    a.subclassification = SubClassification::fromJson(Json::object(json, QStringLiteral("subclassification")));
    a.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    a.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    a.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return a;
}

QJsonObject Account::toJson() const
{
    // No key depends on a value: a default Account still gives all eleven, with "is_cash" and
    // "is_active" false.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("alias_name"), aliasName},
            {QStringLiteral("code"), code},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("is_cash"), isCash},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("subclassification"), subclassification.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}
