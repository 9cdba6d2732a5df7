#include "modules/sales-invoice/salesinvoiceroutes.h"

void registerInvoicePages(Navigator &)
{
}
