/*
 * Converts the money parts of an order to and from JSON: the final discount, the payments, the
 * other charges and the small references to accounts and orders. Each fromJson is paired with a
 * toJson that uses the same keys. Nested records that may be absent are held as optionals and
 * written as null when empty, so a reader finds the same set of keys on each payment or charge.
 */
#include "core/json.h"
#include "core/jsonlist.h"
#include "records/order/ordertransaction.h"

// Values are matched to members by position. Rate and amount are both doubles and the last two are
// both texts, so swapping either pair, here or in the struct, would still compile and exchange
// their meaning.
FinalDiscount FinalDiscount::fromJson(const QJsonObject &json)
{
    return FinalDiscount{Json::number(json, QStringLiteral("rate")), Json::number(json, QStringLiteral("amount")), Json::text(json, QStringLiteral("input_type")),
                         Json::text(json, QStringLiteral("type"))};
}

QJsonObject FinalDiscount::toJson() const
{
    return {{QStringLiteral("rate"), rate}, {QStringLiteral("amount"), amount}, {QStringLiteral("input_type"), inputType}, {QStringLiteral("type"), type}};
}

AccountItems AccountItems::fromJson(const QJsonObject &json)
{
    return AccountItems{Json::text(json, QStringLiteral("id")), Json::text(json, QStringLiteral("name"))};
}

QJsonObject AccountItems::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

// The order is reduced to its id; other keys of the object are ignored and do not come back from
// toJson.
FormOrderTransaction FormOrderTransaction::fromJson(const QJsonObject &json)
{
    return FormOrderTransaction{Json::text(json, QStringLiteral("id"))};
}

QJsonObject FormOrderTransaction::toJson() const
{
    return {{QStringLiteral("id"), id}};
}

PaymentOrders PaymentOrders::fromJson(const QJsonObject &json)
{
    PaymentOrders p;
    p.isCash = Json::boolean(json, QStringLiteral("is_cash"));
    p.account = JsonList::readOptional<AccountItems>(json, "account");
    p.paymentMethod = JsonList::readOptional<PaymentMethodCore>(json, "payment_method");
    // The currency is kept as a raw object instead of a record, so keys this code knows nothing
    // about are written back too.
    p.currency = Json::optObject(json, "currency");
    p.channel = JsonList::readOptional<Channel>(json, "channel");
    p.inputType = Json::text(json, QStringLiteral("input_type"));
    // The fallback is 1, the same as the member's default, where the other numbers fall back to 0.
    // A payment without a rate thus counts as one in the base currency, and a rate of 0 would wipe
    // out an amount multiplied by it.
    p.exchangeRate = Json::number(json, QStringLiteral("exchange_rate"), 1);
    p.amountOrigin = Json::number(json, QStringLiteral("amount_origin"));
    p.description = Json::text(json, QStringLiteral("description"));
    p.imageUrl = Json::text(json, QStringLiteral("image_url"));
    return p;
}

QJsonObject PaymentOrders::toJson() const
{
    return {{QStringLiteral("is_cash"), isCash},
            {QStringLiteral("account"), account ? QJsonValue(account->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("payment_method"), paymentMethod ? QJsonValue(paymentMethod->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("currency"), Json::orNull(currency)},
            {QStringLiteral("channel"), channel ? QJsonValue(channel->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("input_type"), inputType},
            {QStringLiteral("exchange_rate"), exchangeRate},
            {QStringLiteral("amount_origin"), amountOrigin},
            {QStringLiteral("description"), description},
            {QStringLiteral("image_url"), imageUrl}};
}

// The two amounts are read independently: neither is worked out from the other and the exchange
// rate, so code that changes one must update the other itself. The rate falls back to 1 as it does
// for payments.
OtherOrders OtherOrders::fromJson(const QJsonObject &json)
{
    OtherOrders o;
    o.account = JsonList::readOptional<Account>(json, "account");
    o.amountOrigin = Json::number(json, QStringLiteral("amount_origin"));
    o.amount = Json::number(json, QStringLiteral("amount"));
    o.exchangeRate = Json::number(json, QStringLiteral("exchange_rate"), 1);
    o.description = Json::text(json, QStringLiteral("description"));
    return o;
}

QJsonObject OtherOrders::toJson() const
{
    return {{QStringLiteral("account"), account ? QJsonValue(account->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("amount_origin"), amountOrigin},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("exchange_rate"), exchangeRate},
            {QStringLiteral("description"), description}};
}
