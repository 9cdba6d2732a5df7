#include "modules/payment/controllers/paymentcontroller.h"

PaymentController::PaymentController(QObject *parent)
    : QObject(parent)
{
}
