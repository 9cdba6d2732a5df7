// A held order reopened from the transactions list and paid, on the demo data with the stand-in
// and a network printer: a plain line and a variant line held, uploaded, read back through the
// open-orders list, paid in cash. The receipt and the stored sale name every line (the variant line
// by its entry and variant), and the new transaction comes back to an empty order screen.
#include "modules/payment/controllers/paymentcontroller.h"

#include "backoffice.h"
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"
#include "cashierprinter.h"

#include "app/live/liveorderneighbours.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/screens/summaryactions.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/screens/salesorderhandoff.h"
#include "ui/helpers/bridges.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sends an order from the cart to the server, reads it back through the open-orders list into the
// same cart, and takes it through checkout to a printed receipt. The order number links the local
// copy, the server's copy and the list entry. Line names and the total are compared before the
// hold and again after the reopening, so anything lost on the way shows up. The controllers are
// shared objects reached through static accessors, which is why the test waits for background work
// and then resets them.
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kPlain = QStringLiteral("Madu Hutan 500 ml"); // 42,000, untaxed
const QString kVariantEntry = QStringLiteral("Kopi Susu Gula Aren"); // its second item: Large, 23,000 and 11 % tax
const QString kBudi = QStringLiteral("5ad66f6d-2b06-55b7-8616-bee40aa7cadb");
const QString kVariantLine = QStringLiteral("Kopi Susu Gula Aren Large");

// The search can also return products that merely resemble the name, so only an exact match is
// taken. With no match an empty Product comes back, which the caller notices by its empty id or
// missing items.
Product entryNamed(const QString &name)
{
    QueryParam search;
    search.search = name;
    for (const Product &p : DBProvider::db().productList(search)) {
        if (p.name == name)
            return p;
    }
    return {};
}

// A line without a product adds an empty string instead of being skipped, so positions still match
// the lines and the comparison fails visibly.
QStringList lineNames(const QList<OrderItems> &lines)
{
    QStringList out;
    for (const OrderItems &l : lines)
        out << (l.product ? l.product->name : QString());
    return out;
}

} // namespace

