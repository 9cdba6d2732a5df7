// The start-selling picker's choice against the recording cart, and the list's edit with every
// price row of an only item.
#include "modules/product/productlistactions.h"
#include "modules/order/controllers/productpicker.h"
#include "recordingcart.h"
#include "modules/product/controllers/productdiscountcontroller.h"

#include "jsontext.h"
#include "wait.h"

#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An entry with one item per {id, tracked, on_hand}; add-ons when asked.
QJsonObject entry(const QJsonValue &status, const QJsonArray &items, bool addOns = false)
{
    // Every entry has the id e-1, which selectProduct later looks for among the chosen products.
    QJsonObject e{{"id", "e-1"}, {"name", "Tea"}, {"products", items}};
    // An undefined status leaves the key out altogether, so the row for an entry with no status
    // tests an absent key and not a null or empty one.
    if (!status.isUndefined())
        e.insert("status", status);
    if (addOns)
        e.insert("add_ons", QJsonArray{QJsonObject{{"catalog", QJsonObject{{"name", "Sugar"}}}}});
    return e;
}
QJsonObject item(const QString &id, bool tracked, double onHand)
{
    // The stock is a double so that a row can hold half a unit. The unit is the same for each
    // item, which leaves tracking and stock as the only differences that matter to the choice.
    return {{"id", id}, {"name", "Tea " + id}, {"is_tracked_as_inventory", tracked},
            {"quantity", QJsonObject{{"on_hand", onHand}}}, {"unit", QJsonObject{{"id", "u-pcs"}, {"name", "Pcs"}}}};
}
} // namespace

// Drives the picker and the list actions found in the container over a cart that records the names
// and arguments of its calls. A row passes only when the recorded names equal the expected list in
// content and order, so a skipped stock gate or a late clear shows up even where the outcome is
// right.
class TestProductPicker : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Holds only once init has installed the recording cart: with any other controller in place
    // the cast yields null, and there would be nothing to dereference.
    RecordingCart &cart() { return *qobject_cast<RecordingCart *>(OrdersController::to()); }
    ProductDiscountController &discounts() { return *Container::instance().findOrPut<ProductDiscountController>(); }

