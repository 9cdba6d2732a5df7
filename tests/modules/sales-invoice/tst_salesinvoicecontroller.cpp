// The sales list: the server's page and the local sales grouped by day, the tidying of the local
// table on an online read, delete, the search wait, the unsent sales, reprint and e-mail, over
// the stand-in back office and a temporary local store.
#include "groupstext.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"

#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/notifier.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/printer/documents/writebleprinter.h"
#include "modules/sales-invoice/controllers/salesneighbours.h"
#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// Lets a server fault be a column in the data tables below and be read back with QFETCH.
Q_DECLARE_METATYPE(Fault)

namespace {

// The signed-in outlet. Its id o1 is also the department of the sales made by sale() and the
// department[id] in the list's path, so the made sales belong to this outlet.
const QString kOutlet = QStringLiteral(R"({"id":"o1","name":"Pusat"})");

// A sale as the server would send it. The customer's name is fixed, and the e-mail case relies on
// it for its subject line.
QJsonObject sale(const QString &id, const QString &number, const QString &date, const QString &time,
                 double total = 10000, const QString &status = QStringLiteral("approved"))
{
    return {{"id", id},       {"number", number},       {"date", date},
            {"time", time},   {"status", status},       {"total_amount", total},
            {"customer", QJsonObject{{"name", "Budi"}}}, {"department", QJsonObject{{"id", "o1"}}}};
}

// A row made on the device, not yet uploaded unless told.
SalesInvoice localSale(QJsonObject json, bool synced = false, const QString &error = QString())
{
    // These overwrite whatever the JSON held, so a sale taken from serverSales() can be turned
    // into an unsent row. isEdit follows synced: an uploaded row has both set, a new one neither.
    json.insert("synced", synced);
    json.insert("isEdit", synced);
    json.insert("error_message", error);
    return SalesInvoice::fromJson(json);
}

void store(const SalesInvoice &s)
{
    DBProvider::db().salesInvoiceAdd(s);
}

// Looks through the same query that feeds the list, so a sale the listing leaves out, such as a
// draft, counts as absent here even if the table holds it. The result is a copy taken at the
// moment of the call.
std::optional<SalesInvoice> row(const QString &id)
{
    for (const SalesInvoice &s : DBProvider::db().getLocalSalesInvoice(QueryParam{})) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

QStringList numbersOf(const QList<SalesInvoice> &sales)
{
    QStringList out;
    for (const SalesInvoice &s : sales)
        out << s.number;
    return out;
}


// Waits until the store's writer thread has done what it was handed (an online read's copies).
void writerDone()
{
    // Queues an empty job and waits for it. As the writer takes its jobs in turn, everything
    // handed over earlier is finished by then.
    DBProvider::db().bulkWriter().run([] {}).waitForFinished();
}

// Holds the store's writer thread: what it is handed waits until release(). Released as it goes,
// once the writer has done what it was handed meanwhile.
class WriterHold
{
public:
    // The job blocks the writer on the semaphore. It captures its own share of the gate, so the
    // semaphore stays alive for as long as the job needs it, even past this object.
    WriterHold() { DBProvider::db().bulkWriter().run([gate = m_gate] { gate->acquire(); }); }
    ~WriterHold()
    {
        release();
        writerDone();
    }
    void release()
    {
        // Only the first call lets the job go. Cases release by hand at the point they care about
        // and the destructor releases again, which then does nothing; it matters when a failed
        // check leaves the case early with the writer still blocked.
        if (!std::exchange(m_released, true))
            m_gate->release();
    }

private:
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_released = false;
};

// Stands in for the open orders as the sales list sees them: it offers the orders a case puts in
// and counts how often the detail was asked to close.
class OpenOrdersDouble : public OpenOrdersView
{
public:
    QList<Order> orders;
    int closed = 0;
    QList<Order> openOrders() const override { return orders; }
    void closeOrderDetail() override { ++closed; }
};

// A receipt body short enough to compare whole, holding one value from the sale and one from the
// company, so the mail shows that both reached the template.
class TemplateDouble : public ReceiptEmailTemplate
{
public:
    QString orderReceipt(const SalesInvoice &s, const Company &c) const override
    {
        return "<p>" + s.number + " " + c.company.name + "</p>";
    }
};

// The device counts as online when the probe reaches the stand-in, offline when nothing answers.
void setReachable(const BackOffice &office, bool online)
{
    QString address = QStringLiteral("127.0.0.1:%1").arg(office.port());
    if (!online) {
        // Offline is made by probing an address where nothing answers, while the office keeps
        // running. A request sent in spite of that would still appear in its log, which is how the
        // offline rows can check for none.
        address = unreachableAddress();
    }
    InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", address);
    // Thirty seconds is far more than a local probe needs, so a slow machine does not turn an
    // online row into an offline one.
    InstallSettings::instance().set("reachability", "TIMEOUT_MS", "30000");
}

} // namespace

class TestSalesInvoiceController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QList<Notifier::Snack> m_snacks;

    // Server days: 2026-03-05 (INV-3 at 15:00, INV-2 at 09:00) and 2026-03-04 (INV-1).
    static QJsonArray serverSales()
    {
        // Deliberately not newest first, so the order seen in the list has to come from sorting.
        // s4 is a draft and should never be listed; index 1 is s2, which several cases below pick
        // by position.
        return {sale("s1", "INV-1", "2026-03-04", "10:00:00", 10000), sale("s2", "INV-2", "2026-03-05", "09:00:00", 20000),
                sale("s3", "INV-3", "2026-03-05", "15:00:00", 30000),
                sale("s4", "INV-4", "2026-03-05", "16:00:00", 5000, "draft")};
    }

