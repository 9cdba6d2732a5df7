// The tablet product side over the cart's feed from a real store: the items an entry with
// variants loses when its page loads (and so what a tap takes), paging, search, categories,
// the floor choice and leaving.
#include "modules/order/screens/producttileactions.h"
#include "modules/order/screens/tileproductside.h"
#include "modules/order/controllers/orderfeedmodel.h"
#include "recordingcart.h"

#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds the JSON of one sellable item. The code is the id in capitals, and the price, unit and
// status are the same for every item, so rows differ just in id and name. The name matters most
// here: an item named exactly like its entry is what the load drops.
QJsonObject item(const QString &id, const QString &name)
{
    return QJsonObject{{"id", id}, {"code", id.toUpper()}, {"name", name}, {"unit_price", 10000},
                       {"is_salable", true}, {"is_active", true}, {"status", "available"},
                       {"unit", QJsonObject{{"id", "u-pcs"}, {"name", "Pcs"}}}};
}

// Wraps items in an entry of category k-1. A test that needs another category overwrites the key
// afterwards, since QJsonObject::insert replaces an existing value.
QJsonObject entry(const QString &id, const QString &name, const QJsonArray &items, bool withVariants)
{
    QJsonObject e{{"id", id}, {"code", id.toUpper()}, {"name", name}, {"status", "available"},
                  {"category", QJsonObject{{"id", "k-1"}}}, {"products", items}};
    // Without variants the key is left out altogether rather than set to an empty list.
    if (withVariants)
        e.insert("variants", QJsonArray{QJsonObject{{"name", "Size"}}});
    return e;
}

// Goes through Product::fromJson, so the store holds what the parser keeps of the JSON and not the
// raw object.
void store(const QJsonObject &json)
{
    DBProvider::db().productAdd(Product::fromJson(json));
}

// Names in list order, so a comparison also catches items that were reordered.
QStringList itemNames(const Product &entry)
{
    QStringList out;
    for (const ProductVariantModel &item : entry.products)
        out << item.name;
    return out;
}

// Looks an entry up by id, since two stored entries may share a name. The pointer points into the
// caller's list and lasts no longer than that list stays unchanged: look the entry up again after
// another page is loaded. Gives null when no id matches, so check it before use.
const Product *entryNamed(const QList<Product> &entries, const QString &id)
{
    for (const Product &p : entries)
        if (p.id == id)
            return &p;
    return nullptr;
}
} // namespace

class TestTabletSide : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Restarted by init() before every data row, with a user whose outlet is o-1.
    SignedInOffice m_office;
    ManualClock m_clock;

    // The cast holds because init() installs a RecordingCart after emptying the container. Called
    // between a container reset and the install, it would have no recording cart to give.
    RecordingCart &cart() { return *qobject_cast<RecordingCart *>(OrdersController::to()); }
    // Reads the instance kept in the container, which is how searchCategoryAndLeave() sees the
    // category that the product side chose.
    ProductCategoriesController &categories() { return *Container::instance().findOrPut<ProductCategoriesController>(); }

