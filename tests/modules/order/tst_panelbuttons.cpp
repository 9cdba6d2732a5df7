// The desktop function keys: F1's discount check before the cart is looked at, a new order number
// for every pay or hold, hold with and without a customer, void and clear on the grid, sign-out
// with what it keeps, the figures after the product list and the history, and the split.
#include "modules/order/screens/panelbuttonsactions.h"
#include "modules/order/screens/summaryactions.h"
#include "tst_desktopfixture.h"

#include "core/lang.h"
#include "core/preferences.h"
#include "localinvoices.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "signedinoffice.h"
#include "sync/upload.h"
#include "wait.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace DesktopFixture;

namespace {
// The live customer book, with the checkout's final discount set by the test.
class Neighbours : public LiveOrderNeighbours
{
public:
    double finalDiscount = 0;
    double checkoutFinalDiscountAmount() const override { return finalDiscount; }
};

const QString kCompany = QStringLiteral(R"({"slug":"toko.demo","company":{"name":"Toko","slug":"toko-inner"}})");
const QString kOutlet = QStringLiteral(R"({"id":"o-1","name":"Central","code":"OUT1","setting":{"dine_in":true}})");

int heldOrders()
{
    QSqlQuery q(DBProvider::db().database());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM orders"));
    return q.next() ? q.value(0).toInt() : -1;
}
} // namespace

class TestPanelButtons : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    Neighbours m_neighbours;
    RepositoryUploadCalls m_uploads;
    const Product m_tea = entry("tea", 10000);
    const Product m_rice = entry("rice", 10500);
    // Dialogs shown meanwhile: their page and properties; answered with m_answer when set.
    QList<QPair<QUrl, QVariantMap>> m_dialogs;
    std::optional<QVariant> m_answer;

    OrdersController *cart() { return OrdersController::to(); }
    ContactsController *contacts() { return ContactsController::to(); }
    DashboardsController *dashboards() { return Container::instance().findOrPut<DashboardsController>(); }
    void chooseCustomer()
    {
        Contact c;
        c.id = QStringLiteral("c1");
        c.name = QStringLiteral("Budi");
        contacts()->chooseCustomer(c);
    }
    void fillCart()
    {
        cart()->items = {line(1, m_tea, 1), line(2, m_rice, 2)};
        cart()->lineNumber = 3;
        cart()->addSumaryOrder();
        cart()->grid();
        cart()->syncGrid();
    }

