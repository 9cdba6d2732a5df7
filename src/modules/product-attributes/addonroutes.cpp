/*
 * Ties the add-on routes to their QML pages and gives each a callback that puts the controllers
 * its page works with into the container.
 */
#include "modules/product-attributes/productattributesroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerAddonRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/ProductAttributes/") + QLatin1String(file));
    };
    // Every add-on screen shares the registered controller (the first also brings the option
    // form's); the list starts with its add button in place.
    navigator.addRoute(Routes::addon, page("AddonView.qml"), [](const QVariant &) {
        AddonController::to();
        Container::instance().findOrPut<ModulesGlobalController>()->setIsOnScroll(false);
    });
    // The option form's controller is asked for by name as well, because AddonController::to()
    // adds it only when no AddonController is registered yet.
    const auto forms = [](const QVariant &) {
        AddonController::to();
        Container::instance().findOrPut<AddonTypeController>();
    };
    navigator.addRoute(Routes::addonCreate, page("AddonFormView.qml"), forms);
    navigator.addRoute(Routes::addonTypeEdit, page("AddonTypeFormView.qml"), forms);
    navigator.addRoute(Routes::addonDetail, page("AddonDetailView.qml"), [](const QVariant &) { AddonController::to(); });
}