    // Filters by the start of the path, so the list, a single sale and its delete all count under
    // the default prefix. Cases that want just one of them choose by method.
    QList<LoggedRequest> requests(const QString &method, const QString &prefix = "/sales_invoices") const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(prefix))
                out << r;
        }
        return out;
    }

    QStringList texts(Notifier::Kind kind) const
    {
        QStringList out;
        for (const Notifier::Snack &s : m_snacks) {
            if (s.kind == kind)
                out << s.text;
        }
        return out;
    }

    // Called by each case itself and not by init(), since cases differ in reachability and in the
    // sales the office holds. The office comes first because the addresses set below are built
    // from its port and URL.
    void start(bool online = true, const QJsonArray &sales = serverSales())
    {
        SignedInOffice::User user;
        user.outlet = kOutlet;
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", sales}}, user));
        setReachable(*m_office, online);
        InstallSettings::instance().set("prod", "NOTIFICATION_URL", m_office->apiUrl() + "/notification-service");
        InstallSettings::instance().set("mail", "NO_REPLY_SENDER", "no-reply@mail.test");
        // The notification address and the sender were just written to the settings; the
        // configuration has to be read again before the controller can use them.
        Config::reload();
        // An earlier read's copies are stored before the store is emptied, not into the next test's.
        writerDone();
        DBProvider::db().deleteAll(true);
        // Printers are removed one by one after the general clearing, so the reprint cases find
        // exactly the printers they add and in the order they add them.
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList())
            DBProvider::db().settingPrinterDelete(p.id);
        // Last, so that a message shown while the case was being set up is not counted as one of
        // its own.
        m_snacks.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator::instance().addRoute("/home", QUrl("qrc:/none.qml"));
        Navigator::instance().addRoute("/printer_create_view", QUrl("qrc:/none.qml"));
        // Connected once for the whole run; start() empties the list for each case. The test
        // object is the context, so the connection ends with it.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
    }
    void cleanupTestCase() { DBProvider::db().close(); }
    void init()
    {
        Navigator::instance().reset();
        Navigator::instance().go("/home");
    }

    void theListPathEncodesTheSearchAndKeepsTheFilter()
    {
        start();
        QueryParam q = SalesInvoiceController::firstPage("a b&c");
        q.filter = "&status[$ne]=draft";
        // The two parts are treated differently on purpose: the typed text is encoded, so its
        // ampersand becomes %26 and cannot begin a new parameter, while the filter is already
        // query text and goes in untouched, with its own leading ampersand.
        QCOMPARE(SalesInvoicesRepository::listPath(q),
                 "/sales_invoices?search[date,number,customer.name,project.name,total_amount_origin,description]=a%20b%26c"
                 "&is_exclude_beginning_balance=true&status[$ne]=draft&includes[line_items,others,other_fields,payments]=true"
                 "&department[id]=o1&sort[date]=-1&sort[time]=-1");
    }

    // The opening-balance documents the list leaves out are left out by the server too.
    void openingBalancesStayOffTheList()
    {
        QJsonObject opening = sale("s9", "OB-1", "2026-03-01", "00:00:00", 50000);
        opening.insert("is_beginning_balance", true);
        QJsonArray sales = serverSales();
        sales.append(opening);
        start(true, sales);
        SalesInvoiceController c;
        waitTask(c.getAPI(SalesInvoiceController::firstPage()));
        // Guards the loop below, which would pass on an empty list without having compared
        // anything.
        QVERIFY(!c.invoices().isEmpty());
        for (const SalesInvoice &s : c.invoices())
            QVERIFY2(s.number != u"OB-1", "an opening balance was listed");
    }

    // Online: the server's page grouped by day, the local approved sales behind it with the unsent counted.
    // Offline: the approved local sales only, newest first, grouped by day.
    void theListGroupedByDay_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("invoices");
        // The two columns differ online: the groups on screen are the server's page, while
        // invoices() also holds the unsent L-2, which the server does not know. Offline both come
        // from the local table.
        QTest::newRow("online: the server's page") << true << "2026-03-05: INV-3 INV-2 | 2026-03-04: INV-1"
                                                   << QStringList{"L-2", "INV-3", "INV-2", "INV-1"};
        QTest::newRow("offline: the approved local sales")
            << false << "2026-03-06: L-2 | 2026-03-05: INV-3 INV-2 | 2026-03-04: INV-1"
            << QStringList{"L-2", "INV-3", "INV-2", "INV-1"};
    }
    void theListGroupedByDay()
    {
        QFETCH(bool, online);
        QFETCH(QString, groups);
        QFETCH(QStringList, invoices);
        start(online);
        for (const QJsonValue &v : serverSales()) {
            if (v.toObject().value("status").toString() == "approved")
                store(localSale(v.toObject(), true));
        }
        store(localSale(sale("l2", "L-2", "2026-03-06", "08:00:00")));
        // A local draft, newer than everything else. It has to be missing from the groups, the
        // list and the unsent count alike, which is why that count is 1 and not 2.
        store(localSale(sale("l3", "L-3", "2026-03-06", "09:00:00", 1, "draft")));

        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        QCOMPARE(groupsText(c.groupedInvoices()), groups);
        QCOMPARE(numbersOf(c.invoices()), invoices);
        QCOMPARE(c.unpostedCount(), 1);
        QVERIFY(c.hasUnposted());
        QVERIFY(!c.isLoading());
        // Offline not a single request may be made, so the list does not depend on one failing
        // first.
        QCOMPARE(requests("GET").size(), online ? 2 : 0); // the page, then the unsent L-2's number
    }

    // What an online read leaves of one local row.
    void theLocalTableAfterAnOnlineRead_data()
    {
        QTest::addColumn<QJsonObject>("local");
        QTest::addColumn<bool>("synced");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("lookupFails");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<double>("total"); // of the row kept
        QTest::addColumn<bool>("unanswered"); // a post of the row went out without an answer
        // The local copy has the total 99 and the server's has 20000, so the total of the row left
        // behind tells which of the two it is.
        const QJsonObject inv2 = sale("s2", "INV-2", "2026-03-05", "09:00:00", 99);
        QTest::newRow("uploaded row: the server's copy replaces it") << inv2 << true << "" << false << true << 20000.0 << false;
        QTest::newRow("unsent row under a server id: never replaced")
            << inv2 << false << "timeout" << false << true << 99.0 << true;
        const QJsonObject lost = sale("l1", "INV-1", "2026-03-04", "10:00:00", 10000);
        QTest::newRow("unsent, the server's same sale: the lost answer's row goes")
            << lost << false << "" << false << false << 0.0 << true;
        // Another device's sale alike in all it holds: this one never reached the server.
        QTest::newRow("unsent, never sent, the server's alike sale: kept")
            << lost << false << "" << false << true << 10000.0 << false;
        QTest::newRow("unsent, same number made at another time: kept")
            << sale("l1", "INV-1", "2026-03-04", "10:00:01", 10000) << false << "" << false << true << 10000.0 << true;
        QTest::newRow("unsent, same number, another total: kept")
            << sale("l1", "INV-1", "2026-03-04", "10:00:00", 10500) << false << "" << false << true << 10500.0 << true;
        QTest::newRow("held clash: kept") << lost << false << "number INV-1 is already used" << false << true << 10000.0 << true;
        QTest::newRow("the look-up fails: kept") << lost << false << "" << true << true << 10000.0 << true;
    }
    void theLocalTableAfterAnOnlineRead()
    {
        QFETCH(QJsonObject, local);
        QFETCH(bool, synced);
        QFETCH(QString, error);
        QFETCH(bool, lookupFails);
        QFETCH(bool, kept);
        QFETCH(double, total);
        QFETCH(bool, unanswered);
        start();
        store(localSale(local, synced, error));
        // The row alone does not show whether a post of it ever left the device; this preference,
        // holding the sale's id, does. It is what separates the lost answer's row, which goes,
        // from an identical one that was never sent, which stays.
        if (unanswered) // as the upload leaves it when a post's answer is lost
            Preferences::instance()->setString("upload_unanswered_sales", local["id"].toString());
        if (lookupFails)
            m_office->addFault("GET", "/sales_invoices", Fault{.times = -1, .drop = Fault::DropAfterHandling,
                                                               .queryPattern = "INV-1"});

        SalesInvoiceController c;
        waitTask(c.getAPI(SalesInvoiceController::firstPage()));
        const std::optional<SalesInvoice> got = row(local["id"].toString());
        // Removal is allowed only when the number, the time and the total agree, a post went
        // unanswered and no clash is recorded on the row. Each kept row in the table breaks one of
        // these or loses the look-up, since removing a sale the server lacks would lose it for
        // good.
        QCOMPARE(got.has_value(), kept);
        if (kept) {
            QCOMPARE(got->totalAmount, total);
            QCOMPARE(got->isSynced(), synced);
        }
        // The other server sales are stored as synced copies.
        QVERIFY(row("s3") && row("s3")->isSynced() && row("s3")->isEdited());
        QVERIFY(!row("s4")); // a draft is not listed
    }

    // Online the page's rows show at once; the store takes the server's copies in place of its
    // synced rows behind them, all in one go: until then a read finds the table as it was.
    void thePagesRowsShowBeforeTheStoreTakesItsCopies()
    {
        start();
        store(localSale(sale("s0", "INV-0", "2026-03-01", "08:00:00"), true)); // an earlier read's copy
        store(localSale(sale("l2", "L-2", "2026-03-06", "08:00:00")));          // not yet uploaded
        const auto table = [] { return numbersOf(DBProvider::db().getLocalSalesInvoice(QueryParam{})); };
        // Taken before the read starts, so none of its copies can slip into the table ahead of the
        // first check.
        WriterHold hold;
        SalesInvoiceController c;
        QCoro::Task<> read = c.initialData(SalesInvoiceController::firstPage());
        // The task is still waiting for the writer at this point. Loading has to end without it,
        // so the flag is polled here instead of waiting for the task, which would never finish
        // while the hold lasts.
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-05: INV-3 INV-2 | 2026-03-04: INV-1");
        QCOMPARE(c.invoiceRows()->rowCount(), 3);
        // Untouched so far: the old synced INV-0 is still there and none of the page's sales are.
        // A table found half emptied here would mean that the removal and the new copies are not
        // one step.
        QCOMPARE(table(), (QStringList{"L-2", "INV-0"}));

        hold.release();
        waitTask(std::move(read));
        // INV-0 was a synced row that the page does not contain, so it goes with the exchange. L-2
        // is unsent and stays.
        QCOMPARE(table(), (QStringList{"L-2", "INV-3", "INV-2", "INV-1"}));
        QCOMPARE(numbersOf(c.invoices()), table());
        QCOMPARE(c.unpostedCount(), 1);
        // Storing the copies changes invoices() and the unsent count but not the groups: the
        // screen keeps the page it showed at first.
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-05: INV-3 INV-2 | 2026-03-04: INV-1");
    }

    // What happens while the page's copies wait for the store is kept once they are stored.
    void whatHappensWhileTheCopiesWaitIsKept_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("a sale of the page edited here keeps its edit") << "edit" << QStringList{"INV-3", "INV-2", "INV-1"};
        QTest::newRow("a sale of the page deleted stays deleted") << "delete" << QStringList{"INV-3", "INV-1"};
        QTest::newRow("a search read after it: its copies are the ones kept") << "search" << QStringList{"INV-1"};
        QTest::newRow("a sale uploaded meanwhile keeps its synced row") << "upload"
                                                                        << QStringList{"INV-5", "INV-3", "INV-2", "INV-1"};
    }
    void whatHappensWhileTheCopiesWaitIsKept()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, table);
        start();
        WriterHold hold;
        SalesInvoiceController c;
        QCoro::Task<> read = c.initialData(SalesInvoiceController::firstPage());
        // The page is on screen and its copies are queued, which is exactly the gap in which the
        // changes below take place.
        QTRY_VERIFY(!c.isLoading());
        const SalesInvoice inv2 = SalesInvoice::fromJson(serverSales().at(1).toObject());
        if (meanwhile == "edit") {
            // Written under the server's id but as an unsent row, so the waiting copy of s2 meets
            // a newer local version and has to leave it.
            store(localSale(sale("s2", "INV-2", "2026-03-05", "09:00:00", 99)));
        } else if (meanwhile == "upload") {
            store(localSale(sale("s5", "INV-5", "2026-03-06", "08:00:00"), true));
        } else if (meanwhile == "delete") {
            // Released once the server's answer to the delete is in.
            bool answered = false;
            // The delete cannot finish while the writer is held, so waiting for its task would
            // hang. The network's own finished signal shows that the server has answered, and only
            // then is the writer let go.
            const QMetaObject::Connection watch = connect(
                DioService::network(), &QNetworkAccessManager::finished, this,
                [&answered](QNetworkReply *r) { answered = answered || r->url().path().endsWith("/sales_invoices/s2"); });
            // The handler writes to a local flag, so it is disconnected on each way out of this
            // block. The guard is declared after the flag and therefore runs before the flag is
            // gone.
            const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
            QCoro::Task<> deleting = c.deleteSalesInvoice(inv2);
            QTRY_VERIFY(answered);
            hold.release();
            waitTask(std::move(deleting));
            QCOMPARE(requests("DELETE").size(), 1);
        } else {
            QCoro::Task<> search = c.initialData(SalesInvoiceController::firstPage("INV-1"));
            // The search shows its own page while the first read's copies are still queued. When
            // both are let go, the newer read decides: only INV-1 may remain in the table.
            QTRY_COMPARE(groupsText(c.groupedInvoices()), "2026-03-04: INV-1");
            hold.release();
            waitTask(std::move(search));
        }
        // For the edit and the upload this is the actual release; for the other two it has already
        // happened and the call does nothing.
        hold.release();
        waitTask(std::move(read));
        QCOMPARE(numbersOf(DBProvider::db().getLocalSalesInvoice(QueryParam{})), table);
        if (meanwhile == "edit") {
            QVERIFY(!row("s2")->isSynced());
            QCOMPARE(row("s2")->totalAmount, 99.0);
        }
    }

    // A page asked for before a sale changed here is older than that change: it neither brings a
    // deleted sale back nor takes a sale's newer row away.
    void aPageOlderThanALocalChangeLeavesIt_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a sale deleted meanwhile stays deleted") << "delete";
        QTest::newRow("a sale uploaded meanwhile keeps its synced row") << "upload";
        QTest::newRow("a synced sale written again meanwhile keeps what was written") << "rewrite";
    }
    void aPageOlderThanALocalChangeLeavesIt()
    {
        QFETCH(QString, change);
        start();
        const SalesInvoice inv2 = localSale(serverSales().at(1).toObject(), true);
        store(inv2);
        store(localSale(sale("l5", "INV-5", "2026-03-06", "08:00:00")));
        // The office works out the answer and then keeps it back until releaseHeld(). The page
        // therefore shows the sales as they were before the change made below.
        m_office->addFault("GET", "/sales_invoices", Fault{.held = true});
        SalesInvoiceController c;
        QCoro::Task<> read = c.getAPI(SalesInvoiceController::firstPage());
        // The page is made: what changes here now is newer than it.
        QTRY_COMPARE(requests("GET").size(), 1);
        if (change == "delete") {
            waitTask(c.deleteSalesInvoice(inv2));
            QVERIFY(!row("s2"));
        } else if (change == "upload") {
            // As the upload marks a sale the server took.
            SalesInvoice uploaded = *row("l5");
            uploaded.synced = true;
            uploaded.isEdit = true;
            // The edit returns the number of rows it changed; 1 makes sure that the row really
            // existed and was marked.
            QCOMPARE(DBProvider::db().salesInvoiceEdit(uploaded, uploaded.id), 1);
        } else {
            // Same id, number and time as the server's s3 and synced as well, so nothing on the
            // row marks it as an unsent edit. Only the total of 77 shows whether the older page
            // wrote over it.
            store(localSale(sale("s3", "INV-3", "2026-03-05", "15:00:00", 77), true));
        }
        // Exactly one answer was waiting, the page. Had the delete been held too, the count would
        // differ.
        QCOMPARE(m_office->releaseHeld(), 1);
        waitTask(std::move(read));
        writerDone();

        const QStringList listed = numbersOf(c.invoices());
        // The list on hand and the table have to agree after the late page, so the change is
        // neither shown wrongly nor stored wrongly.
        QCOMPARE(listed, numbersOf(DBProvider::db().getLocalSalesInvoice(QueryParam{})));
        QCOMPARE(listed.contains("INV-2"), change != "delete");
        QVERIFY(row("l5"));
        QCOMPARE(row("l5")->isSynced(), change == "upload");
        // In the rewrite row the 77 written meanwhile stands; in the other two nothing touched s3,
        // so the server's 30000 is stored as usual.
        QCOMPARE(row("s3")->totalAmount, change == "rewrite" ? 77.0 : 30000.0);
        // The rest of the page is stored as the server's copies.
        QVERIFY(row("s1") && row("s1")->isSynced());
    }

    // A copy the store refuses: none is stored and the synced rows stay, so that no read finds
    // the table without them and without the page; the refusal goes to the database-error report.
    void aRefusedCopyLeavesTheTableAsItWas()
    {
        start();
        store(localSale(sale("s0", "INV-0", "2026-03-01", "08:00:00"), true));
        // Refuses just one of the page's three sales. The other two would be accepted by
        // themselves, so if one of them were found afterwards the copies would not have been
        // stored as a whole.
        DBProvider::db().exec("CREATE TRIGGER refuse_inv2 BEFORE INSERT ON sales_invoices WHEN NEW.number = 'INV-2' "
                              "BEGIN SELECT RAISE(ABORT, 'refused here'); END",
                              {});
        // The database file is shared by all cases of this class, so a trigger left behind would
        // refuse INV-2 in the later ones as well. The guard drops it even when a check fails.
        const auto dropTrigger = qScopeGuard([] { DBProvider::db().exec("DROP TRIGGER IF EXISTS refuse_inv2", {}); });
        QStringList reported;
        // The reporter writes to a local list, so the guard below replaces it before that list
        // goes out of scope.
        DBProvider::setSqlErrorReporter([&reported](const QString &text) { reported << text; });
        const auto noReporter = qScopeGuard([] { DBProvider::setSqlErrorReporter({}); });

        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        QCOMPARE(numbersOf(DBProvider::db().getLocalSalesInvoice(QueryParam{})), QStringList{"INV-0"});
        // The page arrived in order and is still shown: a failure to store costs the local copy,
        // not the list on screen.
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-05: INV-3 INV-2 | 2026-03-04: INV-1");
        QVERIFY(!c.isLoading());
        // One report for the whole batch, not one for each sale that could not be stored.
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains("refused here"), qPrintable(reported.first()));
    }

    // A held order paid at the till is linked to its sale once, however often the list is read.
    void aHeldOrderIsLinkedOnce()
    {
        start();
        // The pointer is kept beside the registration so that the counter can be read once the
        // reads are done.
        auto *orders = new OpenOrdersDouble;
        Order held;
        held.id = "o-7";
        // The order carries the number of the server's s2 and a different id, so the number is
        // what ties the two together and o-7 is what has to be written to the sale.
        held.number = "INV-2";
        orders->orders = {held};
        Container::instance().put<OpenOrdersView>(orders);

        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        const QList<LoggedRequest> puts = requests("PUT");
        // Two reads, one request: after the first, the sale already names its order. The closing
        // of the detail is not limited in this way and happens on each read, hence the 2 below.
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().path, "/sales_invoices/s2");
        QCOMPARE(puts.first().json()["order"]["id"].toString(), "o-7");
        QCOMPARE(orders->closed, 2);
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "sales_invoices", "s2")->value("order")["id"].toString(), "o-7");
    }

    // Without one registered in its place, the open-orders controller is registered and its detail
    // pane closed by a read of the sales list.
    void theOpenOrdersControllerIsTheOrdersView()
    {
        start();
        QVERIFY(!Container::instance().find<SalesOrderController>());
        Order shown;
        shown.id = "o-9";
        shown.number = "INV-9";
        // Something has to be open for the closing to be visible; the check after this line makes
        // sure that the detail is really filled.
        SalesOrderController::to()->changeDataDetail(0, std::optional<Order>(shown));
        QVERIFY(!SalesOrderController::to()->detail().isEmpty());

        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        QVERIFY(Container::instance().find<SalesOrderController>());
        QVERIFY(SalesOrderController::to()->detail().isEmpty());
    }

    void aFailedOnlineReadFallsBackToTheLocalSales_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        // A server that answers with an error has a message to pass on, and it is compared. A
        // dropped connection has none, so the empty text there means that only the number of
        // warnings is checked.
        QTest::newRow("error answer") << Fault{.status = 500, .body = R"({"error":{"code":500,"message":"down"}})"}
                                      << "down";
        QTest::newRow("dropped connection") << Fault{.drop = Fault::DropAfterHandling} << "";
    }
    void aFailedOnlineReadFallsBackToTheLocalSales()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        start();
        store(localSale(sale("l2", "L-2", "2026-03-06", "08:00:00")));
        m_office->addFault("GET", "/sales_invoices", fault);

        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        QVERIFY(!c.isLoading());
        QCOMPARE(numbersOf(c.invoices()), QStringList{"L-2"});
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-06: L-2");
        // One warning although the failed read is followed by a local one: the fallback itself is
        // not a second failure.
        QCOMPARE(texts(Notifier::Kind::Warning).size(), 1);
        if (!message.isEmpty())
            QCOMPARE(texts(Notifier::Kind::Warning).first(), message);
    }

    void theNextPageIsAppendedAndAFailureClearsItsMark_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("next page") << false;
        QTest::newRow("dropped connection") << true;
    }
    void theNextPageIsAppendedAndAFailureClearsItsMark()
    {
        QFETCH(bool, fails);
        // Eleven sales are one more than the page of ten, so the second page holds exactly one.
        // Their times run from 08:01 to 08:11 on one day, which also lets the second page join the
        // first page's group.
        QJsonArray eleven;
        for (int i = 1; i <= 11; ++i)
            eleven.append(sale(QString("s%1").arg(i), QString("INV-%1").arg(i), "2026-03-05",
                               QTime(8, 0).addSecs(60 * i).toString("HH:mm:ss")));
        start(true, eleven);
        SalesInvoiceController c;
        waitTask(c.getAPI(SalesInvoiceController::firstPage()));
        QVERIFY(c.hasNextPage());
        QCOMPARE(c.invoices().size(), 10);
        // Added only after the first page was read, so it hits the second one.
        if (fails)
            m_office->addFault("GET", "/sales_invoices", Fault{.drop = Fault::DropAfterHandling});
        waitTask(c.loadMoreTask());
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(c.invoices().size(), fails ? 10 : 11);
        // After a failure the ten sales stay but the total falls to 0, so the list no longer
        // claims that there is more to load. The loading mark is cleared in both rows; left on, it
        // would block any later attempt.
        QCOMPARE(c.totalCount(), fails ? 0 : 11);
        QCOMPARE(texts(Notifier::Kind::Warning).size(), fails ? 1 : 0);
        if (!fails)
            QCOMPARE(groupsText(c.groupedInvoices()).count(QLatin1Char(0x20)), 11); // one day and its eleven sales
    }

    void deletingASale_data()
    {
        QTest::addColumn<bool>("synced");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("deleteRequests");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("message");
        // A fault with no times is not installed at all, so the office answers normally. In the
        // last column an asterisk stands for some failure text whose wording is not compared.
        QTest::newRow("uploaded: deleted on the server, then here") << true << Fault{.times = 0} << 1 << false << "";
        QTest::newRow("uploaded, refused: kept as it was, the refusal given")
            << true << Fault{.status = 422, .body = R"({"error":{"code":422,"message":"sale is closed"}})"} << 1 << true
            << "sale is closed";
        QTest::newRow("uploaded, dropped connection: kept") << true << Fault{.drop = Fault::DropAfterHandling} << 1
                                                             << true << "*";
        // An HTTP 200 is not proof of a delete: the body has its own code, and unless that reports
        // the deletion the sale is kept. The next row does the same with a body that has no code.
        QTest::newRow("uploaded, 200 without the deleted code: kept")
            << true << Fault{.status = 200, .body = R"({"code":403,"message":"not allowed"})"} << 1 << true << "*";
        QTest::newRow("uploaded, 200 with an empty object: kept") << true << Fault{.status = 200, .body = "{}"} << 1
                                                                   << true << "*";
        QTest::newRow("never uploaded: only the local row, no request") << false << Fault{.times = 0} << 0 << false << "";
    }
    void deletingASale()
    {
        QFETCH(bool, synced);
        QFETCH(Fault, fault);
        QFETCH(int, deleteRequests);
        QFETCH(bool, kept);
        QFETCH(QString, message);
        start();
        // The same sale in both states. For the unsent row the server still holds an s2, so a
        // request sent by mistake would find something to delete and be seen in the log.
        const SalesInvoice s = localSale(serverSales().at(1).toObject(), synced);
        store(s);
        if (fault.times != 0)
            m_office->addFault("DELETE", "/sales_invoices/s2", fault);

        SalesInvoiceController c;
        QSignalSpy cart(&c, &SalesInvoiceController::cartInvoiceListChanged);
        QString failure;
        try {
            // A refused delete is reported by an exception, kept here as text so that one check
            // covers both outcomes: some text when the row is kept, none when it is gone.
            waitTask(c.deleteSalesInvoice(s));
        } catch (const std::exception &) {
            failure = failureText(std::current_exception());
        }
        QCOMPARE(!failure.isEmpty(), kept);
        QCOMPARE(requests("DELETE").size(), deleteRequests);
        if (deleteRequests)
            QCOMPARE(requests("DELETE").first().json()["reason"].isString(), true);
        QCOMPARE(row("s2").has_value(), kept);
        QCOMPARE(numbersOf(c.invoices()), kept ? QStringList{"INV-2"} : QStringList{});
        // The cart is told once whether the delete worked or not, so whoever listens does not have
        // to tell the two apart.
        QCOMPARE(cart.size(), 1);
        if (kept) {
            // The server holds it: never uploaded again, and the row is left as it was.
            QVERIFY(row("s2")->isSynced());
            // The refusal goes to the caller alone. Written to the row, it would look like an
            // upload error on a sale that is uploaded.
            QCOMPARE(row("s2")->errorMessage, s.errorMessage);
            if (message != "*")
                QCOMPARE(failure, message);
        }
    }

    void typingSearchesOnceForTheLastText()
    {
        start();
        ManualClock clock;
        Clock::setInstance(&clock);
        SalesInvoiceController c;
        // The wait is 500 ms and starts again with each change. ab is typed at 0 and abc at 300,
        // so at 799 nothing has been sent, and the last millisecond, at 800, sets off the search.
        c.handleSearch("ab");
        clock.advance(300);
        c.handleSearch("abc");
        clock.advance(499);
        // One timer and not two: the wait for ab was given up when abc was typed, so it cannot
        // fire later with the old text.
        QCOMPARE(clock.pendingTimers(), 1);
        clock.advance(1);
        // The clock under control only drives the typing delay. The request itself runs in real
        // time, so it has to be waited for.
        QTRY_VERIFY(!requests("GET").isEmpty());
        QTRY_VERIFY(!c.isLoading());
        // The clock is local to this case, so the real one is put back before it goes out of
        // scope.
        Clock::setInstance(nullptr);
        const QList<LoggedRequest> gets = requests("GET");
        QCOMPARE(gets.size(), 1);
        QVERIFY(gets.first().query.contains("=abc&is_exclude_beginning_balance"));
    }

    void theStockWarning_data()
    {
        QTest::addColumn<bool>("synced");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("shown");
        // The warning goes by the wording of the server's refusal. The third row has the same
        // phrase on an uploaded sale, which shows that the text alone is not enough: the sale has
        // to be unsent as well.
        QTest::newRow("unsent, refused for stock") << false << "this sale would cause the stock of Teh to go below 0" << true;
        QTest::newRow("unsent, another refusal") << false << "number is already used" << false;
        QTest::newRow("uploaded with that text") << true << "cause the stock of Teh" << false;
    }
    void theStockWarning()
    {
        QFETCH(bool, synced);
        QFETCH(QString, error);
        QFETCH(bool, shown);
        start(false);
        store(localSale(sale("l1", "L-1", "2026-03-06", "08:00:00"), synced, error));
        SalesInvoiceController c;
        QSignalSpy dialog(&c, &SalesInvoiceController::outOfStockDialogRequested);
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        QCOMPARE(dialog.size(), shown ? 1 : 0);
    }

    void theShiftsUnsentSales()
    {
        start(false);
        // Six sales around a shift that starts at 08:00:00: one second before it, exactly on it
        // and one second after it, then three on the next day of which one is uploaded and one is
        // a draft.
        store(localSale(sale("a", "A", "2026-03-05", "07:59:59")));
        store(localSale(sale("b", "B", "2026-03-05", "08:00:00")));
        store(localSale(sale("c", "C", "2026-03-05", "08:00:01")));
        store(localSale(sale("d", "D", "2026-03-06", "01:00:00")));
        store(localSale(sale("e", "E", "2026-03-06", "02:00:00"), true));
        store(localSale(sale("f", "F", "2026-03-06", "03:00:00", 1, "draft")));
        SalesInvoiceController c;
        c.getUnsyncedOnActiveShift("2026-03-05T08:00:00.000");
        QVERIFY(c.isUnpostedOnly());
        QVERIFY(!c.isLoading());
        // The start itself is excluded, so B at exactly 08:00:00 is left out and C, a second
        // later, is the first one in. E is out as already uploaded, while the draft F counts,
        // unlike in the ordinary list.
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-06: F D | 2026-03-05: C");
    }

    void theUnpostedToggle()
    {
        start(false);
        store(localSale(sale("a", "A", "2026-03-05", "08:00:00")));
        store(localSale(sale("b", "B", "2026-03-05", "09:00:00"), true));
        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        // The first tap leaves the unsent sales alone, the second the uploaded ones, so after two
        // taps A is not shown although the list began with both.
        c.onTapUnpostedTrx();
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-05: A");
        c.onTapUnpostedTrx();
        QCOMPARE(groupsText(c.groupedInvoices()), "2026-03-05: B");
    }

    void theHighlightStaysInTheList()
    {
        start(false);
        store(localSale(sale("a", "A", "2026-03-05", "08:00:00")));
        store(localSale(sale("b", "B", "2026-03-05", "09:00:00")));
        SalesInvoiceController c;
        waitTask(c.initialData(SalesInvoiceController::firstPage()));
        // At the first row a step back stays on 0, and with two rows a second step forward stays
        // on 1: the index neither wraps around nor leaves the list.
        c.highlightPreviousItem();
        QCOMPARE(c.highlightIndex(), 0);
        c.highlightNextItem();
        c.highlightNextItem();
        QCOMPARE(c.highlightIndex(), 1);
    }

    void theDetailLabels_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QJsonValue>("tables");
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("table");
        const QJsonArray tables{QJsonObject{{"id", "t1"}, {"name", "Meja 5"}}};
        // The order type decides first. Take away shows the code as the name of the one who
        // ordered, dine in prefers the names of its tables, and a free table shows its code even
        // when tables are given.
        QTest::newRow("take away") << "take_away" << QJsonValue() << QJsonValue("Rina") << "Nama Pemesan" << "Rina";
        QTest::newRow("dine in with tables") << "dine_in" << QJsonValue(tables) << QJsonValue("A1") << "Nomor Meja"
                                             << "Meja 5";
        QTest::newRow("free table with tables: its code") << "free_table" << QJsonValue(tables) << QJsonValue("F9")
                                                          << "Nomor Meja" << "F9";
        QTest::newRow("no tables, no code") << "dine_in" << QJsonValue() << QJsonValue() << "Nomor Meja" << "";
    }
    void theDetailLabels()
    {
        QFETCH(QString, orderType);
        QFETCH(QJsonValue, tables);
        QFETCH(QJsonValue, code);
        QFETCH(QString, label);
        QFETCH(QString, table);
        QJsonObject json = sale("a", "A", "2026-03-05", "08:00:00");
        json.insert("order_type", orderType);
        // Inserting an undefined value would remove the key from the object. Turning it into null
        // keeps the key present, as in an answer that names the field without a value.
        json.insert("dine_in_tables", tables.isUndefined() ? QJsonValue(QJsonValue::Null) : tables);
        json.insert("dine_in_table_code", code.isUndefined() ? QJsonValue(QJsonValue::Null) : code);
        const SalesInvoice s = SalesInvoice::fromJson(json);
        SalesInvoiceController c;
        c.changeValueObjectPrinter(s);
        // The label is worked out from the sale passed in, while the value next to it comes from
        // the sale last handed to changeValueObjectPrinter(), so that call has to come first.
        QCOMPARE(SalesInvoiceController::getStringTableName(s), label);
        QCOMPARE(c.getStringOrderType(), table);
    }

    // The reprint goes to the first stored cashier printer, by role only.
    void theReprintPrinter_data()
    {
        QTest::addColumn<QStringList>("roles"); // stored in this order, each with its own network printer
        QTest::addColumn<int>("printed");       // the index of the printer that gets the receipt, -1 none
        QTest::newRow("a kitchen printer first: the cashier printer after it") << QStringList{"kitchen", "cashier"} << 1;
        QTest::newRow("label, then cashier&kitchen") << QStringList{"label", "cashier&kitchen"} << 1;
        QTest::newRow("two cashier printers: the first") << QStringList{"cashier", "cashier"} << 0;
        QTest::newRow("kitchen only: none") << QStringList{"kitchen"} << -1;
        QTest::newRow("no printer") << QStringList{} << -1;
    }
    void theReprintPrinter()
    {
        QFETCH(QStringList, roles);
        QFETCH(int, printed);
        start(false);
        Preferences::instance()->setString("userRole", R"({"id":"u1","name":"Rina"})");
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        // Held by pointer, so the vector can grow without moving a printer that is already
        // listening and whose address has been stored.
        std::vector<std::unique_ptr<FakeNetworkPrinter>> devices;
        QList<PrinterSetting> printers;
        for (int i = 0; i < roles.size(); ++i) {
            devices.push_back(std::make_unique<FakeNetworkPrinter>());
            QVERIFY(devices.back()->isReady());
            PrinterSetting p;
            p.id = QString::number(i + 1);
            p.type = roles[i];
            p.paperSize = "80 x 10 mm";
            p.selectedPrinter.namePrinter = "P" + QString::number(i);
            p.selectedPrinter.ip = devices.back()->address();
            p.selectedPrinter.typePrinter = PrinterConnectionKind::network;
            // Stored in the order of the list, because the first match wins: with label and then
            // cashier&kitchen, index 1 is chosen, as its combined role includes the cashier.
            DBProvider::db().settingPrintersAdd(p);
            printers << p;
        }
        QJsonObject json = sale("s2", "INV-2", "2026-03-05", "09:00:00", 15000);
        json.insert("line_items", QJsonArray{QJsonObject{{"line_number", 1}, {"quantity", 1}, {"unit_price", 15000},
                                                         {"product", QJsonObject{{"name", "Es Teh"}}}}});
        const SalesInvoice s = SalesInvoice::fromJson(json);

        SalesInvoiceController c;
        QSignalSpy configure(&c, &SalesInvoiceController::configurePrinterRequested);
        waitTask(c.printerRequest(s));
        QVERIFY(!c.isPrinting());
        // Without a cashier printer nothing is printed and no error is thrown: the screen is asked
        // to show a dialog, whose three texts are checked here. Its button leads to the printer
        // form.
        if (printed < 0) {
            QCOMPARE(configure.size(), 1);
            QCOMPARE(configure.first().at(0).toString(), "No Printer detected");
            QCOMPARE(configure.first().at(1).toString(), "Please configure your Printer");
            QCOMPARE(configure.first().at(2).toString(), "Setting");
            c.openPrinterSetting();
            QCOMPARE(Navigator::instance().currentName(), "/printer_create_view");
        } else {
            QCOMPARE(configure.size(), 0);
            // The expected bytes are rendered for the chosen printer by the same document code, so
            // this checks the way to the printer and not the layout. The decoded item name below
            // proves that the receipt is not an empty one.
            const QByteArray receipt = waitTask(WriteBlePrinter::completeReceiptClassic(printers[printed], s)).bytes;
            // The bytes arrive over a socket after the request has returned, so they are waited
            // for.
            QTRY_COMPARE(devices[printed]->received(), receipt);
            ESCPOS_DECODE(items, devices[printed]->received());
            QVERIFY(EscPosDecoder::texts(items).join('\n').contains("Es Teh"));
            for (int i = 0; i < int(devices.size()); ++i) {
                // The other printers must not even have been connected to, which is stricter than
                // finding that they received nothing.
                if (i != printed)
                    QVERIFY(devices[i]->connections().isEmpty());
            }
        }
        // The controllers are dropped while the local fake manager still exists, and then the
        // pointer to it is cleared, before both go out of scope.
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
    }

    void theEmailedReceipt_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("sent");
        // The first three addresses are refused on the device, each with its own text and no
        // request. Spaces alone count as empty, so the address is trimmed before it is judged.
        QTest::newRow("empty") << "  " << Fault{.times = 0} << "Email should not be empty" << false;
        QTest::newRow("no domain") << "budi@" << Fault{.times = 0} << "Email should be valid" << false;
        QTest::newRow("no at sign") << "budi.toko.test" << Fault{.times = 0} << "Email should be valid" << false;
        QTest::newRow("sent") << "budi@toko.test" << Fault{.times = 0} << "Email Sent" << true;
        QTest::newRow("error answer") << "budi@toko.test"
                                      << Fault{.status = 400, .body = R"({"error":{"code":400,"message":"mail refused"}})"}
                                      << "mail refused" << true;
        QTest::newRow("dropped connection") << "budi@toko.test" << Fault{.drop = Fault::DropAfterHandling} << "*" << true;
    }
    void theEmailedReceipt()
    {
        QFETCH(QString, address);
        QFETCH(Fault, fault);
        QFETCH(QString, shown);
        QFETCH(bool, sent);
        start(false);
        QList<QJsonObject> mails;
        // The office has no such address by itself, so the case adds one and keeps each body it
        // receives. An installed fault answers in its place, which is why mails is compared only
        // in the row that succeeds.
        m_office->route("POST", "/notification-service/send-email", [&mails](const Request &r) {
            mails << r.json().toObject();
            return Reply::json(QJsonObject{{"data", "queued"}});
        }, RouteOptions{.needsSlug = false});
        if (fault.times != 0)
            m_office->addFault("POST", "/notification-service/send-email", fault);
        Container::instance().put<ReceiptEmailTemplate>(new TemplateDouble, true);

        SalesInvoiceController c;
        // The mail is built from the sale last set here and not from a parameter of sendEmail().
        c.changeValueObjectPrinter(SalesInvoice::fromJson(sale("s2", "INV-2", "2026-03-05", "09:00:00")));
        c.setEmailText(address);
        c.sendEmail();
        // Sending gives nothing to wait for, so its end is seen by the message it shows, whether
        // it succeeded or not. By then the sending mark has to be off, or the button would stay
        // blocked.
        QTRY_VERIFY(!m_snacks.isEmpty());
        QVERIFY(!c.isSendingEmail());
        QCOMPARE(m_snacks.size(), 1);
        if (shown != "*")
            QCOMPARE(m_snacks.first().text, shown);
        // Counts attempts, not successes: a refused or dropped mail was still requested once and
        // is not tried again by itself.
        QCOMPARE(requests("POST", "/notification-service").size(), sent ? 1 : 0);
        if (shown == "Email Sent") {
            QCOMPARE(mails.size(), 1);
            const LoggedRequest r = requests("POST", "/notification-service").first();
            QCOMPARE(r.headers.value("authorization").startsWith("Bearer "), true);
            // Compared as a whole object, so an extra field fails as well as a missing one. The
            // subject takes the customer's name from the sale, the sender's address comes from the
            // setting made in start(), and the message is what the template double returned.
            QCOMPARE(mails.first(), (QJsonObject{{"subject", "Order From Budi"},
                                                 {"receiver", "budi@toko.test"},
                                                 {"sender", QJsonObject{{"email", "no-reply@mail.test"}, {"name", "NeltoVEMO"}}},
                                                 {"message", "<p>INV-2 Toko</p>"}}));
        }
        // Takes the template double out again, so that later cases do not find it registered.
        Container::instance().reset();
    }
};

QTEST_MAIN(TestSalesInvoiceController)
#include "tst_salesinvoicecontroller.moc"
