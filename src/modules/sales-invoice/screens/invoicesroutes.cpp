/*
 * Registers two sales pages, each as a route name, a QML file from the resources and a hook that
 * ignores its argument and calls SalesInvoiceController::to().
 */
#include "modules/sales-invoice/salesinvoiceroutes.h"

#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerInvoicePages(Navigator &navigator)
{
    // Both pages share the sales controller with the transaction screen: found, or registered.
    navigator.addRoute(Routes::salesInvoicesUnpostedView,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/SalesInvoice/SalesInvoicesUnpostedView.qml")),
                       [](const QVariant &) { SalesInvoiceController::to(); });
    // Has the same hook, so the detail does not depend on the other page having been opened
    // before.
    navigator.addRoute(Routes::salesInvoiceDetail,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/SalesInvoice/SalesInvoiceDetail.qml")),
                       [](const QVariant &) { SalesInvoiceController::to(); });
}
