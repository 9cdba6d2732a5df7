#pragma once

class Navigator;

// Checkout's routes: "/payment" and the QRIS and virtual-account page.
void registerPaymentRoutes(Navigator &navigator);
