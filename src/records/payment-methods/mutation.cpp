/*
 * Converts movements of the digital-payment balance, their summary and the answer to a withdrawal
 * request between JSON and typed records. DigitalPaymentMutation::fromJson is the widest path: it
 * hands the nested objects to the outlet, account, withdrawal and order readers and takes its
 * amount as a JsonNumber. An order is optional and keeps absent amounts apart from zero through
 * the two local helpers, while a withdrawal is parsed for each movement. For that reason the type
 * text, not the presence of a record, tells the kinds of movement apart.
 */
#include "records/payment-methods/mutation.h"

#include "core/json.h"
#include "core/jsonlist.h"

namespace {

// Keeps "not sent" apart from zero, which JsonNumber alone cannot do.
std::optional<JsonNumber> optNumber(const QJsonObject &json, QAnyStringView key)
{
    const QJsonValue v = Json::field(json, key);
    // This test has to come before the conversion, since fromValue would turn null into the
    // integer 0. A null "total_amount" stays unset, 0 becomes a set 0, and unreadable text such as
    // "abc" also becomes a set 0.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return JsonNumber::fromValue(v);
}

// The counterpart of optNumber: an unset amount goes out as null, a set zero as 0. Calls without a
// qualifier in this file reach this overload; the Json:: ones serve the other field types.
QJsonValue orNull(const std::optional<JsonNumber> &n)
{
    return n ? n->toJson() : QJsonValue(QJsonValue::Null);
}

} // namespace

namespace mutation {

Order Order::fromJson(const QJsonObject &json)
{
    Order o;
    o.id = Json::optText(json, "id");
    o.type = Json::optText(json, "type");
    o.number = Json::optText(json, "number");
    o.date = Json::optText(json, "date");
    o.description = Json::optText(json, "description");
    // The three amounts use optNumber instead of JsonNumber::read, so an order sent without a
    // handling charge is not written back as one with a charge of 0.
    o.totalAmount = optNumber(json, "total_amount");
    o.handlingChargeAmount = optNumber(json, "handling_charge_amount");
    o.adminChargeAmount = optNumber(json, "admin_charge_amount");
    o.accountNumber = Json::optText(json, "account_number");
    o.accountNumberName = Json::optText(json, "account_number_name");
    o.expired = Json::optText(json, "expired");
    return o;
}

QJsonObject Order::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("type"), Json::orNull(type)},
            {QStringLiteral("number"), Json::orNull(number)},
            {QStringLiteral("date"), Json::orNull(date)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("total_amount"), orNull(totalAmount)},
            {QStringLiteral("handling_charge_amount"), orNull(handlingChargeAmount)},
            {QStringLiteral("admin_charge_amount"), orNull(adminChargeAmount)},
            {QStringLiteral("account_number"), Json::orNull(accountNumber)},
            {QStringLiteral("account_number_name"), Json::orNull(accountNumberName)},
            {QStringLiteral("expired"), Json::orNull(expired)}};
}

} // namespace mutation

Withdrawal Withdrawal::fromJson(const QJsonObject &json)
{
    Withdrawal w;
    w.id = Json::text(json, "id");
    w.number = Json::text(json, "number");
    w.description = Json::text(json, "description");
    w.bankAccount = account::BankAccount::fromJson(Json::object(json, "bank_account"));
    w.company = CompanyAccount::fromJson(Json::object(json, "company"));
    // The three amounts are read independently and nothing here derives one from another: with
    // 100000 withdrawn and 5000 charged, the transferred amount is still whatever its own key
    // holds. A missing one reads as the integer 0.
    w.withdrawalAmount = JsonNumber::read(json, "withdrawal_amount");
    w.chargeAmount = JsonNumber::read(json, "charge_amount");
    w.transferredAmount = JsonNumber::read(json, "transferred_amount");
    return w;
}

QJsonObject Withdrawal::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("number"), number},
            {QStringLiteral("description"), description},
            {QStringLiteral("bank_account"), bankAccount.toJson()},
            {QStringLiteral("company"), company.toJson()},
            {QStringLiteral("withdrawal_amount"), withdrawalAmount.toJson()},
            {QStringLiteral("charge_amount"), chargeAmount.toJson()},
            {QStringLiteral("transferred_amount"), transferredAmount.toJson()}};
}

