/*
 * Moves an open order into the cart. QML calls open, which starts redirect detached; that asks
 * before replacing cart lines, feeds the order to the product engine, opens the summary page and
 * then starts filling the cart. The cart itself is reached only through OrderCartCalls.
 */
#include "modules/sales-invoice/screens/salesorderhandoff.h"

#include "core/detached.h"
#include "modules/product/controllers/heldorderfeed.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"
#include "records/product/product.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonObject>

namespace {
bool fromDashboard()
{
    // Only a real bool counts; a missing flag or the text "true" gives false.
    const QVariant flag = Navigator::instance().currentArgument().toMap().value(QStringLiteral("isFromDashboard"));
    return flag.typeId() == QMetaType::Bool && flag.toBool();
}
} // namespace

SalesOrderHandOff::SalesOrderHandOff(QObject *parent)
    : QObject(parent)
{
}

ProductDiscountController *SalesOrderHandOff::engine() const
{
    // An engine set on this object takes precedence over the shared one.
    return m_engine ? m_engine.data() : ProductDiscountController::to();
}

void SalesOrderHandOff::open(const QVariantMap &order)
{
    if (order.isEmpty())
        return;
    // Pointer and order are parameters of the coroutine, not captures, so they live in its frame
    // after open returns.
    runDetached([](QPointer<SalesOrderHandOff> self, Order order) -> QCoro::Task<> {
        if (self)
            co_await self->redirect(std::move(order));
    }(this, Order::fromJson(QJsonObject::fromVariantMap(order))),
                QStringLiteral("open order to the cart"));
}

QCoro::Task<bool> SalesOrderHandOff::redirect(Order order)
{
    QPointer<SalesOrderHandOff> self(this);
    // Lines in the cart are only replaced when the cashier confirms; cancel or closing keeps them.
    if (OrderCartCalls::hasLines()) {
        const bool change = co_await OrderCartCalls::confirmChange();
        // The question can stay open for long, so this object may be gone by the time it is
        // answered.
        if (!self || !change)
            co_return false;
    }
    SalesInvoiceController::to()->setProperty("isFromOrderScreen", false);
    OrderCartCalls::setLoadingSummary(true);

    const bool fed = co_await HeldOrderFeed::feed(engine(), order);
    // The page opens only once the feed has succeeded; otherwise the cashier stays on the current
    // one.
    if (!fed || !self)
        co_return false;
    if (Device::instance()->desktopSystem())
        OrderCartCalls::fillGrid(order);
    // fromDashboard() is evaluated before go runs, so it still reads the argument of the page
    // being left.
    Navigator::instance().go(Routes::orderSummary,
                             QVariantMap{{QStringLiteral("isFromDashboard"), fromDashboard()},
                                         {QStringLiteral("from_sales_order_list"), true},
                                         {QStringLiteral("order"), order.toJson().toVariantMap()}});
    // Started after the navigation and not awaited, so true means that the order was handed on,
    // not that the cart is already filled.
    runDetached(OrderCartCalls::setParamsIntoValueTransaction(order), QStringLiteral("open order into the cart"));
    co_return true;
}
