/*
 * Opens the product menu's side sheet as a dialog and hands the out-of-stock notice to the cart.
 * install() registers an instance in the container under the base type.
 */
#include "modules/order/screens/productmenulivedialogs.h"

#include "core/container.h"
#include "modules/order/controllers/orderscontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

const QString ProductMenuLiveDialogs::landscapePage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml");

QCoro::Task<> ProductMenuLiveDialogs::showMenuProductLandscape(Product entry, OrdersController *cart)
{
    Q_UNUSED(cart); // the sheet works on the one cart
    const QVariantMap properties{{QStringLiteral("product"), entry.toJson().toVariantMap()}};
    // The task finishes with the dialog's, so a caller that awaits it waits for the sheet; the
    // result is dropped.
    const QVariant closed = co_await Navigator::instance().showDialog(QUrl(landscapePage), properties);
    Q_UNUSED(closed);
}

void ProductMenuLiveDialogs::showModalOutOfStock(OrdersController *cart)
{
    if (cart)
        cart->showModalOutOfStock();
}

void ProductMenuLiveDialogs::install()
{
    Container &c = Container::instance();
    c.remove<ProductMenuDialogs>();
    c.put<ProductMenuDialogs>(new ProductMenuLiveDialogs, true);
}
