#include "modules/payment/controllers/paymentcontroller.h"

// The side panels' logic and the administrator's check of the final discount.

QString PaymentController::chipLabel(const QString &type)
{
    return type;
}

QVariantList PaymentController::breakdownRows() const
{
    return {};
}

void PaymentController::claimPromoPayment(const QString &promoId)
{
    Q_UNUSED(promoId)
}

QCoro::Task<bool> PaymentController::verifyAdministrator(QString email, QString password)
{
    Q_UNUSED(email)
    Q_UNUSED(password)
    co_return false;
}

void PaymentController::startVerifyAdministrator(const QString &email, const QString &password)
{
    Q_UNUSED(email)
    Q_UNUSED(password)
}

QString PaymentController::validateAdminEmail(const QString &email)
{
    Q_UNUSED(email)
    return {};
}

QString PaymentController::validateAdminPassword(const QString &password)
{
    Q_UNUSED(password)
    return {};
}
