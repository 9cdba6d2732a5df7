// The cart's product feed over the local store (pages of 16, the display rule, the category
// filter) and the code look-up that a typed or scanned code goes through.
#include "modules/order/controllers/orderscontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"
#include "tablescans.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonObject item(const QString &id, const QString &code, bool salable = true, bool active = true)
{
    return QJsonObject{{"id", id}, {"code", code}, {"name", id}, {"unit_price", 10000},
                       {"is_salable", salable}, {"is_active", active}, {"status", "available"}};
}

// An entry with the given items; restricted to outlets when the list is given.
QJsonObject entry(const QString &id, const QString &code, const QJsonArray &items, const QJsonValue &restricted = {},
                  bool favorite = false)
{
    QJsonObject e{{"id", id}, {"code", code}, {"name", id}, {"status", "available"}, {"is_favorite", favorite},
                  {"category", QJsonObject{{"id", "k-1"}}}, {"products", items}};
    if (!restricted.isUndefined())
        e.insert("restricted_departments", restricted);
    return e;
}

void store(const QJsonObject &json)
{
    DBProvider::db().productAdd(Product::fromJson(json));
}

// Stored, then marked deleted as a download of the deletion leaves it.
void storeDeleted(QJsonObject json)
{
    store(json);
    json.insert("deleted", QJsonObject{{"time", "2026-01-01T00:00:00.000Z"}});
    DBProvider::db().productEdit(Product::fromJson(json));
}

QStringList ids(const QList<Product> &entries)
{
    QStringList out;
    for (const Product &p : entries)
        out << p.id.value_or(QString());
    return out;
}

} // namespace

