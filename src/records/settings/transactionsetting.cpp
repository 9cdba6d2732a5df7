#include "core/json.h"
#include "records/settings/transactionsetting.h"

TransactionSetting TransactionSetting::fromJson(const QJsonObject &json)
{
    return TransactionSetting{Json::text(json, QStringLiteral("key")), Json::text(json, QStringLiteral("value"))};
}

QJsonObject TransactionSetting::toJson() const
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
}
