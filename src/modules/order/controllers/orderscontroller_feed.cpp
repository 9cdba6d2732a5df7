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

int OrdersController::gridRowCount() const
{
    return 0;
}

void OrdersController::raiseGridRow(const OrderItems &line, const ProductVariantModel &item)
{
    Q_UNUSED(line);
    Q_UNUSED(item);
}
