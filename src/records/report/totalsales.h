#pragma once

#include <QJsonObject>

// The totals of approved sales of one period and outlet.
struct TotalSales
{
    double totalAmount = 0;
    double totalBalance = 0;
    qint64 totalCustomer = 0;
    qint64 totalTransaction = 0;

    static TotalSales fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
