/*
 * Ties the master-data route to its page and to the controllers that page needs. Navigator gets
 * the route once, and the callback given with it registers the controllers in the shared
 * Container. Registration goes through find-or-put calls, so a later visit finds the permanent
 * controllers and does not build them again.
 */
#include "modules/masterdata/masterdataroutes.h"

#include "core/container.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/masterdata/masterdatacontroller.h"
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/controllers/sellingpricescontroller.h"
#include "modules/product/productlistactions.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

namespace {
const QString masterDataRoute = QStringLiteral("/master_data");
}

void buildMasterData()
{
    Container &c = Container::instance();
    c.findOrPut<ProductsController>(true);
    c.findOrPut<VariantController>(true);
    ContactsController::to(true);
    c.findOrPut<PaymentMethodController>(true);
    // This test has to come before AddonController is put below. That controller is permanent, so
    // the type controller is put on the first build and skipped on later ones.
    if (!c.find<AddonController>())
        c.findOrPut<AddonTypeController>();
    c.findOrPut<AddonController>(true);
    UserManagementController::to(true);
    c.findOrPut<MasterDataController>(true);
    c.findOrPut<ConnectivityController>();
    // What the product list of the landscape pane reads and calls.
    SellingPricesController::to();
    registerProductListControllers();
    FancyDrawerController::to();
}

void registerMasterDataRoutes(Navigator &navigator)
{
    navigator.addRoute(masterDataRoute, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/MasterData/MasterData.qml")),
                       [](const QVariant &) { buildMasterData(); });
}
