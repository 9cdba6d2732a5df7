#pragma once

#include <QJsonObject>
#include <QString>

// One transaction setting of this device: a key and its text value (switches as "true"/"false").
struct TransactionSetting
{
    QString key;
    QString value;

    static TransactionSetting fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
