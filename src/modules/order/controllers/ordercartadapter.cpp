#include "modules/order/controllers/ordercartadapter.h"

#include "modules/order/controllers/orderscontroller.h"

#include "core/gfunction/gfunction.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderneighbours.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"

#include <QPointer>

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

namespace {
// The open-orders pages' calls, installed once at start-up.
const bool kOrderCartCallsInstalled = [] {
    OrderCartCalls::install({
        .hasLines = [] { return !OrdersController::to()->items.isEmpty(); },
        .confirmChange = []() -> QCoro::Task<bool> {
            QPointer<OrdersController> cart(OrdersController::to());
            const std::optional<bool> answer = co_await cart->neighbours().askConfirmChange();
            if (!cart || !answer)
                co_return false; // closing the question keeps the cart as it is
            cart->confirmChangeResult = *answer;
            cart->update({QStringLiteral("order_section")});
            co_return *answer;
        },
        .setLoadingSummary = [](bool on) { OrdersController::to()->setLoadingSummary(on); },
        .isAdmin = [] { return OrdersController::to()->isAdmin; },
        .fillGrid =
            [](const Order &order) {
                OrdersController *cart = OrdersController::to();
                if (!cart->gridStateManager)
                    return;
                QList<LineItems> taken;
                for (const LineItems &line : order.lineItems) {
                    if (line.parentLineNumber.has_value() == line.isReward)
                        taken.append(line);
                }
                Order shown = order;
                shown.lineItems = taken;
                cart->gridStateManager->setLines(SalesOrderController::lineItemsToOrderItems(shown),
                                                 GFunction::getCurrencySymbol());
            },
        .setParamsIntoValueTransaction = [](Order order) -> QCoro::Task<> {
            co_await OrdersController::to()->setParamsIntoValueTransaction(order);
        },
        .reloadPrefs = [] { OrdersController::to()->startGetPrefs(); },
    });
    return true;
}();
} // namespace
