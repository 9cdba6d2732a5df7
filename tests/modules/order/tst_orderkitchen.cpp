// The hand-off to payment: the kitchen-ticket question, what a new or a held order sends to the
// kitchen, the kitchen printers one after the other 300 ms apart (fake network printers, the
// tickets decoded), a printer that fails, and the payment route or the held order after it.
#include "heldfixture.h"

#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "modules/printer/controllers/printercontroller.h"

#include <QSignalSpy>

namespace {

PrinterSetting printer(const QString &type, const QString &name, const QString &address,
                       const QStringList &categories = {"cat-i1", "cat-i2", "cat-i3", "cat-i8"})
{
    PrinterSetting p;
    p.id = name;
    p.type = type;
    p.paperSize = QStringLiteral("80 x 10 mm");
    p.selectedPrinter.namePrinter = name;
    p.selectedPrinter.ip = address;
    p.selectedPrinter.typePrinter = PrinterConnectionKind::network;
    for (const QString &id : categories) {
        ProductCategory c;
        c.id = id;
        c.name = id;
        p.productCategory.append(c);
    }
    return p;
}

// The dishes of a decoded kitchen ticket: "Item i1 2" for a line row, "+ Item i2 1x" for a child.
QStringList dishes(const QByteArray &bytes)
{
    const EscPosReading reading = readEscPos(bytes);
    if (!reading.ok())
        return {QStringLiteral("unreadable: ") + reading.error};
    QStringList out;
    for (const QString &text : EscPosDecoder::texts(reading.items)) {
        const QString t = text.simplified();
        if (t.startsWith(QStringLiteral("Item ")) || t.startsWith(QStringLiteral("+ Item ")))
            out << t;
    }
    return out;
}

QString receiptCode(const QByteArray &bytes)
{
    const EscPosReading reading = readEscPos(bytes);
    for (const QString &text : EscPosDecoder::texts(reading.items)) {
        if (text.startsWith(QStringLiteral("Receipt Code : ")))
            return text.mid(15).trimmed();
    }
    return {};
}

} // namespace

class TestOrderKitchen : public QObject
{
    Q_OBJECT
    HeldFixture f;
    std::unique_ptr<FakeConnectionManager> manager;

    OrdersController &cart() { return *f.cart; }

    // The held order "h1" stored with the given lines, loaded as the cart's edited order.
    void holdOrder(const QList<OrderItems> &stored)
    {
        Order o;
        o.id = QStringLiteral("h1");
        o.number = QStringLiteral("OUT1-HELD1");
        o.date = QStringLiteral("2026-03-04");
        for (const OrderItems &l : stored)
            o.lineItems.append(OrdersController::toOrderLine(l));
        DBProvider::db().orderInvoiceReplace(o);
        cart().editedOrder = o;
        cart().editedOrder->lineItems.clear(); // the stored row, not this copy, is compared
    }

    // Lets the run pass its last 300 ms, so no ticket is still under way when the row ends.
    void finishRun()
    {
        QTRY_COMPARE(f.clock.pendingTimers(), 1);
        f.clock.advance(300);
        QTRY_VERIFY(!cart().isPrinting);
    }

    void storePrinters(const QList<PrinterSetting> &list)
    {
        for (const PrinterSetting &p : list)
            DBProvider::db().settingPrintersAdd(p);
        cart().printers = list;
    }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init()
    {
        f.start();
        manager = std::make_unique<FakeConnectionManager>();
        PrinterConnectionManager::setInstance(manager.get());
        PlatformType::setOsOverride(Os::linux);
    }
    void cleanup()
    {
        f.stop();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
        manager.reset();
        PlatformType::setOsOverride(std::nullopt);
    }

