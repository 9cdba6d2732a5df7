#include "modules/close-cashier/closecashierroutes.h"

#include "core/container.h"
#include "modules/close-cashier/closecashiercontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

namespace {
const QString kCloseCashierRoute = QStringLiteral("/close_cashier");
}

void registerCloseCashierRoutes(Navigator &navigator)
{
    navigator.addRoute(kCloseCashierRoute, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/CloseCashier/CloseCashier.qml")),
                       [](const QVariant &argument) {
                           // The shift is read once, when the route is built with the closed shift's id.
                           Container::instance().findOrPut<CloseCashierController>()->load(argument.toString());
                       });
}
