#pragma once

#include "records/outlet/cashiermanagement.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One point of the payment doughnut: a payment group, its share of the shift's sales in percent and
// its colour.
struct ChartData
{
    QString group;
    double value = 0;
    QColor color;
};

// The dashboard's figures that need no server: which period the shown one is compared with, the
// growth between the two, and the open shift's sales by payment method.
namespace DashboardFigures {

struct Range
{
    QString start;
    QString end;
    bool operator==(const Range &o) const = default;
};

// The period just before the shown one that starts on startDate ("yyyy-MM-dd"): the day before, the
// seven days before, the month or the year before the shown one; none for a custom range.
std::optional<Range> previousRange(const QString &type, const QString &startDate);

// The change from previous to current in percent, unrounded; growth from nothing to something is
// 100, nothing against nothing stays NaN (shown as "0%").
double growth(double current, double previous);

// The query tails the totals are asked with: the outlet, then the range.
QString outletFilter(const QString &outletId);
QString rangeFilter(const QString &outletFilter, const QString &start, const QString &end);

struct PaymentRow
{
    QString type;
    double total = 0;
    QColor color;
};
struct PaymentSummary
{
    QList<PaymentRow> rows;
    QList<ChartData> chart;
};
// The shift's sales grouped by payment-method name in order of first appearance (a blank name is
// "receivable"), each with its total, its share of all and a colour drawn from random() in [0, 1).
PaymentSummary paymentSummary(const CashierManagement &shift, const std::function<double()> &random);

} // namespace DashboardFigures
