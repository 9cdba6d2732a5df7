/*
 * Converts the digital-payment account and the bank list between JSON and typed records.
 * DigitalPayment::fromJson works downwards: it reads the company, the withdrawal bank account and
 * the provider, and the provider in turn reads its withdrawal and transaction terms. Amounts and
 * rates go through JsonNumber, which remembers whether a number was an integer or a real, so
 * writing keeps the kind. Optional members are written as null when unset, whereas a plain
 * JsonNumber has no unset state and falls back to 0. The records share no state, so they can be
 * read and written in any order.
 */
#include "records/payment-methods/digitalpayment.h"

#include "core/json.h"
#include "core/jsonlist.h"

#include <QCborValue>
#include <cmath>

JsonNumber JsonNumber::ofInteger(qint64 value)
{
    JsonNumber n;
    n.integer = value;
    return n;
}

JsonNumber JsonNumber::ofReal(double value)
{
    JsonNumber n;
    n.real = value;
    n.isReal = true;
    return n;
}

JsonNumber JsonNumber::fromValue(const QJsonValue &value)
{
    if (value.isDouble()) {
        // QJsonValue keeps the parsed kind underneath; the CBOR view tells an integer from a real.
        const QCborValue cbor = QCborValue::fromJsonValue(value);
        if (cbor.isInteger())
            return ofInteger(cbor.toInteger());
        return ofReal(value.toDouble());
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qint64 i = text.toLongLong(&ok);
        if (ok)
            return ofInteger(i);
        const double d = text.toDouble(&ok);
        if (ok && std::isfinite(d))
            return ofReal(d);
    }
    return {};
}

// A missing key and a sent 0 give the same result, so a caller that must tell them apart has to
// test the field before converting it.
JsonNumber JsonNumber::read(const QJsonObject &json, QAnyStringView key)
{
    return fromValue(Json::field(json, key));
}

// A number that arrived as text is written as a number: "1500" is read as the integer 1500 and
// leaves as 1500 without quotes.
QJsonValue JsonNumber::toJson() const
{
    return isReal ? QJsonValue(real) : QJsonValue(integer);
}

CompanyAccount CompanyAccount::fromJson(const QJsonObject &json)
{
    return CompanyAccount{Json::text(json, "name"), Json::text(json, "email")};
}

QJsonObject CompanyAccount::toJson() const
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("email"), email}};
}

WithdrawalBankAccount WithdrawalBankAccount::fromJson(const QJsonObject &json)
{
    WithdrawalBankAccount a;
    a.id = Json::optText(json, "id");
    a.number = Json::optText(json, "number");
    a.name = Json::optText(json, "name");
    a.description = Json::optText(json, "description");
    a.bank = JsonList::readOptional<account::BankDetail>(json, "bank");
    return a;
}

QJsonObject WithdrawalBankAccount::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("number"), Json::orNull(number)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("bank"), JsonList::writeOptional(bank)}};
}

WithdrawalTerm WithdrawalTerm::fromJson(const QJsonObject &json)
{
    return WithdrawalTerm{JsonNumber::read(json, "charge_amount")};
}

QJsonObject WithdrawalTerm::toJson() const
{
    return {{QStringLiteral("charge_amount"), chargeAmount.toJson()}};
}

Qris Qris::fromJson(const QJsonObject &json)
{
    // The values fill the members by position: rate, maximum, minimum. They share one type, so a
    // changed order here or in the struct would still compile and silently swap the limits.
    return Qris{JsonNumber::read(json, "charge_rate"), JsonNumber::read(json, "max_amount"),
                JsonNumber::read(json, "min_amount")};
}

QJsonObject Qris::toJson() const
{
    return {{QStringLiteral("charge_rate"), chargeRate.toJson()},
            {QStringLiteral("max_amount"), maxAmount.toJson()},
            {QStringLiteral("min_amount"), minAmount.toJson()}};
}

FixedChargeTerm FixedChargeTerm::fromJson(const QJsonObject &json)
{
    return FixedChargeTerm{JsonNumber::read(json, "charge_amount"), JsonNumber::read(json, "max_amount"),
                           JsonNumber::read(json, "min_amount")};
}

