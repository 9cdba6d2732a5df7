// The catalogue lists read from the local store (outlet and start-selling filters, category and
// search, paging), the row helpers (price text, multiple-price marker, picture), and the quick
// saves and deletion against the stand-in back office.
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/controllers/sellingpricescontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "jsontext.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/downloadsets.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Malformed text, or text whose top level is not an array, gives an empty array instead of an
// error. A typo in one of the literals would therefore act like the "empty list" row rather than
// stop the case.
QJsonArray parseArray(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).array();
}

// Function-local and shared because recordDownload is a free function and cannot reach the test
// object. The reference lets callers append to the one list and lets init() empty it.
QStringList &downloads()
{
    static QStringList d;
    return d;
}

// Stands in for the real download and only notes which set was asked for. Nothing is awaited, but
// co_return is still needed to make this a coroutine that returns a task.
QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    co_return;
}

// An entry with one active item, in a category, optionally restricted to outlets.
QJsonObject entry(const QString &id, const QString &name, const QString &category = QStringLiteral("k-1"),
                  bool firstActive = true)
{
    // Item id and codes are derived from the entry's id: "c-tea" gives code "C-TEA" and item
    // "v-c-tea". The single item also bears the entry's name, which matters to getRangePrice once
    // an entry has variants.
    return QJsonObject{{"id", id},
                       {"code", id.toUpper()},
                       {"name", name},
                       {"status", "available"},
                       {"category", QJsonObject{{"id", category}}},
                       {"products", QJsonArray{QJsonObject{{"id", "v-" + id}, {"code", id.toUpper()}, {"name", name},
                                                           {"unit_price", 8000}, {"is_active", firstActive},
                                                           {"status", "available"}}}}};
}

void store(const QJsonObject &json)
{
    DBProvider::db().productAdd(Product::fromJson(json));
}

// Names in list order, so comparisons check the sorting as well as the content. An entry without a
// name yields an empty string and still takes its place.
QStringList names(ProductsController &c)
{
    QStringList out;
    for (const Product &p : c.listed().items())
        out << p.name.value_or(QString());
    return out;
}

// Expected texts go through the application's own formatter. The price cases thus check which
// amounts are chosen and how they are joined, not how a currency is written.
QString money(double amount)
{
    return GFunction::formatCurrency(amount);
}

} // namespace

