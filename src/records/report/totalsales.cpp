/*
 * Converts the sales totals between JSON and the struct. The two amounts are read as numbers and
 * may have fractions, while the customer and transaction counts are read as integers.
 */
#include "records/report/totalsales.h"

#include "core/json.h"

TotalSales TotalSales::fromJson(const QJsonObject &json)
{
    TotalSales t;
    t.totalAmount = Json::number(json, "total_amount");
    t.totalBalance = Json::number(json, "total_balance");
    t.totalCustomer = Json::integer(json, "total_customer");
    t.totalTransaction = Json::integer(json, "total_transaction");
    return t;
}

QJsonObject TotalSales::toJson() const
{
    return {{QStringLiteral("total_amount"), totalAmount},
            {QStringLiteral("total_balance"), totalBalance},
            {QStringLiteral("total_customer"), totalCustomer},
            {QStringLiteral("total_transaction"), totalTransaction}};
}
