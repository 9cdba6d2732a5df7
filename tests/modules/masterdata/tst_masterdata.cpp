// The master-data menu: tiles and selection, the rights behind the add buttons, what returning
// from a screen starts, the back guard, the controllers' lifetimes, and the page's layout.
#include "quickitems.h"
#include "modules/masterdata/masterdatacontroller.h"
#include "modules/masterdata/masterdataroutes.h"
#include "modules/drawer/menumodulecontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"

#include "core/container.h"
#include "core/http/httpreactions.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "platform/platform.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Tests the master-data menu at three levels: the shared MasterDataController with its selection,
// the MasterData screen object with its rights and add actions, and the QML page built on both.
// Downloads are replaced by a recorder, and the target screens are registered as routes without
// pages, so navigation can be followed by route name. Opening a screen yields a task that ends
// when that screen closes, so many cases start it, close the route and only then await it. init()
// clears routes, container, preferences and records before each case.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_MasterDataPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)

namespace {

// One list for the whole process, because the downloader is a free function and can't reach a
// member of the test object. init() empties it between cases.
QStringList &downloads()
{
    static QStringList d;
    return d;
}

// Takes the key by value, so that the coroutine holds its own copy. It finishes without
// suspending, and the key is in the list as soon as the download is asked for.
QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    co_return;
}

// The stored role: its admin flag and its rights.
void storeRole(const QJsonObject &acl, bool isAdmin = false)
{
    // The admin flag sits inside "role", while the rights lie beside it in "acl" under their full
    // dotted names. A right such as data_stores.products.create is one key and not a nested path.
    const QJsonObject role{{QStringLiteral("role"), QJsonObject{{QStringLiteral("is_admin"), isAdmin}}},
                           {QStringLiteral("acl"), acl}};
    Preferences::instance()->setString(QStringLiteral("userRole"),
                                       QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
}

// The first six are the tiles' screens in tile order; the other five are the forms behind the add
// actions.
const QStringList targetRoutes{"/products",       "/contacts",    "/payment_method_view",        "/variant_master",
                               "/addon",          "/promo_data",  "/product/products_form_view", "/package_form_view",
                               "/add_contact",    "/variant_create", "/addon_create"};

// Fixed version texts, so that menuModuleReadsVersion() doesn't depend on how the test program was
// built.
class FakePlatform : public Platform
{
public:
    QString appVersion() const override { return QStringLiteral("2.4.1"); }
    QString buildNumber() const override { return QStringLiteral("241"); }
};

} // namespace

class TestMasterData : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Collects the text of each notice shown. Comparing the whole list therefore also proves that
    // no other notice appeared.
    QStringList m_warnings;

    // The same instance serves the test, the screen object and the page, which is how a selection
    // made here reaches them. After init() the next call creates a fresh one at index 0.
    MasterDataController *controller() { return Container::instance().findOrPut<MasterDataController>(true); }