class TestReopenedOrder : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // The flow moves through these names, so they need routes. The tests look at the
        // navigator's names and at the controllers, not at the content of these pages.
        for (const char *name : {"/home", "/order", "/printer", "/sales_invoices", "/order_summary"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
    }

    void heldOrderPaidFromTheTransactionsList()
    {
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db")));
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(office, m_dir.filePath(QStringLiteral("p.ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-1","name":"Toko Demo"})"));
        RepositoryUploadCalls calls;
        // Uploads see the server as reachable at once, without a probe that could delay or stop
        // them.
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        // The office's port is known only once it listens, so the address for the general
        // reachability check is put together here.
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"),
                                        QStringLiteral("127.0.0.1:%1").arg(office.port()));
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));

        // Products must be stored locally before entryNamed can find them, and payment methods
        // before checkout can return a cash method.
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        storeCashierPrinter(printer.address());

        // A plain line and a variant line, held.
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        // The neighbours are installed before the controller is fetched. This pointer is then used
        // to the end of the test, through the hold, the reopening and the new transaction.
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        const Product plain = entryNamed(kPlain);
        const Product coffee = entryNamed(kVariantEntry);
        QVERIFY(!plain.id.value_or(QString()).isEmpty());
        QCOMPARE(coffee.products.size(), 2);
        waitTask(cart->plusItems(plain));
        // The last argument is the zero-based index of the item inside the entry, so 1 takes the
        // second one, Large.
        waitTask(cart->plusItems(coffee, {}, 1));
        // The plain line is 42,000 without tax and the variant is 23,000 + 11 % = 25,530, together
        // 67,530.
        QTRY_COMPARE(cart->total, 67530.0);
        QCOMPARE(lineNames(cart->items), (QStringList{kPlain, kVariantLine}));
        const std::optional<QJsonObject> budi = office.find(kSlug, QStringLiteral("contacts"), kBudi);
        QVERIFY(budi);
        ContactsController::to()->chooseCustomer(Contact::fromJson(*budi));
        QVERIFY(waitTask(cart->saveTransaction()));
        // Holding the order empties the cart, so the lines found there later can only come from
        // the reopened order.
        QVERIFY(cart->items.isEmpty());
        const QList<Order> stored = DBProvider::db().getLocalOrderInvoice(QueryParam{});
        // Exactly one order may be stored, because the number of the first one is used as the key
        // from here on.
        QCOMPARE(stored.size(), 1);
        const QString number = stored.first().number;
        // Reads the server's records afresh on every call, so it can be polled until the upload
        // has arrived. It gives nullopt as long as no order has the number.
        const auto serverCopy = [&office, &number]() -> std::optional<QJsonObject> {
            for (const QJsonObject &o : office.records(kSlug, QStringLiteral("orders"))) {
                if (o.value(QStringLiteral("number")).toString() == number)
                    return o;
            }
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(serverCopy().has_value(), 10000);
        // The upload must have ended completely before the list is loaded, so that the two do not
        // overlap.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000));

        // F6, the pending orders as the server lists them, the order's row: its summary, then pay.
        Navigator::instance().go(QStringLiteral("/sales_invoices"));
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/sales_invoices"));
        SalesOrderController *list = SalesOrderController::to();
        waitTask(list->initialData());
        // The order is copied out of the list, so it stays valid whatever the list does while the
        // order is handed over.
        std::optional<Order> held;
        for (const Order &o : list->orders()) {
            if (o.number == number)
                held = o;
        }
        QVERIFY(held);
        SalesOrderHandOff handOff;
        QVERIFY(waitTask(handOff.redirect(*held)));
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/order_summary"));
        // The cart fills after the hand-off, so its size is polled before the names are compared.
        QTRY_COMPARE(cart->items.size(), 2);
        QCOMPARE(lineNames(cart->items), (QStringList{kPlain, kVariantLine}));
        SummaryActions summary;
        summary.setVariant(SummaryActions::summaryVariant);
        // Despite its name, this call with "pay" leads on to the payment page, which the next line
        // waits for.
        summary.isItemsExist(QStringLiteral("pay"));
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);

        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        // The total must equal the one before the hold, which shows that price and tax of both
        // lines survived the trip.
        QCOMPARE(checkout->total, 67530.0);
        checkout->setTypePayment(QStringLiteral("cash"));
        const std::optional<PaymentMethodCore> cash = checkout->cashMethod();
        QVERIFY(cash);
        // The cash line is built by hand. Its amount and the cash tendered both equal the total of
        // 67,530, so the sale is covered exactly.
        PaymentOrders line;
        line.isCash = true;
        line.paymentMethod = *cash;
        line.amountOrigin = 67530;
        checkout->cashPayment = line;
        checkout->cashTendered = 67530;
        // The payment fields were assigned directly, so the sums are worked out again before
        // canPay is asked.
        checkout->recalculate();
        QVERIFY(checkout->canPay());
        // The connection is made before the pay press so that the dialog cannot be missed, and
        // only the first dialog's id is kept. The navigator outlives this function; with printer
        // as the context object, the connection ends together with the locals that the lambda
        // refers to.
        int successDialog = 0;
        QObject::connect(&Navigator::instance(), &Navigator::pagePushed, &printer,
                         [&](const QUrl &, const QVariantMap &, const QString &, bool dialog, int id) {
                             if (dialog && !successDialog)
                                 successDialog = id;
                         });
        checkout->pressPay();
        // The sale must exist as soon as pressPay returns, so this is checked without waiting.
        // Printing and the dialog follow later and are polled.
        QVERIFY(checkout->lastSale);
        const QString saleNumber = checkout->lastSale->number;

        // The receipt names every line; so does the stored sale.
        QTRY_VERIFY(!printer.received().isEmpty());
        // The success dialog has to be open before the new transaction is started below, since
        // that step is taken from it.
        QTRY_VERIFY(successDialog != 0);
        QTRY_VERIFY(printer.received().endsWith(QByteArrayLiteral("\x1dV0"))); // the whole job: a receipt ends with its cut
        ESCPOS_DECODE(items, printer.received());
        const QString receipt = EscPosDecoder::texts(items).join('\n');
        QVERIFY2(receipt.contains(kPlain), qPrintable(receipt));
        QVERIFY2(receipt.contains(kVariantLine), qPrintable(receipt));
        // The sale as written to the store at the pay press.
        QCOMPARE(lineNames(checkout->lastSale->lineItems), (QStringList{kPlain, kVariantLine}));
        QCOMPARE(checkout->lastSale->number, saleNumber);
        // "Make a New Transaction": the empty order screen, nothing of checkout above it.
        checkout->successNewTransaction(true, true);
        // Leaving checkout is also polled. The current page alone would not be enough, so the
        // stack is searched for the payment route and checked for an open dialog as well.
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        QTRY_VERIFY(!Navigator::instance().stackNames().contains(PaymentController::route));
        QVERIFY(!Navigator::instance().dialogOpen());
        QVERIFY(cart->items.isEmpty());
        QCOMPARE(cart->total, 0.0);

        // What the pay started (the uploads, the product download) ends before the store is closed.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
        // Upload holds a pointer to the local calls object, so it must be cleared before the
        // function returns, and only after the uploads have ended.
        Upload::setCalls(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        // The manager is a local, so the shared pointer to it is dropped before it is destroyed.
        PrinterConnectionManager::setInstance(nullptr);
    }

    // The database is closed before m_dir is destroyed, because QTemporaryDir then deletes the
    // folder with the database file in it.
    void cleanupTestCase() { DBProvider::db().close(); }
};

QTEST_MAIN(TestReopenedOrder)
#include "tst_reopenedorder.moc"
