#pragma once

#include "records/account/account.h"
#include "records/payment-methods/paymentmethodcore.h"
#include <QJsonObject>
#include <QString>
#include <optional>

// The order-level discount, before or after tax.
struct FinalDiscount
{
    double rate = 0;
    double amount = 0;
    QString inputType; // "amount" or "rate"
    QString type;      // "before_taxes" or "after_taxes"

    static FinalDiscount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An account named by id and name (a receivable line names "Piutang Usaha").
struct AccountItems
{
    QString id;
    QString name;

    static AccountItems fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A reference to an order by its id.
struct FormOrderTransaction
{
    QString id;

    static FormOrderTransaction fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One payment line of a sale.
struct PaymentOrders
{
    bool isCash = false;
    std::optional<AccountItems> account;
    std::optional<PaymentMethodCore> paymentMethod;
    std::optional<QJsonObject> currency; // as received
    std::optional<Channel> channel;
    QString inputType;
    double exchangeRate = 1;
    double amountOrigin = 0;
    QString description;
    QString imageUrl;

    static PaymentOrders fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One other charge of an order; the service charge has the description "servicecharge".
struct OtherOrders
{
    std::optional<Account> account;
    double amountOrigin = 0;
    double amount = 0;
    double exchangeRate = 1;
    QString description;

    static OtherOrders fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
