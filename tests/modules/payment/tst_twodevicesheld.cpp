// One held order paid on two devices in the same second, on the demo data with one stand-in that
// refuses a used number: each device has its own state folder and sign-in, reopens the order the
// server lists, pays it in cash and uploads. The first sale is the server's; the second stays on
// the device that took it, waiting with the server's message and shown among the unposted sales.
#include "modules/payment/controllers/paymentcontroller.h"

#include "backoffice.h"
#include "cashierprinter.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedin.h"
#include "sync/sync.h"
#include "clockwait.h"
#include "wait.h"

#include "app/live/liveorderneighbours.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/screens/summaryactions.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/screens/salesorderhandoff.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kHeld = QStringLiteral("7d1e0c3a-0000-4000-8000-00000000c301"); // the demo's order of "Meja 3"
const QDateTime kPayMoment(QDate(2026, 3, 3), QTime(10, 15, 30));

QList<SalesInvoice> localSales()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalSalesInvoice(all);
}

} // namespace

class TestTwoDevicesHeld : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock{kPayMoment};
    std::unique_ptr<BackOffice> m_office;

    // Runs the event loop with the manual clock moving until the condition holds (10 s at most).
    bool until(const std::function<bool()> &condition) { return untilOnClock(m_clock, condition); }

    // The device of this folder, signed in as `email`: the held order paid in cash at kPayMoment
    // and its upload done. Returns the sale the pay press stored.
    std::optional<SalesInvoice> payOnDevice(const QString &folder, const QString &email)
    {
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(folder));
        const std::optional<QJsonObject> pusat = m_office->find(kSlug, QStringLiteral("departments"), kPusat);
        if (!pusat)
            return std::nullopt;
        signInTo(*m_office, m_dir.filePath(folder + QStringLiteral(".ini")), email,
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("user"), QJsonDocument(QJsonObject{{"email", email}}).toJson());
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-1","name":"Toko Demo"})"));
        RepositoryUploadCalls calls;
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        Clock::setInstance(nullptr);
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        Clock::setInstance(&m_clock);
        m_clock.setNow(kPayMoment);
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        FakeNetworkPrinter printer;
        storeCashierPrinter(printer.address());

        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        const std::optional<QJsonObject> held = m_office->find(kSlug, QStringLiteral("orders"), kHeld);
        std::optional<SalesInvoice> paid;
        if (held) {
            SalesOrderHandOff handOff;
            waitTask(handOff.redirect(Order::fromJson(*held)));
            if (until([cart] { return cart->items.size() == 1 && cart->editedOrder; })) {
                SummaryActions summary;
                summary.setVariant(SummaryActions::summaryVariant);
                summary.isItemsExist(QStringLiteral("pay"));
                if (until([] { return Navigator::instance().currentName() == PaymentController::route; }))
                    paid = payInCash(printer);
            }
        }
        // What the pay started (the uploads, the product download) ends before the store is closed.
        (void)until([] { return !Upload::isRunning() && Sync::runningSets() == 0; });
        Upload::setCalls(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
        return paid;
    }

    std::optional<SalesInvoice> payInCash(FakeNetworkPrinter &printer)
    {
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        checkout->setTypePayment(QStringLiteral("cash"));
        const std::optional<PaymentMethodCore> cash = checkout->cashMethod();
        if (!cash)
            return std::nullopt;
        PaymentOrders line;
        line.isCash = true;
        line.paymentMethod = *cash;
        line.amountOrigin = checkout->total;
        checkout->cashPayment = line;
        checkout->cashTendered = checkout->total;
        checkout->recalculate();
        int successDialog = 0;
        const QMetaObject::Connection shown = connect(
            &Navigator::instance(), &Navigator::pagePushed, this,
            [&](const QUrl &, const QVariantMap &, const QString &, bool dialog, int id) {
                if (dialog && !successDialog)
                    successDialog = id;
            });
        m_clock.setNow(kPayMoment); // both devices pay in the same second
        checkout->pressPay();
        std::optional<SalesInvoice> sale = checkout->lastSale;
        const bool succeeded = until([&] { return successDialog != 0; });
        disconnect(shown);
        (void)until([&] { return !printer.received().isEmpty(); });
        if (!succeeded)
            return std::nullopt;
        checkout->successNewTransaction(true, true);
        return sale;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *name : {"/home", "/order", "/printer", "/sales_invoices", "/order_summary"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        m_office = std::make_unique<BackOffice>();
        QVERIFY(m_office->listen());
        QVERIFY(m_office->loadDemoData());
        m_office->refuseUsedSaleNumbers();
    }

    void cleanupTestCase()
    {
        DBProvider::db().close();
        Clock::setInstance(nullptr);
    }

    // Both devices pay; the server keeps the first sale, the second device keeps its own.
    void theSecondPaymentStaysOnItsDevice()
    {
        const std::optional<SalesInvoice> first = payOnDevice(QStringLiteral("device-a"), QStringLiteral("cashier@demo.test"));
        QVERIFY2(first, "the first device pays the held order");
        const std::optional<SalesInvoice> second = payOnDevice(QStringLiteral("device-b"), QStringLiteral("cashier@demo.test"));
        QVERIFY2(second, "the second device pays the held order");
        QCOMPARE(second->number, first->number);
        QCOMPARE(second->date, first->date);
        QCOMPARE(second->time, first->time);
        QCOMPARE(second->totalAmount, first->totalAmount);

        QList<QJsonObject> onServer;
        for (const QJsonObject &s : m_office->records(kSlug, QStringLiteral("sales_invoices"))) {
            if (s.value(QStringLiteral("number")).toString() == first->number)
                onServer << s;
        }
        QCOMPARE(onServer.size(), 1);

        // The second device, opened again: its own sale, waiting with the server's message.
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("device-b")));
        const QList<SalesInvoice> rows = localSales();
        QCOMPARE(rows.size(), 1);
        const SalesInvoice kept = rows.constFirst();
        QVERIFY2(kept.id == second->id, qPrintable("the device holds " + kept.id + ", not its sale " + second->id));
        QVERIFY(!kept.isSynced());
        QVERIFY2(kept.errorMessage.contains(QStringLiteral("already been used")), qPrintable(kept.errorMessage));
        QCOMPARE(kept.payments.size(), second->payments.size());
        QCOMPARE(kept.totalAmount, second->totalAmount);
        // The sales list counts it among the unposted ones.
        SalesInvoiceController list;
        list.getUnsyncedOnActiveShift(QStringLiteral("2026-03-03T00:00:00.000"));
        QCOMPARE(list.unpostedCount(), 1);

        // The first device keeps the server's copy of its sale.
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("device-a")));
        const QList<SalesInvoice> firstRows = localSales();
        QCOMPARE(firstRows.size(), 1);
        QVERIFY(firstRows.constFirst().isSynced());
        QCOMPARE(firstRows.constFirst().id, onServer.constFirst().value(QStringLiteral("id")).toString());
        DBProvider::db().close();
    }
};

QTEST_MAIN(TestTwoDevicesHeld)
#include "tst_twodevicesheld.moc"
