// The products screen's add actions: the product form is waited for, then the catalogue download,
// then the list's first page; the package form opens by its route.
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/productroutes.h"
#include "modules/product/productsscreen.h"

#include "core/container.h"
#include "core/preferences.h"
#include "records/product/product.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList &downloads()
{
    static QStringList d;
    return d;
}

QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    co_return;
}

int listedCount()
{
    QObject *list = ProductsController::to().property("listedProducts").value<QObject *>();
    return list ? list->property("count").toInt() : -1;
}
} // namespace

class TestProductsScreen : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator &nav = Navigator::instance();
        registerProductRoutes(nav);
        const QUrl none(QStringLiteral("qrc:/none.qml"));
        for (const QString &name : {QStringLiteral("/home"), Routes::productProductsFormView, Routes::packageFormView})
            nav.addRoute(name, none);
        ProductsScreen::setDownloader(recordDownload);
    }
    void cleanupTestCase() { ProductsScreen::setDownloader(nullptr); }

    void init()
    {
        downloads().clear();
        Navigator::instance().reset();
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        Navigator::instance().go(Routes::products);
    }

    void addProductWaitsForTheFormThenDownloadsAndReloads()
    {
        Navigator &nav = Navigator::instance();
        ProductsScreen *screen = Container::instance().find<ProductsScreen>();
        QVERIFY(screen);
        screen->addProduct();
        QCOMPARE(nav.currentName(), Routes::productProductsFormView);
        QVERIFY(downloads().isEmpty());

        // The form saves an entry and closes.
        const QJsonObject tea{{"id", "p-tea"}, {"name", "Tea"}, {"code", "TEA"},
                              {"products", QJsonArray{QJsonObject{{"id", "v-tea"}, {"name", "Tea"}, {"is_active", true}}}}};
        DBProvider::db().productAdd(Product::fromJson(tea));
        nav.close();
        QCOMPARE(nav.currentName(), Routes::products);
        QTRY_COMPARE(downloads(), QStringList{QStringLiteral("product_catalogs")});
        QTRY_COMPARE(listedCount(), 1);
    }

    void createPackageOpensThePackageForm()
    {
        Container::instance().find<ProductsScreen>()->createPackage();
        QCOMPARE(Navigator::instance().currentName(), Routes::packageFormView);
        QVERIFY(downloads().isEmpty());
    }
};

QTEST_MAIN(TestProductsScreen)
#include "tst_productsscreen.moc"
