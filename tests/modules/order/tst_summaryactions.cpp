// The summary's actions as the app wires them: the registered cart, customer book and promotion
// engine with the live neighbours between them, catalogue, customers and settings in the local
// store, a manual clock, and the stand-in back office for the store profile and the uploads.
#include "modules/order/screens/summaryactions.h"

#include "../product/promodoubles.h"
#include "cartfixture.h"
#include "cartlines.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Form = cart_fixture::Device;

const QString kOutlet = QStringLiteral(R"({"id":"d1","name":"Pusat","code":"OUT1 Pusat","setting":{"dine_in":true}})");
// The company as stored after its choice: its membership, slug and the company record's id.
const QString kCompany = QStringLiteral(R"({"id":"m1","slug":"toko.demo","company":{"id":"co-1","name":"Toko"}})");
const QString kProfile = QStringLiteral(R"({"id":"sp-9"})");
const QString kNoPage = QStringLiteral("qrc:/none.qml");

// X 10 000, Y 5 000, Z 2 000, W 1 000, each the only item of its entry "e-<item>"; no taxes.
QList<Product> catalogue()
{
    return {cart_fixture::single(QStringLiteral("x"), 10000), cart_fixture::single(QStringLiteral("y"), 5000),
            cart_fixture::single(QStringLiteral("z"), 2000), cart_fixture::single(QStringLiteral("w"), 1000)};
}

Contact contact(const QString &id, const QString &name, const QString &group = QString())
{
    QJsonObject json{{"id", id}, {"name", name}, {"is_customer", true}, {"is_active", true}};
    if (!group.isEmpty())
        json.insert("classification", QJsonObject{{"id", group}, {"name", group}});
    return Contact::fromJson(json);
}

PrinterSetting kitchenPrinter()
{
    PrinterSetting p;
    p.id = QStringLiteral("k1");
    p.type = QStringLiteral("kitchen");
    p.paperSize = QStringLiteral("80 x 10 mm");
    p.selectedPrinter.namePrinter = QStringLiteral("Dapur");
    p.selectedPrinter.ip = QStringLiteral("127.0.0.1");
    p.selectedPrinter.typePrinter = PrinterConnectionKind::network;
    return p;
}

// A line of a held order; the cart stores its own lines without their catalogue entry.
LineItems orderLine(double number, const QString &itemId, double quantity, std::optional<double> parent = std::nullopt,
                    bool isReward = false, bool withCatalogue = false)
{
    LineItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.product.id = itemId;
    l.product.code = itemId.toUpper();
    l.product.name = QStringLiteral("Item ") + itemId;
    l.product.unitPrice = 1000;
    l.product.unit = Unit::fromJson(cart_fixture::unitJson());
    l.unit = l.product.unit;
    if (withCatalogue) {
        l.product.catalog.id = QStringLiteral("e-") + itemId;
        l.product.catalog.code = QStringLiteral("E-") + itemId.toUpper();
        l.product.catalog.name = QStringLiteral("Entry e-") + itemId;
    }
    l.quantity = quantity;
    l.isReward = isReward;
    return l;
}

// Valid all day, every day, from 2020 to 2030, at every outlet.
ProductDiscount promotion(const QString &id, const QString &type)
{
    ProductDiscount p = promo::make(id, type);
    p.validDate = PeriodTime{QStringLiteral("2020-01-01"), QStringLiteral("2030-12-31")};
    return p;
}

// One X brings one Y at half price.
ProductDiscount byProduct(const QString &id)
{
    ProductDiscount p = promotion(id, QStringLiteral("by_product"));
    p.restrictedProducts = {promo::group({{QStringLiteral("x"), 1}})};
    p.discountedProducts = {promo::reward(QStringLiteral("y"), 1, "rate", 50)};
    return p;
}

UsedPromo used(const ProductDiscount &promo)
{
    UsedPromo u;
    u.parentLineNumber = 1;
    u.promo = promo;
    return u;
}

} // namespace

