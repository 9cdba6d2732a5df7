#pragma once
// What the tablet and phone dashboards write about the chosen period: the cards' titles, the
// greeting, the period dropdown's label and the comparison row against the previous period.

#include <QString>

namespace DashboardCompare {

// The growth pill: its colour, its arrow ("up" towards the upper right, "down" towards the lower
// left, empty for none) and its text ("12.0%", "0%" for a growth that is not a number).
struct Pill
{
    QString color;
    QString arrow;
    QString text;
};
Pill pill(double growth);

// Only the steppable kinds have a previous period to compare with.
bool comparable(const QString &periodType);
// "Previous Day" and its kin; empty for a kind without one.
QString previousFilterType(const QString &periodType);
// "vs Previous Day (Rp 20.000)": the previous figure already written.
QString versusText(const QString &periodType, const QString &previousFigure);

// The daily period keeps its Indonesian name as the marker of today's sales.
QString salesTitle(const QString &periodName);
// "Hai, " and the first word of the name.
QString greeting(const QString &userName);
// The landscape dropdown's label of a period kind.
QString periodLabel(const QString &periodType);

} // namespace DashboardCompare
