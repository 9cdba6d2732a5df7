#include "modules/sales-invoice/salesinvoiceroutes.h"

#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerTransactionPages(Navigator &navigator)
{
    // The tabs' lists and the pane share both controllers: found, or registered here.
    navigator.addRoute(Routes::salesInvoices, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/SalesInvoice/SalesInvoiceView.qml")),
                       [](const QVariant &) {
                           SalesInvoiceController::to();
                           SalesOrderController::to();
                       });
}
