// The product menu's variant choice: the option statuses of the phone chooser tap by tap, the
// landscape chooser's picks, and the chosen item filling the pending line (stock gate included).
#include "ordermenufixture.h"

#include <QtTest>

using namespace menufixture;

namespace {

// Ids are derived from the names: option("S", "Size") gives "opt-S" in "cat-Size". Items and entry
// axes are both built here, so the same option has equal ids on both sides.
QJsonObject option(const QString &name, const QString &category)
{
    return {{"id", "opt-" + name}, {"code", name}, {"name", name},
            {"category", QJsonObject{{"id", "cat-" + category}, {"name", category}}}};
}

// Items S-Red, M-Red and L-Blue of an entry with the categories Size and Color.
ProductVariantModel sized(const QString &size, const QString &color, double price)
{
    // sized("S", "Red", ...) gets the id "i-S-Red", the form in which the tests below name the
    // expected item.
    const QString id = "i-" + size + "-" + color;
    return item(id, price, {{"variants", QJsonArray{option(size, "Size"), option(color, "Color")}}});
}

// The axes offer 3 sizes and 2 colors, 6 combinations, while the tests pass only 3 items. The
// combinations with no item are what bring out the "disabled" status.
Product clothing(const QList<ProductVariantModel> &items)
{
    const QJsonArray axes{QJsonObject{{"category", QJsonObject{{"id", "cat-Size"}, {"name", "Size"}}},
                                      {"options", QJsonArray{option("S", "Size"), option("M", "Size"), option("L", "Size")}}},
                          QJsonObject{{"category", QJsonObject{{"id", "cat-Color"}, {"name", "Color"}}},
                                      {"options", QJsonArray{option("Red", "Color"), option("Blue", "Color")}}}};
    return entryOf(items, axes);
}

// Fixes the order of every status list in this class; the expected lists are compared by position,
// so a change here means changing them all.
const QStringList kOptions{"S", "M", "L", "Red", "Blue"};

} // namespace

// The tests drive the cart directly, with no page, and read back three things that must agree: the
// option statuses, the chosen item and the pending line in `menuItems`.
class TestOrderMenuVariants : public QObject
{
    Q_OBJECT
    MenuFixture f;
    QList<ProductVariantModel> m_items;
    Product m_entry;

    OrdersController &cart() { return *f.cart; }

