#include "modules/sales-invoice/repositories/orderrekeys.h"

OrderRekeys *OrderRekeys::instance()
{
    static OrderRekeys announcer;
    return &announcer;
}

void OrderRekeys::announce(const QString &oldId, const Order &now)
{
    if (oldId.isEmpty() || oldId == now.id)
        return;
    emit rekeyed(oldId, now);
}