class TestOrderFeed : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    QStringList m_warnings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_warnings << s.text; });
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    void init()
    {
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start({}, me));
        DBProvider::db().deleteAll(true);
        m_warnings.clear();
    }

    // Pages of 16 rows whatever the caller asks; the count is of every matching entry.
    void pagesOfSixteen()
    {
        for (int i = 0; i < 40; ++i) {
            const QString id = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id.toUpper(), {item("v-" + id, "I" + id)}));
        }
        OrdersController cart;
        QueryParam asked;
        asked.perPage = 10;
        waitTask(cart.get(asked));
        QCOMPARE(cart.product.size(), 16);
        QCOMPARE(cart.totalProducts, 40);
        QCOMPARE(cart.page, 1);
        QVERIFY(!cart.isLoading);
        waitTask(cart.loadMore());
        QCOMPARE(cart.product.size(), 32);
        waitTask(cart.loadMore());
        QCOMPARE(cart.product.size(), 40);
        QCOMPARE(cart.page, 3);
        QCOMPARE(cart.product.first().id, QStringLiteral("e00"));
        QCOMPARE(cart.product.last().id, QStringLiteral("e39"));
        QVERIFY(!cart.isLoadingMore);
    }

    // Shown only with an item both salable and active, at an outlet the restriction allows; on
    // the first page and on later ones alike.
    void displayRule_data()
    {
        QTest::addColumn<QJsonArray>("items");
        QTest::addColumn<QJsonValue>("restricted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("salable and active") << QJsonArray{item("v", "X")} << QJsonValue() << true;
        QTest::newRow("inactive only") << QJsonArray{item("v", "X", true, false)} << QJsonValue() << false;
        QTest::newRow("not salable only") << QJsonArray{item("v", "X", false, true)} << QJsonValue() << false;
        QTest::newRow("one of each, none both") << QJsonArray{item("v", "X", true, false), item("w", "Y", false, true)}
                                                << QJsonValue() << false;
        QTest::newRow("a second item sellable") << QJsonArray{item("v", "X", false, true), item("w", "Y")}
                                                << QJsonValue() << true;
        QTest::newRow("restricted to others") << QJsonArray{item("v", "X")}
                                              << QJsonValue(QJsonArray{QJsonObject{{"id", "o-2"}}}) << false;
        QTest::newRow("restricted, this outlet among them")
            << QJsonArray{item("v", "X")} << QJsonValue(QJsonArray{QJsonObject{{"id", "o-2"}}, QJsonObject{{"id", "o-1"}}})
            << true;
        QTest::newRow("empty restriction") << QJsonArray{item("v", "X")} << QJsonValue(QJsonArray()) << true;
    }
    void displayRule()
    {
        QFETCH(QJsonArray, items);
        QFETCH(QJsonValue, restricted);
        QFETCH(bool, shown);
        // 16 plain entries named before it push the tested one onto the second page.
        for (int i = 0; i < 16; ++i) {
            const QString id = QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id, {item("v-" + id, id)}));
        }
        store(entry("z-tested", "Z", items, restricted));
        store(entry("0-first", "B1", items, restricted));
        OrdersController cart;
        waitTask(cart.get());
        QCOMPARE(ids(cart.product).contains("0-first"), shown);
        waitTask(cart.loadMore());
        QCOMPARE(ids(cart.product).contains("z-tested"), shown);
    }

    // "favorite" keeps favourites on every page; a category id keeps that category; a search
    // text finds by name or code, inside the filter.
    void filters()
    {
        for (int i = 0; i < 20; ++i) {
            const QString id = QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id, {item("v-" + id, id)}, {}, true));
            store(entry("p" + id.mid(1), "P" + id.mid(1), {item("w-" + id, "W" + id)}));
        }
        OrdersController cart;
        cart.setCategory("favorite");
        waitTask(cart.get());
        QVERIFY(cart.hasFavorite);
        waitTask(cart.loadMore());
        QCOMPARE(cart.product.size(), 20);
        for (const Product &p : cart.product)
            QVERIFY2(p.isFavorite, qPrintable(p.id.value_or(QString())));

        cart.setCategory(QString());
        cart.setSearchValue("P07");
        waitTask(cart.get());
        QCOMPARE(ids(cart.product), QStringList{"p07"});
        QVERIFY(!cart.hasFavorite);
        cart.setCategory("favorite");
        waitTask(cart.get());
        QVERIFY(cart.product.isEmpty());
    }

    // Without a chosen outlet the feed fails, and is not left loading.
    void noOutlet()
    {
        Preferences::instance()->remove(QStringLiteral("outlet"));
        OrdersController cart;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.get()));
        QVERIFY(!cart.isLoading);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.loadMore()));
        QVERIFY(!cart.isLoadingMore);
        QCOMPARE(cart.page, 1);
    }

    // A code finds an entry only by an item's exact code or the entry's own exact code; with
    // byScanCode only by the entry's own code.
    void codeLookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("byScanCode");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("an item's code") << "1234" << false << QStringList{"long"};
        QTest::newRow("a shorter code inside it") << "123" << false << QStringList{"short"};
        QTest::newRow("a prefix of both") << "12" << false << QStringList{};
        QTest::newRow("the entry's own code") << "ENT-S" << false << QStringList{"short"};
        QTest::newRow("an own code no item text holds") << "BARE" << false << QStringList{"bare"};
        QTest::newRow("scan: the entry's own code") << "ENT-S" << true << QStringList{"short"};
        QTest::newRow("scan: an item's code only") << "1234" << true << QStringList{};
        QTest::newRow("scan: own code no item text holds") << "BARE" << true << QStringList{"bare"};
        QTest::newRow("a name is no code") << "long" << false << QStringList{};
    }
    void codeLookup()
    {
        QFETCH(QString, code);
        QFETCH(bool, byScanCode);
        QFETCH(QStringList, found);
        store(entry("long", "ENT-L", {item("v-long", "1234")}));
        store(entry("short", "ENT-S", {item("v-short", "123")}));
        store(entry("bare", "BARE", {item("v-bare", "9")}));
        OrdersController cart;
        QCOMPARE(ids(cart.searchProductByCode(code, byScanCode)), found);
        QVERIFY(m_warnings.isEmpty());
    }

    // Deleted entries stay out of a look-up at the till; a failing read warns and finds nothing.
    void codeLookupFailures()
    {
        storeDeleted(entry("gone", "GONE", {item("v-gone", "555")}));
        OrdersController cart;
        QVERIFY(cart.searchProductByCode("555").isEmpty());
        QVERIFY(m_warnings.isEmpty());

        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("ALTER TABLE product_catalogs RENAME TO product_catalogs_away"));
        const QList<Product> none = cart.searchProductByCode("555");
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("ALTER TABLE product_catalogs_away RENAME TO product_catalogs"));
        QVERIFY(none.isEmpty());
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(!m_warnings.first().isEmpty());
    }

    // An item id finds only the entry holding an item of exactly that id (deleted ones too).
    void entryOfItem()
    {
        store(entry("e-a", "A", {item("v-1", "A1")}));
        store(entry("e-b", "B", {item("v-10", "B1"), item("v-11", "B2")}));
        storeDeleted(entry("e-c", "C", {item("v-2", "C1")}));
        QCOMPARE(OrdersController::entryOfItem("v-1")->id, QStringLiteral("e-a"));
        QCOMPARE(OrdersController::entryOfItem("v-11")->id, QStringLiteral("e-b"));
        QCOMPARE(OrdersController::entryOfItem("v-2")->id, QStringLiteral("e-c"));
        QVERIFY(!OrdersController::entryOfItem("v-2", false));
        QVERIFY(!OrdersController::entryOfItem("v-"));
        QVERIFY(!OrdersController::entryOfItem("v-1x"));
    }

    // A scanned code and a line's entry are read from the store's indexes while a copy lands pages
    // of entries: no look-up scans the catalogue or waits for it, whichever item of an entry matches.
    void lookupsBesideTheCopy_data()
    {
        QTest::addColumn<bool>("byItemId"); // the entry of a line's item, else a scanned code
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("copyPage"); // a page of entries committed by the copy just before
        QTest::addColumn<QStringList>("found");
        QTest::newRow("code of a first item") << false << "8990000001" << false << QStringList{"big-1"};
        QTest::newRow("code of a first item, a page just landed") << false << "8990000001" << true << QStringList{"big-1"};
        QTest::newRow("code of a third item") << false << "M-3" << false << QStringList{"many"};
        QTest::newRow("code of a sixth item") << false << "M-6" << true << QStringList{"many"};
        QTest::newRow("part of a code") << false << "M-" << false << QStringList{};
        QTest::newRow("the entry's own code") << false << "MANY" << true << QStringList{"many"};
        QTest::newRow("a deleted entry's item") << false << "G-1" << false << QStringList{};
        QTest::newRow("id of a first item") << true << "v-big-2999" << true << QStringList{"big-2999"};
        QTest::newRow("id of a fifth item") << true << "v-m-5" << false << QStringList{"many"};
        QTest::newRow("a deleted entry's item id") << true << "v-g-1" << false << QStringList{"gone"};
        QTest::newRow("an id no item has") << true << "v-m-" << true << QStringList{};
    }
    void lookupsBesideTheCopy()
    {
        QFETCH(bool, byItemId);
        QFETCH(QString, key);
        QFETCH(bool, copyPage);
        QFETCH(QStringList, found);
        QList<Product> big;
        for (int i = 0; i < 3000; ++i) {
            const QString id = QStringLiteral("big-%1").arg(i);
            big << Product::fromJson(entry(id, id.toUpper(), {item("v-" + id, QStringLiteral("899%1").arg(i, 7, 10, QLatin1Char('0')))}));
        }
        DBProvider::db().productAddAll(big);
        QJsonArray items;
        for (int n = 1; n <= 6; ++n)
            items << item(QStringLiteral("v-m-%1").arg(n), QStringLiteral("M-%1").arg(n));
        store(entry("many", "MANY", items));
        storeDeleted(entry("gone", "GONE", {item("v-g-1", "G-1")}));
        OrdersController cart;
        cart.searchProductByCode(QStringLiteral("8990000002")); // the store's own look-ups are warm
        if (copyPage) {
            QList<DbWrite> page;
            for (int i = 0; i < 20; ++i) {
                const QString id = QStringLiteral("new-%1").arg(i);
                page << DBProvider::productAddWrite(Product::fromJson(entry(id, id.toUpper(), {item("v-" + id, "N" + id)})));
            }
            DBProvider::db()
                .bulkWriter()
                .run([page] {
                    BulkWriter::current()->inTransaction([&] {
                        for (const DbWrite &w : page)
                            DBProvider::db().write(w);
                    });
                })
                .waitForFinished();
        }
        TableScans scans("product_catalogs");
        QStringList rows;
        if (byItemId) {
            if (const std::optional<Product> e = OrdersController::entryOfItem(key, true))
                rows << e->id.value_or(QString());
        } else {
            rows = ids(cart.searchProductByCode(key));
        }
        QCOMPARE(rows, found);
        QCOMPARE(scans.steps, 0);
        QVERIFY(m_warnings.isEmpty());
    }

    // The scanner buffer keeps the last code and redraws every listener.
    void barcode()
    {
        OrdersController cart;
        QSignalSpy all(&cart, &OrdersController::updated);
        cart.updateBarcode("8991");
        cart.updateBarcode("8992");
        QCOMPARE(cart.barcode, QStringLiteral("8992"));
        QCOMPARE(all.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestOrderFeed)
#include "tst_orderfeed.moc"
