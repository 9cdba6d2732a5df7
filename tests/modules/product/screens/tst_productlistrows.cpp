// The products list over the registered products controller and the local store (../rows/*.qml):
// rows that stay built while further pages arrive, a flick that runs on over them, and the
// actions of a row reaching the whole stored entry.
#include "quicksetup.h"

#include "core/container.h"
#include "modules/product/productlistactions.h"
#include "modules/product/productroutes.h"
#include "records/product/product.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

// What the cases drive outside QML.
class Harness : public QObject
{
    Q_OBJECT
public:
    // n entries "Produk 01", ... in the local store, each with one item sold by the piece or by
    // the box of 12, at 1000 x its number with one selling price under it.
    Q_INVOKABLE void seedEntries(int n) const
    {
        const QJsonObject pcs{{"id", "u-pcs"}, {"name", "Pcs"}, {"code", "pcs"}};
        const QJsonObject box{{"id", "u-box"}, {"name", "Box"}, {"code", "box"}};
        for (int i = 1; i <= n; ++i) {
            const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            const QJsonObject item{
                {"id", "i-" + two}, {"code", "P" + two}, {"name", "Produk " + two}, {"unit_price", 1000.0 * i},
                {"is_active", true}, {"status", "available"}, {"quantity", QJsonObject{{"on_hand", 5}}}, {"unit", pcs},
                {"unit_conversions", QJsonArray{QJsonObject{{"id", "c-" + two}, {"unit", box}, {"target", pcs},
                                                            {"conversion", 12}, {"conversion_value", 12}}}},
                {"selling_prices", QJsonArray{QJsonObject{{"id", "sp-" + two}, {"price", QJsonObject{{"amount", 900.0 * i}}}}}},
                {"catalog", QJsonObject{{"id", "e-" + two}, {"code", "P" + two}}}};
            const QJsonObject entry{{"id", "e-" + two}, {"code", "P" + two}, {"name", "Produk " + two},
                                    {"status", "available"}, {"products", QJsonArray{item}}};
            DBProvider::db().productAdd(Product::fromJson(entry));
        }
    }
    // The route's registrations, as the navigator makes them (the page is built by the case).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument) const
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE void reset() const
    {
        Navigator::instance().reset();
        Container::instance().reset();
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
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerProductRoutes(nav);
        ProductListActions::setDownloader([](QString) -> QCoro::Task<> { co_return; });
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setOs(QStringLiteral("linux"));
        Device::instance()->setWindowSize(1280, 800);
    }
    void cleanupTestCase()
    {
        m_harness.reset();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(productlistrows, Setup)
#include "tst_productlistrows.moc"
