// One sale the whole road on the demo data: a product tap, the hand-off to "/payment", cash
// 50,000 on 42,000, the pay key, the receipt on a network printer on port 9100, the local row
// written before anything says the sale is done, and the upload that leaves the stand-in holding
// the sale exactly once, also through a 500 answer and an answer lost after the sale was stored.
#include "modules/payment/controllers/paymentcontroller.h"

#include "backoffice.h"
#include "cashpay.h"
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"
#include "cashierprinter.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "modules/order/controllers/orderneighbours.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kProduct = QStringLiteral("Madu Hutan 500 ml"); // 42,000, untaxed
const QString kSalt = QStringLiteral("Garam Dapur 250 g"); // 4,000, untaxed

QList<SalesInvoice> localSales()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalSalesInvoice(all);
}

QList<Order> localOrders()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalOrderInvoice(all);
}

// The customer chosen on the order screen.
class ChosenCustomer : public OrderNeighbours
{
public:
    Contact customer;
    std::optional<Contact> chosenCustomer() const override { return customer; }
};

// Time standing still while the timers run: payments made within one second.
class StoppedClock : public Clock
{
public:
    QDateTime at = QDateTime::currentDateTime();
    QDateTime now() const override { return at; }
};

int requestsTo(const BackOffice &office, const QString &method, const QString &path)
{
    int n = 0;
    for (const LoggedRequest &r : office.requests())
        n += r.method == method && r.path == path;
    return n;
}

// The open orders as the transactions screen asks the server for them.
QList<Order> openOrdersOnTheServer()
{
    QueryParam page;
    page.perPage = 100;
    return waitTask(SalesOrderRepository().get(page)).results;
}

// The product ids of an order body's lines, sorted.
QStringList itemsOf(const QJsonObject &order)
{
    QStringList out;
    for (const QJsonValue &l : order.value(QStringLiteral("line_items")).toArray())
        out << l.toObject().value(QStringLiteral("product")).toObject().value(QStringLiteral("id")).toString();
    out.sort();
    return out;
}

QStringList itemsOf(const Order &order)
{
    QStringList out;
    for (const LineItems &l : order.lineItems)
        out << l.product.id;
    out.sort();
    return out;
}

// One write of an order the stand-in answered: "POST on_process 4000 [item]".
QString writeText(const LoggedRequest &r)
{
    const QJsonObject body = r.json().toObject();
    return QStringLiteral("%1 %2 %3 [%4]")
        .arg(r.method, body.value(QStringLiteral("status")).toString())
        .arg(body.value(QStringLiteral("total_amount")).toDouble(), 0, 'f', 0)
        .arg(itemsOf(body).join(QStringLiteral(", ")));
}

// The split sheet's split key: with a kitchen printer stored the sheet hands the marked rows to
// the kitchen check itself, otherwise to the split's own way to payment.
QCoro::Task<> splitFromTheSheet(OrdersController *cart)
{
    if (cart->hasKitchenPrinter())
        co_await cart->confirmPayment(QStringLiteral("split_bill"), QStringLiteral("summary"));
    else
        co_await cart->sendSplitBill({});
}

} // namespace

class TestCheckoutRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_run = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *name : {"/home", "/order", "/printer"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
    }

    void oneSaleTheWholeRoad_data()
    {
        QTest::addColumn<bool>("faults");
        QTest::addColumn<int>("posts"); // POSTs of the sale the stand-in saw
        QTest::newRow("a clean network") << false << 1;
        QTest::newRow("a 500, then the answer lost after the sale was stored") << true << 3;
    }
    void oneSaleTheWholeRoad()
    {
        QFETCH(bool, faults);
        QFETCH(int, posts);
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        office.refuseUsedSaleNumbers();
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(office, m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        RepositoryUploadCalls calls;
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));

        // The catalogue and the payment methods as the download brings them.
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        QCOMPARE(FakeNetworkPrinter::port, PrinterController::networkPort);
        storeCashierPrinter(printer.address());

        // A product tap.
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        QueryParam search;
        search.search = kProduct;
        const QList<Product> found = DBProvider::db().productList(search);
        QCOMPARE(found.size(), 1);
        waitTask(cart->plusItems(found.first()));
        QTRY_COMPARE(cart->total, 42000.0);

        // The hand-off: the kitchen question skipped, then "/payment" with its controller.
        int lastDialog = 0;
        QObject::connect(&Navigator::instance(), &Navigator::pagePushed, cart,
                         [&](const QUrl &page, const QVariantMap &, const QString &, bool dialog, int id) {
                             Q_UNUSED(page);
                             if (dialog)
                                 lastDialog = id;
                         });
        runDetached(cart->confirmPayment(QStringLiteral("pay")), QStringLiteral("hand-off"));
        QTRY_VERIFY(lastDialog != 0);
        Navigator::instance().answer(lastDialog, false);
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        QCOMPARE(checkout->total, 42000.0);

        // Cash 50,000 on 42,000, as the cash editor writes it.
        checkout->setTypePayment(QStringLiteral("cash"));
        const std::optional<PaymentMethodCore> cash = checkout->cashMethod();
        QVERIFY(cash);
        PaymentOrders line;
        line.isCash = true;
        line.paymentMethod = *cash;
        line.amountOrigin = 42000;
        checkout->cashPayment = line;
        checkout->cashTendered = 50000;
        checkout->recalculate();
        QCOMPARE(checkout->change(), 8000.0);
        QVERIFY(checkout->canPay());

        if (faults) {
            office.addFault("POST", "/sales_invoices", Fault{.times = 1, .status = 500, .body = "{}"});
            office.addFault("POST", "/sales_invoices", Fault{.times = 1, .drop = Fault::DropAfterHandling});
        }
        // Whatever tells the cashier the sale is done finds the row already written, as made here.
        QStringList seenAtPrint, seenAtDialog;
        int successDialog = 0;
        double shownChange = -1;
        const auto rowMarks = [] {
            QStringList out;
            for (const SalesInvoice &s : localSales())
                out << QStringLiteral("%1 synced=%2 isEdit=%3").arg(s.number).arg(s.isSynced()).arg(s.isEdited());
            return out;
        };
        QObject::connect(&printer, &FakeNetworkPrinter::bytesArrived, &printer, [&] {
            if (seenAtPrint.isEmpty())
                seenAtPrint = rowMarks();
        });
        QObject::connect(&Navigator::instance(), &Navigator::pagePushed, &printer,
                         [&](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
                             if (dialog && seenAtDialog.isEmpty()) {
                                 seenAtDialog = rowMarks();
                                 successDialog = id;
                                 shownChange = props.value(QStringLiteral("shownAmount")).toDouble();
                             }
                         });
        const auto requestsTo = [&office](const QString &method, const QString &path) {
            int n = 0;
            for (const LoggedRequest &r : office.requests())
                n += r.method == method && r.path == path;
            return n;
        };
        const int downloadsBefore = requestsTo(QStringLiteral("GET"), QStringLiteral("/vemo/product_catalogs"));

        checkout->pressPay(); // what F1 runs
        QVERIFY(checkout->lastSale);
        const SalesInvoice sale = *checkout->lastSale;
        const QString made = sale.number + QStringLiteral(" synced=0 isEdit=0");

        QTRY_VERIFY(!printer.received().isEmpty());
        QTRY_COMPARE(printer.connections().size(), 1);
        QCOMPARE(seenAtPrint, QStringList{made});
        QCOMPARE(seenAtDialog, QStringList{made});
        QCOMPARE(shownChange, 8000.0);
        QTRY_VERIFY(printer.received().endsWith(QByteArrayLiteral("\x1dV0"))); // the whole job: a receipt ends with its cut
        ESCPOS_DECODE(items, printer.received());
        const QString receipt = EscPosDecoder::texts(items).join('\n');
        QVERIFY2(receipt.contains(QStringLiteral("Receipt Code : ") + sale.number), qPrintable(receipt));
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("Total\\s+42[.,]000"))), qPrintable(receipt));
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("Change\\s+8[.,]000"))), qPrintable(receipt));

        // The sale started the upload and a product download of its own.
        QTRY_VERIFY(requestsTo(QStringLiteral("POST"), QStringLiteral("/sales_invoices")) >= 1);
        QTRY_VERIFY(requestsTo(QStringLiteral("GET"), QStringLiteral("/vemo/product_catalogs")) > downloadsBefore);
        // The next uploads while something is waiting.
        for (int round = 0; round < 6; ++round) {
            QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
            const QList<SalesInvoice> rows = localSales();
            if (rows.size() == 1 && rows.first().isSynced())
                break;
            try {
                waitTask(Upload::postLocalTransaction());
            } catch (const std::exception &) {
                // the walk ends on a failure without an answer; the next one goes on
            }
        }
        QCOMPARE(requestsTo(QStringLiteral("POST"), QStringLiteral("/sales_invoices")), posts);
        const QList<QJsonObject> held = office.records(kSlug, QStringLiteral("sales_invoices"));
        QList<QJsonObject> ours;
        for (const QJsonObject &s : held) {
            if (s.value("number").toString() == sale.number)
                ours << s;
        }
        QCOMPARE(ours.size(), 1);
        const QList<SalesInvoice> rows = localSales();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().id, ours.first().value("id").toString());
        QCOMPARE(rows.first().number, sale.number);
        QVERIFY(rows.first().isSynced());
        QCOMPARE(rows.first().totalAmount, 42000.0);
        QCOMPARE(ours.first().value("total_amount").toDouble(), 42000.0);

        // The dialog's new transaction: an empty cart and the order screen again.
        Navigator::instance().answer(successDialog);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        QTRY_VERIFY(cart->items.isEmpty());
        // The product download after the sale ends before the store is closed under it.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
        Upload::setCalls(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
    }

    // A held order (F4 with a customer) reopened from the open orders and paid in cash: the
    // server's copy is finished and the open orders leave it out, sent once, also when the till
    // was killed right after the pay press and the order upload runs at the next start.
    void aPaidHeldOrderLeavesTheOpenOrders_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("uploaded after the pay") << false;
        QTest::newRow("killed right after the pay press") << true;
    }
    void aPaidHeldOrderLeavesTheOpenOrders()
    {
        QFETCH(bool, killed);
        BackOffice office;
        RepositoryUploadCalls calls;
        ChosenCustomer customer;
        QVERIFY(startAtTheTill(office, calls, customer));
        const Order open = holdAndReopen(1);
        QVERIFY(!open.id.isEmpty());
        const QString orderPath = QStringLiteral("/orders/") + open.id;

        PaymentController *checkout = openCheckout();
        QCOMPARE(checkout->order->id, open.id);
        QCOMPARE(checkout->total, 42000.0);
        const QString catalogue = QStringLiteral("/vemo/product_catalogs");
        const int downloadsBefore = requestsTo(office, QStringLiteral("GET"), catalogue);
        if (killed)
            Upload::setCalls(nullptr); // nothing leaves before the kill
        payInCash(checkout);
        QTRY_COMPARE(localSales().size(), 1);
        if (killed) {
            // What the pay started after the store has run (its product download is asked for),
            // and sent nothing: the order's finished state waits in the store for the next start.
            QTRY_VERIFY(requestsTo(office, QStringLiteral("GET"), catalogue) > downloadsBefore);
            QCOMPARE(requestsTo(office, QStringLiteral("PUT"), orderPath), 0);
            QCOMPARE(DBProvider::db().getOrderInvoiceById(open.id).status, QStringLiteral("finished"));
            QVERIFY(!DBProvider::db().getOrderInvoiceById(open.id).isSynced());
            // The next start's order upload.
            Upload::setCalls(&calls);
            waitTask(Upload::postLocalOrderTransaction());
        }
        QTRY_COMPARE(requestsTo(office, QStringLiteral("PUT"), orderPath), 1);
        QTRY_VERIFY(!Upload::isRunning());
        waitTask(Upload::postLocalOrderTransaction());
        QCOMPARE(requestsTo(office, QStringLiteral("PUT"), orderPath), 1);

        const std::optional<QJsonObject> onServer = office.find(kSlug, QStringLiteral("orders"), open.id);
        QVERIFY(onServer);
        QCOMPARE(onServer->value("status").toString(), QStringLiteral("finished"));
        for (const Order &o : openOrdersOnTheServer())
            QVERIFY2(o.id != open.id, qPrintable(o.number));
        for (const Order &o : localOrders())
            QVERIFY(o.isSynced());
        endAtTheTill();
    }

    // A held order of two alike pieces split in two, both parts paid within one second for one
    // total and uploaded to a server that takes a number once: each part is a sale of its own
    // number, both on the server and both on the device, and the order is finished there.
    void aSplitHeldOrderUploadsEachPart()
    {
        BackOffice office;
        RepositoryUploadCalls calls;
        ChosenCustomer customer;
        QVERIFY(startAtTheTill(office, calls, customer));
        const Order open = holdAndReopen(2);
        QVERIFY(!open.id.isEmpty());
        OrdersController *cart = OrdersController::to();
        StoppedClock stopped;
        Clock::setInstance(&stopped);
        const auto restore = qScopeGuard([] { Clock::setInstance(nullptr); });

        int successDialog = 0;
        QObject::connect(&Navigator::instance(), &Navigator::pagePushed, cart,
                         [&](const QUrl &, const QVariantMap &, const QString &, bool dialog, int id) {
                             if (dialog)
                                 successDialog = id;
                         });
        QStringList numbers;
        for (int part = 0; part < 2; ++part) {
            // The split sheet: one piece of the line marked, then its way to payment.
            cart->clearFormSplitBill();
            QCOMPARE(cart->summaryItems.size(), 1);
            const QString mark = QStringLiteral("piece");
            cart->setRadioSplitBill(mark, 0);
            cart->handleChangeQuantity(mark, 0, QStringLiteral("1"));
            successDialog = 0;
            auto split = cart->sendSplitBill({});
            QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
            PaymentController *checkout = openCheckout();
            QCOMPARE(checkout->total, 42000.0);
            payInCash(checkout);
            QTRY_COMPARE(localSales().size(), part + 1);
            numbers << checkout->lastSale->number;
            // The success dialog closed: checkout is left, the rest stays in the cart.
            QTRY_VERIFY(successDialog != 0);
            Navigator::instance().answer(successDialog);
            waitTask(std::move(split));
        }
        for (int round = 0; round < 4; ++round) {
            QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
            waitTask(Upload::postLocalTransaction());
            waitTask(Upload::postLocalOrderTransaction());
        }
        const QList<SalesInvoice> rows = localSales();
        QCOMPARE(rows.size(), 2);
        for (const SalesInvoice &row : rows) {
            QVERIFY2(row.isSynced(), qPrintable(row.number + " " + row.errorMessage));
            QCOMPARE(row.totalAmount, 42000.0);
        }
        QStringList onServer; // the sales of this bill among the demo's
        for (const QJsonObject &s : office.records(kSlug, QStringLiteral("sales_invoices"))) {
            const QString number = s.value("number").toString();
            if (numbers.contains(number) || number == open.number)
                onServer << number;
        }
        onServer.sort();
        numbers.sort();
        QCOMPARE(onServer, numbers);
        QVERIFY(numbers.first() != numbers.last());
        QVERIFY(!numbers.contains(open.number));
        QCOMPARE(office.find(kSlug, QStringLiteral("orders"), open.id)->value("status").toString(),
                 QStringLiteral("finished"));
        endAtTheTill();
    }

    // A held order of honey and salt, held while its upload went through, had no answer or was
    // refused, reopened from the open orders and split: the honey paid as a part from the split
    // sheet (with or without a kitchen printer), its order upload answered before the salt's
    // checkout opens or while it is open, then the salt by the pay key. The server holds one
    // order of that number, finished once, every write after the part's naming the salt only, as
    // the device's one row of it does; the part is a sale of its own number.
    void aSplitHeldOrderStaysOneOrder_data()
    {
        QTest::addColumn<int>("holdUpload"); // 0 answered, 1 no answer, 2 refused
        QTest::addColumn<bool>("kitchenPrinter");
        QTest::addColumn<bool>("answeredInTheRestsCheckout");
        QTest::newRow("uploaded") << 0 << false << false;
        QTest::newRow("uploaded, a kitchen printer") << 0 << true << false;
        QTest::newRow("upload without an answer") << 1 << false << false;
        QTest::newRow("upload without an answer, a kitchen printer") << 1 << true << false;
        QTest::newRow("upload refused") << 2 << false << false;
        QTest::newRow("upload refused, a kitchen printer") << 2 << true << false;
        QTest::newRow("upload without an answer, the part's answered in the rest's checkout") << 1 << false << true;
    }
    void aSplitHeldOrderStaysOneOrder()
    {
        QFETCH(int, holdUpload);
        QFETCH(bool, kitchenPrinter);
        QFETCH(bool, answeredInTheRestsCheckout);
        BackOffice office;
        RepositoryUploadCalls calls;
        ChosenCustomer customer;
        QVERIFY(startAtTheTill(office, calls, customer));
        OrdersController *cart = OrdersController::to();
        if (kitchenPrinter) {
            PrinterSetting kitchen;
            kitchen.id = QStringLiteral("pr-kitchen");
            kitchen.type = QStringLiteral("kitchen");
            kitchen.selectedPrinter.namePrinter = QStringLiteral("Dapur");
            kitchen.selectedPrinter.typePrinter = PrinterConnectionKind::network;
            DBProvider::db().settingPrintersAdd(kitchen);
        }
        const auto entry = [](const QString &name) {
            QueryParam search;
            search.search = name;
            const QList<Product> found = DBProvider::db().productList(search);
            return found.size() == 1 ? found.first() : Product();
        };
        const Product honey = entry(kProduct);
        const Product salt = entry(kSalt);
        QVERIFY(!honey.products.isEmpty() && !salt.products.isEmpty());
        const QString honeyItem = honey.products.first().id.value_or(QString());
        const QString saltItem = salt.products.first().id.value_or(QString());

        // F4 with both lines; the order's upload as the row says.
        if (holdUpload == 1)
            office.addFault("POST", "^/orders$", Fault{.times = 1, .drop = Fault::DropBeforeHandling});
        else if (holdUpload == 2)
            office.addFault("POST", "^/orders$",
                            Fault{.times = 1, .status = 503,
                                  .body = R"({"error":{"code":503,"message":"The server is busy"}})"});
        waitTask(cart->plusItems(honey));
        waitTask(cart->plusItems(salt));
        QTRY_COMPARE(cart->total, 46000.0);
        QVERIFY(waitTask(cart->saveTransaction()));
        QCOMPARE(localOrders().size(), 1);
        const QString number = localOrders().first().number;
        QTRY_VERIFY(requestsTo(office, QStringLiteral("POST"), QStringLiteral("/orders")) == 1 && !Upload::isRunning());
        QCOMPARE(localOrders().size(), 1);
        QCOMPARE(localOrders().first().isSynced(), holdUpload == 0);

        // Reopened from the open orders; the cart holds the order's number.
        std::optional<Order> listed;
        for (const Order &o : waitTask(SalesOrderController::to()->initialData())) {
            if (o.number == number)
                listed = o;
        }
        QVERIFY2(listed, "the open orders list the held order");
        waitTask(cart->setParamsIntoValueTransaction(*listed));
        QTRY_COMPARE(cart->total, 46000.0);
        QCOMPARE(cart->orderNumber, number);

        int dialog = 0;
        QObject::connect(&Navigator::instance(), &Navigator::pagePushed, cart,
                         [&](const QUrl &, const QVariantMap &, const QString &, bool isDialog, int id) {
                             if (isDialog)
                                 dialog = id;
                         });
        // The honey marked on the split sheet and paid.
        cart->clearFormSplitBill();
        int honeyRow = -1;
        for (int i = 0; i < cart->summaryItems.size(); ++i) {
            const std::optional<ProductItems> &p = cart->summaryItems.at(i).product;
            if (p && p->id == honeyItem)
                honeyRow = i;
        }
        QVERIFY(honeyRow >= 0);
        cart->setRadioSplitBill(honeyItem, honeyRow);
        auto split = splitFromTheSheet(cart);
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        PaymentController *checkout = openCheckout();
        QCOMPARE(checkout->total, 42000.0);
        const qsizetype logAtThePart = office.requests().size();
        if (answeredInTheRestsCheckout)
            office.addFault("POST", "^/orders$", Fault{.times = 1, .held = true});
        dialog = 0;
        payInCash(checkout);
        QTRY_COMPARE(localSales().size(), 1);
        const SalesInvoice part = *checkout->lastSale;
        QVERIFY2(part.number != number, qPrintable("the part takes the held order's number " + number));
        QTRY_VERIFY(dialog != 0); // the success dialog
        Navigator::instance().answer(dialog);
        waitTask(std::move(split));
        // The part's order upload is answered before the rest is paid.
        const auto rowsOfTheOrder = [&number] {
            QList<Order> out;
            for (const Order &o : localOrders()) {
                if (o.number == number)
                    out << o;
            }
            return out;
        };
        const auto uploaded = [&rowsOfTheOrder] {
            const QList<Order> rows = rowsOfTheOrder();
            return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](const Order &o) { return o.isSynced(); });
        };
        if (answeredInTheRestsCheckout)
            QTRY_COMPARE(requestsTo(office, QStringLiteral("POST"), QStringLiteral("/orders")), 2);
        else
            QTRY_VERIFY(!Upload::isRunning() && uploaded());

        // The salt by the pay key.
        QCOMPARE(cart->summaryItems.size(), 1);
        dialog = 0;
        auto pay = cart->confirmPayment(QStringLiteral("pay"));
        QTRY_VERIFY(Navigator::instance().currentName() == PaymentController::route || dialog != 0);
        if (Navigator::instance().currentName() != PaymentController::route) {
            Navigator::instance().answer(dialog, false); // the kitchen question skipped
            QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        }
        checkout = openCheckout();
        QCOMPARE(checkout->total, 4000.0);
        if (answeredInTheRestsCheckout) {
            QCOMPARE(office.releaseHeld(), 1);
            QTRY_VERIFY(!Upload::isRunning() && uploaded());
        }
        dialog = 0;
        payInCash(checkout);
        QTRY_COMPARE(localSales().size(), 2);
        const SalesInvoice rest = *checkout->lastSale;
        QTRY_VERIFY(dialog != 0);
        Navigator::instance().answer(dialog);
        waitTask(std::move(pay));
        for (int round = 0; round < 4; ++round) {
            QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000));
            waitTask(Upload::postLocalTransaction());
            waitTask(Upload::postLocalOrderTransaction());
        }
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000));

        // One order of that number on the server, finished.
        QList<QJsonObject> orders;
        for (const QJsonObject &o : office.records(kSlug, QStringLiteral("orders"))) {
            if (o.value("number").toString() == number)
                orders << o;
        }
        QCOMPARE(orders.size(), 1);
        const QString serverId = orders.first().value("id").toString();
        QCOMPARE(orders.first().value("status").toString(), QStringLiteral("finished"));
        // Every write after the part's pay names the salt only at 4,000; one of them finishes the
        // order, the last, as an edit of the server's order.
        QStringList writes, finishing;
        for (const LoggedRequest &r : office.requests().mid(logAtThePart)) {
            const bool orderWrite = (r.method == u"POST" && r.path == u"/orders"
                                     && r.json().toObject().value("number").toString() == number)
                                    || (r.method == u"PUT" && r.path == QStringLiteral("/orders/") + serverId);
            if (!orderWrite || r.status < 200 || r.status >= 300)
                continue;
            writes << writeText(r);
            if (r.json().toObject().value("status").toString() == u"finished")
                finishing << writeText(r);
            QVERIFY2(itemsOf(r.json().toObject()) == QStringList{saltItem}
                         && r.json().toObject().value("total_amount").toDouble() == 4000.0,
                     qPrintable(writes.join(QStringLiteral("; "))));
        }
        QVERIFY2(finishing.size() == 1 && writes.last() == finishing.first() && writes.last().startsWith(u"PUT "),
                 qPrintable(writes.join(QStringLiteral("; "))));
        // The device's one row of it is the server's, as the last write left it.
        const QList<Order> rows = rowsOfTheOrder();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().id, serverId);
        QVERIFY(rows.first().isSynced());
        QCOMPARE(rows.first().status, QStringLiteral("finished"));
        QCOMPARE(itemsOf(rows.first()), QStringList{saltItem});
        // A list refresh offers nothing of it to pay again.
        for (const Order &o : openOrdersOnTheServer())
            QVERIFY2(o.number != number, qPrintable(o.id));
        for (const Order &o : waitTask(SalesOrderController::to()->initialData()))
            QVERIFY2(o.number != number || o.status == u"finished", qPrintable(o.id + " " + o.status));

        // Each paid part a sale of its own number, once on the server.
        QVERIFY(rest.number != part.number);
        for (const SalesInvoice &sale : localSales())
            QVERIFY2(sale.isSynced(), qPrintable(sale.number + " " + sale.errorMessage));
        for (const QString &mine : {part.number, rest.number}) {
            int copies = 0;
            for (const QJsonObject &s : office.records(kSlug, QStringLiteral("sales_invoices")))
                copies += s.value("number").toString() == mine;
            QVERIFY2(copies == 1, qPrintable(mine));
        }
        endAtTheTill();
    }

    void cleanupTestCase() { DBProvider::db().close(); }

