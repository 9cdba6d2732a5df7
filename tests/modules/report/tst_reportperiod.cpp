/*
 * Drives ReportPeriod through a subclass that loads nothing and notes what it was asked for. A
 * choice takes its reference day from the clock and sets the range; a step moves a count from that
 * day, computes the range again and loads it. The tests compare the range, the display texts, the
 * step flags, the loads and the refreshed channels for the five kinds of holder. Clock, language
 * and navigator are shared by the whole program, so they are set up and reset around the tests. A
 * step flag left set can turn a later choice into one that changes nothing, so the order of flags
 * and calls matters.
 */
#include "modules/report/period/reportperiod.h"

#include "core/clock.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QTest>

namespace {
using Kind = ReportPeriod::Kind;

// A holder whose loads only note the range they were asked for.
class RecordingPeriod : public ReportPeriod
{
public:
    // Channels are noted in the order they are sent, repeats included, so that a test can compare
    // the whole sequence.
    explicit RecordingPeriod(Kind kind)
        : ReportPeriod(kind)
    {
        connect(this, &ReportPeriod::channelRefreshed, this, [this](const QString &c) { channels << c; });
    }
    // One entry per load, written as "start..end". A load before a range was chosen gives "..".
    QStringList loads;
    QStringList channels;
    // Makes the next load throw, once.
    bool failNext = false;
    // Counts the calls of dropShown(); afterChoices does the same for afterChoice().
    int dropped = 0;
    int afterChoices = 0;

protected:
    // The range is noted before a failure is thrown, so failed loads are listed as well. As this
    // is a coroutine, the exception is kept in the task and comes out where the task is awaited,
    // not at the call.
    QCoro::Task<> loadPeriod() override
    {
        loads << startDate() + QStringLiteral("..") + endDate();
        if (failNext) {
            // Lowered before the throw, so a further load succeeds again.
            failNext = false;
            throw std::runtime_error("offline");
        }
        co_return;
    }
    void dropShown() override { ++dropped; }
    QCoro::Task<> afterChoice() override
    {
        ++afterChoices;
        co_return;
    }
};

// The same form as the entries in loads; a range with two empty texts gives "..".
QString range(const ReportPeriod::Range &r)
{
    return r.start + QStringLiteral("..") + r.end;
}

QString t(const char *key)
{
    return Lang::t(QString::fromLatin1(key));
}

// Steps the period n times (negative: back), as the screens do: the flag, then the step.
void step(RecordingPeriod &p, int n)
{
    // A count of -2 makes two steps of -1, each with its own load, and a count of 0 does nothing,
    // which the tables use for a period that was only chosen.
    for (int i = 0; i < std::abs(n); ++i) {
        if (n > 0)
            p.setIsAfter(true);
        else
            p.setIsBefore(true);
        waitTask(p.stepBy(n > 0 ? 1 : -1));
    }
}
} // namespace

// Each test makes its own period, so offsets, flags and notes start fresh; only the clock, the
// language and the navigator are shared between tests.
class TestReportPeriod : public QObject
{
    Q_OBJECT
    ManualClock m_clock{QDateTime(QDate(2025, 1, 1), QTime(10, 0))};

    // The hour is fixed at 10:00; the tests are concerned with the day alone.
    void setToday(const QDate &day) { m_clock.setNow(QDateTime(day, QTime(10, 0))); }

private slots:
    void initTestCase()
    {
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }
    // The clock is a member of this object, so the global pointer must not outlive it.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init()
    {
        Navigator &nav = Navigator::instance();
        nav.reset();
        // Runs before every test and row, so a route that is still registered from before is not
        // added a second time. The URL is a placeholder, since only the route names are compared.
        for (const QString &route : {Routes::customTimePicker, Routes::bestSellingCustomTimePicker})
            if (!nav.hasRoute(route))
                nav.addRoute(route, QUrl(QStringLiteral("qrc:/range.qml")));
    }
    void cleanup() { Navigator::instance().reset(); }

