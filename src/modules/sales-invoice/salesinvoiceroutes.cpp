/*
 * Passes one navigator to the three page blocks, which register themselves.
 */
#include "modules/sales-invoice/salesinvoiceroutes.h"

void registerSalesInvoiceRoutes(Navigator &navigator)
{
    registerTransactionPages(navigator);
    registerInvoicePages(navigator);
    registerOrderPages(navigator);
}