class TestSummaryActions : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    RepositoryUploadCalls m_uploads;
    OrdersController *m_cart = nullptr;
    ProductDiscountController *m_engine = nullptr;
    ContactsController *m_contacts = nullptr;
    QStringList m_warnings, m_successes;
    QStringList m_pushed;         // the routes pushed, in order
    QVariantMap m_paymentArgument; // what "/payment" was last opened with
    int m_lastDialog = 0;
    QString m_dialogTitle;
    QList<QMetaObject::Connection> m_watch;

    // The system and the window, for the cart and for the screens' orientation.
    static void pretend(Form form)
    {
        cart_fixture::pretend(form);
        const QSizeF size = form == Form::phone ? QSizeF(390, 844) : form == Form::tablet ? QSizeF(1024, 768) : QSizeF(1280, 800);
        ::Device::instance()->setWindowSize(size.width(), size.height());
    }

    Product entryOf(const QString &itemId) const
    {
        for (const Product &p : m_cart->product) {
            if (p.products.value(0).id == itemId)
                return p;
        }
        return {};
    }
    // A product tile's tap: the cart's line, then the engine's matching list.
    void tap(const QString &itemId)
    {
        const Product entry = entryOf(itemId);
        waitTask(m_cart->plusItems(entry));
        waitTask(m_engine->addChooseProduct(entry));
    }
    void settle()
    {
        m_clock.advance(500);
        QCoreApplication::processEvents();
    }
    // The transaction settings' default customer, read by the customer book as the summary does.
    void storeDefaultCustomer(bool selectCustomer, const Contact &customer)
    {
        DBProvider &db = DBProvider::db();
        db.contactAdd(customer);
        db.settingTransactionSave(TransactionSetting{QStringLiteral("select_customer"), selectCustomer ? "true" : "false"});
        db.settingTransactionSave(TransactionSetting{QStringLiteral("customer"), customer.id});
        db.settingTransactionSave(TransactionSetting{QStringLiteral("customer_name"), customer.name});
        m_contacts->getCustomerDataFromTransactionSetting();
    }
    void skipKitchenTicket()
    {
        QVERIFY(m_lastDialog != 0);
        const int id = m_lastDialog;
        m_lastDialog = 0;
        Navigator::instance().answer(id, false);
        QCoreApplication::processEvents();
    }
    void refuseStoreProfile()
    {
        Fault missing;
        missing.times = -1;
        missing.status = 404;
        missing.body = R"({"error": {"code": 404, "message": "Store profile not found"}})";
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("/store_profiles/.*"), missing);
    }
    bool paymentOpened() const { return m_pushed.contains(Routes::payment); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator &nav = Navigator::instance();
        for (const QString &route : {QStringLiteral("/home"), QStringLiteral("/order"), Routes::orderSummary, Routes::payment,
                                     Routes::cartInvoiceView, Routes::addContact, QStringLiteral("/printer_create_view")})
            nav.addRoute(route, QUrl(kNoPage));
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        m_uploads.setReachability([]() -> QCoro::Task<bool> { co_return true; });
    }
    void cleanupTestCase()
    {
        Container::instance().reset();
        Upload::setCalls(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    void init()
    {
        SignedInOffice::User user;
        user.outlet = kOutlet;
        user.company = kCompany;
        const QJsonArray profiles{QJsonObject{{"id", "co-1"}, {"name", "Toko Demo"}, {"slug_alias", "tokodemo"}}};
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{}}, {"orders", QJsonArray{}}, {"store_profiles", profiles}},
                               user));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), kProfile);
        Container::instance().reset();
        ConnectivityController::to()->setConnected(true);
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_printers"));
        DBProvider::db().productAddAll(catalogue());
        Upload::setCalls(&m_uploads);
        m_clock.advance(60000); // nothing left over from the previous case
        pretend(Form::tablet);
        Navigator &nav = Navigator::instance();
        nav.reset();
        nav.replace(QStringLiteral("/home"));
        nav.go(QStringLiteral("/order"));
        m_cart = OrdersController::to();
        m_engine = ProductDiscountController::to();
        m_contacts = ContactsController::to();
        PromoDataController::to()->setIsPanelPromoTourClosed(false);
        m_cart->outlet = Outlet::fromJson(QJsonDocument::fromJson(kOutlet.toUtf8()).object());
        waitTask(m_cart->get());
        QCOMPARE(m_cart->product.size(), 4);
        m_engine->clear();

        m_warnings.clear();
        m_successes.clear();
        m_pushed.clear();
        m_paymentArgument.clear();
        m_lastDialog = 0;
        m_dialogTitle.clear();
        m_watch << connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
            else if (s.kind == Notifier::Kind::Success)
                m_successes << s.text;
        });
        m_watch << connect(&nav, &Navigator::pagePushed, this,
                           [this](const QUrl &, const QVariantMap &props, const QString &name, bool dialog, int id) {
                               if (dialog) {
                                   m_lastDialog = id;
                                   m_dialogTitle = props.value(QStringLiteral("title")).toString();
                                   return;
                               }
                               m_pushed << name;
                               if (name == Routes::payment)
                                   m_paymentArgument = Navigator::instance().currentArgument().toMap();
                           });
    }
    void cleanup()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_watch))
            disconnect(c);
        m_watch.clear();
        // An upload walk outliving its case would find the next case's container.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000));
        Navigator::instance().reset();
        m_cart = nullptr;
        m_engine = nullptr;
        m_contacts = nullptr;
        Container::instance().reset();
    }

    // ---------------------------------------------------------------- pressing an action

    void anEmptyCartOnlyRenewsTheNumber_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "save";
        QTest::newRow("pay") << "pay";
        QTest::newRow("split") << "split";
    }
    void anEmptyCartOnlyRenewsTheNumber()
    {
        QFETCH(QString, action);
        m_contacts->chooseCustomer(contact("c1", "Budi"));
        m_cart->orderNumber = QStringLiteral("OLD");
        SummaryActions actions;
        QSignalSpy asked(&actions, &SummaryActions::customerActionRequested);
        QSignalSpy split(&actions, &SummaryActions::splitBillRequested);
        waitTask(actions.itemsExist(action));
        QVERIFY(m_cart->orderNumber != QLatin1String("OLD"));
        QVERIFY(!m_cart->orderNumber.isEmpty());
        QCOMPARE(m_warnings, QStringList{"Please select a product"});
        QCOMPARE(asked.count(), 0);
        QCOMPARE(split.count(), 0);
        QVERIFY(m_pushed.isEmpty());
        QCOMPARE(m_lastDialog, 0);
        QVERIFY(!m_contacts->isFinishTransaction());
    }

    // Without a customer every action opens the customer sheet and waits there; pay and split
    // first take the promotion tour's flag from the preferences, save does not.
    void withoutACustomerTheActionWaits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("tourStored");
        QTest::addColumn<bool>("tourAfter");
        QTest::newRow("pay, tour closed") << "pay" << true << true;
        QTest::newRow("pay, no tour flag") << "pay" << false << false;
        QTest::newRow("split, tour closed") << "split" << true << true;
        QTest::newRow("save, tour closed") << "save" << true << false;
    }
    void withoutACustomerTheActionWaits()
    {
        QFETCH(QString, action);
        QFETCH(bool, tourStored);
        QFETCH(bool, tourAfter);
        if (tourStored)
            Preferences::instance()->setBool(QStringLiteral("isPanelPromoTourClosed"), true);
        DBProvider::db().settingPrintersAdd(kitchenPrinter());
        tap(QStringLiteral("x"));
        QVERIFY(m_contacts->choosedCustomer().has_value()); // the book's empty record: no customer yet
        SummaryActions actions;
        QSignalSpy asked(&actions, &SummaryActions::customerActionRequested);
        QSignalSpy split(&actions, &SummaryActions::splitBillRequested);
        waitTask(actions.itemsExist(action));
        QCOMPARE(asked.count(), 1);
        QVERIFY(m_contacts->isFinishTransaction());
        QCOMPARE(m_contacts->typePayment(), action);
        QCOMPARE(PromoDataController::to()->isPanelPromoTourClosed(), tourAfter);
        QCOMPARE(split.count(), 0);
        QVERIFY(m_pushed.isEmpty());
        QCOMPARE(m_lastDialog, 0);
        QVERIFY(CartLines::storedOrders().isEmpty());
        QCOMPARE(m_cart->items.size(), 1);
    }

    void splitResetsTheSplitAndAsksForTheSheet()
    {
        m_contacts->chooseCustomer(contact("c1", "Budi"));
        tap(QStringLiteral("x"));
        tap(QStringLiteral("y"));
        m_cart->clearFormSplitBill();
        m_cart->setRadioSplitBill(QStringLiteral("x"), 0);
        m_cart->handleChangeQuantity(QStringLiteral("y"), 1, QStringLiteral("0"));
        QVERIFY(m_cart->splitTotal > 0);
        SummaryActions actions;
        QSignalSpy split(&actions, &SummaryActions::splitBillRequested);
        QSignalSpy asked(&actions, &SummaryActions::customerActionRequested);
        waitTask(actions.itemsExist(QStringLiteral("split")));
        QCOMPARE(split.count(), 1);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(m_cart->splitTotal, 0.0);
        QCOMPARE(m_cart->splitMarks, (QVariantList{QString(), QString()}));
        QCOMPARE(m_cart->splitQuantityControllers, (QStringList{"1", "1"}));
        QVERIFY(m_pushed.isEmpty());
    }

    // Pay with a customer: the kitchen ticket is offered first when a kitchen printer is stored;
    // "/payment" gets the current route's flags, and upright the summary page closes behind it
    // (the order screen's own sheet leaves the order screen open).
    void payGoesToPayment_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<QVariantMap>("summaryArgument"); // empty: pressed on "/order" itself
        QTest::addColumn<QString>("after");               // the route on top once payment is left
        QTest::addColumn<bool>("reopened");               // a held order with nothing added: no ticket
        const QVariantMap fromList{{"from_sales_order_list", true}, {"isFromGetStarted", true}};
        QTest::newRow("tablet, on the order screen") << "summary" << int(Form::tablet) << false << QVariantMap() << "/order" << false;
        QTest::newRow("phone, summary page from the list") << "summary" << int(Form::phone) << false << fromList << "/order" << false;
        QTest::newRow("tablet, summary page") << "summary" << int(Form::tablet) << false << fromList << "/order_summary" << false;
        QTest::newRow("tablet, kitchen printer") << "summary" << int(Form::tablet) << true << QVariantMap() << "/order" << false;
        QTest::newRow("phone, kitchen printer, a reopened order") << "summary" << int(Form::phone) << true << fromList << "/order" << true;
        QTest::newRow("phone, the order screen's sheet") << "order" << int(Form::phone) << false << QVariantMap() << "/order" << false;
    }
    void payGoesToPayment()
    {
        QFETCH(QString, variant);
        QFETCH(int, device);
        QFETCH(bool, kitchen);
        QFETCH(QVariantMap, summaryArgument);
        QFETCH(QString, after);
        QFETCH(bool, reopened);
        pretend(Form(device));
        if (kitchen)
            DBProvider::db().settingPrintersAdd(kitchenPrinter());
        m_contacts->chooseCustomer(contact("c1", "Budi"));
        tap(QStringLiteral("x"));
        if (reopened) {
            Order held;
            held.id = QStringLiteral("o-1");
            for (const OrderItems &line : std::as_const(m_cart->items))
                held.lineItems << OrdersController::toOrderLine(line);
            m_cart->editedOrder = held;
        }
        if (!summaryArgument.isEmpty())
            Navigator::instance().go(Routes::orderSummary, summaryArgument);
        m_pushed.clear();
        SummaryActions actions;
        actions.setVariant(variant);
        QCoro::Task<> pressed = actions.itemsExist(QStringLiteral("pay"));
        if (kitchen && !reopened) {
            QCOMPARE(m_dialogTitle, QStringLiteral("Print Order for Kitchen"));
            QVERIFY(!paymentOpened());
            skipKitchenTicket();
        }
        QCOMPARE(m_pushed, QStringList{Routes::payment});
        const bool flag = summaryArgument.value("from_sales_order_list").toBool();
        QCOMPARE(m_paymentArgument.value("from_sales_order_list"), QVariant(flag));
        QCOMPARE(m_lastDialog, 0);
        if (!kitchen)
            QCOMPARE(m_paymentArgument.value("isFromGetStarted"), QVariant(summaryArgument.value("isFromGetStarted").toBool()));
        Navigator::instance().close();
        waitTask(std::move(pressed));
        QCOMPARE(Navigator::instance().currentName(), after);
        QCOMPARE(m_cart->items.size(), 1);
    }

    // ---------------------------------------------------------------- the save flow

    void theSaveFlow_data()
    {
        QTest::addColumn<bool>("selectCustomer"); // the default-customer option
        QTest::addColumn<QString>("chosen");      // "default", "other" or "none"
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<QString>("outcome");     // "sheet", "kitchen" or "saved"
        QTest::newRow("no customer") << false << "none" << false << "sheet";
        QTest::newRow("option on, the default customer") << true << "default" << false << "sheet";
        QTest::newRow("option on, the default customer, kitchen") << true << "default" << true << "sheet";
        QTest::newRow("option on, another customer") << true << "other" << false << "saved";
        QTest::newRow("option on, another customer, kitchen") << true << "other" << true << "kitchen";
        QTest::newRow("option off, a chosen customer") << false << "other" << false << "saved";
        QTest::newRow("option off, a chosen customer, kitchen") << false << "other" << true << "kitchen";
    }
    void theSaveFlow()
    {
        QFETCH(bool, selectCustomer);
        QFETCH(QString, chosen);
        QFETCH(bool, kitchen);
        QFETCH(QString, outcome);
        const Contact general = contact("c-umum", "Umum");
        storeDefaultCustomer(selectCustomer, general);
        if (kitchen)
            DBProvider::db().settingPrintersAdd(kitchenPrinter());
        if (chosen == QLatin1String("other"))
            m_contacts->chooseCustomer(contact("c1", "Budi"));
        QCOMPARE(m_contacts->choosedCustomer().has_value() && m_contacts->choosedCustomer()->id == general.id,
                 chosen == QLatin1String("default"));
        tap(QStringLiteral("x"));
        SummaryActions actions;
        QSignalSpy asked(&actions, &SummaryActions::customerActionRequested);
        QCoro::Task<> pressed = actions.itemsExist(QStringLiteral("save"));
        if (outcome == QLatin1String("sheet")) {
            waitTask(std::move(pressed));
            QCOMPARE(asked.count(), 1);
            QVERIFY(m_contacts->isFinishTransaction());
            QCOMPARE(m_contacts->typePayment(), QStringLiteral("save"));
            QCOMPARE(m_lastDialog, 0);
            QVERIFY(CartLines::storedOrders().isEmpty());
            QCOMPARE(m_cart->items.size(), 1);
            return;
        }
        if (outcome == QLatin1String("kitchen")) {
            QCOMPARE(m_dialogTitle, QStringLiteral("Print Order for Kitchen"));
            QVERIFY(CartLines::storedOrders().isEmpty());
            skipKitchenTicket();
        }
        waitTask(std::move(pressed));
        QCOMPARE(asked.count(), 0);
        const QList<Order> stored = CartLines::storedOrders();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().customer.id, QStringLiteral("c1"));
        QCOMPARE(stored.first().seller.id, QStringLiteral("sp-9"));
        QVERIFY(m_cart->items.isEmpty());
        QCOMPARE(m_successes, QStringList{"Successfully saved transaction"});
        QVERIFY(m_engine->chosenProducts().isEmpty());
        // Nothing waits after a save: the next choice of a customer only changes the customer.
        QVERIFY(!m_contacts->isFinishTransaction());
    }

    // The held order names the store profile as its seller: without one stored it is read from the
    // server first; when it cannot be had the save stops with the server's reason.
    void theSaveReadsAMissingStoreProfile_data()
    {
        QTest::addColumn<bool>("onServer");
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("on the server") << true << false;
        QTest::newRow("on the server, kitchen") << true << true;
        QTest::newRow("not on the server") << false << false;
        QTest::newRow("not on the server, kitchen") << false << true;
    }
    void theSaveReadsAMissingStoreProfile()
    {
        QFETCH(bool, onServer);
        QFETCH(bool, kitchen);
        Preferences::instance()->remove(QStringLiteral("store_profiles"));
        if (!onServer)
            refuseStoreProfile();
        if (kitchen)
            DBProvider::db().settingPrintersAdd(kitchenPrinter());
        m_contacts->chooseCustomer(contact("c1", "Budi"));
        tap(QStringLiteral("x"));
        SummaryActions actions;
        QCoro::Task<> pressed = actions.save();
        if (onServer && kitchen) {
            QTRY_COMPARE(m_dialogTitle, QStringLiteral("Print Order for Kitchen"));
            skipKitchenTicket();
        } else {
            QTRY_VERIFY(pressed.isReady() || m_lastDialog != 0);
            QCOMPARE(m_lastDialog, 0);
        }
        waitTask(std::move(pressed));
        const QList<Order> stored = CartLines::storedOrders();
        if (!onServer) {
            QCOMPARE(m_warnings, QStringList{"Store profile not found"});
            QCOMPARE(m_lastDialog, 0);
            QVERIFY(stored.isEmpty());
            QCOMPARE(m_cart->items.size(), 1);
            QVERIFY(!Preferences::instance()->contains(QStringLiteral("store_profiles")));
            return;
        }
        const QJsonObject profile =
            QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("store_profiles")).toUtf8()).object();
        QCOMPARE(profile.value("id").toString(), QStringLiteral("co-1"));
        QCOMPARE(profile.value("slug_alias").toString(), QStringLiteral("tokodemo"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().seller.id, QStringLiteral("co-1"));
        QVERIFY(m_warnings.isEmpty());
    }

    // Home's start reads the profile without waiting; a failed read keeps the stored one.
    void theDashboardKeepsTheStoreProfile()
    {
        DashboardsController *dashboards = Container::instance().findOrPut<DashboardsController>();
        Preferences::instance()->remove(QStringLiteral("store_profiles"));
        dashboards->getStoreProfile();
        QTRY_VERIFY(Preferences::instance()->contains(QStringLiteral("store_profiles")));
        const QString stored = Preferences::instance()->getString(QStringLiteral("store_profiles"));
        QCOMPARE(QJsonDocument::fromJson(stored.toUtf8()).object().value("id").toString(), QStringLiteral("co-1"));

        refuseStoreProfile();
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(dashboards->loadStoreProfile()));
        QCOMPARE(Preferences::instance()->getString(QStringLiteral("store_profiles")), stored);
    }

    // ---------------------------------------------------------------- choosing a customer

    // A choice always makes the customer the sale's and reprices the cart; with the finish flag
    // set it carries the waiting action on.
    void aChoiceCarriesTheWaitingActionOn_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<QString>("outcome"); // "none", "kitchen payment", "kitchen saved", "payment", "saved", "split"
        QTest::newRow("nothing waits") << false << "pay" << true << "none";
        QTest::newRow("pay, kitchen") << true << "pay" << true << "kitchen payment";
        QTest::newRow("save, kitchen") << true << "save" << true << "kitchen saved";
        QTest::newRow("pay") << true << "pay" << false << "payment";
        QTest::newRow("save") << true << "save" << false << "saved";
        QTest::newRow("split, kitchen") << true << "split" << true << "split";
    }
    void aChoiceCarriesTheWaitingActionOn()
    {
        QFETCH(bool, finish);
        QFETCH(QString, pending);
        QFETCH(bool, kitchen);
        QFETCH(QString, outcome);
        // Customers of group A pay 9 000 for X.
        DBProvider::db().sellingPriceAdd(SellingPrice::fromJson(QJsonObject{
            {"id", "r1"},
            {"product", QJsonObject{{"id", "x"}, {"name", "x"}}},
            {"currency", QJsonObject{{"code", "IDR"}}},
            {"price", QJsonObject{{"amount", 9000}}},
            {"quantity", QJsonObject{{"minimum", 1}, {"maximum", 100}}},
            {"unit", cart_fixture::unitJson()},
            {"customer_classification", QJsonObject{{"id", "A"}, {"name", "A"}}}}));
        if (kitchen)
            DBProvider::db().settingPrintersAdd(kitchenPrinter());
        tap(QStringLiteral("x"));
        m_contacts->setFinishTransaction(finish);
        m_contacts->setTypePayment(pending);
        SummaryActions actions;
        QSignalSpy split(&actions, &SummaryActions::splitBillRequested);
        QCoro::Task<> chosen = actions.chooseContact(contact("c1", "Budi", "A"));
        QCOMPARE(m_contacts->choosedCustomer()->id, QStringLiteral("c1"));
        if (outcome.startsWith(QLatin1String("kitchen"))) {
            QCOMPARE(m_dialogTitle, QStringLiteral("Print Order for Kitchen"));
            skipKitchenTicket();
        } else {
            QCOMPARE(m_lastDialog, 0);
        }
        if (outcome.endsWith(QLatin1String("payment"))) {
            QCOMPARE(m_pushed, QStringList{Routes::payment});
            Navigator::instance().close();
        }
        waitTask(std::move(chosen));
        QCOMPARE(split.count(), outcome == QLatin1String("split") ? 1 : 0);
        if (!outcome.endsWith(QLatin1String("payment")))
            QVERIFY(!paymentOpened());
        const bool saved = outcome.endsWith(QLatin1String("saved"));
        QCOMPARE(CartLines::storedOrders().size(), saved ? 1 : 0);
        if (saved) {
            QVERIFY(m_cart->items.isEmpty());
            QVERIFY(!m_contacts->isFinishTransaction());
            return;
        }
        QCOMPARE(m_cart->items.first().unitPrice.value_or(-1), 9000.0);
        // Only the held-order save and the checkout's success end the wait.
        QCOMPARE(m_contacts->isFinishTransaction(), finish);
    }

    // After the save of a waiting action the summary's sheets read the active promotions again
    // before the reset; the order screen's sheet only resets.
    // After the save of a waiting action the summary's sheets read the active promotions again
    // before the reset; the order screen's sheet only resets. On a phone the save closes the
    // summary page, and the actions it holds go with it: the reset still happens.
    void theSaveAfterAChoiceResetsThePromotionsByVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("phonePage");
        QTest::addColumn<QStringList>("activeAfter");
        QTest::newRow("summary") << "summary" << false << QStringList{"s"};
        QTest::newRow("order screen") << "order" << false << QStringList{};
        QTest::newRow("phone summary page") << "summary" << true << QStringList{"s"};
    }
    void theSaveAfterAChoiceResetsThePromotionsByVariant()
    {
        QFETCH(QString, variant);
        QFETCH(bool, phonePage);
        QFETCH(QStringList, activeAfter);
        if (phonePage) {
            pretend(Form::phone);
            Navigator::instance().go(Routes::orderSummary);
        }
        tap(QStringLiteral("x"));
        QPointer<SummaryActions> actions(new SummaryActions);
        actions->setVariant(variant);
        // The page that holds the actions goes as soon as its route closes.
        m_watch << connect(&Navigator::instance(), &Navigator::routePopped, this, [actions](const QString &popped) {
            if (popped == Routes::orderSummary)
                delete actions.data();
        });
        waitTask(actions->itemsExist(QStringLiteral("save")));
        QVERIFY(m_contacts->isFinishTransaction());
        // A promotion the engine has not read yet.
        ProductDiscount s = promotion(QStringLiteral("s"), QStringLiteral("special"));
        DBProvider::db().productDiscountAdd(s);
        QVERIFY(m_engine->activePromos().isEmpty());
        QCOMPARE(m_engine->chosenProducts().size(), 1);

        waitTask(actions->chooseContact(contact("c1", "Budi")));
        QCOMPARE(CartLines::storedOrders().size(), 1);
        QCOMPARE(bool(actions), !phonePage);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        QCOMPARE(promo::idsOf(m_engine->activePromos()), activeAfter);
        QVERIFY(m_engine->chosenProducts().isEmpty());
        delete actions.data();
    }

    // ---------------------------------------------------------------- reopening an open order

    void leavingTheListWithoutAPickKeepsTheCart()
    {
        SummaryActions actions;
        SalesInvoiceController *sales = SalesInvoiceController::to();
        QCoro::Task<> reopening = actions.reopenOrder();
        QCOMPARE(Navigator::instance().currentName(), Routes::cartInvoiceView);
        QVERIFY(m_cart->isLoadingTableOrder);
        QVERIFY(sales->property("isFromOrderScreen").toBool());
        Navigator::instance().close();
        waitTask(std::move(reopening));
        QVERIFY(!m_cart->isLoadingTableOrder);
        QVERIFY(!sales->property("isFromOrderScreen").toBool());
        QVERIFY(m_cart->items.isEmpty());
        QVERIFY(m_cart->editedOrder == std::nullopt);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
    }

    // The picked order's lines go back to the engine once per whole step below their quantity,
    // its by_product reward is claimed once more with its chosen reward, other promotions are not.
    void aPickedOrderComesBackWithItsPromotions_data()
    {
        QTest::addColumn<bool>("asMap"); // the list closes with the order's JSON map (QML) or the Order
        QTest::newRow("an Order") << false;
        QTest::newRow("the order's map") << true;
    }
    void aPickedOrderComesBackWithItsPromotions()
    {
        QFETCH(bool, asMap);
        const ProductDiscount bp = byProduct(QStringLiteral("bp"));
        ProductDiscount q = promotion(QStringLiteral("q"), QStringLiteral("by_quantity"));
        q.restrictedProducts = {promo::group({{QStringLiteral("z"), 5}})};
        DBProvider::db().productDiscountAdd(bp);
        DBProvider::db().productDiscountAdd(q);
        waitTask(m_engine->getActiveDiscounts());

        Order order;
        order.id = QStringLiteral("o-1");
        order.number = QStringLiteral("OUT1-0007");
        order.orderType = QStringLiteral("take_away");
        order.customer = contact("c1", "Budi");
        order.lineItems = {orderLine(1, "x", 3),
                           orderLine(2, "y", 1.5, std::nullopt, false, true),
                           orderLine(3, "z", 0),
                           orderLine(4, "w", 2, 1),               // an add-on: not counted
                           orderLine(5, "w", 1, 1, true),         // an add-on given as a reward: counted
                           orderLine(6, "y", 1, std::nullopt, true)}; // the reward of bp
        order.usedPromos = {used(bp), used(q)};
        const QVariant picked = asMap ? QVariant(order.toJson().toVariantMap()) : QVariant::fromValue(order);

        SummaryActions actions;
        QCoro::Task<> reopening = actions.reopenOrder();
        QVERIFY(m_cart->isLoadingTableOrder);
        Navigator::instance().close(picked);
        waitTask(std::move(reopening));

        QStringList counted;
        for (const Product &entry : m_engine->chosenProducts())
            counted << entry.id.value_or(QString()) + "/" + entry.products.value(0).id.value_or(QString());
        QCOMPARE(counted, (QStringList{"e-x/x", "e-x/x", "e-x/x", "e-y/y", "e-y/y", "e-w/w"}));
        QCOMPARE(m_engine->rewardPromoId(), QStringLiteral("bp"));
        QCOMPARE(m_engine->chosenRewards().size(), 1);
        QVERIFY(m_engine->isClaimPending());
        QVERIFY(!m_cart->isLoadingTableOrder);
        QCOMPARE(m_cart->orderNumber, QStringLiteral("OUT1-0007"));
        QCOMPARE(m_contacts->choosedCustomer()->id, QStringLiteral("c1"));
        QVERIFY(!SalesInvoiceController::to()->property("isFromOrderScreen").toBool());

        settle();
        settle();
        QCOMPARE(promo::idsOf(m_engine->claimedPromos()), QStringList{"bp"});
        int rewards = 0;
        for (const OrderItems &line : m_cart->items)
            rewards += line.isReward && !line.parentLineNumber ? 1 : 0;
        QCOMPARE(rewards, 1);
        QCOMPARE(m_cart->usedPromos.size(), 1);
        QCOMPARE(m_cart->usedPromos.first().promo.id, QStringLiteral("bp"));
    }
};

QTEST_MAIN(TestSummaryActions)
#include "tst_summaryactions.moc"
