#include "app/live/liveorderneighbours.h"

#include "modules/order/screens/dialogoutofstock.h"

void LiveOrderNeighbours::showModalOutOfStock(bool isAdmin)
{
    // The item is refused already: the dialog only tells why, and a tap beside it closes it.
    DialogOutOfStock::show(isAdmin, true);
}
