// The product menu's pending lines: plus and minus, add-ons, numbering, saving into the cart and
// editing a cart line in place.
#include "ordermenufixture.h"

#include "modules/product-attributes/controllers/productaddonscontroller.h"

#include <QSet>
#include <QtTest>

using namespace menufixture;

// Drives an OrdersController through the product menu and compares the pending line, its add-ons
// and the cart with literal figures. A test typically opens the menu through the fixture, which
// leaves one pending line of quantity 1, and then changes that line through the controller. New
// lines reach the cart with addLineItems; an existing cart line is loaded with addAllItems and
// written back with replaceLineItems. The fixture f is shared, so init and cleanup set it up and
// tear it down around each test function and each data row. Operations that return a task go
// through waitTask before anything is compared.
class TestOrderMenu : public QObject
{
    Q_OBJECT
    MenuFixture f;

    OrdersController &cart() { return *f.cart; }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test run none of the test functions, so nothing
        // starts on an unusable directory.
        QVERIFY(f.dir.isValid());
        f.setUpOnce();
    }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }
    // Runs once after the last test, so this close does not come between tests that still use the
    // database.
    void cleanupTestCase() { DBProvider::db().close(); }

    void plusMenuItems_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("raised");
        QTest::newRow("whole") << 2.0 << 3.0;
        QTest::newRow("half") << 1.5 << 2.5;
        // 1.26 plus 1 is 2.26, expected as 2.3: the sum is rounded to one decimal, not cut off.
        QTest::newRow("one decimal kept") << 1.26 << 2.3;
    }
    void plusMenuItems()
    {
        QFETCH(double, held);
        QFETCH(double, raised);
        const ProductVariantModel tea = item("i-1", 10000);
        f.openMenu(tea, entryOf({tea}));
        // Written straight onto the line, so a fractional start needs no typed text.
        cart().menuItems.first().quantity = held;
        waitTask(cart().plusMenuItems(entryOf({tea})));
        QCOMPARE(cart().menuItems.size(), 1);
        QCOMPARE(cart().menuItems.first().quantity, raised);
        // The total follows the rounded quantity: 2.3 at 10000 gives 23000, not 22600.
        QCOMPARE(cart().menuLineTotal, raised * 10000);
    }

    // Another item of the same entry takes over the pending line and keeps counting.
    void plusMenuItemsSwitchesItem()
    {
        const ProductVariantModel small = item("i-s", 10000);
        const ProductVariantModel large = item("i-l", 15000);
        const Product entry = entryOf({small, large});
        f.openMenu(small, entry);
        // Gives the switch something to clear: the note belongs to the small item and must not
        // move to the large one.
        cart().menuItems.first().note = "less ice";
        // A product list chooses the other item without touching the pending line.
        cart().setChosenItem(large);
        waitTask(cart().plusMenuItems(entry));
        QCOMPARE(cart().menuItems.size(), 1);
        const OrderItems &line = cart().menuItems.first();
        QCOMPARE(line.product->id, QString("i-l"));
        // The count carries over: 1 of the small item and one more tap make 2 of the large one, at
        // the large one's price.
        QCOMPARE(line.quantity, 2.0);
        QCOMPARE(line.unitPrice.value_or(0), 15000.0);
        QCOMPARE(line.note, QString());
    }

    void minusMenuItems_data()
    {
        // The field's text and the line's quantity are separate columns because minus uses both:
        // the text decides whether anything happens, and the line's own quantity is what gets
        // lowered.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("held");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("left");
        QTest::newRow("field at 1 changes nothing") << "1" << 1.0 << 1 << 1.0;
        QTest::newRow("3 lowers to 2") << "3" << 3.0 << 1 << 2.0;
        QTest::newRow("fractional keeps one decimal") << "2.5" << 2.5 << 1 << 1.5;
        // The text 3 lets the step through, but the held 1 goes down to 0, and a line that reaches
        // 0 this way is removed.
        QTest::newRow("typed 3 over a line of 1 drops it") << "3" << 1.0 << 0 << 0.0;
        QTest::newRow("unreadable field changes nothing") << "x" << 3.0 << 1 << 3.0;
    }
    void minusMenuItems()
    {
        QFETCH(QString, shown);
        QFETCH(double, held);
        QFETCH(int, lines);
        QFETCH(double, left);
        const ProductVariantModel tea = item("i-1", 10000);
        f.openMenu(tea, entryOf({tea}));
        cart().menuItems.first().quantity = held;
        cart().menuQuantityController = shown;
        waitTask(cart().minusMenuItems());
        QCOMPARE(cart().menuItems.size(), lines);
        // A dropped line leaves no first element to read, so the remaining quantity is compared
        // only when a line is expected.
        if (lines)
            QCOMPARE(cart().menuItems.first().quantity, left);
    }

    // Plus, the pickers and a typed quantity need a chosen item; without one they warn and
    // build nothing (the opened line has no product to match).
    void withoutChosenItem_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("plus") << "plus";
        QTest::newRow("unit picker") << "unit";
        QTest::newRow("tax picker") << "tax";
        QTest::newRow("typed quantity") << "quantity";
    }
    void withoutChosenItem()
    {
        QFETCH(QString, operation);
        // With two items the entry alone does not say which one is meant.
        const Product entry = entryOf({item("i-1", 10000), item("i-2", 12000)});
        f.openMenu(ProductVariantModel{}, entry);
        QCOMPARE(cart().menuItems.size(), 1);
        if (operation == "plus")
            waitTask(cart().plusMenuItems(entry));
        else if (operation == "unit")
            cart().openUnitPanel();
        else if (operation == "tax")
            cart().openTaxPanel();
        else
            waitTask(cart().setQuantityInput("3", "0", entry, 0));
        // A refusal has to leave everything as it was: one warning, the line still at its opening
        // quantity of 1, and no picker open.
        QCOMPARE(f.variantWarnings(), 1);
        QCOMPARE(cart().menuItems.size(), 1);
        QCOMPARE(cart().menuItems.first().quantity, 1.0);
        QVERIFY(!f.screens.sheetOpen);
    }

    void addOnsCountAndGo()
    {
        const ProductVariantModel tea = item("i-1", 10000);
        const ProductVariantModel sugar = item("a-sugar", 2000);
        f.openMenu(tea, entryOf({tea}));
        // The counter holds the next number to give out, so after opening it already stands one
        // past the pending line's own number.
        const qint64 next = cart().lineNumber;
        cart().addListItem(sugar);
        cart().addListItem(sugar);
        // The second tap on the same item raises the existing add-on line instead of making
        // another, so the total is 10000 + 4000 = 14000.
        QCOMPARE(cart().menuAddons.size(), 1);
        QCOMPARE(cart().menuAddons.first().quantity, 2.0);
        QCOMPARE(cart().menuLineTotal, 10000.0 + 2 * 2000);
        // Each removal takes off one: 2 to 1 keeps the add-on line, 1 to 0 drops it.
        cart().removeListItem(sugar);
        QCOMPARE(cart().menuAddons.first().quantity, 1.0);
        cart().removeListItem(sugar);
        QVERIFY(cart().menuAddons.isEmpty());
        QCOMPARE(cart().lineNumber, next); // the last number given out comes back
    }

    // Removing an add-on that is not the last numbered one gives no number back: numbers stay unique.
    void addOnNumbersStayUnique()
    {
        const ProductVariantModel tea = item("i-1", 10000);
        f.openMenu(tea, entryOf({tea}));
        cart().addListItem(item("a-1", 1000));
        cart().addListItem(item("a-2", 1000));
        // With the pending line at n, the add-ons hold n+1 and n+2 and the counter stands at n+3.
        // If this removal stepped the counter back, a-3 would get n+2, which a-2 still holds.
        cart().removeListItem(item("a-1", 1000));
        cart().addListItem(item("a-3", 1000));
        QList<qint64> numbers{*cart().menuItems.first().lineNumber};
        for (const OrderItems &a : cart().menuAddons)
            numbers << *a.lineNumber;
        // A set drops duplicates, so equal sizes mean that no number occurs twice.
        QCOMPARE(QSet<qint64>(numbers.begin(), numbers.end()).size(), numbers.size());
    }

    void newMenuNumbersAndSave()
    {
        // These lines go into the cart directly with the numbers 1 to 6, so the menu has to number
        // past them: 7 for its own line, then 8 and 9 for the add-ons.
        for (qint64 n = 1; n <= 6; ++n)
            cart().items.append(cartLine(n, std::nullopt, "i-old", 1, 5000));
        const ProductVariantModel tea = item("i-1", 10000);
        f.openMenu(tea, entryOf({tea}));
        cart().addListItem(item("a-1", 1000));
        cart().addListItem(item("a-2", 1500));
        QCOMPARE(*cart().menuItems.first().lineNumber, 7);
        QCOMPARE(*cart().menuAddons.at(0).lineNumber, 8);
        QCOMPARE(*cart().menuAddons.at(1).lineNumber, 9);
        QCOMPARE(*cart().menuAddons.at(0).parentLineNumber, 7);
        QCOMPARE(*cart().menuAddons.at(1).parentLineNumber, 7);

        cart().addLineItems();
        QCOMPARE(cart().items.size(), 9);
        QList<qint64> tail;
        // The saved lines sit behind the six old ones and keep the numbers they had in the menu,
        // so the add-ons' links to parent 7 stay valid.
        for (qsizetype i = 6; i < 9; ++i)
            tail << *cart().items.at(i).lineNumber;
        QCOMPARE(tail, (QList<qint64>{7, 8, 9}));
        QCOMPARE(cart().lineNumber, 10);
        QVERIFY(cart().menuItems.isEmpty());
        QVERIFY(cart().menuAddons.isEmpty());
        // The summary holds main lines only: six old ones and the new one, without the two
        // add-ons.
        QCOMPARE(cart().summaryItems.size(), 7);
    }

    // A new line taken down to 0 before saving puts nothing into the cart, its add-ons neither.
    void newLineAtZeroIsNotSaved()
    {
        cart().items = {cartLine(1, std::nullopt, "i-x", 1, 5000)};
        const ProductVariantModel tea = item("i-1", 10000);
        f.openMenu(tea, entryOf({tea}));
        cart().addListItem(item("a-1", 1000));
        // An empty text is not committed at once. The 0 reaches the line when the 3 s delay ends,
        // which is why the clock is advanced before the check.
        waitTask(cart().setQuantityInput("", "0", entryOf({tea}), 0));
        f.clock->advance(3000);
        // The line stays in the menu at 0; it is addLineItems that leaves it out.
        QCOMPARE(cart().menuItems.first().quantity, 0.0);
        cart().addLineItems();
        QCOMPARE(cart().items.size(), 1);
        QVERIFY(cart().menuItems.isEmpty());
    }

    // Editing line 4: it keeps its number, its server id and status and its own entry, its child
    // lines follow the typed quantity, add-ons added in the edit follow at the end.
    void editLineInPlace()
    {
        cart().items = {cartLine(1, std::nullopt, "i-x", 1, 5000), cartLine(4, std::nullopt, "i-1", 1, 10000),
                        cartLine(5, 4, "a-1", 1, 1000), cartLine(6, 4, "a-2", 1, 1500), cartLine(7, std::nullopt, "i-y", 1, 3000)};
        // A reference into the list, so the values below land on the cart line itself. They must
        // be set before the copy is taken, or the edit would start from a line without them.
        OrderItems &held = cart().items[1];
        held.id = "srv-line-4";
        held.status = "on_process";
        held.parentProductId = "e-1";
        held.note = "no sugar";
        held.discount = Discount{"amount", 1000, 10};
        // The entry tapped last in a product list is another product.
        cart().selectedProduct = Product::fromJson(QJsonObject{{"id", "e-other"}});
        // A copy and not a reference, because replaceLineItems changes the cart's list while this
        // line is still its argument.
        const OrderItems edited = cart().items[1];
        const ProductVariantModel tea = item("i-1", 10000);

        waitTask(cart().addAllItems(edited, tea));
        QCOMPARE(cart().menuAddons.size(), 2);
        QCOMPARE(cart().menuNoteController, QString("no sugar"));
        QCOMPARE(cart().menuDiscountController, QString("1000"));
        // A discount of type amount opens in currency mode, so the field shows the amount 1000 and
        // not the rate 10.
        QCOMPARE(cart().discountSymbol, GFunction::getCurrencySymbol());
        cart().addListItem(item("a-3", 500));
        // The new number follows 7, the highest in the cart, and not 6, the last child of the
        // edited line.
        QCOMPARE(*cart().menuAddons.last().lineNumber, 8);
        QCOMPARE(*cart().menuAddons.last().parentLineNumber, 4);
        // Only the field's text is changed here, without setQuantityInput: replaceLineItems takes
        // the quantity from that text.
        cart().menuQuantityController = "3";
        waitTask(cart().replaceLineItems(edited));

        QList<qint64> order;
        for (const OrderItems &l : cart().items)
            order << *l.lineNumber;
        QCOMPARE(order, (QList<qint64>{1, 4, 5, 6, 7, 8}));
        const QJsonObject saved = cart().items.at(1).toJson();
        QCOMPARE(saved.value("id").toString(), QString("srv-line-4"));
        QCOMPARE(saved.value("status").toString(), QString("on_process"));
        // The value e-other here would mean that the edit had taken over selectedProduct instead
        // of keeping the line's own entry.
        QCOMPARE(saved.value("parent_product_id").toString(), QString("e-1"));
        QCOMPARE(saved.value("note").toString(), QString("no sugar"));
        for (const OrderItems &l : cart().items) {
            if (l.parentLineNumber == 4)
                QCOMPARE(l.quantity, 3.0);
        }
        QCOMPARE(cart().summaryItems.size(), 3);
        QVERIFY(cart().menuItems.isEmpty());
    }

    void editWithZeroRemovesLine()
    {
        cart().items = {cartLine(1, std::nullopt, "i-x", 1, 5000), cartLine(2, std::nullopt, "i-1", 2, 10000),
                        cartLine(3, 2, "a-1", 2, 1000)};
        const OrderItems edited = cart().items[1];
        waitTask(cart().addAllItems(edited, item("i-1", 10000)));
        cart().menuQuantityController = "0";
        waitTask(cart().replaceLineItems(edited));
        QCOMPARE(cart().items.size(), 1);
        QCOMPARE(cart().items.first().product->id, QString("i-x"));
    }

    // The screens' way through the menu, with the records as QML holds them.
    void screensDriveTheMenu()
    {
        const ProductVariantModel tea = item("i-1", 10000);
        const QVariantMap entry = entryOf({tea}).toJson().toVariantMap();
        cart().setChosenItem(tea);
        // invokeMethod finds a method by its name and argument types and returns false when none
        // fits, so these checks also hold the signatures steady. Nothing is handed back to wait
        // on, so each effect must be in place when the call returns.
        QVERIFY(QMetaObject::invokeMethod(&cart(), "startAddCounter", Q_ARG(QVariantMap, entry)));
        QVERIFY(QMetaObject::invokeMethod(&cart(), "addListItem", Q_ARG(QVariantMap, item("a-1", 2000).toJson().toVariantMap())));
        QVERIFY(QMetaObject::invokeMethod(&cart(), "startSetQuantityInput", Q_ARG(QString, "2"), Q_ARG(QString, "0"),
                                          Q_ARG(QVariantMap, entry), Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(&cart(), "setNoteItem", Q_ARG(QString, "hot")));
        QVERIFY(QMetaObject::invokeMethod(&cart(), "addLineItems"));
        QCOMPARE(cart().items.size(), 2);
        QCOMPARE(cart().items.first().quantity, 2.0);
        QCOMPARE(cart().items.first().note, QString("hot"));
        QCOMPARE(*cart().items.last().parentLineNumber, *cart().items.first().lineNumber);
    }

    void backClosesPickerFirst()
    {
        const ProductVariantModel tea = item("i-1", 10000);
        // Taken from the shared container, so the add-on list filled here is the one the menu
        // empties on closing.
        ProductAddonsController *addons = Container::instance().findOrPut<ProductAddonsController>(true);
        f.openMenu(tea, entryOf({tea}));
        addons->setProductAddonList({ProductAddon{}});
        addons->generateCategoryProductAddon();
        cart().openUnitPanel();
        QVERIFY(f.screens.sheetOpen);
        // With a picker open, back closes the picker alone and the pending line survives. The
        // second call finds no picker, so it closes the menu and clears the line, the chosen item,
        // the quantity field and the add-on categories.
        QVERIFY(cart().handleBackMenu());
        QVERIFY(!f.screens.sheetOpen);
        QCOMPARE(f.screens.menuCloses, 0);
        QCOMPARE(cart().menuItems.size(), 1);

        QVERIFY(cart().handleBackMenu());
        QCOMPARE(f.screens.menuCloses, 1);
        QVERIFY(cart().menuItems.isEmpty());
        QVERIFY(cart().selectedVariantProduct.id.value_or(QString()).isEmpty());
        QCOMPARE(cart().menuQuantityController, QString("0"));
        QVERIFY(addons->categoryProductAddon().isEmpty());
    }
};

// Supplies a main built on QCoreApplication, so the tests need no display. The moc include after
// it is required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestOrderMenu)
#include "tst_ordermenu.moc"
