#include "modules/payment-methods/repositories/paymentmethodrepository.h"

// The digital-payment account, its balance movements and withdrawals.

QCoro::Task<DigitalPayments> PaymentMethodRepository::getDigitalPayment()
{
    co_return DigitalPayments();
}

QJsonObject PaymentMethodRepository::digitalPaymentBody(const DigitalPayment &account)
{
    Q_UNUSED(account)
    return {};
}

QCoro::Task<DigitalPayment> PaymentMethodRepository::saveDigitalPayment(DigitalPayment account)
{
    Q_UNUSED(account)
    co_return DigitalPayment();
}

QCoro::Task<DigitalPayment> PaymentMethodRepository::editDigitalPayment(DigitalPayment account)
{
    Q_UNUSED(account)
    co_return DigitalPayment();
}

QCoro::Task<DigitalPaymentMutationSummaries> PaymentMethodRepository::getMutationSummary()
{
    co_return DigitalPaymentMutationSummaries();
}

QCoro::Task<DigitalPaymentMutations> PaymentMethodRepository::getMutations()
{
    co_return DigitalPaymentMutations();
}

QCoro::Task<DigitalPaymentMutations> PaymentMethodRepository::loadMoreMutations(QString url)
{
    Q_UNUSED(url)
    co_return DigitalPaymentMutations();
}

QCoro::Task<Withdraw> PaymentMethodRepository::withdrawPayment(DigitalPayment account, JsonNumber amount)
{
    Q_UNUSED(account)
    Q_UNUSED(amount)
    co_return Withdraw();
}
