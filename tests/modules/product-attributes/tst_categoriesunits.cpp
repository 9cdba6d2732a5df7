// The shared category and unit lists read from the local table, and their creations and edits
// over HTTP against the stand-in back office.
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product-attributes/controllers/unitscontroller.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Keeps the list's order, so comparing the result checks the sorting as well as the content.
QStringList names(const QList<ProductCategory> &list)
{
    QStringList out;
    for (const ProductCategory &c : list)
        out << c.name;
    return out;
}

// The same for units, order included.
QStringList unitNames(const QList<Unit> &list)
{
    QStringList out;
    for (const Unit &u : list)
        out << u.name;
    return out;
}

// "Cat 01" … "Cat 25" stored out of order; every fifth is an add-on category, every seventh deleted
// when asked.
void storeCategories(int n, bool someDeleted)
{
    // Counts down so that the order of insertion is the reverse of the order by name; a list read
    // without sorting would fail.
    for (int i = n; i >= 1; --i) {
        ProductCategory c;
        c.id = QStringLiteral("k%1").arg(i);
        // Padding to two digits makes text order equal number order: "Cat 02" comes before "Cat
        // 10".
        c.name = QStringLiteral("Cat %1").arg(i, 2, 10, QLatin1Char('0'));
        // Of 25 categories, 5, 10, 15, 20 and 25 are add-on ones, which leaves 20 for the picker.
        c.isAddOn = i % 5 == 0;
        DBProvider::db().productCategoryAdd(c);
        // Deletes 7, 14 and 21 by giving them a deletion time. The rows stay in the table, so the
        // queries themselves have to leave them out.
        if (someDeleted && i % 7 == 0) {
            c.deleted.time = QStringLiteral("2026-02-01T00:00:00");
            DBProvider::db().productCategoryEdit(c);
        }
    }
}
} // namespace

