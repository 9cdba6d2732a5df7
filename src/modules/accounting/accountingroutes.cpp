#include "modules/accounting/accountingroutes.h"

void registerAccountingRoutes(Navigator &navigator)
{
    registerAccountScreenRoutes(navigator);
    registerTaxWarehouseRoutes(navigator);
    registerReferenceRoutes(navigator);
}
