// The sales report against the stand-in back office: the calls it makes, the totals it writes and
// the products-sold pages it holds.
#include "modules/report/sales/salesreportcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "platform/share.h"
#include "reportfixture.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace ReportFixture;

namespace {
// Keeps the logged requests whose path, taken without its query, equals path, in the order they
// were logged. Each comes back as its whole target with the percent escapes decoded and "/api/v2"
// cut out, so a test can write date[$gte] in plain letters and, by comparing the list, check the
// number of calls along with their text.
QStringList targets(BackOffice &office, const QString &path)
{
    QStringList out;
    for (const LoggedRequest &r : office.requests()) {
        if (r.path == path)
            out << QUrl::fromPercentEncoding(r.target.toUtf8()).remove(QStringLiteral("/api/v2"));
    }
    return out;
}

// The office answers these totals whatever is stored.
void answerTotals(BackOffice &office, const QJsonObject &totals)
{
    // The handler runs on later requests, after this function has returned, so it holds its own
    // copy of totals.
    office.route(QStringLiteral("GET"), QStringLiteral("/dashboards/total_sales_invoices"),
                 [totals](const Request &) { return Reply::json(totals); });
}
} // namespace

// The test object lives through the whole run, while init() starts the office again before each
// test function and data row, with no stored sales. The tests add their own records, routes or
// faults, load a period and read the controller.
class TestSalesReport : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

