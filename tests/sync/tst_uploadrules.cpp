// The upload's rules around numbers the server already holds, and around walks started twice.
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// The refusal for a taken number, for sales and orders alike. orderNumberClashIsHeld() compares
// its readable message with what ends up in the row.
Error numberTaken()
{
    Error e;
    e.code = 422;
    e.message = QStringLiteral("The number has already been used");
    e.detail = QJsonObject{{QStringLiteral("message"), QJsonArray{QStringLiteral("message.ref_number_being_used")}}};
    return e;
}

// The server by number. A post of a number it holds is refused and marked on the row the way the
// repositories mark it; look-ups by number can be made to fail.
class ServerCalls : public UploadCalls
{
public:
    QMap<QString, SalesInvoice> invoices;
    QMap<QString, Order> orders;
    // An entry is written before the call waits or throws, so refused and failed calls are logged
    // too.
    QStringList calls;
    bool lookUpFails = false;

    // Posts and edits share one path, so an edit of a held number is refused just like a post.
    QCoro::Task<> postInvoice(SalesInvoice i) override { co_await invoiceCall(i); }
    QCoro::Task<> editInvoice(SalesInvoice i) override { co_await invoiceCall(i); }
    QCoro::Task<> postCart(SalesInvoice i) override { co_await invoiceCall(i); }
    QCoro::Task<> editCart(SalesInvoice i) override { co_await invoiceCall(i); }

    // Thrown inside a coroutine, the failure reaches the caller when it awaits the task. An
    // unknown number is no failure: it gives an empty optional.
    QCoro::Task<std::optional<SalesInvoice>> findInvoiceByNumber(QString number) override
    {
        calls << QStringLiteral("FIND ") + number;
        if (lookUpFails)
            throw HttpFailure(HttpFailure::Kind::Socket, QStringLiteral("connection refused"), HttpRequest());
        std::optional<SalesInvoice> found;
        if (invoices.contains(number))
            found = invoices.value(number);
        co_return found;
    }

    // The local row goes first because the server's copy may have the same id (a copy seeded by a
    // test) or a new one (srv-L1 for number L1); either way one row must be left.
    void acceptInvoice(const SalesInvoice &local, const SalesInvoice &server) override
    {
        DBProvider::db().salesInvoiceDelete(local);
        SalesInvoice copy = server;
        // A seeded copy still says synced = false, and stored like that it would match "synced !=
        // 1" and be waiting again.
        copy.synced = true;
        copy.isEdit = true;
        DBProvider::db().salesInvoiceAdd(copy);
    }

    QCoro::Task<> postOrder(Order o) override { co_await orderCall(o); }
    QCoro::Task<> editOrder(Order o) override { co_await orderCall(o); }

    QCoro::Task<std::optional<Order>> findOrderByNumber(QString number) override
    {
        calls << QStringLiteral("FIND ") + number;
        co_await Clock::instance()->sleep(5);
        if (lookUpFails)
            throw HttpFailure(HttpFailure::Kind::Socket, QStringLiteral("connection refused"), HttpRequest());
        std::optional<Order> found;
        if (orders.contains(number))
            found = orders.value(number);
        co_return found;
    }

    void acceptOrder(const Order &local, const Order &server) override
    {
        DBProvider::db().orderInvoiceDelete(local);
        Order copy = server;
        copy.synced = true;
        copy.isEdit = true;
        DBProvider::db().orderInvoiceReplace(copy);
    }

