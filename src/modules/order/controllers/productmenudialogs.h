#pragma once
// The order screens' dialogs the product picker opens over the order screen: the product menu
// and the out-of-stock dialog. The order screens install the live ones; without them (tests of
// the catalogue alone) nothing opens.

#include "records/product/product.h"

#include <QCoroTask>

class OrdersController;

class ProductMenuDialogs
{
public:
    virtual ~ProductMenuDialogs() = default;
    // The product menu for the entry as a side sheet; completes when the sheet closes.
    virtual QCoro::Task<> showMenuProductLandscape(Product entry, OrdersController *cart)
    {
        Q_UNUSED(entry);
        Q_UNUSED(cart);
        co_return;
    }
    virtual void showModalOutOfStock(OrdersController *cart) { Q_UNUSED(cart); }
};
