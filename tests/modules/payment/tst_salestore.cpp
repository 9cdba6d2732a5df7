// What paying leaves in the local store: the sale row and its held order's new state are written
// together (a process killed, or a write refused, between them leaves both or neither), and a sale
// without a table keeps the empty table code in its row and its upload.
#include "salefixture.h"

#include "core/json.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <csignal>
#include <sqlite3.h>
#include <unistd.h>

using namespace sale;

namespace {

// Set for the child run: where it dies, and the store folder it pays into.
constexpr const char *kKillAt = "POS_TEST_SALE_KILL_AT";
constexpr const char *kChildStore = "POS_TEST_SALE_STORE";

const QString kHeldId = QStringLiteral("ord-1");
const QString kHeldNumber = QStringLiteral("OUT1-HELD1");

QList<OrderItems> threeLines()
{
    return {line(1, "p1", 10000), line(2, "p2", 20000), line(3, "p3", 12000)};
}

Order heldOrder(const QList<OrderItems> &lines)
{
    Order o;
    o.id = kHeldId;
    o.number = kHeldNumber;
    o.status = QStringLiteral("on_process");
    o.synced = true;
    o.isEdit = true;
    o.date = QStringLiteral("2026-03-05");
    o.time = QStringLiteral("12:00:00");
    for (const OrderItems &l : lines)
        o.lineItems.append(OrdersController::toOrderLine(l));
    return o;
}

std::optional<Order> storedHeldOrder()
{
    for (const Order &o : storedOrders()) {
        if (o.id == kHeldId)
            return o;
    }
    return std::nullopt;
}

void run(const QString &sql)
{
    QSqlQuery q(DBProvider::db().database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
}

// A store that refuses every change of a held order, as a full disk would.
void refuseHeldOrderWrites(bool on)
{
    if (on)
        run(QStringLiteral("CREATE TEMP TRIGGER refuse_orders BEFORE UPDATE ON orders "
                           "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    else
        run(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_orders"));
}

// The process is killed by the store's own statement: right after the sale row is written, or as
// the held order is written.
void dieInTheStoreAt(const QString &point)
{
    const QVariant handle = DBProvider::db().database().driver()->handle();
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    const int rc = sqlite3_create_function_v2(
        db, "die", 0, SQLITE_UTF8, nullptr, [](sqlite3_context *, int, sqlite3_value **) { ::kill(::getpid(), SIGKILL); },
        nullptr, nullptr, nullptr);
    QCOMPARE(rc, SQLITE_OK);
    if (point == u"sale row")
        run(QStringLiteral("CREATE TEMP TRIGGER die_here AFTER INSERT ON sales_invoices BEGIN SELECT die(); END"));
    else if (point == u"held order")
        run(QStringLiteral("CREATE TEMP TRIGGER die_here BEFORE UPDATE ON orders BEGIN SELECT die(); END"));
}

} // namespace

// The child run: pays a held order in the store folder it is given and is killed where it is told
// (or once the pay is done).
class ChildSale : public QObject
{
    Q_OBJECT
    SaleFixture f;

private slots:
    void initTestCase()
    {
        f.initOnce();
        DBProvider::setDatabaseFolder(qEnvironmentVariable(kChildStore));
    }

    void payTheHeldOrderAndDie()
    {
        const QList<OrderItems> lines = threeLines();
        f.start(lines);
        const Order held = heldOrder(lines);
        DBProvider::db().orderInvoiceReplace(held);
        f.cart->editedOrder = held;
        f.openCheckout();
        f.payCash(f.checkout->total);
        dieInTheStoreAt(qEnvironmentVariable(kKillAt));
        waitTask(f.checkout->payNow());
        ::kill(::getpid(), SIGKILL);
    }
};

class TestSaleStore : public QObject
{
    Q_OBJECT
    SaleFixture f;
    RepositoryUploadCalls uploads;

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void cleanup()
    {
        const auto reset = qScopeGuard([] {
            Upload::setCalls(nullptr);
            refuseHeldOrderWrites(false);
        });
        f.stop();
    }

    // The till is killed while it pays a held order; the store the next start opens holds the sale
    // and the finished order, or neither, never the sale beside an order still open for payment.
    void aKillLeavesBothOrNeither_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("stored");
        QTest::newRow("killed right after the sale row is written") << "sale row" << false;
        QTest::newRow("killed as the held order is written") << "held order" << false;
        QTest::newRow("killed once the pay is done") << "after the pay" << true;
    }
    void aKillLeavesBothOrNeither()
    {
        QFETCH(QString, point);
        QFETCH(bool, stored);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("store")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("tmp")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKillAt), point);
        env.insert(QString::fromLatin1(kChildStore), root.filePath(QStringLiteral("store")));
        // What the killed child cannot remove (its preferences, its fixture's folder) stays in ours.
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList{});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, output.constData());

