// The product detail, stock sheet and products screen (tst_*.qml beside this file), offscreen,
// against fake controllers written in QML; the system's link opening is recorded here.
#include "quicksetup.h"

#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "platform/platform.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/productroutes.h"
#include "records/product/product.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

// The system side of opening links: what was asked, and whether it may open.
class RecordingPlatform : public Platform
{
public:
    bool canLaunch = true;
    QStringList launched;
    bool canLaunchUrl(const QUrl &) override { return canLaunch; }
    bool launchUrl(const QUrl &url) override
    {
        launched << url.toString();
        return true;
    }
};

// What the test cases drive outside QML.
class Harness : public QObject
{
    Q_OBJECT
public:
    RecordingPlatform platform;

    Q_INVOKABLE QString currency(double amount) const { return GFunction::formatCurrency(amount); }
    Q_INVOKABLE void press(int key) const
    {
        RawKeyboard::instance()->handleKey(true, key, false);
        RawKeyboard::instance()->handleKey(false, key, false);
    }
    Q_INVOKABLE void setCanLaunch(bool on) { platform.canLaunch = on; }
    Q_INVOKABLE QStringList launched() const { return platform.launched; }
    Q_INVOKABLE void clearLaunched() { platform.launched.clear(); }
    Q_INVOKABLE int navigatorDepth() const { return Navigator::instance().depth(); }
    Q_INVOKABLE void resetNavigator() const { Navigator::instance().reset(); }
    // Opens the route as the navigator does, its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument) const
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    // n catalogue entries "Produk 01", ... in the local store, one item each at 1000 x its number.
    Q_INVOKABLE void seedEntries(int n) const
    {
        for (int i = 1; i <= n; ++i) {
            const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            const QJsonObject item{{"id", "i-" + two}, {"code", "P" + two}, {"name", "Produk " + two},
                                   {"unit_price", 1000.0 * i}, {"is_active", true}, {"status", "available"},
                                   {"quantity", QJsonObject{{"on_hand", 5}}},
                                   {"unit", QJsonObject{{"id", "u-pcs"}, {"name", "pcs"}, {"code", "pcs"}}}};
            const QJsonObject entry{{"id", "e-" + two}, {"code", "P" + two}, {"name", "Produk " + two},
                                    {"status", "available"}, {"products", QJsonArray{item}}};
            DBProvider::db().productAdd(Product::fromJson(entry));
        }
    }
    Q_INVOKABLE void setDesktop(bool on) const { Device::instance()->setDesktopSystem(on); }
    // The company's currency as the company choice stores it; the format helpers read it later.
    Q_INVOKABLE void storeCurrency(const QString &code, const QString &symbol) const
    {
        Preferences::instance()->setString(QStringLiteral("currency"),
                                           QStringLiteral(R"({"code":"%1","symbol":"%2"})").arg(code, symbol));
        GFunction::cmpc()->getCurrency();
    }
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
        Platform::setInstance(&m_harness.platform);
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerProductRoutes(Navigator::instance());
        // The route registers the cart and its picker through what the cart itself installs with its code.
        OrdersController::to();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setOs(QStringLiteral("linux"));
        Device::instance()->setWindowSize(1280, 800);
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }
};

QUICK_TEST_MAIN_WITH_SETUP(productscreens, Setup)
#include "tst_productscreens.moc"
