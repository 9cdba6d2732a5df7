#include "modules/product/productroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "modules/product/controllers/inventorystockcontroller.h"
#include "modules/product/controllers/packageformcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/controllers/sellingpricescontroller.h"
#include "modules/product/productlistactions.h"
#include "modules/product/productsscreen.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "modules/accounting/controllers/taxcontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/unitscontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product/controllers/productsformcontroller.h"

#include <QUrl>

void registerProductRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Product/") + QLatin1String(file));
    };
    ProductsController::attachDownloads();
    ProductDiscountController::attachDownloads();
    // The screens share the registered products controller (one is registered when none is).
    navigator.addRoute(Routes::products, page("ProductsView.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        ProductsController::to();
        ProductListActions::registerSelling(false);
        c.findOrPut<ModulesGlobalController>()->setIsOnScroll(false);
        c.findOrPut<ProductsScreen>();
        // What the product list reads and calls.
        SellingPricesController::to();
        c.findOrPut<ProductCategoriesController>();
        ProductDiscountController::to();
        c.findOrPut<ProductListActions>();
    });
    // The detail page reads the items' prices; its stock sheet the stock by warehouse.
    navigator.addRoute(Routes::productProductDetailView, page("ProductDetailView.qml"), [](const QVariant &) {
        ProductsController::to();
        SellingPricesController::to();
        InventoryStockController::to();
    });
    // The import screen starts without the rows of an earlier file.
    navigator.addRoute(QStringLiteral("/product/products_import"),
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ProductsImportPage.qml")),
                       [](const QVariant &) { ProductsController::to().resetFileCsv(); });
    // The product form: its controller and the variant and add-on controllers its screens share
    // (an instance already registered stays in use), and the lists its pickers read.
    navigator.addRoute(Routes::productProductsFormView, page("ProductsFormView.qml"), [](const QVariant &) {
        Container &c = Container::instance();
        c.findOrPut<ProductsFormController>();
        c.findOrPut<AddonController>();
        c.findOrPut<VariantController>();
        c.findOrPut<ProductCategoriesController>();
        c.findOrPut<UnitsController>();
        c.findOrPut<TaxController>();
        c.findOrPut<OutletsController>();
    });
    // The package form: a controller of its own, loaded with the entry it was opened with (none
    // for a new package); its product picker lists through the shared products controller, its
    // other pickers through the lists the product form's read.
    navigator.addRoute(Routes::packageFormView, page("PackageFormView.qml"), [](const QVariant &argument) {
        Container &c = Container::instance();
        ProductsController::to();
        c.findOrPut<ProductCategoriesController>();
        c.findOrPut<UnitsController>();
        c.findOrPut<TaxController>();
        c.findOrPut<OutletsController>();
        PackageFormController *form = c.findOrPut<PackageFormController>();
        const QVariantMap entry = argument.toMap();
        if (!entry.isEmpty())
            form->setFormDataMap(entry);
        else
            form->clearAllData();
    });
}