QJsonObject FixedChargeTerm::toJson() const
{
    return {{QStringLiteral("charge_amount"), chargeAmount.toJson()},
            {QStringLiteral("max_amount"), maxAmount.toJson()},
            {QStringLiteral("min_amount"), minAmount.toJson()}};
}

TransactionTerm TransactionTerm::fromJson(const QJsonObject &json)
{
    TransactionTerm t;
    t.qris = JsonList::readOptional<Qris>(json, "qris");
    // Virtual account and retail outlet are aliases of one type, so the compiler cannot catch a
    // mix-up between these two lines; only the key keeps them apart.
    t.virtualAccount = JsonList::readOptional<VirtualAccount>(json, "virtual_account");
    t.retailOutlet = JsonList::readOptional<RetailOutlet>(json, "retail_outlet");
    return t;
}

QJsonObject TransactionTerm::toJson() const
{
    return {{QStringLiteral("qris"), JsonList::writeOptional(qris)},
            {QStringLiteral("virtual_account"), JsonList::writeOptional(virtualAccount)},
            {QStringLiteral("retail_outlet"), JsonList::writeOptional(retailOutlet)}};
}

QJsonValue TransactionTerm::termFor(const QString &type) const
{
    // The lookup goes through the written object, so a type must be spelled like its key:
    // "virtual_account" finds the term, "virtualAccount" does not. The object is rebuilt on each
    // call.
    const QJsonValue v = toJson().value(type);
    // value() gives undefined for an unknown key such as "cash". Turning it into null gives
    // callers one form of "no term", whether the type is unknown or its term is unset.
    return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
}

ProviderAccount ProviderAccount::fromJson(const QJsonObject &json)
{
    ProviderAccount p;
    p.id = Json::optInteger(json, "id");
    p.code = Json::optText(json, "code");
    p.name = Json::optText(json, "name");
    p.currency = JsonList::readOptional<Currency>(json, "currency");
    p.withdrawalTerm = JsonList::readOptional<WithdrawalTerm>(json, "withdrawal_term");
    p.transactionTerm = JsonList::readOptional<TransactionTerm>(json, "transaction_term");
    return p;
}

QJsonObject ProviderAccount::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("currency"), JsonList::writeOptional(currency)},
            {QStringLiteral("withdrawal_term"), JsonList::writeOptional(withdrawalTerm)},
            {QStringLiteral("transaction_term"), JsonList::writeOptional(transactionTerm)}};
}

DigitalPayment DigitalPayment::fromJson(const QJsonObject &json)
{
    DigitalPayment d;
    d.id = Json::text(json, "id");
    // These nested records are plain members and are parsed without a presence test, so a reader
    // tells a missing provider by its unset fields, not by a missing record.
    d.company = CompanyAccount::fromJson(Json::object(json, "company"));
    d.withdrawalBankAccount = WithdrawalBankAccount::fromJson(Json::object(json, "withdrawal_bank_account"));
    d.provider = ProviderAccount::fromJson(Json::object(json, "provider"));
    d.balance = JsonNumber::read(json, "balance");
    return d;
}

QJsonObject DigitalPayment::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("company"), company.toJson()},
            {QStringLiteral("withdrawal_bank_account"), withdrawalBankAccount.toJson()},
            {QStringLiteral("provider"), provider.toJson()},
            {QStringLiteral("balance"), balance.toJson()}};
}

Bank Bank::fromJson(const QJsonObject &json)
{
    Bank b;
    b.id = Json::integer(json, "id");
    b.code = Json::text(json, "code");
    b.name = Json::text(json, "name");
    b.imageUrl = Json::text(json, "image_url");
    b.sknCode = Json::text(json, "skn_code");
    b.kliringCode = Json::text(json, "kliring_code");
    b.country = Country::fromJson(Json::object(json, "country"));
    return b;
}

QJsonObject Bank::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("image_url"), imageUrl},
            {QStringLiteral("skn_code"), sknCode},
            {QStringLiteral("kliring_code"), kliringCode},
            {QStringLiteral("country"), country.toJson()}};
}