// Reads the same keys as Withdrawal::fromJson but into a separate type, so a field added to one
// has to be added to the other by hand, in its reader and its writer.
Withdraw Withdraw::fromJson(const QJsonObject &json)
{
    Withdraw w;
    w.id = Json::text(json, "id");
    w.number = Json::text(json, "number");
    w.description = Json::text(json, "description");
    w.company = CompanyAccount::fromJson(Json::object(json, "company"));
    w.bankAccount = account::BankAccount::fromJson(Json::object(json, "bank_account"));
    w.withdrawalAmount = JsonNumber::read(json, "withdrawal_amount");
    w.chargeAmount = JsonNumber::read(json, "charge_amount");
    w.transferredAmount = JsonNumber::read(json, "transferred_amount");
    return w;
}

QJsonObject Withdraw::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("number"), number},
            {QStringLiteral("description"), description},
            {QStringLiteral("company"), company.toJson()},
            {QStringLiteral("bank_account"), bankAccount.toJson()},
            {QStringLiteral("withdrawal_amount"), withdrawalAmount.toJson()},
            {QStringLiteral("charge_amount"), chargeAmount.toJson()},
            {QStringLiteral("transferred_amount"), transferredAmount.toJson()}};
}

bool DigitalPaymentMutation::isWithdrawal() const
{
    // Letter case is ignored but the whole text must match: "WITHDRAWAL" passes, while "withdrawal
    // " with a trailing space or an empty type does not and counts as an order payment.
    return type.compare(u"withdrawal", Qt::CaseInsensitive) == 0;
}

bool DigitalPaymentMutation::isPaid() const
{
    // Compared in the same way as the type, so "Paid" and "PAID" match but a longer text such as
    // "unpaid" does not.
    return status.compare(u"paid", Qt::CaseInsensitive) == 0;
}

DigitalPaymentMutation DigitalPaymentMutation::fromJson(const QJsonObject &json)
{
    DigitalPaymentMutation m;
    m.id = Json::text(json, "id");
    m.type = Json::text(json, "type");
    m.status = Json::text(json, "status");
    m.number = Json::text(json, "number");
    m.description = Json::text(json, "description");
    m.department = Outlet::fromJson(Json::object(json, "department"));
    m.digitalPayment = DigitalPayment::fromJson(Json::object(json, "digital_payment"));
    // Parsed even when the movement pays an order, in which case the record holds just
    // default-like values and zero amounts. Call isWithdrawal before relying on it; the record
    // being there proves nothing.
    m.withdrawal = Withdrawal::fromJson(Json::object(json, "withdrawal"));
    m.amount = JsonNumber::read(json, "amount");
    m.created = Created::fromJson(Json::object(json, "created"));
    m.updated = Updated::fromJson(Json::object(json, "updated"));
    // Unlike the withdrawal, the order can be unset, so test it before use, even on a movement
    // that is not a withdrawal.
    m.order = JsonList::readOptional<mutation::Order>(json, "order");
    return m;
}

QJsonObject DigitalPaymentMutation::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("type"), type},
            {QStringLiteral("status"), status},
            {QStringLiteral("number"), number},
            {QStringLiteral("description"), description},
            {QStringLiteral("department"), department.toJson()},
            {QStringLiteral("digital_payment"), digitalPayment.toJson()},
            {QStringLiteral("withdrawal"), withdrawal.toJson()},
            {QStringLiteral("order"), JsonList::writeOptional(order)},
            {QStringLiteral("amount"), amount.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

DigitalPaymentMutationSummary DigitalPaymentMutationSummary::fromJson(const QJsonObject &json)
{
    DigitalPaymentMutationSummary s;
    s.id = Json::text(json, "id");
    // Company and provider are optional here, whereas DigitalPayment holds both as plain members;
    // code moved from one record to the other needs a presence test.
    s.company = JsonList::readOptional<CompanyAccount>(json, "company");
    s.provider = JsonList::readOptional<ProviderAccount>(json, "provider");
    // The key must keep the wire's spelling here and in toJson, or the opening balance would read
    // as 0. The three figures are taken as sent; none is computed from the other two.
    s.beginingBalance = JsonNumber::read(json, "begining_balance");
    s.mutation = JsonNumber::read(json, "mutation");
    s.endingBalance = JsonNumber::read(json, "ending_balance");
    return s;
}

QJsonObject DigitalPaymentMutationSummary::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("company"), JsonList::writeOptional(company)},
            {QStringLiteral("provider"), JsonList::writeOptional(provider)},
            {QStringLiteral("begining_balance"), beginingBalance.toJson()},
            {QStringLiteral("mutation"), mutation.toJson()},
            {QStringLiteral("ending_balance"), endingBalance.toJson()}};
}

QString withdrawalTypeText(WithdrawalType type)
{
    // Only "all" is tested, so a value added to the enum would read as "WithdrawalType.custom"
    // until it gets a branch of its own.
    return type == WithdrawalType::all ? QStringLiteral("WithdrawalType.all") : QStringLiteral("WithdrawalType.custom");
}
