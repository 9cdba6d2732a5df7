/*
 * Converts a setting to and from a JSON object with the two entries "key" and "value".
 */
#include "transactionsetting.h"
#include "core/json.h"

TransactionSetting TransactionSetting::fromJson(const QJsonObject &json)
{
    return TransactionSetting{Json::text(json, QStringLiteral("key")), Json::text(json, QStringLiteral("value"))};
}

QJsonObject TransactionSetting::toJson() const
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
}
