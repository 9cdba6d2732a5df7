#pragma once

class Navigator;

// The routes of the account screens and the reference pickers.
void registerAccountingRoutes(Navigator &navigator);

// Each family of screens registers its own routes (accountroutes.cpp, taxwarehouseroutes.cpp,
// referenceroutes.cpp).
void registerAccountScreenRoutes(Navigator &navigator);
void registerTaxWarehouseRoutes(Navigator &navigator);
void registerReferenceRoutes(Navigator &navigator);
