#include "modules/product-attributes/productattributesroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

void registerVariantRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/ProductAttributes/") + QLatin1String(file));
    };
    // Every variant screen shares the registered controller (one is registered when none is), so
    // the list, the type form and the product form's variant screens see one state.
    const auto shared = [](const QVariant &) { Container::instance().findOrPut<VariantController>(); };
    navigator.addRoute(Routes::variantMaster, page("VariantMasterView.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        c.findOrPut<VariantController>();
        c.findOrPut<ModulesGlobalController>()->setIsOnScroll(false);
    });
    navigator.addRoute(Routes::variantCreate, page("VariantFormView.qml"), shared);
    navigator.addRoute(Routes::variantEdit, page("VariantEditView.qml"), shared);
    navigator.addRoute(Routes::variantEditType, page("VariantTypeEditView.qml"), shared);
    navigator.addRoute(Routes::variantEmpty, page("VariantEmptyView.qml"));
}
