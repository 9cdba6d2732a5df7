/*
 * Adds the manual-sync page to the navigator, with a callback that obtains both controllers and
 * passes the route's argument on.
 */
#include "modules/manual-sync/manualsyncroutes.h"

#include "core/container.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/manual-sync/manualsynccontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

namespace {
const QString manualSyncRoute = QStringLiteral("/manual_sync_view");
}

void registerManualSyncRoutes(Navigator &navigator)
{
    navigator.addRoute(manualSyncRoute, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/ManualSync/ManualSync.qml")),
                       [](const QVariant &argument) {
                           FancyDrawerController::to();
                           // The controller may already exist, so the argument is handed over on
                           // each run, even when empty.
                           Container::instance().findOrPut<ManualSyncController>()->setRouteArgument(argument);
                       });
}
