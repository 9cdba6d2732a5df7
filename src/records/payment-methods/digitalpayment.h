#pragma once

#include "core/models/common.h"
#include "records/reference/country.h"
#include "records/reference/currency.h"
#include "records/user/bankaccount.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// An amount as the server sent it: an integer stays an integer and a real stays real when written
// back. A text that spells a number reads as that number; any other kind reads as the integer 0.
struct JsonNumber
{
    qint64 integer = 0;
    double real = 0;
    bool isReal = false;

    JsonNumber() = default;
    static JsonNumber ofInteger(qint64 value);
    static JsonNumber ofReal(double value);

    static JsonNumber fromValue(const QJsonValue &value);
    static JsonNumber read(const QJsonObject &json, QAnyStringView key);
    QJsonValue toJson() const;
    double toDouble() const { return isReal ? real : double(integer); }
};

// The company as the payment provider knows it.
struct CompanyAccount
{
    QString name;
    QString email;

    static CompanyAccount fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The bank account that receives withdrawals; every field stays unset when absent.
struct WithdrawalBankAccount
{
    std::optional<QString> id;
    std::optional<QString> number;
    std::optional<QString> name; // the account holder
    std::optional<QString> description;
    std::optional<account::BankDetail> bank;

    static WithdrawalBankAccount fromJson(const QJsonObject &json);
    // Five keys, an unset field as null.
    QJsonObject toJson() const;
};

// The provider's fixed charge on each withdrawal.
struct WithdrawalTerm
{
    JsonNumber chargeAmount;

    static WithdrawalTerm fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The QRIS term: a percentage of the payment.
struct Qris
{
    JsonNumber chargeRate;
    JsonNumber maxAmount;
    JsonNumber minAmount;

    static Qris fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A term with a fixed charge per payment; virtual accounts and retail outlets share its shape.
struct FixedChargeTerm
{
    JsonNumber chargeAmount;
    JsonNumber maxAmount;
    JsonNumber minAmount;

    static FixedChargeTerm fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
using VirtualAccount = FixedChargeTerm;
using RetailOutlet = FixedChargeTerm;

// The provider's charges and limits, each keyed like the payment-method type it serves.
struct TransactionTerm
{
    std::optional<Qris> qris;
    std::optional<VirtualAccount> virtualAccount;
    std::optional<RetailOutlet> retailOutlet;

    static TransactionTerm fromJson(const QJsonObject &json);
    // Exactly "qris", "virtual_account" and "retail_outlet", an absent term as null. This object
    // is the lookup every fee and minimum reader uses (GFunction::getTransactionFee among them).
    QJsonObject toJson() const;
    // The entry of a payment type in that object: null for a type without a term ("cash", "edc").
    QJsonValue termFor(const QString &type) const;
};

// The payment provider of the account; every field stays unset when absent.
struct ProviderAccount
{
    std::optional<qint64> id;
    std::optional<QString> code;
    std::optional<QString> name;
    std::optional<Currency> currency;
    std::optional<WithdrawalTerm> withdrawalTerm;
    std::optional<TransactionTerm> transactionTerm;

    static ProviderAccount fromJson(const QJsonObject &json);
    // Six keys, an unset field as null.
    QJsonObject toJson() const;
};

// The company's digital-payment account; its three nested records are always there.
struct DigitalPayment
{
    QString id;
    CompanyAccount company;
    WithdrawalBankAccount withdrawalBankAccount;
    ProviderAccount provider;
    JsonNumber balance;

    static DigitalPayment fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An entry of the server's bank list.
struct Bank
{
    qint64 id = 0;
    QString code;
    QString name;
    QString imageUrl;
    QString sknCode;
    QString kliringCode;
    Country country;

    static Bank fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// Only the first account of a page is the company's; an empty page means none is registered.
using DigitalPayments = ListEnvelope<DigitalPayment, PageCountKey::TotalPages>;
using Banks = ListEnvelope<Bank, PageCountKey::TotalPages>;
