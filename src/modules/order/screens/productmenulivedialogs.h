#pragma once
// The product picker's dialogs in the running app: the product menu's side sheet and the cart's
// out-of-stock dialog. The app installs one for the process.

#include "modules/order/controllers/productmenudialogs.h"

class ProductMenuLiveDialogs : public ProductMenuDialogs
{
public:
    static const QString landscapePage;

    QCoro::Task<> showMenuProductLandscape(Product entry, OrdersController *cart) override;
    void showModalOutOfStock(OrdersController *cart) override;
    // Registers the live dialogs for the process, in place of the catalogue's silent default.
    static void install();
};