private slots:
    void initTestCase()
    {
        // Preferences and database go to a temporary folder before anything reads them, so a run
        // neither sees nor changes real data.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        // Set once for all cases: downloads are only noted, never run.
        MasterDataController::setDownloader(recordDownload);
        registerMasterDataRoutes(Navigator::instance());
        // The screens the menu opens, without pages of their own here.
        for (const QString &name : targetRoutes)
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml")));
        // Connected once, in the setup for the whole run; connecting in init() would record each
        // notice several times.
        connect(Notifier::instance(), &Notifier::shown, this,
                [this](const Notifier::Snack &s) { m_warnings << s.text; });
    }

    void init()
    {
        // The order matters: routes close first, their waiting tasks get a moment to finish, and
        // only then do the controllers they may still use leave the container.
        Navigator::instance().reset();
        QTest::qWait(5); // what waited on the closed routes ends before the next case
        Container::instance().reset();
        // Without this a role stored by one case would grant or refuse rights in the next.
        Preferences::instance()->clear();
        downloads().clear();
        m_warnings.clear();
    }

    void tilesInOrder()
    {
        QStringList names, paths;
        for (const MasterDataItems &t : controller()->tiles()) {
            names << t.name;
            paths << t.path;
        }
        QCOMPARE(names, (QStringList{"product", "customer", "payment_method", "variant", "add_on", "promo"}));
        QCOMPARE(paths, (QStringList{"/products", "/contacts", "/payment_method_view", "/variant_master", "/addon",
                                     "/promo_data"}));
        // The name is a fixed key, while the title is that key in the current language.
        QCOMPARE(controller()->tiles().at(2).title, Lang::t(QStringLiteral("payment_method")));
        QCOMPARE(controller()->selectedIndex(), 0);
    }

    void getRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("expected");
        // Tile 5, promotions, is the one reserved for administrators; a cashier standing on it is
        // moved back to tile 0.
        QTest::newRow("cashier on promotions") << R"({"role":{"is_admin":false}})" << 5 << 0;
        QTest::newRow("admin on promotions") << R"({"role":{"is_admin":true}})" << 5 << 5;
        // Other tiles are left alone, so a cashier on tile 3 stays there.
        QTest::newRow("cashier on variants") << R"({"role":{"is_admin":false}})" << 3 << 3;
        // With no stored role the user counts as a cashier.
        QTest::newRow("no stored role") << QString() << 5 << 0;
        // The flag must be a JSON boolean; the text "true" does not make an administrator.
        QTest::newRow("admin flag as text") << R"({"role":{"is_admin":"true"}})" << 5 << 0;
    }

    void getRole()
    {
        QFETCH(QString, role);
        QFETCH(int, selected);
        QFETCH(int, expected);
        if (!role.isEmpty())
            Preferences::instance()->setString(QStringLiteral("userRole"), role);
        // The selection itself doesn't look at the role: index 5 can be set for anyone, and
        // getRole() corrects it afterwards.
        waitTask(controller()->selectedItems(selected, false));
        // The spy starts after the selection, so it counts only what getRole() emits.
        QSignalSpy changed(controller(), &MasterDataController::changed);
        controller()->getRole();
        QCOMPARE(controller()->selectedIndex(), expected);
        // One signal is sent in every row, even when the index stays as it was.
        QCOMPARE(changed.count(), 1);
    }

    // Each tile opens its own screen; only coming back from the payment methods downloads, and
    // only that set.
    void tileOpensItsRoute_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("downloaded");
        QTest::newRow("products") << 0 << "/products" << QStringList();
        QTest::newRow("customers") << 1 << "/contacts" << QStringList();
        // The only tile with a download: changes made on the payment methods screen are fetched
        // when the user returns.
        QTest::newRow("payment methods") << 2 << "/payment_method_view" << QStringList{"payment_methods"};
        QTest::newRow("variants") << 3 << "/variant_master" << QStringList();
        QTest::newRow("add-ons") << 4 << "/addon" << QStringList();
        QTest::newRow("promotions") << 5 << "/promo_data" << QStringList();
    }

    void tileOpensItsRoute()
    {
        QFETCH(int, index);
        QFETCH(QString, route);
        QFETCH(QStringList, downloaded);
        // Puts the menu at the bottom of the stack, so that closing the opened screen has a page
        // to return to.
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        // Runs as far as the opened route and then waits there. The download belongs to the part
        // after the close.
        auto task = controller()->selectedItems(index, true);
        QCOMPARE(Navigator::instance().currentName(), route);
        QCOMPARE(downloads(), QStringList()); // nothing before the screen is closed
        Navigator::instance().close();
        // The task is moved into the wait because it can have only one owner; downloads() is
        // complete once this returns.
        waitTask(std::move(task));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
        QCOMPARE(controller()->selectedIndex(), index);
        QCOMPARE(downloads(), downloaded);
    }

    // In landscape a tap only changes the detail pane.
    void selectWithoutNavigation()
    {
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        // Uses the payment methods on purpose: it is the tile that downloads after a visit, and
        // without a visit it must not.
        waitTask(controller()->selectedItems(2, false));
        QCOMPARE(Navigator::instance().depth(), 1);
        QCOMPARE(controller()->selectedIndex(), 2);
        QVERIFY(downloads().isEmpty());
    }

    void isAuthenticated_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("expected");
        const QString key = QStringLiteral("data_stores.contacts.create");
        QTest::newRow("granted") << R"({"acl":{"data_stores.contacts.create":true}})" << true;
        QTest::newRow("refused") << R"({"acl":{"data_stores.contacts.create":false}})" << false;
        QTest::newRow("not listed") << R"({"acl":{"data_stores.products.create":true}})" << false;
        // The admin flag grants nothing here; a right has to be listed in the acl.
        QTest::newRow("no acl") << R"({"role":{"is_admin":true}})" << false;
        // As with the admin flag, only a real JSON true counts.
        QTest::newRow("true as text") << R"({"acl":{"data_stores.contacts.create":"true"}})" << false;
        QTest::newRow("no stored role") << QString() << false;
    }

    void isAuthenticated()
    {
        QFETCH(QString, role);
        QFETCH(bool, expected);
        if (!role.isEmpty())
            Preferences::instance()->setString(QStringLiteral("userRole"), role);
        // The screen object works without a page, reading the role from the preferences.
        MasterData screen;
        QCOMPARE(screen.isAuthenticated(QStringLiteral("data_stores.contacts.create")), expected);
    }

    // Which add button shows: only in landscape, only online, and none for payment methods and
    // promotions.
    void addButton_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("products") << 0 << true << true << "product";
        QTest::newRow("customers") << 1 << true << true << "customer";
        // An empty name means that no button is shown.
        QTest::newRow("payment methods") << 2 << true << true << "";
        QTest::newRow("variants") << 3 << true << true << "variant";
        QTest::newRow("add-ons") << 4 << true << true << "add_on";
        QTest::newRow("promotions") << 5 << true << true << "";
        // Tile 0 has a button when online, so the empty result comes from the connection alone;
        // the portrait row does the same for tile 1.
        QTest::newRow("offline") << 0 << true << false << "";
        QTest::newRow("portrait") << 1 << false << true << "";
    }

    void addButton()
    {
        QFETCH(int, index);
        QFETCH(bool, landscape);
        QFETCH(bool, connected);
        QFETCH(QString, expected);
        MasterData screen;
        // The index isn't passed to addButton(): it comes from the shared controller, so it has to
        // be selected first. Orientation and connection are arguments.
        waitTask(controller()->selectedItems(index, false));
        QCOMPARE(screen.addButton(landscape, connected), expected);
    }

    // Each add action asks its right: granted opens the form, anything else warns and opens
    // nothing. The package form asks the product right too.
    void addActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("acl");
        QTest::addColumn<QString>("route");
        // An empty route marks the rows in which the action is refused.
        const QString none;
        QTest::newRow("product granted") << "product" << R"({"data_stores.products.create":true})"
                                         << "/product/products_form_view";
        QTest::newRow("product refused") << "product" << R"({"data_stores.products.create":false})" << none;
        QTest::newRow("package granted") << "create_package" << R"({"data_stores.products.create":true})"
                                         << "/package_form_view";
        QTest::newRow("package refused") << "create_package" << R"({"data_stores.products.create":false})" << none;
        QTest::newRow("package not listed") << "create_package" << R"({})" << none;
        QTest::newRow("customer granted") << "customer" << R"({"data_stores.contacts.create":true})"
                                          << "/add_contact";
        QTest::newRow("customer not listed") << "customer" << R"({"data_stores.products.create":true})" << none;
        QTest::newRow("variant granted") << "variant" << R"({"data_stores.products.variants.create":true})"
                                         << "/variant_create";
        // Variants have a right of their own, and the product right doesn't cover it. The add-on
        // rows below go by the product right.
        QTest::newRow("variant by product right") << "variant" << R"({"data_stores.products.create":true})" << none;
        QTest::newRow("add-on granted") << "add_on" << R"({"data_stores.products.create":true})" << "/addon_create";
        QTest::newRow("add-on refused") << "add_on" << R"({"data_stores.products.create":false})" << none;
    }

    void addActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, acl);
        QFETCH(QString, route);
        storeRole(QJsonDocument::fromJson(acl.toUtf8()).object());
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        MasterData screen;
        // The task isn't awaited: the form or the warning is there as soon as add() returns. A
        // form left open is closed by the next init().
        screen.add(action);
        if (route.isEmpty()) {
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
            // The list must hold exactly one text, so a refused action may not warn twice.
            QCOMPARE(m_warnings, QStringList{Lang::t(QStringLiteral("dont_have_permission"))});
        } else {
            QCOMPARE(Navigator::instance().currentName(), route);
            QVERIFY(m_warnings.isEmpty());
        }
    }

    // After the form closes, the area's list reloads (and the products download).
    void reloadAfterForm_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("downloaded");
        // Only the product form starts a download; the other two only reload their lists from the
        // server.
        QTest::newRow("product") << "product" << "data_stores.products.create" << QStringList{"product_catalogs"};
        QTest::newRow("variant") << "variant" << "data_stores.products.variants.create" << QStringList();
        QTest::newRow("add-on") << "add_on" << "data_stores.products.create" << QStringList();
    }

    void reloadAfterForm()
    {
        QFETCH(QString, action);
        QFETCH(QString, right);
        QFETCH(QStringList, downloaded);
        // The variant and add-on lists reload from the server.
        SignedInOffice office;
        // Empty lists are enough, since the case looks at which requests are sent and not at what
        // they bring.
        const QJsonObject empty{{"product_variant_categories", QJsonArray{}}, {"product_catalogs", QJsonArray{}}};
        QVERIFY(office.start(empty));
        // Written after the office has started, so that the right lands in the preferences then in
        // use.
        storeRole(QJsonObject{{right, true}});
        // Registers the controllers that the lookups below expect to find in the container.
        buildMasterData();
        auto *products = Container::instance().find<ProductsController>();
        auto *addons = Container::instance().find<AddonController>();
        QVERIFY(Container::instance().find<VariantController>() && addons);
        // A leftover selection. It must be gone after an add-on reload, which the add-on branch
        // below checks.
        addons->selectedIds = {QStringLiteral("chosen-before")};
        // The catalogue reload reads page 1 of the local store: a loading flag raised and lowered.
        QList<bool> productLoads;
        // Notes the loading flag at each change of the list, so a whole reload appears as true,
        // then false.
        connect(products, &ProductsController::productListChanged, this,
                [&] { productLoads << products->isLoading(); });
        MasterData screen;
        // Calls the actions directly and not through add(), because their tasks are needed to wait
        // for the work after the form closes.
        QCoro::Task<> task = action == u"product" ? screen.addProduct()
                           : action == u"variant" ? screen.addVariant()
                                                  : screen.addAddon();
        // While the form is open nothing may have been reloaded, locally or from the server.
        QVERIFY(productLoads.isEmpty() && office->requests().isEmpty());
        Navigator::instance().close();
        waitTask(std::move(task));
        QCOMPARE(downloads(), downloaded);
        QStringList targets;
        // Only paths containing "product_" are kept, and they are decoded so that brackets such as
        // sort[name] can be compared in plain form.
        for (const LoggedRequest &r : office->requests()) // the rights screen's role read aside
            if (r.path.contains(QStringLiteral("product_")))
                targets << QUrl::fromPercentEncoding(r.target.toUtf8());
        if (action == u"product") {
            // Exactly one reload, which starts again at page 1.
            QCOMPARE(productLoads, (QList<bool>{true, false}));
            QCOMPARE(products->page(), 1);
            QVERIFY(m_warnings.isEmpty());
            // The catalogue list comes from the local store, and the download that would ask the
            // server is only recorded here.
            QVERIFY(targets.isEmpty());
        }
        if (action == u"variant")
            QCOMPARE(targets, QStringList{"/api/v2/product_variant_categories?includes[options]=true&sort[name]=1"
                                          "&page=1&per_page=20&search[name]=&isort[category][name]=1"});
        if (action == u"add_on") {
            QVERIFY(addons->selectedIds.isEmpty());
            // The start and end of the paging and sort parameters are compared, not the whole
            // address as for the variants.
            QCOMPARE(targets.size(), 1);
            QVERIFY2(targets.first().contains("page=1&per_page=20")
                         && targets.first().endsWith("&is_active=true&isort[category][name]=1&isort[name]=1"),
                     qPrintable(targets.first()));
        }
        HttpReactions::install(nullptr); // back to the quiet client the other cases use
        // The preferences go back to the file from initTestCase(), which the remaining cases write
        // to.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    }

    // The back action keeps the screen and shows the exit question; staying closes only it.
    void backShowsExitConfirmation()
    {
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        // Created after the menu page is pushed, so the dialog is the only page it counts.
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        MasterData screen;
        // True means that the back action has been dealt with here and must not close the screen.
        QVERIFY(screen.onBack());
        QCOMPARE(pushed.count(), 1);
        // The signal's arguments are read by position: 0 is the page address, 1 the argument map
        // and 3 the dialog flag.
        QCOMPARE(pushed.at(0).at(3).toBool(), true); // a dialog
        QCOMPARE(pushed.at(0).at(1).toMap().value(QStringLiteral("title")).toString(),
                 Lang::t(QStringLiteral("exit_confirmation")));
        QCOMPARE(pushed.at(0).at(1).toMap().value(QStringLiteral("cancelText")).toString(),
                 Lang::t(QStringLiteral("stay_on_page")));
        // A dialog adds a level to the stack but doesn't change the current name: depth 2, still
        // /master_data.
        QCOMPARE(Navigator::instance().depth(), 2);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
        QCOMPARE(pushed.at(0).at(0).toUrl(), QUrl(MasterData::exitDialogPage));
        // Closes with the answer false, which takes away the dialog and leaves the menu open.
        Navigator::instance().close(false); // "stay_on_page"
        QCOMPARE(Navigator::instance().depth(), 1);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
    }

    // The seven controllers outlive the screen and keep the selection; the connectivity the
    // route registered goes with it, one registered before stays.
    void lifetimes_data()
    {
        QTest::addColumn<bool>("connectivityBefore");
        QTest::newRow("connectivity registered by the route") << false;
        QTest::newRow("connectivity registered before") << true;
    }

    void lifetimes()
    {
        QFETCH(bool, connectivityBefore);
        // Registering it beforehand makes the test the owner, so closing the route must not remove
        // it.
        if (connectivityBefore)
            ConnectivityController::to();
        // The real route is opened here, because the registration and clean-up tied to it are what
        // is being checked.
        auto open = Navigator::instance().push(QStringLiteral("/master_data"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
        QVERIFY(Container::instance().find<ConnectivityController>());
        // A selection other than the starting 0, so that the last check can tell a kept controller
        // from a newly made one.
        waitTask(controller()->selectedItems(3, false));
        Navigator::instance().close();
        waitTask(std::move(open));
        QCoreApplication::processEvents(); // the route's scope closes after the frame
        Container &c = Container::instance();
        QVERIFY(c.find<ProductsController>());
        QVERIFY(c.find<VariantController>());
        QVERIFY(c.find<ContactsController>());
        QVERIFY(c.find<PaymentMethodController>());
        QVERIFY(c.find<AddonController>());
        QVERIFY(c.find<UserManagementController>());
        QVERIFY(c.find<MasterDataController>());
        // One comparison covers both rows: the controller must be present exactly when it was
        // there before the route.
        QCOMPARE(c.find<ConnectivityController>() != nullptr, connectivityBefore);
        QCOMPARE(c.find<MasterDataController>()->selectedIndex(), 3);
    }

    void menuModuleReadsVersion()
    {
        FakePlatform platform;
        // The global pointer refers to a local object, so it is set only around the reading and
        // cleared straight afterwards.
        Platform::setInstance(&platform);
        MenuModuleController menu;
        // Construction reads nothing; the version stays empty until onInit().
        QCOMPARE(menu.version(), QString());
        QSignalSpy changed(&menu, &MenuModuleController::changed);
        menu.onInit();
        Platform::setInstance(nullptr);
        QCOMPARE(menu.version(), QStringLiteral("2.4.1"));
        QCOMPARE(menu.buildNumber(), QStringLiteral("241"));
        // Version and build number arrive together under one signal.
        QCOMPARE(changed.count(), 1);

        // Registered once for the process: a later request reads nothing again.
        QVERIFY(!Container::instance().find<MenuModuleController>());
        Platform::setInstance(&platform);
        // The first request creates the controller and reads the version while the platform is
        // set.
        MenuModuleController *first = MenuModuleController::registered();
        Platform::setInstance(nullptr);
        QCOMPARE(first->version(), QStringLiteral("2.4.1"));
        // No platform is set any more, so getting the same object with its version intact shows
        // that the values were kept.
        QCOMPARE(MenuModuleController::registered(), first);
        QCOMPARE(first->version(), QStringLiteral("2.4.1"));
    }

    // Each visit of the page applies the role: a cashier's promotions tile falls back to products,
    // an administrator's stays.
    void pageAppliesRole_data()
    {
        QTest::addColumn<bool>("isAdmin");
        QTest::addColumn<int>("expected");
        QTest::newRow("cashier") << false << 0;
        QTest::newRow("administrator") << true << 5;
    }

    void pageAppliesRole()
    {
        QFETCH(bool, isAdmin);
        QFETCH(int, expected);
        storeRole(QJsonObject{}, isAdmin);
        // Promotions is selected before the page exists, so that loading the page has something to
        // correct.
        waitTask(controller()->selectedItems(5, false));
        buildMasterData();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/MasterData/MasterData.qml")));
        // A page from the resources loads synchronously, so the role has been applied by now. The
        // view never needs to be shown.
        QCOMPARE(view.status(), QQuickView::Ready);
        QCOMPARE(controller()->selectedIndex(), expected);
    }

    // The page: tiles alone in portrait; tiles and detail at 2:6 in landscape; the add button
    // only in landscape and online.
    void page_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("panes");
        QTest::addColumn<bool>("addButton");
        QTest::newRow("desktop online") << QSize(1920, 1080) << true << true << true;
        QTest::newRow("tablet online") << QSize(1280, 800) << true << true << true;
        // Differs from the row above only in the connection: both panes stay and just the button
        // goes.
        QTest::newRow("tablet offline") << QSize(1280, 800) << false << true << false;
        QTest::newRow("phone online") << QSize(390, 844) << true << false << false;
    }

    void page()
    {
        QFETCH(QSize, size);
        QFETCH(bool, connected);
        QFETCH(bool, panes);
        QFETCH(bool, addButton);
        // Set before the page loads, so the button's first state already follows the connection.
        ConnectivityController::to()->setConnected(connected);
        // An administrator without a single listed right: the promotions tile stays available, but
        // the package action further down is refused.
        storeRole(QJsonObject{}, true);
        Device::instance()->setDesktopSystem(size.width() > 1300);
        Device::instance()->setWindowSize(size.width(), size.height());
        // The page is loaded without its route, so the controllers are registered by hand first.
        buildMasterData(); // what the route registers
        // A warning from the page's own QML fails the case, also during the taps and language
        // changes below.
        QTest::failOnWarning(QRegularExpression("qrc:/"));
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/MasterData/MasterData.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *root = view.rootObject();
        auto *tiles = root->findChild<QQuickItem *>(QStringLiteral("tilePane"));
        auto *detail = root->findChild<QQuickItem *>(QStringLiteral("detailPane"));
        auto *fab = root->findChild<QQuickItem *>(QStringLiteral("addButton"));
        QVERIFY(tiles && detail && fab);
        QCOMPARE(detail->isVisible(), panes);
        // 2:6 is a factor of 3; rounding leaves room for gaps and whole-pixel widths.
        if (panes)
            QCOMPARE(qRound(detail->width() / tiles->width()), 3);
        else
            QCOMPARE(tiles->width(), root->width());
        QCOMPARE(fab->isVisible(), addButton);
        // The tile for administrators is there because the stored role has the flag.
        QVERIFY(findItem(root, QStringLiteral("tile_promo")));
        // The app bar opens the navigation drawer, in every size.
        QQuickItem *menu = findItem(root, QStringLiteral("drawerButton"));
        QVERIFY(menu && menu->isVisible());
        QVERIFY(QMetaObject::invokeMethod(menu, "clicked"));
        QQuickItem *drawer = findItem(root, QStringLiteral("drawerFrame"));
        QVERIFY(drawer->isVisible());
        QVERIFY(QMetaObject::invokeMethod(drawer, "close"));
        // Going offline takes the button away at once.
        ConnectivityController::to()->setConnected(false);
        QVERIFY(!fab->isVisible());
        // Puts the row's own connection state back, since the button taps below need it.
        ConnectivityController::to()->setConnected(connected);
        // The tiles follow the language.
        QQuickItem *customer = findItem(findItem(root, QStringLiteral("tile_customer")), QStringLiteral("tileTitle"));
        // The title must change in the open page, without a reload.
        QCOMPARE(customer->property("text").toString(), QStringLiteral("Customer"));
        Lang::instance()->setLanguage(QStringLiteral("id"));
        QCOMPARE(customer->property("text").toString(), QStringLiteral("Pelanggan"));
        Lang::instance()->setLanguage(QStringLiteral("en"));

        // A tap opens the area's screen in portrait and only changes the detail in landscape.
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        QQuickItem *variantTile = findItem(root, QStringLiteral("tile_variant"));
        // The tap is placed a little inside the tile's corner and converted to window coordinates,
        // so it hits the tile in each layout.
        QTest::mouseClick(&view, Qt::LeftButton, {}, variantTile->mapToScene(QPointF(20, 20)).toPoint());
        // Polled, since the click is handled through the event loop.
        QTRY_COMPARE(controller()->selectedIndex(), 3);
        if (panes) {
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
            QCOMPARE(findItem(root, QStringLiteral("detailTitle"))->property("text").toString(), Lang::t(QStringLiteral("variant")));
        } else {
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/variant_master"));
            // Closing the opened screen lets the navigation begun by the tap run to its end.
            Navigator::instance().close();
        }
        // The button with two actions belongs to the products tile, so the selection returns to
        // index 0.
        waitTask(controller()->selectedItems(0, false));

        // The products' button opens its two actions; the package action asks the product right.
        if (addButton) {
            // Clicks the middle of the named item, looked up afresh each time because the action
            // items come and go with the menu.
            auto tap = [&](const QString &name) {
                QQuickItem *item = findItem(root, name);
                QVERIFY2(item, qPrintable(name));
                QTest::mouseClick(&view, Qt::LeftButton, {},
                                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            };
            tap(QStringLiteral("addButtonFab"));
            // The actions appear only after the button is opened, so the lookup waits for them.
            QTRY_VERIFY(findItem(root, QStringLiteral("addAction_product")));
            tap(QStringLiteral("addAction_create_package"));
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
            // Being an administrator isn't enough: with an empty acl the action warns and stays on
            // the menu.
            QCOMPARE(m_warnings, QStringList{Lang::t(QStringLiteral("dont_have_permission"))});
            // The right is added while the page is open. The next tap succeeds, so rights are read
            // at each action and not kept from the start.
            storeRole(QJsonObject{{"data_stores.products.create", true}}, true);
            tap(QStringLiteral("addButtonFab"));
            tap(QStringLiteral("addAction_create_package"));
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/package_form_view"));
            Navigator::instance().close();
            // After an action has been chosen the items are gone from the page, not just hidden.
            QVERIFY(!findItem(root, QStringLiteral("addAction_product"))); // folded again
        }

        const QString shots = qEnvironmentVariable("POS_SHOT_DIR");
        // The file name holds only the size, and the two tablet rows share one. Saving the online
        // row alone keeps the offline picture from overwriting it.
        if (!shots.isEmpty() && connected) {
            QTest::qWait(300); // icons are drawn on canvases, after the first frame
            view.grabWindow().save(QStringLiteral("%1/master-data-%2x%3.png").arg(shots).arg(size.width()).arg(size.height()));
        }
    }

    // In landscape the customer tile browses the server's customers, by name, in the detail pane;
    // a row opens the customer's detail page with that customer.
    void customerPaneOpensTheDetail()
    {
        SignedInOffice office;
        // A single customer, so the row to tap can be found by name and the id passed on is known.
        const QJsonObject budi{{"id", "c-1"}, {"name", "Budi"}, {"code", "C1"}, {"is_customer", true}};
        QVERIFY(office.start(QJsonObject{{"contacts", QJsonArray{budi}}}));
        storeRole(QJsonObject{}, true);
        // 1280 x 800 without the desktop flag is the tablet in landscape, where the detail pane is
        // shown.
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setWindowSize(1280, 800);
        buildMasterData();
        // Added here because the menu itself doesn't open this route; the address needs no real
        // page, as only the name and argument are checked.
        Navigator::instance().addRoute(QStringLiteral("/detail_contact"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1280, 800);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/MasterData/MasterData.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();
        // Items are clicked at their middle in window coordinates, so the real mouse handling of
        // tile and row is exercised.
        auto tap = [&](QQuickItem *item) {
            QTest::mouseClick(&view, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        tap(findItem(root, QStringLiteral("tile_customer")));
        // The row appears once the server's answer is in, and its object name ends with the
        // customer's name.
        QTRY_VERIFY(findItem(root, QStringLiteral("contactRow Budi")));
        // The list was filled inside the pane; the tap on the tile opened no screen.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/master_data"));
        QStringList queries;
        for (const LoggedRequest &r : office->requests())
            if (r.method == u"GET" && r.path == u"/contacts")
                queries << QUrl::fromPercentEncoding(r.query.toUtf8());
        // One tap may cause only one list request, so the pane must not load twice.
        QCOMPARE(queries.size(), 1);
        // The order by name is asked of the server as the last query parameter.
        QVERIFY2(queries.first().endsWith(QStringLiteral("&isort[name]=1")), qPrintable(queries.first()));
        tap(findItem(root, QStringLiteral("contactRow Budi")));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/detail_contact"));
        // The detail page receives the customer itself as its argument, recognised here by the id
        // c-1 from the server's data.
        QCOMPARE(Navigator::instance().currentArgument().toMap().value(QStringLiteral("id")).toString(),
                 QStringLiteral("c-1"));
        HttpReactions::install(nullptr); // back to the quiet client the other cases use
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    }
};

QTEST_MAIN(TestMasterData)
#include "tst_masterdata.moc"
