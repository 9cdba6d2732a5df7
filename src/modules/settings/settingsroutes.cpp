/*
 * Ties the settings routes to their QML pages and, where a route brings controllers, to a function
 * that finds or registers them. The functions ignore the route's argument. Several routes name the
 * same controller, and findOrPut gives back the one already registered, so the order in which
 * pages are opened does not matter. The main settings route prepares the controllers of its
 * entries as well, while the other routes prepare just their own and so can be opened directly.
 */
#include "modules/settings/settingsroutes.h"

#include "core/container.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/barcodesettingcontroller.h"
#include "modules/settings/controllers/cashiercontroller.h"
#include "modules/settings/controllers/companyprofilecontroller.h"
#include "modules/settings/controllers/devicecontroller.h"
#include "modules/settings/controllers/settingcontroller.h"
#include "modules/settings/controllers/settinglanguagecontroller.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "modules/settings/controllers/userinformationcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerSettingsRoutes(Navigator &navigator)
{
    // This route needs the longest list because the entries' pages can be shown inside the
    // settings screen, without passing through their own routes. An entry whose page reads another
    // controller needs that controller added here too.
    navigator.addRoute(Routes::setting, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingView.qml")),
                       [](const QVariant &) {
                           SettingController::to();
                           // What the entries' pages read.
                           OutletsController::to();
                           // The cashier and user management routes below ask for this same
                           // controller.
                           Container::instance().findOrPut<CashierController>();
                           Container::instance().findOrPut<TransactionSettingController>();
                           // The user information route makes the same prepare() call; the company
                           // profile has no route in this function, so this is the one place here
                           // that prepares it.
                           UserInformationController::prepare();
                           CompanyProfileController::prepare();
                           Container::instance().findOrPut<SettingLanguageController>();
                       });
    // Repeats the registration made by the settings route, so the page also has its controller
    // when it is reached another way.
    navigator.addRoute(Routes::settingCashier,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingCashierView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<CashierController>(); });
    // The transaction settings page with its app bar; the route holds its controller.
    navigator.addRoute(Routes::settingTransaction,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/TransactionSettingView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<TransactionSettingController>(); });

    // User management and the role descriptions (the employee pages are the users module's).
    navigator.addRoute(Routes::managementUser,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/ManagementUserView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<CashierController>(); });
    // This route and the next pass no function, so opening them registers no controller.
    navigator.addRoute(Routes::settingUserManagement,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingUserManagementView.qml")));
    navigator.addRoute(Routes::accessRightsDescription,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/AccessRightsDescriptionView.qml")));
    // The sign-in sessions (no entry of the settings menu opens them) and the user's own profile.
    navigator.addRoute(Routes::settingDevice,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingDeviceView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<DeviceController>(); });
    // Goes through prepare() instead of a bare findOrPut, as the settings route does for this
    // controller.
    navigator.addRoute(Routes::userInformation, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/UserInformation.qml")),
                       [](const QVariant &) { UserInformationController::prepare(); });
    // Route-only pages (no menu entry opens them) and the language page.
    navigator.addRoute(Routes::barcodeSetting,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/BarcodeSettingView.qml")),
                       [](const QVariant &) { BarcodeSettingController::to(); });
    // The preview has no controller of its own here; it gets the outlets controller.
    navigator.addRoute(Routes::billPreview, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/BillPreview.qml")),
                       [](const QVariant &) { OutletsController::to(); });
    // The controller is shared with the settings route, so both work on the same language state.
    navigator.addRoute(Routes::settingLanguage,
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingLanguageView.qml")),
                       [](const QVariant &) { Container::instance().findOrPut<SettingLanguageController>(); });
}
