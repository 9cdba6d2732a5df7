/*
 * Reads and writes the payment type record through the StrictJson readers, so one wrongly typed
 * value throws and no partly filled record is returned.
 */
#include "records/user/paymenttype.h"

namespace account {

PaymentType PaymentType::fromJson(const QJsonObject &json)
{
    // Braced values are evaluated left to right, so with several bad keys the first in this order
    // is reported. A "created" that is not an object throws here; the values inside it are left to
    // Created::fromJson.
    return PaymentType{StrictJson::integer(json, "id"),
                       StrictJson::text(json, "code"),
                       StrictJson::text(json, "name"),
                       StrictJson::text(json, "description"),
                       StrictJson::text(json, "image_url"),
                       StrictJson::boolean(json, "is_auto_confirmation"),
                       StrictJson::boolean(json, "is_available"),
                       Created::fromJson(StrictJson::object(json, "created")),
                       Updated::fromJson(StrictJson::object(json, "updated"))};
}

QJsonObject PaymentType::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("image_url"), imageUrl},
            {QStringLiteral("is_auto_confirmation"), isAutoConfirmation},
            {QStringLiteral("is_available"), isAvailable},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

} // namespace account
