#include "modules/product-attributes/productattributesroutes.h"

#include "ui/navigation/navigator.h"

void registerVariantRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
}
