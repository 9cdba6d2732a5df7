// Figures shown for a period are the answers to the latest choice: an answer for a period that was
// left while it was on its way comes back late, out of order, and is dropped. The dashboard and every
// report that steps its period, stepped back twice quickly on the stand-in office.
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/report/bestselling/bestsellingcontroller.h"
#include "modules/report/cashier-history/cashierhistorycontroller.h"
#include "modules/report/sales/salesreportcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>

namespace {
const QString kOutlet = QStringLiteral(R"({"id":"out-1","name":"Toko Pusat"})");
const QString kRole = QStringLiteral(R"({"id":"role-own","name":"Sari Kasir","role":{"id":"r","is_admin":true}})");

QJsonObject sale(const QString &id, const QString &day, double total, const QString &product, double quantity)
{
    const QJsonObject line{{"product", QJsonObject{{"id", product}, {"name", "Item " + product}}},
                           {"unit", QJsonObject{{"id", "pcs"}, {"name", "pcs"}}},
                           {"quantity", quantity},
                           {"unit_price", total / quantity}};
    return QJsonObject{{"id", id}, {"status", "approved"}, {"date", day}, {"total_amount", total},
                       {"department", QJsonObject{{"id", "out-1"}}}, {"line_items", QJsonArray{line}}};
}

QJsonObject shift(const QString &id, const QString &time)
{
    return QJsonObject{{"id", id}, {"status", "finished"},
                       {"created", QJsonObject{{"time", time}, {"user", QJsonObject{{"id", "role-own"}}}}},
                       {"updated", QJsonObject{{"time", time}}}};
}

QString productNames(const std::optional<ProductSolds> &page)
{
    QStringList names;
    if (page) {
        for (const ProductSoldsItem &item : page->results)
            names << item.product.name.value_or(QString());
    }
    return names.join(u',');
}

// A holder of a period and what it shows of it.
struct Holder
{
    ReportPeriod *period = nullptr;
    std::function<QString()> shown;
};

Holder make(const QString &kind)
{
    Container &c = Container::instance();
    if (kind == u"dashboard") {
        auto *d = new DashboardsController;
        c.put(d);
        return {d, [d] {
                    QStringList days;
                    for (const QVariant &e : d->dailySalesEntries())
                        days << e.toMap().value("date").toString() + "=" + e.toMap().value("total_amount").toString();
                    return QStringLiteral("total %1, %2 sales, before %3; daily %4")
                        .arg(d->totalSales())
                        .arg(d->transactionCount())
                        .arg(d->previousTotalSales())
                        .arg(days.join(u' '));
                }};
    }
    if (kind == u"sales report") {
        auto *s = new SalesReportController;
        c.put(s);
        return {s, [s] {
                    return QStringLiteral("total %1 of %2; %3")
                        .arg(s->totalSales() ? s->totalSales()->totalAmount : -1)
                        .arg(s->transactionCount())
                        .arg(productNames(s->productSolds()));
                }};
    }
    if (kind == u"best selling") {
        auto *b = new BestSellingController;
        c.put(b);
        return {b, [b] { return productNames(b->productSolds()); }};
    }
    auto *h = new CashierHistoryController;
    c.put(h);
    h->getUserRole();
    return {h, [h] {
                QStringList ids;
                for (const CashierManagement &s : h->cashierManagements().results)
                    ids << s.id;
                return ids.join(u',');
            }};
}
} // namespace

class TestLateAnswers : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    ManualClock m_clock{QDateTime(QDate(2026, 3, 12), QTime(10, 0))};

