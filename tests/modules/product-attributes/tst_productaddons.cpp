// The add-on links of a scanned product read from the local table and grouped by category, and
// the link pages asked of the stand-in back office.
#include "modules/product-attributes/controllers/productaddonscontroller.h"
#include "modules/product-attributes/repositories/productaddonsrepository.h"

#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds a link from four strings: link("1", "p", "b1", "B") hangs add-on "item-1", named "Item
// 1", under entry p in category b1. The deletion time is left at its default, so a link made here
// counts as live until a case sets it.
ProductAddon link(const QString &id, const QString &parent, const QString &categoryId, const QString &category)
{
    ProductAddon l;
    l.id = id;
    l.parentCatalog.id = parent;
    l.addOn.id = QStringLiteral("item-") + id;
    l.addOn.name = QStringLiteral("Item ") + id;
    l.addOn.category.id = categoryId;
    l.addOn.category.name = category;
    return l;
}

QStringList ids(const QList<ProductAddon> &links)
{
    QStringList out;
    // The id is optional, so a link without one shows up as an empty string in the comparison
    // instead of throwing or shortening the list.
    for (const ProductAddon &l : links)
        out << l.id.value_or(QString());
    return out;
}
} // namespace

class TestProductAddons : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folder must be set before a case first touches the database, so that the tables land
        // in the temporary directory.
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    // Closes the database while m_dir still exists; the directory is removed when the test object
    // is destroyed, after this slot.
    void cleanupTestCase() { DBProvider::db().close(); }
    // Runs before every case and every data row, which is why rows can store links "1" and "2"
    // again without meeting old ones.
    void init() { DBProvider::db().deleteAll(true); }

    void groupsByCategory()
    {
        ProductAddonsController c;
        // Category B comes first in the input, so the expected order 2, 1, 3 shows that categories
        // are sorted by name while links 1 and 3 keep their given order inside B.
        c.setProductAddonList({link("1", "p", "b1", "B"), link("2", "p", "a1", "A"), link("3", "p", "b1", "B")});
        c.generateCategoryProductAddon();
        QCOMPARE(ids(c.productAddonList()), (QStringList{"2", "1", "3"}));
        QCOMPARE(c.categoryProductAddon().keys(), (QStringList{"A", "B"}));
        QCOMPARE(ids(c.categoryProductAddon().value("A")), QStringList{"2"});
        QCOMPARE(ids(c.categoryProductAddon().value("B")), (QStringList{"1", "3"}));
        c.clearAllData();
        QVERIFY(c.categoryProductAddon().isEmpty());
        QVERIFY(c.productAddonList().isEmpty());
    }

    // The scanned entry's id is bound, so quotes in it neither break the query nor widen it;
    // links the server deleted are not offered.
    void scanFindsTheEntrysLiveLinks_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("with a link") << "coffee" << QStringList{"1"};
        QTest::newRow("only a deleted link") << "tea" << QStringList{};
        QTest::newRow("no link") << "water" << QStringList{};
        // Pasted into the query text, this id would turn the condition into one that is true for
        // every row and return link 1.
        QTest::newRow("quote in the id") << "x' OR '1'='1" << QStringList{};
    }
    void scanFindsTheEntrysLiveLinks()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, found);
        DBProvider &db = DBProvider::db();
        db.productAddonAdd(link("1", "coffee", "a1", "A"));
        ProductAddon gone = link("2", "tea", "a1", "A");
        // Stored live first and then edited, so the deletion has to reach a row that already
        // exists, as it does when a later change arrives.
        db.productAddonAdd(gone);
        gone.deleted.time = QStringLiteral("2026-02-01T00:00:00");
        db.productAddonEdit(gone);
        ProductAddonsController c;
        QCOMPARE(ids(c.checkProductAddonsLocal(entry)), found);
        QCOMPARE(ids(c.productAddonList()), found);
    }

    // Only the filter is sent; the next links are followed with "sort[date]", and an empty one
    // (the last page's) asks for nothing.
    void repositoryRequests()
    {
        SignedInOffice office;
        QVERIFY(office.start(QJsonObject{{"vemo/product_add_ons", QJsonArray{}}}));
        ProductAddonsRepository repository;
        QueryParam q;
        // Page, page size and search are filled in so that their absence from the request below
        // proves something.
        q.page = 3;
        q.perPage = 50;
        q.search = QStringLiteral("milk");
        q.filter = QStringLiteral("&sort[updated.time]=-1");
        const ProductAddons page = waitTask(repository.get(q));
        // The filter brings its own "&", which therefore follows the "?" directly.
        QCOMPARE(office->requests().last().target, QStringLiteral("/api/v2/vemo/product_add_ons?&sort[updated.time]=-1"));
        QVERIFY(page.results.isEmpty());

        waitTask(repository.loadMore(office->apiUrl() + QStringLiteral("/vemo/product_add_ons?sorts[date]=-1&page=2")));
        QCOMPARE(office->requests().last().target, QStringLiteral("/api/v2/vemo/product_add_ons?sort[date]=-1&page=2"));

        // The count is taken before the call, because an empty result alone would not show that no
        // request went out.
        const qsizetype asked = office->requests().size();
        const ProductAddons last = waitTask(repository.loadMore(QString()));
        QVERIFY(last.results.isEmpty());
        QCOMPARE(office->requests().size(), asked);
    }
};

QTEST_MAIN(TestProductAddons)
#include "tst_productaddons.moc"
