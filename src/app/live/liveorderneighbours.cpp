#include "app/live/liveorderneighbours.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

LiveOrderNeighbours *LiveOrderNeighbours::instance()
{
    static LiveOrderNeighbours neighbours;
    return &neighbours;
}

std::optional<Contact> LiveOrderNeighbours::chosenCustomer() const
{
    return ContactsController::to()->choosedCustomer();
}

void LiveOrderNeighbours::setFinishTransaction(bool finished)
{
    ContactsController::to()->setFinishTransaction(finished);
}

void LiveOrderNeighbours::updateListChoosedProductUnitPrice(double price, const QString &itemId)
{
    ProductDiscountController::to()->updateListChoosedProductUnitPrice(price, itemId);
}

void LiveOrderNeighbours::removeChooseProduct(const Product &entry)
{
    ProductDiscountController::to()->removeChooseProduct(entry);
}

QCoro::Task<> LiveOrderNeighbours::unclaimPromo(QString promoName)
{
    ProductDiscountController *engine = ProductDiscountController::to();
    const QList<PromoRef> claimed = engine->claimedPromos();
    for (const PromoRef &promo : claimed) {
        if (promo && promo->name == promoName) {
            // Claiming a claimed promotion again unclaims it and takes its reward lines out.
            co_await engine->claimPromo(promo);
            co_return;
        }
    }
}

QCoro::Task<std::optional<bool>> LiveOrderNeighbours::askConfirmChange()
{
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("confirm_unsaved"))},
                            {QStringLiteral("message"), Lang::t(QStringLiteral("cancellable_transaction"))},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("change_transaction"))}};
    const QUrl page(QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!answer.isValid())
        co_return std::nullopt;
    co_return answer.toBool();
}

void LiveOrderNeighbours::chooseHeldOrderCustomer(const Contact &customer)
{
    ContactsController *contacts = ContactsController::to();
    contacts->chooseCustomer(customer);
    // The settings' default customer must not replace the order's own when the summary is built.
    contacts->setCustomerFromHeldOrder(true);
}

void LiveOrderNeighbours::clearChoosedCustomer()
{
    ContactsController::to()->clearChoosedCustomer();
}

void LiveOrderNeighbours::setTypePayment(const QString &type)
{
    ContactsController::to()->setTypePayment(type);
}

QCoro::Task<> LiveOrderNeighbours::addChooseProduct(Product entry)
{
    co_await ProductDiscountController::to()->addChooseProduct(entry);
}

void LiveOrderNeighbours::recalculatePayment()
{
    if (PaymentController *checkout = Container::instance().find<PaymentController>())
        checkout->recalculate();
}

double LiveOrderNeighbours::checkoutFinalDiscountAmount() const
{
    if (const PaymentController *checkout = Container::instance().find<PaymentController>())
        return checkout->finalDiscountAmount;
    // Claimed on the order screen, before any checkout: the final discount the cart charges for it.
    const OrdersController *cart = Container::instance().find<OrdersController>();
    return cart ? cart->finalDiscount : 0;
}

void LiveOrderNeighbours::setCheckoutOrder(const Order &order)
{
    if (PaymentController *checkout = Container::instance().find<PaymentController>())
        checkout->setOrderData(order);
}
