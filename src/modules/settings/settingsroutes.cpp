#include "modules/settings/settingsroutes.h"

#include "core/container.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/cashiercontroller.h"
#include "modules/settings/controllers/devicecontroller.h"
#include "modules/settings/controllers/userinformationcontroller.h"
#include "modules/settings/controllers/settingcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerSettingsRoutes(Navigator &navigator)
{
    navigator.addRoute(Routes::setting, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingView.qml")),
                       [](const QVariant &) {
                           SettingController::to();
                           // What the entries' pages read.
                           OutletsController::to();
                           Container::instance().findOrPut<CashierController>();
                       });
    navigator.addRoute(Routes::settingCashier,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingCashierView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<CashierController>(); });
    // The sign-in sessions (no entry of the settings menu opens them) and the user's own profile.
    navigator.addRoute(Routes::settingDevice,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingDeviceView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<DeviceController>(); });
    navigator.addRoute(Routes::userInformation, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/UserInformation.qml")),
                       [](const QVariant &) { UserInformationController::prepare(); });
}
