// The order repository's list query as its callers build it, the search text on the wire, and
// the delete with and without a connection, over the stand-in back office and a local store.
#include "modules/sales-invoice/repositories/salesorderrepository.h"

#include "core/config.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// The same outlet id as that of the user signed in by init, so orders built without their own
// department belong to that user's outlet.
const QJsonObject kOutlet{{"id", "d1"}};

// Entries in fields replace the defaults with the same key, because QJsonObject::insert
// overwrites. For example, order("o1", {{"status", "open"}}) has number "O1" and status "open" but
// keeps the default date 2024-03-04.
QJsonObject order(const QString &id, const QJsonObject &fields = {})
{
    QJsonObject o{{"id", id},          {"number", id.toUpper()}, {"status", "on_process"}, {"order_type", "take_away"},
                  {"date", "2024-03-04"}, {"time", "10:00:00"},  {"department", kOutlet}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The device counts as online when the probe reaches the stand-in, offline when nothing answers.
void setReachable(const BackOffice &office, bool online)
{
    QString address = QStringLiteral("127.0.0.1:%1").arg(office.port());
    if (!online) {
        address = unreachableAddress();
    }
    // Both settings are written on every call, so a row never inherits the address left by the
    // previous one.
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
}

// Keeps the order of the input, so callers for whom the order does not matter sort the result
// themselves.
QStringList idsOf(const QList<Order> &orders)
{
    QStringList out;
    for (const Order &o : orders)
        out << o.id;
    return out;
}

QStringList localIds()
{
    // A default QueryParam is passed, so no test-specific filter narrows what is read from the
    // local store.
    return idsOf(DBProvider::db().getLocalOrderInvoice(QueryParam{}));
}

} // namespace
// Lets Fault be used as a test data column. The macro has to stand at global scope, which is why
// it follows the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TestSalesOrderRepository : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Started again by init before each row; the exact request counts in the tests rely on its log
    // beginning empty.
    SignedInOffice m_office;

    // Matching by prefix takes in both "/orders" and "/orders/o2", while requests to other paths
    // do not disturb the counts.
    QList<LoggedRequest> requests(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(QLatin1String("/orders")))
                out.append(r);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Keeps the local store inside the temporary directory, away from any real database.
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"d1\",\"name\":\"Pusat\"}");
        // The orders are near misses of one another. o1 and o3 differ only in date, and o2 differs
        // from o1 in status and in having no table. o6 is finished and o7 belongs to outlet d2,
        // yet both carry table T1, so they would show up in the table row if either exclusion
        // failed.
        const QJsonArray orders{
            order("o1", {{"order_type", "dine_in"}, {"status", "open"}, {"date", "2024-03-05"}, {"dine_in_table_code", "T1"}}),
            order("o2", {{"order_type", "dine_in"}, {"status", "on_process"}, {"date", "2024-03-05"}}),
            order("o3", {{"order_type", "dine_in"}, {"status", "open"}, {"date", "2024-03-04"}, {"dine_in_table_code", "T1"}}),
            order("o4", {{"customer", QJsonObject{{"id", "c1"}, {"name", "Ani & Budi"}}}}),
            order("o5", {{"customer", QJsonObject{{"id", "c2"}, {"name", "Ani"}}}, {"description", "Budi"}}),
            order("o6", {{"status", "finished"}, {"dine_in_table_code", "T1"}}),
            order("o7", {{"department", QJsonObject{{"id", "d2"}}}, {"dine_in_table_code", "T1"}})};
        QVERIFY(m_office.start(QJsonObject{{"orders", orders}}, user));
        // Rows left in the local store by the previous test would otherwise appear in localIds().
        DBProvider::db().deleteAll(true);
        // Follows start, because the probe address is built from the office's port. Tests that
        // need to be offline switch it afterwards.
        setReachable(*m_office, true);
    }

    // Each caller's filter reaches the server unchanged after the fixed parts, and the server's
    // answer holds only what it asks for (never a finished order, never another outlet's).
    void callersFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        // o4 and o5 take on_process from the defaults. o7 has that status too, but its outlet is
        // d2, so it is not listed.
        QTest::newRow("orders in process (download, cart)") << "&status=on_process" << QStringList{"o2", "o4", "o5"};
        QTest::newRow("open-orders list: type, status and date")
            << "&order_type=dine_in&status=open&date=2024-03-05" << QStringList{"o1"};
        // Four orders carry T1: o1, o3, o6 and o7. Dropping the finished o6 and the other outlet's
        // o7 leaves o1 and o3.
        QTest::newRow("newest order of a table")
            << "&dine_in_table_code=T1&sort[updated.time]=-1" << QStringList{"o3", "o1"};
    }
    void callersFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        QueryParam param;
        param.filter = filter;
        param.search = QString();
        SalesOrderRepository repo;
        const SalesOrders page = waitTask(repo.get(param));
        QCOMPARE(requests("GET").size(), 1);
        const QString target = requests("GET").first().target;
        // Square brackets may be sent raw or percent-encoded, so both spellings pass. Using
        // endsWith pins the filter as the last part of the target, with nothing appended after it.
        QVERIFY2(target.endsWith(QStringLiteral("&page=1&per_page=10&department%5Bid%5D=d1") + filter) ||
                     target.endsWith(QStringLiteral("&page=1&per_page=10&department[id]=d1") + filter),
                 qPrintable(target));
        QStringList got = idsOf(page.results);
        // Both lists are sorted, so this compares which orders came back and not their sequence,
        // even for the row that asks for a sort.
        got.sort();
        listed.sort();
        QCOMPARE(got, listed);
        if (filter.contains(QLatin1String("updated.time")))
            QCOMPARE(page.results.first().dineInTableCode, QStringLiteral("T1"));
    }

    // Blanks and "&" of the search text are percent-encoded: the whole text is one query value.
    void searchTextIsOneQueryValue_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QStringList>("listed");
        // A raw "&" would end the query value early. o5 has "Ani" as customer and "Budi" as
        // description, so it contains both words but not the whole text; only o4 matches.
        QTest::newRow("blank and ampersand") << "Ani & Budi" << "Ani%20%26%20Budi" << QStringList{"o4"};
        // Found in o4's customer name and in o5's description, so the search covers more than one
        // field.
        QTest::newRow("one word") << "Budi" << "Budi" << QStringList{"o4", "o5"};
    }
    void searchTextIsOneQueryValue()
    {
        QFETCH(QString, search);
        QFETCH(QString, encoded);
        QFETCH(QStringList, listed);
        QueryParam param;
        param.search = search;
        SalesOrderRepository repo;
        const SalesOrders page = waitTask(repo.get(param));
        const LoggedRequest sent = requests("GET").first();
        // The value is checked between "]=" and "&status", so stray characters on either side of
        // the encoded text fail the test too.
        QVERIFY2(sent.query.contains(QStringLiteral("total_amount%5D=") + encoded + QStringLiteral("&status")) ||
                     sent.query.contains(QStringLiteral("total_amount]=") + encoded + QStringLiteral("&status")),
                 qPrintable(sent.query));
        QStringList got = idsOf(page.results);
        got.sort();
        QCOMPARE(got, listed);
    }

    // Offline the delete removes the local row and sends nothing; online it deletes on the server first.
    void deleteByReachability_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("offline") << false;
        QTest::newRow("online") << true;
    }
    void deleteByReachability()
    {
        QFETCH(bool, online);
        setReachable(*m_office, online);
        DBProvider::db().orderInvoiceReplace(Order::fromJson(order("o2")));
        // The second row is a witness: o3 must survive, which shows that the delete removes one
        // order and not the whole table.
        DBProvider::db().orderInvoiceReplace(Order::fromJson(order("o3")));
        SalesOrderRepository repo;
        waitTask(repo.deleteAPIOrder(QStringLiteral("o2")));
        QCOMPARE(localIds(), QStringList{"o3"});
        const QList<LoggedRequest> deletes = requests("DELETE");
        QCOMPARE(deletes.size(), online ? 1 : 0);
        QStringList onServer;
        for (const QJsonObject &o : m_office->records(SignedInOffice::kSlug, "orders"))
            onServer << o.value("id").toString();
        // Online the order is gone from the server as well; offline the server still holds it
        // although the local row has been removed.
        QCOMPARE(onServer.contains("o2"), !online);
        // Offline the list is empty, and calling first() on an empty QList is not allowed.
        if (online) {
            QCOMPARE(deletes.first().path, QStringLiteral("/orders/o2"));
            QCOMPARE(deletes.first().json().toObject(), (QJsonObject{{"reason", "Deleted by Toko"}}));
        }
    }

    // A DELETE that fails, refused or cut, keeps the local row and passes the failure on.
    void failedDeleteKeepsTheRow_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message"); // the server's message; empty: a failure without one
        // The text expected in the row is the error.message value of this body, so the test also
        // covers reading the message out of the JSON.
        Fault refused;
        refused.status = 422;
        refused.body = R"({"error":{"code":422,"message":"Order is being paid","detail":{}}})";
        QTest::newRow("refused with an error body") << refused << "Order is being paid";
        Fault cut;
        cut.drop = Fault::DropAfterHandling;
        QTest::newRow("connection cut") << cut << QString();
    }
    void failedDeleteKeepsTheRow()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        // Applies to this one method and path, and must be set before the delete is sent.
        m_office->addFault("DELETE", "/orders/o2", fault);
        DBProvider::db().orderInvoiceReplace(Order::fromJson(order("o2")));
        SalesOrderRepository repo;
        // A delete that returns normally enters neither catch block; without this flag such a run
        // would miss the check that the failure is passed on.
        bool failed = false;
        try {
            waitTask(repo.deleteAPIOrder(QStringLiteral("o2")));
        } catch (const ServerError &e) {
            failed = true;
            QCOMPARE(e.error().message, message);
        } catch (const std::exception &) {
            failed = true;
            // Reached by exceptions other than ServerError. The refused row has a message and
            // would fail here, so a refusal must arrive as a ServerError, while a cut connection
            // may surface as either kind.
            QVERIFY(message.isEmpty());
        }
        QVERIFY(failed);
        QCOMPARE(localIds(), QStringList{"o2"});
        // Exactly one request: the failed DELETE reached the server and was not repeated.
        QCOMPARE(requests("DELETE").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSalesOrderRepository)
#include "tst_salesorderrepository.moc"
