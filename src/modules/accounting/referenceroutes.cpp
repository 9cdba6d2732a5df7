/*
 * Registers no routes; the navigator passed in is left untouched.
 */
#include "modules/accounting/accountingroutes.h"

#include "ui/navigation/navigator.h"

void registerReferenceRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
}
