// The product feed and code look-up, order type, tables and cashier state, the desktop grid.
#include "modules/order/controllers/orderscontroller.h"

void OrdersController::checkIsAddNewRowCondition() {}

void OrdersController::selectProductBaseUnitDesktop(const UnitConversions &conversion, const Product &entry)
{
    Q_UNUSED(conversion);
    Q_UNUSED(entry);
}

void OrdersController::initCashierState() {}

void OrdersController::handleAddRows(const OrderItems &line)
{
    Q_UNUSED(line);
}
