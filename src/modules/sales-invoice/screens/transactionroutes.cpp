#include "modules/sales-invoice/salesinvoiceroutes.h"

void registerTransactionPages(Navigator &)
{
}
