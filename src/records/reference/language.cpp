/*
 * Converts a language between its JSON object and the struct; the code comes first, then the name,
 * as declared.
 */
#include "records/reference/language.h"

#include "core/json.h"

Language Language::fromJson(const QJsonObject &json)
{
    return Language{Json::text(json, "language"), Json::text(json, "name")};
}

QJsonObject Language::toJson() const
{
    return {{QStringLiteral("language"), language}, {QStringLiteral("name"), name}};
}
