#include "modules/report/reportroutes.h"

#include "core/container.h"
#include "modules/report/bestselling/bestsellingcontroller.h"
#include "modules/report/sales/salesreportcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

namespace {
QUrl page(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/") + QLatin1String(file));
}
} // namespace

void registerReportRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
    Q_UNUSED(page);
    // ---- the sales and best-selling reports (argument true: the page shows its app bar)
    navigator.addRoute(Routes::salesReport, page("SalesReportView.qml"),
                       [](const QVariant &) { SalesReportController::to(); });
    navigator.addRoute(Routes::bestSelling, page("BestSellingView.qml"),
                       [](const QVariant &) { BestSellingController::to(); });
}
