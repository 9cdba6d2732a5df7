#include "modules/outlet/outletroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/outlet/outletchoice.h"
#include "modules/standins/dashboardscontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerOutletRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Outlet/") + QLatin1String(file));
    };
    navigator.addRoute(QStringLiteral("/outlets"), page("OutletsView.qml"), [](const QVariant &argument) {
        Container &c = Container::instance();
        c.findOrPut<ModulesGlobalController>();
        OutletsController::to();
        CompaniesController::to();
        c.findOrPut<DashboardsController>();
        OutletChoice::to().setMode(argument);
    });
}
