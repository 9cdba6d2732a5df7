// The single-object reads behind the dashboard, the sales report and the shift screens, each
// answered with a body that is not what it must carry: every one fails the way a dropped connection
// does, so the screen keeps what it showed (or shows nothing) instead of real zeros.
#include "modules/close-cashier/closecashiercontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/report/sales/salesreportcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

Q_DECLARE_METATYPE(Fault)

namespace {
const QString kOutlet = QStringLiteral(R"({"id":"d1","name":"Pusat"})");

enum class Read { DashboardTotals, DashboardEmptyCheck, DailySales, SalesReportTotals, CurrentShift, ClosedShift };

QJsonObject sale(const QString &date, double amount)
{
    return QJsonObject{{"id", "s-" + date}, {"status", "approved"}, {"date", date}, {"total_amount", amount},
                       {"department", QJsonObject{{"id", "d1"}}}};
}

// Runs a call the answer may fail; whether it failed.
template<class T>
bool fails(QCoro::Task<T> task)
{
    try {
        waitTask(std::move(task));
    } catch (const std::exception &) {
        return true;
    }
    return false;
}
} // namespace

Q_DECLARE_METATYPE(Read)

class TestFigureAnswers : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    ManualClock m_clock;

    bool start()
    {
        const QString today = m_clock.now().date().toString(Qt::ISODate);
        SignedInOffice::User user;
        user.outlet = kOutlet;
        const QJsonObject open{{"id", "sh1"}, {"status", "on_process"}, {"date", today}, {"time", "08:00:00"},
                               {"cash_amount", QJsonObject{{"beginning_balance", 1000}}}};
        const QJsonObject closed{{"id", "sh0"}, {"status", "finished"}, {"date", today}, {"time", "07:00:00"},
                                 {"cash_amount", QJsonObject{{"beginning_balance", 500}, {"ending_balance", 9000}}}};
        const QJsonArray catalogue{QJsonObject{{"id", "c1"}, {"name", "Kopi"},
                                               {"products", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Kopi"}}}}}};
        if (!m_office.start(QJsonObject{{"sales_invoices", QJsonArray{sale(today, 100)}},
                                        {"vemo/product_catalogs", catalogue},
                                        {"shift_managements", QJsonArray{closed, open}}},
                            user))
            return false;
        Preferences::instance()->setString("userRole", R"({"id":"r1","name":"Budi Santoso"})");
        return true;
    }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        m_clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
        Clock::setInstance(&m_clock);
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init() { ConnectivityController::to()->setConnected(true); }
    void cleanup() { Container::instance().reset(); }

    void unreadableAnswersFailAsDropped_data()
    {
        QTest::addColumn<Read>("read");
        QTest::addColumn<Fault>("answer");
        const auto ok = [](const QByteArray &body) { return Fault{.times = -1, .status = 200, .body = body}; };
        const QList<QPair<const char *, Fault>> answers{
            {"dropped connection", Fault{.times = -1, .drop = Fault::DropAfterHandling}},
            {"empty object", ok("{}")},
            {"list", ok("[1,2,3]")},
            {"10 MB of text", ok(QByteArray(10 * 1024 * 1024, 'x'))},
            {"html", ok("<html><body>Maintenance</body></html>")},
            {"wrong types", ok(R"({"id":1,"status":7,"total_amount":"lots","total_transaction":true,"cash_amount":"none",)"
                               R"("2026-03-10":{"total_amount":"lots"}})")},
            {"figures null", ok(R"({"total_amount":null,"total_transaction":null,"status":null})")},
        };
        const QList<QPair<const char *, Read>> reads{
            {"dashboard totals", Read::DashboardTotals}, {"dashboard empty check", Read::DashboardEmptyCheck},
            {"daily sales", Read::DailySales},           {"sales report totals", Read::SalesReportTotals},
            {"current shift", Read::CurrentShift},       {"closed shift", Read::ClosedShift},
        };
        // Read as no shift open and as a period without sales (below).
        const auto readable = [](Read read, const QByteArray &name) {
            return !((read == Read::CurrentShift && (name == "empty object" || name == "figures null"))
                     || (read == Read::DailySales && name == "empty object"));
        };
        for (const auto &[readName, read] : reads) {
            for (const auto &[answerName, answer] : answers) {
                if (readable(read, answerName))
                    QTest::addRow("%s, %s", readName, answerName) << read << answer;
            }
        }
    }
    void unreadableAnswersFailAsDropped()
    {
        QFETCH(Read, read);
        QFETCH(Fault, answer);
        QVERIFY(start());
        switch (read) {
        case Read::DashboardTotals: {
            // The period's figures shown stay; they never turn into a period without sales.
            auto *c = new DashboardsController;
            Container::instance().put(c);
            fails(c->getSelectedTime(Lang::t("daily"), "day", {}));
            QCOMPARE(c->totalSales(), 100.0);
            QCOMPARE(c->transactionCount(), 1);
            Fault f = answer;
            f.queryPattern = QStringLiteral("date");
            m_office->addFault("GET", "/dashboards/total_sales_invoices", f);
            fails(c->getSelectedTime(Lang::t("daily"), "day", {}));
            QCOMPARE(c->totalSales(), 100.0);
            QCOMPARE(c->transactionCount(), 1);
            QVERIFY(!c->isLoadingDashboard());
            break;
        }
        case Read::DashboardEmptyCheck: {
            // No readable count of all sales is no proof of none: the checklist stays away.
            auto *c = new DashboardsController;
            Container::instance().put(c);
            Fault f = answer;
            f.queryPattern = QStringLiteral("^&status=approved$");
            m_office->addFault("GET", "/dashboards/total_sales_invoices", f);
            fails(c->checkEmptyData());
            QVERIFY(!c->isEmpty());
            break;
        }
        case Read::DailySales: {
            auto *c = new DashboardsController;
            Container::instance().put(c);
            QVERIFY(!fails(c->loadDailySales()));
            const QVariantList shown = c->dailySalesEntries();
            QVERIFY(!shown.isEmpty());
            m_office->addFault("GET", "/dashboards/daily_sales", answer);
            QVERIFY(fails(c->loadDailySales()));
            QCOMPARE(c->dailySalesEntries(), shown);
            break;
        }
        case Read::SalesReportTotals: {
            // No totals read: the report holds none, not a total of 0.
            m_office->addFault("GET", "/dashboards/total_sales_invoices", answer);
            SalesReportController c;
            waitTask(c.getTotalSaleData());
            QVERIFY(!c.totalSales().has_value());
            QVERIFY(!c.average().has_value());
            break;
        }
        case Read::CurrentShift: {
            // The open shift held stays open; the answer is not taken for "no shift open".
            auto *c = new DashboardsController;
            Container::instance().put(c);
            QVERIFY(!fails(c->getSummaryCashier()));
            QVERIFY(c->isCashierOpen());
            m_office->addFault("GET", "/shift_managements/current", answer);
            QVERIFY(fails(c->getSummaryCashier()));
            QVERIFY(c->isCashierOpen());
            QVERIFY(!c->isLoadingCashier());
            QVERIFY(Preferences::instance()->getString("cashierManagement").contains("on_process"));
            break;
        }
        case Read::ClosedShift: {
            m_office->addFault("GET", "/shift_managements/sh0", answer);
            CloseCashierController c;
            QVERIFY(fails(c.getCurrentCashierManagement("sh0")));
            QCOMPARE(c.shift().id, QString());
            break;
        }
        }
        // Nothing started by the reads is left running into the next case.
        if (auto *c = Container::instance().find<DashboardsController>())
            QTRY_VERIFY(!c->isLoadingDashboard() && !c->isLoadingCashier());
    }

    // The current shift answered without a status (a missing or null text is empty) is no shift
    // open: the load goes on to the period's figures.
    void noCurrentShift_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("a message only") << QByteArray(R"({"message":"no active shift"})");
        QTest::newRow("status null") << QByteArray(R"({"status":null,"total_amount":null})");
        QTest::newRow("empty status") << QByteArray(R"({"status":""})");
    }
    void noCurrentShift()
    {
        QFETCH(QByteArray, body);
        QVERIFY(start());
        m_office->addFault("GET", "/shift_managements/current", Fault{.times = -1, .status = 200, .body = body});
        auto *c = new DashboardsController;
        Container::instance().put(c);
        m_office->clearRequests();
        QVERIFY(!fails(c->getSelectedTime(Lang::t("daily"), "day", {})));
        QVERIFY(!c->isCashierOpen());
        QCOMPARE(c->totalSales(), 100.0);
        int periods = 0;
        for (const LoggedRequest &r : m_office->requests())
            periods += r.path == "/dashboards/total_sales_invoices" && r.query.contains("date");
        QCOMPARE(periods, 2); // the period and the one before
        const QJsonObject stored = QJsonDocument::fromJson(Preferences::instance()->getString("cashierManagement").toUtf8()).object();
        QCOMPARE(stored.value("status").toString(), QString());
        QTRY_VERIFY(!c->isLoadingDashboard() && !c->isLoadingCashier());
    }

    // Which days the daily sales hold is the server's choice, and a day's figure may be null: a day
    // without a figure, or a period without sales, not a failure.
    void dailySalesAsTheServerAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QVariantList>("amounts");
        QTest::newRow("no day") << QByteArray("{}") << QStringList() << QVariantList();
        QTest::newRow("a day null")
            << QByteArray(R"({"2026-03-09":{"total_amount":null},"2026-03-10":{"total_amount":100}})")
            << QStringList{"2026-03-09", "2026-03-10"} << QVariantList{QVariant(), 100.0};
        QTest::newRow("a day without its figure")
            << QByteArray(R"({"2026-03-10":{}})") << QStringList{"2026-03-10"} << QVariantList{QVariant()};
    }
    void dailySalesAsTheServerAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, days);
        QFETCH(QVariantList, amounts);
        QVERIFY(start());
        auto *c = new DashboardsController;
        Container::instance().put(c);
        m_office->addFault("GET", "/dashboards/daily_sales", Fault{.times = -1, .status = 200, .body = body});
        QVERIFY(!fails(c->loadDailySales()));
        const QVariantList shown = c->dailySalesEntries();
        QCOMPARE(shown.size(), days.size());
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown.at(i).toMap().value("date").toString(), days.at(i));
            QCOMPARE(shown.at(i).toMap().value("total_amount"), amounts.at(i));
        }
    }

    // A body that is no object of days still fails, and the days shown stay.
    void dailySalesThatAreNoDays_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a day that is no object") << QByteArray(R"({"2026-03-10":100})");
        QTest::newRow("a figure that is no number") << QByteArray(R"({"2026-03-10":{"total_amount":"lots"}})");
        QTest::newRow("a list of days") << QByteArray(R"([{"2026-03-10":{"total_amount":100}}])");
    }
    void dailySalesThatAreNoDays()
    {
        QFETCH(QByteArray, body);
        QVERIFY(start());
        auto *c = new DashboardsController;
        Container::instance().put(c);
        QVERIFY(!fails(c->loadDailySales()));
        const QVariantList shown = c->dailySalesEntries();
        m_office->addFault("GET", "/dashboards/daily_sales", Fault{.times = -1, .status = 200, .body = body});
        QVERIFY(fails(c->loadDailySales()));
        QCOMPARE(c->dailySalesEntries(), shown);
    }
};

QTEST_GUILESS_MAIN(TestFigureAnswers)
#include "tst_figureanswers.moc"