private slots:
    // The database folder is set before the first DBProvider::db() call, so the store opens in the
    // temporary folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
    }
    // The container is emptied before the store closes. The clock is unset because m_clock is a
    // member and goes away with this object, while Clock would keep pointing at it.
    void cleanupTestCase()
    {
        Container::instance().reset();
        Navigator::instance().reset();
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }
    // Qt Test runs this before every data row, not once per test function, so rows can't see each
    // other's entries or cart. The recording cart goes in last: installed before the reset, it
    // would be thrown out with the rest of the container.
    void init()
    {
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start({}, me));
        DBProvider::db().deleteAll(true);
        Container::instance().reset();
        Navigator::instance().reset();
        RecordingCart::install();
    }

    // An entry with variants loses the item named like it as its page loads, on every page; one
    // without variants keeps it.
    void loadDropsEntryNamedItems_data()
    {
        QTest::addColumn<bool>("variants");
        QTest::addColumn<QStringList>("items");
        // The entry is named "Tea", so of "Tea" and "Tea Large" the first goes and one item is
        // left.
        QTest::newRow("with variants") << true << QStringList{"Tea Large"};
        QTest::newRow("without variants") << false << QStringList{"Tea", "Tea Large"};
    }
    void loadDropsEntryNamedItems()
    {
        QFETCH(bool, variants);
        QFETCH(QStringList, items);
        // 16 entries named before them push the second copy onto the next page.
        for (int i = 0; i < 16; ++i) {
            const QString id = QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id, {item("v-" + id, id)}, false));
        }
        // The same entry is stored twice under different ids, one to be found after the first load
        // and one after loadMore(). That makes 18 entries, two more than the 16 a first load
        // brings in.
        store(entry("0-tea", "Tea", {item("t-1", "Tea"), item("t-2", "Tea Large")}, variants));
        store(entry("z-tea", "Tea", {item("z-1", "Tea"), item("z-2", "Tea Large")}, variants));
        waitTask(cart().get());
        // Checked first because the next line dereferences the pointer; a failed QVERIFY returns
        // from the test.
        QVERIFY(entryNamed(cart().product, "0-tea"));
        QCOMPARE(itemNames(*entryNamed(cart().product, "0-tea")), items);
        waitTask(cart().loadMore());
        // A fresh lookup: loadMore() may have changed the list that the earlier pointer pointed
        // into.
        QVERIFY(entryNamed(cart().product, "z-tea"));
        QCOMPARE(itemNames(*entryNamed(cart().product, "z-tea")), items);
    }

    // What a tap takes is the loaded entry: one variant item left takes the one-item path (a
    // direct add of that item); none left takes no tap at all.
    void tapAfterLoad_data()
    {
        QTest::addColumn<QJsonArray>("items");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("addedItem");
        // The load drops t-1, so t-2 is the single item left and the tap adds it without a menu.
        // The expected calls are in order: clear the earlier choice, check the stock, add.
        QTest::newRow("one variant item left")
            << QJsonArray{item("t-1", "Tea"), item("t-2", "Tea Large")}
            << QStringList{"clearAllChoosedItems", "hasPassedControllingStock", "plusItems"} << "t-2";
        // The only item bears the entry's name, so the load leaves an empty list. The empty
        // addedItem makes the test skip its look at the added product.
        QTest::newRow("no item left") << QJsonArray{item("t-1", "Tea")} << QStringList{} << "";
    }
    void tapAfterLoad()
    {
        QFETCH(QJsonArray, items);
        QFETCH(QStringList, calls);
        QFETCH(QString, addedItem);
        store(entry("0-tea", "Tea", items, true));
        waitTask(cart().get());
        // Guards the first() calls below, which need a list that is not empty.
        QCOMPARE(cart().product.size(), 1);
        ProductTileActions actions;
        const QVariantMap shown = cart().product.first().toJson().toVariantMap();
        // Drawn as often as a grid redraws, the entry keeps what the load left.
        for (int i = 0; i < 3; ++i)
            actions.priceText(shown);
        // Waiting for the task matters most in the row that expects no calls: an empty list would
        // match at once, before the tap had a chance to record anything.
        waitTask(actions.selectProduct(cart().product.first(), "tablet"));
        QTRY_COMPARE(cart().callNames(), calls);
        if (!addedItem.isEmpty()) {
            // The names have just been compared, so the last call is plusItems. Its argument must
            // carry the remaining item alone, not the list as it was stored.
            const QVariantMap added = cart().calls().last().toMap().value("arg").toMap();
            QCOMPARE(added.value("products").toList().size(), 1);
            QCOMPARE(added.value("products").toList().first().toMap().value("id").toString(), addedItem);
        }
    }

    void shouldLoadMore_data()
    {
        // The literals in the rows need their decimal point: Qt Test takes a cell's type from the
        // value, and an int would not fit a double column.
        QTest::addColumn<double>("pixels");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("loadingMore");
        QTest::addColumn<bool>("load");
        QTest::newRow("16 of 40 past 90 %") << 91.0 << 16 << 40 << false << true;
        // The limit is exclusive: 90 of 100 does not load, 91 does.
        QTest::newRow("exactly 90 %") << 90.0 << 16 << 40 << false << false;
        QTest::newRow("40 of 40") << 100.0 << 40 << 40 << false << false;
        // All else asks for a page here; the load already running is what holds it back.
        QTest::newRow("a page on its way") << 100.0 << 16 << 40 << true << false;
    }
    void shouldLoadMore()
    {
        QFETCH(double, pixels);
        QFETCH(int, loaded);
        QFETCH(int, total);
        QFETCH(bool, loadingMore);
        QFETCH(bool, load);
        // The extent is fixed at 100, so the pixels of a row read as a percentage.
        QCOMPARE(TileProductSide::shouldLoadMore(pixels, 100, loaded, total, loadingMore), load);
    }

    // The grid's rows over the cart's feed: each row the next `columns` entries in feed order; a
    // page coming in adds rows at the end and redraws only a last row it fills; a new search
    // starts the rows over.
    void tileRowsFollowTheFeed_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("firstRows");
        QTest::addColumn<QList<int>>("inserted");
        QTest::addColumn<int>("changedRow");
        // 16 entries fill rows 0 to 3 and 32 fill rows 0 to 7, so rows 4 to 7 are new and no old
        // row changes. -1 stands for no changed row.
        QTest::newRow("four a row: whole rows") << 4 << 4 << QList<int>{4, 7} << -1;
        // 16 entries take 6 rows, with a single entry in row 5. At 32 there are 11 rows: row 5 is
        // filled up, rows 6 to 10 are new, and the last holds 2.
        QTest::newRow("three a row: the last row filled") << 3 << 6 << QList<int>{6, 10} << 5;
    }
    void tileRowsFollowTheFeed()
    {
        QFETCH(int, columns);
        QFETCH(int, firstRows);
        QFETCH(QList<int>, inserted);
        QFETCH(int, changedRow);
        for (int i = 0; i < 40; ++i) {
            // Padding to two digits makes the text order of the ids the same as their number
            // order: e02 comes before e10.
            const QString id = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id, {item("v-" + id, id)}, false));
        }
        waitTask(cart().get());
        TileRows rows;
        rows.setColumns(columns);
        rows.setSource(cart().feedModel());
        // The role is looked up by name. An unknown name would give 0, which is Qt::DisplayRole,
        // and not an error.
        const int recordsRole = rows.roleNames().key("records");
        // Joins the rows back into one list of ids. Every row but the last must be full; a short
        // one returns a message in place of the ids, which can't match the feed and names the row
        // in the failure.
        const auto shownIds = [&] {
            QStringList out;
            for (int r = 0; r < rows.rowCount(); ++r) {
                const QVariantList records = rows.data(rows.index(r), recordsRole).toList();
                if (r < rows.rowCount() - 1 && records.size() != columns)
                    return QStringList{QStringLiteral("row %1 holds %2").arg(r).arg(records.size())};
                for (const QVariant &record : records)
                    out << record.value<Product>().id.value_or(QString());
            }
            return out;
        };
        // Reads the cart's list anew at each call, so it can be compared after every load.
        const auto feedIds = [&] {
            QStringList out;
            for (const Product &p : cart().product)
                out << p.id.value_or(QString());
            return out;
        };
        QCOMPARE(rows.rowCount(), firstRows);
        QCOMPARE(shownIds(), feedIds());
        // The spies start after the first fill, so they count just what the next page and the new
        // search cause.
        QSignalSpy insertedSpy(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy changedSpy(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy resetSpy(&rows, &QAbstractItemModel::modelReset);
        waitTask(cart().loadMore());
        QCOMPARE(cart().product.size(), 32);
        QCOMPARE(insertedSpy.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. The outer parentheses
        // keep the macro from splitting the braces at the comma.
        QCOMPARE((QList<int>{insertedSpy.first().at(1).toInt(), insertedSpy.first().at(2).toInt()}), inserted);
        QCOMPARE(changedSpy.count(), changedRow < 0 ? 0 : 1);
        if (changedRow >= 0) {
            QCOMPARE(changedSpy.first().at(0).toModelIndex().row(), changedRow);
            QCOMPARE(changedSpy.first().at(1).toModelIndex().row(), changedRow);
        }
        // A reset would make a view build all its rows again, so paging has to do without one.
        QCOMPARE(resetSpy.count(), 0);
        QCOMPARE(shownIds(), feedIds());
        cart().setSearchValue(QStringLiteral("e3"));
        waitTask(cart().get());
        QCOMPARE(resetSpy.count(), 1);
        QCOMPARE(shownIds(), feedIds());
        // Division rounded up, from however many entries the search found: 10 entries at 4 a row
        // give (10 + 3) / 4 = 3 rows.
        QCOMPARE(rows.rowCount(), (int(cart().product.size()) + columns - 1) / columns);
    }

    // Scrolling to the end: 16 of 40 loads page 2, and so on; 40 of 40 asks for nothing more.
    void productsPaging()
    {
        for (int i = 0; i < 40; ++i) {
            const QString id = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id, {item("v-" + id, id)}, false));
        }
        waitTask(cart().get());
        TileProductSide side;
        QCOMPARE(cart().product.size(), 16);
        side.productsScrolled(50, 100);
        QCOMPARE(cart().page, 1);
        side.productsScrolled(95, 100);
        // The page arrives through the event loop, so the size is polled and not read at once.
        QTRY_COMPARE(cart().product.size(), 32);
        QCOMPARE(cart().page, 2);
        side.productsScrolled(95, 100);
        // The last page is a short one: 16 + 16 + 8 = 40.
        QTRY_COMPARE(cart().product.size(), 40);
        side.productsScrolled(100, 100);
        QCOMPARE(cart().page, 3);
        QCOMPARE(cart().product.size(), 40);
    }

    // The next page is read once the scroll has returned (its frame drawn), and scrolls on their
    // way past 90 % before it is read ask for it once.
    void productsPageAfterTheScroll_data()
    {
        QTest::addColumn<int>("scrolls");
        QTest::newRow("one scroll") << 1;
        QTest::newRow("three scrolls before the read") << 3;
    }
    void productsPageAfterTheScroll()
    {
        QFETCH(int, scrolls);
        for (int i = 0; i < 40; ++i) {
            const QString id = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
            store(entry(id, id, {item("v-" + id, id)}, false));
        }
        waitTask(cart().get());
        TileProductSide side;
        // Gives 95, 96 and 97 of 100, all past the limit, with no event loop run in between.
        for (int i = 0; i < scrolls; ++i)
            side.productsScrolled(95 + i, 100);
        // Still the first page: the scroll handler returns before anything is read.
        QCOMPARE(cart().page, 1);
        QCOMPARE(cart().product.size(), 16);
        QTRY_COMPARE(cart().page, 2);
        // One more round of events lets a second queued request show itself; the page must stay at
        // 2.
        QCoreApplication::processEvents();
        QCOMPARE(cart().page, 2);
        QCOMPARE(cart().product.size(), 32);
    }

    // A category keeps the search text; search keeps the category; leaving empties both.
    void searchCategoryAndLeave()
    {
        store(entry("p1", "Pisang", {item("v-1", "Pisang")}, false));
        // entry() puts this one in k-1 too; the insert below moves it to k-2, so that the two
        // entries differ in both name and category.
        QJsonObject other = entry("p2", "Pepaya", {item("v-2", "Pepaya")}, false);
        other.insert("category", QJsonObject{{"id", "k-2"}});
        store(other);
        TileProductSide side;
        side.search("Pisang");
        QTRY_COMPARE(cart().product.size(), 1);
        side.setCategory("k-2");
        QCOMPARE(cart().searchValue, QString("Pisang"));
        QCOMPARE(categories().selectedCategory(), QString("k-2"));
        // The search still asks for "Pisang" while k-2 holds just "Pepaya", so nothing fits both.
        // Had the category dropped the text, p2 would be here.
        QTRY_COMPARE(cart().product.size(), 0);
        side.search("");
        QTRY_COMPARE(cart().product.size(), 1);
        // With the text gone the category still holds: p2 is shown and p1 is not.
        QCOMPARE(cart().product.first().id.value_or(QString()), QString("p2"));
        // The choice is kept in two places, the cart and the categories controller, and both must
        // be empty as soon as the call returns.
        side.leave();
        QCOMPARE(cart().searchValue, QString());
        QCOMPARE(cart().category, QString());
        QCOMPARE(categories().selectedCategory(), QString());
    }

    void categoryChips_data()
    {
        QTest::addColumn<bool>("hasFavorite");
        QTest::addColumn<QStringList>("ids");
        // The first chip has an empty id; "favorite" comes right after it when there is one.
        QTest::newRow("with a favourite") << true << QStringList{"", "favorite", "k-1", "k-3"};
        QTest::newRow("without") << false << QStringList{"", "k-1", "k-3"};
    }
    void categoryChips()
    {
        QFETCH(bool, hasFavorite);
        QFETCH(QStringList, ids);
        // k-2 is an add-on category and gets no chip. k-3 has no is_add_on key at all, which
        // counts as not an add-on.
        const QVariantList loaded{QVariantMap{{"id", "k-1"}, {"name", "Drinks"}, {"is_add_on", false}},
                                  QVariantMap{{"id", "k-2"}, {"name", "Toppings"}, {"is_add_on", true}},
                                  QVariantMap{{"id", "k-3"}, {"name", "Food"}}};
        QStringList got;
        for (const QVariant &chip : TileProductSide::categoryChips(loaded, hasFavorite))
            got << chip.toMap().value("id").toString();
        QCOMPARE(got, ids);
    }

    // A floor choice passes its label without the leading number first, then the number.
    void floorCalls_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("number");
        QTest::newRow("floor 2") << "2. Second floor - 4 Table" << "Second floor - 4 Table" << 2;
        // A two-digit number shows that the prefix is not cut at a fixed length: here "12. " goes,
        // in the row above "2. ".
        QTest::newRow("floor 12") << "12. Roof - 0 Table" << "Roof - 0 Table" << 12;
    }
    void floorCalls()
    {
        QFETCH(QString, value);
        QFETCH(QString, label);
        QFETCH(int, number);
        const QVariantList calls = TileProductSide::floorCalls(value);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).toMap().value("key").toString(), QString("selectedFloor"));
        QCOMPARE(calls.at(0).toMap().value("value").toString(), label);
        QCOMPARE(calls.at(1).toMap().value("key").toString(), QString("selectedFloorNumber"));
        QCOMPARE(calls.at(1).toMap().value("value"), QVariant(number));
        TileProductSide side;
        side.chooseFloor(value);
        // The number is passed last, so once it has arrived the label is already there and can be
        // compared without polling.
        QTRY_COMPARE(cart().selectedFloorNumber, number);
        QCOMPARE(cart().selectedFloorLabel, label);
        // Splits at the first " - " and leaves the separator with the first part: "Second floor -
        // " and "4 Table".
        QCOMPARE(TileProductSide::floorLabelParts(label), (QVariantList{label.section(" - ", 0, 0) + " - ", label.section(" - ", 1)}));
    }
};

// The class is declared in a .cpp, so its moc output has to be included below for the Q_OBJECT
// code to be built.
QTEST_MAIN(TestTabletSide)
#include "tst_tabletside.moc"
