#include "modules/product/productroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "core/controllers/panelglobalcontroller.h"
#include "modules/accounting/controllers/taxcontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product-attributes/controllers/unitscontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product/controllers/ingredientsformcontroller.h"
#include "modules/product/controllers/inventorystockcontroller.h"
#include "modules/product/controllers/packageformcontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/controllers/productsformcontroller.h"
#include "modules/product/controllers/sellingpricescontroller.h"
#include "modules/product/productlistactions.h"
#include "modules/product/productsscreen.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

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
        // Its recipe block reads the item's recipe and opens the recipe screens.
        IngredientsFormController::to();
    });
    // The import screen starts without the rows of an earlier file.
    navigator.addRoute(QStringLiteral("/product/products_import"),
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ProductsImportPage.qml")),
                       [](const QVariant &) { ProductsController::to().resetFileCsv(); });
    // The recipe screens share the registered recipe controller; the component form's item picker
    // reads the server's items through the products controller.
    navigator.addRoute(Routes::variantProductListIngredient, page("VariantProductListIngredient.qml"),
                       [](const QVariant &) { IngredientsFormController::to(); });
    navigator.addRoute(Routes::ingredientsFormView, page("IngredientsFormView.qml"),
                       [](const QVariant &) { IngredientsFormController::to(); });
    navigator.addRoute(Routes::ingredientsComponentFormView, page("IngredientsComponentFormView.qml"), [](const QVariant &) {
        IngredientsFormController::to();
        ProductsController::to();
    });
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

    // The variation screens, the variant and add-on choices and the multi-price list and form. Each
    // registers the shared controllers only when none is, so the product form's flow keeps one state.
    const auto variants = [](const QVariant &) { Container::instance().findOrPut<VariantController>(); };
    navigator.addRoute(Routes::productProductsVariationsList, page("ProductVariationList.qml"), variants);
    navigator.addRoute(Routes::productProductsVariantsSelection, page("ProductsVariantsSelection.qml"), variants);
    navigator.addRoute(Routes::productProductsAddonsSelection, page("ProductsAddonSelection.qml"),
                       [](const QVariant &) { AddonController::to(); });
    const auto form = [](const QVariant &) { Container::instance().findOrPut<ProductsFormController>(); };
    navigator.addRoute(Routes::variantProductsVariantsFormView, page("ProductsVariantsFormView.qml"), form);
    navigator.addRoute(Routes::productProductsVariantsSelected, page("ProductsVariantsSelected.qml"), form);
    navigator.addRoute(Routes::multiPrice, page("ProductsMultiPriceView.qml"));
    navigator.addRoute(Routes::multiPriceCreate, page("ProductsMultiPriceCreateView.qml"),
                       [](const QVariant &) { Container::instance().findOrPut<PanelGlobalController>(); });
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
