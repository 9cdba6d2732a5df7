/*
 * Accepts summary row changes without acting on them; closeOpenDialog answers false.
 */
#include "modules/order/live/liveorderneighbours.h"

void LiveOrderNeighbours::summaryInserted(int index)
{
    Q_UNUSED(index);
}

void LiveOrderNeighbours::summaryRemoved(int index)
{
    Q_UNUSED(index);
}

bool LiveOrderNeighbours::closeOpenDialog()
{
    return false;
}
