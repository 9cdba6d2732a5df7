// The split bill: the sheet's rows at opening, marks, steps and typing (none of which changes a
// cart line), the amount shown, the way to payment, and the lines divided for the payment and
// joined again when it is left unpaid.
#include "heldfixture.h"

namespace {

// Row 0: 3 x 10 000 with an add-on of 2 000 (line 2); row 1: 1 x 5 000.
QList<OrderItems> twoRows()
{
    return {held::line(1, "i1", 3, 10000), held::line(2, "add", 3, 2000, 1), held::line(3, "i3", 1, 5000)};
}

QList<OrderItems> parentsOf(const QList<OrderItems> &lines)
{
    QList<OrderItems> out;
    for (const OrderItems &l : lines) {
        if (!l.parentLineNumber)
            out.append(l);
    }
    return out;
}

} // namespace

class TestOrderSplit : public QObject
{
    Q_OBJECT
    HeldFixture f;

    OrdersController &cart() { return *f.cart; }

    void openSheet(const QList<OrderItems> &lines)
    {
        cart().items = lines;
        cart().summaryItems = parentsOf(lines);
        cart().clearFormSplitBill();
    }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void openingTheSheet()
    {
        cart().splitItems = {held::line(9, "old", 1, 1)};
        cart().splitTotal = 77;
        openSheet(twoRows());
        QCOMPARE(cart().splitQuantityControllers, (QStringList{"3", "1"}));
        QCOMPARE(cart().splitMarks, (QVariantList{QString(), QString()}));
        QVERIFY(cart().splitItems.isEmpty());
        QCOMPARE(cart().splitTotal, 0.0);
    }

