#include "modules/product-attributes/productattributesroutes.h"

#include "ui/navigation/navigator.h"

void registerAddonRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
}
