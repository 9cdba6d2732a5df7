// The desktop road on the demo data: the cashier on "/order" with the shift open types SBK-009
// into the grid's PLU cell, F2 picks a customer, F1 opens "/payment" with that line to pay; and
// products added through the product list's menu beside a coded line.
#include "modules/order/screens/desktopgrid.h"
#include "modules/order/screens/panelbuttonsactions.h"
#include "modules/order/screens/productmenuactions.h"
#include "modules/order/screens/productmenulivedialogs.h"

#include "backoffice.h"
#include "signedin.h"
#include "sync/sync.h"
#include "sync/userroles.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/controllers/productpicker.h"
#include "modules/outlet/outletsettings.h"
#include "app/live/liveorderneighbours.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/payment/paymentroutes.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");

Product demoEntry(const QString &name)
{
    QueryParam search;
    search.search = name;
    const QList<Product> found = DBProvider::db().productList(search);
    for (const Product &p : found) {
        if (p.name == name)
            return p;
    }
    return Product{};
}

// The unit price of each line by its sellable item's id.
QMap<QString, double> pricesByItem(const QList<OrderItems> &lines)
{
    QMap<QString, double> out;
    for (const OrderItems &l : lines)
        out.insert(l.product ? l.product->id : QString(), l.unitPrice.value_or(-1));
    return out;
}
} // namespace

class TestDesktopRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    LiveOrderNeighbours m_neighbours;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *name : {"/home", "/order"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        OrdersController::setStartNeighbours(&m_neighbours);
        PlatformType::setOsOverride(Os::linux);
    }
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        OrdersController::setStartNeighbours(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    // The demo cashier signed in at the central outlet on "/order" of a 1920 x 1080 window, with a
    // store of its own.
    void openTill(BackOffice &office, const QString &name)
    {
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(name));
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(office, m_dir.filePath(name + QStringLiteral(".ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        // The outlet's own settings, as choosing it at sign-in stores them.
        inputDataOtherFieldOutletIntoSettingTransaction(Outlet::fromJson(*pusat));
        PlatformType::setWindowSize(QSizeF(1920, 1080));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
    }

    void codeCustomerPay()
    {
        BackOffice office;
        openTill(office, QStringLiteral("pay"));
        if (QTest::currentTestFailed())
            return;
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("contacts")));

        // The grid is loaded and the shift is open.
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        DesktopGridActions grid;
        grid.loadGrid();
        cart->isCashierOpen = true;

        // SBK-009 typed into the entry row's PLU cell.
        CartGridModel *rows = cart->grid();
        grid.commit(QStringLiteral("plu"), rows->rowCount() - 1, QStringLiteral("SBK-009"));
        QTRY_COMPARE(cart->items.size(), 1);
        QCOMPARE(cart->items.first().product->name, QStringLiteral("Madu Hutan 500 ml"));
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->row(0).value("plu").toString(), QStringLiteral("SBK-009"));

        // F2 opens the customer chooser, where the cashier picks the first customer.
        PanelButtonsActions bar;
        QSignalSpy chooser(&bar, &PanelButtonsActions::customerActionRequested);
        QueryParam firstPage;
        firstPage.perPage = 1;
        const QList<Contact> customers = DBProvider::db().contactList(firstPage);
        QVERIFY(!customers.isEmpty());
        ContactsController::to()->chooseCustomer(customers.first());

        // F1: the payment opens with the line.
        QTRY_COMPARE(cart->total, 42000.0);
        bar.pay();
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        QCOMPARE(chooser.size(), 0);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        QCOMPARE(checkout->total, 42000.0);
    }

    // The demo cashier's role, as the sign-in reads it, may see the grid's prices but not change
    // them: a read-only price cell, as a shop's till shows it.
    void theDemoCashierSeesPrices()
    {
        BackOffice office;
        openTill(office, QStringLiteral("rights"));
        if (QTest::currentTestFailed())
            return;
        DioService dio;
        const UserRole role = waitTask(fetchUserRole(dio, QStringLiteral("cashier@demo.test")));
        QVERIFY(role.acl);
        DesktopGridActions grid;
        grid.setProperty("priceListGranted", role.acl->value(QStringLiteral("sales.invoices.price.list")).toBool());
        grid.setProperty("priceEditGranted", role.acl->value(QStringLiteral("sales.invoices.price.edit")).toBool());
        QCOMPARE(grid.priceCellState(), QStringLiteral("readonly"));
    }

    // SBK-009 by the PLU cell, then two products through the product list's menu: Kopi Susu Gula
    // Aren in Large, and Mie Goreng Jawa with an egg topping. The demo outlet makes a row per add
    // and the store holds multiple prices, so every menu choice is priced by level: each line
    // keeps the price of its own entry, in the cart, the grid and the sale made of it.
    void menuProductsBesideACodedLine()
    {
        BackOffice office;
        openTill(office, QStringLiteral("menu"));
        if (QTest::currentTestFailed())
            return;
        for (const char *set : {"product_catalogs", "product_prices", "contacts"})
            waitTask(Sync::runSet(QString::fromLatin1(set)));
        QVERIFY(DBProvider::db().sellingPriceAvailable());
        ProductMenuLiveDialogs::install();

        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        DesktopGridActions grid;
        cart->checkIsAddNewRowCondition(); // as the grid's start reads it
        QVERIFY(cart->isAddNewRow);
        grid.loadGrid();
        cart->isCashierOpen = true;
        CartGridModel *rows = cart->grid();
        grid.commit(QStringLiteral("plu"), rows->rowCount() - 1, QStringLiteral("SBK-009"));
        QTRY_COMPARE(cart->items.size(), 1);
        QCOMPARE(cart->items.first().unitPrice.value_or(-1), 42000.0);

        // F3's list: a tap on the entry opens the menu sheet, which is chosen in and saved.
        ProductPicker picker;
        const auto throughTheMenu = [&](const QString &name, const std::function<void(ProductMenuActions &)> &choose) {
            const Product entry = demoEntry(name);
            QCOMPARE(entry.name, name);
            int sheet = 0;
            const QMetaObject::Connection opened = QObject::connect(
                &Navigator::instance(), &Navigator::pagePushed, cart,
                [&sheet](const QUrl &page, const QVariantMap &, const QString &, bool dialog, int id) {
                    if (dialog && page.toString() == ProductMenuLiveDialogs::landscapePage)
                        sheet = id;
                });
            picker.tapDesktopRow(entry.toJson().toVariantMap());
            QTRY_VERIFY(sheet != 0);
            QObject::disconnect(opened);
            ProductMenuActions menu;
            menu.setProductMap(entry.toJson().toVariantMap());
            menu.prepareVariants();
            choose(menu);
            QTRY_VERIFY(menu.showSave());
            QVERIFY(menu.save(false));
            Navigator::instance().answer(sheet);
            QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        };
        throughTheMenu(QStringLiteral("Kopi Susu Gula Aren"), [](ProductMenuActions &menu) {
            const QVariantMap size = menu.variantBlocks().first().toMap();
            QVariantMap large;
            for (const QVariant &o : size.value(QStringLiteral("options")).toList()) {
                if (o.toMap().value(QStringLiteral("name")).toString() == u"Large")
                    large = o.toMap();
            }
            menu.selectVariant(size.value(QStringLiteral("category")).toMap(), large);
        });
        QTRY_COMPARE(cart->items.size(), 2);
        throughTheMenu(QStringLiteral("Mie Goreng Jawa"), [cart](ProductMenuActions &menu) {
            for (const QVariant &o : menu.addonOptions()) {
                if (o.toMap().value(QStringLiteral("name")).toString() == u"Topping - Telur Mata Sapi")
                    cart->addListItem(o.toMap());
            }
            QCOMPARE(cart->menuAddons.size(), 1);
        });
        QTRY_COMPARE(cart->items.size(), 4);

        const QMap<QString, double> expected{
            {QStringLiteral("a42a0000-0000-4000-8000-000000042001"), 42000}, // Madu Hutan 500 ml
            {QStringLiteral("194c27a8-57ed-5f5d-bab5-5388266b5ca3"), 23000}, // Kopi Susu Gula Aren, Large
            {QStringLiteral("e8a9702d-1c6a-5771-ae98-9a285b554276"), 25000}, // Mie Goreng Jawa
            {QStringLiteral("ad0de000-0000-4000-8000-000000000201"), 4000}}; // Topping - Telur Mata Sapi
        QTRY_COMPARE(pricesByItem(cart->items), expected);
        const int madu = rows->rowOfLine(cart->items.first().lineNumber.value_or(0));
        QCOMPARE(rows->row(madu).value("price").toDouble(), 42000.0);
        // The lines' gross: 42,000 + 23,000 + 25,000 + 4,000 (taxes come on top).
        QTRY_COMPARE(cart->subTotal, 94000.0);

        // F2's customer reprices the cart line by line; then F1: the sale the payment makes of the
        // cart carries each entry's price.
        QueryParam firstPage;
        firstPage.perPage = 1;
        const QList<Contact> customers = DBProvider::db().contactList(firstPage);
        QVERIFY(!customers.isEmpty());
        ContactsController::to()->chooseCustomer(customers.first());
        QVERIFY(ContactsController::to()->hasChoosedCustomer());
        QTRY_COMPARE(pricesByItem(cart->items), expected);
        PanelButtonsActions bar;
        bar.pay();
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        QCOMPARE(checkout->total, cart->total);
        const SalesInvoice sale = waitTask(checkout->paymentOrder(checkout->total));
        QCOMPARE(pricesByItem(sale.lineItems), expected);
        QCOMPARE(sale.totalAmount, cart->total);
    }
};

QTEST_GUILESS_MAIN(TestDesktopRoad)
#include "tst_desktoproad.moc"
