#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

Error numberTaken()
{
    Error e;
    e.code = 422;
    e.message = QStringLiteral("The number has already been used");
    e.detail = QJsonObject{{QStringLiteral("message"), QJsonArray{QStringLiteral("message.ref_number_being_used")}}};
    return e;
}

Error refusal(qint64 code, const QString &message)
{
    Error e;
    e.code = code;
    e.message = message;
    return e;
}

// The server side of the upload: documents by number, and what to do with the next call of a
// number. Refusals are recorded on the local row the way the repositories record them.
class ScriptedCalls : public UploadCalls
{
public:
    enum class Next { Accept, LoseAnswer, NoAnswer, Refuse };
    struct Script
    {
        Next next = Next::Accept;
        Error error;
    };

    QMap<QString, SalesInvoice> invoices; // the server's, by number
    QMap<QString, Order> orders;
    QMap<QString, Script> script;         // next behaviour by number, used once
    QStringList calls;                    // "POST n", "PUT n", "CART n", "CARTPUT n", "ORDER n", "ORDERPUT n"
    QStringList events;                   // order walk: "start n" / "end n"
    int refreshed = 0;
    bool online = true;
    int answerDelayMs = 0;
    bool lookUpFails = false; // look-ups by number fail without an answer

    QCoro::Task<> postInvoice(SalesInvoice i) override { co_await invoiceCall("POST", i, false); }
    QCoro::Task<> editInvoice(SalesInvoice i) override { co_await invoiceCall("PUT", i, true); }
    QCoro::Task<> postCart(SalesInvoice i) override { co_await invoiceCall("CART", i, false); }
    QCoro::Task<> editCart(SalesInvoice i) override { co_await invoiceCall("CARTPUT", i, true); }

    QCoro::Task<std::optional<SalesInvoice>> findInvoiceByNumber(QString number) override
    {
        if (lookUpFails)
            throw HttpFailure(HttpFailure::Kind::Socket, QStringLiteral("connection refused"), HttpRequest());
        std::optional<SalesInvoice> found;
        if (invoices.contains(number))
            found = invoices.value(number);
        co_return found;
    }

    void acceptInvoice(const SalesInvoice &local, const SalesInvoice &server) override
    {
        DBProvider::db().salesInvoiceDelete(local);
        SalesInvoice copy = server;
        copy.synced = true;
        copy.isEdit = true;
        DBProvider::db().salesInvoiceAdd(copy);
    }

    QCoro::Task<> postOrder(Order o) override { co_await orderCall("ORDER", o, false); }
    QCoro::Task<> editOrder(Order o) override { co_await orderCall("ORDERPUT", o, true); }

