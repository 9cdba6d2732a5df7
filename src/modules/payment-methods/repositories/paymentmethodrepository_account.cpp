#include "modules/payment-methods/repositories/paymentmethodrepository.h"

#include "core/json.h"
#include "core/logging.h"

// The digital-payment account, its balance movements and withdrawals.

namespace {

QJsonObject answerObject(const HttpResponse &r)
{
    if (!r.body.isObject())
        throw FailureMessage(QStringLiteral("the answer is not a JSON object"));
    return r.body.toObject();
}

QCoro::Task<QJsonObject> sendFor(DioService &dio, HttpRequest request)
{
    HttpResponse r;
    try {
        r = co_await dio.send(std::move(request));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    const QJsonObject body = answerObject(r);
    co_return body;
}

HttpRequest requestOf(const QString &method, const QString &path)
{
    HttpRequest request;
    request.method = method;
    request.path = path;
    return request;
}

} // namespace

QCoro::Task<DigitalPayments> PaymentMethodRepository::getDigitalPayment()
{
    HttpRequest request = requestOf(QStringLiteral("GET"), QStringLiteral("/digital_payments"));
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return DigitalPayments::fromJson(body);
}

QJsonObject PaymentMethodRepository::digitalPaymentBody(const DigitalPayment &account)
{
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
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return DigitalPayment::fromJson(body);
}

QCoro::Task<DigitalPayment> PaymentMethodRepository::editDigitalPayment(DigitalPayment account)
{
    HttpRequest request = requestOf(QStringLiteral("PUT"), QStringLiteral("/digital_payments/") + encodeQueryValue(account.id));
    request.body = QJsonValue(digitalPaymentBody(account));
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return DigitalPayment::fromJson(body);
}

QCoro::Task<DigitalPaymentMutationSummaries> PaymentMethodRepository::getMutationSummary()
{
    HttpRequest request = requestOf(QStringLiteral("GET"), QStringLiteral("/digital_payment_mutation_summary"));
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return DigitalPaymentMutationSummaries::fromJson(body);
}

QCoro::Task<DigitalPaymentMutations> PaymentMethodRepository::getMutations()
{
    HttpRequest request = requestOf(QStringLiteral("GET"), QStringLiteral("/digital_payment_mutations"));
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return DigitalPaymentMutations::fromJson(body);
}

QCoro::Task<DigitalPaymentMutations> PaymentMethodRepository::loadMoreMutations(QString url)
{
    HttpRequest request = requestOf(QStringLiteral("GET"), url);
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return DigitalPaymentMutations::fromJson(body);
}

QCoro::Task<Withdraw> PaymentMethodRepository::withdrawPayment(DigitalPayment account, JsonNumber amount)
{
    HttpRequest request = requestOf(QStringLiteral("POST"),
                                    QStringLiteral("/digital_payments/") + encodeQueryValue(account.id) + QStringLiteral("/withdrawals"));
    request.body = QJsonValue(QJsonObject{
        {QStringLiteral("bank_account"), QJsonObject{{QStringLiteral("id"), account.withdrawalBankAccount.id.value_or(QString())}}},
        {QStringLiteral("withdrawal_amount"), amount.toJson()}});
    const QJsonObject body = co_await sendFor(m_dio, std::move(request));
    co_return Withdraw::fromJson(body);
}
