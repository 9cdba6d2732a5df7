// A held order's line edited in the product menu and the order saved again: the line keeps its
// server id and status in the cart, and the stored row and the back office get it under that id.
#include "heldfixture.h"

#include <QtTest>

// One scenario run through the whole chain: the menu edits the line, the cart takes it back, then
// the save writes the database row and uploads it. Each stage is checked separately, so a failure
// shows where the id was lost.
class TestOrderMenuHeld : public QObject
{
    Q_OBJECT
    HeldFixture f;

    OrdersController &cart() { return *f.cart; }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void editedLineKeepsServerIdentity()
    {
        OrderItems served = held::line(1, "i1", 2, 10000);
        served.id = QStringLiteral("srv-line-1");
        served.status = QStringLiteral("on_process");
        served.parentProductId = QStringLiteral("e-1");
        OrderItems side = held::line(2, "a1", 2, 1000, 1);
        side.id = QStringLiteral("srv-line-2");
        side.status = QStringLiteral("on_process");
        Order edited;
        edited.id = QStringLiteral("held-1");
        edited.number = QStringLiteral("OUT1-AAAAA");
        edited.synced = true;
        edited.lineItems = {OrdersController::toOrderLine(served), OrdersController::toOrderLine(side)};
        // The stored row, the edited order and the cart lines must start out the same, so that any
        // later difference comes from the edit.
        DBProvider::db().orderInvoiceReplace(edited);
        cart().editedOrder = edited;
        cart().items = {served, side};

        const ProductVariantModel tea = ProductVariantModel::fromJson(
            {{"id", "i1"}, {"name", "Item i1"}, {"unit_price", 10000}, {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}}});
        const Product entry = Product::fromJson(
            {{"id", "e-1"}, {"products", QJsonArray{tea.toJson()}}});
        // The order matters: the line is loaded into the menu, its quantity is typed there, and
        // only then is it put back. `served` itself still says 2, so the 3 expected below can only
        // come from the typed quantity.
        waitTask(cart().addAllItems(served, tea));
        waitTask(cart().setQuantityInput("3", "0", entry, 0));
        waitTask(cart().replaceLineItems(served));
        for (const OrderItems &l : cart().items) {
            QCOMPARE(l.id.value_or(QString()), l.lineNumber == 1 ? QStringLiteral("srv-line-1") : QStringLiteral("srv-line-2"));
            QCOMPARE(l.status.value_or(QString()), QStringLiteral("on_process"));
        }
        QVERIFY(waitTask(cart().saveTransaction()));

        const QList<Order> rows = held::storedOrders();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().lineItems.size(), 2);
        for (const LineItems &l : rows.first().lineItems) {
            const bool parent = l.lineNumber == std::optional<double>(1);
            QCOMPARE(l.id, parent ? QStringLiteral("srv-line-1") : QStringLiteral("srv-line-2"));
            // Holds for the add-on too: only the parent's quantity was typed, and the add-on
            // follows it from 2 to 3.
            QCOMPARE(l.quantity, 3.0);
        }
        // The upload carries the edited line under its server id.
        auto sentWithId = [this] {
            for (const LoggedRequest &r : f.office->requests()) {
                if (!r.path.startsWith(u"/orders") || r.method == u"GET")
                    continue;
                // A body without "line_items" gives an empty array, so such requests are simply
                // passed over.
                for (const QJsonValue &l : r.json().toObject().value("line_items").toArray()) {
                    const QJsonObject line = l.toObject();
                    if (line.value("id").toString() == u"srv-line-1" && line.value("quantity").toDouble() == 3)
                        return true;
                }
            }
            return false;
        };
        // The upload may still be on its way when the save returns, so the request log is polled
        // instead of read once.
        QTRY_VERIFY(sentWithId());
    }
};

QTEST_GUILESS_MAIN(TestOrderMenuHeld)
#include "tst_ordermenuheld.moc"
