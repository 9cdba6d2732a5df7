// The order screen's frame (qml/tst_orderview.qml beside this file), offscreen: the layout by the
// window's proportions and the system, F12 with its gate, and the customer sheet's search.
#include "grantedrights.h"
#include "quicksetup.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/orderroutes.h"
#include "sync/sync.h"
#include "ui/helpers/accessrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)

class Harness : public QObject
{
    Q_OBJECT
public:
    Harness(ManualClock *clock, GrantedRights *rights)
        : m_clock(clock)
        , m_rights(rights)
    {
    }
    // An empty route stack and container, no warning shown, the role with the given rights and
    // administrator flag, and the order screen open.
    Q_INVOKABLE void reset(const QVariantMap &rights, bool admin)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        m_rights->set(rights);
        const QJsonObject role{{"id", "r1"}, {"name", "Kasir"}, {"role", QJsonObject{{"is_admin", admin}}}};
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
        m_reloads = 0;
        connect(ContactsController::to(), &ContactsController::contactsListChanged, this, [this] { ++m_reloads; });
        Navigator::instance().clearAndPush(QStringLiteral("/order"));
    }
    // A desktop system at 1920x1080, or a tablet or phone system at its size.
    Q_INVOKABLE void device(const QString &kind, int width, int height)
    {
        const bool desktop = kind == QLatin1String("desktop");
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        Device::instance()->setWindowSize(width, height);
    }
    // A phone system of the given kind ("ios" or "android") at 390x844.
    Q_INVOKABLE void phoneOs(const QString &os)
    {
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setOs(os);
        PlatformType::setOsOverride(os == QLatin1String("ios") ? Os::ios : Os::android);
        Device::instance()->setWindowSize(390, 844);
    }
    // The order screen opened from the open-orders list over home: going back closes it.
    Q_INVOKABLE void openFromList()
    {
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"), QVariantMap{{QStringLiteral("from_sales_order_list"), true}});
    }
    Q_INVOKABLE void setCartAdmin(bool on) { OrdersController::to()->isAdmin = on; }
    Q_INVOKABLE int cartLines() const { return int(OrdersController::to()->items.size()); }
    Q_INVOKABLE void addLine()
    {
        OrderItems line;
        line.lineNumber = OrdersController::to()->items.size() + 1;
        line.product = ProductItems{};
        line.product->id = QStringLiteral("i1");
        line.quantity = 1;
        line.unitPrice = 1000;
        OrdersController::to()->items.append(line);
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE int contactReloads() const { return m_reloads; }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }

private:
    ManualClock *m_clock;
    GrantedRights *m_rights;
    int m_reloads = 0;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock;
    GrantedRights m_rights;
    Harness m_harness{&m_clock, &m_rights};
public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        Clock::setInstance(&m_clock);
        AccessRights::install(&m_rights);
        // The screen's own download is a step that does nothing.
        Sync::setDownloadSteps({});
        Navigator &nav = Navigator::instance();
        registerOrderRoutes(nav);
        nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase()
    {
        QuickSetup::release();
        AccessRights::install(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(orderview, Setup)
#include "tst_orderviewscreens.moc"
