#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "modules/payment-methods/repositories/paymentmethodrepository.h"

// The digital-payment account: registration, history and withdrawal.

QCoro::Task<> PaymentMethodController::initialDigitalPayment()
{
    co_return;
}

void PaymentMethodController::startInitialDigitalPayment() {}

void PaymentMethodController::getCompanyName() {}

QCoro::Task<> PaymentMethodController::getUserSuperAdmin()
{
    co_return;
}

void PaymentMethodController::startGetUserSuperAdmin() {}

void PaymentMethodController::setEmail(const UserManagement &user)
{
    Q_UNUSED(user)
}

void PaymentMethodController::setEmailOnly() {}

bool PaymentMethodController::validateDigitalPaymentForm()
{
    return false;
}

QCoro::Task<> PaymentMethodController::saveDigitalPayment()
{
    co_return;
}

void PaymentMethodController::startSaveDigitalPayment() {}

QCoro::Task<> PaymentMethodController::getMutationSummary()
{
    co_return;
}

QCoro::Task<> PaymentMethodController::getMutations()
{
    co_return;
}

QCoro::Task<> PaymentMethodController::loadMoreMutations()
{
    co_return;
}

void PaymentMethodController::startGetMutationSummary() {}

void PaymentMethodController::startGetMutations() {}

void PaymentMethodController::startLoadMoreMutations() {}

void PaymentMethodController::changeWithdrawType(WithdrawalType type)
{
    Q_UNUSED(type)
}

void PaymentMethodController::changeWithdrawKind(WithdrawalKind kind)
{
    changeWithdrawType(WithdrawalType(int(kind)));
}

void PaymentMethodController::setWithdrawAmountText(const QString &text)
{
    Q_UNUSED(text)
}

void PaymentMethodController::withdrawPayment() {}

QCoro::Task<> PaymentMethodController::withdrawNow()
{
    co_return;
}

void PaymentMethodController::setFormValue(const DigitalPayment &account)
{
    Q_UNUSED(account)
}

void PaymentMethodController::setFormValueOfFirst() {}
