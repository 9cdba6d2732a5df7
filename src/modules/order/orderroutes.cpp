#include "modules/order/orderroutes.h"

#include "core/container.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/controllers/tablemanagementcontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerOrderRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/") + QLatin1String(file));
    };
    // The order screen: every layout shares the one cart and the controllers around it.
    navigator.addRoute(Routes::order, page("OrderView.qml"), [](const QVariant &) {
        OrdersController::to();
        DrawerHost::get();
        ContactsController::to();
        ProductDiscountController::to();
        Container::instance().findOrPut<TransactionSettingController>();
        Container::instance().findOrPut<ProductCategoriesController>();
        // The restaurant's floor plan, for the table view of the product side.
        TableManagementController::to();
    });
    // The page an opened reservation message leads to; the sales-order controller holds its id.
    navigator.addRoute(Routes::deepLinkingLoadingOrder, page("DeepLinkingLoadingOrder.qml"),
                       [](const QVariant &) { SalesOrderController::to(); });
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
