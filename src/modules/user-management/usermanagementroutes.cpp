/*
 * Binds the user management and access rights routes to their QML pages. Each route carries a
 * callback that asks for the controllers its page works with; the returned references are dropped,
 * because the calls matter for what they register in the container.
 */
#include "modules/user-management/usermanagementroutes.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "modules/user-role/controllers/userrolecontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerUserManagementRoutes(Navigator &navigator)
{
    // Only the file name varies: page("AccessRightForm.qml") gives
    // "qrc:/qt/qml/NeltoPos/UserManagement/AccessRightForm.qml".
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/UserManagement/") + QLatin1String(file));
    };
    navigator.addRoute(Routes::userManagement, page("UserManagementView.qml"), [](const QVariant &) {
        UserManagementController::to();
        OutletsController::to();
        FancyDrawerController::to();
    });
    navigator.addRoute(Routes::userManagementDetail, page("UserManagementDetailView.qml"),
                       [](const QVariant &) { UserManagementController::to(); });
    // The forms: their panel, the users, the role chooser and the outlet chooser.
    const auto form = [](const QVariant &) {
        Container::instance().findOrPut<PanelGlobalController>();
        UserManagementController::to();
        UserRoleController::to();
        OutletsController::to();
    };
    // Create and edit share one callback, so a controller added to it reaches both forms.
    navigator.addRoute(Routes::userManagementCreate, page("UserManagementCreateView.qml"), form);
    navigator.addRoute(Routes::userManagementEdit, page("UserManagementEditView.qml"), form);

    // The settings' employee list and form.
    navigator.addRoute(Routes::settingAccessRights, page("SettingAccessRightsView.qml"),
                       [](const QVariant &) { UserManagementController::to(); });
    // Asks for the same controllers as the forms above except UserRoleController, so a role
    // chooser on this page would need that one added here.
    navigator.addRoute(Routes::accessRightsForm, page("AccessRightForm.qml"), [](const QVariant &) {
        Container::instance().findOrPut<PanelGlobalController>();
        UserManagementController::to();
        OutletsController::to();
    });
}