    void kitchenPrinterInTheStore_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("cashier and label only") << QStringList{"cashier", "label"} << false;
        QTest::newRow("kitchen") << QStringList{"cashier", "kitchen"} << true;
        QTest::newRow("cashier&kitchen") << QStringList{"cashier&kitchen"} << true;
    }
    void kitchenPrinterInTheStore()
    {
        QFETCH(QStringList, types);
        QFETCH(bool, found);
        for (const QString &t : types)
            DBProvider::db().settingPrintersAdd(printer(t, t, "127.0.0.1"));
        QSignalSpy redraws(f.cart.get(), &OrdersController::paymentSectionChanged);
        QCOMPARE(waitTask(cart().checkAvailablePrinter()), found);
        QVERIFY(cart().printers.isEmpty()); // the store is read, the cart's list is not changed
        QCOMPARE(redraws.size(), found ? 0 : 1);
    }

    // A new order: "print" sends every line to A, 300 ms later to B; the cashier printer C gets
    // nothing; the payment screen is open meanwhile and isPrinting clears after the last one.
    void aNewOrderPrintsOnEachKitchenPrinterInTurn()
    {
        FakeNetworkPrinter a, b, c;
        QVERIFY(a.isReady() && b.isReady() && c.isReady());
        storePrinters({printer("kitchen", "A", a.address()), printer("cashier", "C", c.address()),
                       printer("cashier&kitchen", "B", b.address())});
        cart().items = {held::line(1, "i1", 2, 10000), held::line(2, "i2", 1, 3000, 1), held::line(3, "i3", 1, 5000)};
        cart().orderNumber = QStringLiteral("OUT1-NEW01");

        auto handOff = cart().confirmPayment("pay", "summary");
        QCOMPARE(f.lastDialogProps.value("title").toString(), QStringLiteral("Print Order for Kitchen"));
        QCOMPARE(f.lastDialogProps.value("cancelText").toString(), QStringLiteral("Skip"));
        QCOMPARE(f.lastDialogProps.value("confirmText").toString(), QStringLiteral("Print"));
        f.answerDialog(true);
        QVERIFY(cart().isPrinting);
        QCOMPARE(Navigator::instance().currentName(), OrdersController::paymentRoute);
        QCOMPARE(Navigator::instance().currentArgument().toMap().value("from_sales_order_list"), QVariant(false));

        QTRY_VERIFY(!a.received().isEmpty());
        QCOMPARE(dishes(a.received()), (QStringList{"Item i1 2", "+ Item i2 1x", "Item i3 1"}));
        QCOMPARE(receiptCode(a.received()), QStringLiteral("OUT1-NEW01"));
        QTRY_COMPARE(f.clock.pendingTimers(), 1); // A has finished: B is due 300 ms later
        QVERIFY(b.received().isEmpty());
        f.clock.advance(299);
        QCOMPARE(f.clock.pendingTimers(), 1); // B's turn has not come
        QVERIFY(b.received().isEmpty());
        f.clock.advance(1);
        QTRY_VERIFY(!b.received().isEmpty());
        QCOMPARE(dishes(b.received()), dishes(a.received()));
        QVERIFY(cart().isPrinting);
        QTRY_COMPARE(f.clock.pendingTimers(), 1);
        f.clock.advance(300);
        QTRY_VERIFY(!cart().isPrinting);
        QVERIFY(c.connections().isEmpty());
        QVERIFY(f.warnings.isEmpty());

        Navigator::instance().close(); // the payment screen closes
        waitTask(std::move(handOff));
    }

    // A held order tells the kitchen only what was added since it was stored: new lines whole,
    // raised lines by the added quantity; an unchanged order asks nothing and pays at once.
    void aHeldOrderSendsWhatWasAdded_data()
    {
        QTest::addColumn<QList<OrderItems>>("stored");
        QTest::addColumn<QList<OrderItems>>("now");
        QTest::addColumn<QStringList>("ticket");
        const QList<OrderItems> five{held::line(1, "i1", 1, 100), held::line(2, "i2", 1, 100, 1), held::line(4, "i3", 1, 100),
                                     held::line(6, "i3", 1, 100), held::line(7, "i2", 2, 100)};
        QTest::newRow("a new line 8") << five << (five + QList<OrderItems>{held::line(8, "i8", 1, 100)})
                                      << QStringList{"Item i8 1"};
        QList<OrderItems> raised = five;
        raised[4].quantity = 5;
        QTest::newRow("held at 2, now 5") << five << raised << QStringList{"Item i2 3"};
        QList<OrderItems> parentRaised{held::line(1, "i1", 3, 100), held::line(2, "i2", 3, 100, 1)};
        QTest::newRow("a line with its add-on raised")
            << QList<OrderItems>{held::line(1, "i1", 1, 100), held::line(2, "i2", 1, 100, 1)} << parentRaised
            << QStringList{"Item i1 2", "+ Item i2 2x"};
        QTest::newRow("an add-on on an unchanged line")
            << QList<OrderItems>{held::line(1, "i1", 1, 100)}
            << QList<OrderItems>{held::line(1, "i1", 1, 100), held::line(2, "i2", 1, 100, 1)}
            << QStringList{"Item i1 0", "+ Item i2 1x"};
        QList<OrderItems> renumbered{held::line(1, "i3", 1, 100), held::line(2, "i8", 1, 100)};
        QTest::newRow("a line removed and another added")
            << QList<OrderItems>{held::line(1, "i1", 1, 100), held::line(2, "i3", 1, 100)} << renumbered
            << QStringList{"Item i8 1"};
        QList<OrderItems> lowered = five;
        lowered[4].quantity = 1;
        QTest::newRow("only lowered: nothing to tell") << five << lowered << QStringList{};
        QTest::newRow("unchanged") << five << five << QStringList{};
    }
    void aHeldOrderSendsWhatWasAdded()
    {
        QFETCH(QList<OrderItems>, stored);
        QFETCH(QList<OrderItems>, now);
        QFETCH(QStringList, ticket);
        FakeNetworkPrinter a;
        QVERIFY(a.isReady());
        storePrinters({printer("kitchen", "A", a.address())});
        holdOrder(stored);
        cart().items = now;

        auto handOff = cart().confirmPayment("pay", "summary");
        if (ticket.isEmpty()) {
            QCOMPARE(f.lastDialog, 0);
            QCOMPARE(Navigator::instance().currentName(), OrdersController::paymentRoute);
        } else {
            f.answerDialog(true);
            QTRY_VERIFY(!a.received().isEmpty());
            QCOMPARE(dishes(a.received()), ticket);
            QCOMPARE(receiptCode(a.received()), QStringLiteral("OUT1-HELD1"));
            finishRun();
        }
        QCOMPARE(f.payments, 1);
        Navigator::instance().close();
        waitTask(std::move(handOff));
    }

    // A table order read from the server has no row: the cart's copy of it is what is compared.
    void aServerOrderWithoutARowIsComparedWithItsCopy()
    {
        FakeNetworkPrinter a;
        QVERIFY(a.isReady());
        storePrinters({printer("kitchen", "A", a.address())});
        Order server;
        server.id = QStringLiteral("srv-1");
        server.number = QStringLiteral("SRV-1");
        server.date = QStringLiteral("2026-03-04");
        server.lineItems = {OrdersController::toOrderLine(held::line(1, "i1", 2, 100))};
        cart().editedOrder = server;
        cart().items = {held::line(1, "i1", 2, 100), held::line(2, "i3", 1, 100)};
        auto handOff = cart().confirmPayment("pay");
        f.answerDialog(true);
        QTRY_VERIFY(!a.received().isEmpty());
        QCOMPARE(dishes(a.received()), QStringList{"Item i3 1"});
        QCOMPARE(receiptCode(a.received()), QStringLiteral("SRV-1"));
        finishRun();
        Navigator::instance().close();
        waitTask(std::move(handOff));
    }

    // A printer that cannot be reached is reported once; the next one still prints, and the
    // run ends with isPrinting cleared.
    void aFailedPrinterDoesNotStopTheRun()
    {
        FakeNetworkPrinter refusing(FakeNetworkPrinter::Mode::refuse);
        FakeNetworkPrinter next;
        QVERIFY(refusing.isReady() && next.isReady());
        storePrinters({printer("kitchen", "Dapur 1", refusing.address()), printer("kitchen", "Dapur 2", next.address())});
        cart().items = {held::line(1, "i1", 1, 100)};
        auto handOff = cart().confirmPayment("pay");
        f.answerDialog(true);
        QTRY_COMPARE(f.warnings.size(), 1);
        QCOMPARE(f.warnings.first(), Lang::t(QStringLiteral("failed_to_connect_to_printer"), QStringLiteral("Dapur 1")));
        QTRY_COMPARE(f.clock.pendingTimers(), 1); // the pause after the failed printer
        f.clock.advance(300);
        QTRY_VERIFY(!next.received().isEmpty());
        QCOMPARE(dishes(next.received()), QStringList{"Item i1 1"});
        QTRY_COMPARE(f.clock.pendingTimers(), 1);
        f.clock.advance(300);
        QTRY_VERIFY(!cart().isPrinting);
        QCOMPARE(f.warnings.size(), 1);
        Navigator::instance().close();
        waitTask(std::move(handOff));
    }

    // A ticket the printer layer cannot build fails on every printer: each tells the cashier
    // once, and the run still ends with isPrinting cleared.
    void aTicketThatCannotBeBuilt()
    {
        FakeNetworkPrinter a, b;
        QVERIFY(a.isReady() && b.isReady());
        storePrinters({printer("kitchen", "Dapur 1", a.address()), printer("kitchen", "Dapur 2", b.address())});
        OrderItems broken = held::line(1, "i1", 1, 100);
        broken.product.reset();
        cart().items = {broken};
        auto handOff = cart().confirmPayment("pay");
        f.answerDialog(true);
        QTRY_COMPARE(f.warnings.size(), 1);
        QTRY_COMPARE(f.clock.pendingTimers(), 1);
        f.clock.advance(300);
        QTRY_COMPARE(f.warnings.size(), 2);
        QCOMPARE(f.warnings.last(), Lang::t(QStringLiteral("failed_to_connect_to_printer"), QStringLiteral("Dapur 2")));
        QTRY_COMPARE(f.clock.pendingTimers(), 1);
        f.clock.advance(300);
        QTRY_VERIFY(!cart().isPrinting);
        QVERIFY(a.connections().isEmpty() && b.connections().isEmpty());
        Navigator::instance().close();
        waitTask(std::move(handOff));
    }

    // "skip" and "print" without a kitchen printer in the cart's list print nothing and go on:
    // to the payment screen, or for "save" to the held order.
    void goingOnWithoutPrinting_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("configureMessage");
        QTest::newRow("skip, pay") << "pay" << false << false;
        QTest::newRow("skip, save") << "save" << false << false;
        QTest::newRow("print with only a cashier printer listed, pay") << "pay" << true << true;
    }
    void goingOnWithoutPrinting()
    {
        QFETCH(QString, type);
        QFETCH(bool, print);
        QFETCH(bool, configureMessage);
        FakeNetworkPrinter a;
        QVERIFY(a.isReady());
        cart().printers = {printer("cashier", "C", a.address())};
        cart().items = {held::line(1, "i1", 1, 100)};
        auto handOff = cart().confirmPayment(type, "summary");
        f.answerDialog(print);
        QVERIFY(!cart().isPrinting);
        QCOMPARE(f.infos.size(), configureMessage ? 1 : 0);
        if (configureMessage)
            QCOMPARE(f.infos.first(), QStringLiteral("No Printer detected\nPlease configure your Printer"));
        if (type == u"pay") {
            QCOMPARE(Navigator::instance().currentName(), OrdersController::paymentRoute);
            Navigator::instance().close();
        }
        waitTask(std::move(handOff));
        QCOMPARE(held::storedOrders().size(), type == u"save" ? 1 : 0);
        QTest::qWait(50);
        QVERIFY(a.connections().isEmpty());
    }

    // The route's "from_sales_order_list" goes on to the payment screen.
    void theOrderListFlagGoesToPayment()
    {
        Navigator::instance().go(QStringLiteral("/order"), QVariantMap{{"from_sales_order_list", true}}, true);
        cart().items = {held::line(1, "i1", 1, 100)};
        holdOrder({held::line(1, "i1", 1, 100)});
        auto handOff = cart().confirmPayment("pay");
        QCOMPARE(Navigator::instance().currentName(), OrdersController::paymentRoute);
        QCOMPARE(Navigator::instance().currentArgument().toMap().value("from_sales_order_list"), QVariant(true));
        Navigator::instance().close();
        waitTask(std::move(handOff));
    }

    // In portrait the screen below the payment route goes too once it closes: always after the
    // question, without it only for a call from the order summary.
    void theRouteBackAfterPayment_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("top");
        QTest::newRow("phone, asked, no origin") << true << false << "" << "/order";
        QTest::newRow("phone, not asked, from the summary") << true << true << "summary" << "/order";
        QTest::newRow("phone, not asked, no origin") << true << true << "" << "/summary";
        QTest::newRow("desktop, asked, from the summary") << false << false << "summary" << "/summary";
    }
    void theRouteBackAfterPayment()
    {
        QFETCH(bool, phone);
        QFETCH(bool, held);
        QFETCH(QString, from);
        QFETCH(QString, top);
        PlatformType::setOsOverride(phone ? Os::android : Os::linux);
        PlatformType::setWindowSize(phone ? QSizeF(390, 844) : QSizeF(1280, 800));
        Navigator::instance().go(QStringLiteral("/summary"));
        cart().items = {held::line(1, "i1", 1, 100)};
        if (held)
            holdOrder({held::line(1, "i1", 1, 100)});
        auto handOff = cart().confirmPayment("pay", from);
        if (!held)
            f.answerDialog(false);
        QCOMPARE(Navigator::instance().currentName(), OrdersController::paymentRoute);
        Navigator::instance().close();
        waitTask(std::move(handOff));
        QCOMPARE(Navigator::instance().currentName(), top);
    }

    void setShowAdditionalPayFlips()
    {
        QVERIFY(cart().showAdditionalPay);
        cart().setShowAdditionalPay();
        QVERIFY(!cart().showAdditionalPay);
        cart().setShowAdditionalPay();
        QVERIFY(cart().showAdditionalPay);
    }
};

QTEST_GUILESS_MAIN(TestOrderKitchen)
#include "tst_orderkitchen.moc"
