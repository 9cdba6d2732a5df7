/*
 * Accepts the sheet and menu calls without acting on them; closeOpenSheet answers false, since
 * these bodies open no sheet.
 */
#include "modules/order/live/liveorderneighbours.h"

void LiveOrderNeighbours::openUnitSheet(const QString &title, const QList<UnitConversions> &choices)
{
    Q_UNUSED(title);
    Q_UNUSED(choices);
}

void LiveOrderNeighbours::openTaxSheet(const QString &title)
{
    Q_UNUSED(title);
}

bool LiveOrderNeighbours::closeOpenSheet()
{
    return false;
}

void LiveOrderNeighbours::closeMenu() {}