private slots:
    // One office for every row: a late answer still on its way when a row ends reaches it, not a
    // closed port. The rows only read it.
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
        SignedInUser user;
        user.outlet = kOutlet;
        QVERIFY(m_office.start(
            QJsonObject{{"sales_invoices", QJsonArray{sale("a", "2026-03-10", 10000, "x", 2), sale("b", "2026-03-11", 4000, "y", 4)}},
                        {"shift_managements", QJsonArray{}}},
            user));
        QVERIFY(m_office->insertStamped(SignedInOffice::kSlug, "shift_managements", shift("s10", "2026-03-10T08:00:00.000Z")));
        QVERIFY(m_office->insertStamped(SignedInOffice::kSlug, "shift_managements", shift("s11", "2026-03-11T08:00:00.000Z")));
        Preferences::instance()->setString("userRole", kRole);
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init() { Navigator::instance().reset(); }
    void cleanup()
    {
        Container::instance().reset();
        m_office->clearFaults();
        m_office->releaseHeld();
    }

    // Back from 12 to 11 March, then at once to 10 March; 11 March's answers come back last.
    void lateAnswerOfAnEarlierStep_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tenthOfMarch");
        QTest::addColumn<QString>("unawaited"); // a late call the step does not wait for
        QTest::newRow("dashboard") << "dashboard" << "total 10000, 1 sales, before 0; daily 2026-03-10=10000"
                                   << "/dashboards/daily_sales";
        QTest::newRow("sales report") << "sales report" << "total 10000 of 1; Item x" << "";
        QTest::newRow("best selling") << "best selling" << "Item x" << "";
        QTest::newRow("shift history") << "shift history" << "s10" << "";
    }
    void lateAnswerOfAnEarlierStep()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tenthOfMarch);
        QFETCH(QString, unawaited);
        bool unawaitedAnswered = unawaited.isEmpty();
        connect(m_office.get(), &BackOffice::requestAnswered, this, [&](const LoggedRequest &r) {
            if (r.path == unawaited && r.query.contains("2026-03-11"))
                unawaitedAnswered = true;
        });
        const Holder holder = make(kind);
        ReportPeriod *p = holder.period;
        waitTask(p->getSelectedTime(Lang::t("daily"), "day", {}));
        QCOMPARE(p->startDate(), QString("2026-03-12"));

        // Every answer asked for 11 March (from that day on) waits until released.
        m_office->addFault("GET", ".*", Fault{.times = -1, .queryPattern = "gte[^=]*=2026-03-11", .held = true});
        p->setIsBefore(true); // as the back arrow does before it steps
        QCoro::Task<> first = p->stepBy(-1);
        p->setIsBefore(true);
        waitTask(p->stepBy(-1));
        QCOMPARE(p->startDate(), QString("2026-03-10"));
        QTRY_COMPARE(holder.shown(), tenthOfMarch);

        m_office->clearFaults();
        m_office->releaseHeld();
        waitTask(std::move(first));
        QTRY_VERIFY(unawaitedAnswered);
        QCOMPARE(p->startDate(), QString("2026-03-10"));
        QCOMPARE(holder.shown(), tenthOfMarch);
        QVERIFY(!p->isLoading());
    }

    // Back from 12 to 11 March, then forward to 12 again: 11 March's previous period (10 March) is
    // answered last, after 12 March's figures are shown, and is dropped.
    void olderLoadsPreviousPeriodComesLast()
    {
        const Holder holder = make("dashboard");
        ReportPeriod *p = holder.period;
        waitTask(p->getSelectedTime(Lang::t("daily"), "day", {}));
        const QString twelfth = QStringLiteral("total 0, 0 sales, before 4000; daily 2026-03-12=0");
        QTRY_COMPARE(holder.shown(), twelfth);

        bool heldAsked = false;
        const QMetaObject::Connection asked = connect(m_office.get(), &BackOffice::requestReceived, this, [&](const LoggedRequest &r) {
            heldAsked = heldAsked || (r.path == "/dashboards/total_sales_invoices" && r.query.contains("2026-03-10"));
        });
        m_office->addFault("GET", "/dashboards/total_sales_invoices",
                           Fault{.times = -1, .queryPattern = "gte[^=]*=2026-03-10", .held = true});
        p->setIsBefore(true);
        QCoro::Task<> older = p->stepBy(-1);
        QTRY_VERIFY(heldAsked); // 11 March's own figures came, its previous period waits
        disconnect(asked);
        QCOMPARE(p->startDate(), QString("2026-03-11"));
        p->setIsBefore(false);
        waitTask(p->stepBy(1));
        QCOMPARE(p->startDate(), QString("2026-03-12"));
        QTRY_COMPARE(holder.shown(), twelfth);

        m_office->clearFaults();
        QCOMPARE(m_office->releaseHeld(), 1);
        waitTask(std::move(older));
        QCOMPARE(holder.shown(), twelfth);
        QVERIFY(!p->isLoading());
    }
};

QTEST_GUILESS_MAIN(TestLateAnswers)
#include "tst_lateanswers.moc"