class TestCategoriesUnits : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Replaced by init() before each test; cleanup() makes sure that no download is still using it
    // by then.
    SignedInOffice m_office;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        // Some checks compare English text, such as "All Category" and the failure messages, so
        // the language has to be fixed.
        Lang::instance()->setLanguage("en");
    }
    void cleanupTestCase() { DBProvider::db().close(); }
    // Each test begins with an office without categories or units and with an emptied local
    // database, since the file itself is shared by the whole run.
    void init()
    {
        QVERIFY(m_office.start(QJsonObject{{"product_categories", QJsonArray{}}, {"units", QJsonArray{}}}));
        DBProvider::db().deleteAll(true);
    }

    // A save's download runs on its own: let it end before the next test replaces the office.
    void cleanup()
    {
        // Looks at the count of running downloads for up to ten seconds and fails the test if one
        // is still going.
        QVERIFY(QTest::qWaitFor([] { return Sync::runningSets() == 0; }, 10000));
    }

    // The next pages keep the first page's filter and search, and the count follows them.
    void categoryPages_data()
    {
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("someDeleted");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QStringList>("firstPage");
        QTest::addColumn<int>("afterTwoMore");
        // Builds the expected names from numbers, padded in the same way as in storeCategories().
        auto range = [](std::initializer_list<int> ids) {
            QStringList out;
            for (int i : ids)
                out << QStringLiteral("Cat %1").arg(i, 2, 10, QLatin1Char('0'));
            return out;
        };
        // 25 less 5 add-on categories gives 20. The first page of ten skips 5 and 10 and so ends
        // at 12; the second brings the other ten and the third none.
        QTest::newRow("picker: no add-on categories") << true << "" << false << qint64(20)
                                                      << range({1, 2, 3, 4, 6, 7, 8, 9, 11, 12}) << 20;
        // Three pages of 10, 10 and 5.
        QTest::newRow("every category") << false << "" << false << qint64(25)
                                        << range({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << 25;
        // "Cat 1" is found in "Cat 10" to "Cat 19" but not in "Cat 01". Without the add-on
        // categories 10 and 15, eight remain, all on the first page.
        QTest::newRow("picker search") << true << "Cat 1" << false << qint64(8)
                                       << range({11, 12, 13, 14, 16, 17, 18, 19}) << 8;
        // 25 less the deleted 7, 14 and 21 gives 22, and the first page closes the gap at 7 by
        // reaching to 11.
        QTest::newRow("deleted rows left out of count and pages") << false << "" << true << qint64(22)
                                                                  << range({1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) << 22;
    }
    void categoryPages()
    {
        QFETCH(bool, picker);
        QFETCH(QString, search);
        QFETCH(bool, someDeleted);
        QFETCH(qint64, total);
        QFETCH(QStringList, firstPage);
        QFETCH(int, afterTwoMore);
        storeCategories(25, someDeleted);
        ProductCategoriesController c;
        QueryParam q = picker ? ProductCategoriesController::pickerQuery(search) : QueryParam{};
        if (!picker && !search.isEmpty())
            q.search = search;
        // The list is read from the local table and is ready when the call returns, so there is no
        // task to wait for.
        c.get(q);
        QCOMPARE(c.totalCategories(), total);
        QCOMPARE(names(c.categoryList()), firstPage);
        // The choice for a filter: a leading entry with an empty id stands for all categories,
        // followed by the first page's rows.
        QCOMPARE(c.categoriesWithAll().first().toMap().value("id").toString(), QString());
        QCOMPARE(c.categoriesWithAll().first().toMap().value("name").toString(), QStringLiteral("All Category"));
        QCOMPARE(c.categoriesWithAll().size(), firstPage.size() + 1);
        c.loadMore();
        c.loadMore();
        // The page number rises even when a page adds no rows: the search row has all eight on
        // page 1 and still ends at page 3.
        QCOMPARE(c.page(), 3);
        QCOMPARE(c.categoryList().size(), afterTwoMore);
        for (const ProductCategory &row : c.categoryList()) {
            if (picker)
                QVERIFY2(!row.isAddOn, qPrintable(row.name));
            QVERIFY2(row.name.contains(search), qPrintable(row.name));
        }
        QCOMPARE(c.categoriesWithAll().size(), firstPage.size() + 1); // never paged
    }

    void emptyTableStillOffersAllCategories()
    {
        ProductCategoriesController c;
        c.get();
        QVERIFY(c.categoryList().isEmpty());
        // With no category stored, the leading entry is still there, so a filter always has
        // something to show.
        QCOMPARE(c.categoriesWithAll().size(), 1);
        QCOMPARE(c.categoriesWithAll().first().toMap().value("id").toString(), QString());
    }

    // A new category goes with its name and five flags only; the download that follows brings it
    // into the open list, and the form is done with its name.
    void createdCategoryArrivesThroughTheDownload()
    {
        ProductCategory stored;
        stored.id = QStringLiteral("k-old");
        stored.name = QStringLiteral("Aaa");
        // Gives the table a row with a known time, older than the category created below.
        stored.created.time = stored.updated.time = QStringLiteral("2026-01-01T00:00:00");
        DBProvider::db().productCategoryAdd(stored);
        Preferences::instance()->setBool("isProductCategorySyncComplete", true); // increments only
        ProductCategoriesController c;
        c.get();
        c.setName(QStringLiteral("Drinks"));
        ProductCategory fresh;
        fresh.name = QStringLiteral("Drinks");
        fresh.isActive = true;
        fresh.isSalable = true;
        fresh.isTrackedAsInventory = true;
        const ProductCategory saved = waitTask(c.create(fresh));

        // Read at once after the save, because the download that follows sends requests of its
        // own.
        const LoggedRequest post = m_office->requests().last();
        QCOMPARE(post.method, QStringLiteral("POST"));
        QCOMPARE(post.path, QStringLiteral("/product_categories"));
        const QJsonObject body = post.json().toObject();
        // The office assigns the id and the times, so a new category must not send these keys, not
        // even empty.
        for (const char *key : {"id", "created", "updated", "deleted"})
            QVERIFY2(!body.contains(key), key);
        QCOMPARE(body.value("is_active"), QJsonValue(true));
        QCOMPARE(body.value("is_salable"), QJsonValue(true));
        // Flags left unset still travel, as false, rather than being left out.
        QCOMPARE(body.value("is_purchasable"), QJsonValue(false));
        QCOMPARE(body.value("is_add_on"), QJsonValue(false));
        QCOMPARE(body.value("is_tracked_as_inventory"), QJsonValue(true));
        QVERIFY(!saved.id.isEmpty());
        QVERIFY(!c.isLoadingCreate());
        QCOMPARE(c.name(), QString());
        // The download goes on after the creation's task has ended, hence the wait. "Drinks"
        // stands before "Aaa" although it sorts after it, so the order here is not by name alone.
        QTRY_COMPARE(names(c.categoryList()), (QStringList{"Drinks", "Aaa"}));
    }

    // An edit sends the id, the new name and the flags it was given, to the category's own path.
    void editSendsTheCategorysFlags()
    {
        const QJsonObject old{{"id", "k1"}, {"name", "Old"}, {"is_active", true}, {"is_purchasable", true},
                              {"is_salable", true}};
        // The office has to hold k1 already, as the edit is sent to that record's own path.
        QVERIFY(m_office.start(QJsonObject{{"product_categories", QJsonArray{old}}}));
        ProductCategory category = ProductCategory::fromJson(old);
        category.name = QStringLiteral("New");
        ProductCategoriesController c;
        const ProductCategory saved = waitTask(c.edit(category));
        const LoggedRequest put = m_office->requests().last();
        QCOMPARE(put.method, QStringLiteral("PUT"));
        QCOMPARE(put.path, QStringLiteral("/product_categories/k1"));
        const QJsonObject body = put.json().toObject();
        QCOMPARE(body.value("id"), QJsonValue("k1"));
        QCOMPARE(body.value("name"), QJsonValue("New"));
        QCOMPARE(body.value("is_purchasable"), QJsonValue(true));
        // The stored record had no is_add_on; it reads as false and is sent that way.
        QCOMPARE(body.value("is_add_on"), QJsonValue(false));
        QCOMPARE(saved.name, QStringLiteral("New"));
    }

    void refusedWritesRaiseTheirOwnMessage_data()
    {
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QString>("message");
        QTest::newRow("create") << true << "Failed to create product category";
        QTest::newRow("edit") << false << "Failed to edit product category";
    }
    void refusedWritesRaiseTheirOwnMessage()
    {
        QFETCH(bool, creating);
        QFETCH(QString, message);
        // The pattern ends in ".*" so that it also matches the edit's path, which has the id after
        // the collection's name.
        m_office->addFault(creating ? QStringLiteral("POST") : QStringLiteral("PUT"), QStringLiteral("/product_categories.*"),
                           Fault{.status = 400, .body = R"({"error": {"code": 400, "message": "Bad name"}})"});
        ProductCategoriesController c;
        c.setName(QStringLiteral("X"));
        ProductCategory category;
        // Only an edit needs an id, since it becomes part of the path.
        category.id = creating ? QString() : QStringLiteral("k1");
        category.name = QStringLiteral("X");
        try {
            if (creating)
                waitTask(c.create(category));
            else
                waitTask(c.edit(category));
            QFAIL("the write must fail");
        } catch (const FailureMessage &e) {
            // The office's own "Bad name" does not reach the caller; it is replaced by a message
            // for the action that failed.
            QCOMPARE(e.text(), message);
        }
        QVERIFY(!c.isLoadingCreate());
        QVERIFY(!c.isLoadingEdit());
        QCOMPARE(c.name(), QStringLiteral("X")); // the form keeps its input
    }

    // The units' list path: the filter follows the empty search key directly.
    void unitsRepositoryPath()
    {
        UnitsRepository repository;
        QueryParam q;
        q.page = 1;
        q.perPage = 100;
        // Starts with its own "&", because the path is put together by plain joining.
        q.filter = QStringLiteral("&created[time][$gt]=2026-01-01T00:00:00");
        waitTask(repository.get(q, true));
        QCOMPARE(m_office->requests().last().target,
                 QStringLiteral("/api/v2/units?includes[convertions]=true&page=1&per_page=100&search[name,code]="
                                "&created[time][$gt]=2026-01-01T00:00:00"));
    }

    // Base units not deleted, by name; the next pages keep the search and the count follows it.
    void unitPages_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("afterMore");
        // 16 units less number 3, which is no base unit, and the deleted 5 and 15 leaves 13: ten
        // on the first page and three on the next.
        QTest::newRow("all") << "" << qint64(13) << 10 << 13;
        // "C-1" is found in C-1 and C-10 to C-16, eight codes; the deleted C-15 drops out, which
        // leaves seven on one page.
        QTest::newRow("search by code") << "C-1" << qint64(7) << 7 << 7;
    }
    void unitPages()
    {
        QFETCH(QString, search);
        QFETCH(qint64, total);
        QFETCH(int, first);
        QFETCH(int, afterMore);
        for (int i = 1; i <= 16; ++i) {
            Unit u;
            u.id = QStringLiteral("u%1").arg(i);
            u.name = QStringLiteral("Unit %1").arg(i, 2, 10, QLatin1Char('0'));
            u.code = QStringLiteral("C-%1").arg(i);
            u.isBase = i != 3;
            DBProvider::db().unitAdd(u);
            // Added first and then edited with a deletion time, so the row stays in the table and
            // must be filtered out.
            if (i == 5 || i == 15) {
                u.deleted.time = QStringLiteral("2026-02-01T00:00:00");
                DBProvider::db().unitEdit(u);
            }
        }
        UnitsController c;
        QueryParam q;
        q.search = search;
        // Unlike the categories' get(), this one returns a task, and the list may be read only
        // after it ends.
        waitTask(c.get(q));
        QCOMPARE(c.totalUnits(), total);
        QCOMPARE(c.unitsList().size(), first);
        QCOMPARE(c.unitsList().first().name, QStringLiteral("Unit 01"));
        waitTask(c.loadMore());
        QCOMPARE(c.unitsList().size(), afterMore);
        // The page number moves on to 2 even in the search row, where the second page is empty.
        QCOMPARE(c.page(), 2);
        for (const Unit &u : c.unitsList())
            QVERIFY2(u.isBase && u.code.contains(search) && u.id != "u5", qPrintable(u.name));
        QVERIFY(!c.isLoadingMore());
    }

    // A new unit goes whole, as a base unit with an empty id, and arrives through the download.
    void createdUnitArrivesThroughTheDownload()
    {
        // The source has no is_base, and the reader takes that as true; the next line makes sure
        // of it, as the request checked below depends on it.
        const Unit fresh = Unit::fromJson(QJsonObject{{"name", "Box"}, {"code", "Box"}, {"is_active", true}});
        QVERIFY(fresh.isBase);
        Unit stored;
        stored.id = QStringLiteral("u-old");
        stored.name = QStringLiteral("Aaa");
        stored.created.time = stored.updated.time = QStringLiteral("2026-01-01T00:00:00");
        DBProvider::db().unitAdd(stored);
        Preferences::instance()->setBool("isUnitSyncComplete", true); // increments only
        // The registered controller follows the download, not a duplicate put in and discarded.
        UnitsController &c = *Container::instance().put(new UnitsController);
        // put() keeps the controller registered first and returns it, so c stays valid and goes on
        // following the download.
        QCOMPARE(Container::instance().put(new UnitsController), &c); // the duplicate is deleted
        waitTask(c.get());
        c.setName(QStringLiteral("Box"));
        waitTask(c.create(fresh));
        const LoggedRequest post = m_office->requests().last();
        QCOMPARE(post.path, QStringLiteral("/units"));
        QCOMPARE(post.json().toObject().value("is_base"), QJsonValue(true));
        // Here the id key is sent with an empty string, whereas a new category leaves the key out.
        QCOMPARE(post.json().toObject().value("id"), QJsonValue(QString()));
        QCOMPARE(c.name(), QString());
        // As with the categories, the new row arrives some time after the creation has finished.
        QTRY_COMPARE(unitNames(c.unitsList()), (QStringList{"Box", "Aaa"}));
        // Takes the controller out of the container so that later tests do not find it; c must not
        // be used after this line.
        Container::instance().remove<UnitsController>();
    }

    // Offline: the connection failure passes on unchanged and the form keeps its input.
    void unitCreateOffline()
    {
        // The connection drops before the office handles the request, so the client gets no answer
        // at all, in contrast to a refusal with a status.
        m_office->addFault(QStringLiteral("POST"), QStringLiteral("/units"),
                           Fault{.drop = Fault::DropBeforeHandling});
        UnitsController c;
        c.setName(QStringLiteral("Box"));
        Unit u;
        u.name = QStringLiteral("Box");
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.create(u)));
        // The flag has to be cleared on this way out too, so that the kept input can be sent
        // again.
        QVERIFY(!c.isLoadingCreate());
        QCOMPARE(c.name(), QStringLiteral("Box"));
    }
};

QTEST_MAIN(TestCategoriesUnits)
#include "tst_categoriesunits.moc"
