/*
 * Converts a country between its JSON object and the struct, using the same six keys in both
 * directions.
 */
#include "records/reference/country.h"

#include "core/json.h"

Country Country::fromJson(const QJsonObject &json)
{
    // Six texts in declaration order: inserting or moving a member in the struct without changing
    // this list would shift values silently, for example the thousand separator into the decimal
    // one.
    return Country{Json::text(json, "code"),
                   Json::text(json, "name"),
                   Json::text(json, "alpha2code"),
                   Json::text(json, "currency"),
                   Json::text(json, "thousand_separator"),
                   Json::text(json, "decimal_separator")};
}

QJsonObject Country::toJson() const
{
    return {{QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("alpha2code"), alpha2code},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("thousand_separator"), thousandSeparator},
            {QStringLiteral("decimal_separator"), decimalSeparator}};
}
