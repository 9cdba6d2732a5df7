#include "modules/sales-invoice/salesinvoiceroutes.h"

void registerOrderPages(Navigator &)
{
}
