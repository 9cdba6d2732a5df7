#include "modules/settings/settingsroutes.h"

#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/settingcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerSettingsRoutes(Navigator &navigator)
{
    navigator.addRoute(Routes::setting, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingView.qml")),
                       [](const QVariant &) {
                           SettingController::to();
                           // The outlet entry's list reads it.
                           OutletsController::to();
                       });
}
