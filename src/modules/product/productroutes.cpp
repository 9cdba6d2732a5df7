#include "modules/product/productroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/product/productsscreen.h"
#include "modules/standins/listcontrollers.h"
#include "modules/standins/orderscontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerProductRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Product/") + QLatin1String(file));
    };
    // The screens share the registered products controller (one is registered when none is).
    navigator.addRoute(Routes::products, page("ProductsView.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        c.findOrPut<ProductsController>();
        c.findOrPut<OrdersController>();
        c.findOrPut<ModulesGlobalController>()->setIsOnScroll(false);
        c.findOrPut<ProductsScreen>();
    });
    navigator.addRoute(Routes::productProductDetailView, page("ProductDetailView.qml"), [](const QVariant &) {
        Container::instance().findOrPut<ProductsController>();
    });
}
