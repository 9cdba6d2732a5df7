/*
 * Gives the dashboard layouts their texts and passes their period choices on. The text methods are
 * thin wrappers over DashboardCompare, adding what it leaves out: number formatting and the map
 * form of the pill. A chosen period ends in getSelectedTime(), except for a custom one, which goes
 * through chooseCustomRange(). Work that has to wait is started with runDetached(), so these
 * methods return before it is finished.
 */
#include "modules/dashboard/dashboardcompare.h"
#include "modules/dashboard/dashboardscontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "sync/sync.h"
#include "sync/upload.h"

QVariantMap DashboardsController::comparisonPill(double growth)
{
    const DashboardCompare::Pill pill = DashboardCompare::pill(growth);
    return {{QStringLiteral("color"), pill.color}, {QStringLiteral("arrow"), pill.arrow}, {QStringLiteral("text"), pill.text}};
}

bool DashboardsController::isComparable(const QString &periodType)
{
    return DashboardCompare::comparable(periodType);
}

QString DashboardsController::previousFilterType(const QString &periodType)
{
    return DashboardCompare::previousFilterType(periodType);
}

QString DashboardsController::salesVersus(const QString &periodType, double previousTotalSales)
{
    // The amount is formatted here with currency symbol, rounding digits and language, because
    // versusText() takes finished text and only sets it in brackets.
    const QString figure = GFunction::numberFormat(previousTotalSales, GFunction::getCurrencySymbol() + QLatin1Char(' '),
                                                   GFunction::getRoundDigit(), Lang::t(QStringLiteral("lang")));
    return DashboardCompare::versusText(periodType, figure);
}

QString DashboardsController::transactionVersus(const QString &periodType, int previousCount)
{
    return DashboardCompare::versusText(periodType, QString::number(previousCount));
}

QString DashboardsController::salesTitle(const QString &periodName)
{
    return DashboardCompare::salesTitle(periodName);
}

QString DashboardsController::greeting(const QString &userName)
{
    return DashboardCompare::greeting(userName);
}

QString DashboardsController::periodDropdownLabel(const QString &periodType)
{
    return DashboardCompare::periodLabel(periodType);
}

void DashboardsController::choosePeriodItem(const QString &type)
{
    // The translated label becomes the period's name, so the name is in the language set at the
    // moment of choosing.
    getSelectedTime(periodDropdownLabel(type), type);
}

void DashboardsController::choosePeriodChip(const QString &type, const QString &name)
{
    // A custom period has no dates yet, so its range is asked for in a coroutine; the other kinds
    // can be applied directly from name and type.
    if (type == u"custom")
        runDetached(chooseCustomRange(type, name), QStringLiteral("custom period"));
    else
        getSelectedTime(name, type);
}

void DashboardsController::startLayoutSync()
{
    // Each guards itself against a second run while one is in progress.
    runDetached(Sync::onlineFirst(), QStringLiteral("download"));
    // The upload does not wait for the download, so the two can overlap.
    runDetached(Upload::postLocalTransaction(), QStringLiteral("upload"));
}
