#include "modules/order/orderroutes.h"

#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerOrderRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/") + QLatin1String(file));
    };
    ProductDiscountController::setActivePromoDialog(page("ModalActivePromo.qml"));
    // The summary page shows the one cart with the sale's customer and the promotion engine.
    navigator.addRoute(Routes::orderSummary, page("SummaryOrderPortrait.qml"), [](const QVariant &) {
        OrdersController::to();
        ContactsController::to();
        ProductDiscountController::to();
    });
    // The phone product menu edits the one cart's menu line.
    navigator.addRoute(Routes::menuProductPortrait, page("ShowMenuProductPortrait.qml"),
                       [](const QVariant &) { OrdersController::to(); });
}
