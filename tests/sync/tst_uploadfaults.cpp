/*
 * Drives the upload code against a back office object that lives in the test itself, and checks
 * both ends afterwards. Documents are written to the local database, the Upload walks post them,
 * and the routes registered at start-up accept or refuse each number. The first test injects
 * faults and repeats the walks until no unsynced document is left, then compares server and device
 * by document number. The second posts one sale without faults and waits for its catalog entry to
 * change locally. Both tests share one server, one database and one signed-in session, so records
 * stay from one to the next.
 */
#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"

#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
// The same slug is spelled out in the seed JSON and in the sign-in JSON below; all three must
// agree, or the counts here would look at a different company than the uploads fill.
const QString kSlug = QStringLiteral("toko.demo");

// The back office refuses a second document under a number it already holds.
Reply storeOnce(BackOffice &office, const Request &r, const QString &resource)
{
    // The scan covers one company and one resource, so invoices and orders have separate number
    // spaces. A document without a number reads as an empty string and is matched like any other
    // value.
    const QJsonObject doc = r.json().toObject();
    const QString number = doc.value(QStringLiteral("number")).toString();
    for (const QJsonObject &held : office.records(r.slug, resource)) {
        if (held.value(QStringLiteral("number")).toString() == number)
            return Reply::error(422, QStringLiteral("The number %1 has already been used").arg(number),
                                QJsonObject{{QStringLiteral("message"), QJsonArray{QStringLiteral("message.ref_number_being_used")}}});
    }
    return Reply::json(*office.insert(r.slug, resource, doc, r.userEmail));
}
} // namespace

// Sales and orders saved on the device reach the server exactly once, whatever the network does.
class TestUploadFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server has to be listening and seeded before the sign-in uses it.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_office.listen());
        m_office.seed(QJsonDocument::fromJson(
                          "{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                          "\"users\":[{\"email\":\"kasir@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}],"
                          "\"data\":{\"toko.demo\":{\"sales_invoices\":[],\"orders\":[]}}}")
                          .object());
        // Both POST routes go through storeOnce, so a repeated post gets a 422 instead of a second
        // record.
        m_office.route("POST", "/sales_invoices", [this](const Request &r) { return storeOnce(m_office, r, "sales_invoices"); });
        m_office.route("POST", "/orders", [this](const Request &r) { return storeOnce(m_office, r, "orders"); });
        DBProvider::setDatabaseFolder(m_dir.path());
        signInTo(m_office, m_dir.filePath(QStringLiteral("prefs.ini")), "kasir@toko.test",
                 "{\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}", "{\"id\":\"d1\"}");
        // Reachability is answered with a constant yes, so the injected faults hit the requests
        // themselves and not this check.
        m_calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&m_calls);
    }

    void cleanupTestCase()
    {
        // Upload was given a bare pointer to a member of this object, so it is reset before that
        // member goes away. The database is closed while its temporary folder still exists.
        Upload::setCalls(nullptr);
        DBProvider::db().close();
    }

    void everyDocumentOnceThroughDropsDelaysAndErrors()
    {
        const int invoices = 200;
        const int orders = 50;
        for (int i = 0; i < invoices; ++i)
            DBProvider::db().salesInvoiceAdd(invoice(i));
        for (int i = 0; i < orders; ++i)
            DBProvider::db().orderInvoiceReplace(order(i));

        // The pattern limits the faults to the two document resources; other paths do not match
        // it.
        m_office.setChaos(20261221, 0.2, QStringLiteral("/(sales_invoices|orders).*"));
        int rounds = 0;
        // The cap ends the loop if some document never settles; the zero-waiting checks below then
        // fail instead of the test hanging.
        while (rounds++ < 1000 && (waitingInvoices() + waitingOrders()) > 0) {
            try {
                waitTask(Upload::postLocalTransaction());
            } catch (const std::exception &) {
                // the walk ended on a failure that is not about a document; the next round goes on
            }
            waitTask(Upload::postLocalOrderTransaction());
        }
        m_office.clearFaults();
        qInfo() << "settled after" << rounds << "rounds," << m_office.requests().size() << "requests";

        // The run met dropped connections, and re-posts refused for a number the lost answer had stored.
        int dropped = 0;
        int refusedRepost = 0;
        for (const LoggedRequest &r : m_office.requests()) {
            // A logged status of 0 counts as a dropped connection. Each comparison adds 0 or 1.
            dropped += r.status == 0;
            refusedRepost += r.method == u"POST" && r.status == 422;
        }
        // Without these two checks the test could pass on a run where nothing went wrong and prove
        // nothing about retries.
        QVERIFY(dropped > 0);
        QVERIFY(refusedRepost > 0);

        QCOMPARE(waitingInvoices(), 0);
        QCOMPARE(waitingOrders(), 0);
        // Sets hide duplicates, so the set comparison proves that no number is missing or foreign,
        // and the record count after it proves that none is stored twice: 200 distinct numbers in
        // 200 records.
        QCOMPARE(serverNumbers("sales_invoices"), expectedNumbers("INV", invoices));
        QCOMPARE(serverNumbers("orders"), expectedNumbers("ORD", orders));
        QCOMPARE(m_office.count(kSlug, "sales_invoices"), invoices); // no number twice
        QCOMPARE(m_office.count(kSlug, "orders"), orders);

        // Nothing is gone from the device: every document is there once, as the server's copy.
        QueryParam all;
        // The page size is far above the 200 invoices and 50 orders, so one query returns them
        // all.
        all.perPage = 100000;
        QSet<QString> local;
        for (const SalesInvoice &i : DBProvider::db().getLocalSalesInvoice(all)) {
            QVERIFY2(i.isSynced(), qPrintable(i.number));
            local.insert(i.number);
        }
        QCOMPARE(local, expectedNumbers("INV", invoices));
        QSet<QString> localOrders;
        for (const Order &o : DBProvider::db().getOrderInvoiceList(all))
            localOrders.insert(o.number);
        QCOMPARE(localOrders, expectedNumbers("ORD", orders));
    }

    // After an accepted sale its entries are read again, so the local stock follows the server's.
    void soldEntriesAreReadAgain()
    {
        m_office.clearFaults();
        const QJsonObject stored = *m_office.insert(
            kSlug, "vemo/product_catalogs",
            QJsonObject{{"name", "Kopi Susu"}, {"code", "KS"},
                        {"products", QJsonArray{QJsonObject{{"id", "ks-1"}, {"code", "KS1"},
                                                            {"quantity", QJsonObject{{"available", 10}}}}}}});
        const QString entryId = stored.value("id").toString();
        // The device keeps the entry with 10 available, and only afterwards does the server's copy
        // change to 9 with a new name. The new name can therefore reach the device only by reading
        // the entry again.
        DBProvider::db().productAdd(Product::fromJson(stored));
        m_office.update(kSlug, "vemo/product_catalogs", entryId,
                        QJsonObject{{"name", "Kopi Susu (sisa 9)"},
                                    {"products", QJsonArray{QJsonObject{{"id", "ks-1"}, {"code", "KS1"},
                                                                        {"quantity", QJsonObject{{"available", 9}}}}}}});
        // Number 999 lies outside the 0 to 199 used by the first test, so the server does not
        // refuse it as already used.
        SalesInvoice sale = invoice(999);
        // The line item carries the catalog id, which ties the sale to the entry to be read again.
        sale.lineItems = {OrderItems::fromJson(QJsonObject{
            {"product", QJsonObject{{"id", "ks-1"}, {"catalog", QJsonObject{{"id", entryId}}}}}, {"quantity", 1}})};
        DBProvider::db().salesInvoiceAdd(sale);
        waitTask(Upload::postLocalTransaction());
        QueryParam q;
        q.perPage = 10;
        q.search = QStringLiteral("Kopi Susu");
        // The comparison is retried because the entry may arrive after the post has finished. The
        // search text is part of both the old and the new name, and value(0) yields a default
        // product if the list is empty.
        QTRY_COMPARE(DBProvider::db().productList(q).value(0).name, QStringLiteral("Kopi Susu (sisa 9)"));
    }