    void ranges_data()
    {
        QTest::addColumn<QDate>("reference");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("steps"); // 0: chosen
        QTest::addColumn<QString>("expected");
        const QDate wednesday(2025, 1, 1);
        // Weeks run from Monday to Sunday: from Wednesday 1 January it is two days back to Monday
        // 30 December and four days on to Sunday 5 January.
        QTest::newRow("week of Wednesday 1 January") << wednesday << "week" << 0 << "2024-12-30..2025-01-05";
        QTest::newRow("previous month of January") << wednesday << "previous_month" << 0 << "2024-12-01..2024-12-31";
        QTest::newRow("this month of 1 January") << wednesday << "this_month" << 0 << "2025-01-01..2025-01-31";
        QTest::newRow("day") << wednesday << "day" << 0 << "2025-01-01..2025-01-01";
        // A Sunday closes its week. With weeks starting on Sunday this row would give 5 to 11
        // January.
        QTest::newRow("week of a Sunday") << QDate(2025, 1, 5) << "week" << 0 << "2024-12-30..2025-01-05";
        QTest::newRow("week of a Monday") << QDate(2024, 12, 30) << "week" << 0 << "2024-12-30..2025-01-05";
        // Seven days before 30 December is 23 December, so the step crosses the new year without a
        // break.
        QTest::newRow("week stepped back over the year") << wednesday << "week" << -1 << "2024-12-23..2024-12-29";
        // The step counts in calendar months, not in days: 31 days after 31 January would be 3
        // March and would skip February altogether.
        QTest::newRow("31 January + 1 month") << QDate(2025, 1, 31) << "this_month" << 1 << "2025-02-01..2025-02-28";
        QTest::newRow("31 January + 1 month, leap year") << QDate(2024, 1, 31) << "this_month" << 1
                                                         << "2024-02-01..2024-02-29";
        // The month after December has to raise the year too.
        QTest::newRow("December + 1 month") << QDate(2024, 12, 15) << "this_month" << 1 << "2025-01-01..2025-01-31";
        QTest::newRow("day back from the 1st") << QDate(2025, 3, 1) << "day" << -1 << "2025-02-28..2025-02-28";
        QTest::newRow("year 2024") << QDate(2024, 6, 1) << "this_year" << 0 << "2024-01-01..2024-12-31";
        QTest::newRow("2024 three years back") << QDate(2024, 6, 1) << "this_year" << -3 << "2021-01-01..2021-12-31";
        // The future is not cut off at today: 31 days lead to 1 February and the other 9 to 10
        // February.
        QTest::newRow("steps past today") << wednesday << "day" << 40 << "2025-02-10..2025-02-10";
        // A type that is not known gives two empty texts, not a default period.
        QTest::newRow("unknown kind") << wednesday << "decade" << 0 << "..";
    }
    void ranges()
    {
        QFETCH(QDate, reference);
        QFETCH(QString, type);
        QFETCH(int, steps);
        QFETCH(QString, expected);
        // Zero in the table stands for a plain choice, which has a function of its own; other
        // values go through the stepping one.
        const ReportPeriod::Range r = steps == 0 ? ReportPeriod::chosenRange(type, reference)
                                                 : ReportPeriod::steppedRange(type, reference, steps);
        QCOMPARE(range(r), expected);
    }

    // Two steps back and one forward give the count -1; choosing the kind again resets only its offset.
    void stepsCountFromTheReference()
    {
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(Kind::SalesReport);
        // The empty last argument means that no step count is given; the tests that choose a
        // period all call it this way.
        waitTask(p.getSelectedTime(t("daily"), QStringLiteral("day"), {}));
        step(p, -2);
        // The sheet clears the step flags before a choice.
        p.setIsBefore(false);
        waitTask(p.getSelectedTime(t("this_month"), QStringLiteral("this_month"), {}));
        step(p, -2);
        step(p, 1);
        // The two steps back and one forward add up: -2 + 1 = -1, counted from January 2025, which
        // is December 2024. The steps taken on days before do not enter into it.
        QCOMPARE(p.monthOffset(), -1);
        QCOMPARE(p.startDate() + ".." + p.endDate(), QStringLiteral("2024-12-01..2024-12-31"));
        QCOMPARE(p.loads.last(), QStringLiteral("2024-12-01..2024-12-31"));
        QVERIFY(p.isAfter());

        // The last step left this flag set, and a choice made with it still set would change
        // nothing in the sales report.
        p.setIsAfter(false);
        waitTask(p.getSelectedTime(t("this_month"), QStringLiteral("this_month"), {}));
        QCOMPARE(p.monthOffset(), 0);
        // Each kind keeps a count of its own, so the two steps back by day outlast the choice of a
        // month.
        QCOMPARE(p.dayOffset(), -2);
        QCOMPARE(p.startDate(), QStringLiteral("2025-01-01"));
    }