// The database folder, the recording downloader and the snackbar listener are set up once, while
// init() empties the records before every case. Cases that need data call start() first, then fill
// the store, then create a controller; cases for the pure row helpers skip start() and pass their
// entry in as a map.
class TestProductsController : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Texts of the snackbars shown during the current case, in order. Comparing the whole list
    // proves both the wording and that nothing else was shown.
    QStringList m_snacks;

    // Signs a user in at the office, which serves the given collections, then empties the local
    // store. It has to come before store(), because deleteAll() would wipe whatever was put there
    // earlier.
    void start(const QJsonObject &collections = {})
    {
        SignedInOffice::User me;
        // Outlet "o-1", named "Central", is the one the restriction rows of outletFilter are
        // measured against.
        me.outlet = QStringLiteral(R"({"id": "o-1", "name": "Central"})");
        QVERIFY(m_office.start(collections, me));
        // All cases share one database folder, so rows of an earlier case would otherwise turn up
        // in this one's lists and counts.
        DBProvider::db().deleteAll(true);
        Navigator::instance().reset();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        // Saves and deletions ask for a catalogue download afterwards. With this in place the
        // request is only recorded, so a changed list cannot be the work of a real download.
        ProductsController::setDownloader(recordDownload);
        // clearState() needs a route it can open and see closed again; the page itself plays no
        // part.
        Navigator::instance().addRoute(QStringLiteral("/products"), QUrl(QStringLiteral("qrc:/none.qml")));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
    }
    // The database is closed while its folder still exists; the temporary folder goes away with
    // the test object.
    void cleanupTestCase() { DBProvider::db().close(); }

    // Qt Test runs this before each test function and again before each data row, so counts such
    // as "one snackbar" refer to a single row.
    void init()
    {
        downloads().clear();
        m_snacks.clear();
    }

    // Restrictions name outlets by id; a name counts only where a reference carries no id.
    void outletFilter_data()
    {
        QTest::addColumn<QJsonValue>("restricted");
        QTest::addColumn<bool>("listed");
        QTest::newRow("this outlet and another") << QJsonValue(parseArray(R"([{"id": "o-1", "name": "Central"},
            {"id": "o-2", "name": "North"}])")) << true;
        QTest::newRow("only others") << QJsonValue(parseArray(R"([{"id": "o-2", "name": "North"}])")) << false;
        QTest::newRow("empty list") << QJsonValue(QJsonArray()) << true;
        // A default QJsonValue is null, not undefined, so this row stores the key with a null
        // value. It must count as no restriction, just like the empty list above.
        QTest::newRow("no list") << QJsonValue() << true;
        // The id decides when there is one: "o-9" is not "o-1", so the matching name "Central"
        // does not help.
        QTest::newRow("another outlet of the same name") << QJsonValue(parseArray(R"([{"id": "o-9", "name": "Central"}])"))
                                                       << false;
        QTest::newRow("a name without id") << QJsonValue(parseArray(R"([{"name": "Central"}])")) << true;
    }

    void outletFilter()
    {
        QFETCH(QJsonValue, restricted);
        QFETCH(bool, listed);
        start();
        QJsonObject e = entry("c-tea", "Tea");
        if (!restricted.isUndefined())
            e.insert("restricted_departments", restricted);
        store(e);
        // An unrestricted entry as a control. If it is missing too, the fault lies in the loading
        // and not in the outlet filter.
        store(entry("c-cof", "Coffee"));
        ProductsController c;
        waitTask(c.get(QueryParam()));
        QCOMPARE(names(c).contains("Tea"), listed);
        QVERIFY(names(c).contains("Coffee"));
    }

    // The picker leaves out entries whose first item is inactive, on the first and further pages.
    void startSellingDropsInactive()
    {
        start();
        // Every third entry is inactive: 0, 3, ... 24 make 9, which leaves 16 of 25. The numbers
        // are padded to two digits so that text order equals number order.
        for (int i = 0; i < 25; ++i)
            store(entry(QStringLiteral("c-%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("k-1"), i % 3 != 0));
        ProductsController c;
        c.setStartSelling(true);
        waitTask(c.get(QueryParam()));
        waitTask(c.loadMoreLocal());
        waitTask(c.loadMoreLocal());
        QCOMPARE(c.page(), 3);
        QCOMPARE(c.listed().count(), 16);
        for (const Product &p : c.listed().items())
            QVERIFY2(p.products.first().isActive, qPrintable(*p.name));
        // The total still counts the inactive entries, so it is larger than the 16 rows on show
        // even after the last page.
        QCOMPARE(c.totalCount(), 25);
    }

    // A category with a typed search lists the category's matches; the count is the caller's query's.
    void categoryAndSearch()
    {
        start();
        store(entry("c-1", "Green Tea", "k-drink"));
        store(entry("c-2", "Tea Cake", "k-cake"));
        store(entry("c-3", "Black Tea", "k-drink"));
        store(entry("c-4", "Coffee", "k-drink"));
        ProductsController c;
        c.setSearchText("tea");
        // "Tea Cake" matches the search but sits in another category, and "Coffee" is in the
        // category but does not match, so two rows remain. The list is compared without waiting,
        // so the reload has to be finished when this call returns.
        c.selectProductCategory(QVariantMap{{"id", "k-drink"}, {"name", "Drinks"}});
        QCOMPARE(c.categoryText(), QStringLiteral("Drinks"));
        QCOMPARE(names(c), (QStringList{"Black Tea", "Green Tea"}));
        // All four stored entries count here: neither the category nor the typed text narrows the
        // total on this path.
        QCOMPARE(c.totalCount(), 4);
        // A null value takes the category away and keeps the search, so "Tea Cake" joins the two
        // teas.
        c.selectProductCategory(QVariant());
        QCOMPARE(c.categoryText(), Lang::t("all") + " " + Lang::t("category"));
        QCOMPARE(names(c), (QStringList{"Black Tea", "Green Tea", "Tea Cake"}));
        // A typed search counts the matches.
        c.setSearchText("cake");
        QCOMPARE(c.totalCount(), 1);
        QCOMPARE(c.searchValue(), QStringLiteral("cake"));
    }

    // Leaving the screen resets the category and the search and closes it, without a reload.
    void clearState()
    {
        start();
        store(entry("c-1", "Green Tea", "k-drink"));
        ProductsController c;
        c.setSearchText("tea");
        c.selectProductCategory(QVariantMap{{"id", "k-drink"}, {"name", "Drinks"}});
        // The task from push() is kept rather than awaited here, since it ends only when the route
        // closes. Awaiting it before clearState() would wait for something that has not been
        // triggered yet.
        auto open = Navigator::instance().push(QStringLiteral("/products"));
        // Created after the search and category changes, so that their signals are not counted.
        QSignalSpy loads(&c, &ProductsController::productListChanged);
        c.clearState();
        waitTask(std::move(open));
        QCOMPARE(Navigator::instance().depth(), 0);
        QCOMPARE(c.selectedCategoryId(), QString());
        QCOMPARE(c.categoryText(), Lang::t("all") + " " + Lang::t("category"));
        QCOMPARE(c.searchText(), QString());
        QCOMPARE(loads.count(), 1);
        QCOMPARE(names(c), QStringList{"Green Tea"});
    }

    // A further page without rows keeps the list and moves the page on; a failing read moves nothing.
    void furtherPages()
    {
        start();
        // Ten entries fill the first page exactly, so the second page is the one without rows.
        for (int i = 0; i < 10; ++i)
            store(entry(QStringLiteral("c-%1").arg(i), QStringLiteral("Item %1").arg(i)));
        ProductsController c;
        waitTask(c.get(QueryParam()));
        QCOMPARE(c.listed().count(), 10);
        waitTask(c.loadMoreLocal());
        QCOMPARE(c.page(), 2);
        QCOMPARE(c.listed().count(), 10);

        // The store cannot be opened: the read fails.
        DBProvider::db().close();
        // A plain file takes the place of a folder, so "blocker/db" can be neither created nor
        // opened. The database was closed first because an open connection would go on reading
        // from the old folder.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DBProvider::setDatabaseFolder(m_dir.filePath("blocker/db"));
        waitTask(c.loadMoreLocal());
        // The working folder is put back before anything is compared: a failing QCOMPARE leaves
        // the case at once, and the cases after it would then run against the unusable path.
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.path());
        QCOMPARE(c.page(), 2);
        QCOMPARE(c.listed().count(), 10);
        // The loading mark must be dropped after a failed read as well. The single snackbar below
        // belongs to that failure; the empty page before it showed none.
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(m_snacks.size(), 1);
    }

    void rangePrice_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("text");
        // The item's own 15000.4 lies between its price rows, so both ends of the range come from
        // the rows: 12000 and 20000.5.
        QTest::newRow("one item, rows on both sides") << parse(R"({"name": "Tea", "products": [{"name": "Tea",
            "unit_price": 15000.4, "selling_prices": [{"price": {"amount": 12000}}, {"price": {"amount": 20000.5}}]}]})")
                                                      << money(12000) + " - " + money(20000.5);
        // Lowest and highest are the same here, and the text is then one amount instead of "15000
        // - 15000".
        QTest::newRow("one item, one equal row") << parse(R"({"name": "Tea", "products": [{"name": "Tea",
            "unit_price": 15000, "selling_prices": [{"price": {"amount": 15000}}]}]})") << money(15000);
        QTest::newRow("one item without rows") << parse(R"({"name": "Tea", "products": [{"name": "Tea",
            "unit_price": 15000.4}]})") << money(15000.4);
        // Without items the entry's own price range is used, and only its upper end, 9000, is
        // shown.
        QTest::newRow("no items") << parse(R"({"name": "Tea", "unit_price": {"min": 1000, "max": 9000}})") << money(9000);
        QTest::newRow("two items") << parse(R"({"name": "Tea", "products": [{"name": "Large", "unit_price": 20000},
            {"name": "Small", "unit_price": 15000}]})") << money(15000) + " - " + money(20000);
        // With variants, the item called "Tea" like its entry is left out. Its 1000 would
        // otherwise be the lower end; the remaining 8000 and 6000 give 6000 - 8000.
        QTest::newRow("variants leave out the item named like the entry") << parse(R"({"name": "Tea",
            "variants": [{"category": {"id": "size"}}], "products": [{"name": "Tea", "unit_price": 1000},
            {"name": "Tea Large", "unit_price": 8000}, {"name": "Tea Small", "unit_price": 6000}]})")
                                                                            << money(6000) + " - " + money(8000);
    }

    void rangePrice()
    {
        // QFETCH declares a local variable called entry, which hides the helper function of that
        // name for the rest of this case.
        QFETCH(QJsonObject, entry);
        QFETCH(QString, text);
        ProductsController c;
        QCOMPARE(c.getRangePrice(entry.toVariantMap()), text);
    }

    // The listed entry keeps the removal: its item count follows it afterwards.
    void rangePriceRemovalStays()
    {
        start();
        QJsonObject tea = entry("c-tea", "Tea");
        tea.insert("variants", parseArray(R"([{"category": {"id": "size"}}])"));
        tea.insert("products", parseArray(R"([{"id": "v-1", "name": "Tea", "unit_price": 1000, "is_active": true},
            {"id": "v-2", "name": "Tea Large", "unit_price": 8000}])"));
        store(tea);
        ProductsController c;
        waitTask(c.get(QueryParam()));
        // Asking for the text is not a pure read: it drops the item named like the entry from the
        // listed entry itself. Of 1000 and 8000 only 8000 is left, so a single amount is shown.
        QCOMPARE(c.getRangePrice(c.listed().get(0)), money(8000));
        QCOMPARE(c.listed().items().first().products.size(), 1);
        // The second call meets an entry already reduced to one item and must still give the same
        // text.
        QCOMPARE(c.getRangePrice(c.listed().get(0)), money(8000));
    }

    // Decided for several items: the marker shows when any item has more than one price row.
    void multiPrice_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("marker");
        QTest::newRow("no items") << parse(R"({"name": "Tea"})") << false;
        // The price rows are empty objects because only their number matters to the marker.
        QTest::newRow("one item, two rows") << parse(R"({"products": [{"selling_prices": [{}, {}]}]})") << true;
        QTest::newRow("one item, one row") << parse(R"({"products": [{"selling_prices": [{}]}]})") << false;
        QTest::newRow("two items, one with two rows") << parse(R"({"products": [{"selling_prices": [{}]},
            {"selling_prices": [{}, {}]}]})") << true;
        QTest::newRow("two items, one row each") << parse(R"({"products": [{"selling_prices": [{}]},
            {"selling_prices": [{}]}]})") << false;
    }

    void multiPrice()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(bool, marker);
        ProductsController c;
        QCOMPARE(c.isMultiPrice(entry.toVariantMap()), marker);
    }

    // The entry's first picture, else its first item's; a missing first element has no address.
    void picture_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("url");
        QTest::newRow("the entry's") << parse(R"({"attachments": [{"url": "pic/e.png"}],
            "products": [{"attachments": [{"url": "pic/i.png"}]}]})") << "pic/e.png";
        QTest::newRow("first attachment without address") << parse(R"({"attachments": [{"id": "a"}],
            "products": [{"attachments": [{"url": "pic/i.png"}]}]})") << "pic/i.png";
        // Only the first attachment is looked at. The usable address in second place is passed
        // over, and the item's picture is taken instead.
        QTest::newRow("null first attachment") << parse(R"({"attachments": [null, {"url": "pic/e.png"}],
            "products": [{"attachments": [{"url": "pic/i.png"}]}]})") << "pic/i.png";
        QTest::newRow("none") << parse(R"({"products": [{"attachments": []}]})") << "";
    }

    void picture()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QString, url);
        ProductsController c;
        // The yes/no answer and the address must agree, or a row would reserve room for a picture
        // it does not have.
        QCOMPARE(c.imageCondition(entry.toVariantMap()), !url.isEmpty());
        QCOMPARE(c.imageSource(entry.toVariantMap()), url);
    }

    // The argument acts as the number of rows. With 0 rows the highlight stays at 0; with 2 rows
    // the first step goes to 1 and the second stays there, the last valid index. Categories keep
    // an index of their own.
    void highlightBounds()
    {
        ProductsController c;
        c.highlightNextItem(0);
        QCOMPARE(c.highlightIndex(), 0);
        c.highlightPreviousItem();
        QCOMPARE(c.highlightIndex(), 0);
        c.highlightNextItem(2);
        c.highlightNextItem(2);
        QCOMPARE(c.highlightIndex(), 1);
        c.highlightNextItemProductCategory(1);
        QCOMPARE(c.categoryHighlightIndex(), 0);
    }

    // The package picker pages by the given search, without the list's filters.
    void packagePicker()
    {
        start();
        // Each of the twelve is inactive and restricted to another outlet, so the start-selling
        // list would refuse it on both counts. That all twelve appear shows that the picker
        // applies neither filter.
        for (int i = 0; i < 12; ++i) {
            QJsonObject e = entry(QStringLiteral("c-%1").arg(i, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("Tea %1").arg(i, 2, 10, QLatin1Char('0')), "k-1", false);
            e.insert("restricted_departments", parseArray(R"([{"id": "o-2"}])"));
            store(e);
        }
        store(entry("c-cof", "Coffee"));
        ProductsController c;
        c.setStartSelling(true);
        QueryParam q;
        q.search = QStringLiteral("tea");
        waitTask(c.getLocalPkg(q));
        // One page holds ten rows, while the total already counts all twelve matches; "Coffee" is
        // kept out by the search alone.
        QCOMPARE(c.packagePicker().count(), 10);
        QCOMPARE(c.totalCount(), 12);
        waitTask(c.loadMoreLocalPkg("tea"));
        QCOMPARE(c.packagePicker().count(), 12);
        // The picker fills its own list and must leave the product list untouched.
        QCOMPARE(c.listed().count(), 0);
    }

    // The recipe picker's page: a refusal shows the server's message and keeps the page held;
    // a failure without an answer goes on to the caller.
    void recipeComponents()
    {
        start(QJsonObject{{"products", QJsonArray{QJsonObject{{"id", "v-1"}, {"code", "SUG"}, {"name", "Sugar"}}}}});
        ProductsController c;
        QSignalSpy redrawn(&c, &ProductsController::productIngredientListChanged);
        QueryParam q;
        q.search = QString();
        waitTask(c.getProductIngredient(q));
        QCOMPARE(c.productIngredients()->results.size(), 1);
        m_office->addFault("GET", "/products", Fault{.status = 422, .body = R"({"error": {"code": 422, "message": "Not now"}})"});
        // The 422 answer does not throw: it ends as a snackbar with the server's text, and the one
        // result loaded before is still held.
        waitTask(c.getProductIngredient(q));
        QCOMPARE(m_snacks, QStringList{"Not now"});
        QCOMPARE(c.productIngredients()->results.size(), 1);
        // Removes the refusal so that the next request meets the dropped connection and not the
        // 422 again.
        m_office->clearFaults();
        m_office->addFault("GET", "/products", Fault{.times = -1, .drop = Fault::DropBeforeHandling});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.getProductIngredient(q)));
        // The loading mark has to be cleared on the way out of the exception too.
        QVERIFY(!c.isLoading());
        // Three loads, two of them failing, give six signals in all, which fits one redraw at the
        // start and one at the end of each load.
        QCOMPARE(redrawn.count(), 6);
    }

    // The status goes to the entry and every item with the device's reason; the download is awaited.
    void statusSave()
    {
        const QJsonObject tea = parse(R"({"id": "c-tea", "code": "TEA", "name": "Tea", "status": "available",
            "products": [{"id": "v-1", "name": "Tea", "status": "available", "is_active": true},
                         {"id": "v-2", "name": "Tea Large", "status": "available", "is_active": true}]})");
        start(QJsonObject{{"vemo/product_catalogs", QJsonArray{tea}}});
        store(tea);
        ProductsController c;
        waitTask(c.get(QueryParam()));
        // An edited copy of the row, as a screen would hand it over; the listed entry keeps
        // "available" until saveStatus() is called.
        QVariantMap changed = c.listed().get(0);
        changed["status"] = "sold_out";
        // While it is saved the list shows what goes to the server.
        QStringList reasons;
        // Samples the list at each redraw, but only while the save is running, because the interim
        // state cannot be seen once waitTask() has returned.
        connect(&c, &ProductsController::productListChanged, this, [&] {
            if (c.isUpdatingStatus()) {
                for (const ProductVariantModel &item : c.listed().items().first().products)
                    reasons << item.status + " " + item.reason;
            }
        });
        waitTask(c.saveStatus(Product::fromJson(QJsonObject::fromVariantMap(changed))));
        // Two texts for two items means exactly one redraw during the save; a second one would
        // have added two more.
        QCOMPARE(reasons, (QStringList{"sold_out Edited from NeltoVEMO", "sold_out Edited from NeltoVEMO"}));
        // The recorded download sends nothing to the office, so the last request there is the save
        // itself.
        const QJsonObject sent = m_office->requests().last().json().toObject();
        QCOMPARE(sent.value("status").toString(), QStringLiteral("sold_out"));
        for (const QJsonValue &item : sent.value("products").toArray())
            QCOMPARE(item.toObject().value("status").toString(), QStringLiteral("sold_out"));
        QCOMPARE(c.listed().items().first().status, QStringLiteral("sold_out"));
        QCOMPARE(downloads(), QStringList{"product_catalogs"});
        QVERIFY(!c.isUpdatingStatus());
    }

    // A failed save puts the old value back and shows the failure once: by the controller, or
    // by the HTTP layer alone where it warns (a refusal of code 400).
    void failedSaveRestores_data()
    {
        QTest::addColumn<bool>("favorite");
        QTest::addColumn<int>("code");
        QTest::newRow("status") << false << 422;
        QTest::newRow("favourite") << true << 422;
        QTest::newRow("status, warned by the HTTP layer") << false << 400;
    }

    void failedSaveRestores()
    {
        QFETCH(bool, favorite);
        QFETCH(int, code);
        const QJsonObject tea = entry("c-tea", "Tea");
        start(QJsonObject{{"vemo/product_catalogs", QJsonArray{tea}}});
        store(tea);
        ManualClock clock;
        // Installed before the save, so that the delayed warning is timed by this clock and the
        // case need not really wait for it.
        Clock::setInstance(&clock);
        const QByteArray body = QJsonDocument(QJsonObject{{"error", QJsonObject{{"code", code}, {"message", "Catalog is locked"}}}})
                                    .toJson(QJsonDocument::Compact);
        m_office->addFault("PUT", "/vemo/product_catalogs/.*", Fault{.status = code, .body = body});
        ProductsController c;
        waitTask(c.get(QueryParam()));
        QVariantMap changed = c.listed().get(0);
        if (favorite)
            changed["is_favorite"] = true;
        else
            changed["status"] = "sold_out";
        const Product product = Product::fromJson(QJsonObject::fromVariantMap(changed));
        // The failure is passed on to the caller even though the user has already been told or
        // soon will be.
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(favorite ? c.saveFavorite(product) : c.saveStatus(product)));
        // Moving on by 5 s brings out any warning still pending. Only then does the comparison of
        // m_snacks prove that the message came once and not from both the controller and the HTTP
        // layer.
        clock.advance(5000); // the HTTP layer's warning comes 2 s late
        // The clock is a local variable, so the global pointer is reset before the comparisons
        // below, any of which may leave the case early.
        Clock::setInstance(nullptr);
        QCOMPARE(c.listed().items().first().isFavorite, false);
        QCOMPARE(c.listed().items().first().status, QStringLiteral("available"));
        QCOMPARE(m_snacks, QStringList{"Catalog is locked"});
        QVERIFY(!c.isUpdatingStatus() && !c.isUpdatingFavorite());
        // A refused save changed nothing on the server, so no download may be asked for.
        QVERIFY(downloads().isEmpty());
    }

    // Deleting says so by name; a refusal is shown, passed on and reloads nothing.
    void deletion_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    void deletion()
    {
        QFETCH(bool, refused);
        const QJsonObject tea = entry("c-tea", "Tea");
        start(QJsonObject{{"vemo/product_catalogs", QJsonArray{tea}}});
        store(tea);
        if (refused)
            m_office->addFault("DELETE", "/vemo/product_catalogs/.*",
                               Fault{.status = 422, .body = R"({"error": {"code": 422, "message": "Used in a sale"}})"});
        ProductsController c;
        waitTask(c.get(QueryParam()));
        QStringList deleting;
        // Connected after the first load, so the first recorded value belongs to the deletion. It
        // must already be the entry's id, which lets the row show that it is being deleted.
        connect(&c, &ProductsController::productListChanged, this, [&] { deleting << c.deletingId(); });
        // A copy, because the deletion takes the entry out of the list it was read from.
        const Product product = c.listed().items().first();
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.deleteEntry(product)));
            QCOMPARE(m_snacks, QStringList{"Used in a sale"});
            QCOMPARE(names(c), QStringList{"Tea"});
            QVERIFY(downloads().isEmpty());
        } else {
            waitTask(c.deleteEntry(product));
            QCOMPARE(m_snacks, QStringList{"\"Tea\" has been deleted successfully"});
            // The download is only recorded here, so the row has to be removed by the controller
            // itself.
            QVERIFY(names(c).isEmpty());
            QCOMPARE(downloads(), QStringList{"product_catalogs"});
        }
        QCOMPARE(deleting.first(), QStringLiteral("c-tea"));
        // Checked after both branches: the mark must not stay on the row when the server refuses.
        QCOMPARE(c.deletingId(), QString());
    }

    // The download's changes reach the registered controller's list: new in front, changed
    // replaced, deleted removed, then one redraw.
    void downloadKeepsListInStep()
    {
        start();
        store(entry("c-b", "Bread"));
        store(entry("c-m", "Milk"));
        ProductsController::attachDownloads();
        // The download hooks work on the controller registered in the container, so a local one
        // like in the other cases would never see the changes.
        ProductsController &c = ProductsController::to();
        waitTask(c.get(QueryParam()));
        const SetDescription set = DownloadSets::describe("product_catalogs");
        QVERIFY(set.openList && set.notify);
        QSignalSpy redrawn(&c, &ProductsController::productListChanged);
        // The list starts as Bread, Milk. Zucchini goes in front, Milk is replaced in its place,
        // Bread is removed, and the change to an unlisted entry is ignored rather than added,
        // which leaves Zucchini, Milk 1L.
        set.openList(SetDescription::Change::Created, entry("c-z", "Zucchini"));
        set.openList(SetDescription::Change::Modified, entry("c-m", "Milk 1L"));
        set.openList(SetDescription::Change::Deleted, entry("c-b", "Bread"));
        set.openList(SetDescription::Change::Modified, entry("c-x", "Not listed"));
        // The single changes stay silent and notify() redraws once, so a large download does not
        // redraw the list for each row.
        QCOMPARE(redrawn.count(), 0);
        set.notify();
        QCOMPARE(redrawn.count(), 1);
        QCOMPARE(names(c), (QStringList{"Zucchini", "Milk 1L"}));
        // The reference c belongs to the container's controller and must not be used after this
        // reset. The hook is still callable because it looks the controller up when it runs.
        Container::instance().reset();
        set.openList(SetDescription::Change::Created, entry("c-y", "Yam")); // no controller: nothing to update
    }

    // The selling-price download follows the registered price controller's rows the same way.
    void priceDownloadKeepsRowsInStep()
    {
        start();
        ProductsController::attachDownloads();
        // Registered before the changes arrive, since the hooks only update a controller they can
        // find.
        SellingPricesController *prices = Container::instance().findOrPut<SellingPricesController>();
        SellingPrice kept;
        kept.id = QStringLiteral("p-1");
        kept.price.amount = 1000;
        prices->setSellingPrices({kept});
        const SetDescription set = DownloadSets::describe("product_prices");
        QSignalSpy redrawn(prices, &SellingPricesController::productListChanged);
        set.openList(SetDescription::Change::Created, parse(R"({"id": "p-2", "price": {"amount": 2000}})"));
        set.openList(SetDescription::Change::Modified, parse(R"({"id": "p-1", "price": {"amount": 1500}})"));
        set.notify();
        // One redraw covers both changes. The new "p-2" stands in front, and "p-1" keeps its place
        // with its amount raised from 1000 to 1500.
        QCOMPARE(redrawn.count(), 1);
        QCOMPARE(prices->sellingPrices().size(), 2);
        QCOMPARE(prices->sellingPrices().first().id, QStringLiteral("p-2"));
        QCOMPARE(prices->sellingPrices().last().price.amount, 1500.0);
        // The row is gone as soon as the change is handed over; notify() is needed only for the
        // redraw.
        set.openList(SetDescription::Change::Deleted, parse(R"({"id": "p-2"})"));
        QCOMPARE(prices->sellingPrices().size(), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// below, after the definition.
QTEST_MAIN(TestProductsController)
#include "tst_productscontroller.moc"
