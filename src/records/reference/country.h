#pragma once

#include <QJsonObject>
#include <QString>

// A country of the reference list, also carried inside addresses, banks and couriers.
struct Country
{
    QString code; // marks the chosen row of the picker
    QString name;
    QString alpha2code;
    QString currency; // the code of the country's currency, such as "IDR"
    QString thousandSeparator;
    QString decimalSeparator;

    static Country fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
