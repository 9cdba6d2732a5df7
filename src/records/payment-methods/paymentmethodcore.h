#pragma once

#include "core/models/common.h"
#include "records/account/account.h"
#include "records/payment-methods/digitalpayment.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The payment type of a digital channel (this module's own record).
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

struct PaymentChannel
{
    std::optional<QString> alias;
    std::optional<QString> description;
    std::optional<qint64> id;
    std::optional<QString> imageUrl;
    std::optional<bool> isActive;
    std::optional<bool> isAutoConfirmation;

    static PaymentChannel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct PaymentProvider
{
    std::optional<QString> code;
    std::optional<qint64> id;
    std::optional<QString> imageUrl;
    std::optional<bool> isAutoConfirmation;
    std::optional<bool> isAvailable;
    std::optional<QString> name;

    static PaymentProvider fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A provider's payment method inside a channel (the wire calls it "payment_method").
struct ChannelPaymentMethod
{
    std::optional<QString> alias;
    std::optional<QString> description;
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    std::optional<bool> isActive;
    std::optional<PaymentChannel> paymentChannel;
    std::optional<PaymentProvider> paymentProvider;
    std::optional<PaymentType> paymentType;

    static ChannelPaymentMethod fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The payment channel of a digital method.
struct Channel
{
    std::optional<qint64> id;
    std::optional<QString> companyId;
    std::optional<ChannelPaymentMethod> paymentMethod;
    std::optional<PaymentChannel> paymentChannel;
    std::optional<PaymentProvider> paymentProvider;
    std::optional<PaymentType> paymentType;

    static Channel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A payment method offered at checkout. The outlet and bank account (records of other modules) are
// kept as received; the digital-payment account is read into its record.
struct PaymentMethodCore
{
    std::optional<QString> id;
    std::optional<QString> type; // "cash", "edc", "other", "qris", "virtual_account"
    std::optional<QString> code;
    std::optional<QString> name;
    QString description;
    std::optional<QJsonObject> department;
    QList<IdCodeNameGeneral> restrictedDepartments;
    std::optional<Account> account;
    std::optional<Channel> channel;
    std::optional<QJsonObject> bankAccount;
    QString imageUrl;
    std::optional<DigitalPayment> digitalPayment; // an empty object carries no account
    std::optional<bool> isCash;
    std::optional<bool> isDefault;
    std::optional<bool> isActive;
    QString accountNumber;
    QString accountHolderName;
    QString expired;
    std::optional<Created> created;
    std::optional<Updated> updated;
    std::optional<Deleted> deleted;

    static PaymentMethodCore fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using PaymentMethods = ListEnvelope<PaymentMethodCore, PageCountKey::TotalPages>;

// The body that creates a card-terminal method or changes a cash or card-terminal method.
struct PaymentMethodCoreForm
{
    std::optional<QString> type;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QJsonObject> department;
    std::optional<QList<IdCodeNameGeneral>> restrictedDepartments;
    std::optional<Account> account;
    std::optional<Channel> channel;
    std::optional<QJsonObject> bankAccount; // the bank account without its "id"
    std::optional<bool> isCash;
    std::optional<bool> isActive;
    std::optional<Created> created;
    std::optional<Updated> updated;

    static PaymentMethodCoreForm fromJson(const QJsonObject &json);
    // The form of a stored method: its JSON read back through the form reader.
    static PaymentMethodCoreForm fromMethod(const PaymentMethodCore &method);
    QJsonObject toJson() const;
};
