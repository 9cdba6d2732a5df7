#pragma once

class Navigator;

// The sales documents' routes: the transaction screen, the completed sales and their detail, the
// open orders with their detail and filter, and the saved transactions.
void registerSalesInvoiceRoutes(Navigator &navigator);

// Each block of pages registers its own routes (screens/<block>routes.cpp).
void registerTransactionPages(Navigator &navigator);
void registerInvoicePages(Navigator &navigator);
void registerOrderPages(Navigator &navigator);
