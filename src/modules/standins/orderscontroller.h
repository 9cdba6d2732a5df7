#pragma once
// Until the order cart lands: the cart call home makes. That module replaces this file.

#include <QObject>

class OrdersController : public QObject
{
    Q_OBJECT
public:
    virtual void clearAllItems() {}
};
