#include "modules/product-attributes/productattributesroutes.h"

#include "ui/navigation/navigator.h"

void registerCategoryUnitRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
}
