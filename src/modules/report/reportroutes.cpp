#include "modules/report/reportroutes.h"

#include "core/container.h"
#include "modules/report/cashier-history/cashierhistorycontroller.h"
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
    // The cashier shift history; the page itself loads the signed-in user's shifts as it shows.
    navigator.addRoute(Routes::cashierHistory, page("CashierHistoryView.qml"),
                       [](const QVariant &) { CashierHistoryController::to(); });
}