private slots:
    void initTestCase()
    {
        // Preferences and database both go into the temporary folder, set before a test first uses
        // them, so no run reads or changes the settings of the machine it runs on.
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath("prefs.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void init()
    {
        // The reset comes before the install and the registration. The other way round it would
        // empty the container of the controllers the tests fetch with find and dereference
        // unchecked.
        Container::instance().reset();
        Navigator::instance().reset();
        RecordingCart::install();
        registerProductListControllers();
        // Each row starts with negative stock refused, because selectProduct writes this
        // preference and the file behind it is shared by all rows.
        Preferences::instance()->setBool("inventory.is_allow_negative_stock", false);
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void selectProduct_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("negativeStock");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("calls");

        using O = ProductPicker::Outcome;
        // The three usual call sequences share their start. After the clear and the stock gate, an
        // entry that passes ends in plusItems and one that fails ends in the out-of-stock modal,
        // with nothing added.
        const QStringList added{"clearAllChoosedItems", "hasPassedControllingStock", "plusItems"};
        const QStringList outOfStock{"clearAllChoosedItems", "hasPassedControllingStock", "ModalOutOfStock"};
        const QJsonArray oneEmpty{item("p-1", true, 0)};
        // Negative stock is allowed here, so the empty stock cannot be what stops the choice. The
        // empty call list shows that the status is checked before the cart is even cleared.
        QTest::newRow("sold out closes and adds nothing") << entry("sold_out", oneEmpty) << true << int(O::Nothing) << QStringList{};
        QTest::newRow("a status is compared exactly") << entry("Available", oneEmpty) << true << int(O::Nothing) << QStringList{};
        QTest::newRow("no stock, negative stock refused") << entry("available", oneEmpty) << false << int(O::OutOfStock) << outOfStock;
        QTest::newRow("no stock, negative stock allowed") << entry("available", oneEmpty) << true << int(O::Added) << added;
        // The item is tracked and 0.5 is on hand: above zero, yet less than the one unit a choice
        // adds, so the gate refuses it. The next row, with exactly 1, passes.
        QTest::newRow("half a unit is not one") << entry("available", {item("p-1", true, 0.5)}) << false << int(O::OutOfStock) << outOfStock;
        QTest::newRow("one on hand") << entry("available", {item("p-1", true, 1)}) << false << int(O::Added) << added;
        // Stock of -3 with negative stock refused would fail a tracked item. Untracked, it still
        // goes through the gate call and is added.
        QTest::newRow("untracked item") << entry("available", {item("p-1", false, -3)}) << false << int(O::Added) << added;
        QTest::newRow("no status counts as available") << entry(QJsonValue::Undefined, {item("p-1", false, 0)}) << false << int(O::Added) << added;
        // All three items are empty and negative stock is refused, yet the menu opens:
        // hasPassedControllingStock is absent from the calls. The second clear follows the menu,
        // so what was prepared for it does not stay in the cart.
        QTest::newRow("three items: the menu, no stock gate")
            << entry("available", {item("p-1", true, 0), item("p-2", true, 0), item("p-3", true, 0)}) << false << int(O::Menu)
            << QStringList{"clearAllChoosedItems", "setChosenItem", "addCounter", "ShowMenuProductLandscape", "clearAllChoosedItems"};
        // Add-ons send even a single item to the menu, but with 4 on hand it passes the gate
        // first. The item is then set through setProductVariant, where the entry of three items
        // uses setChosenItem.
        QTest::newRow("one item with add-ons: gate, then the menu with the item")
            << entry("available", {item("p-1", true, 4)}, true) << false << int(O::Menu)
            << QStringList{"clearAllChoosedItems", "hasPassedControllingStock", "setProductVariant", "addCounter",
                           "ShowMenuProductLandscape", "clearAllChoosedItems"};
        QTest::newRow("one item with add-ons out of stock") << entry("available", oneEmpty, true) << false << int(O::OutOfStock) << outOfStock;
        // The status lets the entry through, so the clear happens, unlike in the sold-out row.
        // With no item to take, the choice ends there, without a gate call or a modal.
        QTest::newRow("no items") << entry("available", {}) << true << int(O::Nothing) << QStringList{"clearAllChoosedItems"};
    }
    void selectProduct()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(bool, negativeStock);
        QFETCH(int, outcome);
        QFETCH(QStringList, calls);
        Preferences::instance()->setBool("inventory.is_allow_negative_stock", negativeStock);
        ProductPicker &picker = *Container::instance().find<ProductPicker>();

        // The wait runs the choice to its end, so the calls compared below are the complete list
        // and not a part of it.
        const ProductPicker::Outcome got = waitTask(picker.selectProduct(Product::fromJson(entry)));

        QCOMPARE(int(got), outcome);
        QCOMPARE(cart().callNames(), calls);
        // Only an entry put into the cart is matched against the promotions.
        QCOMPARE(discounts().chosenProducts().size(), outcome == int(ProductPicker::Outcome::Added) ? 1 : 0);
        // The rows that add nothing leave this list empty, and first() may not be called on an
        // empty list.
        if (!discounts().chosenProducts().isEmpty())
            QCOMPARE(discounts().chosenProducts().first().id.value_or(QString()), QString("e-1"));
        // The menu of an entry with one item starts on that item.
        for (const QVariant &c : cart().calls()) {
            const QVariantMap call = c.toMap();
            if (call.value("call") == "setProductVariant")
                QCOMPARE(call.value("arg").toMap().value("id").toString(), QString("p-1"));
        }
    }

    // The ways to choose: what each adds around the choice itself.
    void waysToChoose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QStringList>("calls");
        const QStringList choice{"clearAllChoosedItems", "hasPassedControllingStock", "plusItems"};
        QTest::newRow("phone or tablet row") << "tap" << true << choice;
        // With new rows on, the conversion is reset after the condition check, at the end of the
        // choice. Enter, two rows below, resets it before the choice starts, so the two lists
        // differ in order as well as in content.
        QTest::newRow("desktop row, new rows on")
            << "desktop" << true << choice + QStringList{"checkIsAddNewRowCondition", "setChosenUnitConversion"};
        QTest::newRow("desktop row, new rows off") << "desktop" << false << choice + QStringList{"checkIsAddNewRowCondition"};
        QTest::newRow("enter") << "enter" << false << QStringList{"setChosenUnitConversion"} + choice;
        QTest::newRow("unit chip") << "unit" << false << choice + QStringList{"selectProductBaseUnitDesktop"};
    }
    void waysToChoose()
    {
        QFETCH(QString, way);
        QFETCH(bool, newRow);
        QFETCH(QStringList, calls);
        // The setting is stored as text in the local database, which init does not empty. Each row
        // therefore writes its own value, before the picker is used.
        DBProvider::db().settingTransactionSave(TransactionSetting::fromJson({{"key", "new_row"}, {"value", newRow ? "true" : "false"}}));
        ProductPicker &picker = *Container::instance().find<ProductPicker>();
        const QVariantMap e = entry("available", {item("p-1", false, 2)}).toVariantMap();
        // One box converts to the item's own unit, u-pcs. Only the unit chip's row hands this
        // conversion to the picker.
        const QVariantMap box{{"id", "uc-1"}, {"unit", QVariantMap{{"id", "u-box"}, {"name", "Box"}}},
                              {"target", QVariantMap{{"id", "u-pcs"}, {"name", "Pcs"}}}};

        if (way == "tap")
            picker.tapRow(e);
        else if (way == "desktop")
            picker.tapDesktopRow(e);
        else if (way == "enter")
            picker.enter(e);
        else
            picker.tapUnit(e, box);

        // The ways to choose are started without a result to wait for, so the comparison is
        // retried until the calls match or the time runs out.
        QTRY_COMPARE(cart().callNames(), calls);
        // Reading the last call is in order because the comparison above has passed and each
        // expected list has at least three names. For the unit chip it is
        // selectProductBaseUnitDesktop, whose argument must carry the box.
        const QVariantMap last = cart().calls().last().toMap();
        if (way == "unit")
            QCOMPARE(last.value("arg").toMap().value("conversion").toMap().value("unit").toMap().value("name").toString(), QString("Box"));
        // The conversion the picker sets is an empty one.
        for (const QVariant &c : cart().calls()) {
            if (c.toMap().value("call") == "setChosenUnitConversion")
                QVERIFY(c.toMap().value("arg").toMap().value("unit").toMap().value("id").toString().isEmpty());
        }
    }

    // The edit of an entry with one item carries every local price row of that item, not a first
    // page found by text containment.
    void editCarriesEveryPriceRow_data()
    {
        QTest::addColumn<QJsonArray>("items");
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("fromSheet");
        QTest::newRow("one item, eleven rows") << QJsonArray{item("p-1", false, 0)} << false << "/product/products_form_view" << 11 << false;
        QTest::newRow("a package") << QJsonArray{item("p-1", false, 0)} << true << "/package_form_view" << 11 << false;
        // The eleven rows of p-1 are in the database here too, so the 0 shows that they were not
        // read for an entry with more than one item.
        QTest::newRow("two items load no prices") << QJsonArray{item("p-1", false, 0), item("p-2", false, 0)} << false
                                                  << "/product/products_form_view" << 0 << false;
        QTest::newRow("from the options sheet: no download") << QJsonArray{item("p-1", false, 0)} << false
                                                             << "/product/products_form_view" << 11 << true;
    }
    void editCarriesEveryPriceRow()
    {
        QFETCH(QJsonArray, items);
        QFETCH(bool, package);
        QFETCH(QString, route);
        QFETCH(int, rows);
        QFETCH(bool, fromSheet);
        DBProvider &db = DBProvider::db();
        // Rows of the table share one database, so the prices of the row before are removed first.
        db.deleteAll();
        // Gives p-1 the rows sp-0 to sp-10, priced 1,000 to 11,000.
        for (int i = 0; i < 11; ++i)
            db.sellingPriceAdd(SellingPrice::fromJson(parse(QStringLiteral(R"({"id":"sp-%1","product":{"id":"p-1"},"price":{"amount":%2}})")
                                                                .arg(i).arg(1000 * (i + 1)).toUtf8())));
        // Another item whose id holds "p-1".
        db.sellingPriceAdd(SellingPrice::fromJson(parse(R"({"id":"sp-x","product":{"id":"p-10"},"price":{"amount":5}})")));
        QStringList downloads;
        ProductListActions::setDownloader([&downloads](QString set) -> QCoro::Task<> {
            downloads << set;
            co_return;
        });
        Navigator::instance().addRoute(route, QUrl("qrc:/none.qml"));
        QJsonObject e = entry("available", items);
        e.insert("is_package", package);
        ProductListActions &actions = *Container::instance().find<ProductListActions>();
        // The spy is attached before the edit starts, so a signal sent too early is counted as
        // well.
        QSignalSpy edited(&actions, &ProductListActions::edited);

        actions.editProduct(e.toVariantMap(), fromSheet);

        QTRY_COMPARE(Navigator::instance().currentName(), route);
        const QVariantList sent = Navigator::instance().currentArgument().toMap().value("products").toList();
        QCOMPARE(sent.size(), items.size());
        // Twelve price rows are stored in all. The one of p-10 must not be among those sent, so a
        // match by contained text would give 12 here and not 11.
        QCOMPARE(sent.first().toMap().value("selling_prices").toList().size(), rows);
        QVERIFY(edited.isEmpty()); // the list reads page 1 only once the form has closed
        // Closing the form is what lets the edit go on to its signal. That happens a little later,
        // hence the retried comparison that follows.
        Navigator::instance().close();
        QTRY_COMPARE(edited.size(), 1);
        QCOMPARE(edited.first().first().toBool(), fromSheet);
        // By now the edit has signalled its end, so the list is final: one product_catalogs
        // download from the list, none from the options sheet.
        QCOMPARE(downloads, fromSheet ? QStringList{} : QStringList{"product_catalogs"});
    }
};

QTEST_MAIN(TestProductPicker)
#include "tst_productpicker.moc"
