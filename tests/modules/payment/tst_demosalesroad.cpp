// Cash sales on the demo stand-in, paid with change and uploaded as a till does. Made in an open shift
// (opened from the cashier sheet), they count in it: the dashboard's shift card, the closing sheet and
// the closed shift the close-cashier summary reads. And the completed sale's detail shows it in full.
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"
#include "modules/sales-invoice/screens/invoicedetailfigures.h"

#include "backoffice.h"
#include "cashpay.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kProduct = QStringLiteral("Madu Hutan 500 ml"); // 42,000, untaxed

QList<SalesInvoice> localSales()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalSalesInvoice(all);
}

QString shiftCard(const DashboardsController *d)
{
    QStringList rows;
    for (const QVariant &row : d->paymentSummary())
        rows << row.toMap().value("type").toString() + "=" + QString::number(row.toMap().value("total").toDouble());
    return rows.join(u' ');
}
} // namespace

class TestDemoSalesRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_run = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *name : {"/home", "/order", "/close_cashier"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
    }

    void cashSalesCountInTheShift_data()
    {
        QTest::addColumn<int>("sales");
        QTest::addColumn<double>("tendered"); // cash handed over for each 42,000 sale
        QTest::newRow("one cash sale, exact") << 1 << 42000.0;
        QTest::newRow("three cash sales, change given") << 3 << 50000.0;
    }
    void cashSalesCountInTheShift()
    {
        QFETCH(int, sales);
        QFETCH(double, tendered);
        BackOffice office;
        QVERIFY(startAtTheTill(office));
        // The cashier sheet opens the shift with 100,000 in the drawer.
        DashboardsController *dashboards = DashboardsController::to();
        waitTask(dashboards->prepareCashierSheet(false));
        dashboards->setCashAmount(QStringLiteral("100000"));
        waitTask(dashboards->onSubmitCashManagement(false));
        QVERIFY(dashboards->isCashierOpen());

        for (int i = 0; i < sales; ++i)
            sellForCash(tendered);
        uploadAll();

        // The dashboard's shift card: the cash taken, by payment method.
        const double taken = 42000.0 * sales;
        waitTask(dashboards->getSummaryCashier());
        dashboards->getSummaryPaymentTypes(dashboards->cashierManagement());
        QCOMPARE(dashboards->calculateCash(), taken);
        QCOMPARE(shiftCard(dashboards), cash_name(office) + "=" + QString::number(taken));
        QCOMPARE(dashboards->cashierManagement().salesCount, qint64(sales));

        // The closing sheet: the cash sales, the system's final balance.
        waitTask(dashboards->prepareCashierSheet(true));
        QCOMPARE(dashboards->cashSale(), GFunction::formatCurrency(taken));
        QCOMPARE(dashboards->finalBalanceSystem(), GFunction::formatCurrency(100000 + taken));

        // Closed, the shift keeps what was sold in it.
        const QString shiftId = dashboards->cashierManagement().id;
        dashboards->setCashAmount(QString::number(qint64(100000 + taken)));
        waitTask(dashboards->onSubmitCashManagement(true));
        const CashierManagement closed = waitTask(SettingCashierRepository().getDetailCloseCahier(shiftId));
        QCOMPARE(closed.status, QStringLiteral("finished"));
        QCOMPARE(closed.cashAmount.mutationIn, taken);
        QCOMPARE(closed.cashAmount.endingBalance, 100000 + taken);
        QCOMPARE(closed.salesCount, qint64(sales));

        endAtTheTill();
    }

    // The completed sale's detail, opened from the completed-sales list (the server's copy) or
    // from the success dialog after the upload (the copy the device stored back): names in full,
    // the cash handed over and the change as checkout showed them.
    void completedSaleDetail_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("from the completed-sales list") << true;
        QTest::newRow("the stored copy") << false;
    }
    void completedSaleDetail()
    {
        QFETCH(bool, fromList);
        BackOffice office;
        QVERIFY(startAtTheTill(office));
        sellForCash(50000);
        uploadAll();
        QJsonObject sale;
        if (fromList) {
            QueryParam first;
            first.page = 1;
            first.perPage = 10;
            const SalesInvoices page = waitTask(SalesInvoicesRepository().get(first));
            for (const SalesInvoice &s : page.results) {
                if (s.number == localSales().first().number)
                    sale = s.toJson();
            }
        } else {
            sale = localSales().first().toJson();
        }
        QVERIFY(!sale.isEmpty());
        QCOMPARE(sale.value("customer").toObject().value("name").toString(), m_customer.name);
        const QVariantMap receipt = InvoiceDetailFigures().receipt(sale.toVariantMap());
        const QVariantMap block = receipt.value("blocks").toList().value(0).toMap();
        QCOMPARE(block.value("name").toString(), kProduct);
        QVERIFY2(block.value("quantity").toString().contains(u' ') && !block.value("quantity").toString().endsWith(u' '),
                 qPrintable(block.value("quantity").toString())); // "1 <unit> x 42.000"
        const QVariantMap paid = receipt.value("payments").toList().value(0).toMap();
        QCOMPARE(paid.value("name").toString(), QStringLiteral("Cash"));
        QVERIFY2(paid.value("amount").toString().contains(QStringLiteral("50")), qPrintable(paid.value("amount").toString()));
        QVERIFY2(receipt.value("change").toString().contains(QStringLiteral("8")), qPrintable(receipt.value("change").toString()));
        endAtTheTill();
    }