private:
    // Signed in as the demo cashier at the demo's outlet with the catalogue and the payment
    // methods downloaded, the uploads installed and a customer chosen.
    bool startAtTheTill(BackOffice &office, RepositoryUploadCalls &calls, ChosenCustomer &customer)
    {
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        if (!office.listen() || !office.loadDemoData())
            return false;
        office.refuseUsedSaleNumbers();
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        const QList<QJsonObject> contacts = office.records(kSlug, QStringLiteral("contacts"));
        if (!pusat || contacts.isEmpty())
            return false;
        signInTo(office, m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        const QList<QJsonObject> profiles = office.records(kSlug, QStringLiteral("store_profiles"));
        Preferences::instance()->setString(
            QStringLiteral("store_profiles"),
            QString::fromUtf8(QJsonDocument(profiles.isEmpty() ? QJsonObject{{"id", "sp-1"}} : profiles.first())
                                  .toJson(QJsonDocument::Compact)));
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        customer.customer = Contact::fromJson(contacts.first());
        OrdersController *cart = OrdersController::to();
        cart->setNeighbours(&customer);
        waitTask(cart->getPrefs());
        return true;
    }

    void endAtTheTill()
    {
        // What the pay started (the uploads, the product download) ends before the store is closed.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
        OrdersController::to()->setNeighbours(nullptr);
        Upload::setCalls(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The product tapped `pieces` times, held (F4) and uploaded, then reopened for payment from the
    // open orders the server lists; the listed order.
    Order holdAndReopen(int pieces)
    {
        OrdersController *cart = OrdersController::to();
        QueryParam search;
        search.search = kProduct;
        const QList<Product> found = DBProvider::db().productList(search);
        if (found.size() != 1)
            return {};
        for (int i = 0; i < pieces; ++i)
            waitTask(cart->plusItems(found.first()));
        if (!QTest::qWaitFor([&] { return cart->total == 42000.0 * pieces; }, 5000))
            return {};
        if (!waitTask(cart->saveTransaction()) || localOrders().size() != 1)
            return {};
        const QString number = localOrders().first().number;
        if (!QTest::qWaitFor([] { return !Upload::isRunning() && localOrders().first().isSynced(); }, 10000))
            return {};
        std::optional<Order> listed;
        for (const Order &o : openOrdersOnTheServer()) {
            if (o.number == number)
                listed = o;
        }
        if (!listed)
            return {};
        // What the open orders' pay does: the order into the cart, then checkout.
        waitTask(cart->setParamsIntoValueTransaction(*listed));
        if (!QTest::qWaitFor([&] { return cart->total == 42000.0 * pieces; }, 5000))
            return {};
        return *listed;
    }

    PaymentController *openCheckout()
    {
        if (Navigator::instance().currentName() != PaymentController::route)
            Navigator::instance().go(PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        return checkout;
    }

    // Quick cash of the exact total, then the pay key.
};

QTEST_MAIN(TestCheckoutRoad)
#include "tst_checkoutroad.moc"
