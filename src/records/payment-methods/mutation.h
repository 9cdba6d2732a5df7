#pragma once

#include "core/models/common.h"
#include "records/outlet/outlet.h"
#include "records/payment-methods/digitalpayment.h"
#include "records/user/bankaccount.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace mutation {

// The order a balance movement paid (not the sales order of the same name): every field stays
// unset when absent.
struct Order
{
    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<QString> number;
    std::optional<QString> date;
    std::optional<QString> description;
    std::optional<JsonNumber> totalAmount;
    std::optional<JsonNumber> handlingChargeAmount;
    std::optional<JsonNumber> adminChargeAmount;
    std::optional<QString> accountNumber;
    std::optional<QString> accountNumberName;
    std::optional<QString> expired;

    static Order fromJson(const QJsonObject &json);
    // Eleven keys, an unset field as null.
    QJsonObject toJson() const;
};

} // namespace mutation

// The withdrawal of a balance movement.
struct Withdrawal
{
    QString id;
    QString number;
    QString description;
    account::BankAccount bankAccount;
    CompanyAccount company;
    JsonNumber withdrawalAmount; // taken from the balance
    JsonNumber chargeAmount;     // the provider's charge
    JsonNumber transferredAmount; // what reaches the bank account

    static Withdrawal fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The server's answer to a withdrawal request: Withdrawal's fields, "company" written before
// "bank_account".
struct Withdraw
{
    QString id;
    QString number;
    QString description;
    CompanyAccount company;
    account::BankAccount bankAccount;
    JsonNumber withdrawalAmount;
    JsonNumber chargeAmount;
    JsonNumber transferredAmount;

    static Withdraw fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One movement of the digital-payment balance: a paid order or a withdrawal.
struct DigitalPaymentMutation
{
    QString id;
    QString type;
    QString status;
    QString number;
    QString description;
    Outlet department;
    DigitalPayment digitalPayment;
    Withdrawal withdrawal;
    std::optional<mutation::Order> order;
    JsonNumber amount;
    Created created;
    Updated updated;

    // "withdrawal" in any letter case; the other movements pay an order.
    bool isWithdrawal() const;
    // "paid" in any letter case.
    bool isPaid() const;

    static DigitalPaymentMutation fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The balance summary. The wire spells the beginning balance "begining_balance".
struct DigitalPaymentMutationSummary
{
    QString id;
    std::optional<CompanyAccount> company;
    std::optional<ProviderAccount> provider;
    JsonNumber beginingBalance;
    JsonNumber mutation;
    JsonNumber endingBalance;

    static DigitalPaymentMutationSummary fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using DigitalPaymentMutations = ListEnvelope<DigitalPaymentMutation, PageCountKey::TotalPages>;
using DigitalPaymentMutationSummaries = ListEnvelope<DigitalPaymentMutationSummary, PageCountKey::TotalPages>;

// The withdrawal screen's choice: the whole balance (the start) or a typed amount.
enum class WithdrawalType { all, custom };

// "WithdrawalType.all", "WithdrawalType.custom".
QString withdrawalTypeText(WithdrawalType type);
