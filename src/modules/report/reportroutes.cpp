#include "modules/report/reportroutes.h"

#include "core/container.h"
#include "modules/report/reportcontroller.h"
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
    navigator.addRoute(Routes::bestSellingCustomTimePicker, page("BestSellingCustomTime.qml"));
}
