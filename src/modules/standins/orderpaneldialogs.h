#pragma once
// Until the order panels land: the product menu and the out-of-stock dialog the product picker
// opens over the order screen. The panels module replaces this class; here they open nothing.

#include "records/product/product.h"

#include <QCoroTask>
#include <QObject>

class OrdersController;

class OrderPanelDialogs : public QObject
{
    Q_OBJECT
public:
    // The product menu (ShowMenuProductLandscape) for the entry in a dialog; completes when it closes.
    virtual QCoro::Task<> showMenuProductLandscape(Product entry, OrdersController *cart)
    {
        Q_UNUSED(entry);
        Q_UNUSED(cart);
        co_return;
    }
    virtual void showModalOutOfStock(OrdersController *cart) { Q_UNUSED(cart); }
};
