// Completing a sale at checkout: the stored sale's fields, payment lines and charges, split-bill
// parts and held orders, the store coming before everything that says the sale is done, the pay
// guard and the refusal of a negative total.
#include "salefixture.h"

#include "fakeconnectionmanager.h"
#include "cashierprinter.h"
#include "fakenetworkprinter.h"
#include "modules/printer/controllers/printercontroller.h"

#include <QScopeGuard>
#include <cmath>

using namespace sale;

namespace {

QList<OrderItems> linesOf(const QList<double> &prices)
{
    QList<OrderItems> out;
    for (int i = 0; i < prices.size(); ++i)
        out << line(i + 1, QStringLiteral("p%1").arg(i + 1), prices[i]);
    return out;
}

Order heldOrder(const QList<OrderItems> &lines, double paidDownPayment = 0)
{
    Order o;
    o.id = QStringLiteral("ord-1");
    o.number = QStringLiteral("OUT1-HELD1");
    o.status = QStringLiteral("on_process");
    o.synced = true;
    o.isEdit = true;
    o.date = QStringLiteral("2026-03-05");
    o.time = QStringLiteral("12:00:00");
    for (const OrderItems &l : lines)
        o.lineItems.append(OrdersController::toOrderLine(l));
    if (paidDownPayment > 0) {
        o.downPayment.status = QStringLiteral("paid");
        o.downPayment.amount = paidDownPayment;
    }
    return o;
}

std::optional<Order> storedOrder(const QString &id)
{
    for (const Order &o : storedOrders()) {
        if (o.id == id)
            return o;
    }
    return std::nullopt;
}

QStringList orderLineNumbers(const Order &o)
{
    QStringList out;
    for (const LineItems &l : o.lineItems)
        out << QStringLiteral("%1:%2").arg(l.lineNumber.value_or(-1)).arg(l.product.id);
    return out;
}

QStringList othersText(const QList<OtherOrders> &others)
{
    QStringList out;
    for (const OtherOrders &o : others)
        out << QStringLiteral("%1:%2:%3").arg(o.description).arg(o.amount, 0, 'f', 0).arg(o.exchangeRate, 0, 'f', 2);
    return out;
}

// A store that refuses every new sale, as a full disk would.
void refuseSales(bool on)
{
    QSqlQuery q(DBProvider::db().database());
    if (on)
        q.exec(QStringLiteral("CREATE TRIGGER refuse_sales BEFORE INSERT ON sales_invoices "
                              "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    else
        q.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_sales"));
}

} // namespace

class TestPaymentSale : public QObject
{
    Q_OBJECT
    SaleFixture f;
    FakeConnectionManager printerConnections; // outlives a test that fails while printing

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void cleanup()
    {
        // A test that failed half-way leaves neither a refusing store nor its printer connections.
        const auto reset = qScopeGuard([] {
            refuseSales(false);
            PrinterConnectionManager::setInstance(nullptr);
        });
        f.stop();
    }

    void theStoredSale_data()
    {
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("asReceivable");
        QTest::addColumn<double>("downPayment");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<double>("receivable");
        QTest::addColumn<double>("posPayment");
        QTest::addColumn<double>("totalAmount");
        QTest::newRow("cash 50,000 on 42,000") << QList<double>{42000} << "cash" << 50000.0 << false << 0.0
                                               << QStringList{"cash:42000:cash"} << 0.0 << 50000.0 << 42000.0;
        QTest::newRow("cash, exactly the total") << QList<double>{30000, 12000} << "cash" << 42000.0 << false << 0.0
                                                 << QStringList{"cash:42000:cash"} << 0.0 << 0.0 << 42000.0;
        QTest::newRow("card terminal 30,000 of 42,000 as a receivable")
            << QList<double>{42000} << "edc" << 30000.0 << true << 0.0
            << QStringList{"edc:30000:cash", "Piutang Usaha:12000:due"} << 12000.0 << 0.0 << 42000.0;
        QTest::newRow("an other method for the whole total") << QList<double>{42000} << "other" << 42000.0 << false
                                                             << 0.0 << QStringList{"other:42000:cash"} << 0.0 << 0.0
                                                             << 42000.0;
        QTest::newRow("a paid down payment of 20,000 on 50,000")
            << QList<double>{50000} << "cash" << 30000.0 << false << 20000.0
            << QStringList{"cash:30000:cash", "-:20000:cash"} << 0.0 << 30000.0 << 30000.0;
    }
    void theStoredSale()
    {
        QFETCH(QList<double>, prices);
        QFETCH(QString, type);
        QFETCH(double, paid);
        QFETCH(bool, asReceivable);
        QFETCH(double, downPayment);
        QFETCH(QStringList, payments);
        QFETCH(double, receivable);
        QFETCH(double, posPayment);
        QFETCH(double, totalAmount);
        f.start(linesOf(prices));
        if (downPayment > 0) {
            f.cart->editedOrder = heldOrder(f.cart->items, downPayment);
            DBProvider::db().orderInvoiceReplace(*f.cart->editedOrder);
        }
        f.openCheckout();
        PaymentController &c = *f.checkout;
        QCOMPARE(c.total, totalAmount);
        if (type == u"cash") {
            f.payCash(paid);
        } else if (type == u"edc") {
            c.edcPayments = {payment(method("m-edc", "edc"), paid, "REF-1")};
        } else {
            c.otherPayments = {payment(method("m-other", "other"), paid)};
        }
        c.isAllowReceivable = asReceivable;
        c.isReceivable = asReceivable;
        c.recalculate();

        waitTask(c.payNow());
        const QList<SalesInvoice> rows = storedSales();
        QCOMPARE(rows.size(), 1);
        const SalesInvoice &s = rows.first();
        QCOMPARE(s.id, c.lastSale->id);
        QCOMPARE(s.synced, std::optional<bool>(false));
        QCOMPARE(s.isEdit, std::optional<bool>(false));
        QCOMPARE(s.type, "sales_invoices");
        QCOMPARE(s.status, "approved");
        QCOMPARE(s.paymentStatus, "paid");
        QVERIFY(s.isRecalculated);
        QCOMPARE(s.date, "2026-03-05");
        QCOMPARE(s.time, "14:30:00");
        QCOMPARE(s.number, downPayment > 0 ? "OUT1-HELD1" : "OUT1-ABCDE");
        QCOMPARE(paymentsText(s.payments), payments);
        QCOMPARE(s.receivable, receivable);
        QCOMPARE(s.receivableOrigin, receivable);
        QCOMPARE(s.posPaymentAmount, posPayment);
        QCOMPARE(s.totalAmount, totalAmount);
        QCOMPARE(s.totalAmountOrigin, totalAmount);
        QCOMPARE(s.department.value("id").toString(), "d1");
        QCOMPARE(s.lineItems.size(), prices.size());
        QCOMPARE(s.downPayment.amount, downPayment);
        QCOMPARE(s.orders.size(), downPayment > 0 ? 1 : 0);
        if (receivable > 0) {
            const PaymentOrders &due = s.payments.last();
            QVERIFY(!due.paymentMethod);
            QCOMPARE(due.account->id, QString());
        }
    }

    void otherCharges_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("otherCost");
        QTest::addColumn<double>("serviceRate");
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QStringList>("others"); // description:amount:exchange rate
        QTest::newRow("other cost 5,000 on 105,000") << 100000.0 << "5000" << 0.0 << true << QStringList{":5000:4.76"};
        QTest::newRow("a total of 0 leaves no share") << 0.0 << "0" << 0.0 << true << QStringList{":0:0.00"};
        QTest::newRow("service charge 5 %") << 100000.0 << "" << 5.0 << true << QStringList{"servicecharge:5000:5.00"};
        QTest::newRow("service rate 0") << 100000.0 << "" << 0.0 << true << QStringList{};
        QTest::newRow("no service-charge account") << 100000.0 << "" << 5.0 << false << QStringList{};
    }
    void otherCharges()
    {
        QFETCH(double, price);
        QFETCH(QString, otherCost);
        QFETCH(double, serviceRate);
        QFETCH(bool, withAccount);
        QFETCH(QStringList, others);
        f.start(linesOf({price}), outletJson(serviceRate, withAccount));
        f.openCheckout();
        PaymentController &c = *f.checkout;
        if (!otherCost.isEmpty())
            c.changeValueInput(otherCost, QStringLiteral("otherCost"));
        f.payCash(c.total);
        const SalesInvoice s = waitTask(c.paymentOrder(c.total));
        QCOMPARE(othersText(s.others), others);
        for (const OtherOrders &o : s.others) {
            QVERIFY(std::isfinite(o.exchangeRate));
            QCOMPARE(o.amountOrigin, o.amount);
            QCOMPARE(o.account.has_value(), o.description == u"servicecharge");
        }
    }

    void finalDiscount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("inputType");
        QTest::newRow("none typed: the all-zero default") << "" << 0.0 << 0.0 << "";
        QTest::newRow("10 %") << "10" << 10.0 << 4200.0 << "rate";
    }
    void finalDiscount()
    {
        QFETCH(QString, typed);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QFETCH(QString, inputType);
        f.start(linesOf({42000}));
        f.openCheckout();
        PaymentController &c = *f.checkout;
        if (!typed.isEmpty())
            c.changeValueInput(typed, QStringLiteral("discount"));
        const SalesInvoice s = waitTask(c.paymentOrder(c.total));
        QCOMPARE(s.finalDiscount.rate, rate);
        QCOMPARE(s.finalDiscount.amount, amount);
        QCOMPARE(s.finalDiscount.inputType, inputType);
        QCOMPARE(s.finalDiscount.type, typed.isEmpty() ? QString() : QStringLiteral("before_taxes"));
    }

