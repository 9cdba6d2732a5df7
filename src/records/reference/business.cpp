/*
 * Converts business records between JSON objects and structs. Business::fromJson hands the nested
 * "type" object to Type::fromJson, and Business::toJson nests the result of Type::toJson under the
 * same key, so a change to the type's keys is made in one pair of methods.
 */
#include "records/reference/business.h"

#include "core/json.h"

Business::Type Business::Type::fromJson(const QJsonObject &json)
{
    return Type{Json::integer(json, "id"), Json::text(json, "name"), Json::text(json, "language")};
}

QJsonObject Business::Type::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("language"), language}};
}

Business Business::fromJson(const QJsonObject &json)
{
    // The values fill the members by position, so this order must follow the declaration in the
    // struct. Swapping two neighbouring texts, such as id and name, would still compile and store
    // each in the other's place.
    return Business{Json::text(json, "consumer"),
                    Json::text(json, "created_at"),
                    Json::text(json, "id"),
                    Json::text(json, "name"),
                    Json::integer(json, "sort_number"),
                    Type::fromJson(Json::object(json, "type")),
                    Json::text(json, "updated_at")};
}

QJsonObject Business::toJson() const
{
    return {{QStringLiteral("consumer"), consumer},
            {QStringLiteral("created_at"), createdAt},
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("sort_number"), sortNumber},
            {QStringLiteral("type"), type.toJson()},
            {QStringLiteral("updated_at"), updatedAt}};
}
