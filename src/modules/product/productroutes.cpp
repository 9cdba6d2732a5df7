#include "modules/product/productroutes.h"

#include "modules/product/controllers/productscontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerProductRoutes(Navigator &navigator)
{
    ProductsController::attachDownloads();
    // The import screen starts without the rows of an earlier file.
    navigator.addRoute(QStringLiteral("/product/products_import"),
                       QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ProductsImportPage.qml")),
                       [](const QVariant &) { ProductsController::to().resetFileCsv(); });
}
