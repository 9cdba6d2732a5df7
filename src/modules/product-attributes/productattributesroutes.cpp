/*
 * Hooks up the add-on downloads, then lets each family of screens add its routes to the navigator.
 */
#include "modules/product-attributes/productattributesroutes.h"

#include "modules/product-attributes/controllers/addoncontroller.h"

void registerProductAttributeRoutes(Navigator &navigator)
{
    AddonController::attachDownloads();
    registerVariantRoutes(navigator);
    registerAddonRoutes(navigator);
    registerCategoryUnitRoutes(navigator);
}
