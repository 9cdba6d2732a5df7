/*
 * Hands the order to PaymentController, looked up at each call, and keeps nothing itself.
 */
#include "modules/payment/controllers/checkouthandoff.h"

#include "modules/payment/controllers/paymentcontroller.h"

void CheckoutHandOff::setOrderData(const Order &order)
{
    PaymentController::to()->setOrderData(order);
}
