#include "modules/payment/controllers/paymentcontroller.h"

// The payment-line editors: prefill, the amount cap, the writes and the arrow keys.

double PaymentController::prefillAmount(const QString &type, const QVariantMap &line) const
{
    Q_UNUSED(type)
    Q_UNUSED(line)
    return 0;
}

QString PaymentController::capAmount(const QString &type, const QString &text, const QVariantMap &line) const
{
    Q_UNUSED(type)
    Q_UNUSED(line)
    return text;
}

void PaymentController::handleAddCashMethod(double cashValue)
{
    Q_UNUSED(cashValue)
}

void PaymentController::handleAddEdcMethod(const QVariantMap &method, const QString &reference, double amount)
{
    Q_UNUSED(method)
    Q_UNUSED(reference)
    Q_UNUSED(amount)
}

void PaymentController::handleAddOtherMethod(const QVariantMap &method, double amount)
{
    Q_UNUSED(method)
    Q_UNUSED(amount)
}

QString PaymentController::handleTitle(const QString &type, const QVariantMap &line) const
{
    Q_UNUSED(type)
    Q_UNUSED(line)
    return {};
}

void PaymentController::highlightNextItemCash(int count)
{
    Q_UNUSED(count)
}

void PaymentController::highlightPreviousItemCash() {}

void PaymentController::highlightNextItemEdc(int count)
{
    Q_UNUSED(count)
}

void PaymentController::highlightPreviousItemEdc() {}