        int sales = -1;
        QString orderStatus;
        bool orderSynced = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after the kill"));
            db.setDatabaseName(root.filePath(QStringLiteral("store/") + DBProvider::fileName()));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM sales_invoices")) && q.next());
            sales = q.value(0).toInt();
            QVERIFY(q.prepare(QStringLiteral("SELECT status, synced FROM orders WHERE id = ?")));
            q.addBindValue(kHeldId);
            QVERIFY(q.exec() && q.next());
            orderStatus = q.value(0).toString();
            orderSynced = q.value(1).toInt() == 1;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("after the kill"));
        QCOMPARE(sales, stored ? 1 : 0);
        QCOMPARE(orderStatus, stored ? QStringLiteral("finished") : QStringLiteral("on_process"));
        // The finished state waits for the order upload of the next start; nothing had sent it.
        QCOMPARE(orderSynced, !stored);
    }

    // A refused write of the held order stores no sale either: the cashier is warned and the cart,
    // the split lines and the held order stay for another try, which then stores both.
    void aRefusedHeldOrderWriteStoresNoSale_data()
    {
        QTest::addColumn<bool>("splitPart"); // line 2 paid as a part of the bill
        QTest::addColumn<QString>("statusAfter");
        QTest::addColumn<QStringList>("cartAfter");
        QTest::newRow("the whole held order") << false << "finished" << QStringList{"1:p1", "2:p2", "3:p3"};
        QTest::newRow("a part of its split bill") << true << "on_process" << QStringList{"1:p1", "3:p3"};
    }
    void aRefusedHeldOrderWriteStoresNoSale()
    {
        QFETCH(bool, splitPart);
        QFETCH(QString, statusAfter);
        QFETCH(QStringList, cartAfter);
        const QList<OrderItems> lines = threeLines();
        f.start(lines);
        const Order held = heldOrder(lines);
        DBProvider::db().orderInvoiceReplace(held);
        f.cart->editedOrder = held;
        if (splitPart)
            f.cart->splitItems = {lines[1]};
        f.openCheckout();
        PaymentController &c = *f.checkout;
        f.payCash(c.total);

        refuseHeldOrderWrites(true);
        waitTask(c.payNow());
        QCOMPARE(f.warnings, QStringList{Lang::t("failed_to_store_sale")});
        QVERIFY(storedSales().isEmpty());
        QCOMPARE(storedHeldOrder()->status, QStringLiteral("on_process"));
        QCOMPARE(storedHeldOrder()->lineItems.size(), lines.size());
        QCOMPARE(numbersOf(f.cart->items), (QStringList{"1:p1", "2:p2", "3:p3"}));
        QCOMPARE(numbersOf(f.cart->splitItems), splitPart ? QStringList{"2:p2"} : QStringList{});
        QCOMPARE(c.order->status, QStringLiteral("on_process"));
        QVERIFY(!c.isCompleting);

        refuseHeldOrderWrites(false);
        waitTask(c.payNow());
        QCOMPARE(storedSales().size(), 1);
        QCOMPARE(storedHeldOrder()->status, statusAfter);
        QCOMPARE(storedHeldOrder()->lineItems.size(), splitPart ? 2 : 3);
        QCOMPARE(numbersOf(f.cart->items), cartAfter);
        QCOMPARE(c.order->status, statusAfter);
    }

    // Without a table the sale keeps the empty table code, in its row and in the body it goes up
    // with; a typed name is the code.
    void theTableCodeWithoutATable_data()
    {
        QTest::addColumn<QString>("orderName");
        QTest::addColumn<QString>("code");
        QTest::newRow("no table, no name") << "" << "";
        QTest::newRow("a typed name") << "Bu Rina" << "Bu Rina";
    }
    void theTableCodeWithoutATable()
    {
        QFETCH(QString, orderName);
        QFETCH(QString, code);
        f.start({line(1, "p1", 42000)});
        f.cart->orderName = orderName;
        uploads.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&uploads);
        f.openCheckout();
        f.payCash(50000);
        waitTask(f.checkout->payNow());

        QSqlQuery q(DBProvider::db().database());
        QVERIFY(q.exec(QStringLiteral("SELECT dine_in_table_code FROM sales_invoices")) && q.next());
        QVERIFY(!q.value(0).isNull());
        QCOMPARE(q.value(0).toString(), code);

        auto posted = [this] {
            for (const LoggedRequest &r : f.office->requests()) {
                if (r.method == u"POST" && r.path == u"/sales_invoices")
                    return r.json().toObject();
            }
            return QJsonObject();
        };
        QTRY_VERIFY(!posted().isEmpty());
        const QJsonValue sent = posted().value(QStringLiteral("dine_in_table_code"));
        QVERIFY2(sent.isString(), qPrintable(Json::compact(sent)));
        QCOMPARE(sent.toString(), code);
        QTRY_VERIFY(!Upload::isRunning());
    }
};

int main(int argc, char *argv[])
{
    QTEST_MAIN_SETUP()
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(kKillAt)) {
        ChildSale child;
        return QTest::qExec(&child, argc, argv);
    }
    TestSaleStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_salestore.moc"
