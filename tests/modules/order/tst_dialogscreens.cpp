// The unit chooser and the out-of-stock dialog (qml/tst_dialog*.qml beside this file), offscreen,
// over the one cart with the app's live neighbours.
#include "quicksetup.h"

#include "core/container.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/order/screens/dialogoutofstock.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)

// The product menu's side of the cart's back guard, counted.
struct MenuDouble : OrderNeighbours
{
    int sheetChecks = 0;
    int menuCloses = 0;
    bool closeOpenSheet() override
    {
        ++sheetChecks;
        return false;
    }
    void closeMenu() override { ++menuCloses; }
};

// What the cases drive outside QML: the route stack, the cart and the stored role.
class Harness : public QObject
{
    Q_OBJECT
    MenuDouble m_menu;

public:
    // An empty route stack and container with "/home" open, and a cart of one line.
    Q_INVOKABLE void reset()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Preferences::instance()->remove(QStringLiteral("userRole"));
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        OrdersController *cart = OrdersController::to();
        OrderItems line;
        line.lineNumber = 1;
        line.product = ProductItems{};
        line.product->id = QStringLiteral("i-1");
        line.quantity = 2;
        line.unitPrice = 5000;
        cart->items = {line};
        cart->total = 10000;
        m_menu = MenuDouble{};
    }
    // The cart's menu calls go to the double from now on (until the next reset).
    Q_INVOKABLE void watchMenu() { OrdersController::to()->setNeighbours(&m_menu); }
    Q_INVOKABLE int menuCloses() const { return m_menu.menuCloses; }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    // The cart's lines and total, to compare before and after a dialog.
    Q_INVOKABLE QString cart() const
    {
        const OrdersController *c = OrdersController::to();
        QStringList lines;
        for (const OrderItems &l : c->items)
            lines << QStringLiteral("%1x%2").arg(l.product ? l.product->id : QString()).arg(l.quantity);
        return lines.join(QLatin1Char(',')) + QStringLiteral(" = ") + QString::number(c->total);
    }
    // The signed-in user's role as the sign-in stores it, read by the cart.
    Q_INVOKABLE void signIn(bool isAdmin)
    {
        const QJsonObject role{{"name", "Sari"}, {"role", QJsonObject{{"name", "Staff"}, {"is_admin", isAdmin}}}};
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
        OrdersController::to()->getUserRole();
    }
    // The cart's stock gate refused an item.
    Q_INVOKABLE void refuseItem() { OrdersController::to()->showModalOutOfStock(); }
    // The form a tap beside it does not close.
    Q_INVOKABLE void showKept(bool isAdmin) { DialogOutOfStock::show(isAdmin, false); }
    // The product menu's chosen item, by name ("" for none).
    Q_INVOKABLE void choose(const QString &name)
    {
        ProductVariantModel item;
        if (!name.isEmpty()) {
            item.id = QStringLiteral("i-") + name;
            item.name = name;
        }
        OrdersController::to()->setChosenItem(item);
    }
    Q_INVOKABLE QString chosen() const { return OrdersController::to()->selectedVariantProduct.id.value_or(QString()); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        // Pages are only counted by the cases' host; "/setting" stands for the settings screen to come.
        for (const char *name : {"/home", "/setting"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase()
    {
        OrdersController::setStartNeighbours(nullptr);
        Preferences::instance()->remove(QStringLiteral("userRole"));
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(dialogscreens, Setup)
#include "tst_dialogscreens.moc"
