// The product tiles' operations: the price text, the picture, the status marks, the highlight and
// badge over the cart, a list row's cart control, and the tap on both layouts against the
// recording cart.
#include "modules/order/screens/producttileactions.h"
#include "recordingcart.h"

#include "wait.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Names the item "Tea " plus its id, which never equals the entry's name "Tea". A test that needs
// the two to match sets the name itself. Without selling prices the key holds an empty array; it
// is not missing.
QJsonObject item(const QString &id, double unitPrice, const QList<double> &sellingPrices = {})
{
    QJsonArray prices;
    for (double amount : sellingPrices)
        prices.append(QJsonObject{{"price", QJsonObject{{"amount", amount}}}});
    // The unit price is a plain number, while a selling price is nested as price.amount.
    return {{"id", id}, {"name", "Tea " + id}, {"unit_price", unitPrice}, {"selling_prices", prices},
            {"unit", QJsonObject{{"id", "u-pcs"}, {"name", "Pcs"}}}};
}

// An entry with id e-1 and name "Tea" around the given items. Its own unit_price is a range from
// 100 to 7500, far from the item prices in use, so a text that falls back to it is easy to tell.
QJsonObject entry(const QJsonArray &items, const QJsonObject &extra = {})
{
    QJsonObject e{{"id", "e-1"}, {"name", "Tea"}, {"products", items}, {"unit_price", QJsonObject{{"min", 100}, {"max", 7500}}}};
    // Keys in extra replace the defaults: {"id": "e-2"} gives another entry, while "status" or
    // "variants" is added to the rest.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// The form in which a tile is handed its entry. Each call makes a new map, so the result can also
// serve as an untouched copy to compare with.
QVariantMap map(const QJsonObject &json)
{
    return json.toVariantMap();
}

// Expected texts go through the same formatter as the tiles, so the tests pin which amounts are
// shown and not how money is written. It needs the currency to have been read first.
QString money(double amount)
{
    return GFunction::formatCurrency(amount);
}

// A cart line with the fields the tiles read. With a parent number it is a child line, such as an
// add-on or a package component; without one it stands by itself.
OrderItems line(const QString &itemId, double quantity, qint64 number, std::optional<qint64> parent = std::nullopt)
{
    OrderItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.quantity = quantity;
    l.product->id = itemId;
    return l;
}

// The out-of-stock dialog the cart asks its neighbours for.
class RecordingNeighbours : public OrderNeighbours
{
public:
    // Set back to 0 by init(), so every row counts from the start.
    int outOfStock = 0;
    // Counts the request in place of a dialog, which would need a screen.
    void showModalOutOfStock(bool) override { ++outOfStock; }
};
} // namespace

class TestTileActions : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Handed to every new cart by pointer. As a member it outlives the carts, which go with the
    // container.
    RecordingNeighbours m_neighbours;

    // Valid after init(), which installs a RecordingCart into the emptied container; a cart of
    // another class would make the cast null.
    RecordingCart &cart() { return *qobject_cast<RecordingCart *>(OrdersController::to()); }