    // Plus stops at the line's quantity, minus at 1; a step on a marked row shows the amount of
    // every marked row. No step, mark or typing changes a cart line.
    void steps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("markBoth");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<double>("amount");
        QTest::newRow("minus on a marked row: every marked row counts") << "minus" << 0 << true
                                                                        << QStringList{"2", "1"} << 29000.0;
        QTest::newRow("plus past the line's quantity is refused") << "plus" << 0 << true << QStringList{"3", "1"} << 41000.0;
        QTest::newRow("minus at 1 is refused") << "minus" << 1 << true << QStringList{"3", "1"} << 41000.0;
        QTest::newRow("minus on an unmarked row changes the field only") << "minus" << 0 << false
                                                                         << QStringList{"2", "1"} << 0.0;
    }
    void steps()
    {
        QFETCH(QString, step);
        QFETCH(int, row);
        QFETCH(bool, markBoth);
        QFETCH(QStringList, fields);
        QFETCH(double, amount);
        openSheet(twoRows());
        if (markBoth) {
            cart().setRadioSplitBill("i1", 0);
            cart().setRadioSplitBill("i3", 1);
            QCOMPARE(cart().splitTotal, 41000.0);
        }
        const QString id = row == 0 ? "i1" : "i3";
        if (step == u"plus")
            cart().plusSplitBlit(id, row);
        else
            cart().minusSplitBlit(id, row);
        QCOMPARE(cart().splitQuantityControllers, fields);
        QCOMPARE(cart().splitTotal, amount);
        QCOMPARE(held::numbersOf(cart().items), held::numbersOf(twoRows()));
        QVERIFY(cart().splitItems.isEmpty());
    }

    // Plus on an unmarked row goes up to the line's quantity and no further.
    void plusUpToTheLinesQuantity()
    {
        openSheet(twoRows());
        cart().minusSplitBlit("i1", 0);
        cart().minusSplitBlit("i1", 0);
        QCOMPARE(cart().splitQuantityControllers.first(), QStringLiteral("1"));
        cart().plusSplitBlit("i1", 0);
        cart().plusSplitBlit("i1", 0);
        cart().plusSplitBlit("i1", 0);
        QCOMPARE(cart().splitQuantityControllers.first(), QStringLiteral("3"));
    }

    // Marking and unmarking add and take away the row's whole amount at its field's quantity.
    void markingAndUnmarking()
    {
        openSheet(twoRows());
        cart().handleChangeQuantity("i1", 0, "2");
        cart().setRadioSplitBill("i1", 0);
        QCOMPARE(cart().splitTotal, 24000.0);
        cart().setRadioSplitBill("i3", 1);
        QCOMPARE(cart().splitTotal, 29000.0);
        cart().setRadioSplitBill(QString(), 0);
        QCOMPARE(cart().splitTotal, 5000.0);
        QCOMPARE(cart().splitMarks, (QVariantList{QString(), QStringLiteral("i3")}));
        QCOMPARE(held::numbersOf(cart().items), held::numbersOf(twoRows()));
    }

    // Typing shows the plain price times quantity of the marked rows, add-ons and taxes left out.
    void typingShowsPriceTimesQuantity()
    {
        QList<OrderItems> lines = twoRows();
        SellingTaxes vat;
        vat.id = QStringLiteral("tx1");
        vat.rate = 11;
        lines[0].taxes = {vat};
        openSheet(lines);
        cart().setRadioSplitBill("i1", 0);
        cart().setRadioSplitBill("i3", 1);
        cart().handleChangeQuantity("i1", 0, "2");
        QCOMPARE(cart().splitTotal, 25000.0);
        cart().handleChangeQuantity("i1", 0, "");
        QCOMPARE(cart().splitTotal, 5000.0);
        QCOMPARE(cart().splitQuantityControllers.first(), QString());
        QCOMPARE(held::numbersOf(cart().items), held::numbersOf(lines));
    }

    void sendSplitBillStops_data()
    {
        QTest::addColumn<bool>("emptyCart");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("payments");
        QTest::newRow("an empty cart") << true << true << QStringList{"Please select a product"} << QStringList{} << 0;
        QTest::newRow("no customer") << false << false << QStringList{}
                                     << QStringList{"asked", "finish 1", "pay type pay"} << 0;
        QTest::newRow("no kitchen printer: straight to payment") << false << true << QStringList{} << QStringList{} << 1;
    }
    void sendSplitBillStops()
    {
        QFETCH(bool, emptyCart);
        QFETCH(bool, customer);
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, calls);
        QFETCH(int, payments);
        openSheet(emptyCart ? QList<OrderItems>{} : twoRows());
        if (!customer)
            f.neighbours.customer.reset();
        auto split = cart().sendSplitBill([this] { f.neighbours.calls << "asked"; });
        QCOMPARE(f.warnings, warnings);
        QCOMPARE(f.neighbours.calls, calls);
        QCOMPARE(f.payments, payments);
        if (payments) {
            QCOMPARE(Navigator::instance().currentName(), OrdersController::paymentRoute);
            QCOMPARE(Navigator::instance().currentArgument().toMap().value("from_sales_order_list"), QVariant(false));
            Navigator::instance().close();
        }
        waitTask(std::move(split));
    }

    // Paying 2 of 5: the paid part is a line of its own with its add-on; the rest, 3 with its
    // add-on, keeps the server ids. Paid, the rest stays; left unpaid, the line is whole again.
    void aSplitLineIsDividedForThePayment_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("paid") << true << QStringList{"1:i1x3", "2^1:addx3"};
        QTest::newRow("left unpaid") << false << QStringList{"1:i1x5", "2^1:addx5", "3:i3x1"};
    }
    void aSplitLineIsDividedForThePayment()
    {
        QFETCH(bool, paid);
        QFETCH(QStringList, after);
        QList<OrderItems> lines = twoRows();
        lines[0].quantity = 5;
        lines[0].id = QStringLiteral("srv-1");
        lines[1].quantity = 5;
        lines[1].id = QStringLiteral("srv-2");
        openSheet(lines);
        cart().setRadioSplitBill("i1", 0);
        cart().handleChangeQuantity("i1", 0, "2"); // typed after marking: still what is paid
        cart().setRadioSplitBill("i3", 1);

        auto split = cart().sendSplitBill({});
        QCOMPARE(f.payments, 1);
        QCOMPARE(held::numbersOf(cart().items),
                 (QStringList{"1:i1x3", "2^1:addx3", "3:i3x1", "4:i1x2", "5^4:addx2"}));
        QCOMPARE(cart().items[0].id, std::optional<QString>("srv-1"));
        QCOMPARE(cart().items[1].id, std::optional<QString>("srv-2"));
        QVERIFY(!cart().items[3].id);
        QCOMPARE(held::numbersOf(cart().splitItems), (QStringList{"5^4:addx2", "4:i1x2", "3:i3x1"}));
        QCOMPARE(cart().lineNumber, 6);

        if (paid) {
            // What the checkout does with a paid split: its lines leave the cart.
            const QList<OrderItems> paidLines = cart().splitItems;
            cart().items.removeIf([&](const OrderItems &l) {
                return std::any_of(paidLines.cbegin(), paidLines.cend(),
                                   [&](const OrderItems &p) { return p.lineNumber == l.lineNumber; });
            });
        }
        Navigator::instance().close();
        waitTask(std::move(split));
        QCOMPARE(held::numbersOf(cart().items), after);
        if (!paid) {
            QVERIFY(cart().splitItems.isEmpty());
            QCOMPARE(cart().items[0].id, std::optional<QString>("srv-1"));
        }
    }

    // A line's discount is shared by quantity: 2 of 5 paid take 2/5 of it, the unpaid rest keeps
    // the other 3/5, so the two parts still add up to the line as it was.
    void aSplitLineSharesItsDiscount_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::newRow("an amount of 5,000") << "amount" << 0.0 << 5000.0;
        QTest::newRow("10 percent") << "rate" << 10.0 << 5000.0;
    }
    void aSplitLineSharesItsDiscount()
    {
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QList<OrderItems> lines{held::line(1, "i1", 5, 10000), held::line(2, "i2", 1, 7000)};
        lines[0].discount.type = type;
        lines[0].discount.rate = rate;
        lines[0].discount.amount = amount;
        openSheet(lines);
        cart().setRadioSplitBill("i1", 0);
        cart().handleChangeQuantity("i1", 0, "2");

        auto split = cart().sendSplitBill({});
        QCOMPARE(f.payments, 1);
        QCOMPARE(held::numbersOf(cart().items), (QStringList{"1:i1x3", "2:i2x1", "3:i1x2"}));
        QCOMPARE(held::numbersOf(cart().splitItems), QStringList{"3:i1x2"});
        QCOMPARE(cart().splitItems[0].discount.amount, 2000.0);
        QCOMPARE(cart().items[0].discount.amount, 3000.0);
        QCOMPARE(cart().items[2].discount.amount, 2000.0);
        Navigator::instance().close();
        waitTask(std::move(split));
    }

    // With a kitchen printer the split goes through the kitchen step first, which compares the
    // undivided cart with the stored order: nothing was added, so no question, then the division.
    void theKitchenComparesBeforeTheDivision()
    {
        PrinterSetting kitchen;
        kitchen.type = QStringLiteral("kitchen");
        kitchen.selectedPrinter.namePrinter = QStringLiteral("Dapur");
        DBProvider::db().settingPrintersAdd(kitchen);
        cart().printers = {kitchen};
        QList<OrderItems> lines = twoRows();
        Order stored;
        stored.id = QStringLiteral("h1");
        stored.number = QStringLiteral("OUT1-HELD1");
        for (const OrderItems &l : lines)
            stored.lineItems.append(OrdersController::toOrderLine(l));
        DBProvider::db().orderInvoiceReplace(stored);
        cart().editedOrder = stored;
        openSheet(lines);
        cart().handleChangeQuantity("i1", 0, "1");
        cart().setRadioSplitBill("i1", 0);

        auto split = cart().sendSplitBill({});
        QCOMPARE(f.lastDialog, 0);
        QCOMPARE(f.payments, 1);
        QCOMPARE(held::numbersOf(cart().splitItems), (QStringList{"5^4:addx1", "4:i1x1"}));
        Navigator::instance().close();
        waitTask(std::move(split));
        QCOMPARE(held::numbersOf(cart().items), held::numbersOf(lines));
    }
};

QTEST_GUILESS_MAIN(TestOrderSplit)
#include "tst_ordersplit.moc"