    QCoro::Task<> refreshProducts(QList<OrderItems>) override { co_return; }
    QCoro::Task<bool> reachable() override { co_return true; }

private:
    // Files a new number under a server id, or refuses a held one. On refusal the row is marked
    // synced before the throw, so whoever catches the error finds a database that no longer lists
    // the sale as waiting, and has to put that back if the sale is not settled.
    QCoro::Task<> invoiceCall(SalesInvoice invoice)
    {
        calls << QStringLiteral("POST ") + invoice.number;
        if (invoices.contains(invoice.number)) {
            invoice.synced = true; // the repository reads "used" as sent
            invoice.errorMessage = numberTaken().message;
            DBProvider::db().salesInvoiceEdit(invoice, invoice.id);
            throw ServerError(numberTaken());
        }
        SalesInvoice server = invoice;
        server.id = QStringLiteral("srv-") + invoice.number;
        invoices.insert(invoice.number, server);
        acceptInvoice(invoice, server);
        // Nothing is awaited above, so this statement is what makes the function a coroutine and
        // lets the throw travel in the task instead of leaving the call itself.
        co_return;
    }

    QCoro::Task<> orderCall(Order order)
    {
        calls << QStringLiteral("ORDER ") + order.number;
        // The order is logged first, then held for 20 ms. This gap keeps it on its way while
        // twoOrderWalksSendEachOnce() starts a second walk.
        co_await Clock::instance()->sleep(20);
        if (orders.contains(order.number)) {
            order.synced = true;
            // Unlike a refused sale, a refused order is marked without a message, so the message
            // orderNumberClashIsHeld() finds was written by the walk.
            order.errorMessage.clear();
            DBProvider::db().orderInvoiceEdit(order, order.id);
            throw ServerError(numberTaken());
        }
        Order server = order;
        server.id = QStringLiteral("srv-") + order.number;
        orders.insert(order.number, server);
        acceptOrder(order, server);
    }
};

QueryParam everything(bool waitingOnly)
{
    QueryParam q;
    q.perPage = 1000;
    if (waitingOnly)
        q.filter = QStringLiteral("synced != 1");
    return q;
}

} // namespace

