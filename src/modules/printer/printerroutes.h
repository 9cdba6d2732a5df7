#pragma once

class Navigator;

// The printer list, form and device search screens' routes.
void registerPrinterRoutes(Navigator &navigator);
