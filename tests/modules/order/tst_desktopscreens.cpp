// The desktop order screen (qml/tst_desktop.qml beside this file), offscreen: the grid cart and its
// keys, the function keys' colours and dialogs, the supervisor dialogs and the open-cashier veil.
#include "grantedrights.h"
#include "quicksetup.h"
#include "tst_desktopfixture.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/order/orderroutes.h"
#include "sync/sync.h"
#include "ui/helpers/accessrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// The QML modules are linked in statically, so each plugin has to be named here; without its line
// the linker may drop it and the import in the QML cases fails at run time.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

class Harness : public QObject
{
    Q_OBJECT
public:
    explicit Harness(GrantedRights *rights)
        : m_rights(rights)
    {
    }
    // An empty route stack and container, no warning shown, a small catalogue, the given rights
    // and device settings, a desktop window of that size, the clock manual, and the order
    // screen's route.
    Q_INVOKABLE void reset(int width, int height, const QVariantMap &rights, const QVariantMap &settings)
    {
        // Installed before the route is opened, so the screen and its controllers start on the
        // manual clock, which moves only through advance().
        Clock::setInstance(&m_clock);
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        // Every case starts from exactly the rights it passes in.
        m_rights->set(rights);
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"r1","name":"Sari"})"));
        Preferences::instance()->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id":"o-1","name":"Central","code":"OUT1"})"));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        DesktopFixture::storeCatalogue({DesktopFixture::entry("tea", 10000), DesktopFixture::entry("rice", 10500)});
        // Each value is stored as text, so a QML true is saved as "true" and a number 5 as "5".
        // The store has to hold them before the route opens at the end of reset().
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            DBProvider::db().settingTransactionSave(TransactionSetting{it.key(), it.value().toString()});
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setOs(QStringLiteral("linux"));
        // Device and PlatformType are told the system separately, so both are set to linux here;
        // the override on PlatformType stays until cleanupTestCase() lifts it.
        PlatformType::setOsOverride(Os::linux);
        Device::instance()->setWindowSize(width, height);
        // Opened last, once the rights, settings, catalogue and window size that the screen may
        // read are all in place.
        Navigator::instance().clearAndPush(QStringLiteral("/order"));
    }
    // Keys typed by hand are this far apart on the clock, slower than a scanner's.
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE int cartLines() const { return int(OrdersController::to()->items.size()); }
    // The cart emptied as a stored sale leaves it.
    Q_INVOKABLE void emptyCart() { OrdersController::to()->clearAllItems(); }
    // A line without a unit price reads as -1, so a case can tell it from a price of 0. An index
    // past the end gives a default line instead of failing.
    Q_INVOKABLE double linePrice(int i) const { return OrdersController::to()->items.value(i).unitPrice.value_or(-1); }
    Q_INVOKABLE double lineDiscount(int i) const { return OrdersController::to()->items.value(i).discount.amount; }
    Q_INVOKABLE void addLines(int n)
    {
        OrdersController *cart = OrdersController::to();
        const Product tea = DesktopFixture::entry("tea", 10000);
        for (int i = 0; i < n; ++i)
            cart->items.append(DesktopFixture::line(cart->items.size() + 1, tea, 1));
        // Changing the list directly tells no one, so listeners of this section get one update
        // after the whole batch.
        cart->update({QStringLiteral("order_section")});
    }
    Q_INVOKABLE void setCashier(bool overlay, bool open)
    {
        // Both flags are set before the single update, so a listener never sees one changed
        // without the other.
        OrdersController *cart = OrdersController::to();
        cart->showCashierOverlay = overlay;
        cart->isCashierOpen = open;
        cart->update({QStringLiteral("order_section")});
    }
    Q_INVOKABLE void setGuardedPrice(bool on) { OrdersController::to()->isAuthenticatedPrice = on; }
    // "authenticated_discount" on and the first line discounted.
    Q_INVOKABLE void setGuardedDiscount()
    {
        OrdersController *cart = OrdersController::to();
        cart->isAuthenticatedDiscount = true;
        // The cart must already hold a line, since items[0] is out of range on an empty list.
        cart->items[0].discount = Discount{QStringLiteral("amount"), 1000, 10};
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    // These customers in the local store, and none chosen for the sale.
    Q_INVOKABLE void storeCustomers(const QVariantList &customers)
    {
        // Each map coming from QML is turned into JSON and read by Contact::fromJson, so the cases
        // write customers with the JSON field names.
        for (const QVariant &c : customers)
            DBProvider::db().contactAdd(Contact::fromJson(QJsonObject::fromVariantMap(c.toMap())));
        ContactsController::to()->clearChoosedCustomer();
    }
    // The chosen customer's id, or an empty string when none is chosen, because QML can't read the
    // optional itself.
    Q_INVOKABLE QString chosenCustomer() const
    {
        const std::optional<Contact> &c = ContactsController::to()->choosedCustomer();
        return c ? c->id : QString();
    }
    Q_INVOKABLE QString shotDir() const { return qEnvironmentVariable("POS_SHOT_DIR"); }

private:
    // Borrowed from Setup, which owns it and outlives this object.
    GrantedRights *m_rights;
    ManualClock m_clock;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared before m_harness, which keeps its address: members are destroyed in reverse order,
    // so the rights outlast the harness.
    GrantedRights m_rights;
    LiveOrderNeighbours m_neighbours;
    Harness m_harness{&m_rights};
public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        AccessRights::install(&m_rights);
        OrdersController::setStartNeighbours(&m_neighbours);
        // With an empty list of steps a sync has nothing to download.
        Sync::setDownloadSteps({});
        Navigator &nav = Navigator::instance();
        registerOrderRoutes(nav);
        // These pages are needed only as names that navigation can reach and stack() can report,
        // so they all share a placeholder address.
        for (const char *name : {"/home", "/payment", "/products", "/sales_invoices", "/signin"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase()
    {
        // The calls from here on take back the process-wide pointers to the clock, neighbours and
        // rights, which are members of this object or of its harness and would dangle once it is
        // destroyed.
        QuickSetup::release();
        Clock::setInstance(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        AccessRights::install(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(desktop, Setup)
#include "tst_desktopscreens.moc"
