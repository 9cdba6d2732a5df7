#include "modules/outlet/outletroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/dashboardcalls.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/outlet/outletchoice.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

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
        DashboardCalls::prepare();
        OutletChoice::to().setMode(argument);
    });
    // The outlet pages share the registered outlet controller (one is registered when none is).
    const auto outlets = [](const QVariant &) { OutletsController::to(); };
    navigator.addRoute(Routes::outletsDetails, page("OutletDetailView.qml"), outlets);
    navigator.addRoute(Routes::outletsCreate, page("OutletsCreateView.qml"), outlets);
    navigator.addRoute(Routes::settingOutlets, page("OutletSettingView.qml"), outlets);
}
