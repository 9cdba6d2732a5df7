/*
 * Adds three order pages to the navigator, all with the same hook, which ignores the route's
 * argument and calls SalesOrderController::to().
 */
#include "modules/sales-invoice/salesinvoiceroutes.h"

#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerOrderPages(Navigator &navigator)
{
    // Joins a bare file name to the module's resource folder, so the calls below name only the
    // file.
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/SalesInvoice/") + QLatin1String(file));
    };
    // The list, the detail, the filter and the saved transactions share the one order controller.
    const auto shared = [](const QVariant &) { SalesOrderController::to(); };
    navigator.addRoute(Routes::salesOrderDetail, page("SalesOrderDetailView.qml"), shared);
    navigator.addRoute(Routes::salesOrderFilter, page("SalesOrderFilterView.qml"), shared);
    navigator.addRoute(Routes::cartInvoiceView, page("CartInvoiceView.qml"), shared);
}
