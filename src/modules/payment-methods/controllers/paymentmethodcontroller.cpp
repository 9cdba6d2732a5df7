#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

PaymentMethodController::PaymentMethodController(QObject *parent)
    : QObject(parent)
{
}
