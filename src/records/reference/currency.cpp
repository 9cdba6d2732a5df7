/*
 * Converts a currency between JSON and a struct of optional fields. Reading keeps an unset field
 * apart from an empty text, and writing turns unset into null, so that difference survives a round
 * trip.
 */
#include "records/reference/currency.h"

#include "core/json.h"

Currency Currency::fromJson(const QJsonObject &json)
{
    // Filled by position. Only decimalDigits has another type, so the compiler can't notice two
    // texts listed in the wrong order.
    return Currency{Json::optText(json, "id"),
                    Json::optText(json, "name"),
                    Json::optText(json, "symbol"),
                    Json::optText(json, "label"),
                    Json::optText(json, "symbolNative"),
                    Json::optInteger(json, "decimalDigits"),
                    Json::optText(json, "code"),
                    Json::optText(json, "value"),
                    Json::optText(json, "labelBak"),
                    Json::optText(json, "namePlural")};
}

QJsonObject Currency::toJson() const
{
    // An empty but set text is written as "", not as null.
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("symbol"), Json::orNull(symbol)},
            {QStringLiteral("label"), Json::orNull(label)},
            {QStringLiteral("symbolNative"), Json::orNull(symbolNative)},
            {QStringLiteral("decimalDigits"), Json::orNull(decimalDigits)},
            {QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("value"), Json::orNull(value)},
            {QStringLiteral("labelBak"), Json::orNull(labelBak)},
            {QStringLiteral("namePlural"), Json::orNull(namePlural)}};
}
