#include "modules/accounting/accountingroutes.h"

#include "ui/navigation/navigator.h"

void registerAccountScreenRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
}