private:
    // Builds an unsynced invoice whose fields follow from n. For n = 31 this gives INV0031,
    // 2026-03-04, 15:31:00 and a total of 25500. The remainders keep days within 01 to 28 and
    // hours within 08 to 19.
    static SalesInvoice invoice(int n)
    {
        SalesInvoice i;
        i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        i.number = QStringLiteral("INV%1").arg(n, 4, 10, QLatin1Char('0'));
        i.type = QStringLiteral("sales_invoices");
        i.status = QStringLiteral("approved");
        i.paymentStatus = QStringLiteral("paid");
        i.date = QStringLiteral("2026-03-%1").arg(1 + n % 28, 2, 10, QLatin1Char('0'));
        i.time = QStringLiteral("%1:%2:00").arg(8 + n % 12, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
        i.totalAmount = 10000 + 500 * n;
        i.synced = false;
        i.isEdit = false;
        return i;
    }

    // For n = 7 this gives ORD0007 at 12:07:00 with a total of 25007.
    static Order order(int n)
    {
        Order o;
        o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        o.number = QStringLiteral("ORD%1").arg(n, 4, 10, QLatin1Char('0'));
        o.status = QStringLiteral("on_process");
        o.date = QStringLiteral("2026-03-02");
        o.time = QStringLiteral("12:%1:00").arg(n % 60, 2, 10, QLatin1Char('0'));
        o.totalAmount = 25000 + n;
        o.synced = false;
        o.isEdit = false;
        return o;
    }

    // The padding must stay the same as in invoice() and order(), since the numbers are compared
    // as text.
    static QSet<QString> expectedNumbers(const char *prefix, int n)
    {
        QSet<QString> out;
        for (int i = 0; i < n; ++i)
            out.insert(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 4, 10, QLatin1Char('0')));
        return out;
    }

    QSet<QString> serverNumbers(const QString &resource) const
    {
        QSet<QString> out;
        for (const QJsonObject &d : m_office.records(kSlug, resource))
            out.insert(d.value(QStringLiteral("number")).toString());
        return out;
    }

    // Counts what the upload still has to settle; the retry loop stops when this and the order
    // count both reach zero.
    static int waitingInvoices()
    {
        QueryParam q;
        q.perPage = 100000;
        q.filter = QStringLiteral("synced != 1");
        return int(DBProvider::db().getLocalSalesInvoice(q).size());
    }

    static int waitingOrders()
    {
        QueryParam q;
        q.perPage = 100000;
        q.filter = QStringLiteral("synced != 1");
        return int(DBProvider::db().getOrderInvoiceList(q).size());
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    RepositoryUploadCalls m_calls;
};

// Runs on a core application, so the test has an event loop but needs no display.
QTEST_GUILESS_MAIN(TestUploadFaults)
#include "tst_uploadfaults.moc"
