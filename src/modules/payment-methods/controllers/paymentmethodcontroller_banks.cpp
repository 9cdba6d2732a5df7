#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "modules/payment-methods/repositories/paymentmethodrepository.h"

// The bank picker.

QCoro::Task<> PaymentMethodController::getBanks(QueryParam param)
{
    Q_UNUSED(param)
    co_return;
}

QCoro::Task<> PaymentMethodController::loadMoreBank(QString url)
{
    Q_UNUSED(url)
    co_return;
}

void PaymentMethodController::setBankAccount(const Bank &bank)
{
    Q_UNUSED(bank)
}

void PaymentMethodController::setBankAccountJson(const QVariantMap &bank)
{
    Q_UNUSED(bank)
}

void PaymentMethodController::onBankSearchChanged(const QString &text)
{
    Q_UNUSED(text)
}

void PaymentMethodController::loadMoreBankIfDue() {}

void PaymentMethodController::startGetBanks(const QString &search)
{
    Q_UNUSED(search)
}

void PaymentMethodController::cancelBankSearch() {}
