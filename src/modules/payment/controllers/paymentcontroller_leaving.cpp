#include "modules/payment/controllers/paymentcontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

// Leaving checkout: after a sale, or back from the screen without paying.

QCoro::Task<> PaymentController::backTransaction(bool clearCart, bool fromSalesOrderList)
{
    if (clearCart) {
        if (!ordersController->splitItems.isEmpty()) {
            // A split bill keeps its unpaid rest in the cart, renumbered.
            ordersController->splitItems.clear();
            ordersController->reconstructorLineNumber();
            ordersController->recalculatePrice();
        } else {
            ordersController->clearAllItems();
            contactsController->clearChoosedCustomer();
        }
    }
    noteField.clear();
    otherCostField.clear();
    discountField.clear();
    order.reset();
    if (outlet && outlet->setting)
        outlet->setting->serviceCharge = ServiceCharge();
    serviceRateText.clear();
    serviceCharge = 0;
    serviceRateField.clear();
    serviceAccountField.clear();
    otherCostText.clear();
    discountText.clear();
    note.clear();
    clearPayment();
    ProductDiscountController *engine = ProductDiscountController::to();
    engine->clearClaimedPromoPayment();
    const bool desktop = PlatformType::isDesktop();
    if (!(desktop && fromSalesOrderList))
        Navigator::instance().close();
    if (!Upload::checkErrorStockTransaction().isEmpty())
        Notifier::instance()->warning(Lang::t(QStringLiteral("invalid_negative_stock_without_oops")), 1300);
    if (desktop) {
        engine->clearClaimedPromoPayment();
        engine->clear();
        co_await engine->getActiveDiscounts();
    }
}

void PaymentController::startBackTransaction(bool clearCart, bool fromSalesOrderList)
{
    runDetached(backTransaction(clearCart, fromSalesOrderList), QStringLiteral("leaving checkout"));
}

void PaymentController::clearPayment()
{
    cashTendered = 0;
    cashPayment.reset();
    edcPayments.clear();
    otherPayments.clear();
    update({QStringLiteral("payment_section")});
}