private slots:
    void init()
    {
        // These three are shared by the whole process, so what one test leaves in them would reach
        // the next. English is set because share() compares the report's title word for word.
        Navigator::instance().reset();
        Container::instance().reset();
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // A failed check here makes Qt Test skip the test function, so no test runs against an
        // office that did not start.
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, user()));
    }

    // The records read and write exactly the wire's keys; missing ones read as their defaults.
    void records()
    {
        const QJsonObject totals{{"total_amount", 1500.5}, {"total_balance", 20.0}, {"total_customer", 3},
                                 {"total_transaction", 4}};
        // The comparison is of whole objects, so a key dropped, added or renamed on the way
        // through the record fails it.
        QCOMPARE(TotalSales::fromJson(totals).toJson(), totals);
        QCOMPARE(TotalSales::fromJson({}).toJson(), (QJsonObject{{"total_amount", 0.0}, {"total_balance", 0.0},
                                                                 {"total_customer", 0}, {"total_transaction", 0}}));
        const QJsonObject row{
            {"category", QJsonObject{{"id", "c1"}, {"name", "Food"}}},
            {"product", QJsonObject{{"code", "P1"}, {"id", "p1"}, {"name", "Rice"}, {"is_active", true},
                                    {"is_purchasable", false}, {"is_salable", true}, {"is_tracked_as_inventory", false}}},
            {"quantity", 2.5},
            {"sales_amount", 12000.0},
            {"unit", QJsonObject{{"code", "kg"}, {"id", "u1"}, {"name", "kilo"}}}};
        QCOMPARE(ProductSoldsItem::fromJson(row).toJson(), row);
        const ProductSoldsItem empty = ProductSoldsItem::fromJson({});
        QCOMPARE(empty.quantity, 0.0);
        QVERIFY(!empty.product.name);
        const QJsonObject page = ProductSolds::fromJson(QJsonObject{{"count", 1}, {"results", QJsonArray{row}},
                                                                    {"page_context", QJsonObject{{"page", 1}, {"total_page", 3}}}})
                                     .toJson();
        QCOMPARE(page.value("page_context").toObject().value("total_page").toInt(), 3);
        QCOMPARE(page.value("results").toArray().first().toObject(), row);
    }

    // The period's loads ask for the totals of approved sales and the first page by amount.
    void queries()
    {
        SalesReportController c;
        // kDay is the first day of the period and the second argument the last; the queries below
        // show them as 2026-03-10 and 2026-03-16.
        waitTask(c.nextTimePicker(kDay, "2026-03-16"));
        QCOMPARE(targets(*m_office, "/dashboards/total_sales_invoices"),
                 QStringList{"/dashboards/total_sales_invoices?date[$gte]=2026-03-10&date[$lte]=2026-03-16"
                             "&department[id]=out-1&status=approved"});
        QCOMPARE(targets(*m_office, "/dashboards/product_solds"),
                 QStringList{"/dashboards/product_solds?page=1&date[$gte]=2026-03-10&date[$lte]=2026-03-16"
                             "&per_page=10&sort[sales_amount]=-1&department[id]=out-1"});
        QCOMPARE(c.outletName(), QString("Toko Pusat"));
        QVERIFY(!c.isLoading());
    }

    // Totals are written whole, "." between thousands, the symbol and a blank before, the sign
    // kept however long the number; the average is rounded down and 0 without transactions.
    void figures_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("average");
        QTest::addColumn<double>("averageValue");
        const QString s = GFunction::getCurrencySymbol() + " ";
        QTest::newRow("1500000 once") << 1500000.0 << 1 << s + "1.500.000" << s + "1.500.000" << 1500000.0;
        // The total 1234.5 rounds to 1.235 and the average text drops the fraction to 1.234, while
        // average() itself still holds 1234.5.
        QTest::newRow("half rounds up, average down") << 1234.5 << 1 << s + "1.235" << s + "1.234" << 1234.5;
        // 2469.8 / 2 = 1234.9, which rounding to the nearest would write as 1.235; the text must
        // say 1.234.
        QTest::newRow("average 1234.9") << 2469.8 << 2 << s + "2.470" << s + "1.234" << 1234.9;
        QTest::newRow("no sales") << 0.0 << 0 << "0" << "0" << 0.0;
        // With a count of 0 there is nothing to divide by: the average is 0 although the total is
        // 5000.
        QTest::newRow("a total without transactions") << 5000.0 << 0 << s + "5.000" << "0" << 0.0;
        // The number is far above the 32-bit integer range, so a conversion through int on the way
        // to the text would show here.
        QTest::newRow("13 integer digits") << 1234567890123.0 << 1 << s + "1.234.567.890.123" << s + "1.234.567.890.123"
                                           << 1234567890123.0;
        QTest::newRow("negative") << -250000.0 << 2 << "-" + s + "250.000" << "-" + s + "125.000" << -125000.0;
    }
    void figures()
    {
        QFETCH(double, amount);
        QFETCH(int, count);
        QFETCH(QString, total);
        QFETCH(QString, average);
        QFETCH(double, averageValue);
        SalesReportController c;
        // The figure of the period before must not stay on screen.
        answerTotals(*m_office, QJsonObject{{"total_amount", 987654.0}, {"total_transaction", 3}});
        waitTask(c.nextTimePicker(kDay, kDay));
        answerTotals(*m_office, QJsonObject{{"total_amount", amount}, {"total_transaction", count}});
        waitTask(c.nextTimePicker(kDay, kDay));
        QCOMPARE(c.totalSalesText(), total);
        QCOMPARE(c.averageText(), average);
        // average() is dereferenced, so it has to hold a value after a load, 0.0 even when the
        // count is 0.
        QCOMPARE(*c.average(), averageValue);
        QCOMPARE(c.transactionCount(), qint64(count));
    }

    void nothingLoadedShowsZero()
    {
        SalesReportController c;
        QCOMPARE(c.totalSalesText(), QString("0"));
        QCOMPARE(c.averageText(), QString("0"));
        QCOMPARE(c.transactionCount(), qint64(0));
    }

    // 25 products come as 10, 10 and 5 while the list scrolls past 90 %, then nothing more.
    void pagesFollowTheScroll()
    {
        products(m_office, 25);
        SalesReportController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        QCOMPARE(c.rows()->count(), 10);
        QCOMPARE(c.productCount(), qint64(25));
        c.scrolled(80, 100); // not yet 90 %
        QVERIFY(!c.isLoadingMore());
        c.scrolled(95, 100);
        // The flag must be up by the time scrolled() returns, with no turn of the event loop
        // between, or the scroll below could ask for the same page again.
        QVERIFY(c.isLoadingMore());
        c.scrolled(99, 100); // one page at a time
        QTRY_COMPARE(c.rows()->count(), 20);
        QVERIFY(!c.isLoadingMore());
        c.scrolled(95, 100);
        QTRY_COMPARE(c.rows()->count(), 25);
        QTRY_VERIFY(!c.isLoadingMore());
        // All 25 rows are held, so neither the end of the list nor the 0 of 0 of an unscrollable
        // view may start a load.
        c.scrolled(100, 100);
        c.scrolled(0, 0);
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(targets(*m_office, "/dashboards/product_solds").size(), 3);
        // The rank runs on across pages, counted from 1: index 24, the fifth row of page 3, reads
        // 25.
        QCOMPARE(c.rows()->data(c.rows()->index(24), ProductSoldsModel::RankRole).toInt(), 25);
        QCOMPARE(c.rows()->data(c.rows()->index(0), ProductSoldsModel::NameRole).toString(), QString("Item p00"));
    }

    // Rows shorter than the view cannot be scrolled: the next page comes all the same.
    void shortListLoadsOn()
    {
        products(m_office, 12);
        SalesReportController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        // A position of 0 with an extent of 0 has to count as the end of the list, or rows 11 and
        // 12 would stay out.
        c.scrolled(0, 0);
        QTRY_COMPARE(c.rows()->count(), 12);
    }

    // A failed next page keeps the rows and says why in a plain message.
    void failedNextPage()
    {
        products(m_office, 12);
        SalesReportController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        m_office->addFault("GET", "/dashboards/product_solds", Fault{.status = 500});
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        // Called directly, not through scrolled(), so that the test can wait for the load's own
        // task to end.
        waitTask(c.loadmore());
        QCOMPARE(c.rows()->count(), 10);
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.at(0).at(0).value<Notifier::Snack>().kind, Notifier::Kind::Info);
    }

    // A failed load warns only while an earlier result is still shown.
    void failedLoadWarnsOverHeldResult()
    {
        SalesReportController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        // The pattern covers both reads of a load, and the fault has to last beyond the next one,
        // since the load begun by stepBefore() further down must fail as well.
        m_office->addFault("GET", "/dashboards/.*", Fault{.times = -1, .status = 500, .body = R"({"error":{"message":"down"}})"});
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        waitTask(c.nextTimePicker(kDay, kDay));
        // One for the totals and one for the products: each read warns for itself, as both results
        // of the first load are still held.
        QCOMPARE(snacks.size(), 2);
        QCOMPARE(snacks.at(0).at(0).value<Notifier::Snack>().text, QString("down"));
        QVERIFY(!c.isLoading());
        snacks.clear();
        c.stepBefore(); // a period change drops both first
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(snacks.size(), 0);
        QVERIFY(!c.hasProductSolds());
    }

    // The page (and its controller) may go while a load waits for the server.
    void controllerGoneDuringItsLoad()
    {
        auto *c = new SalesReportController;
        // Deletes the controller on the first request the office receives. c is also the
        // connection's context, so the connection ends with it and the handler cannot run twice.
        // The pointer is captured by reference and stays valid because the test waits for the load
        // inside this function.
        connect(m_office.get(), &BackOffice::requestReceived, c, [&c] {
            delete c;
            c = nullptr;
        });
        // The task is a local of the test and not part of the controller, so it goes on after the
        // delete and has to end without its controller.
        auto load = c->getSelectedTime("Daily", "day", ReportPeriod::Steps{});
        waitTask(std::move(load));
        // Null proves that a request did arrive and the delete ran; otherwise the check below
        // would also pass for a load that never started.
        QVERIFY(!c);
        QVERIFY(targets(*m_office, "/dashboards/product_solds").isEmpty());
    }

    // The outlet is removed after sign-in. The load has to end before the products are asked for,
    // with the loading flag down again.
    void missingOutletFails()
    {
        Preferences::instance()->remove(QStringLiteral("outlet"));
        SalesReportController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        QVERIFY(!c.isLoading());
        QVERIFY(!c.hasProductSolds());
        QVERIFY(targets(*m_office, "/dashboards/product_solds").isEmpty());
    }

    void share()
    {
        FakeShare fake;
        PlatformShare::setInstance(&fake);
        SalesReportController c;
        waitTask(c.nextTimePicker(kDay, "2026-03-16"));
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(c.sharePicture(picture));
        // Taken back before the comparisons below, each of which leaves the function when it
        // fails, while fake is a local of it.
        PlatformShare::setInstance(nullptr);
        QCOMPARE(fake.lastSubject, QString("Sales Report"));
        QCOMPARE(fake.lastText, QString("Sales Report, 2026-03-10 - 2026-03-16"));
        QVERIFY(fake.lastPicture.startsWith("\x89PNG"));
        QCOMPARE(c.capturedImage(), fake.lastPicture);
    }

    // The office counts approved sales of the outlet inside both bounds, so an uploaded sale shows.
    void officeTotalsFromStoredSales()
    {
        const auto add = [this](const QJsonObject &s) { m_office->insert(SignedInOffice::kSlug, "sales_invoices", s); };
        // x sells for 10000 on the first day and y for 4000 on the last, so both bounds are inside
        // and the total is 14000. The three sales after them fall out for one reason each: a day
        // late, a draft, another outlet.
        add(sale("a", 10000, QJsonArray{line("x", 2, 5000)}, "2026-03-10"));
        add(sale("b", 4000, QJsonArray{line("y", 4, 1000)}, "2026-03-16"));
        add(sale("c", 99000, QJsonArray{line("x", 1, 99000)}, "2026-03-17"));
        add(sale("d", 77000, QJsonArray{line("x", 1, 77000)}, "2026-03-12", "draft"));
        add(sale("e", 55000, QJsonArray{line("x", 1, 55000)}, "2026-03-12", "approved", "out-2"));
        SalesReportController c;
        waitTask(c.nextTimePicker("2026-03-10", "2026-03-16"));
        QCOMPARE(c.totalSales()->totalAmount, 14000.0);
        QCOMPARE(c.transactionCount(), qint64(2));
        QCOMPARE(c.rows()->count(), 2);
        // Rows come by amount, highest first: x with 10000 before y with 4000, though y sold more
        // pieces.
        QCOMPARE(c.rows()->data(c.rows()->index(0), ProductSoldsModel::NameRole).toString(), QString("Item x"));
        QCOMPARE(c.rows()->data(c.rows()->index(1), ProductSoldsModel::QuantityTextRole).toString(), QString("4 pcs"));
    }
};

QTEST_MAIN(TestSalesReport)
#include "tst_salesreport.moc"
