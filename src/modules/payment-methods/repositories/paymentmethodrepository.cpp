#include "modules/payment-methods/repositories/paymentmethodrepository.h"

#include "core/json.h"
#include "sync/downloadsets.h"

#include <QDebug>
#include <stdexcept>

namespace {

const QString kPaymentMethods = QStringLiteral("/payment_methods");

PaymentMethodCore methodOf(const HttpResponse &r)
{
    return PaymentMethodCore::fromJson(r.body.toObject());
}

} // namespace

QString PaymentMethodRepository::listPath(const QueryParam &param)
{
    // The download asks for the same pages, so the path is the set's own.
    return DownloadSets::spec(QStringLiteral("payment_methods")).listPath(param);
}

QCoro::Task<PaymentMethods> PaymentMethodRepository::get(QueryParam param)
{
    const QString path = listPath(param);
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return PaymentMethods::fromJson(r.body.toObject());
}

QCoro::Task<PaymentMethods> PaymentMethodRepository::loadMore(QString url)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(url, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return PaymentMethods::fromJson(r.body.toObject());
}

QJsonObject PaymentMethodRepository::switchBody(const PaymentMethodCore &method)
{
    const QString type = method.type.value_or(QString()).toLower();
    if (type == u"cash" || type == u"edc")
        return PaymentMethodCoreForm::fromMethod(method).toJson();
    if (!method.department)
        throw std::invalid_argument("a payment method without an outlet cannot be switched");
    // The method's own outlet as the server sent it, not the current one.
    return {{QStringLiteral("department"), QJsonObject{{QStringLiteral("id"), method.department->value(QStringLiteral("id"))}}},
            {QStringLiteral("is_active"), Json::orNull(method.isActive)}};
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::switchPaymentMethod(PaymentMethodCore method)
{
    const QString path = kPaymentMethods + QLatin1Char('/') + method.id.value_or(QString());
    const std::optional<QJsonValue> body(QJsonValue(switchBody(method)));
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return methodOf(r);
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::addPayment(PaymentMethodCore method)
{
    qInfo().noquote() << Json::compact(method.toJson());
    const std::optional<QJsonValue> body(QJsonValue(PaymentMethodCoreForm::fromMethod(method).toJson()));
    HttpResponse r;
    try {
        r = co_await m_dio.post(kPaymentMethods, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return methodOf(r);
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::addOtherPayment(QJsonObject body)
{
    const std::optional<QJsonValue> sent(QJsonValue{body});
    HttpResponse r;
    try {
        r = co_await m_dio.post(kPaymentMethods, sent);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return methodOf(r);
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::editPaymentMethod(QJsonObject body, QString id)
{
    const QString path = kPaymentMethods + QLatin1Char('/') + id;
    const std::optional<QJsonValue> sent(QJsonValue{body});
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, sent);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return methodOf(r);
}
