/*
 * Reads and saves the digital-payment account, reads its balance summary and movements, and asks
 * for withdrawals. Every call goes through requestOf and send, then checks the answer's shape
 * before parsing it: answerObject for a single record, pageObject for a list. Creating and editing
 * the account share one body builder and differ in the HTTP method and the id in the path. An
 * answer of the wrong shape therefore ends in an exception, not in a blank record.
 */
#include "modules/payment-methods/repositories/paymentmethodrepository.h"

#include "core/json.h"
#include "core/logging.h"

// The digital-payment account, its balance movements and withdrawals.

namespace {

// The account's calls insist on an object where the others read what they can.
QJsonObject answerObject(const HttpResponse &r)
{
    // toObject turns a non-object into an empty object, which would parse as a record with blank
    // fields, so the check has to come first.
    if (!r.body.isObject())
        throw FailureMessage(QStringLiteral("the answer is not a JSON object"));
    return r.body.toObject();
}

// The lists insist on a well-formed page: an empty one would hide the account or its movements.
QJsonObject pageObject(const HttpResponse &r)
{
    // The object check runs first, so a body that is no object fails with its message before the
    // page check looks at it.
    const QJsonObject body = answerObject(r);
    refuseUnlessListPage(r);
    return body;
}

} // namespace

QCoro::Task<DigitalPayments> PaymentMethodRepository::getDigitalPayment()
{
    HttpRequest request = requestOf(QStringLiteral("GET"), QStringLiteral("/digital_payments"));
    const HttpResponse r = co_await send(std::move(request));
    const QJsonObject body = pageObject(r);
    co_return DigitalPayments::fromJson(body);
}

QJsonObject PaymentMethodRepository::digitalPaymentBody(const DigitalPayment &account)
{
    // Unset parts are sent as blanks, not left out: number "123" with no name and no bank gives
    // {"number": "123", "name": "", "bank": {"id": 0}}.
    const WithdrawalBankAccount &bankAccount = account.withdrawalBankAccount;
    const qint64 bankId = bankAccount.bank ? qint64(bankAccount.bank->id) : 0;
    return QJsonObject{
        {QStringLiteral("company"),
         QJsonObject{{QStringLiteral("name"), account.company.name}, {QStringLiteral("email"), account.company.email}}},
        {QStringLiteral("withdrawal_bank_account"),
         QJsonObject{{QStringLiteral("number"), bankAccount.number.value_or(QString())},
                     {QStringLiteral("name"), bankAccount.name.value_or(QString())},
                     {QStringLiteral("bank"), QJsonObject{{QStringLiteral("id"), bankId}}}}}};
}

QCoro::Task<DigitalPayment> PaymentMethodRepository::saveDigitalPayment(DigitalPayment account)
{
    HttpRequest request = requestOf(QStringLiteral("POST"), QStringLiteral("/digital_payments"));
    request.body = QJsonValue(digitalPaymentBody(account));
    const HttpResponse r = co_await send(std::move(request));
    const QJsonObject body = answerObject(r);
    co_return DigitalPayment::fromJson(body);
}

QCoro::Task<DigitalPayment> PaymentMethodRepository::editDigitalPayment(DigitalPayment account)
{
    // The account's id appears only here; the body is the same one that creating an account sends.
    HttpRequest request = requestOf(QStringLiteral("PUT"), QStringLiteral("/digital_payments/") + pathSegment(account.id));
    request.body = QJsonValue(digitalPaymentBody(account));
    const HttpResponse r = co_await send(std::move(request));
    const QJsonObject body = answerObject(r);
    co_return DigitalPayment::fromJson(body);
}

QCoro::Task<DigitalPaymentMutationSummaries> PaymentMethodRepository::getMutationSummary()
{
    HttpRequest request = requestOf(QStringLiteral("GET"), QStringLiteral("/digital_payment_mutation_summary"));
    const HttpResponse r = co_await send(std::move(request));
    // The path is in the singular, yet the answer is a list and must pass the page check like the
    // movements.
    const QJsonObject body = pageObject(r);
    co_return DigitalPaymentMutationSummaries::fromJson(body);
}

QCoro::Task<DigitalPaymentMutations> PaymentMethodRepository::getMutations()
{
    HttpRequest request = requestOf(QStringLiteral("GET"), QStringLiteral("/digital_payment_mutations"));
    const HttpResponse r = co_await send(std::move(request));
    const QJsonObject body = pageObject(r);
    co_return DigitalPaymentMutations::fromJson(body);
}

QCoro::Task<DigitalPaymentMutations> PaymentMethodRepository::loadMoreMutations(QString url)
{
    HttpRequest request = requestOf(QStringLiteral("GET"), url);
    const HttpResponse r = co_await send(std::move(request));
    const QJsonObject body = pageObject(r);
    co_return DigitalPaymentMutations::fromJson(body);
}

QCoro::Task<Withdraw> PaymentMethodRepository::withdrawPayment(DigitalPayment account, JsonNumber amount)
{
    HttpRequest request = requestOf(QStringLiteral("POST"),
                                    QStringLiteral("/digital_payments/") + pathSegment(account.id) + QStringLiteral("/withdrawals"));
    // The id is that of the withdrawal bank account itself, not of its bank, which is what
    // digitalPaymentBody sends under "bank". Without one, empty text is sent.
    request.body = QJsonValue(QJsonObject{
        {QStringLiteral("bank_account"), QJsonObject{{QStringLiteral("id"), account.withdrawalBankAccount.id.value_or(QString())}}},
        {QStringLiteral("withdrawal_amount"), amount.toJson()}});
    const HttpResponse r = co_await send(std::move(request));
    // The server has already answered by now, so a failure thrown here does not show that the
    // withdrawal was not made.
    const QJsonObject body = answerObject(r);
    co_return Withdraw::fromJson(body);
}
