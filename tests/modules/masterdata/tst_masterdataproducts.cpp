// The landscape master-data menu shows the local catalogue in its detail pane while the product
// tile is chosen (the list itself is tested with the product screens).
#include "quickitems.h"

#include "core/container.h"
#include "core/http/httpreactions.h"
#include "core/preferences.h"
#include "modules/masterdata/masterdatacontroller.h"
#include "modules/masterdata/masterdataroutes.h"
#include "modules/product/productlistactions.h"
#include "records/product/product.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Loads the master-data page in a real QQuickView at two window sizes and checks that product rows
// are drawn inside its detail pane. Preferences and database live in one temporary folder that the
// whole run shares, and the two products are stored once, before the first data row. Each data row
// sets the device and pushes the route before it creates the view. The navigator and container are
// emptied between rows, while the database stays open to the end.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_MasterDataPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

namespace {

// The co_return makes this a coroutine, so the caller gets a finished task and nothing is fetched.
// The catalogue then holds just what initTestCase adds.
QCoro::Task<> noDownload(QString)
{
    co_return;
}

// A catalogue entry with one sellable item.
Product entry(const QString &id, const QString &name)
{
    // entry("c-tea", "Green Tea") gives code "C-TEA" and one item with the id "v-c-tea", which
    // repeats the code and name.
    return Product::fromJson(QJsonObject{
        {"id", id}, {"code", id.toUpper()}, {"name", name}, {"status", "available"},
        {"category", QJsonObject{{"id", "k-1"}}},
        {"products", QJsonArray{QJsonObject{{"id", "v-" + id}, {"code", id.toUpper()}, {"name", name},
                                            {"unit_price", 8000}, {"is_active", true}, {"status", "available"}}}}});
}

} // namespace

class TestMasterDataProducts : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Both paths are set before the role and the products are written below, so that those
        // writes land in m_dir.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        MasterDataController::setDownloader(noDownload);
        ProductListActions::setDownloader(noDownload);
        registerMasterDataRoutes(Navigator::instance());
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"role":{"is_admin":true}})"));
        DBProvider::db().productAdd(entry(QStringLiteral("c-cof"), QStringLiteral("Coffee")));
        DBProvider::db().productAdd(entry(QStringLiteral("c-tea"), QStringLiteral("Green Tea")));
    }

    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // Closed here because m_dir deletes its folder when the test object is destroyed.
    void cleanupTestCase() { DBProvider::db().close(); }

    void productPaneListsTheCatalogue_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << QSize(1920, 1080) << true;
        QTest::newRow("tablet") << QSize(1280, 800) << false;
    }

    void productPaneListsTheCatalogue()
    {
        QFETCH(QSize, size);
        QFETCH(bool, desktop);
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setWindowSize(size.width(), size.height());
        ConnectivityController::to()->setConnected(true);
        Navigator::instance().clearAndPush(QStringLiteral("/master_data"));
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root item follows the window, so the size in the data row is the size the page lays
        // itself out for.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/MasterData/MasterData.qml")));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();
        QCOMPARE(Container::instance().findOrPut<MasterDataController>(true)->selectedIndex(), 0);

        // Only the first lookup waits for rows to appear; the checks after it run at once.
        QTRY_VERIFY(findItem(root, QStringLiteral("productRow Coffee")));
        QVERIFY(findItem(root, QStringLiteral("productRow Green Tea")));
        // The area's name stands in the pane only where no list is shown.
        QVERIFY(!findItem(root, QStringLiteral("detailTitle"))->isVisible());
        QQuickItem *detail = findItem(root, QStringLiteral("detailPane"));
        QQuickItem *row = findItem(root, QStringLiteral("productRow Coffee"));
        // The row's rectangle is moved into the pane's coordinates. Only its centre must lie
        // inside, so a row 400 wide and 60 high at 0,100 is judged by the point 200,130 and may
        // overhang the edge.
        const QRectF inPane = row->mapRectToItem(detail, QRectF(0, 0, row->width(), row->height()));
        QVERIFY2(QRectF(0, 0, detail->width(), detail->height()).contains(inPane.center()),
                 qPrintable(QStringLiteral("row at %1,%2").arg(inPane.x()).arg(inPane.y())));

        // Pictures are saved only when the variable is set, one for each data row, such as
        // master-data-products-1280x800.png.
        const QString shots = qEnvironmentVariable("POS_SHOT_DIR");
        if (!shots.isEmpty())
            view.grabWindow().save(QStringLiteral("%1/master-data-products-%2x%3.png").arg(shots).arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(TestMasterDataProducts)
#include "tst_masterdataproducts.moc"
