#pragma once

#include "core/models/common.h"
#include "records/user/strictjson.h"

#include <QJsonObject>
#include <QString>

namespace account {

// The payment type a sales order's payment method names (not the payment-method module's record).
// Its reader refuses a value of the wrong JSON type with JsonTypeError; absent or null keys read
// as the defaults.
struct PaymentType
{
    qint64 id = 0;
    QString code;
    QString name;
    QString description;
    QString imageUrl;
    bool isAutoConfirmation = false;
    bool isAvailable = false;
    Created created;
    Updated updated;

    static PaymentType fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace account
