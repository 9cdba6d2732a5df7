#pragma once

#include "records/sales-invoice/order.h"

#include <QObject>
#include <QString>

// Tells whoever holds a local order (the cart, an open checkout) that its row now stands under
// another id, as the server's copy or as a newer write kept under the server's id.
class OrderRekeys : public QObject
{
    Q_OBJECT
public:
    static OrderRekeys *instance();

    // The row of oldId is gone; `now` is the row as stored under its new id.
    void announce(const QString &oldId, const Order &now);

signals:
    void rekeyed(const QString &oldId, const Order &now);
};
