// The fields of the product menu's pending line: the typed quantity and its delayed commit, the
// discount in its two modes and its caps, the typed price, the unit and tax pickers.
#include "ordermenufixture.h"

#include <QJsonDocument>
#include <QtTest>
#include <cmath>

using namespace menufixture;

// Types texts into the pending line's fields and checks what reaches the line, at once or after a
// delay. Most tests start from openAt, which opens a menu on one item and sets price and quantity;
// price times quantity is the gross that discounts are measured against. The delay runs on the
// fixture's clock, so a test must advance it to let a waiting quantity commit. Pickers are checked
// through what the fixture's screens recorded, then answered by calling the controller with a
// choice.
class TestOrderMenuFields : public QObject
{
    Q_OBJECT
    MenuFixture f;

    OrdersController &cart() { return *f.cart; }
    // Needs an open menu with a pending line, since first() must not be called on an empty list.
    // The reference is fetched anew on each call because a change to the list can leave an older
    // one dangling.
    OrderItems &line() { return cart().menuItems.first(); }

    // A menu on one item at a price, the pending line at a quantity.
    void openAt(double price, double quantity)
    {
        const ProductVariantModel tea = item("i-1", price);
        f.openMenu(tea, entryOf({tea}));
        // Sets the number directly, without the text field and its delay.
        waitTask(cart().setQuantity(quantity, entryOf({tea})));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.dir.isValid());
        f.setUpOnce();
    }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }
    void cleanupTestCase() { DBProvider::db().close(); }

    // Texts typed one after another (each 500 ms apart); the quantity right after the last one
    // and once every delay has run out.
    void quantityInput_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<double>("atOnce");
        QTest::addColumn<double>("afterDelay");
        QTest::newRow("complete number now") << QStringList{"2"} << 2.0 << 2.0;
        QTest::newRow("trailing point after 3 s") << QStringList{"2."} << 1.0 << 2.0;
        QTest::newRow("cleared field gives 0 after 3 s") << QStringList{""} << 1.0 << 0.0;
        // The complete 2.5 is committed at once and has to cancel the waiting "2.", or the line
        // would fall back to 2 when that delay ended.
        QTest::newRow("2. then 2.5: only 2.5") << QStringList{"2.", "2.5"} << 2.5 << 2.5;
        QTest::newRow("cleared, 2., 2.5: no 0 later") << QStringList{"", "2.", "2.5"} << 2.5 << 2.5;
        QTest::newRow("unreadable changes nothing") << QStringList{"2x"} << 1.0 << 1.0;
    }
    void quantityInput()
    {
        QFETCH(QStringList, typed);
        QFETCH(double, atOnce);
        QFETCH(double, afterDelay);
        const ProductVariantModel tea = item("i-1", 10000);
        const Product entry = entryOf({tea});
        f.openMenu(tea, entry);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // The gap is shorter than the 3 s delay, so the earlier text is still waiting when the
            // next one arrives.
            if (i > 0)
                f.clock->advance(500);
            waitTask(cart().setQuantityInput(typed[i], "0", entry, 0));
        }
        QCOMPARE(line().quantity, atOnce);
        // Brings the time since the first text to 2999 ms, just short of its delay. With three
        // texts 1000 ms have already passed and 1999 are added.
        f.clock->advance(2999 - 500 * (typed.size() - 1));
        QCOMPARE(line().quantity, atOnce);
        // Long enough for the delay of the last text to run out as well.
        f.clock->advance(10000);
        // This holds for the cleared field too: a committed 0 leaves the line in the menu, whereas
        // minus removes a line that reaches 0.
        QCOMPARE(cart().menuItems.size(), 1);
        QCOMPARE(line().quantity, afterDelay);
    }

    // A delayed commit never builds a line in a menu that has gone, nor in the next one.
    void delayedCommitAfterClose_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("menu closed") << false;
        QTest::newRow("menu reopened for another item") << true;
    }
    void delayedCommitAfterClose()
    {
        QFETCH(bool, reopen);
        const ProductVariantModel tea = item("i-1", 10000);
        const Product entry = entryOf({tea});
        f.openMenu(tea, entry);
        // The trailing point leaves a commit of 4 waiting while the menu closes.
        waitTask(cart().setQuantityInput("4.", "0", entry, 0));
        QVERIFY(cart().handleBackMenu());
        if (reopen) {
            const ProductVariantModel coffee = item("i-2", 15000);
            // The new menu has a pending line of its own, so a late commit would find something to
            // overwrite; its quantity must stay at 1.
            f.openMenu(coffee, entryOf({coffee}));
        }
        f.clock->advance(3000);
        QCOMPARE(cart().menuItems.size(), reopen ? 1 : 0);
        if (reopen)
            QCOMPARE(line().quantity, 1.0);
        // The outdated commit has to end silently, without the warning for a missing item.
        QCOMPARE(f.variantWarnings(), 0);
    }

    // On desktop systems the menu's field commits to the pending line like everywhere else.
    void desktopMenuCommits()
    {
        // init has already set up the fixture for the default system, so that one is taken down
        // first. The usual cleanup then takes down the second.
        f.tearDown();
        f.setUp(Os::windows);
        const ProductVariantModel tea = item("i-1", 10000);
        const Product entry = entryOf({tea});
        f.openMenu(tea, entry);
        waitTask(cart().setQuantityInput("3", "0", entry, 0));
        QCOMPARE(line().quantity, 3.0);
        // An empty cart shows that the typed 3 went to the pending line and not straight into a
        // cart line.
        QVERIFY(cart().items.isEmpty());
    }

    void discount_data()
    {
        QTest::addColumn<bool>("percent");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        // The gross is 20000 x 3 = 60000, and 10 % of it is 6000.
        QTest::newRow("10 %") << true << 20000.0 << 3.0 << "10" << "rate" << 10.0 << 6000.0;
        QTest::newRow("12.5 % with a point") << true << 20000.0 << 3.0 << "12.5" << "rate" << 12.5 << 7500.0;
        // 2.5 % of 10500 is 262.5, and the half is dropped, not rounded up.
        QTest::newRow("fraction rounded down") << true << 10500.0 << 1.0 << "2.5" << "rate" << 2.5 << 262.0;
        QTest::newRow("empty is 0") << true << 20000.0 << 3.0 << "" << "rate" << 0.0 << 0.0;
        QTest::newRow("rate at most 100") << true << 20000.0 << 3.0 << "150" << "rate" << 100.0 << 60000.0;
        // In amount mode the rate is derived: 6000 of 60000 is 10 %.
        QTest::newRow("amount gives its rate") << false << 20000.0 << 3.0 << "6000" << "amount" << 10.0 << 6000.0;
        QTest::newRow("amount at most the gross") << false << 20000.0 << 3.0 << "70000" << "amount" << 100.0 << 60000.0;
        // The amount is cut to the gross of 0. The rate is then 0 as well, because dividing by
        // that gross would give no finite number.
        QTest::newRow("amount on a gross of 0") << false << 0.0 << 3.0 << "5000" << "amount" << 0.0 << 0.0;
    }
    void discount()
    {
        QFETCH(bool, percent);
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(double, amount);
        openAt(price, quantity);
        // Fixes the gross to the row's own price before the discount is typed; the last row
        // depends on it being exactly 0.
        line().unitPrice = price;
        // The argument is the symbol being left, not the one wanted: passing "%" switches the menu
        // from its starting percent mode to amounts.
        if (!percent)
            cart().changeDiscountSymbol("%");
        cart().setDiscountItem(typed);
        QCOMPARE(line().discount.type, type);
        QCOMPARE(line().discount.rate, rate);
        QCOMPARE(line().discount.amount, amount);
        // The line stays writable: no infinite or undefined figure in its JSON.
        const QJsonObject written = line().toJson().value("discount").toObject();
        // Checked on the value and not in the written text, because Qt writes infinite and NaN
        // numbers as null, which would hide them.
        QVERIFY(std::isfinite(written.value("rate").toDouble()));
        QVERIFY(!QJsonDocument(line().toJson()).toJson().isEmpty());
        QVERIFY(cart().menuLineTotal >= 0);
    }

    void unreadableDiscountChangesNothing()
    {
        openAt(20000, 3);
        cart().setDiscountItem("10");
        // A decimal comma is not read here, although setPriceItem accepts one, so the earlier 10 %
        // of 60000 stays.
        cart().setDiscountItem("1,5");
        QCOMPARE(line().discount.rate, 10.0);
        QCOMPARE(line().discount.amount, 6000.0);
    }

    // An amount above a line's new, lower gross is cut back to it; a rate's amount follows the gross.
    void discountRecappedWhenGrossFalls_data()
    {
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        // The amount starts at 50000 of 60000. Two pieces gross 40000, so it is cut to 40000,
        // which is 100 %.
        QTest::newRow("amount, quantity lowered") << false << "quantity" << "2" << 40000.0 << 100.0;
        QTest::newRow("amount, price lowered") << false << "price" << "Rp 10.000" << 30000.0 << 100.0;
        // 75 % of 60000 is 45000 at first; one piece grosses 20000, so the amount becomes 15000
        // and the rate stays.
        QTest::newRow("rate, quantity lowered") << true << "quantity" << "1" << 15000.0 << 75.0;
    }
    void discountRecappedWhenGrossFalls()
    {
        QFETCH(bool, percent);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, amount);
        QFETCH(double, rate);
        openAt(20000, 3);
        if (!percent)
            cart().changeDiscountSymbol("%");
        cart().setDiscountItem(percent ? "75" : "50000");
        // Built anew with the same item id, so the typed quantity still finds the open line.
        const Product entry = entryOf({item("i-1", 20000)});
        if (field == "quantity")
            waitTask(cart().setQuantityInput(typed, "0", entry, 0));
        else
            cart().setPriceItem(typed);
        QCOMPARE(line().discount.amount, amount);
        QCOMPARE(line().discount.rate, rate);
        QVERIFY(cart().menuLineTotal >= 0);
    }

    void changeDiscountSymbol()
    {
        openAt(20000, 3);
        cart().setDiscountItem("10");
        // Filled by hand so that the switch has a text to clear.
        cart().menuDiscountController = "10";
        const QString currency = GFunction::getCurrencySymbol();
        cart().changeDiscountSymbol("%");
        QCOMPARE(cart().discountSymbol, currency);
        QCOMPARE(cart().menuDiscountController, QString());
        QCOMPARE(line().discount.type, QString("amount"));
        QCOMPARE(line().discount.amount, 0.0);
        // Switching back does not restore the earlier 10 %: each switch starts the discount again
        // from 0.
        cart().changeDiscountSymbol(currency);
        QCOMPARE(cart().discountSymbol, QString("%"));
        QCOMPARE(line().discount.type, QString("rate"));
        QCOMPARE(line().discount.rate, 0.0);
    }

    void price_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("price");
        // Points separate groups and the comma starts the decimals, so this reads as 12500.5.
        // Taking the point for a decimal sign would give a wrong price.
        QTest::newRow("prefix, groups and decimals") << "Rp 12.500,50" << 12500.5;
        QTest::newRow("prefix and groups") << "Rp 12.500" << 12500.0;
        QTest::newRow("comma decimals") << "12,5" << 12.5;
        QTest::newRow("empty is 0") << "" << 0.0;
        QTest::newRow("unreadable keeps the price") << "Rp abc" << 20000.0;
    }
    void price()
    {
        QFETCH(QString, typed);
        QFETCH(double, price);
        openAt(20000, 2);
        cart().setPriceItem(typed);
        // The fallback of -1 keeps a missing price from passing as the 0 expected for an empty
        // field.
        QCOMPARE(line().unitPrice.value_or(-1), price);
        QCOMPARE(cart().menuLineTotal, price * 2);
    }

    // The unit picker lists the item's own unit, then the conversions into it; choosing one prices
    // the line by it when the store holds price levels, and leaves the price when it holds none.
    void unitPicker_data()
    {
        QTest::addColumn<bool>("storeHasLevels");
        QTest::addColumn<double>("boxPrice");
        // One Box is 12 Pcs at 5000 each, so 60000. The stored level belongs to another item:
        // having levels in the store is enough to turn the pricing on.
        QTest::newRow("levels of another item: 12 x Pcs") << true << 60000.0;
        QTest::newRow("no levels at all: price stays") << false << 5000.0;
    }
    void unitPicker()
    {
        QFETCH(bool, storeHasLevels);
        QFETCH(double, boxPrice);
        // Box and Pack convert straight into Pcs. Crate converts into Box, so it must not be
        // offered even though Box leads on to Pcs.
        const QJsonArray conversions{
            QJsonObject{{"unit", unitJson("u-box", "Box")}, {"target", unitJson("u-pcs", "Pcs")}, {"conversion_value", 12}},
            QJsonObject{{"unit", unitJson("u-crate", "Crate")}, {"target", unitJson("u-box", "Box")}, {"conversion_value", 4}},
            QJsonObject{{"unit", unitJson("u-pack", "Pack")}, {"target", unitJson("u-pcs", "Pcs")}, {"conversion_value", 6}}};
        const ProductVariantModel tea = item("i-1", 5000, {{"unit_conversions", conversions}});
        DBProvider &db = DBProvider::db();
        db.productAdd(entryOf({tea}));
        if (storeHasLevels) {
            db.sellingPriceAdd(SellingPrice::fromJson(
                {{"id", "sp-other"}, {"product", QJsonObject{{"id", "i-other"}}}, {"price", QJsonObject{{"amount", 1}}}}));
        }
        f.openMenu(tea, entryOf({tea}));
        cart().openUnitPanel();
        QCOMPARE(f.screens.unitTitle, Lang::t("select") + " " + Lang::t("unit"));
        QCOMPARE(f.screens.unitNames, (QStringList{"Pcs", "Box", "Pack"}));

        // Choices follow the order of the names: index 1 is Box, and index 0 is the item's own
        // unit.
        cart().selectProductBaseUnit(f.screens.unitChoices.at(1));
        QCOMPARE(cart().menuUnitController, QString("Box"));
        QCOMPARE(line().unit->name, QString("Box"));
        QCOMPARE(line().unitPrice.value_or(0), boxPrice);
        QCOMPARE(line().quantity, 1.0); // the quantity is not converted
        QVERIFY(!f.screens.sheetOpen);
        // Going back to the own unit must give 5000 again in both rows, not a figure worked out
        // from the Box price.
        cart().selectProductBaseUnit(f.screens.unitChoices.at(0));
        QCOMPARE(line().unitPrice.value_or(0), 5000.0);
    }

    void taxPickerReplacesEveryTax()
    {
        openAt(10000, 1);
        // Puts a tax on the line beforehand, so a picker that only appended its choice would leave
        // more than one.
        line().taxes.append(SellingTaxes::fromJson({{"id", "t-5"}, {"name", "Local"}, {"rate", 5}}));
        cart().openTaxPanel();
        QCOMPARE(f.screens.taxTitle, Lang::t("select_tax"));
        Tax service = Tax::fromJson({{"id", "t-2"}, {"name", "Service"}, {"code", "SRV"}, {"rate", 2}});
        cart().selectProductTax(service);
        QCOMPARE(cart().menuTaxController, QString("Service"));
        QCOMPARE(line().taxes.size(), 1);
        QCOMPARE(line().taxes.first().id, QString("t-2"));
        QCOMPARE(line().taxes.first().rate, 2);
        QVERIFY(!f.screens.sheetOpen);
    }
};

// A main of its own, so this class is built as a program separate from the other menu tests.
QTEST_GUILESS_MAIN(TestOrderMenuFields)
#include "tst_ordermenufields.moc"
