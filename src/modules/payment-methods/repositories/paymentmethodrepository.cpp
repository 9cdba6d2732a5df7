#include "modules/payment-methods/repositories/paymentmethodrepository.h"

QString PaymentMethodRepository::listPath(const QueryParam &param)
{
    return QStringLiteral("/payment_methods?sort[type]=1&includes[restricted_departments]=true") + param.filter;
}

QCoro::Task<PaymentMethods> PaymentMethodRepository::get(QueryParam param)
{
    Q_UNUSED(param)
    co_return PaymentMethods();
}

QCoro::Task<PaymentMethods> PaymentMethodRepository::loadMore(QString url)
{
    Q_UNUSED(url)
    co_return PaymentMethods();
}

QJsonObject PaymentMethodRepository::switchBody(const PaymentMethodCore &method)
{
    Q_UNUSED(method)
    return {};
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::switchPaymentMethod(PaymentMethodCore method)
{
    co_return method;
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::addPayment(PaymentMethodCore method)
{
    co_return method;
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::addOtherPayment(QJsonObject body)
{
    Q_UNUSED(body)
    co_return PaymentMethodCore();
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::editPaymentMethod(QJsonObject body, QString id)
{
    Q_UNUSED(body)
    Q_UNUSED(id)
    co_return PaymentMethodCore();
}
