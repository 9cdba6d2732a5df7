// A dine-in table's whole road on the restaurant edition's tablet, on the demo data with the
// stand-in: the table view ("Table" in the view-mode drop-down), a free table tapped, two lines,
// "Save Order" with a customer; back in the table view the table is taken and the open-orders list
// names it; a tap on the taken table brings its order back into the cart; paid in cash, the
// order is finished and the table free again. The demo's table that has guests from the start
// goes the second half of the road, once more with the server refusing the paid order's write: the
// table then still shows taken, and its order is not brought back to be paid twice.
#include "modules/payment/controllers/paymentcontroller.h"

#include "cashpay.h"

#include "backoffice.h"
#include "cashierprinter.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "app/live/liveorderneighbours.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/screens/summaryactions.h"
#include "modules/order/screens/tablechoice.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kBudi = QStringLiteral("5ad66f6d-2b06-55b7-8616-bee40aa7cadb");
const QString kHoney = QStringLiteral("Madu Hutan 500 ml"); // 42,000, untaxed
const QString kNoodles = QStringLiteral("Mie Goreng Jawa");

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

// The open orders of the table on the server.
QList<QJsonObject> openOrdersOf(const BackOffice &office, const QString &tableId)
{
    QList<QJsonObject> out;
    for (const QJsonObject &o : office.records(kSlug, QStringLiteral("orders"))) {
        if (o.value(QStringLiteral("status")).toString() == u"finished")
            continue;
        for (const QJsonValue &t : o.value(QStringLiteral("dine_in_tables")).toArray()) {
            if (t.toObject().value(QStringLiteral("id")).toString() == tableId)
                out << o;
        }
    }
    return out;
}

} // namespace

class TestTableRoad : public QObject
{
    Q_OBJECT
    LiveOrderNeighbours m_neighbours;

    OrdersController *cart() { return OrdersController::to(); }

    // The table view as the drop-down's "Table" shows it: the floors, then the first floor's tables.
    std::optional<QJsonObject> tableInView(const QString &code)
    {
        cart()->onChangedDropDownItem(QStringLiteral("Table"));
        if (!QTest::qWaitFor([this] { return !cart()->isLoadingFloor && !cart()->tables.isEmpty(); }, 10000))
            return std::nullopt;
        for (const QJsonObject &t : std::as_const(cart()->tables)) {
            if (t.value(QStringLiteral("code")).toString() == code)
                return t;
        }
        return std::nullopt;
    }

    // A tile tapped, with what the floor plan hands its selection action.
    bool tap(const QJsonObject &table)
    {
        TableChoice choice;
        return waitTask(choice.choose(table.value(QStringLiteral("is_available")).toBool(true),
                                      table.value(QStringLiteral("name")).toString(),
                                      table.value(QStringLiteral("code")).toString(),
                                      table.value(QStringLiteral("id")).toString()));
    }

