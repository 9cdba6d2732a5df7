/*
 * Passes the QML singleton's calls straight to the static functions of ReportPeriod, holding no
 * state.
 */
#include "modules/report/reportscreens.h"

#include "modules/report/period/reportperiod.h"

QVariantList ReportScreens::sheetOptions() const
{
    return ReportPeriod::sheetOptions();
}

bool ReportScreens::isCustomChoice(const QString &type, const QString &name) const
{
    return ReportPeriod::isCustomChoice(type, name);
}
