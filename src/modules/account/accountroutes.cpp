#include "modules/account/accountroutes.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "modules/account/controllers/usercontroller.h"
#include "modules/account/sessionsteps.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerAccountRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Account/") + QLatin1String(file));
    };
    // Every screen shares the one controller: the first one built registers it.
    const auto user = [](const QVariant &) { UserController::to(); };
    navigator.addRoute(QStringLiteral("/signin"), page("SigninPage.qml"), user);
    navigator.addRoute(QStringLiteral("/signin_onpremise"), page("SignInOnPremisePage.qml"), user);
    navigator.addRoute(QStringLiteral("/get_started"), page("GetStartedPage.qml"), user);
    navigator.addRoute(QStringLiteral("/signup"), page("SignupPage.qml"), user);
    navigator.addRoute(QStringLiteral("/signup_step2"), page("SignupStep2Page.qml"), user);
    navigator.addRoute(QStringLiteral("/signup_step3"), page("SignupStep3Page.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        SessionSteps::prepareCompanies();
        UserController::to();
        c.findOrPut<PanelGlobalController>();
    });
    navigator.addRoute(QStringLiteral("/forgot_password"), page("ForgotPasswordPage.qml"), user);
    navigator.addRoute(QStringLiteral("/setting_user"), page("UserSettingPage.qml"), user);
}