    static void tearDown()
    {
        Upload::setCalls(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
        DBProvider::db().close();
    }

    static bool uploadsDone()
    {
        return QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000);
    }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const QString &name : {QStringLiteral("/home"), QStringLiteral("/order"), QStringLiteral("/printer"),
                                    Routes::orderSummary, Routes::salesInvoices})
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"), Config::restaurantAppKey);
        Config::reload();
        PlatformType::setOsOverride(Os::android);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setOs(QStringLiteral("android"));
        Device::instance()->setWindowSize(1280, 800);
    }

    void heldTakenReopenedPaidFree_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("holdFirst");
        QTest::addColumn<bool>("finishRefused"); // the server refuses the paid order's write
        QTest::newRow("a free table held") << "F1:A-1" << true << false;
        QTest::newRow("the demo's table with guests") << "F1:C-1" << false << false;
        QTest::newRow("its finishing write refused") << "F1:C-1" << false << true;
    }
    void heldTakenReopenedPaidFree()
    {
        QFETCH(QString, code);
        QFETCH(bool, holdFirst);
        QFETCH(bool, finishRefused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        DBProvider::setDatabaseFolder(dir.filePath(QStringLiteral("db")));
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(office, dir.filePath(QStringLiteral("p.ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-1","name":"Toko Demo"})"));
        RepositoryUploadCalls calls;
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"),
                                        QStringLiteral("127.0.0.1:%1").arg(office.port()));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        storeCashierPrinter(printer.address());
        OrdersController::setStartNeighbours(&m_neighbours);
        waitTask(cart()->getPrefs());
        SummaryActions summary;
        summary.setVariant(SummaryActions::orderVariant);
        const std::optional<QJsonObject> budi = office.find(kSlug, QStringLiteral("contacts"), kBudi);
        QVERIFY(budi);

        std::optional<QJsonObject> table = tableInView(code);
        QVERIFY(table);
        const QString tableId = table->value(QStringLiteral("id")).toString();
        const QString tableName = table->value(QStringLiteral("name")).toString();
        if (holdFirst) {
            // The free table, two tiles, "Save Order", a customer from the sheet.
            QVERIFY(table->value(QStringLiteral("is_available")).toBool());
            QVERIFY(tap(*table));
            QCOMPARE(cart()->tableId, tableId);
            waitTask(cart()->plusItems(entryNamed(kHoney)));
            waitTask(cart()->plusItems(entryNamed(kNoodles)));
            QTRY_COMPARE(cart()->summaryItems.size(), 2);
            QTRY_COMPARE(cart()->total, 42000.0 + 25000 * 1.11);
            summary.isItemsExist(QStringLiteral("save"));
            QTRY_VERIFY(ContactsController::to()->isFinishTransaction());
            summary.selectContact(budi->toVariantMap());
            QTRY_VERIFY(cart()->items.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!openOrdersOf(office, tableId).isEmpty(), 10000);
            QVERIFY(uploadsDone());

            // Back in the table view the table is taken; the open-orders list names it.
            table = tableInView(code);
            QVERIFY(table);
            QCOMPARE(table->value(QStringLiteral("is_available")).toBool(true), false);
            SalesOrderController *list = SalesOrderController::to();
            waitTask(list->initialData());
            QStringList named;
            for (const Order &o : list->orders())
                named << SalesOrderController::getStringOrderType(o);
            QVERIFY2(named.contains(tableName), qPrintable(named.join(u'|')));
        } else {
            QCOMPARE(table->value(QStringLiteral("is_available")).toBool(true), false);
        }
        const QList<QJsonObject> open = openOrdersOf(office, tableId);
        QCOMPARE(open.size(), 1);
        const QString orderId = open.first().value(QStringLiteral("id")).toString();
        const int lines = open.first().value(QStringLiteral("line_items")).toArray().size();
        QVERIFY(lines > 0);

        // A tap on the taken table: its order in the cart.
        QVERIFY(tap(*table));
        QTRY_COMPARE(cart()->items.size(), lines);
        QVERIFY(cart()->editedOrder);
        QCOMPARE(cart()->editedOrder->id, orderId);
        QCOMPARE(cart()->tableId, tableId);
        QCOMPARE(cart()->tableName, tableName);
        QTRY_VERIFY(cart()->total > 0);

        if (finishRefused) {
            Fault refused{.times = -1, .status = 422, .body = R"({"error":{"code":422,"message":"The table is being used"}})"};
            office.addFault(QStringLiteral("PUT"), QStringLiteral("/orders.*"), refused);
        }

        // Paid in cash for the whole bill.
        summary.isItemsExist(QStringLiteral("pay"));
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        payInCash(checkout);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(checkout->lastSale);
        if (finishRefused) {
            // The server still lists the table's order open; the paid order waits here with its words, and a tap
            // on the table does not bring it back to be paid again.
            const auto refusedPut = [&office] {
                const QList<LoggedRequest> log = office.requests();
                return std::any_of(log.cbegin(), log.cend(), [](const LoggedRequest &r) {
                    return r.method == u"PUT" && r.path.startsWith(QStringLiteral("/orders")) && r.status == 422;
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(refusedPut(), 10000);
            QTRY_COMPARE(DBProvider::db().getOrderInvoiceById(orderId).errorMessage, QStringLiteral("The table is being used"));
            QVERIFY(uploadsDone());
            const Order paid = DBProvider::db().getOrderInvoiceById(orderId);
            QCOMPARE(paid.status, QStringLiteral("finished"));
            QCOMPARE(paid.synced, std::optional<bool>(false));
            QCOMPARE(openOrdersOf(office, tableId).size(), 1);
            // "New transaction" on the success dialog.
            checkout->successNewTransaction(false, true);
            QTRY_VERIFY(cart()->items.isEmpty());
            table = tableInView(code);
            QVERIFY(table);
            QVERIFY(!tap(*table));
            QVERIFY(cart()->items.isEmpty());
            QVERIFY(!cart()->editedOrder || cart()->editedOrder->id != orderId);
            QVERIFY(cart()->tableId.isEmpty());
            tearDown();
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(office.find(kSlug, QStringLiteral("orders"), orderId)->value(QStringLiteral("status")).toString()
                                     == u"finished",
                                 10000);
        QVERIFY(uploadsDone());

        // The table is free again and the order has left the open-orders list.
        table = tableInView(code);
        QVERIFY(table);
        QCOMPARE(table->value(QStringLiteral("is_available")).toBool(false), true);
        SalesOrderController *list = SalesOrderController::to();
        waitTask(list->initialData());
        for (const Order &o : list->orders())
            QVERIFY(o.id != orderId);

        tearDown();
    }
};

QTEST_MAIN(TestTableRoad)
#include "tst_tableroad.moc"