class TestUploadRules : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets its own database folder and preferences file: the first run uses db1 and
    // p1.ini, the second db2 and p2.ini. The database is closed before the folder is switched, so
    // that the next access opens the new one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        QDir().mkpath(DBProvider::databaseFolder());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)));
        Container::instance().reset();
        m_calls = std::make_unique<ServerCalls>();
        // Upload is given a bare pointer and m_calls stays the owner, so cleanup() must take it
        // back before the next init() replaces the object.
        Upload::setCalls(m_calls.get());
    }

    void cleanup()
    {
        Upload::setCalls(nullptr);
        DBProvider::db().close();
    }

    // The answer to a sale was lost, its re-post is refused for the number, and the check by number
    // fails too: the sale waits again, unmarked, and the next walk settles it.
    void failedInvoiceLookUpRequeues()
    {
        const SalesInvoice mine = saveInvoice(QStringLiteral("L1"));
        m_calls->invoices.insert("L1", mine);
        m_calls->lookUpFails = true;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(Upload::postLocalTransaction()));
        // invoiceCall() marked the row synced and gave it a message; finding it waiting with an
        // empty message shows that both were undone.
        QList<SalesInvoice> waiting = DBProvider::db().getLocalSalesInvoice(everything(true));
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.constFirst().errorMessage, QString());
        // A refresh drops synced rows only: this one stays.
        DBProvider::db().removeAllSyncSalesInvoices();
        QCOMPARE(DBProvider::db().getLocalSalesInvoice(everything(true)).size(), 1);

        m_calls->lookUpFails = false;
        waitTask(Upload::postLocalTransaction());
        QVERIFY(DBProvider::db().getLocalSalesInvoice(everything(true)).isEmpty());
        const QList<SalesInvoice> all = DBProvider::db().getLocalSalesInvoice(everything(false));
        // One row in all: the server's copy must take the place of the local sale, not stand
        // beside it.
        QCOMPARE(all.size(), 1);
        QVERIFY(all.constFirst().isSynced());
    }

    // The same lost answer for an order, with one difference: this walk is awaited plainly, so a
    // failed look-up must end inside it and not come out as an exception.
    void failedOrderLookUpRequeues()
    {
        const Order mine = saveOrder(QStringLiteral("O1"), 1);
        m_calls->orders.insert("O1", mine);
        m_calls->lookUpFails = true;
        waitTask(Upload::postLocalOrderTransaction());
        QList<Order> waiting = DBProvider::db().getOrderInvoiceList(everything(true));
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.constFirst().errorMessage, QString());

        m_calls->lookUpFails = false;
        waitTask(Upload::postLocalOrderTransaction());
        QVERIFY(DBProvider::db().getOrderInvoiceList(everything(true)).isEmpty());
        QCOMPARE(DBProvider::db().getOrderInvoiceList(everything(false)).size(), 1);
    }

    // Another document holds the order's number: the order is kept with the server's message and
    // not sent again.
    void orderNumberClashIsHeld()
    {
        saveOrder(QStringLiteral("O1"), 1);
        Order other;
        other.number = QStringLiteral("O1");
        // Date, time and total differ from the saved order (2026-03-01, 10:01:00, 5000), so the
        // look-up by number returns a different document.
        other.date = QStringLiteral("2026-02-01");
        other.time = QStringLiteral("09:00:00");
        other.totalAmount = 999;
        m_calls->orders.insert("O1", other);
        waitTask(Upload::postLocalOrderTransaction());
        const QList<Order> waiting = DBProvider::db().getOrderInvoiceList(everything(true));
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.constFirst().errorMessage, numberTaken().message);
        // The count covers posts and look-ups, so a held order must cause neither on the second
        // walk.
        const qsizetype callsBefore = m_calls->calls.size();
        waitTask(Upload::postLocalOrderTransaction());
        QCOMPARE(m_calls->calls.size(), callsBefore);
        DBProvider::db().removeAllSyncOrderInvoices();
        QCOMPARE(DBProvider::db().getOrderInvoiceList(everything(true)).size(), 1);
    }

    // The progress flag cleared mid-walk (an offline failure elsewhere) lets no second walk send
    // the orders still on their way.
    void twoOrderWalksSendEachOnce()
    {
        saveOrder(QStringLiteral("O1"), 1);
        saveOrder(QStringLiteral("O2"), 2);
        // A QCoro task runs at once up to its first suspension, so the first walk is under way
        // before the flag is cleared on the next line.
        auto first = Upload::postLocalOrderTransaction();
        ConnectivityController::to()->resetIsSync();
        auto second = Upload::postLocalOrderTransaction();
        waitTask(std::move(second));
        waitTask(std::move(first));
        QStringList sent = m_calls->calls;
        sent.sort();
        // A repeated send would add a third entry, and a look-up after a refusal would add a FIND.
        // The list is sorted because the order of sending is not tested here.
        QCOMPARE(sent, (QStringList{"ORDER O1", "ORDER O2"}));
        QVERIFY(DBProvider::db().getOrderInvoiceList(everything(true)).isEmpty());
        QCOMPARE(DBProvider::db().getOrderInvoiceList(everything(false)).size(), 2);
    }

private:
    SalesInvoice saveInvoice(const QString &number)
    {
        SalesInvoice i;
        i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        i.number = number;
        i.status = QStringLiteral("approved");
        i.type = QStringLiteral("sales_invoices");
        i.date = QStringLiteral("2026-03-01");
        i.time = QStringLiteral("10:01:00");
        i.totalAmount = 10000;
        i.synced = false;
        i.isEdit = false;
        DBProvider::db().salesInvoiceAdd(i);
        return i;
    }

    Order saveOrder(const QString &number, int minute)
    {
        Order o;
        o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        o.number = number;
        o.status = QStringLiteral("on_process");
        o.date = QStringLiteral("2026-03-01");
        // Padded to two digits: minute 1 gives 10:01:00, minute 2 gives 10:02:00.
        o.time = QStringLiteral("10:%1:00").arg(minute, 2, 10, QLatin1Char('0'));
        o.totalAmount = 5000;
        o.synced = false;
        o.isEdit = false;
        DBProvider::db().orderInvoiceReplace(o);
        return o;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ServerCalls> m_calls;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestUploadRules)
#include "tst_uploadrules.moc"
