// The dashboard's figures: the period the shown one is compared with, the growth between them, the
// open shift's sales by payment method, and the two calls for totals and daily sales.
#include "modules/dashboard/dashboardfigures.h"
#include "modules/dashboard/repositories/dashboardrepository.h"

#include "core/lang.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>
#include <cmath>

namespace {
// The type is the same for each sale, so the summary's rows can differ only by what the name gives
// them.
QJsonObject sale(const QString &name, double amount)
{
    return QJsonObject{{"payment_method", QJsonObject{{"id", name}, {"type", "edc"}, {"name", name}}}, {"amount", amount}};
}
} // namespace

class TestDashboardData : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

private slots:
    void initTestCase() { Lang::instance()->setLanguage(QStringLiteral("en")); }

    // The shown period's start and kind give the period before it; a custom range has none.
    void previousPeriod_data()
    {
        // The expected range is written as "start..end", with "none" where there is nothing to
        // compare with.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day after 29 February") << "day" << "2024-03-01" << "2024-02-29..2024-02-29";
        // The start is a Monday. The week before begins seven days earlier, on 26 February, and
        // ends on the day before the start, 3 March.
        QTest::newRow("week") << "week" << "2024-03-04" << "2024-02-26..2024-03-03";
        // 1 January 2024 is a Monday, so the whole previous week lies in the old year.
        QTest::newRow("week over the year") << "week" << "2024-01-01" << "2023-12-25..2023-12-31";
        // The month before the one shown, also when a past month is shown.
        QTest::newRow("this month") << "this_month" << "2024-03-01" << "2024-02-01..2024-02-29";
        // Only the given start counts, not today's date: January 2023 leads to December 2022
        // whenever the test runs.
        QTest::newRow("a stepped month") << "this_month" << "2023-01-01" << "2022-12-01..2022-12-31";
        // A year is compared with the whole calendar year before it, although 2024 has a day more
        // than 2023.
        QTest::newRow("this year") << "this_year" << "2024-01-01" << "2023-01-01..2023-12-31";
        QTest::newRow("custom") << "custom" << "2024-03-01" << "none";
        // An empty start is no date, so there is no range even for a kind that normally has one.
        QTest::newRow("no period yet") << "day" << "" << "none";
    }
    void previousPeriod()
    {
        QFETCH(QString, type);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        // The result is an optional, tested before its ends are read; no office or clock is needed
        // for it.
        const auto range = DashboardFigures::previousRange(type, start);
        QCOMPARE(range ? range->start + ".." + range->end : QStringLiteral("none"), expected);
    }

    void growth_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("expected"); // NaN: nothing against nothing
        // A previous value of zero cannot be divided by, so any rise from it is set to 100.
        QTest::newRow("from nothing") << 100.0 << 0.0 << 100.0;
        QTest::newRow("nothing against nothing") << 0.0 << 0.0 << qQNaN();
        QTest::newRow("down") << 50.0 << 200.0 << -75.0;
        // The value is -66.666… and is kept as it is; rounding is not part of this function.
        QTest::newRow("up, unrounded") << 1.0 << 3.0 << (1.0 - 3.0) / 3.0 * 100.0;
        QTest::newRow("to nothing") << 0.0 << 80.0 << -100.0;
    }
    void growth()
    {
        QFETCH(double, current);
        QFETCH(double, previous);
        QFETCH(double, expected);
        const double g = DashboardFigures::growth(current, previous);
        // NaN has its own branch because it cannot be matched by an ordinary equality.
        if (std::isnan(expected))
            QVERIFY(std::isnan(g));
        else
            QCOMPARE(g, expected);
    }

    // Rows by name in first-seen order, a blank name as "receivable", shares of the whole.
    void paymentSummary()
    {
        // QRIS comes twice, 30 + 20 = 50, and keeps the first place it was seen in. The name of
        // one blank is not empty, yet it counts as blank.
        const CashierManagement shift = CashierManagement::fromJson(QJsonObject{
            {"sales_amount", QJsonArray{sale("QRIS", 30), sale(" ", 10), sale("Tunai", 40), sale("QRIS", 20)}}});
        // The random source is passed in, so a fixed 0.5 makes the colours predictable. For the
        // second row, i = 1: 1.5 x 16777215 = 25165822.5, cut to 25165822, whose low 24 bits are
        // 0x7FFFFE.
        int draws = 0;
        const auto summary = DashboardFigures::paymentSummary(shift, [&] {
            ++draws;
            return 0.5;
        });
        QStringList rows;
        for (const auto &r : summary.rows)
            rows << r.type + "=" + QString::number(r.total);
        QCOMPARE(rows, (QStringList{"QRIS=50", Lang::t("receivable") + "=10", "Tunai=40"}));
        QCOMPARE(summary.chart.size(), 3);
        // The amounts add up to 100, so each share in percent is the same number as the row's
        // total.
        QCOMPARE(summary.chart.at(0).value, 50.0);
        QCOMPARE(summary.chart.at(1).value, 10.0);
        // One draw for each row, not for each of the four sales.
        QCOMPARE(draws, 3);
        // The colour rule: the low 24 bits of (r + i) x 16777215, fully opaque.
        QCOMPARE(summary.rows.at(1).color.rgba(), 0xFF000000u | (quint32(qint64(1.5 * 16777215.0)) & 0xFFFFFFu));
        // A chart slice takes the colour of its row, so the list can serve as the chart's legend.
        QCOMPARE(summary.chart.at(2).color, summary.rows.at(2).color);
        // A shift without sales gives no rows, and the zero whole is never a divisor that matters.
        QVERIFY(DashboardFigures::paymentSummary(CashierManagement{}, [] { return 0.0; }).rows.isEmpty());
    }

    // The totals and daily sales of the outlet and range, with the exact queries.
    void callsOnTheStandIn()
    {
        // The other two records are copies that differ from this one in a single field, so each
        // tests one condition: the outlet or the status. Changing a copy leaves this record as it
        // is.
        const QJsonObject approved{{"status", "approved"}, {"date", "2024-03-01"}, {"total_amount", 15000},
                                   {"department", QJsonObject{{"id", "d1"}}}};
        QJsonObject other = approved;
        other.insert("department", QJsonObject{{"id", "d2"}});
        QJsonObject draft = approved;
        draft.insert("status", "draft");
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{approved, other, draft}}}));
        DashboardRepository repository;
        // The outlet part comes first and the dates are appended to it. The status is not in this
        // filter; the totals call adds it itself, as the recorded query below shows.
        const QString filter = DashboardFigures::rangeFilter(DashboardFigures::outletFilter("d1"), "2024-02-29", "2024-03-01");
        const DashboardSales sales = waitTask(repository.get(QueryParam{.filter = filter}));
        QCOMPARE(sales.totalAmount, 15000.0);
        QCOMPARE(sales.totalTransaction, 1.0);
        const QJsonObject daily = waitTask(repository.getDailySales(QueryParam{.filter = filter}));
        // 29 February has no sale but still has its key. QJsonObject gives its keys sorted, which
        // for ISO dates is the order of the days.
        QCOMPARE(daily.keys(), (QStringList{"2024-02-29", "2024-03-01"}));
        QCOMPARE(daily.value("2024-03-01").toObject().value("total_amount").toDouble(), 15000.0);

        QStringList asked;
        for (const LoggedRequest &r : m_office->requests()) {
            // Requests to other addresses are passed over, so the comparison holds just the two
            // calls made above.
            if (r.path.startsWith(u"/dashboards/"))
                asked << r.path + "?" + r.query;
        }
        QCOMPARE(asked, (QStringList{
                            "/dashboards/total_sales_invoices?department[id]=d1&date[$gte]=2024-02-29&date[$lte]=2024-03-01&status=approved",
                            "/dashboards/daily_sales?department[id]=d1&date[$gte]=2024-02-29&date[$lte]=2024-03-01"}));
    }

    // A number sent as text is read as a number and a null becomes 0. Writing gives all four keys,
    // also those the input did not have.
    void recordKeys()
    {
        const DashboardSales s = DashboardSales::fromJson(QJsonObject{{"total_amount", "12.5"}, {"total_transaction", QJsonValue()}});
        QCOMPARE(s.totalAmount, 12.5);
        QCOMPARE(s.totalTransaction, 0.0);
        QCOMPARE(s.toJson().keys(), (QStringList{"total_amount", "total_balance", "total_customer", "total_transaction"}));
    }
};

QTEST_GUILESS_MAIN(TestDashboardData)
#include "tst_dashboarddata.moc"
