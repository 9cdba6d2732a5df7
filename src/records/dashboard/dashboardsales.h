#pragma once

#include <QJsonObject>

// The totals of approved sales the dashboard compares: each key read as any number, held as a
// double; a missing or null key gives 0.
struct DashboardSales
{
    double totalAmount = 0;
    double totalBalance = 0;
    double totalCustomer = 0;
    double totalTransaction = 0;

    static DashboardSales fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
