// The wipe guard against the stand-in back office: what a change of company or outlet sends first,
// when it asks, what cancel and confirm leave, and that it waits for a running download or upload.

#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "sync/wipeguard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {
// Both companies carry the same e-mail, so a change from one to the other keeps the user. The slug
// is what numbersIn() matches against the request header.
const QString kCompanyA = QStringLiteral(R"({"id":"c-a","slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko"}})");
const QString kCompanyB = QStringLiteral(R"({"id":"c-b","slug":"lain.demo","email":"a@toko.test","company":{"name":"Lain"}})");

SalesInvoice unsentInvoice(const QString &number)
{
    SalesInvoice i;
    i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    i.number = number;
    i.type = QStringLiteral("sales_invoices");
    i.status = QStringLiteral("approved");
    i.paymentStatus = QStringLiteral("paid");
    i.date = QStringLiteral("2026-03-01");
    i.time = QStringLiteral("09:00:00");
    i.totalAmount = 15000;
    i.synced = false;
    i.isEdit = false;
    return i;
}

Order unsentOrder(const QString &number)
{
    Order o;
    o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    o.number = number;
    o.status = QStringLiteral("on_process");
    o.date = QStringLiteral("2026-03-02");
    o.time = QStringLiteral("12:00:00");
    o.totalAmount = 25000;
    o.synced = false;
    o.isEdit = false;
    return o;
}

// What a question was asked with, and the answers to give, in order.
struct Asker
{
    QList<QPair<int, int>> asked;
    QList<bool> answers;

    // The returned function points back to this Asker, so the Asker has to outlive the guard that
    // uses it; tests declare it before the guard.
    WipeGuard::Question question()
    {
        return [this](int sales, int orders) -> QCoro::Task<bool> {
            asked.append({sales, orders});
            // Gives the event loop a turn, so the answer arrives later, as from a dialog, and the
            // guard has to wait for it.
            co_await Clock::instance()->sleep(0);
            // With no answer left the question counts as cancelled, so where no question is
            // expected, asking one spoils the wipe's result as well.
            co_return answers.isEmpty() ? false : answers.takeFirst();
        };
    }
};
} // namespace

class TestWipeGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(QJsonDocument::fromJson(R"({
            "companies": [{"slug": "toko.demo", "name": "Toko"}, {"slug": "lain.demo", "name": "Lain"}],
            "users": [{"email": "a@toko.test", "password": "x", "companies": ["toko.demo", "lain.demo"]}],
            "data": {"toko.demo": {"sales_invoices": [], "orders": []}, "lain.demo": {"sales_invoices": [], "orders": []}}
        })").object());
        QVERIFY(m_office.listen());
        // m_online is read at the moment of the probe, so a test can go offline or online between
        // two steps by setting it.
        m_calls.setReachability([this]() -> QCoro::Task<bool> { co_return m_online; });
        Upload::setCalls(&m_calls);
    }

    void cleanupTestCase()
    {
        Upload::setCalls(nullptr);
        DBProvider::db().close();
    }

    void init()
    {
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), "a@toko.test", kCompanyA,
                 R"({"id":"d1","name":"Pusat"})");
        DBProvider::db().deleteAll(true);
        // A wipe leaves printers in place, so those of earlier rows are deleted here one by one;
        // wipe() expects to find exactly one.
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList())
            DBProvider::db().settingPrinterDelete(p.id);
        m_online = true;
        m_office.clearFaults();
        m_office.clearRequests();
    }

    // Each case: one unsent sale and one unsent order made in company A, a guard taken while A is
    // stored, then the road to the wipe.
    void wipe_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("otherStored");   // company B stored before the wipe
        QTest::addColumn<bool>("drawerConfirmed");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("sentToA"); // numbers that reached A on the stand-in
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("wiped");

        const QStringList both{"INV-1", "ORD-1"};
        const QStringList none;
        QTest::newRow("online: sent under A, no question") << true << false << false << QList<bool>{} << both << false << true;
        QTest::newRow("offline: asked, confirmed") << false << false << false << QList<bool>{true} << none << true << true;
        QTest::newRow("offline: asked, cancelled") << false << false << false << QList<bool>{false} << none << true << false;
        // Online, yet nothing may go out: the documents were made in A, and B is the company
        // stored by now.
        QTest::newRow("B stored already: nothing sent, asked") << true << true << false << QList<bool>{true} << none << true << true;
        QTest::newRow("B stored already: cancelled") << true << true << false << QList<bool>{false} << none << true << false;
        // The list of answers is empty, so a question would be answered with no and the row would
        // fail.
        QTest::newRow("drawer's warning confirmed: not asked") << true << true << true << QList<bool>{} << none << false << true;
    }

    // The order of steps matters: the documents are saved first so that the drawer's confirmation
    // covers them, the guard is made while A is stored, and after that B may take A's place. With
    // the last two swapped, the guard would not live through a change of company.
    void wipe()
    {
        QFETCH(bool, online);
        QFETCH(bool, otherStored);
        QFETCH(bool, drawerConfirmed);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, sentToA);
        QFETCH(bool, asked);
        QFETCH(bool, wiped);

        DB().salesInvoiceAdd(unsentInvoice("INV-1"));
        DB().orderInvoiceReplace(unsentOrder("ORD-1"));
        // The unit stands for data a wipe removes, the printer for settings it keeps.
        Unit u;
        u.id = "u1";
        DB().unitAdd(u);
        PrinterSetting printer;
        printer.id = "p1";
        printer.type = "cashier";
        DB().settingPrintersAdd(printer);
        Preferences *prefs = Preferences::instance();
        // A wipe treats the two keys differently: the first stays with the value false, the second
        // is removed.
        prefs->setBool("isProductSyncComplete", true);
        prefs->setString("contacts_lastNextLoadmore", "http://x/next");
        m_online = online;
        if (!online) // the order walk asks no probe: its requests fail instead
            m_office.addFault("POST", "/orders", Fault{-1, 503, R"({"error":{"code":503,"message":"offline"}})"});
        if (drawerConfirmed)
            WipeGuard::confirmDiscard();

        Asker asker;
        asker.answers = answers;
        WipeGuard guard(asker.question());
        if (otherStored)
            prefs->setString("company", kCompanyB);
        // Taken after the company may have changed, so a cancelled wipe is measured against the
        // state it started from.
        const QMap<QString, QString> before = snapshot();
        const bool done = waitTask(guard.wipe());

        QCOMPARE(done, wiped);
        QCOMPARE(numbersIn("toko.demo"), sentToA);
        QCOMPARE(numbersIn("lain.demo"), QStringList{});
        using Asked = QList<QPair<int, int>>;
        const Asked expectedQuestions = asked ? Asked{{1, 1}} : Asked{};
        QCOMPARE(asker.asked, expectedQuestions);
        QCOMPARE(DB().settingPrinterList().size(), 1);
        if (!wiped) {
            QCOMPARE(snapshot(), before);
            QCOMPARE(waiting(), std::make_pair(1, 1));
            QVERIFY(DB().unitAvailable());
            return;
        }
        QCOMPARE(waiting(), std::make_pair(0, 0));
        // No filter is set: waiting() would be zero for documents already sent, so this checks
        // that sent rows are gone as well.
        QueryParam all;
        QVERIFY(DB().getLocalSalesInvoice(all).isEmpty());
        QVERIFY(!DB().unitAvailable());
        QVERIFY(prefs->contains("isProductSyncComplete"));
        // The default is true, so a missing key cannot pass for a stored false.
        QCOMPARE(prefs->getBool("isProductSyncComplete", true), false);
        QVERIFY(!prefs->contains("contacts_lastNextLoadmore"));
    }

    // One confirmation covers the rest of a choice: a later guard (the outlet list's) neither asks
    // again nor sends the let-go documents under the company stored by then.
    void oneConfirmationCoversTheChoice()
    {
        DB().salesInvoiceAdd(unsentInvoice("INV-2"));
        m_online = false;
        m_office.addFault("POST", "/orders", Fault{-1, 503, R"({"error":{"code":503,"message":"offline"}})"});
        Asker first;
        first.answers = {true};
        WipeGuard companyStep(first.question());
        QVERIFY(waitTask(companyStep.settle()));
        QCOMPARE(first.asked.size(), 1);

        // With B stored and the office online again a post could now succeed, so the empty list
        // for B shows that the sale was held back and not just unable to go.
        Preferences::instance()->setString("company", kCompanyB);
        m_online = true;
        Asker second;
        WipeGuard outletStep(second.question());
        QVERIFY(waitTask(outletStep.wipe()));
        QVERIFY(second.asked.isEmpty());
        QCOMPARE(numbersIn("lain.demo"), QStringList{});
        QCOMPARE(waiting(), std::make_pair(0, 0));
    }

    // A confirmation covers the documents it was given for: one made later is asked about.
    void laterDocumentIsAskedAbout()
    {
        DB().salesInvoiceAdd(unsentInvoice("INV-3"));
        WipeGuard::confirmDiscard();
        // With no company stored the sales are expected to stay unsent although the probe says
        // online, so the guard comes to its question.
        Preferences::instance()->remove("company");
        DB().salesInvoiceAdd(unsentInvoice("INV-4"));
        Asker asker;
        WipeGuard guard(asker.question());
        QVERIFY(!waitTask(guard.wipe()));
        // Both sales are counted in one question, the confirmed INV-3 as well as the later INV-4.
        QCOMPARE(asker.asked, (QList<QPair<int, int>>{{2, 0}}));
        QCOMPARE(waiting(), std::make_pair(2, 0));
    }

    // A running download or upload is waited for, and its flag is left to it.
    void waitsForRunningSync_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("download") << "isSync";
        QTest::newRow("sales upload") << "isSyncLocalSales";
        QTest::newRow("order upload") << "isSyncLocalOrder";
    }

    void waitsForRunningSync()
    {
        QFETCH(QString, flag);
        Unit u;
        u.id = "u2";
        DB().unitAdd(u);
        ConnectivityController *c = ConnectivityController::to();
        // The flag is set by hand in place of a real download or upload, so it has to be cleared
        // by hand below.
        c->onChange(flag, true);
        // No unsent document is stored here, so the guard gets an empty question.
        WipeGuard guard({});
        bool done = false;
        // The coroutine works on captured references and on the lambda itself, so run, guard and
        // done must stay alive until it ends; they are locals declared before the task.
        auto run = [&]() -> QCoro::Task<> {
            co_await guard.wipe();
            done = true;
        };
        auto running = run();
        QTest::qWait(300);
        QVERIFY(!done);
        QVERIFY(DB().unitAvailable());
        const bool stillSet = flag == u"isSync" ? c->isSync() : flag == u"isSyncLocalSales" ? c->isSyncLocalSales() : c->isSyncLocalOrder();
        QVERIFY(stillSet);
        c->onChange(flag, false);
        QTRY_VERIFY(done);
        QVERIFY(!DB().unitAvailable());
    }

private:
    static DBProvider &DB() { return DBProvider::db(); }

    // The documents this test posted under the company, as the stand-in accepted them.
    QStringList numbersIn(const QString &slug) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.method == u"POST" && (r.path == u"/sales_invoices" || r.path == u"/orders")
                && r.headers.value("slug") == slug && r.status / 100 == 2)
                out << r.json().toObject().value("number").toString();
        }
        out.sort();
        return out;
    }

    // Sales first, then orders: one unsent sale and no order gives {1, 0}.
    static std::pair<int, int> waiting() { return {WipeGuard::waitingSales(), WipeGuard::waitingOrders()}; }

    static QMap<QString, QString> snapshot()
    {
        QMap<QString, QString> out;
        Preferences *prefs = Preferences::instance();
        for (const QString &key : prefs->keys())
            out.insert(key, prefs->getString(key));
        return out;
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    RepositoryUploadCalls m_calls;
    bool m_online = true;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestWipeGuard)
#include "tst_wipeguard.moc"