    // Returns a copy of the option as it stands now, so it has to be fetched again after each tap.
    // The search goes by name across all categories and the first match wins, so option names must
    // differ between Size and Color.
    Variant shown(const QString &name)
    {
        for (const QList<Variant> &group : std::as_const(cart().variantsByCategory)) {
            for (const Variant &v : group) {
                if (v.name == name)
                    return v;
            }
        }
        return {};
    }
    QStringList statuses()
    {
        QStringList out;
        for (const QString &name : kOptions)
            out << shown(name).status;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.dir.isValid());
        f.setUpOnce();
    }
    void init()
    {
        f.setUp();
        // Built anew for each test; tests pick items by position: 0 is S-Red, 1 is M-Red, 2 is
        // L-Blue.
        m_items = {sized("S", "Red", 10000), sized("M", "Red", 12000), sized("L", "Blue", 14000)};
        m_entry = clothing(m_items);
    }
    void cleanup() { f.tearDown(); }
    void cleanupTestCase() { DBProvider::db().close(); }

    void groupsByCategoryName()
    {
        f.openMenu(ProductVariantModel{}, m_entry);
        cart().initVariant(m_entry, std::nullopt);
        // Groups come out by name, Color before Size, although the entry lists Size first. Inside
        // a group the entry's order stays: S, M, L, not alphabetical.
        QCOMPARE(cart().variantsByCategory.keys(), (QStringList{"Color", "Size"}));
        QStringList sizes;
        for (const Variant &v : cart().variantsByCategory.value("Size"))
            sizes << v.name;
        QCOMPARE(sizes, (QStringList{"S", "M", "L"}));
        QCOMPARE(statuses(), (QStringList{"", "", "", "", ""}));
    }

    // Options S, M, L, Red, Blue after each tap, and the item chosen ("" for none).
    void chooseVariant_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("chosen");
        // L has no Red item and is disabled. Blue, in the tapped option's own category, stays free
        // so that the color can be switched.
        QTest::newRow("Red") << QStringList{"Red"} << QStringList{"", "", "disabled", "selected", ""} << "";
        // S exists only in Red, so Blue is disabled. L loses its disabled mark although Red is
        // still selected, which leaves the size free to change.
        QTest::newRow("Red, S") << QStringList{"Red", "S"} << QStringList{"selected", "", "", "selected", "disabled"}
                                << "i-S-Red";
        // L comes only in Blue, so the tap drops Red and selects Blue by itself; the item is
        // complete without a tap on Blue.
        QTest::newRow("Red, S, L") << QStringList{"Red", "S", "L"}
                                   << QStringList{"", "", "selected", "disabled", "selected"} << "i-L-Blue";
        // Tapping the selected Blue takes it back: L stays selected and Red stays disabled, but
        // with one category open there is no item any more.
        QTest::newRow("Red, S, L, Blue") << QStringList{"Red", "S", "L", "Blue"}
                                         << QStringList{"", "", "selected", "disabled", ""} << "";
        QTest::newRow("a selected option again with no other pick") << QStringList{"Red", "Red"}
                                                                    << QStringList{"", "", "", "", ""} << "";
    }
    void chooseVariant()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, expected);
        QFETCH(QString, chosen);
        f.openMenu(ProductVariantModel{}, m_entry);
        cart().initVariant(m_entry, std::nullopt);
        // Each tap is awaited before the next option is looked up, since it must carry the status
        // the previous tap left.
        for (const QString &tap : taps)
            waitTask(cart().chooseVariant(shown(tap)));
        QCOMPARE(statuses(), expected);
        QCOMPARE(cart().selectedVariantProduct.id.value_or(QString()), chosen);
        const OrderItems &line = cart().menuItems.first();
        if (chosen.isEmpty()) {
            QVERIFY(!line.product.has_value()); // no item: the pending line is emptied
            // The fallback of -1 tells a missing price from a price set to zero; only the latter
            // passes.
            QCOMPARE(line.unitPrice.value_or(-1), 0.0);
        } else {
            QCOMPARE(line.product->id, chosen);
        }
    }

    // Opening an edited line marks M and Red as selected but disables nothing: Blue stays free
    // although no M-Blue item exists, unlike after a tap.
    void editedLineMarksItsOptions()
    {
        OrderItems edited = cartLine(3, std::nullopt, "i-M-Red", 1, 12000);
        waitTask(cart().addAllItems(edited, m_items.at(1)));
        cart().initVariant(m_entry, edited);
        QCOMPARE(statuses(), (QStringList{"", "selected", "", "selected", ""}));
    }

    void landscapePicks()
    {
        f.openMenu(ProductVariantModel{}, m_entry);
        cart().resetSelectedVariants();
        IdCodeNameGeneral size = IdCodeNameGeneral::fromJson({{"id", "cat-Size"}, {"name", "Size"}});
        IdCodeNameGeneral color = IdCodeNameGeneral::fromJson({{"id", "cat-Color"}, {"name", "Color"}});
        waitTask(cart().selectVariant(size, VariantOptions::fromJson(option("S", "Size")), m_entry));
        // S has a single item, S-Red, yet one pick is not enough: a choice is needed in both
        // categories.
        QVERIFY(!cart().selectedVariantProduct.id.has_value());
        waitTask(cart().selectVariant(color, VariantOptions::fromJson(option("Red", "Color")), m_entry));
        QCOMPARE(cart().selectedVariantProduct.id.value_or(QString()), QString("i-S-Red"));
        QCOMPARE(cart().menuItems.first().product->id, QString("i-S-Red"));

        // L replaces S within Size, so there are still 2 picks, not 3. L with Red matches no item,
        // so the chosen item is cleared; the phone chooser would have switched to Blue instead.
        waitTask(cart().selectVariant(size, VariantOptions::fromJson(option("L", "Size")), m_entry));
        QCOMPARE(cart().selectedVariants.size(), 2);
        QVERIFY(!cart().selectedVariantProduct.id.has_value());
        QCOMPARE(cart().menuItems.first().product->id, QString("i-S-Red")); // the line keeps what it had
    }

    // The chosen item fills the pending line: its reference, unit, price and default tax (the
    // outlet's when it has none), and the unit and tax fields; chosen before the menu opens, the
    // fields are set all the same.
    void chosenItemFillsLine()
    {
        cart().outlet = Outlet::fromJson(
            {{"id", "o-1"}, {"setting", QJsonObject{{"tax", QJsonObject{{"id", "t-ppn"}, {"name", "PPN"}, {"rate", 11}}}}}});
        const QJsonArray conversions{
            QJsonObject{{"unit", unitJson("u-pcs", "Pcs")}, {"target", unitJson("u-pcs", "Pcs")}, {"conversion_value", 1}}};
        // The empty tax list is what makes the outlet's tax apply; the unit comes from the item's
        // conversions.
        const ProductVariantModel plain =
            item("i-plain", 8000, {{"selling_taxes", QJsonArray{}}, {"unit_conversions", conversions}});
        cart().clearAllChoosedItems();
        // No pending line has been opened in this test yet, so the fields checked next are filled
        // from the item alone. `addCounter` then opens the line, which must take over the item
        // already chosen.
        waitTask(cart().applyProductVariant(plain));
        QCOMPARE(cart().menuUnitController, QString("Pcs"));
        QCOMPARE(cart().menuTaxController, QString("PPN"));
        QCOMPARE(cart().menuPriceController, GFunction::formatCurrencyWithoutSymbol(8000));
        waitTask(cart().addCounter(entryOf({plain})));
        // Taken only after `addCounter`, since that call sets up the line being read.
        const OrderItems &line = cart().menuItems.first();
        QCOMPARE(line.product->id, QString("i-plain"));
        QCOMPARE(line.unit->id, QString("u-pcs"));
        QCOMPARE(line.unitPrice.value_or(0), 8000.0);
        QCOMPARE(line.taxes.size(), 1);
        QCOMPARE(line.taxes.first().id, QString("t-ppn"));
        QCOMPARE(line.parentProductId, QString("e-1"));
    }

    // An item out of stock opens the dialog; the one chosen before stays and is put back.
    void outOfStockKeepsEarlierItem()
    {
        // The gate needs this setting off and, below, an item tracked as inventory with too little
        // on hand.
        Preferences::instance()->setBool("inventory.is_allow_negative_stock", false);
        f.openMenu(m_items.at(0), m_entry);
        ProductVariantModel soldOut = sized("M", "Red", 12000);
        soldOut.isTrackedAsInventory = true;
        // Half a unit rather than none: a remainder smaller than one piece counts as out of stock
        // too.
        soldOut.quantity.onHand = 0.5;
        waitTask(cart().applyProductVariant(soldOut));
        QCOMPARE(f.screens.outOfStock, 1);
        QCOMPARE(cart().selectedVariantProduct.id.value_or(QString()), QString("i-S-Red"));
        QCOMPARE(cart().menuItems.first().product->id, QString("i-S-Red"));
        // The refused item costs 12,000, so 10,000 shows that its price did not reach the line
        // either.
        QCOMPARE(cart().menuItems.first().unitPrice.value_or(0), 10000.0);
    }
};

QTEST_GUILESS_MAIN(TestOrderMenuVariants)
#include "tst_ordermenuvariants.moc"
