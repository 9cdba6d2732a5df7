/*
 * Turns a period kind and a growth figure into the texts, colours and arrows shown on the
 * dashboards. The functions keep no state, and translated words are looked up in Lang on each
 * call. versusText() builds on previousFilterType(), which is empty for a kind that comparable()
 * rejects, so comparable() is the test to make before asking for a comparison text.
 */
#include "modules/dashboard/dashboardcompare.h"

#include "core/lang.h"

#include <cmath>

namespace DashboardCompare {

Pill pill(double growth)
{
    if (std::isnan(growth))
        return {QStringLiteral("#9E9E9E"), QString(), QStringLiteral("0%")};
    // Rounded to a whole number first: -0.3 shows as 0.0 (an integer zero carries no sign).
    const QString number = QString::number(double(std::llround(growth)), 'f', 1) + QLatin1Char('%');
    // The sign is tested on the unrounded growth, so -0.3 is red with a "down" arrow although its
    // text reads "0.0%".
    if (growth < 0)
        return {QStringLiteral("#EB3B5A"), QStringLiteral("down"), number};
    if (growth > 0)
        return {QStringLiteral("#20BF6B"), QStringLiteral("up"), number};
    return {QStringLiteral("#A5AEBD"), QString(), number};
}

bool comparable(const QString &periodType)
{
    return periodType == u"day" || periodType == u"week" || periodType == u"this_month" || periodType == u"this_year";
}

QString previousFilterType(const QString &periodType)
{
    if (periodType == u"day")
        return Lang::t(QStringLiteral("previous_daily"));
    if (periodType == u"week")
        return Lang::t(QStringLiteral("previous_week"));
    if (periodType == u"this_month")
        return Lang::t(QStringLiteral("previous_months"));
    if (periodType == u"this_year")
        return Lang::t(QStringLiteral("previous_year"));
    return QString();
}

QString versusText(const QString &periodType, const QString &previousFigure)
{
    return QStringLiteral("vs ") + previousFilterType(periodType) + QStringLiteral(" (") + previousFigure + QLatin1Char(')');
}

QString salesTitle(const QString &periodName)
{
    return periodName == u"Harian" ? Lang::t(QStringLiteral("today_sales")) : periodName;
}

QString greeting(const QString &userName)
{
    // A name without a space is used whole; "Budi Santoso" is cut at index 4 and gives "Hai, Budi
    // 👋".
    const qsizetype space = userName.indexOf(QLatin1Char(' '));
    return QStringLiteral("Hai, ") + (space < 0 ? userName : userName.left(space)) + QStringLiteral(" 👋");
}

QString periodLabel(const QString &periodType)
{
    if (periodType == u"week")
        return Lang::t(QStringLiteral("this_week"));
    if (periodType == u"day")
        return Lang::t(QStringLiteral("daily"));
    // The remaining kinds serve as their own translation keys, so "this_month" is looked up as
    // "this_month".
    return Lang::t(periodType);
}

} // namespace DashboardCompare
