/*
 * Reads four sales totals from a JSON object and writes them back under the same keys. Both
 * methods spell out the key names, so a key renamed in just one reads back as 0.
 */
#include "records/dashboard/dashboardsales.h"

#include "core/json.h"

DashboardSales DashboardSales::fromJson(const QJsonObject &json)
{
    DashboardSales s;
    s.totalAmount = Json::number(json, "total_amount");
    s.totalBalance = Json::number(json, "total_balance");
    s.totalCustomer = Json::number(json, "total_customer");
    s.totalTransaction = Json::number(json, "total_transaction");
    return s;
}

QJsonObject DashboardSales::toJson() const
{
    return {{QStringLiteral("total_amount"), totalAmount},
            {QStringLiteral("total_balance"), totalBalance},
            {QStringLiteral("total_customer"), totalCustomer},
            {QStringLiteral("total_transaction"), totalTransaction}};
}
