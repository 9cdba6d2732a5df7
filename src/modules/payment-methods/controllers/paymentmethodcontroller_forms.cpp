#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "modules/payment-methods/repositories/paymentmethodrepository.h"

// The list, the switch, the two forms, the picture and the outlet restriction.

QCoro::Task<> PaymentMethodController::get(QueryParam param)
{
    Q_UNUSED(param)
    co_return;
}

QCoro::Task<> PaymentMethodController::loadMore()
{
    co_return;
}

void PaymentMethodController::changeSwitch(const QString &id, bool value)
{
    Q_UNUSED(id)
    Q_UNUSED(value)
}

QCoro::Task<PaymentMethodCore> PaymentMethodController::changePaymentMethodStatus(PaymentMethodCore method)
{
    co_return method;
}

QString PaymentMethodController::onSwitchTapped(const QString &id, bool value)
{
    Q_UNUSED(id)
    Q_UNUSED(value)
    return {};
}

void PaymentMethodController::setValue(const PaymentMethodCore &method)
{
    Q_UNUSED(method)
}

void PaymentMethodController::setValueOf(const QString &id)
{
    Q_UNUSED(id)
}

QCoro::Task<> PaymentMethodController::initialBank(QString text)
{
    Q_UNUSED(text)
    co_return;
}

void PaymentMethodController::startInitialBank(const QString &text)
{
    Q_UNUSED(text)
}

bool PaymentMethodController::validateEdcForm()
{
    return false;
}

QCoro::Task<> PaymentMethodController::addEDCPayment()
{
    co_return;
}

void PaymentMethodController::startAddEDCPayment() {}

void PaymentMethodController::setDetailPaymentMethod(const PaymentMethodCore &method)
{
    Q_UNUSED(method)
}

void PaymentMethodController::setDetailPaymentMethodOf(const QString &id)
{
    Q_UNUSED(id)
}

QCoro::Task<> PaymentMethodController::openPickImagePanel()
{
    co_return;
}

void PaymentMethodController::startOpenPickImagePanel() {}

void PaymentMethodController::setProductImage(const QString &path)
{
    Q_UNUSED(path)
}

QCoro::Task<QString> PaymentMethodController::preparePickedFile(QString path)
{
    co_return path;
}

bool PaymentMethodController::isValidImageUrl() const
{
    return false;
}

QCoro::Task<> PaymentMethodController::uploadImage()
{
    co_return;
}

void PaymentMethodController::startUploadImage() {}

void PaymentMethodController::addRestrictedOutlet(const IdCodeNameGeneral &outlet)
{
    Q_UNUSED(outlet)
}

void PaymentMethodController::removeRestrictedOutlet(const IdCodeNameGeneral &outlet)
{
    Q_UNUSED(outlet)
}

void PaymentMethodController::addRestrictedOutletJson(const QVariantMap &outlet)
{
    Q_UNUSED(outlet)
}

void PaymentMethodController::removeRestrictedOutletJson(const QVariantMap &outlet)
{
    Q_UNUSED(outlet)
}

void PaymentMethodController::clearRestrictedOutlet() {}

bool PaymentMethodController::handleBack()
{
    return true;
}

void PaymentMethodController::resetForm() {}

void PaymentMethodController::setText(const QString &field, const QString &text)
{
    Q_UNUSED(field)
    Q_UNUSED(text)
}

void PaymentMethodController::leaveForm() {}
