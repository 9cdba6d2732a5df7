// The order name of a take-away or free-table order through a held order: the shown placeholders
// ("Free", "Free Table", "Take Away") are no names, so they are never stored as the order's table
// code and never come back into the name input.
#include "heldfixture.h"

class TestSummaryHeld : public QObject
{
    Q_OBJECT
    HeldFixture f;

    OrdersController &cart() { return *f.cart; }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void placeholderIsNoTableCode_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("code");
        QTest::newRow("free table chosen, no name typed") << "free_table" << "Free" << "";
        QTest::newRow("free table loaded without a name") << "free_table" << "Free Table" << "";
        QTest::newRow("take away without a name") << "take_away" << "Take Away" << "";
        QTest::newRow("a typed table name") << "free_table" << "Meja Budi" << "Meja Budi";
    }
    void placeholderIsNoTableCode()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, label);
        QFETCH(QString, code);
        cart().items = {held::line(1, "i1", 1, 10000)};
        cart().orderType = orderType;
        cart().orderName = label;
        QVERIFY(waitTask(cart().saveTransaction()));
        QCOMPARE(held::storedOrders().first().dineInTableCode, code);
    }

    // The line still shows the placeholder; the input stays empty for the cashier to type a name.
    void loadedPlaceholderStaysOutOfTheInput_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("input");
        QTest::newRow("free table without a code") << "free_table" << "" << "Free Table" << "";
        QTest::newRow("take away without a code") << "take_away" << "" << "Take Away" << "";
        QTest::newRow("free table stored with the code Free") << "free_table" << "Free" << "Free" << "";
        QTest::newRow("a typed name") << "take_away" << "Andi" << "Andi" << "Andi";
    }
    void loadedPlaceholderStaysOutOfTheInput()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, storedCode);
        QFETCH(QString, label);
        QFETCH(QString, input);
        Order order;
        order.id = QStringLiteral("o1");
        order.number = QStringLiteral("N-1");
        order.orderType = orderType;
        order.dineInTableCode = storedCode;
        order.customer = held::customer();
        order.lineItems = {OrdersController::toOrderLine(held::line(1, "i1", 1, 100))};
        waitTask(cart().setParamsIntoValueTransaction(order));
        QCOMPARE(cart().orderName, label);
        QCOMPARE(cart().orderNameController, input);
    }
};

QTEST_GUILESS_MAIN(TestSummaryHeld)
#include "tst_summaryheld.moc"
