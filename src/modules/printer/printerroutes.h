#pragma once

class Navigator;

// The printer list and the device search screens' routes.
void registerPrinterRoutes(Navigator &navigator);
