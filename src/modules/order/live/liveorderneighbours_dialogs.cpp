/*
 * Gives the out-of-stock dialog call an empty body; nothing is shown.
 */
#include "modules/order/live/liveorderneighbours.h"

void LiveOrderNeighbours::showModalOutOfStock(bool isAdmin)
{
    Q_UNUSED(isAdmin);
}
