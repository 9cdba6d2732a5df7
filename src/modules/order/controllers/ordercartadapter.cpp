#include "modules/order/controllers/ordercartadapter.h"

#include "modules/order/controllers/orderscontroller.h"

QCoro::Task<> OrderCartAdapter::setParamsIntoValueTransaction(Order order)
{
    co_await OrdersController::to()->setParamsIntoValueTransaction(order);
}

void OrderCartAdapter::setKeepOrderType(bool keep)
{
    OrdersController *cart = OrdersController::to();
    cart->keepOrderType = keep;
    cart->update({QStringLiteral("order_section")});
}

void OrderCartAdapter::clearLines()
{
    OrdersController::to()->clearAllItems(false);
}
