#include "modules/home/homeroutes.h"

#include "core/container.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/home/homecontroller.h"
#include "ui/navigation/navigator.h"

void registerHomeRoutes(Navigator &navigator)
{
    static const QString kHome = QStringLiteral("/home");
    navigator.addRoute(kHome, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Home/HomePage.qml")), [](const QVariant &) {
        // The drawer's controller stays for the whole run; the screen's lives with the route.
        FancyDrawerController::to();
        Container::instance().findOrPut<HomeController>();
    });
}
