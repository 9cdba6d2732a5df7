// The dashboard controller on the stand-in office: the period's figures against the previous period
// with the exact queries, the empty state that chooses the checklist, and a failed reload.
#include "modules/dashboard/dashboardscontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {
// The id d1 is also the default outlet of sale(), so a sale belongs to the signed-in user unless a
// case names another outlet.
const QString kOutlet = QStringLiteral(R"({"id":"d1","name":"Pusat"})");

// An approved sale of d1 unless told otherwise. Cases pass "d2" or "draft" to make rows that the
// expected totals must leave out.
QJsonObject sale(const QString &date, double amount, const QString &outlet = QStringLiteral("d1"),
                 const QString &status = QStringLiteral("approved"))
{
    return QJsonObject{{"status", status}, {"date", date}, {"total_amount", amount}, {"department", QJsonObject{{"id", outlet}}}};
}

// Either one category with one product in it or an empty array, which is what an office without a
// catalogue answers in the empty-state cases.
QJsonArray catalogue(bool withProduct)
{
    if (!withProduct)
        return {};
    return QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Kopi"}, {"products", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Kopi"}}}}}};
}
} // namespace

class TestDashboardController : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    // Shared by the cases and not put back between them, so each case sets its own time before it
    // builds a controller.
    ManualClock m_clock;

    // The totals asked for the outlet, in the order they were asked ("" for a custom range's
    // previous period, whose filter is empty).
    QStringList totalsAsked() const
    {
        // A request whose whole query is "&status=approved" has no outlet or range in it and is
        // left out here. A custom range therefore yields one entry, not two, and its unfiltered
        // request has to be counted separately.
        QStringList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == u"/dashboards/total_sales_invoices" && r.query != u"&status=approved")
                out << r.query;
        }
        return out;
    }

    // Gives false when the office does not start, so callers wrap it in QVERIFY and stop there.
    bool start(const QJsonArray &sales, bool withProduct = true)
    {
        SignedInOffice::User user;
        user.outlet = kOutlet;
        if (!m_office.start(QJsonObject{{"sales_invoices", sales}, {"vemo/product_catalogs", catalogue(withProduct)}}, user))
            return false;
        // The controller takes the user's name from this record, and a reload fails without it;
        // failedReloadKeepsTheFigures() removes the key for that reason.
        Preferences::instance()->setString("userRole", R"({"id":"r1","name":"Budi Santoso"})");
        return true;
    }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
    }
    // The installed clock is a member of this object, so the global pointer is cleared while the
    // member still exists.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    // Cases that put a controller into the container do not delete it themselves; the reset keeps
    // it from reaching the next case.
    void cleanup() { Container::instance().reset(); }

    // The current period is asked first, then the one before it; the figures and their growth follow.
    void figuresAgainstThePreviousPeriod_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QJsonArray>("sales");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("salesGrowth");
        QTest::addColumn<double>("countGrowth");
        // The two-argument arg() fills %1 and %2 in one pass. The expected text is compared whole,
        // so the order of the parameters counts too.
        const QString range = "department[id]=d1&date[$gte]=%1&date[$lte]=%2&status=approved";
        // For d1 the day holds 60 + 40 = 100, while the 500 belongs to d2. The day before had no
        // sales, and growth from zero to something counts as 100 percent for both amount and
        // number.
        QTest::newRow("a day after 29 February, from nothing")
            << "day" << QDate(2024, 3, 1) << QJsonArray{sale("2024-03-01", 60), sale("2024-03-01", 40), sale("2024-03-01", 500, "d2")}
            << QStringList{range.arg("2024-03-01", "2024-03-01"), range.arg("2024-02-29", "2024-02-29")} << 100.0 << 100.0 << 100.0;
        // 6 March 2024 is a Wednesday, so the week runs from Monday the 4th to Sunday the 10th.
        // Its 50 stands against 120 + 80 = 200, giving (50 - 200) / 200 = -75 percent; one sale
        // against two gives -50. The draft of 999 counts in neither.
        QTest::newRow("a week, down") << "week" << QDate(2024, 3, 6)
                                       << QJsonArray{sale("2024-03-05", 50), sale("2024-02-27", 120), sale("2024-03-01", 80),
                                                     sale("2024-03-05", 999, "d1", "draft")}
                                       << QStringList{range.arg("2024-03-04", "2024-03-10"), range.arg("2024-02-26", "2024-03-03")}
                                       << 50.0 << -75.0 << -50.0;
        // With zero on both sides there is no growth to state, and NaN stands for that.
        QTest::newRow("nothing against nothing") << "day" << QDate(2024, 3, 1) << QJsonArray{}
                                                 << QStringList{range.arg("2024-03-01", "2024-03-01"), range.arg("2024-02-29", "2024-02-29")}
                                                 << 0.0 << qQNaN() << qQNaN();
    }
    void figuresAgainstThePreviousPeriod()
    {
        QFETCH(QString, type);
        QFETCH(QDate, today);
        QFETCH(QJsonArray, sales);
        QFETCH(QStringList, queries);
        QFETCH(double, total);
        QFETCH(double, salesGrowth);
        QFETCH(double, countGrowth);
        // The period is worked out from this clock, so the time has to be set before the load.
        m_clock.setNow(QDateTime(today, QTime(10, 0)));
        QVERIFY(start(sales));
        auto *c = new DashboardsController;
        Container::instance().put(c);
        waitTask(c->getSelectedTime(type == u"day" ? Lang::t("daily") : Lang::t("this_week"), type, {}));
        QCOMPARE(totalsAsked(), queries);
        QCOMPARE(c->totalSales(), total);
        QCOMPARE(c->userName(), QString("Budi Santoso"));
        // NaN is not equal to itself under ==, so the row that expects it needs a check of its
        // own.
        const auto same = [](double a, double b) { return std::isnan(b) ? std::isnan(a) : a == b; };
        QVERIFY2(same(c->salesGrowth(), salesGrowth), qPrintable(QString::number(c->salesGrowth())));
        QVERIFY2(same(c->transactionGrowth(), countGrowth), qPrintable(QString::number(c->transactionGrowth())));
        // The flag has to be down once the awaited load is over. The daily entries checked next
        // may still be on their way, hence the polling there.
        QVERIFY(!c->isLoadingDashboard());
        // The daily sales of the period, a day each.
        QTRY_COMPARE(c->dailySalesEntries().size(),
                     QDate::fromString(c->startDate(), Qt::ISODate).daysTo(QDate::fromString(c->endDate(), Qt::ISODate)) + 1);
    }

    // A custom range has no previous period: its request still goes, with an empty filter.
    void customRangeHasNoComparison()
    {
        m_clock.setNow(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        QVERIFY(start({sale("2024-03-02", 70)}));
        auto *c = new DashboardsController;
        Container::instance().put(c);
        // Both ends are set before the period is chosen, because the call itself carries only the
        // label and the kind "custom".
        c->setFromDate("2024-03-01");
        c->setToDate("2024-03-03");
        waitTask(c->getSelectedTime(Lang::t("custom"), "custom", {}));
        QCOMPARE(totalsAsked(), QStringList{"department[id]=d1&date[$gte]=2024-03-01&date[$lte]=2024-03-03&status=approved"});
        // Each matching request adds 1, since the comparison gives a bool that is summed as an
        // int.
        int emptyFilter = 0;
        for (const LoggedRequest &r : m_office->requests())
            emptyFilter += r.path == u"/dashboards/total_sales_invoices" && r.query == u"&status=approved";
        QVERIFY(emptyFilter >= 1);
        QCOMPARE(c->totalSales(), 70.0);
        // 1 to 3 March gives three entries although only the 2nd has a sale: days without sales
        // are listed too.
        QTRY_COMPARE(c->dailySalesEntries().size(), 3);
        QCOMPARE(c->dailySalesEntries().first().toMap().value("date").toString(), QString("2024-03-01"));
    }

    // The checklist shows while the first catalogue page is empty or no sale is approved.
    void emptyState_data()
    {
        QTest::addColumn<bool>("withProduct");
        QTest::addColumn<bool>("withSale");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("productEmpty");
        QTest::newRow("products and a sale") << true << true << false << false;
        QTest::newRow("products, no sale") << true << false << true << false;
        // Without a product both flags are up even though a sale exists; without a sale only the
        // general one is.
        QTest::newRow("a sale, no product") << false << true << true << true;
    }
    void emptyState()
    {
        QFETCH(bool, withProduct);
        QFETCH(bool, withSale);
        QFETCH(bool, empty);
        QFETCH(bool, productEmpty);
        m_clock.setNow(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        // The sale is ten months old and of another outlet, so it counts only if the check looks
        // at neither the shown period nor the user's outlet.
        QVERIFY(start(withSale ? QJsonArray{sale("2023-05-01", 10, "elsewhere")} : QJsonArray{}, withProduct));
        DashboardsController c;
        // Both flags start as the opposite of what is expected, so a check that leaves one
        // untouched fails the case.
        c.setEmpty(!empty, !productEmpty);
        waitTask(c.checkEmptyData());
        QCOMPARE(c.isEmpty(), empty);
        QCOMPARE(c.isProductEmpty(), productEmpty);
        // The count does not depend on the catalogue: in the row without a product it is still 1.
        QCOMPARE(c.allTransactionCount(), withSale ? 1 : 0);
    }

    // Without the user's role the reload fails: the figures stay and the flag drops.
    void failedReloadKeepsTheFigures()
    {
        m_clock.setNow(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        QVERIFY(start({sale("2024-03-01", 60)}));
        auto *c = new DashboardsController;
        Container::instance().put(c);
        waitTask(c->getSelectedTime(Lang::t("daily"), "day", {}));
        // A good load comes first, so that there are figures for the failed one to keep.
        QCOMPARE(c->totalSales(), 60.0);
        Preferences::instance()->remove("userRole");
        // The spy is made after the first load and so counts only what the failing reload emits.
        QSignalSpy section(c, &DashboardsController::dashboardSection);
        bool failed = false;
        try {
            // The failure of the task comes out of waitTask as an exception, which is caught here
            // to look at the state it leaves.
            waitTask(c->get(QueryParam{}));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(c->totalSales(), 60.0);
        QVERIFY(!c->isLoadingDashboard());
        // Listeners are told even though the load failed; otherwise a view would go on showing the
        // loading state.
        QVERIFY(section.count() > 0);
    }
};

// No window is opened here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDashboardController)
#include "tst_dashboardcontroller.moc"