    QCoro::Task<std::optional<Order>> findOrderByNumber(QString number) override
    {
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

    QCoro::Task<> refreshProducts(QList<OrderItems>) override
    {
        ++refreshed;
        co_return;
    }

    QCoro::Task<bool> reachable() override
    {
        if (answerDelayMs)
            co_await Clock::instance()->sleep(answerDelayMs);
        co_return online;
    }

private:
    QCoro::Task<> invoiceCall(const char *verb, SalesInvoice invoice, bool edit)
    {
        calls << QString::fromLatin1(verb) + QLatin1Char(' ') + invoice.number;
        const Script s = script.take(invoice.number);
        if (s.next == Next::NoAnswer)
            throw HttpFailure(HttpFailure::Kind::Socket, QStringLiteral("connection refused"), HttpRequest());
        const bool taken = !edit && invoices.contains(invoice.number);
        if (s.next == Next::Refuse || taken) {
            const Error e = taken ? numberTaken() : s.error;
            invoice.synced = e.message.contains(QStringLiteral("used"));
            invoice.errorMessage = e.message;
            if (!edit)
                invoice.isEdit = false;
            DBProvider::db().salesInvoiceEdit(invoice, invoice.id);
            throw ServerError(e);
        }
        SalesInvoice server = invoice;
        if (!edit)
            server.id = QStringLiteral("srv-") + invoice.number;
        invoices.insert(invoice.number, server);
        if (s.next == Next::LoseAnswer)
            throw HttpFailure(HttpFailure::Kind::Socket, QStringLiteral("remote host closed"), HttpRequest());
        acceptInvoice(invoice, server);
        co_return;
    }

    QCoro::Task<> orderCall(const char *verb, Order order, bool edit)
    {
        calls << QString::fromLatin1(verb) + QLatin1Char(' ') + order.number;
        events << QStringLiteral("start ") + order.number;
        co_await Clock::instance()->sleep(20);
        events << QStringLiteral("end ") + order.number;
        const Script s = script.take(order.number);
        const bool taken = !edit && orders.contains(order.number);
        if (s.next == Next::Refuse || taken) {
            const Error e = taken ? numberTaken() : s.error;
            order.synced = !edit && e.message.contains(QStringLiteral("used"));
            order.errorMessage = order.synced.value() ? QString() : e.message;
            DBProvider::db().orderInvoiceEdit(order, order.id);
            throw ServerError(e);
        }
        Order server = order;
        server.id = QStringLiteral("srv-") + order.number;
        orders.insert(order.number, server);
        acceptOrder(order, server);
    }
};

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        QDir().mkpath(DBProvider::databaseFolder());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)));
        Container::instance().reset();
        m_calls = std::make_unique<ScriptedCalls>();
        Upload::setCalls(m_calls.get());
    }

    void cleanup()
    {
        Upload::setCalls(nullptr);
        DBProvider::db().close();
    }

    void nothingWaiting()
    {
        QSignalSpy changes(ConnectivityController::to(), &ConnectivityController::changed);
        waitTask(Upload::postLocalTransaction());
        QVERIFY(m_calls->calls.isEmpty());
        QVERIFY(!ConnectivityController::to()->isSyncLocalSales());
        QVERIFY(changes.count() >= 2);
    }

    void offlinePassesOver()
    {
        for (int i = 1; i <= 3; ++i)
            saveInvoice(QString::number(i), i);
        m_calls->online = false;
        waitTask(Upload::postLocalTransaction());
        QVERIFY(m_calls->calls.isEmpty());
        QCOMPARE(waitingNumbers().size(), 3);
        QVERIFY(!ConnectivityController::to()->isSyncLocalSales());
    }

    void callByStatusAndEdit_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("call");
        QTest::newRow("new sale") << "approved" << false << "POST";
        QTest::newRow("edited sale") << "approved" << true << "PUT";
        QTest::newRow("new cart") << "draft" << false << "CART";
        QTest::newRow("edited cart") << "draft" << true << "CARTPUT";
    }

    void callByStatusAndEdit()
    {
        QFETCH(QString, status);
        QFETCH(bool, edit);
        QFETCH(QString, call);
        SalesInvoice i = saveInvoice(QStringLiteral("A1"), 1, status);
        i.isEdit = edit;
        DBProvider::db().salesInvoiceEdit(i, i.id);
        waitTask(Upload::postLocalTransaction());
        QCOMPARE(m_calls->calls, QStringList{call + QStringLiteral(" A1")});
        QVERIFY(waitingNumbers().isEmpty());
        QCOMPARE(m_calls->refreshed, 1);
    }

    void newestFirstAndReplacedByTheServerCopy()
    {
        saveInvoice(QStringLiteral("OLD"), 1);
        saveInvoice(QStringLiteral("NEW"), 2);
        waitTask(Upload::postLocalTransaction());
        QCOMPARE(m_calls->calls, (QStringList{"POST NEW", "POST OLD"}));
        const QList<SalesInvoice> rows = allInvoices();
        QCOMPARE(rows.size(), 2);
        for (const SalesInvoice &r : rows) {
            QVERIFY(r.id.startsWith(QStringLiteral("srv-")));
            QVERIFY(r.isSynced());
        }
    }

    // A document the server refuses on its own account does not hold up the others.
    void refusedDocumentDoesNotStopTheWalk()
    {
        saveInvoice(QStringLiteral("B"), 1);
        saveInvoice(QStringLiteral("A"), 2);
        m_calls->script.insert("A", {ScriptedCalls::Next::Refuse,
                                     refusal(422, "Posting this sale will cause the stock of Kopi below zero")});
        waitTask(Upload::postLocalTransaction());
        QCOMPARE(m_calls->calls, (QStringList{"POST A", "POST B"}));
        QCOMPARE(waitingNumbers(), QStringList{"A"});
        const QList<SalesInvoice> stock = Upload::checkErrorStockTransaction();
        QCOMPARE(stock.size(), 1);
        QVERIFY(stock.constFirst().errorMessage.contains("cause the stock of"));
    }

    void failuresNotAboutTheDocumentEndTheWalk_data()
    {
        QTest::addColumn<int>("kind"); // 0 no answer, 1 server fault, 2 unauthorised, 3 server fault naming "used"
        QTest::newRow("no answer") << 0;
        QTest::newRow("server fault") << 1;
        QTest::newRow("unauthorised") << 2;
        QTest::newRow("server fault in words with used") << 3;
    }

    void failuresNotAboutTheDocumentEndTheWalk()
    {
        QFETCH(int, kind);
        saveInvoice(QStringLiteral("B"), 1);
        saveInvoice(QStringLiteral("A"), 2);
        if (kind == 0)
            m_calls->script.insert("A", {ScriptedCalls::Next::NoAnswer, {}});
        else if (kind == 3)
            m_calls->script.insert("A", {ScriptedCalls::Next::Refuse, refusal(500, "The resource is being used")});
        else
            m_calls->script.insert("A", {ScriptedCalls::Next::Refuse, refusal(kind == 1 ? 500 : 401, "nope")});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(Upload::postLocalTransaction()));
        QCOMPARE(m_calls->calls, QStringList{"POST A"});
        QCOMPARE(waitingNumbers().size(), 2);
        QVERIFY(!ConnectivityController::to()->isSyncLocalSales());
    }

    // The answer to a post was lost; the re-post is refused for its number, and the server's
    // document under that number is this sale: it is stored as synced, once.
    void lostAnswerSettlesOnTheNextWalk()
    {
        saveInvoice(QStringLiteral("L1"), 1);
        m_calls->script.insert("L1", {ScriptedCalls::Next::LoseAnswer, {}});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(Upload::postLocalTransaction()));
        QCOMPARE(waitingNumbers(), QStringList{"L1"});
        waitTask(Upload::postLocalTransaction());
        QVERIFY(waitingNumbers().isEmpty());
        const QList<SalesInvoice> rows = allInvoices();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().id, QStringLiteral("srv-L1"));
        QVERIFY(rows.constFirst().isSynced());
        QCOMPARE(m_calls->invoices.size(), 1);
    }

    // The server's sale under this sale's number settles it only when it is provably this sale: a
    // post of it went out without an answer, and the server's sale holds what this one holds.
    // Another device's payment of the same held order, made in the same second for the same total,
    // stays on this device, waiting with the server's message.
    void onlyThisSaleSettlesItsLostAnswer_data()
    {
        QTest::addColumn<bool>("answerLost");  // this sale's first post reached the server unanswered
        QTest::addColumn<QString>("otherwise"); // what the server's sale holds unlike this one
        QTest::addColumn<bool>("settled");
        QTest::newRow("lost answer, the same sale") << true << "" << true;
        QTest::newRow("never stored: another device's alike sale") << false << "" << false;
        QTest::newRow("lost answer, another customer") << true << "customer" << false;
        QTest::newRow("lost answer, other lines") << true << "lines" << false;
        QTest::newRow("lost answer, other payments") << true << "payments" << false;
        QTest::newRow("lost answer, other cash handed over") << true << "cash" << false;
        QTest::newRow("lost answer, made by another user") << true << "user" << false;
    }
    void onlyThisSaleSettlesItsLostAnswer()
    {
        QFETCH(bool, answerLost);
        QFETCH(QString, otherwise);
        QFETCH(bool, settled);
        Preferences::instance()->setString("user", R"({"email":"kasir@toko.test"})");
        SalesInvoice mine = makeInvoice(QStringLiteral("N7"), 1);
        mine.customer.id = QStringLiteral("c1");
        OrderItems line;
        line.product->id = QStringLiteral("p1");
        line.quantity = 2;
        mine.lineItems = {line};
        PaymentOrders cash;
        cash.isCash = true;
        cash.paymentMethod = PaymentMethodCore{};
        cash.paymentMethod->id = QStringLiteral("pm-cash");
        cash.amountOrigin = mine.totalAmount;
        mine.payments = {cash};
        mine.posPaymentAmount = 20000;
        DBProvider::db().salesInvoiceAdd(mine);
        if (answerLost) {
            m_calls->script.insert("N7", {ScriptedCalls::Next::LoseAnswer, {}});
            QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(Upload::postLocalTransaction()));
        } else {
            SalesInvoice theirs = mine;
            theirs.id = QStringLiteral("srv-N7");
            m_calls->invoices.insert("N7", theirs);
        }
        SalesInvoice &server = m_calls->invoices["N7"];
        server.created.user.email = QStringLiteral("KASIR@toko.test");
        if (otherwise == u"customer")
            server.customer.id = QStringLiteral("c2");
        else if (otherwise == u"lines")
            server.lineItems.first().quantity = 1;
        else if (otherwise == u"payments")
            server.payments.first().paymentMethod->id = QStringLiteral("pm-qris");
        else if (otherwise == u"cash")
            server.posPaymentAmount = 50000;
        else if (otherwise == u"user")
            server.created.user.email = QStringLiteral("admin@toko.test");

        waitTask(Upload::postLocalTransaction());
        const QList<SalesInvoice> rows = allInvoices();
        QCOMPARE(rows.size(), 1);
        const SalesInvoice row = rows.constFirst();
        if (settled) {
            QCOMPARE(row.id, QStringLiteral("srv-N7"));
            QVERIFY(row.isSynced());
        } else {
            QCOMPARE(row.id, mine.id);
            QVERIFY(!row.isSynced());
            QCOMPARE(row.errorMessage, numberTaken().message);
            QCOMPARE(row.payments.size(), 1);
            // A later walk leaves it as it is, and a refresh of the synced rows keeps it.
            const qsizetype callsBefore = m_calls->calls.size();
            waitTask(Upload::postLocalTransaction());
            QCOMPARE(m_calls->calls.size(), callsBefore);
            DBProvider::db().removeAllSyncSalesInvoices();
            QCOMPARE(waitingNumbers(), QStringList{"N7"});
        }
    }

    // An edited sale that the server refuses, in words that hold "used" or not, waits with them
    // and never takes the number look-up of a new sale.
    void aRefusedEditWaitsWithTheMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain refusal") << "The sale is locked";
        QTest::newRow("words with used") << "The table is being used";
    }
    void aRefusedEditWaitsWithTheMessage()
    {
        QFETCH(QString, message);
        SalesInvoice mine = saveInvoice(QStringLiteral("E1"), 1);
        mine.isEdit = true;
        DBProvider::db().salesInvoiceEdit(mine, mine.id);
        // The server's copy as an earlier upload left it: the look-up would find it.
        m_calls->invoices.insert("E1", mine);
        m_calls->script.insert("E1", {ScriptedCalls::Next::Refuse, refusal(422, message)});
        waitTask(Upload::postLocalTransaction());
        QCOMPARE(waitingNumbers(), QStringList{"E1"});
        const SalesInvoice kept = allInvoices().constFirst();
        QCOMPARE(kept.errorMessage, message);
        QVERIFY(kept.isEdited());
    }

    // Another document holds the number on the server: this sale is kept, waiting, with the
    // message, and later walks do not post it again.
    void realNumberClashIsHeld_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("new sale") << false;
        QTest::newRow("edited sale") << true;
    }

    void realNumberClashIsHeld()
    {
        QFETCH(bool, edit);
        SalesInvoice other = makeInvoice(QStringLiteral("C1"), 9);
        other.totalAmount = 999;
        m_calls->invoices.insert("C1", other);
        SalesInvoice mine = saveInvoice(QStringLiteral("C1"), 1);
        if (edit) {
            mine.isEdit = true;
            DBProvider::db().salesInvoiceEdit(mine, mine.id);
            m_calls->script.insert("C1", {ScriptedCalls::Next::Refuse, numberTaken()});
        }
        waitTask(Upload::postLocalTransaction());
        QCOMPARE(waitingNumbers(), QStringList{"C1"});
        const SalesInvoice kept = allInvoices().constFirst();
        QVERIFY(!kept.isSynced());
        QCOMPARE(kept.errorMessage, numberTaken().message);
        const int callsBefore = m_calls->calls.size();
        waitTask(Upload::postLocalTransaction());
        QCOMPARE(m_calls->calls.size(), callsBefore);
        DBProvider::db().removeAllSyncSalesInvoices();
        QCOMPARE(waitingNumbers(), QStringList{"C1"});
    }

    void secondStartSendsNothing()
    {
        saveInvoice(QStringLiteral("S1"), 1);
        m_calls->answerDelayMs = 30;
        auto first = Upload::postLocalTransaction();
        waitTask(Upload::postLocalTransaction());
        // An offline failure elsewhere clears the flags mid-walk; still no second walk.
        ConnectivityController::to()->resetIsSync();
        waitTask(Upload::postLocalTransaction());
        waitTask(std::move(first));
        QCOMPARE(m_calls->calls, QStringList{"POST S1"});
    }

    void ordersLeaveTogetherAndTheFlagWaitsForTheAnswers()
    {
        saveOrder(QStringLiteral("O1"), 1);
        saveOrder(QStringLiteral("O2"), 2);
        m_calls->script.insert("O2", {ScriptedCalls::Next::Refuse, refusal(422, "Meja sudah penuh")});
        auto walk = Upload::postLocalOrderTransaction();
        QVERIFY(ConnectivityController::to()->isSyncLocalOrder());
        waitTask(Upload::postLocalOrderTransaction()); // a second start sends nothing
        waitTask(std::move(walk));
        // Both leave before either answer is in.
        QVERIFY(m_calls->events.at(0).startsWith("start") && m_calls->events.at(1).startsWith("start"));
        QCOMPARE(m_calls->calls.size(), 2);
        QVERIFY(!ConnectivityController::to()->isSyncLocalOrder());
        const QList<Order> left = DBProvider::db().getOrderInvoiceList(waitingQuery());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.constFirst().errorMessage, QStringLiteral("Meja sudah penuh"));
        QVERIFY(DBProvider::db().getOrderInvoiceById(QStringLiteral("srv-O1")).isSynced());
    }

    // An order held while the walk is on the way goes up at the walk's end, not with the next
    // sale; one the walk sent and the server refused is not sent again.
    void anOrderWrittenDuringTheWalkGoesUpAtItsEnd()
    {
        saveOrder(QStringLiteral("O1"), 1);
        saveOrder(QStringLiteral("O2"), 2);
        m_calls->script.insert("O2", {ScriptedCalls::Next::Refuse, refusal(422, "Meja sudah penuh")});
        auto walk = Upload::postLocalOrderTransaction();
        saveOrder(QStringLiteral("O3"), 3);
        waitTask(std::move(walk));
        QStringList sent = m_calls->calls;
        sent.sort();
        QCOMPARE(sent, (QStringList{"ORDER O1", "ORDER O2", "ORDER O3"}));
        const QList<Order> left = DBProvider::db().getOrderInvoiceList(waitingQuery());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.constFirst().number, QStringLiteral("O2"));
    }

    void isNumberTaken_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QJsonObject>("detail");
        QTest::addColumn<bool>("taken");
        QTest::newRow("message") << "Number already used" << QJsonObject() << true;
        QTest::newRow("detail list") << "x" << QJsonObject{{"message", QJsonArray{"message.ref_number_being_used"}}} << true;
        QTest::newRow("detail text") << "x" << QJsonObject{{"message", "message.ref_number_being_used"}} << true;
        QTest::newRow("other") << "Stock empty" << QJsonObject{{"message", QJsonArray{"message.stock"}}} << false;
    }

    void isNumberTaken()
    {
        QFETCH(QString, message);
        QFETCH(QJsonObject, detail);
        QFETCH(bool, taken);
        Error e;
        e.message = message;
        e.detail = detail;
        QCOMPARE(Upload::isNumberTaken(e), taken);
    }

    // The answer to a sale was lost, its re-post is refused for the number, and the check by number
    // fails too: the sale waits again, unmarked, and the next walk settles it.
    void failedInvoiceLookUpRequeues()
    {
        const SalesInvoice mine = saveInvoice(QStringLiteral("L1"), 1);
        m_calls->invoices.insert("L1", mine);
        m_calls->lookUpFails = true;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(Upload::postLocalTransaction()));
        QList<SalesInvoice> waiting = DBProvider::db().getLocalSalesInvoice(waitingQuery());
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.constFirst().errorMessage, QString());
        // A refresh drops synced rows only: this one stays.
        DBProvider::db().removeAllSyncSalesInvoices();
        QCOMPARE(DBProvider::db().getLocalSalesInvoice(waitingQuery()).size(), 1);

        m_calls->lookUpFails = false;
        waitTask(Upload::postLocalTransaction());
        QVERIFY(DBProvider::db().getLocalSalesInvoice(waitingQuery()).isEmpty());
        const QList<SalesInvoice> all = allInvoices();
        QCOMPARE(all.size(), 1);
        QVERIFY(all.constFirst().isSynced());
    }

    void failedOrderLookUpRequeues()
    {
        const Order mine = saveOrder(QStringLiteral("O1"), 1);
        m_calls->orders.insert("O1", mine);
        m_calls->lookUpFails = true;
        waitTask(Upload::postLocalOrderTransaction());
        QList<Order> waiting = DBProvider::db().getOrderInvoiceList(waitingQuery());
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.constFirst().errorMessage, QString());

        m_calls->lookUpFails = false;
        waitTask(Upload::postLocalOrderTransaction());
        QVERIFY(DBProvider::db().getOrderInvoiceList(waitingQuery()).isEmpty());
        QCOMPARE(DBProvider::db().getOrderInvoiceList(allQuery()).size(), 1);
    }

    // The finishing write of a paid held order refused, whatever the server's words: the paid
    // state waits with them, the server's open copy never takes its place.
    void aRefusedOrderEditKeepsThePaidState_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain refusal") << "Meja sudah penuh";
        QTest::newRow("words with used") << "The table is being used";
        QTest::newRow("number words") << "The number has already been used";
    }
    void aRefusedOrderEditKeepsThePaidState()
    {
        QFETCH(QString, message);
        Order paid = saveOrder(QStringLiteral("O1"), 1);
        Order open = paid;
        open.id = QStringLiteral("srv-O1");
        m_calls->orders.insert("O1", open); // the server's copy, still in process
        DBProvider::db().orderInvoiceDelete(paid);
        paid.id = open.id;
        paid.status = QStringLiteral("finished");
        paid.isEdit = true;
        DBProvider::db().orderInvoiceReplace(paid);
        m_calls->script.insert("O1", {ScriptedCalls::Next::Refuse, refusal(422, message)});
        waitTask(Upload::postLocalOrderTransaction());
        const QList<Order> rows = DBProvider::db().getOrderInvoiceList(allQuery());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().status, QStringLiteral("finished"));
        QVERIFY(!rows.constFirst().isSynced());
        QCOMPARE(rows.constFirst().errorMessage, message);
        QCOMPARE(m_calls->calls, QStringList{"ORDERPUT O1"});
    }

    // Another document holds the order's number: the order is kept with the server's message and
    // not sent again.
    void orderNumberClashIsHeld()
    {
        saveOrder(QStringLiteral("O1"), 1);
        Order other;
        other.number = QStringLiteral("O1");
        other.date = QStringLiteral("2026-02-01");
        other.time = QStringLiteral("09:00:00");
        other.totalAmount = 999;
        m_calls->orders.insert("O1", other);
        waitTask(Upload::postLocalOrderTransaction());
        const QList<Order> waiting = DBProvider::db().getOrderInvoiceList(waitingQuery());
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.constFirst().errorMessage, numberTaken().message);
        const qsizetype callsBefore = m_calls->calls.size();
        waitTask(Upload::postLocalOrderTransaction());
        QCOMPARE(m_calls->calls.size(), callsBefore);
        DBProvider::db().removeAllSyncOrderInvoices();
        QCOMPARE(DBProvider::db().getOrderInvoiceList(waitingQuery()).size(), 1);
    }

    // The server's document under a number settles a lost answer only when the number names one
    // local document: two alike under one number (made in one second for one total) both stay, and
    // the server's own copy of an order, mirrored by the open-orders list meanwhile, is no other.
    void aServerDocumentSettlesOneLocalDocument_data()
    {
        QTest::addColumn<bool>("orders");
        QTest::addColumn<bool>("twoLocal");   // a second local document under the number, alike
        QTest::addColumn<bool>("mirrored");   // the server's copy already stored on the device
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<int>("waitingAfter");
        QTest::newRow("sales: two alike under one number") << false << true << false << 2 << 2;
        QTest::newRow("orders: two alike under one number") << true << true << false << 2 << 2;
        QTest::newRow("orders: the server's copy mirrored") << true << false << true << 1 << 0;
    }
    void aServerDocumentSettlesOneLocalDocument()
    {
        QFETCH(bool, orders);
        QFETCH(bool, twoLocal);
        QFETCH(bool, mirrored);
        QFETCH(int, rowsAfter);
        QFETCH(int, waitingAfter);
        if (orders) {
            Order first = saveOrder(QStringLiteral("T1"), 1);
            if (twoLocal)
                saveOrder(QStringLiteral("T1"), 1);
            // The first one's post reached the server; its answer was lost.
            first.id = QStringLiteral("srv-T1");
            m_calls->orders.insert("T1", first);
            if (mirrored) {
                first.synced = true;
                first.isEdit = true;
                DBProvider::db().orderInvoiceReplace(first);
            }
            waitTask(Upload::postLocalOrderTransaction());
            QCOMPARE(DBProvider::db().getOrderInvoiceList(allQuery()).size(), rowsAfter);
            QCOMPARE(DBProvider::db().getOrderInvoiceList(waitingQuery()).size(), waitingAfter);
        } else {
            SalesInvoice first = saveInvoice(QStringLiteral("T1"), 1);
            if (twoLocal)
                saveInvoice(QStringLiteral("T1"), 1);
            first.id = QStringLiteral("srv-T1");
            m_calls->invoices.insert("T1", first);
            waitTask(Upload::postLocalTransaction());
            QCOMPARE(allInvoices().size(), rowsAfter);
            QCOMPARE(waitingNumbers().size(), waitingAfter);
        }
    }

    // The progress flag cleared mid-walk (an offline failure elsewhere) lets no second walk send
    // the orders still on their way.
    void twoOrderWalksSendEachOnce()
    {
        saveOrder(QStringLiteral("O1"), 1);
        saveOrder(QStringLiteral("O2"), 2);
        auto first = Upload::postLocalOrderTransaction();
        ConnectivityController::to()->resetIsSync();
        auto second = Upload::postLocalOrderTransaction();
        waitTask(std::move(second));
        waitTask(std::move(first));
        QStringList sent = m_calls->calls;
        sent.sort();
        QCOMPARE(sent, (QStringList{"ORDER O1", "ORDER O2"}));
        QVERIFY(DBProvider::db().getOrderInvoiceList(waitingQuery()).isEmpty());
        QCOMPARE(DBProvider::db().getOrderInvoiceList(allQuery()).size(), 2);
    }

