/*
 * Works out the numbers behind the dashboard without any request of its own. previousRange() gives
 * the dates to compare with, outletFilter() and rangeFilter() put outlet and dates into query
 * text, and growth() compares the two answers. paymentSummary() is separate from that path and
 * folds a shift's sales into table rows and chart points. Nothing is stored between calls, and the
 * random source is passed in by the caller.
 */
#include "modules/dashboard/dashboardfigures.h"

#include "core/gfunction/gfunction.h"
#include "core/models/common.h"
#include "core/lang.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace DashboardFigures {

std::optional<Range> previousRange(const QString &type, const QString &startDate)
{
    const QDate start = QDate::fromString(startDate, QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid())
        return std::nullopt;
    // Whole calendar days: a day across a clock change is not 24 hours long.
    if (type == u"day")
        return Range{GFunction::formatDateDash(start.addDays(-1)), GFunction::formatDateDash(start.addDays(-1))};
    if (type == u"week")
        return Range{GFunction::formatDateDash(start.addDays(-7)), GFunction::formatDateDash(start.addDays(-1))};
    if (type == u"this_month") {
        // Going through the first of the month keeps the length of months out of it: 2024-03-31
        // becomes 2024-03-01, then 2024-02-01, and the end is one month later less a day,
        // 2024-02-29.
        const QDate first = QDate(start.year(), start.month(), 1).addMonths(-1);
        return Range{GFunction::formatDateDash(first), GFunction::formatDateDash(first.addMonths(1).addDays(-1))};
    }
    if (type == u"this_year") {
        const QString y = QStringLiteral("%1").arg(start.year() - 1, 4, 10, QLatin1Char('0'));
        return Range{y + QStringLiteral("-01-01"), y + QStringLiteral("-12-31")};
    }
    return std::nullopt;
}

double growth(double current, double previous)
{
    // Floating-point division lets a zero previous through: 50 against 0 is infinite and becomes
    // 100 below, 0 against 0 is NaN and fails the test. An ordinary case is 150 against 120, which
    // gives 25.
    const double g = (current - previous) / previous * 100.0;
    if (std::isinf(g) && g > 0)
        return 100.0;
    return g;
}

QString outletFilter(const QString &outletId)
{
    return QStringLiteral("department[id]=") + encodeQueryValue(outletId);
}

QString rangeFilter(const QString &outletFilter, const QString &start, const QString &end)
{
    return outletFilter + QStringLiteral("&date[$gte]=") + start + QStringLiteral("&date[$lte]=") + end;
}

PaymentSummary paymentSummary(const CashierManagement &shift, const std::function<double()> &random)
{
    double all = 0;
    // names and totals run in parallel: the same index is one payment method in both, so they must
    // grow together.
    QList<QString> names;
    QList<double> totals;
    for (const SalesAmount &s : shift.salesAmount) {
        all += s.amount;
        const QString name = s.paymentMethod.name;
        const qsizetype at = names.indexOf(name);
        if (at < 0) {
            names.append(name);
            totals.append(s.amount);
        } else {
            totals[at] += s.amount;
        }
    }
    PaymentSummary out;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString label = names.at(i).trimmed().isEmpty() ? Lang::t(QStringLiteral("receivable")) : names.at(i);
        // Adding the index before scaling and keeping the low 24 bits leaves a plain RGB value:
        // 0.5 at index 0 gives 0x7FFFFF, at index 1 it wraps to 0x7FFFFE.
        const auto rgb = quint32(qint64((random() + double(i)) * 16777215.0)) & 0xFFFFFFu;
        const QColor color = QColor::fromRgb(rgb);
        out.rows.append(PaymentRow{label, totals.at(i), color});
        out.chart.append(ChartData{label, totals.at(i) / all * 100.0, color});
    }
    return out;
}

} // namespace DashboardFigures
