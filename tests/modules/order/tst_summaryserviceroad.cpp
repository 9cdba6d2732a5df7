// The service charge of an outlet at 5 % the whole desktop road on the demo data: a 15,000 line
// typed into the grid's PLU cell, the summary's figures adding up to the total that holds the
// charge, F1 to the checkout that agrees, cash, and the receipt at a network printer that prints
// the charge as a row of its own under the subtotal, with the same total.
#include "modules/order/screens/desktopgrid.h"
#include "modules/order/screens/panelbuttonsactions.h"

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
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/payment/paymentroutes.h"
#include "modules/printer/controllers/printercontroller.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kRevenue = QStringLiteral("fbb925df-f3b5-5919-aa0f-9e1016b907b3");
} // namespace

class TestSummaryServiceRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    LiveOrderNeighbours m_neighbours;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("id"));
        for (const char *name : {"/home", "/order", "/printer"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        OrdersController::setStartNeighbours(&m_neighbours);
        PlatformType::setOsOverride(Os::linux);
    }
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    void serviceChargeFromSummaryToReceipt()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        // The outlet charges 5 % for service, booked to an account, as the settings screen stores it.
        QJsonObject setting = pusat->value(QStringLiteral("setting")).toObject();
        setting.insert(QStringLiteral("is_use_service_charge"), true);
        setting.insert(QStringLiteral("service_charge"),
                       QJsonObject{{QStringLiteral("rate"), 5},
                                   {QStringLiteral("account"), QJsonObject{{QStringLiteral("id"), kRevenue},
                                                                           {QStringLiteral("code"), QStringLiteral("4-40000")},
                                                                           {QStringLiteral("name"), QStringLiteral("Pendapatan Penjualan")}}}});
        pusat->insert(QStringLiteral("setting"), setting);
        signInTo(office, m_dir.filePath(QStringLiteral("p.ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        PlatformType::setWindowSize(QSizeF(1920, 1080));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("contacts")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));

        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        QCOMPARE(FakeNetworkPrinter::port, PrinterController::networkPort);
        storeCashierPrinter(printer.address());

        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        QCOMPARE(cart->serviceChargeRate, 5.0);
        DesktopGridActions grid;
        grid.loadGrid();
        cart->isCashierOpen = true;

        // Pisang Goreng, 15,000 with 11 % tax, by its code in the PLU cell.
        CartGridModel *rows = cart->grid();
        grid.commit(QStringLiteral("plu"), rows->rowCount() - 1, QStringLiteral("MKN-004"));
        QTRY_COMPARE(cart->items.size(), 1);
        QCOMPARE(cart->items.first().product->name, QStringLiteral("Pisang Goreng"));

        // The figures the summaries show add up to the total: 15,000 + 1,650 + 750.
        QTRY_COMPARE(cart->total, 17400.0);
        QCOMPARE(cart->subTotal, 15000.0);
        QCOMPARE(cart->totalTax, 1650.0);
        QCOMPARE(cart->property("serviceCharge").toDouble(), 750.0);
        QCOMPARE(cart->subTotal + cart->totalTax + cart->property("serviceCharge").toDouble(), cart->total);

        // F1, the kitchen question answered no: the checkout holds the same charge and total.
        QueryParam firstPage;
        firstPage.perPage = 1;
        const QList<Contact> customers = DBProvider::db().contactList(firstPage);
        QVERIFY(!customers.isEmpty());
        ContactsController::to()->chooseCustomer(customers.first());
        int lastDialog = 0;
        QObject::connect(&Navigator::instance(), &Navigator::pagePushed, cart,
                         [&](const QUrl &, const QVariantMap &, const QString &, bool dialog, int id) {
                             if (dialog)
                                 lastDialog = id;
                         });
        PanelButtonsActions bar;
        bar.pay();
        QTRY_VERIFY(lastDialog != 0 || Navigator::instance().currentName() == PaymentController::route);
        if (Navigator::instance().currentName() != PaymentController::route)
            Navigator::instance().answer(lastDialog, false);
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        QCOMPARE(checkout->total, 17400.0);
        QCOMPARE(checkout->serviceCharge, 750.0);
        QStringList breakdown;
        for (const QVariant &row : checkout->breakdownRows())
            breakdown << row.toMap().value(QStringLiteral("label")).toString() + QStringLiteral(" = ")
                             + row.toMap().value(QStringLiteral("value")).toString();
        QVERIFY2(breakdown.filter(QRegularExpression(QStringLiteral("^Biaya Layanan = 5% \\(\\s*750\\)$"))).size() == 1,
                 qPrintable(breakdown.join(u'\n')));

        // Cash 20,000 on 17,400, then the pay key.
        checkout->setTypePayment(QStringLiteral("cash"));
        const std::optional<PaymentMethodCore> cash = checkout->cashMethod();
        QVERIFY(cash);
        PaymentOrders line;
        line.isCash = true;
        line.paymentMethod = *cash;
        line.amountOrigin = 17400;
        checkout->cashPayment = line;
        checkout->cashTendered = 20000;
        checkout->recalculate();
        QVERIFY(checkout->canPay());
        checkout->pressPay();
        QVERIFY(checkout->lastSale);
        QCOMPARE(checkout->lastSale->totalAmount, 17400.0);

        // The receipt: the charge under the subtotal, its rate and its amount, then the same total.
        // The whole job: a receipt ends with its cut.
        QTRY_VERIFY(printer.received().endsWith(QByteArrayLiteral("\x1dV0")));
        QCOMPARE(printer.connections().size(), 1);
        ESCPOS_DECODE(items, printer.received());
        const QStringList lines = EscPosDecoder::texts(items);
        const QString receipt = lines.join(u'\n');
        const auto at = [&lines](const QString &pattern) {
            return lines.indexOf(QRegularExpression(pattern));
        };
        const qsizetype subtotal = at(QStringLiteral("^Subtotal\\s+15\\.000"));
        const qsizetype service = at(QStringLiteral("^Biaya Layanan\\s+5% \\(750(,00)?\\)$"));
        const qsizetype total = at(QStringLiteral("^Total\\s+17\\.400"));
        QVERIFY2(subtotal >= 0 && service > subtotal && total > service, qPrintable(receipt));
        QVERIFY2(!receipt.contains(QStringLiteral("-750")), qPrintable(receipt));

        // What the pay started (the upload, the product download) ends before the store is closed.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
    }
};

QTEST_GUILESS_MAIN(TestSummaryServiceRoad)
#include "tst_summaryserviceroad.moc"