    void tableFields_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("orderName");
        QTest::addColumn<QString>("tableId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("tables"); // id/name/code
        QTest::newRow("a table chosen") << "dine_in" << "Meja 4" << "t4" << "T-04" << QStringList{"t4/Meja 4/"};
        QTest::newRow("take away without a table") << "take_away" << "Take Away" << "" << "Take Away" << QStringList{};
        QTest::newRow("a typed name") << "take_away" << "Bu Rina" << "" << "Bu Rina" << QStringList{};
    }
    void tableFields()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, orderName);
        QFETCH(QString, tableId);
        QFETCH(QString, code);
        QFETCH(QStringList, tables);
        f.start(linesOf({42000}));
        f.cart->orderType = orderType;
        f.cart->orderName = orderName;
        f.cart->tableId = tableId;
        f.cart->tableName = tableId.isEmpty() ? QString() : orderName;
        f.cart->tableCode = tableId.isEmpty() ? QString() : code;
        f.openCheckout();
        const SalesInvoice s = waitTask(f.checkout->paymentOrder(f.checkout->total));
        QCOMPARE(s.orderType, orderType);
        QCOMPARE(s.dineInTableCode.value_or(QString()), code);
        QStringList shown;
        for (const DineInTables &t : s.dineInTables)
            shown << t.id + "/" + t.name + "/" + t.code;
        QCOMPARE(shown, tables);
    }

    // The second part of a split bill: the sale numbers its lines from 1, the cart keeps the
    // rest with their own numbers, and a held order keeps the unpaid lines instead of finishing.
    void splitPartAndTheHeldOrder_data()
    {
        QTest::addColumn<bool>("wholeRest"); // the part pays every line left
        QTest::addColumn<QStringList>("cartAfter");
        QTest::addColumn<QString>("orderStatus");
        QTest::addColumn<QStringList>("orderLines");
        QTest::newRow("a part, lines left") << false << QStringList{"1:p1", "4:p4"} << "on_process"
                                            << QStringList{"1:p1", "4:p4"};
        QTest::newRow("the last part") << true << QStringList{} << "finished"
                                       << QStringList{"1:p1", "2:p2", "3:p3", "4:p4"};
    }
    void splitPartAndTheHeldOrder()
    {
        QFETCH(bool, wholeRest);
        QFETCH(QStringList, cartAfter);
        QFETCH(QString, orderStatus);
        QFETCH(QStringList, orderLines);
        // Line 2 with its add-on 3 (and, for the last part, lines 1 and 4 too) are paid.
        const QList<OrderItems> lines{line(1, "p1", 10000), line(2, "p2", 20000), line(3, "p3", 5000, 2),
                                      line(4, "p4", 12000)};
        f.start(lines);
        const Order held = heldOrder(lines);
        DBProvider::db().orderInvoiceReplace(held);
        f.cart->editedOrder = held;
        f.cart->splitItems = wholeRest ? lines : QList<OrderItems>{lines[2], lines[1]};
        f.openCheckout();
        PaymentController &c = *f.checkout;
        f.payCash(c.total);
        waitTask(c.payNow());

        const QList<SalesInvoice> rows = storedSales();
        QCOMPARE(rows.size(), 1);
        const QStringList saleLines =
            wholeRest ? QStringList{"1:p1", "2:p2", "3:p4", "4^2:p3"} : QStringList{"1:p2", "2^1:p3"};
        QCOMPARE(numbersOf(rows.first().lineItems), saleLines);
        // A paid part is a sale of its own: the held order's number stays the order's.
        QVERIFY2(!rows.first().number.isEmpty() && rows.first().number != held.number, qPrintable(rows.first().number));
        QCOMPARE(numbersOf(f.cart->items), cartAfter);
        QCOMPARE(f.cart->summaryItems.size(), cartAfter.size());
        const std::optional<Order> stored = storedOrder(held.id);
        QVERIFY(stored);
        QCOMPARE(stored->status, orderStatus);
        QCOMPARE(orderLineNumbers(*stored), orderLines);
        // The order's new state waits to go up: the rest of its lines, or its end.
        QVERIFY(!stored->isSynced());
        QVERIFY(stored->isEdited());
        if (!wholeRest)
            QCOMPARE(stored->totalAmount, 22000.0);
    }

    // Nothing says "done" before the row is written: a refused write warns and leaves the cart,
    // the split lines and the payment lines for another try, with nothing printed.
    void theStoreComesFirst()
    {
        f.start({line(1, "p1", 10000), line(2, "p2", 32000)});
        PrinterConnectionManager::setInstance(&printerConnections);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        storeCashierPrinter(printer.address());
        f.cart->splitItems = {f.cart->items[1]};
        f.openCheckout();
        PaymentController &c = *f.checkout;
        QCOMPARE(c.total, 32000.0);
        f.payCash(50000);
        bool storedWhenPrinted = false;
        QObject::connect(&printer, &FakeNetworkPrinter::bytesArrived, &printer,
                         [&] { storedWhenPrinted = storedSales().size() == 1; });

        refuseSales(true);
        waitTask(c.payNow());
        QCOMPARE(f.warnings, QStringList{Lang::t("failed_to_store_sale")});
        QVERIFY(storedSales().isEmpty());
        QCOMPARE(numbersOf(f.cart->items), (QStringList{"1:p1", "2:p2"}));
        QCOMPARE(numbersOf(f.cart->splitItems), QStringList{"2:p2"});
        QVERIFY(c.cashPayment);
        QCOMPARE(c.cashTendered, 50000.0);
        QVERIFY(f.dialogs.isEmpty());
        QVERIFY(!c.isCompleting);
        f.settle();
        QVERIFY(printer.connections().isEmpty());

        refuseSales(false);
        waitTask(c.payNow());
        QCOMPARE(storedSales().size(), 1);
        QCOMPARE(numbersOf(f.cart->items), QStringList{"1:p1"});
        QTRY_VERIFY(!printer.received().isEmpty());
        QVERIFY(storedWhenPrinted);
        f.settle();
    }

    // One sale per transaction: presses after the first are ignored until checkout is reset; a
    // press on the grey button or a refused total leaves the way open for the real sale.
    void thePayGuard_data()
    {
        QTest::addColumn<QString>("before"); // what happens before the real sale
        QTest::newRow("a second press and F1 during the sale") << "twice";
        QTest::newRow("a press on the grey button first") << "grey";
        QTest::newRow("a short payment refused by F1 first") << "short";
    }
    void thePayGuard()
    {
        QFETCH(QString, before);
        f.start(linesOf({42000}));
        f.openCheckout();
        PaymentController &c = *f.checkout;
        if (before == u"grey") {
            f.payCash(30000);
            c.pressPay();
            QVERIFY(c.isPaying);
            QVERIFY(!c.isCompleting);
            QVERIFY(storedSales().isEmpty());
        } else if (before == u"short") {
            f.payCash(30000);
            waitTask(c.payNow());
            QVERIFY(storedSales().isEmpty());
            QVERIFY(!c.isCompleting);
        }
        f.payCash(50000);
        c.pressPay();
        QTRY_COMPARE(storedSales().size(), 1);
        c.pressPay();
        waitTask(c.payNow());
        f.settle();
        QCOMPARE(storedSales().size(), 1);
        QVERIFY(c.isCompleting);
    }

    // The receipt goes to the customer's first primary address, or the field is emptied.
    void theReceiptAddress_data()
    {
        QTest::addColumn<QStringList>("emails"); // "*" marks a primary one
        QTest::addColumn<QString>("address");
        QTest::newRow("the first primary one") << QStringList{"a@toko.test", "*b@toko.test", "*c@toko.test"}
                                               << "b@toko.test";
        QTest::newRow("none primary") << QStringList{"a@toko.test"} << "";
    }
    void theReceiptAddress()
    {
        QFETCH(QStringList, emails);
        QFETCH(QString, address);
        f.start(linesOf({42000}));
        Contact customer;
        customer.id = QStringLiteral("c1");
        customer.name = QStringLiteral("Budi");
        for (const QString &e : emails) {
            Emails entry;
            entry.isPrimary = e.startsWith('*');
            entry.value = entry.isPrimary ? e.mid(1) : e;
            customer.emails << entry;
        }
        ContactsController::to()->chooseCustomer(customer);
        f.openCheckout();
        PaymentController &c = *f.checkout;
        c.receiptEmailField = QStringLiteral("old@toko.test");
        f.payCash(42000);
        waitTask(c.payNow());
        QCOMPARE(storedSales().first().customer.name, "Budi");
        QCOMPARE(c.receiptEmailField, address);
    }

    // A sale with no lines is no sale, on an empty cart or on one whose lines a sale of another
    // checkout took while this one stayed open: nothing stored, printed (so no drawer opened) or
    // sent, no success dialog, and the way left open.
    void aSaleWithNoLinesIsNoSale_data()
    {
        QTest::addColumn<bool>("emptiedUnderIt");
        QTest::newRow("an empty cart") << false;
        QTest::newRow("the cart emptied under an open checkout") << true;
    }
    void aSaleWithNoLinesIsNoSale()
    {
        QFETCH(bool, emptiedUnderIt);
        f.start(emptiedUnderIt ? linesOf({42000}) : QList<OrderItems>{});
        PrinterConnectionManager::setInstance(&printerConnections);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        storeCashierPrinter(printer.address());
        f.openCheckout();
        PaymentController &c = *f.checkout;
        QVERIFY(c.isAutoPrint);
        if (emptiedUnderIt) {
            QCOMPARE(c.total, 42000.0);
            // The other checkout's sale is done and its new transaction emptied the cart.
            f.cart->clearAllItems();
            c.recalculate();
        }
        QCOMPARE(c.total, 0.0);
        c.pressPay();
        f.settle();
        QVERIFY(storedSales().isEmpty());
        QVERIFY(printer.connections().isEmpty());
        for (const LoggedRequest &r : f.office->requests())
            QVERIFY2(!(r.method == u"POST" && r.path.contains(u"sales_invoices")), qPrintable(r.target));
        QVERIFY(f.dialogs.isEmpty());
        QCOMPARE(f.warnings, QStringList{Lang::t("please_choose_product")});
        QVERIFY(!c.isCompleting);
    }

    // A held order whose paid down payment is more than the rest is no sale (a refund is not one):
    // refused with the warning, the order stays held.
    void aNegativeTotalIsNoSale()
    {
        f.start(linesOf({50000}));
        f.cart->editedOrder = heldOrder(f.cart->items, 60000);
        DBProvider::db().orderInvoiceReplace(*f.cart->editedOrder);
        f.openCheckout();
        PaymentController &c = *f.checkout;
        QCOMPARE(c.total, -10000.0);
        waitTask(c.payNow());
        QCOMPARE(f.warnings, QStringList{Lang::t("total_cannot_be_negative")});
        QVERIFY(storedSales().isEmpty());
        QVERIFY(!c.isCompleting);
        QCOMPARE(storedOrder("ord-1")->status, "on_process");
    }
};

QTEST_MAIN(TestPaymentSale)
#include "tst_paymentsale.moc"