private slots:
    void initTestCase()
    {
        // The app's drawer, as the app installs it.
        FancyDrawerController::installAsHost();
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        OrdersController::setStartNeighbours(&m_neighbours);
        m_uploads.setReachability([]() -> QCoro::Task<bool> { co_return false; });
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/home", "/order", "/payment", "/products", "/sales_invoices", "/signin"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        connect(&nav, &Navigator::pagePushed, this,
                [this](const QUrl &page, const QVariantMap &props, const QString &, bool dialog, int id) {
                    if (!dialog)
                        return;
                    m_dialogs.append({page, props});
                    if (m_answer) {
                        const QVariant answer = *m_answer;
                        QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
                    }
                });
    }
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        OrdersController::setStartNeighbours(nullptr);
        Upload::setCalls(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SignedInOffice::User me;
        me.company = kCompany;
        me.outlet = kOutlet;
        QVERIFY(m_office.start({{"orders", QJsonArray{}}}, me));
        storeCatalogue({m_tea, m_rice});
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM sales_invoices"));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-9","name":"Toko"})"));
        Upload::setCalls(&m_uploads);
        PlatformType::setOsOverride(Os::linux);
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        m_neighbours.finalDiscount = 0;
        m_dialogs.clear();
        m_answer.reset();
        cart()->outlet = Outlet::fromJson(QJsonDocument::fromJson(kOutlet.toUtf8()).object());
    }

    // F1 asks for the administrator first when the setting is on and the order carries any
    // discount, also on an empty cart; otherwise only a cart with lines starts the payment.
    void payStartsWithTheDiscountCheck_data()
    {
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<double>("lineDiscount");
        QTest::addColumn<double>("finalDiscount");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("started");
        QTest::newRow("guarded, a line discount") << true << 1000.0 << 0.0 << true << true << false;
        QTest::newRow("guarded, a final discount, empty cart") << true << 0.0 << 500.0 << false << true << false;
        QTest::newRow("guarded, no discount") << true << 0.0 << 0.0 << true << false << true;
        QTest::newRow("not guarded, a discount") << false << 1000.0 << 0.0 << true << false << true;
        QTest::newRow("empty cart") << false << 0.0 << 0.0 << false << false << false;
    }
    void payStartsWithTheDiscountCheck()
    {
        QFETCH(bool, guarded);
        QFETCH(double, lineDiscount);
        QFETCH(double, finalDiscount);
        QFETCH(bool, lines);
        QFETCH(bool, checked);
        QFETCH(bool, started);
        if (lines)
            fillCart();
        if (lines)
            cart()->items[0].discount = Discount{QStringLiteral("amount"), lineDiscount, 10};
        m_neighbours.finalDiscount = finalDiscount;
        cart()->isAuthenticatedDiscount = guarded;
        cart()->orderNumber = QStringLiteral("OUT1-FIRST");
        PanelButtonsActions bar;
        QSignalSpy check(&bar, &PanelButtonsActions::discountCheckRequested);
        QSignalSpy customer(&bar, &PanelButtonsActions::customerActionRequested);
        bar.pay();
        QCOMPARE(check.size(), checked ? 1 : 0);
        QTRY_COMPARE(customer.size(), started ? 1 : 0);
        QCOMPARE(cart()->orderNumber != u"OUT1-FIRST", started);
        // After an approval the payment goes on without asking again.
        if (checked && lines) {
            bar.payApproved();
            QTRY_COMPARE(customer.size(), 1);
            QCOMPARE(check.size(), 1);
        }
    }

    // Every pay or hold gives the cart a new order number, also when it stops at the customer
    // chooser (which then holds the pending action) or at the cashier sheet.
    void everyAttemptRenewsTheOrderNumber_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<bool>("cashierSheet");
        QTest::newRow("pay, no customer") << "pay" << false << "pay" << false;
        QTest::newRow("hold, no customer") << "save" << false << "save" << false;
        QTest::newRow("pay, no shift open") << "pay" << true << "" << true;
    }
    void everyAttemptRenewsTheOrderNumber()
    {
        QFETCH(QString, action);
        QFETCH(bool, customer);
        QFETCH(QString, pending);
        QFETCH(bool, cashierSheet);
        fillCart();
        if (customer)
            chooseCustomer();
        cart()->isCashierOpen = false;
        PanelButtonsActions bar;
        QSignalSpy chooser(&bar, &PanelButtonsActions::customerActionRequested);
        QStringList numbers;
        for (int i = 0; i < 2; ++i) {
            action == u"pay" ? bar.pay() : bar.hold();
            QTRY_VERIFY(!cart()->orderNumber.isEmpty() && !numbers.contains(cart()->orderNumber));
            numbers << cart()->orderNumber;
        }
        QVERIFY(numbers.first().startsWith(u"OUT1-"));
        QCOMPARE(chooser.size(), customer ? 0 : 2);
        QCOMPARE(contacts()->typePayment(), pending);
        QCOMPARE(contacts()->isFinishTransaction(), !pending.isEmpty());
        QTRY_COMPARE(m_dialogs.size(), cashierSheet ? 2 : 0);
        if (cashierSheet)
            QVERIFY(m_dialogs.first().first.toString().contains(u"ModalCashierManagement"));
        QCOMPARE(cart()->items.size(), 2);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
    }

    // With a customer and an open shift F1 opens "/payment" with the screen's arguments.
    void payOpensThePayment()
    {
        fillCart();
        chooseCustomer();
        cart()->isCashierOpen = true;
        PanelButtonsActions bar;
        bar.pay();
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/payment"));
        QCOMPARE(Navigator::instance().currentArgument().toMap(),
                 (QVariantMap{{"from_sales_order_list", false}, {"isFromGetStarted", false}}));
    }

    // Codes typed before the pay key are part of the sale: while any is still looked up, checkout
    // waits and the keys are held for it; it opens once the last look-up has ended.
    void payWaitsForTheTypedCodes_data()
    {
        QTest::addColumn<int>("pending");
        QTest::newRow("one code looked up") << 1;
        QTest::newRow("two codes looked up") << 2;
    }
    void payWaitsForTheTypedCodes()
    {
        QFETCH(int, pending);
        chooseCustomer();
        cart()->isCashierOpen = true;
        for (int i = 0; i < pending; ++i)
            cart()->codeLookupStarted();
        PanelButtonsActions bar;
        bar.pay();
        for (int i = 0; i < pending; ++i) {
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
            QVERIFY(cart()->holdingTypedAhead());
            cart()->items.append(line(i + 1, m_tea, 1));
            cart()->codeLookupEnded();
        }
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/payment"));
        QCOMPARE(cart()->items.size(), pending);
    }

    // The customer asked for at the pay key and chosen from the order screen's sheet: checkout
    // opens once for the sale. What is typed after the choice is held for it, and a pay key
    // pressed while it slides in (before or after its screen took the held keys) is its own.
    void theCustomerAskedAtThePayKeyOpensOneCheckout_data()
    {
        QTest::addColumn<bool>("keysTaken");
        QTest::newRow("pay key while checkout opens") << false;
        QTest::newRow("pay key once checkout took the keys") << true;
    }
    void theCustomerAskedAtThePayKeyOpensOneCheckout()
    {
        QFETCH(bool, keysTaken);
        fillCart();
        cart()->isCashierOpen = true;
        PanelButtonsActions bar;
        QSignalSpy chooser(&bar, &PanelButtonsActions::customerActionRequested);
        bar.pay();
        QTRY_COMPARE(chooser.size(), 1);
        SummaryActions sheetActions;
        sheetActions.setProperty("variant", QStringLiteral("order"));
        sheetActions.selectContact(QVariantMap{{"id", "c1"}, {"name", "Budi"}});
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/payment"));
        const bool held = cart()->holdingTypedAhead();
        if (keysTaken)
            cart()->takeTypedAhead();
        bar.pay();
        QCOMPARE(Navigator::instance().stackNames().count(QStringLiteral("/payment")), 1);
        QCOMPARE(chooser.size(), 1);
        QVERIFY(held);
    }

    // Hold with a customer saves the order whatever "select_customer" says, and leaves no save
    // pending for the next customer; without one the save waits for the chooser. The grid starts
    // afresh only when the cart did.
    void hold_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("selectCustomer");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<int>("rows");
        QTest::newRow("customer, select_customer on") << true << "true" << 1 << "" << 1;
        QTest::newRow("customer, select_customer off") << true << "false" << 1 << "" << 1;
        QTest::newRow("no customer") << false << "false" << 0 << "save" << 3;
    }
    void hold()
    {
        QFETCH(bool, customer);
        QFETCH(QString, selectCustomer);
        QFETCH(int, stored);
        QFETCH(QString, pending);
        QFETCH(int, rows);
        DBProvider::db().settingTransactionSave(TransactionSetting{QStringLiteral("select_customer"), selectCustomer});
        fillCart();
        if (customer)
            chooseCustomer();
        CartGridModel *grid = cart()->grid();
        grid->setCurrent(1, QStringLiteral("qty"));
        PanelButtonsActions bar;
        waitTask(bar.isItemsExist(QStringLiteral("save")));
        QCOMPARE(heldOrders(), stored);
        QCOMPARE(contacts()->typePayment(), pending);
        QCOMPARE(contacts()->isFinishTransaction(), !pending.isEmpty());
        QCOMPARE(cart()->items.size(), stored ? 0 : 2);
        QCOMPARE(grid->rowCount(), rows);
        if (stored) {
            QCOMPARE(grid->currentRow(), 0);
            QCOMPARE(grid->currentCell(), QStringLiteral("plu"));
        }
    }

    // F5 on the entry row warns; on a line row it removes that line and its row.
    void voidItem_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry row") << 2 << false << "";
        QTest::newRow("second line") << 1 << true << "Item rice";
    }
    void voidItem()
    {
        QFETCH(int, current);
        QFETCH(bool, removed);
        QFETCH(QString, name);
        fillCart();
        cart()->grid()->setCurrent(current, QStringLiteral("plu"));
        PanelButtonsActions bar;
        Warnings warnings;
        QCOMPARE(bar.currentProductName(), name);
        QCOMPARE(bar.voidItem(), removed);
        QCOMPARE(cart()->items.size(), removed ? 1 : 2);
        QCOMPARE(cart()->grid()->rowCount(), removed ? 2 : 3);
        QCOMPARE(warnings.texts, removed ? QStringList{} : QStringList{"Please select a product"});
    }

    // F7 empties the cart and puts the cursor in the entry row's PLU cell.
    void clearAll()
    {
        fillCart();
        cart()->grid()->setCurrent(0, QStringLiteral("price"));
        PanelButtonsActions bar;
        bar.clearAll();
        QVERIFY(cart()->items.isEmpty());
        QCOMPARE(cart()->grid()->rowCount(), 1);
        QCOMPARE(cart()->grid()->currentRow(), 0);
        QCOMPARE(cart()->grid()->currentCell(), QStringLiteral("plu"));
    }

    // F8 asks about the grid's rows first (the entry row counts), empties the cart, then asks to
    // sign out ("sync_data" while a sale waits for upload); signing out keeps the last company
    // and outlet and the thirteen flags, and nothing else.
    void signOut_data()
    {
        QTest::addColumn<bool>("unsynced");
        QTest::addColumn<QString>("message");
        QTest::newRow("all sent") << false << "logout_confirmation";
        QTest::newRow("a sale waits") << true << "sync_data";
    }
    void signOut()
    {
        QFETCH(bool, unsynced);
        QFETCH(QString, message);
        if (unsynced)
            DBProvider::db().salesInvoiceAdd(invoice(QStringLiteral("INV-1"), false));
        Preferences *prefs = Preferences::instance();
        for (const QString &flag : Preferences::signOutFlags())
            prefs->setBool(flag, true);
        prefs->setString(QStringLiteral("userRole"), QStringLiteral(R"({"name":"Sari"})"));
        fillCart();
        PanelButtonsActions bar;
        QVERIFY(bar.asksCancelBeforeLogout());
        cart()->items.clear();
        cart()->syncGrid();
        QVERIFY(bar.asksCancelBeforeLogout());
        fillCart();
        m_answer = true;
        bar.cancelThenLogout();
        QVERIFY(cart()->items.isEmpty());
        QTRY_COMPARE(Navigator::instance().stackNames(), QStringList{"/signin"});
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().second.value("message").toString(), Lang::t(message));
        QCOMPARE(prefs->getString(QStringLiteral("last_logged_in")), QStringLiteral("toko-inner"));
        QCOMPARE(prefs->getString(QStringLiteral("last_logged_in_dept")), QStringLiteral("o-1"));
        QCOMPARE(Preferences::signOutFlags().size(), 13);
        for (const QString &flag : Preferences::signOutFlags())
            QVERIFY2(prefs->getBool(flag, false), qPrintable(flag));
        QVERIFY(!prefs->contains(QStringLiteral("userRole")));
        QVERIFY(!prefs->contains(QStringLiteral("store_profiles")));
    }

    // F3 and F6 open their lists and reload the figures once they are left.
    void figuresReloadOnReturn_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("product list") << "/products";
        QTest::newRow("history") << "/sales_invoices";
    }
    void figuresReloadOnReturn()
    {
        QFETCH(QString, route);
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"role":{"is_admin":true}})"));
        PanelButtonsActions bar;
        const int before = dashboards()->loads();
        route == u"/products" ? bar.goToProduct() : bar.goToTransactionList();
        QTRY_COMPARE(Navigator::instance().currentName(), route);
        if (route == u"/products")
            QCOMPARE(Navigator::instance().currentArgument().toMap(),
                     (QVariantMap{{"isFromDashboard", true}, {"isFromStartSelling", true}, {"isAdmin", true}}));
        else
            QVERIFY(SalesInvoiceController::to()->property("isFromOrderScreen").toBool());
        QCOMPARE(dashboards()->loads(), before);
        Navigator::instance().close();
        QTRY_COMPARE(dashboards()->loads(), before + 1);
        QCOMPARE(dashboards()->lastQuery().perPage, 10);
        // Left again, the history is no longer the order screen's: opened next from the drawer
        // it has its drawer and back arrow.
        QVERIFY(!SalesInvoiceController::to()->property("isFromOrderScreen").toBool());
    }

    // The split control passes "split": with a customer the split rows are reset and the sheet
    // is asked for.
    void splitPassesSplit()
    {
        fillCart();
        chooseCustomer();
        cart()->splitQuantityControllers.clear();
        PanelButtonsActions bar;
        QSignalSpy split(&bar, &PanelButtonsActions::splitBillRequested);
        bar.startIsItemsExist(QStringLiteral("split"));
        QTRY_COMPARE(split.size(), 1);
        QCOMPARE(cart()->splitQuantityControllers, (QStringList{"1", "2"}));
    }
};

QTEST_GUILESS_MAIN(TestPanelButtons)
#include "tst_panelbuttons.moc"
