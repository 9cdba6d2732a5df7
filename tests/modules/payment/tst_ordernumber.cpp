// The cart's order number is spent once a held order is saved or a sale is stored: what the same
// cart makes next, a sale or a held order, carries a new number, whatever the screens call.
#include "salefixture.h"

#include "modules/order/controllers/orderneighbours.h"

using namespace sale;

namespace {

// The customer book as the cart reaches it: one customer chosen.
class ChosenCustomer : public OrderNeighbours
{
public:
    std::optional<Contact> chosenCustomer() const override
    {
        Contact c;
        c.id = QStringLiteral("c1");
        c.name = QStringLiteral("Budi");
        return c;
    }
};

const QString kHeldNumber = QStringLiteral("OUT1-HELD1");

Order heldOrder(const QList<OrderItems> &lines)
{
    Order o;
    o.id = QStringLiteral("ord-1");
    o.number = kHeldNumber;
    o.status = QStringLiteral("on_process");
    o.synced = true;
    o.isEdit = true;
    o.orderType = QStringLiteral("take_away");
    o.date = QStringLiteral("2026-03-05");
    o.time = QStringLiteral("12:00:00");
    for (const OrderItems &l : lines)
        o.lineItems.append(OrdersController::toOrderLine(l));
    return o;
}

} // namespace

class TestOrderNumber : public QObject
{
    Q_OBJECT
    SaleFixture f;
    ChosenCustomer customer;
    int successDialog = 0;
    QMetaObject::Connection dialogs;

    void fillCart()
    {
        f.cart->setNeighbours(&customer);
        f.cart->items = {line(1, "p1", 42000)};
        f.cart->addSumaryOrder();
    }

    // Saves the cart as a held order; the number it was stored with.
    QString saveHeld()
    {
        QStringList before;
        for (const Order &o : storedOrders())
            before << o.id;
        if (!waitTask(f.cart->saveTransaction()))
            return QStringLiteral("not saved");
        for (const Order &o : storedOrders()) {
            if (!before.contains(o.id))
                return o.number;
        }
        return QStringLiteral("not stored");
    }

    // Pays the cart at a checkout opened on it; the number the sale was stored with.
    QString paySale()
    {
        QStringList before;
        for (const SalesInvoice &s : storedSales())
            before << s.id;
        f.openCheckout();
        f.payCash(f.checkout->total);
        waitTask(f.checkout->payNow());
        for (const SalesInvoice &s : storedSales()) {
            if (!before.contains(s.id))
                return s.number;
        }
        return QStringLiteral("not stored");
    }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init()
    {
        successDialog = 0;
        dialogs = QObject::connect(&Navigator::instance(), &Navigator::pagePushed,
                                   [this](const QUrl &, const QVariantMap &, const QString &, bool dialog, int id) {
                                       if (dialog)
                                           successDialog = id;
                                   });
    }
    void cleanup()
    {
        QObject::disconnect(dialogs);
        f.stop();
    }

    void theNextDocumentHasANewNumber_data()
    {
        QTest::addColumn<QString>("first"); // "held", "sale", "held paid" or "held emptied"
        QTest::addColumn<QString>("next");  // "held" or "sale"
        QTest::newRow("a held order saved, then a sale") << "held" << "sale";
        QTest::newRow("a held order saved, then another held order") << "held" << "held";
        QTest::newRow("a sale stored, then another sale") << "sale" << "sale";
        QTest::newRow("a sale stored, then a held order") << "sale" << "held";
        QTest::newRow("a held order paid, then a sale") << "held paid" << "sale";
        QTest::newRow("a held order paid, then a held order") << "held paid" << "held";
        QTest::newRow("a held order opened and emptied, then a sale") << "held emptied" << "sale";
    }
    void theNextDocumentHasANewNumber()
    {
        QFETCH(QString, first);
        QFETCH(QString, next);
        f.start({});
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-9"})"));
        fillCart();

        QString spent;
        if (first == u"held") {
            spent = saveHeld();
            QCOMPARE(spent, QStringLiteral("OUT1-ABCDE"));
        } else if (first == u"held emptied") {
            const Order held = heldOrder(f.cart->items);
            DBProvider::db().orderInvoiceReplace(held);
            waitTask(f.cart->setParamsIntoValueTransaction(held));
            QCOMPARE(f.cart->orderNumber, kHeldNumber);
            f.cart->clearAllItems(true);
            spent = kHeldNumber;
        } else {
            if (first == u"held paid") {
                const Order held = heldOrder(f.cart->items);
                DBProvider::db().orderInvoiceReplace(held);
                waitTask(f.cart->setParamsIntoValueTransaction(held));
            }
            spent = paySale();
            QCOMPARE(spent, first == u"held paid" ? kHeldNumber : QStringLiteral("OUT1-ABCDE"));
            // The success dialog's close is the new transaction: the cart empties and checkout is left.
            QVERIFY(successDialog != 0);
            Navigator::instance().answer(successDialog);
            QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
            QVERIFY(f.cart->items.isEmpty());
            f.checkout = nullptr;
        }

        fillCart();
        const QString made = next == u"held" ? saveHeld() : paySale();
        QVERIFY2(made.startsWith(QStringLiteral("-")) || made.startsWith(QStringLiteral("OUT1-")), qPrintable(made));
        QVERIFY2(made != spent, qPrintable(made));
    }
};

QTEST_MAIN(TestOrderNumber)
#include "tst_ordernumber.moc"