private:
    static QueryParam waitingQuery()
    {
        QueryParam q;
        q.perPage = 1000;
        q.filter = QStringLiteral("synced != 1");
        return q;
    }

    QStringList waitingNumbers() const
    {
        QStringList out;
        for (const SalesInvoice &i : DBProvider::db().getLocalSalesInvoice(waitingQuery()))
            out << i.number;
        return out;
    }

    static QueryParam allQuery()
    {
        QueryParam q;
        q.perPage = 1000;
        return q;
    }

    QList<SalesInvoice> allInvoices() const
    {
        QueryParam q;
        q.perPage = 1000;
        return DBProvider::db().getLocalSalesInvoice(q);
    }

    static SalesInvoice makeInvoice(const QString &number, int minute, const QString &status = QStringLiteral("approved"))
    {
        SalesInvoice i;
        i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        i.number = number;
        i.status = status;
        i.type = QStringLiteral("sales_invoices");
        i.date = QStringLiteral("2026-03-01");
        i.time = QStringLiteral("10:%1:00").arg(minute, 2, 10, QLatin1Char('0'));
        i.totalAmount = 10000 + minute;
        i.synced = false;
        i.isEdit = false;
        return i;
    }

    SalesInvoice saveInvoice(const QString &number, int minute, const QString &status = QStringLiteral("approved"))
    {
        const SalesInvoice i = makeInvoice(number, minute, status);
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
        o.time = QStringLiteral("10:%1:00").arg(minute, 2, 10, QLatin1Char('0'));
        o.totalAmount = 5000;
        o.synced = false;
        o.isEdit = false;
        DBProvider::db().orderInvoiceReplace(o);
        return o;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedCalls> m_calls;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestUpload)
#include "tst_upload.moc"
