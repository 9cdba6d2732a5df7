#include "modules/report/reportroutes.h"

#include "core/container.h"
#include "modules/report/reportcontroller.h"
#include "modules/report/ingredients/ingredientcontroller.h"
#include "modules/report/stock-info/stockinfocontroller.h"
#include "modules/report/cashier-history/cashierhistorycontroller.h"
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
    // The menu builds every report's controller with it.
    navigator.addRoute(Routes::reportView, page("ReportView.qml"), [](const QVariant &) { ReportController::to(); });
    navigator.addRoute(Routes::customTimePicker, page("CustomTime.qml"));
    navigator.addRoute(Routes::bestSellingCustomTimePicker, page("BestSellingCustomTime.qml"),
                       [](const QVariant &) { BestSellingController::to(); });
    // ---- the inventory formulas and the best-products report
    navigator.addRoute(Routes::ingredients, page("IngredientsView.qml"), [](const QVariant &) {
        // The start-up runs once, when the controller is registered.
        IngredientController *before = Container::instance().find<IngredientController>();
        IngredientController *controller = IngredientController::to();
        if (controller != before)
            controller->onInit();
    });
    navigator.addRoute(Routes::stockInfo, page("StockInfoView.qml"),
                       [](const QVariant &) { StockInfoController::to(); });
    // ---- end of the inventory formulas and the best-products report
    // The cashier shift history; the page itself loads the signed-in user's shifts as it shows.
    navigator.addRoute(Routes::cashierHistory, page("CashierHistoryView.qml"),
                       [](const QVariant &) { CashierHistoryController::to(); });
    // ---- the sales and best-selling reports (argument true: the page shows its app bar)
    navigator.addRoute(Routes::salesReport, page("SalesReportView.qml"),
                       [](const QVariant &) { SalesReportController::to(); });
    navigator.addRoute(Routes::bestSelling, page("BestSellingView.qml"),
                       [](const QVariant &) { BestSellingController::to(); });
}
