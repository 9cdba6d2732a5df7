#include "modules/product-attributes/productattributesroutes.h"

#include "core/container.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product-attributes/controllers/unitscontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerCategoryUnitRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/ProductAttributes/") + QLatin1String(file));
    };
    // The category form works on the shared category controller.
    navigator.addRoute(QStringLiteral("/product_categories_form"), page("ProductCategoriesFormView.qml"),
                       [](const QVariant &) { Container::instance().findOrPut<ProductCategoriesController>(); });
    // The unit form works on the picker's controller; opened without a picker it gets its own.
    navigator.addRoute(QStringLiteral("/units_form_view"), page("UnitsFormView.qml"),
                       [](const QVariant &) { Container::instance().findOrPut<UnitsController>(); });
}
