/*
 * Registers the splash and onboarding pages under their paths. Opening the splash also gets the
 * controllers its routing needs and then starts the timer.
 */
#include "modules/start/startroutes.h"

#include "core/container.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/start/splashcontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerStartRoutes(Navigator &navigator)
{
    // The splash's routing lives as long as the splash: it is gone once the splash is replaced.
    navigator.addRoute(QStringLiteral("/splash"), QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Start/Splash.qml")),
                       [](const QVariant &) {
                           Container &c = Container::instance();
                           // Both calls come before start because goToOrder looks these
                           // controllers up with find and skips its step when one is absent.
                           DashboardsController::to();
                           PromoDataController::to();
                           c.findOrPut<CompaniesController>();
                           // If findOrPut returns a controller that was started before, this start
                           // does nothing.
                           c.findOrPut<SplashController>()->start();
                       });
    navigator.addRoute(QStringLiteral("/onboarding"),
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Start/OnboardingPage.qml")));
}