    // Previous month and custom keep the kind chosen before, which the arrows still step.
    void previousMonthKeepsTheSteppedKind()
    {
        setToday(QDate(2025, 1, 15));
        RecordingPeriod p(Kind::SalesReport);
        // Wednesday 15 January lies in the week of 13 to 19 January, which is the base for the
        // step further down.
        waitTask(p.getSelectedTime(t("this_week"), QStringLiteral("week"), {}));
        waitTask(p.getSelectedTime(t("previous_month"), QStringLiteral("previous_month"), {}));
        QCOMPARE(p.periodType(), QStringLiteral("week"));
        QVERIFY(!p.canStep());
        QCOMPARE(p.startDate() + ".." + p.endDate(), QStringLiteral("2024-12-01..2024-12-31"));
        // The arrow moves on from the week of the reference day and not from the December shown:
        // one week after 13 to 19 January is 20 to 26 January.
        step(p, 1);
        QCOMPARE(p.startDate() + ".." + p.endDate(), QStringLiteral("2025-01-20..2025-01-26"));
    }

    // Display texts of every situation for the five holders, on Saturday 21 December 2024.
    void displayFields_data()
    {
        // The kind goes through the table as an int and is cast back in the test, so the enum need
        // not be known to Qt's type system.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        const int sales = int(Kind::SalesReport), dash = int(Kind::Dashboard), best = int(Kind::BestSelling),
                  stock = int(Kind::StockInfo), shift = int(Kind::CashierHistory);
        // The name handed in with the choice. A row that expects it back shows that the holder
        // keeps the caller's name; other rows show which names the holder replaces.
        const QString n = QStringLiteral("Picked");
        // The week around Saturday 21 December 2024, Monday to Sunday.
        const QString week = QStringLiteral("2024-12-16 - 2024-12-22");
        const QString custom = QStringLiteral("2024-11-02 - 2024-11-09");
        // chosen
        QTest::newRow("sales day") << sales << "day" << 0 << n << "21 Des 2024" << t("today");
        // The sales report keeps the picked name and fills both label and title; the title says
        // which choice was made.
        QTest::newRow("sales week") << sales << "week" << 0 << n << week << t("this_week");
        QTest::newRow("sales month") << sales << "this_month" << 0 << n << "December" << t("this_month");
        QTest::newRow("sales year") << sales << "this_year" << 0 << n << "2024" << t("this_year");
        QTest::newRow("sales previous") << sales << "previous_month" << 0 << n << "November" << t("previous_month");
        QTest::newRow("sales custom") << sales << "custom" << 0 << n << "2 Nov 2024 - 9 Nov 2024" << t("by_custom");
        // The dashboard has no title. In its ranges the first date has the full month and the
        // second a short one, with "Dec" where the sales report writes "Des".
        QTest::newRow("dash day") << dash << "day" << 0 << n << "21 December 2024" << "";
        QTest::newRow("dash week") << dash << "week" << 0 << n << "16 December 2024 - 22 Dec 2024" << "";
        QTest::newRow("dash month") << dash << "this_month" << 0 << n << "December" << "";
        QTest::newRow("dash year") << dash << "this_year" << 0 << n << "2024" << "";
        QTest::newRow("dash previous") << dash << "previous_month" << 0 << n << "November" << "";
        QTest::newRow("dash custom") << dash << "custom" << 0 << n << "2 November 2024 - 9 Nov 2024" << "";
        // Best selling shows a name only. Day and year replace the picked name with a fixed text,
        // previous month and custom with the month or the range, while week and month keep it.
        QTest::newRow("best day") << best << "day" << 0 << t("today") << "" << "";
        QTest::newRow("best week") << best << "week" << 0 << n << "" << "";
        QTest::newRow("best month") << best << "this_month" << 0 << n << "" << "";
        QTest::newRow("best year") << best << "this_year" << 0 << t("this_year") << "" << "";
        QTest::newRow("best previous") << best << "previous_month" << 0 << "November" << "" << "";
        QTest::newRow("best custom") << best << "custom" << 0 << custom << "" << "";
        QTest::newRow("stock day") << stock << "day" << 0 << t("today") << "" << "";
        QTest::newRow("stock custom") << stock << "custom" << 0 << custom << "" << "";
        // The shift history keeps the picked name for the choices listed here, custom included;
        // only a step changes it.
        QTest::newRow("shift day") << shift << "day" << 0 << n << "" << "";
        QTest::newRow("shift previous") << shift << "previous_month" << 0 << n << "" << "";
        QTest::newRow("shift custom") << shift << "custom" << 0 << n << "" << "";
        // stepped one back
        QTest::newRow("sales day stepped") << sales << "day" << -1 << "20 Des 2024" << "20 Des 2024" << t("by_daily");
        // After a step the picked name gives way to the range in both name and label, and the
        // title changes from "this week" to the general text for weeks. One week before 16
        // December is 9 December.
        QTest::newRow("sales week stepped") << sales << "week" << -1 << "2024-12-09 - 2024-12-15"
                                            << "2024-12-09 - 2024-12-15" << t("by_week");
        QTest::newRow("sales month stepped") << sales << "this_month" << -1 << "November" << "November"
                                             << t("by_monthly");
        QTest::newRow("sales year stepped") << sales << "this_year" << -1 << "2023" << "2023" << t("by_yearly");
        // On the dashboard name and label differ after a step: the name is the plain date and the
        // label spells it out.
        QTest::newRow("dash day stepped") << dash << "day" << -1 << "2024-12-20" << "20 December 2024" << "";
        QTest::newRow("dash week stepped") << dash << "week" << -1 << "2024-12-09 - 2024-12-15"
                                           << "9 December 2024 - 15 Dec 2024" << "";
        QTest::newRow("dash month stepped") << dash << "this_month" << -1 << "November" << "November" << "";
        QTest::newRow("dash year stepped") << dash << "this_year" << -1 << "2023" << "2023" << "";
        // Best selling, best products and the shift history also drop the picked name once
        // stepped, still without label or title.
        QTest::newRow("best day stepped") << best << "day" << -1 << "20 Des 2024" << "" << "";
        QTest::newRow("stock week stepped") << stock << "week" << -1 << "2024-12-09 - 2024-12-15" << "" << "";
        QTest::newRow("shift month stepped") << shift << "this_month" << -1 << "November" << "" << "";
        QTest::newRow("shift year stepped") << shift << "this_year" << -1 << "2023" << "" << "";
    }
    void displayFields()
    {
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(int, steps);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, title);
        setToday(QDate(2024, 12, 21));
        RecordingPeriod p(static_cast<Kind>(kind));
        // Set for every row, although just the custom ones use them. They have to be there before
        // the choice, which takes its custom range from them.
        p.setFromDate(QStringLiteral("2024-11-02"));
        p.setToDate(QStringLiteral("2024-11-09"));
        waitTask(p.getSelectedTime(QStringLiteral("Picked"), type, {}));
        // Does nothing for the rows with 0 steps, so the texts of the choice itself are compared.
        step(p, steps);
        QCOMPARE(p.periodName(), name);
        QCOMPARE(p.periodLabel(), label);
        QCOMPARE(p.periodTitle(), title);
    }

    // A dashboard step with the persistent name keeps the name and moves the label.
    void dashboardPersistentName()
    {
        setToday(QDate(2024, 12, 21));
        RecordingPeriod p(Kind::Dashboard);
        waitTask(p.getSelectedTime(QStringLiteral("Harian"), QStringLiteral("day"), {}));
        // The second argument asks for the name to stay; without it the dashboard's name would
        // become "2024-12-20".
        waitTask(p.stepBy(-1, true));
        QCOMPARE(p.periodName(), QStringLiteral("Harian"));
        QCOMPARE(p.periodLabel(), QStringLiteral("20 December 2024"));
        QCOMPARE(p.selectedPeriodType(), QStringLiteral("day"));
        // The dashboard offers five kinds, one fewer than the six rows of the period sheet.
        QCOMPARE(p.periodOptions().size(), 5);
    }

    // The step flags: the dashboard's steps set and clear them, the others keep them set; a reset
    // to a kind while a flag is set and no count is given changes nothing, but in the shift history
    // it shows the reference period with the stepped texts.
    void stepFlags_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("flagAfterStep");
        QTest::addColumn<bool>("resetChanges");
        QTest::newRow("dashboard") << int(Kind::Dashboard) << false << false;
        QTest::newRow("sales report") << int(Kind::SalesReport) << true << false;
        QTest::newRow("best selling") << int(Kind::BestSelling) << true << false;
        QTest::newRow("best products") << int(Kind::StockInfo) << true << false;
        QTest::newRow("shift history") << int(Kind::CashierHistory) << true << true;
    }
    void stepFlags()
    {
        QFETCH(int, kind);
        QFETCH(bool, flagAfterStep);
        QFETCH(bool, resetChanges);
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(static_cast<Kind>(kind));
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        // The dashboard sets and clears the flags inside its own step; for the other kinds the
        // screen sets them, which is done here in its place.
        if (p.kind() != Kind::Dashboard)
            p.setIsBefore(true);
        waitTask(p.stepBy(-1));
        QCOMPARE(p.startDate(), QStringLiteral("2024-12-31"));
        QCOMPARE(p.isBefore(), flagAfterStep);
        QVERIFY(!p.isAfter());

        // Set again for all kinds, because the dashboard's step has just cleared it and the choice
        // below is meant to meet a set flag.
        p.setIsBefore(true);
        const int loadsBefore = p.loads.size();
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        // The shift history returns to 1 January and loads again, but is named by the date, "1 Jan
        // 2025", as after a step, and not by the given "Daily".
        if (resetChanges) {
            QCOMPARE(p.startDate(), QStringLiteral("2025-01-01"));
            QCOMPARE(p.periodName(), QStringLiteral("1 Jan 2025"));
            QCOMPARE(p.loads.size(), loadsBefore + 1);
        } else {
            // The period stays on the stepped day and no load is started.
            QCOMPARE(p.startDate(), QStringLiteral("2024-12-31"));
            QCOMPARE(p.loads.size(), loadsBefore);
        }
    }

    // What each holder loads, and which flags and channels follow, after a choice and a step.
    void loadsAndChannels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("choiceLoads");
        // Tells whether the loading flag is still up once the choice is done. The recording load
        // does not touch that flag, so it stays up for the kinds that leave lowering it to their
        // load.
        QTest::addColumn<bool>("loadingAfter");
        QTest::addColumn<QStringList>("choiceChannels");
        QTest::addColumn<QString>("stepChannel");
        QTest::newRow("dashboard") << int(Kind::Dashboard) << 1 << false << QStringList{""} << "dashboard_section";
        QTest::newRow("sales report") << int(Kind::SalesReport) << 1 << false
                                      << QStringList{"time_picker", "sales_report"} << "sales_report";
        // Best selling and best products send the same pair of channels twice in one choice,
        // around a single load.
        QTest::newRow("best selling") << int(Kind::BestSelling) << 1 << true
                                      << QStringList{"time_picker2", "best_selling", "time_picker2", "best_selling"}
                                      << "best_selling";
        QTest::newRow("best products") << int(Kind::StockInfo) << 1 << true
                                       << QStringList{"time_picker2", "best_selling", "time_picker2", "best_selling"}
                                       << "best_selling";
        // The shift history's screen loads after a choice; its steps load through the period.
        QTest::newRow("shift history") << int(Kind::CashierHistory) << 0 << true
                                       << QStringList{"time_picker", "close_cashier_history"} << "close_cashier_history";
    }
    void loadsAndChannels()
    {
        QFETCH(int, kind);
        QFETCH(int, choiceLoads);
        QFETCH(bool, loadingAfter);
        QFETCH(QStringList, choiceChannels);
        QFETCH(QString, stepChannel);
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(static_cast<Kind>(kind));
        // Raised on purpose, so that the check after the choice shows that the choice lowered it.
        if (p.kind() != Kind::Dashboard)
            p.setIsCustomLoading(true);
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        QCOMPARE(p.loads.size(), choiceLoads);
        QCOMPARE(p.channels, choiceChannels);
        // The loads of the reports lower their own loading flag.
        QCOMPARE(p.isLoading(), loadingAfter);
        QVERIFY(!p.isCustomLoading());

        // Leaves only the channels of the step to look at.
        p.channels.clear();
        p.setIsAfter(true);
        waitTask(p.stepBy(1));
        // The shift history, which loaded nothing on the choice, has to load here too, so the list
        // is not empty for any row. One day after 1 January is 2 January.
        QCOMPARE(p.loads.last(), QStringLiteral("2025-01-02..2025-01-02"));
        QCOMPARE(p.channels.last(), stepChannel);
    }

    // Best selling marks each load it sets out on; a reset that changes nothing adds none.
    void bestSellingMarksItsLoads()
    {
        // The clock is left as it is, because only the number of marked loads is compared, not the
        // dates.
        RecordingPeriod p(Kind::BestSelling);
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        QCOMPARE(p.pendingLoads(), 1);
        p.clearPendingLoads();
        // With the flag set the same choice changes nothing in this kind, so the cleared count has
        // to stay at 0.
        p.setIsAfter(true);
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        QCOMPARE(p.pendingLoads(), 0);
    }

    // A failed load still ends the period's loading state and reaches the caller.
    void failedLoadEndsTheLoading()
    {
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(Kind::SalesReport);
        // Set before the choice, because the load that should fail is the one the choice itself
        // starts.
        p.failNext = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {})));
        // The flag has to come down on the failing path as well, otherwise the screen would go on
        // showing a load that has ended.
        QVERIFY(!p.isLoading());
        QCOMPARE(p.startDate(), QStringLiteral("2025-01-01")); // the new period stays
    }

    // A fresh choice takes today from the clock; steps keep counting from the day of that choice.
    void freshChoiceTakesToday()
    {
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(Kind::Dashboard);
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        setToday(QDate(2025, 1, 2));
        // The clock already says 2 January, yet the step gives 2 January and not the 3rd: it
        // counts one day from the 1st, the day of the choice.
        waitTask(p.stepBy(1));
        QCOMPARE(p.startDate(), QStringLiteral("2025-01-02"));
        setToday(QDate(2025, 1, 3));
        // The second step makes the count 2, so 1 January + 2 = 3 January. Counting from the
        // clock's new day would give the 5th.
        waitTask(p.stepBy(1));
        QCOMPARE(p.startDate(), QStringLiteral("2025-01-03")); // two days from 1 January
        waitTask(p.getSelectedTime(QStringLiteral("Daily"), QStringLiteral("day"), {}));
        QCOMPARE(p.startDate(), QStringLiteral("2025-01-03"));
        // The same date as after the steps, but now reached as today with a count of 0.
        QCOMPARE(p.dayOffset(), 0);
    }

    // The pull to refresh repeats the custom choice, the stepped range, or the last plain choice.
    void refreshRepeatsThePeriod()
    {
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(Kind::SalesReport);
        waitTask(p.repeatPeriod()); // nothing chosen yet: the current range again
        QCOMPARE(p.loads.last(), QStringLiteral(".."));
        // The refresh repeats what was remembered, not what getSelectedTime() was given, so the
        // type and name are stored here next to the choice itself.
        p.rememberChoice(QStringLiteral("week"), QStringLiteral("This Week"));
        waitTask(p.getSelectedTime(QStringLiteral("This Week"), QStringLiteral("week"), {}));
        // Leaves the step-back flag set; while it is, the refresh loads the stepped week again, 23
        // to 29 December.
        step(p, -1);
        waitTask(p.repeatPeriod());
        QCOMPARE(p.loads.last(), QStringLiteral("2024-12-23..2024-12-29"));
        // With the flag lowered the refresh goes back to the remembered choice and loads the week
        // of today, 30 December to 5 January.
        p.setIsBefore(false);
        waitTask(p.repeatPeriod());
        QCOMPARE(p.loads.last(), QStringLiteral("2024-12-30..2025-01-05"));
        p.setFromDate(QStringLiteral("2024-05-01"));
        p.setToDate(QStringLiteral("2024-05-03"));
        // A custom choice is remembered separately and goes before the plain one, so the refresh
        // repeats the picked range instead of the week.
        p.rememberCustom(QStringLiteral("custom"), QStringLiteral("Custom"));
        waitTask(p.getSelectedTime(QStringLiteral("Custom"), QStringLiteral("custom"), {}));
        waitTask(p.repeatPeriod());
        QCOMPARE(p.loads.last(), QStringLiteral("2024-05-01..2024-05-03"));
        QVERIFY(p.isCustom());
    }

    // "Custom" on the screens whose range page answers with its range: the page opens with the
    // current range only while the period is custom; two empty texts go back to today.
    void customChoiceTakesTheAnswer_data()
    {
        // The first column sets the starting point, the next two are the answer of the range page,
        // then comes the range handed to that page, and last the range shown in the end.
        QTest::addColumn<bool>("alreadyCustom");
        QTest::addColumn<QString>("answerFrom");
        QTest::addColumn<QString>("answerTo");
        QTest::addColumn<QString>("openedWith");
        QTest::addColumn<QString>("shown");
        QTest::newRow("from today, a range picked") << false << "2024-05-01" << "2024-05-03" << "" << "2024-05-01..2024-05-03";
        QTest::newRow("from today, closed empty") << false << "" << "" << "" << "2025-01-01..2025-01-01";
        // Going back from the page answers with the range it was opened with, so the period stays
        // as it was.
        QTest::newRow("custom again, back keeps it") << true << "2024-04-01" << "2024-04-02" << "2024-04-01..2024-04-02"
                                                     << "2024-04-01..2024-04-02";
        QTest::newRow("custom again, reset") << true << "" << "" << "2024-04-01..2024-04-02" << "2025-01-01..2025-01-01";
    }
    void customChoiceTakesTheAnswer()
    {
        QFETCH(bool, alreadyCustom);
        QFETCH(QString, answerFrom);
        QFETCH(QString, answerTo);
        QFETCH(QString, openedWith);
        QFETCH(QString, shown);
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(Kind::CashierHistory);
        // A custom period chosen directly, so that the page opened below has a current range to
        // start from.
        if (alreadyCustom) {
            p.setFromDate(QStringLiteral("2024-04-01"));
            p.setToDate(QStringLiteral("2024-04-02"));
            waitTask(p.getSelectedTime(t("custom"), QStringLiteral("custom"), {}));
        }
        // The direct choice may have counted already. The dropped counter is not reset and is
        // still 1 in the end, so the direct choice does not call dropShown().
        p.afterChoices = 0;
        // Runs until the range page is open and then waits for its answer. It must not be waited
        // for here: the page is closed further down, and that is what lets the task finish.
        auto choosing = p.selectTime(QStringLiteral("custom"), QStringLiteral("Custom"));
        Navigator &nav = Navigator::instance();
        QCOMPARE(nav.currentName(), Routes::customTimePicker);
        // When no range is handed over the argument turns into an empty map, which the comparison
        // reads as an empty text.
        const QVariantMap argument = nav.currentArgument().toMap();
        QCOMPARE(argument.isEmpty() ? QString() : argument.value("fromDate").toString() + ".." + argument.value("toDate").toString(),
                 openedWith);
        // The map given to close() is the page's answer, and the waiting choice goes on with it.
        nav.close(QVariantMap{{"fromDate", answerFrom}, {"toDate", answerTo}});
        // A QCoro task cannot be copied, so it is moved into the wait.
        waitTask(std::move(choosing));
        QCOMPARE(p.startDate() + ".." + p.endDate(), shown);
        QCOMPARE(p.isCustom(), !answerFrom.isEmpty());
        QCOMPARE(p.afterChoices, 1);
        // The whole way through the page drops the shown data once and runs the follow-up once,
        // also when the answer is empty.
        QCOMPARE(p.dropped, 1);
    }

    // Best selling and best products apply the range on their own pages, which start empty.
    void customChoiceOpensTheReportsPage()
    {
        RecordingPeriod p(Kind::BestSelling);
        // Values left from an earlier visit, which opening the page has to clear.
        p.setCustomFromDay(QDate(2024, 1, 1));
        p.setIsCustomLoading(true);
        // The type is "day", yet the name "Kustom" makes it a custom choice and opens the range
        // page.
        auto choosing = p.selectTime(QStringLiteral("day"), QStringLiteral("Kustom"));
        QCOMPARE(Navigator::instance().currentName(), Routes::bestSellingCustomTimePicker);
        // Checked while the page is still open: the clearing belongs to opening it, not to its
        // answer.
        QVERIFY(!p.customFromDay().isValid());
        QVERIFY(!p.isCustomLoading());
        // Closed without an answer. These kinds get their range applied by the page itself, so the
        // choice loads nothing on its own.
        Navigator::instance().close();
        waitTask(std::move(choosing));
        QVERIFY(p.loads.isEmpty());
    }

    // A plain row clears the step flags, so it is a choice and not a step.
    void plainChoiceClearsTheStepFlags()
    {
        setToday(QDate(2025, 1, 1));
        RecordingPeriod p(Kind::SalesReport);
        waitTask(p.getSelectedTime(t("daily"), QStringLiteral("day"), {}));
        // Leaves the step-back flag set, three days before the reference day.
        step(p, -3);
        // Lowers the flags itself, unlike getSelectedTime(), where the caller has to do so
        // beforehand. The week is then that of 1 January and starts on 30 December.
        waitTask(p.selectTime(QStringLiteral("week"), t("this_week")));
        QVERIFY(!p.isBefore());
        QCOMPARE(p.startDate(), QStringLiteral("2024-12-30"));
        QCOMPARE(p.periodName(), t("this_week"));
    }

    // Opening the sheet puts the sales and best-selling reports back on today; the others keep theirs.
    void sheetOpeningGoesBackToToday_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("resets");
        QTest::newRow("sales report") << int(Kind::SalesReport) << true;
        QTest::newRow("best selling") << int(Kind::BestSelling) << true;
        QTest::newRow("best products") << int(Kind::StockInfo) << false;
        QTest::newRow("shift history") << int(Kind::CashierHistory) << false;
    }
    void sheetOpeningGoesBackToToday()
    {
        QFETCH(int, kind);
        QFETCH(bool, resets);
        // A day in the middle of the month tells the outcomes apart: going back to today gives the
        // 15th, keeping the month gives the 1st.
        setToday(QDate(2025, 1, 15));
        RecordingPeriod p(static_cast<Kind>(kind));
        waitTask(p.getSelectedTime(t("this_month"), QStringLiteral("this_month"), {}));
        p.sheetOpened();
        // sheetOpened() gives nothing to wait for, so the start date is polled until the change
        // has arrived.
        QTRY_COMPARE(p.startDate(), resets ? QStringLiteral("2025-01-15") : QStringLiteral("2025-01-01"));
    }

    void sheetRows()
    {
        QStringList types;
        for (const QVariant &row : ReportPeriod::sheetOptions())
            types << row.toMap().value("type").toString();
        // The order counts as well, since it is the order of the rows in the sheet.
        QCOMPARE(types, (QStringList{"day", "week", "this_month", "previous_month", "this_year", "custom"}));
        // The displayed name decides, not the type: "Kustom" is custom even with the type "day",
        // while "Eigen" is not even with the type "custom".
        QVERIFY(ReportPeriod::isCustomChoice("custom", "Custom"));
        QVERIFY(ReportPeriod::isCustomChoice("day", "Kustom"));
        QVERIFY(!ReportPeriod::isCustomChoice("custom", "Eigen"));
        QVERIFY(!ReportPeriod::isCustomChoice("day", "Daily"));
    }

    // Picked days become the custom range's texts (best selling and best products).
    void pickedDaysWriteTheRange()
    {
        RecordingPeriod p(Kind::BestSelling);
        // Only the first day is picked. The setters without arguments turn the picked days into
        // texts, so the day that was not picked gives an empty one.
        p.setCustomFromDay(QDate(2024, 2, 3));
        p.setFromDate();
        p.setToDate();
        QCOMPARE(p.customFromDate(), QStringLiteral("2024-02-03"));
        QCOMPARE(p.customToDate(), QString());
        // Each setter refreshes the channel, also the one that had no day to write.
        QCOMPARE(p.channels, (QStringList{"custom_time2", "custom_time2"}));
    }
};

// The navigator works here with route names alone and no QML is shown, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestReportPeriod)
#include "tst_reportperiod.moc"