private:
    Contact m_customer;
    RepositoryUploadCalls m_calls;

    // The demo company's cashier signed in at the Pusat outlet, the catalogue and payment methods
    // downloaded; the customer each sale is made for.
    bool startAtTheTill(BackOffice &office)
    {
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        if (!office.listen() || !office.loadDemoData())
            return false;
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        if (!pusat)
            return false;
        signInTo(office, m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        ConnectivityController::to()->setConnected(true);
        m_calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&m_calls);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));

        const QList<QJsonObject> contacts = office.records(kSlug, QStringLiteral("contacts"));
        if (contacts.isEmpty())
            return false;
        m_customer = Contact::fromJson(contacts.first());
        return true;
    }

    // One piece of the product into the cart, paid in cash with `tendered` handed over; back on the
    // order screen with an empty cart.
    void sellForCash(double tendered)
    {
        const int before = localSales().size();
        Navigator::instance().go(QStringLiteral("/order"));
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        QueryParam search;
        search.search = kProduct;
        const QList<Product> found = DBProvider::db().productList(search);
        QCOMPARE(found.size(), 1);
        waitTask(cart->plusItems(found.first()));
        QTRY_COMPARE(cart->total, 42000.0);
        ContactsController::to()->chooseCustomer(m_customer); // F2, the customer
        int lastDialog = 0;
        const auto watch = QObject::connect(&Navigator::instance(), &Navigator::pagePushed, cart,
                                            [&](const QUrl &, const QVariantMap &, const QString &, bool dialog, int id) {
                                                if (dialog)
                                                    lastDialog = id;
                                            });
        runDetached(cart->confirmPayment(QStringLiteral("pay")), QStringLiteral("hand-off"));
        QTRY_VERIFY(lastDialog != 0);
        Navigator::instance().answer(lastDialog, false); // no kitchen ticket
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        takeCash(checkout, tendered);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(checkout->change(), tendered - 42000.0);
        lastDialog = 0;
        checkout->pressPay();
        QTRY_COMPARE(localSales().size(), before + 1);
        QTRY_VERIFY(lastDialog != 0); // the success dialog: a new transaction
        QObject::disconnect(watch);
        Navigator::instance().answer(lastDialog);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        QTRY_VERIFY(cart->items.isEmpty());
    }

    void uploadAll()
    {
        // Every sale uploaded.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
        waitTask(Upload::postLocalTransaction());
        for (const SalesInvoice &s : localSales())
            QVERIFY(s.isSynced());
    }

    void endAtTheTill()
    {
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
        Upload::setCalls(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The demo's cash method as the shift names it.
    static QString cash_name(const BackOffice &office)
    {
        for (const QJsonObject &m : office.records(kSlug, QStringLiteral("payment_methods")))
            if (m.value("type").toString() == u"cash")
                return m.value("name").toString();
        return {};
    }
};

QTEST_MAIN(TestDemoSalesRoad)
#include "tst_demosalesroad.moc"