private slots:
    // Preferences and the store are pointed at the temporary folder before their first use, so the
    // user's own settings and data are not touched.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath("prefs.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::instance()->setString("currency", R"({"code":"IDR","symbol":"Rp"})");
        // Qt Test calls a _data function before the init() of its first row, and several of them
        // call money(). The currency therefore has to be read here already, and not just in
        // init().
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
    }
    // Runs before every data row. The container is emptied first, and whatever lived in it is then
    // set up again: the cart, its neighbours and the company format.
    void init()
    {
        Container::instance().reset();
        Navigator::instance().reset();
        // The phone's menu tap leads to this route. select() looks at the route's name and
        // argument, so the address need not lead to a real page.
        Navigator::instance().addRoute(Routes::menuProductPortrait, QUrl("qrc:/none.qml"));
        RecordingCart::install();
        // The cart is a new one for each row, so it has to be told its neighbours again.
        cart().setNeighbours(&m_neighbours);
        m_neighbours.outOfStock = 0;
        // Preferences outlive the container reset, so the stock rule is written anew for each row.
        Preferences::instance()->setBool("inventory.is_allow_negative_stock", false);
        // The company format lives in the container: the new one reads the currency again.
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
    }
    // Controllers go before the store is closed, so none is left in the container over a closed
    // database.
    void cleanupTestCase()
    {
        Container::instance().reset();
        Navigator::instance().reset();
        DBProvider::db().close();
    }

    void priceText_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("text");
        // A single item's price is rounded: 12000.6 becomes 12001, the same as its selling price,
        // so one amount is shown and not a range.
        QTest::newRow("rounded unit price equals the only selling price")
            << entry({item("a", 12000.6, {12001})}) << money(12001);
        // The unit price of 10000 lies between the two selling prices, so the lowest and the
        // highest amount give 9000 - 12000.
        QTest::newRow("selling prices around the unit price") << entry({item("a", 10000, {9000, 12000})})
                                                              << money(9000) + " - " + money(12000);
        QTest::newRow("one item without selling prices") << entry({item("a", 4500)}) << money(4500);
        // With no item to price, the text falls back to the max of the entry's own range, 7500,
        // and not to its min of 100.
        QTest::newRow("no item: the entry's highest price") << entry({}) << money(7500);
        // Rounded, both would be 5000 and show as one price. They are not, so 5000 and 5000.4 stay
        // apart and make a range.
        QTest::newRow("two items are not rounded") << entry({item("a", 5000), item("b", 5000.4)})
                                                   << money(5000) + " - " + money(5000.4);
        // All candidates are 15000, so the range closes to a single amount even with two items.
        QTest::newRow("equal candidates of two items") << entry({item("a", 15000), item("b", 15000.0, {15000})}) << money(15000);
        // The item named like an entry with variants is not sold and not priced.
        QJsonObject named = item("a", 1000);
        // Replaces "Tea a" with the entry's exact name, which is what the rule compares.
        named.insert("name", "Tea");
        // The item at 1000 is left out because the entry has variants; 8000 is the one price left,
        // so no range is shown.
        QTest::newRow("item named like the entry left out")
            << entry({named, item("b", 8000)}, {{"variants", QJsonArray{QJsonObject{{"name", "Size"}}}}}) << money(8000);
        // The same two items without variants: 1000 counts again and opens the range.
        QTest::newRow("same name kept without variants") << entry({named, item("b", 8000)}) << money(1000) + " - " + money(8000);
    }
    void priceText()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QString, text);
        ProductTileActions actions;
        // Kept in a variable so that it can be compared after the call with a map made afresh from
        // the same JSON.
        const QVariantMap shown = map(entry);
        QCOMPARE(actions.priceText(shown), text);
        // Drawing changes nothing of the entry.
        QCOMPARE(shown, map(entry));
    }

    // The last item decides.
    void multiPrice_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("multi");
        QTest::newRow("two selling prices") << entry({item("a", 1, {2, 3})}) << true;
        QTest::newRow("one selling price") << entry({item("a", 1, {2})}) << false;
        // Two selling prices on the first item don't count, as the last item has just one.
        QTest::newRow("the first has two, the last one") << entry({item("a", 1, {2, 3}), item("b", 1, {2})}) << false;
        // The reverse of the row before: the first item has no selling price at all, yet the entry
        // is multi-price.
        QTest::newRow("the last has two") << entry({item("a", 1), item("b", 1, {2, 3})}) << true;
        // With no last item to ask, the answer is false.
        QTest::newRow("no items") << entry({}) << false;
    }
    void multiPrice()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(bool, multi);
        QCOMPARE(ProductTileActions().isMultiPrice(map(entry)), multi);
    }

    void picture_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("url");
        const QJsonArray withUrl{QJsonObject{{"url", "http://x/e.png"}}};
        // An attachment that has no url counts as no picture, so the search goes on to the first
        // item.
        const QJsonArray withoutUrl{QJsonObject{{"name", "e.png"}}};
        QJsonObject pictured = item("a", 1);
        pictured.insert("attachments", QJsonArray{QJsonObject{{"url", "http://x/i.png"}}});
        QTest::newRow("the entry's picture first") << entry({pictured}, {{"attachments", withUrl}}) << "http://x/e.png";
        QTest::newRow("no address: the first item's") << entry({pictured}, {{"attachments", withoutUrl}}) << "http://x/i.png";
        QTest::newRow("no attachments: the first item's") << entry({pictured}) << "http://x/i.png";
        // Neither the entry nor its item has attachments: the address is empty, not null or an
        // error.
        QTest::newRow("none") << entry({item("a", 1)}) << "";
    }
    void picture()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QString, url);
        ProductTileActions actions;
        QCOMPARE(actions.pictureUrl(map(entry)), url);
        // Both answers must agree: there is a picture exactly when the address is not empty.
        QCOMPARE(actions.hasPicture(map(entry)), !url.isEmpty());
    }

    void pictureSize_data()
    {
        QTest::addColumn<int>("release");
        QTest::addColumn<int>("size");
        // The two rows sit on either side of the limit: up to release 10 the picture is 120, from
        // 11 it is 300.
        QTest::newRow("Android 10") << 10 << 120;
        QTest::newRow("Android 11") << 11 << 300;
    }
    void pictureSize()
    {
        QFETCH(int, release);
        QFETCH(int, size);
        // The release is read from the cart. init() makes a new cart for each row, so the value
        // does not carry over.
        cart().androidVersion = release;
        QCOMPARE(ProductTileActions().pictureSize(), size);
    }

    // Sold-out marks in any letter case; a tap only without a status or with exactly "available".
    void status_data()
    {
        // A QJsonValue column can hold undefined and null as two separate cases, which a string
        // column could not.
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<bool>("soldOut");
        QTest::addColumn<bool>("available");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false << true;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << true;
        QTest::newRow("available") << QJsonValue("available") << false << true;
        // Neither sold out nor open to a tap: the sold-out mark ignores letter case, but the tap
        // needs exactly "available".
        QTest::newRow("Available") << QJsonValue("Available") << false << false;
        QTest::newRow("sold_out") << QJsonValue("sold_out") << true << false;
        QTest::newRow("SOLD_OUT") << QJsonValue("SOLD_OUT") << true << false;
        // An unknown status gets no sold-out mark, and still takes no tap.
        QTest::newRow("another") << QJsonValue("archived") << false << false;
    }
    void status()
    {
        QFETCH(QJsonValue, status);
        QFETCH(bool, soldOut);
        QFETCH(bool, available);
        QJsonObject e = entry({item("a", 1)});
        // Undefined means that the key is absent, so the entry is left as it is; null is inserted
        // as a real value.
        if (!status.isUndefined())
            e.insert("status", status);
        QCOMPARE(ProductTileActions::isSoldOut(map(e)), soldOut);
        QCOMPARE(ProductTileActions::isAvailable(map(e)), available);
        // The cart is empty here, so the colour comes from the status alone: grey when sold out,
        // white otherwise, even for an entry that takes no tap.
        QCOMPARE(ProductTileActions().tileColor(map(e)), soldOut ? QString("#EDEEF1") : QString("#FFFFFF"));
    }

    // Highlighted with a line of the entry and one item or a package; the badge is whole.
    void highlightAndBadge_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QList<OrderItems>>("lines");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<int>("badge");
        QTest::addColumn<QString>("color");
        const QJsonObject one = entry({item("a", 1)});
        const QJsonObject two = entry({item("a", 1), item("b", 1)});
        // The same two items as the plain entry; just the packages list makes the difference
        // between the third and the fourth row.
        QJsonObject package = two;
        package.insert("packages", QJsonArray{QJsonObject{{"quantity", 1}}});
        // The badge drops the fraction: 2.5 shows as 2, not 3.
        QTest::newRow("2.5 shows 2") << one << QList<OrderItems>{line("a", 2.5, 1)} << true << 2 << "#EBF5FB";
        QTest::newRow("no line") << one << QList<OrderItems>{line("z", 1, 1)} << false << 0 << "#FFFFFF";
        // A line of either item counts for the badge and the colour, but an entry with several
        // items is not highlighted unless it is a package.
        QTest::newRow("two items") << two << QList<OrderItems>{line("b", 3, 1)} << false << 3 << "#EBF5FB";
        QTest::newRow("two items of a package") << package << QList<OrderItems>{line("b", 3, 1)} << true << 3 << "#EBF5FB";
        QTest::newRow("a line with add-ons") << one << QList<OrderItems>{line("a", 1, 1), line("s", 1, 2, 1)} << false << 1
                                             << "#EBF5FB";
    }
    void highlightAndBadge()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QList<OrderItems>, lines);
        QFETCH(bool, highlighted);
        QFETCH(int, badge);
        QFETCH(QString, color);
        // The list is set without an update() call: these functions read the cart at the moment
        // they are called.
        cart().items = lines;
        ProductTileActions actions;
        QCOMPARE(actions.isHighlighted(map(entry)), highlighted);
        QCOMPARE(actions.quantity(map(entry)), badge);
        // The colour follows the badge and not the highlight: the row with two items is not
        // highlighted, yet has the cart colour.
        QCOMPARE(actions.tileColor(map(entry)), color);
    }

    // A tile's cart state follows its own entry's line: a change of another entry's line leaves
    // it untold, so the tile's bindings are not run again for it.
    void tileFollowsItsOwnLine_data()
    {
        QTest::addColumn<QList<OrderItems>>("lines");
        QTest::addColumn<int>("teaTold");
        QTest::addColumn<int>("coffeeTold");
        QTest::addColumn<int>("teaBadge");
        QTest::newRow("a line of coffee") << QList<OrderItems>{line("c", 1, 1)} << 0 << 1 << 0;
        QTest::newRow("a line of tea") << QList<OrderItems>{line("a", 2, 1)} << 1 << 0 << 2;
        QTest::newRow("a line of each") << QList<OrderItems>{line("a", 1, 1), line("c", 1, 2)} << 1 << 1 << 1;
        // The update is sent, but no line differs from before, so neither tile is told.
        QTest::newRow("a redraw with no line") << QList<OrderItems>{} << 0 << 0 << 0;
    }
    void tileFollowsItsOwnLine()
    {
        QFETCH(QList<OrderItems>, lines);
        QFETCH(int, teaTold);
        QFETCH(int, coffeeTold);
        QFETCH(int, teaBadge);
        cart().items.clear();
        ProductTileActions tea;
        ProductTileActions coffee;
        tea.setProperty("entry", map(entry({item("a", 1)})));
        // Needs its own id and name as well as another item; otherwise both tiles would show the
        // same entry e-1.
        coffee.setProperty("entry", map(entry({item("c", 1)}, {{"id", "e-2"}, {"name", "Coffee"}})));
        // The spies start after the entries are set, so a signal from that first setting is not
        // counted. A signal given as text is looked up at run time, which is why isValid() is
        // checked below.
        QSignalSpy teaSpy(&tea, SIGNAL(lineChanged()));
        QSignalSpy coffeeSpy(&coffee, SIGNAL(lineChanged()));
        QVERIFY(teaSpy.isValid() && coffeeSpy.isValid());
        cart().items = lines;
        // Assigning the list tells nobody. This update is what makes the tiles look at the cart
        // again and compare it with what they showed.
        cart().update({QStringLiteral("order_section")});
        QCOMPARE(teaSpy.count(), teaTold);
        QCOMPARE(coffeeSpy.count(), coffeeTold);
        // The quantity is right even for a tile that was not told: with a line of coffee alone,
        // tea stays at 0.
        QCOMPARE(tea.property("inCartQuantity").toInt(), teaBadge);
        QCOMPARE(tea.property("inCart").toBool(), teaBadge > 0);
        QCOMPARE(tea.property("name").toString(), QString("Tea"));
        QCOMPARE(tea.property("price").toString(), money(1));
    }

    // A tile handed the feed's record of an entry shows what one handed its map does: the marks,
    // the price, the picture and the cart's line; the map it reads back (what a tap takes) is the
    // entry's.
    void recordShowsAsTheEntry_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QList<OrderItems>>("lines");
        QJsonObject package = entry({item("a", 1), item("b", 1)});
        package.insert("is_package", true);
        package.insert("packages", QJsonArray{QJsonObject{{"quantity", 1}}});
        QJsonObject noName = entry({item("a", 1)});
        noName.remove("name");
        QTest::newRow("in the cart") << entry({item("a", 2500)}) << QList<OrderItems>{line("a", 2, 1)};
        QTest::newRow("sold out") << entry({item("a", 1)}, {{"status", "SOLD_OUT"}}) << QList<OrderItems>{};
        QTest::newRow("several prices") << entry({item("a", 10000, {9000, 12000})}) << QList<OrderItems>{};
        QTest::newRow("a package in the cart") << package << QList<OrderItems>{line("b", 3, 1)};
        QTest::newRow("a picture") << entry({item("a", 1)}, {{"attachments", QJsonArray{QJsonObject{{"url", "https://x/tea.png"}}}}})
                                   << QList<OrderItems>{};
        QTest::newRow("no name") << noName << QList<OrderItems>{};
    }
    void recordShowsAsTheEntry()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QList<OrderItems>, lines);
        cart().items = lines;
        const Product product = Product::fromJson(entry);
        // The map is made from the parsed product and not from the raw JSON, so both tiles start
        // from the same data and anything the parser drops is missing from both.
        const QVariantMap shown = product.toJson().toVariantMap();
        ProductTileActions byMap;
        byMap.setProperty("entry", shown);
        ProductTileActions byRecord;
        // Set up before the record is handed over: that one step must tell the entry's change
        // exactly once, not once for each property.
        QSignalSpy told(&byRecord, SIGNAL(entryChanged()));
        QVERIFY(told.isValid());
        byRecord.setProperty("record", QVariant::fromValue(product));
        QCOMPARE(told.count(), 1);
        for (const char *name : {"name", "soldOut", "package", "multiPrice", "picture", "price", "inCart", "inCartQuantity", "color"})
            QCOMPARE(byRecord.property(name), byMap.property(name));
        // Compared with the JSON itself, since two tiles that are wrong in the same way would pass
        // the loop above. A missing key reads as false.
        QCOMPARE(byRecord.property("package").toBool(), entry.value("is_package").toBool());
        // A tile that was given a record still hands out a full map, the same as the one made by
        // toJson().
        QCOMPARE(byRecord.property("entry").toMap(), shown);
        // An empty entry (the tile's own default) leaves the record shown.
        byRecord.setProperty("entry", QVariantMap());
        QCOMPARE(byRecord.property("name"), byMap.property("name"));
    }

    // A tile built with the feed's record shows it at once, without showing its own empty entry
    // first; one built with an entry, or with nothing, shows that once.
    void tileBuiltShowsOnce_data()
    {
        QTest::addColumn<QVariantMap>("initial");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        const Product tea = Product::fromJson(entry({item("a", 2500)}));
        QTest::newRow("a record") << QVariantMap{{"record", QVariant::fromValue(tea)}} << "Tea" << money(2500);
        QTest::newRow("an entry") << QVariantMap{{"entry", tea.toJson().toVariantMap()}} << "Tea" << money(2500);
        // The name falls back to "-", while the expected price is whatever priceText() gives for
        // an empty map.
        QTest::newRow("nothing") << QVariantMap{} << "-" << ProductTileActions().priceText({});
    }
    void tileBuiltShowsOnce()
    {
        QFETCH(QVariantMap, initial);
        QFETCH(QString, name);
        QFETCH(QString, price);
        // Makes the type known to QML under the module name that the component's text imports.
        qmlRegisterType<ProductTileActions>("TileActionsTest", 1, 0, "ProductTileActions");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Both bound, as a tile may bind them: its own empty entry and the feed's record.
        component.setData("import QtQuick\nimport TileActionsTest\n"
                          "Item { id: tile; property var entry: ({}); property var record; property int shown: 0\n"
                          "  property alias actions: actions\n"
                          "  ProductTileActions { id: actions; entry: tile.entry; record: tile.record; onEntryChanged: ++tile.shown } }",
                          QUrl("qrc:/TileHost.qml"));
        // The values are set as part of the creation, before the tile is complete; set afterwards,
        // they would come as a second change and raise the count. The caller owns the object, and
        // since it is declared after the engine and the component it is destroyed before them.
        std::unique_ptr<QObject> tile(component.createWithInitialProperties(initial));
        QVERIFY2(tile, qPrintable(component.errorString()));
        // One change for all rows: 0 would mean that the tile without data never showed itself, 2
        // that an empty entry came before the record.
        QCOMPARE(tile->property("shown").toInt(), 1);
        const auto *actions = tile->property("actions").value<QObject *>();
        QCOMPARE(actions->property("name").toString(), name);
        QCOMPARE(actions->property("price").toString(), price);
    }

    // The end of a tablet list row.
    void rowControl_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QList<OrderItems>>("lines");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("count");
        const QJsonObject one = entry({item("a", 1)});
        const QJsonObject two = entry({item("a", 1), item("b", 1)});
        // One item plus a packages list, to be told apart from the plain entry by its component
        // lines.
        QJsonObject package = one;
        package.insert("packages", QJsonArray{QJsonObject{{"quantity", 1}}});
        QTest::newRow("no line") << one << QList<OrderItems>{} << "none" << 0.0 << 0;
        // The stepper keeps the fraction, 2.5, where the tile's badge would show 2.
        QTest::newRow("one item, one line") << one << QList<OrderItems>{line("a", 2.5, 1)} << "stepper" << 2.5 << 1;
        // One line is not enough for a stepper: with two items in the entry the row offers the
        // list of items.
        QTest::newRow("two items, one line") << two << QList<OrderItems>{line("b", 1, 1)} << "items" << 1.0 << 1;
        QTest::newRow("one item with add-on lines") << one << QList<OrderItems>{line("a", 1, 1), line("s", 1, 2, 1), line("a", 2, 3)}
                                                    << "items" << 1.0 << 2;
        // The component "c" is a child line too, but for a package it does not turn the stepper
        // into a list: one line with quantity 4.
        QTest::newRow("a package with its components") << package << QList<OrderItems>{line("a", 4, 1), line("c", 4, 2, 1)}
                                                       << "stepper" << 4.0 << 1;
    }
    void rowControl()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QList<OrderItems>, lines);
        QFETCH(QString, kind);
        QFETCH(double, quantity);
        QFETCH(int, count);
        // Set before the call, as the control is worked out from the cart's lines on the spot.
        cart().items = lines;
        const QVariantMap control = ProductTileActions().rowControl(map(entry));
        QCOMPARE(control.value("kind").toString(), kind);
        QCOMPARE(control.value("quantity").toDouble(), quantity);
        QCOMPARE(control.value("count").toInt(), count);
    }

    // " items": the entry's lines are the listed ones; the panel grows to 100 a line, four at most.
    void showLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("height");
        // A base of 100 plus 100 for the line makes 200.
        QTest::newRow("one") << 1 << 200.0;
        // Six lines count as four: 100 + 4 * 100 = 500, where 700 would be the height without the
        // limit.
        QTest::newRow("six") << 6 << 500.0;
    }
    void showLines()
    {
        QFETCH(int, lines);
        QFETCH(double, height);
        // Alternates between the entry's two items, starting with "b". No line has a parent, so
        // all of them count towards the height.
        for (int i = 0; i < lines; ++i)
            cart().items.append(line(i % 2 ? "a" : "b", 1, i + 1));
        ProductTileActions().showLines(map(entry({item("a", 1), item("b", 1)})));
        // The entry is left in the cart as the selected product, which tells the panel whose lines
        // to list.
        QCOMPARE(cart().selectedProduct.id.value_or(QString()), QString("e-1"));
        QCOMPARE(Container::instance().findOrPut<PanelGlobalController>()->maxHeight(), height);
    }

    // The tap on both layouts: the tablet's menu is the side sheet, the phone's the menu page.
    void select_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("inStock");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("menuPage");
        QTest::addColumn<int>("outOfStock");
        using O = ProductTileActions::Outcome;
        const QJsonArray oneItem{item("a", 1)};
        const QJsonObject addOns{{"add_ons", QJsonArray{QJsonObject{{"catalog", QJsonObject{{"name", "Sugar"}}}}}}};
        // A tap that adds always clears the earlier choice and checks the stock before plusItems.
        const QStringList added{"clearAllChoosedItems", "hasPassedControllingStock", "plusItems"};
        // The same start, cut off by the stock check, so plusItems never follows.
        const QStringList refused{"clearAllChoosedItems", "hasPassedControllingStock"};
        // Every case is built for both layouts. The layout goes in front of the row's name, so a
        // failure tells which one broke.
        for (const QString &layout : {QStringLiteral("tablet"), QStringLiteral("phone")}) {
            const bool phone = layout == u"phone";
            const QByteArray l = layout.toUtf8() + ": ";
            QTest::newRow(l + "one item adds") << layout << entry(oneItem) << true << int(O::Added) << added << false << 0;
            // No call at all, not even the clearing: the status is checked before the cart is
            // touched.
            QTest::newRow(l + "sold out does nothing")
                << layout << entry(oneItem, {{"status", "sold_out"}}) << true << int(O::Nothing) << QStringList{} << false << 0;
            QTest::newRow(l + "Available does nothing")
                << layout << entry(oneItem, {{"status", "Available"}}) << true << int(O::Nothing) << QStringList{} << false << 0;
            // The outcome is the same on both layouts, but the dialog takes different ways: the
            // tablet's shows up among the cart's recorded calls, the phone's goes to the
            // neighbours and is counted there. The add-ons don't lead to the menu once the stock
            // is refused.
            QTest::newRow(l + "one item with add-ons, refused stock: only the dialog")
                << layout << entry(oneItem, addOns) << false << int(O::OutOfStock)
                << (phone ? refused : refused + QStringList{"ModalOutOfStock"}) << false << (phone ? 1 : 0);
            // Both layouts first clear the choice, set the chosen item and set the counter. The
            // phone then goes to the menu page; the tablet opens its sheet through the cart and
            // clears the choice once more afterwards.
            QTest::newRow(l + "several items: the menu with no item chosen")
                << layout << entry({item("a", 1), item("b", 2)}) << true << int(O::Menu)
                << (phone ? QStringList{"clearAllChoosedItems", "setChosenItem", "addCounter"}
                          : QStringList{"clearAllChoosedItems", "setChosenItem", "addCounter", "ShowMenuProductLandscape",
                                        "clearAllChoosedItems"})
                << phone << 0;
            // An entry left without items (its only item named like it) takes no tap, add-ons or not.
            QTest::newRow(l + "no items with add-ons") << layout << entry({}, addOns) << true << int(O::Nothing) << QStringList{}
                                                       << false << 0;
        }
    }
    void select()
    {
        QFETCH(QString, layout);
        QFETCH(QJsonObject, entry);
        QFETCH(bool, inStock);
        QFETCH(int, outcome);
        QFETCH(QStringList, calls);
        QFETCH(bool, menuPage);
        QFETCH(int, outOfStock);
        // Refused stock is made by tracking the first item as inventory. item() gives no stock
        // figure and init() disallows negative stock, so the check has nothing to sell from.
        if (!inStock) {
            QJsonArray items = entry.value("products").toArray();
            QJsonObject first = items.first().toObject();
            first.insert("is_tracked_as_inventory", true);
            // JSON arrays and objects are copied by value, so the changed item has to be put back
            // into the array, and the array into the entry.
            items.replace(0, first);
            entry.insert("products", items);
        }
        ProductTileActions actions;
        const auto got = waitTask(actions.selectProduct(Product::fromJson(entry), layout));
        // Cast because the data column holds the outcome as an int.
        QCOMPARE(int(got), outcome);
        QTRY_COMPARE(cart().callNames(), calls);
        QCOMPARE(m_neighbours.outOfStock, outOfStock);
        // Compares two booleans, so it also fails when the menu page opens in a row that does not
        // expect it.
        QCOMPARE(Navigator::instance().currentName() == Routes::menuProductPortrait, menuPage);
        if (menuPage) {
            const QVariantMap args = Navigator::instance().currentArgument().toMap();
            QCOMPARE(args.value("product").toMap().value("id").toString(), QString("e-1"));
            // Both halves are needed: value() of a missing key is null as well, so contains()
            // shows that the key was really passed.
            QVERIFY(args.contains("orderItem") && args.value("orderItem").isNull());
            QCOMPARE(args.value("isEditModal").toBool(), false);
        }
    }

    // Minus: the first item one down, then one unit less for the promotions.
    void minus()
    {
        // Fetched after init() has emptied the container, so it starts without chosen products and
        // is the one that the tap down reaches.
        ProductDiscountController *engine = ProductDiscountController::to();
        const Product e = Product::fromJson(entry({item("a", 1), item("b", 1)}));
        // Gives the promotions one unit of the entry, so that there is something to take away.
        waitTask(engine->addChooseProduct(e));
        QCOMPARE(engine->chosenProducts().size(), 1);
        // A quantity of 2 leaves 1 after the step, so the line stays in the cart and its new
        // quantity can be read.
        cart().items = {line("a", 2, 1)};
        // The entry has two items, but "a", the first, is the one that goes down.
        waitTask(ProductTileActions().minusQuantity(e));
        QCOMPARE(cart().items.size(), 1);
        QCOMPARE(cart().items.first().quantity, 1.0);
        // One unit was put in and one is taken out, so the promotions' list is empty again while
        // the cart still holds its line.
        QCOMPARE(engine->chosenProducts().size(), 0);
    }
};

// Creates the application and runs the slots. The moc output is included below because the class
// is declared in a .cpp.
QTEST_MAIN(TestTileActions)
#include "tst_tileactions.moc"
