#include "modules/settings/settingsroutes.h"

#include "core/container.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/barcodesettingcontroller.h"
#include "modules/settings/controllers/cashiercontroller.h"
#include "modules/settings/controllers/settinglanguagecontroller.h"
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
    // Route-only pages (no menu entry opens them) and the language page.
    navigator.addRoute(Routes::barcodeSetting,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/BarcodeSettingView.qml")),
                       [](const QVariant &) { BarcodeSettingController::to(); });
    navigator.addRoute(Routes::billPreview, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/BillPreview.qml")),
                       [](const QVariant &) { OutletsController::to(); });
    navigator.addRoute(Routes::settingLanguage,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingLanguageView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<SettingLanguageController>(); });
}
