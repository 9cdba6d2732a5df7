#include "modules/outlet/outletroutes.h"

#include "modules/outlet/controllers/outletscontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerOutletRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Outlet/") + QLatin1String(file));
    };
    // The outlet pages share the registered outlet controller (one is registered when none is).
    const auto outlets = [](const QVariant &) { OutletsController::to(); };
    navigator.addRoute(Routes::outletsDetails, page("OutletDetailView.qml"), outlets);
    navigator.addRoute(Routes::outletsCreate, page("OutletsCreateView.qml"), outlets);
    navigator.addRoute(Routes::settingOutlets, page("OutletSettingView.qml"), outlets);
}
