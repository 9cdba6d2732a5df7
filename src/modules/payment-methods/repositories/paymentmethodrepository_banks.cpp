#include "modules/payment-methods/repositories/paymentmethodrepository.h"

// The global bank list.

QString PaymentMethodRepository::globalBanksPath(const QueryParam &param)
{
    Q_UNUSED(param)
    return {};
}

QCoro::Task<Banks> PaymentMethodRepository::getGlobalBanks(QueryParam param)
{
    Q_UNUSED(param)
    co_return Banks();
}

QCoro::Task<Banks> PaymentMethodRepository::loadMoreBank(QString url)
{
    Q_UNUSED(url)
    co_return Banks();
}
