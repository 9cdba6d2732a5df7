// The category lists the product list's bars and sheet read from the local store.
#include "modules/product-attributes/controllers/productcategoriescontroller.h"

#include "core/lang.h"
#include "store/dbprovider.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestProductCategories : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    static QStringList names(const QVariantList &list)
    {
        QStringList out;
        for (const QVariant &v : list)
            out << v.toMap().value("name").toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage("en");
        // Twelve categories stored out of order.
        for (int i = 12; i >= 1; --i) {
            ProductCategory c;
            c.id = QStringLiteral("c-%1").arg(i, 2, 10, QLatin1Char('0'));
            c.name = QStringLiteral("Category %1").arg(i, 2, 10, QLatin1Char('0'));
            c.isAddOn = i == 2;
            DBProvider::db().productCategoryAdd(c);
        }
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    // The first page of ten by name (add-ons included: the bars leave them out), and the same
    // page headed by the all-categories entry.
    void firstPage()
    {
        ProductCategoriesController c;
        QSignalSpy changed(&c, &ProductCategoriesController::productCategoryListChanged);
        c.get();
        QCOMPARE(changed.size(), 2); // loading, then loaded
        QVERIFY(!c.isLoading());
        const QStringList page{"Category 01", "Category 02", "Category 03", "Category 04", "Category 05",
                               "Category 06", "Category 07", "Category 08", "Category 09", "Category 10"};
        QCOMPARE(names(c.categories()), page);
        QCOMPARE(names(c.categoriesWithAll()), QStringList{"All Category"} + page);
        QCOMPARE(c.categoriesWithAll().first().toMap().value("id").toString(), QString());
        QCOMPARE(c.categories().at(1).toMap().value("is_add_on").toBool(), true);
    }

    void sheetSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a name") << "y 12" << QStringList{"All Category", "Category 12"};
        QTest::newRow("nothing") << "zz" << QStringList{"All Category"};
    }
    void sheetSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        ProductCategoriesController c;
        c.get();
        c.search(text);
        QCOMPARE(names(c.foundCategories()), found);
        // The bars keep their page.
        QCOMPARE(c.categories().size(), 10);
    }
};

QTEST_MAIN(TestProductCategories)
#include "tst_productcategories.moc"
