// The product menu's own logic beside the cart: the typed fields' one wait, Save with what the
// fields show, the field formatters and the entry the engine counts.
#include "ordermenufixture.h"

#include "modules/order/screens/menuinputs.h"
#include "modules/order/screens/productmenuactions.h"
#include "modules/order/screens/productmenulivedialogs.h"
#include "ui/navigation/navigator.h"
#include "modules/product/controllers/productdiscountcontroller.h"

#include <QtTest>

using namespace menufixture;

// Drives ProductMenuActions over the fixture's cart on a clock that moves only when a test
// advances it. A case first loads the menu, with f.openMenu for a new line or openEdit for a line
// already in the cart, then sends typed text through input. What a field's wait has committed is
// read from menuLine(); what save wrote is read from cart().items. Each case gets its own actions
// object, built on the cart that the fixture has just set up.
class TestMenuActions : public QObject
{
    Q_OBJECT
    MenuFixture f;
    // Works on a raw pointer to the fixture's cart, so it is created after f.setUp and destroyed
    // before f.tearDown.
    std::unique_ptr<ProductMenuActions> actions;

    OrdersController &cart() { return *f.cart; }
    // Calls first(), so the menu must hold a line. After save or cancel the list is empty, and
    // those cases check menuItems.isEmpty() instead.
    const OrderItems &menuLine() { return cart().menuItems.first(); }

    // The edit of a cart line: a tea at 10,000 with one add-on, loaded into the menu.
    void openEdit()
    {
        // The add-on's second argument, 4, is the tea's first one and ties it to the tea; the tea
        // itself has no parent and passes nullopt.
        cart().items = {cartLine(4, std::nullopt, "i-1", 1, 10000), cartLine(5, 4, "a-1", 1, 1000)};
        cart().items[0].parentProductId = "e-1";
        // A copy, not a reference into the list, so the cart and the actions are given the same
        // state of the line even if loading touches cart().items.
        const OrderItems edited = cart().items[0];
        waitTask(cart().addAllItems(edited, item("i-1", 10000)));
        actions->setProductMap(entryOf({item("i-1", 10000)}).toJson().toVariantMap());
        actions->setOrderItemMap(edited.toJson().toVariantMap());
        actions->setEditModal(true);
    }
    // Each {field, text} typed 100 ms after the one before.
    void type(const QVariantList &inputs)
    {
        for (const QVariant &input : inputs) {
            const QStringList pair = input.toStringList();
            actions->input(pair.at(0), pair.at(1));
            // The clock also moves after the last input, so 100 ms of that field's wait are
            // already gone when type returns.
            f.clock->advance(100);
        }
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
        actions = std::make_unique<ProductMenuActions>();
        actions->setCart(f.cart.get());
    }
    void cleanup()
    {
        // The actions go first, while the cart they point to still exists.
        actions.reset();
        f.tearDown();
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    // Fields typed one after another each keep what was typed in them.
    void fieldsTypedInTurn_data()
    {
        QTest::addColumn<QVariantList>("inputs");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("note");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discountAmount");
        const auto in = [](const QString &field, const QString &text) { return QVariant(QStringList{field, text}); };
        QTest::newRow("quantity, then a note") << QVariantList{in("quantity", "3"), in("note", "less ice")} << 3.0
                                               << "less ice" << 10000.0 << 0.0;
        QTest::newRow("note, then a quantity") << QVariantList{in("note", "hot"), in("quantity", "2")} << 2.0 << "hot"
                                               << 10000.0 << 0.0;
        // The dot in "Rp 25.000" groups thousands, so the price is 25000. The 10 percent is taken
        // from that typed price, giving 2500, and not from the item's 10000, which would give
        // 1000.
        QTest::newRow("price, then a percent discount")
            << QVariantList{in("price", "Rp 25.000"), in("discount", "10")} << 1.0 << "" << 25000.0 << 2500.0;
        QTest::newRow("quantity, note, quantity again")
            << QVariantList{in("quantity", "2"), in("note", "x"), in("quantity", "4")} << 4.0 << "x" << 10000.0 << 0.0;
        QTest::newRow("one field typed twice commits its last text")
            << QVariantList{in("note", "l"), in("note", "less")} << 1.0 << "less" << 10000.0 << 0.0;
    }
    void fieldsTypedInTurn()
    {
        QFETCH(QVariantList, inputs);
        QFETCH(double, quantity);
        QFETCH(QString, note);
        QFETCH(double, price);
        QFETCH(double, discountAmount);
        f.openMenu(item("i-1", 10000), entryOf({item("i-1", 10000)}));
        actions->setProductMap(entryOf({item("i-1", 10000)}).toJson().toVariantMap());

        type(inputs);
        // A full wait on top of the 100 ms already passed, so even the last field typed has
        // committed.
        f.clock->advance(MenuInputs::kWaitMs);

        QCOMPARE(menuLine().quantity, quantity);
        QCOMPARE(menuLine().note, note);
        QCOMPARE(menuLine().unitPrice.value_or(0), price);
        QCOMPARE(menuLine().discount.amount, discountAmount);
        // The quantity field shows what the line holds.
        QCOMPARE(cart().menuQuantityController, QString::number(quantity));
    }

    // "l" is typed at 0 ms and "le" at 400 ms. At 800 ms a wait counted from the first key would
    // have ended, yet the note is still empty; at 900 ms, 500 ms after the second key, "le" is
    // committed.
    void waitRunsFromTheLastKeystroke()
    {
        f.openMenu(item("i-1", 10000), entryOf({item("i-1", 10000)}));
        actions->input("note", "l");
        f.clock->advance(400);
        actions->input("note", "le");
        f.clock->advance(400);
        QCOMPARE(menuLine().note, QString());
        f.clock->advance(100);
        QCOMPARE(menuLine().note, QString("le"));
    }

    // Save right after typing: the line, its add-ons and the engine get the same quantity.
    void saveTakesWhatTheFieldsShow_data()
    {
        QTest::addColumn<QVariantList>("inputs");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("note");
        const auto in = [](const QString &field, const QString &text) { return QVariant(QStringList{field, text}); };
        QTest::newRow("quantity, then a note still waiting") << QVariantList{in("quantity", "3"), in("note", "x")} << 3.0 << "x";
        QTest::newRow("quantity still waiting") << QVariantList{in("quantity", "2")} << 2.0 << "";
        // A trailing dot may still be followed by decimals, but save takes "5." as 5 at once.
        QTest::newRow("quantity in the cart's 3 s wait") << QVariantList{in("quantity", "5.")} << 5.0 << "";
    }
    void saveTakesWhatTheFieldsShow()
    {
        QFETCH(QVariantList, inputs);
        QFETCH(double, quantity);
        QFETCH(QString, note);
        openEdit();

        type(inputs);
        QVERIFY(actions->save(true));

        // Still the tea and its one add-on: saving an edit replaces the lines and appends none.
        QCOMPARE(cart().items.size(), 2);
        QCOMPARE(cart().items.at(0).quantity, quantity);
        QCOMPARE(cart().items.at(0).note, note);
        QCOMPARE(cart().items.at(1).quantity, quantity);
        // The engine's list has one entry per unit, so a quantity of 3 gives a size of 3.
        QCOMPARE(ProductDiscountController::to()->chosenProducts().size(), qsizetype(quantity));
        // Nothing of the menu is left to commit into the next one.
        f.clock->advance(5000);
        // The 5000 ms outlast both the fields' wait and the cart's 3 s one, so a leftover commit
        // would have shown by now.
        QCOMPARE(cart().items.at(0).quantity, quantity);
        QVERIFY(cart().menuItems.isEmpty());
    }

    void saveWithoutChosenItemWarns()
    {
        // The empty variant means that neither of the entry's two items has been chosen.
        f.openMenu(ProductVariantModel{}, entryOf({item("i-1", 100), item("i-2", 200)}));
        QVERIFY(!actions->save(true));
        QCOMPARE(f.variantWarnings(), 1);
        QVERIFY(cart().items.isEmpty());
    }

    void cancelDropsWhatWaits()
    {
        f.openMenu(item("i-1", 10000), entryOf({item("i-1", 10000)}));
        actions->input("note", "x");
        actions->cancel();
        // Lets the note's wait run out after the cancel; a wait still alive would write "x" into
        // the closed menu.
        f.clock->advance(MenuInputs::kWaitMs);
        QVERIFY(cart().menuItems.isEmpty());
        QCOMPARE(cart().menuNoteController, QString());
    }

    void formatDiscount_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A refused text gives back the old one: 150 typed over 15 shows 15.
        QTest::newRow("above 100 keeps the old text") << "15" << "150" << "15";
        QTest::newRow("100. is 100") << "100" << "100." << "100";
        // The dot is kept while decimals can still follow, as in 12.5; after 100 it is dropped,
        // since nothing above 100 is accepted.
        QTest::newRow("a decimal point") << "12" << "12." << "12.";
        QTest::newRow("emptied") << "5" << "" << "";
        QTest::newRow("letters refused") << "5" << "5a" << "5";
    }
    void formatDiscount()
    {
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(actions->formatDiscount(old, typed), shown);
    }

    // The product picker's dialogs: the side sheet as a dialog that completes when it closes, the
    // cart's out-of-stock dialog, and the live ones in place of the catalogue's silent default.
    void pickerDialogs()
    {
        Navigator::instance().reset();
        // Installed after the container is in place and before the look-up, so findOrPut hands out
        // the live dialogs; for any other type the cast gives null and the check fails.
        ProductMenuLiveDialogs::install();
        ProductMenuDialogs *dialogs = Container::instance().findOrPut<ProductMenuDialogs>(true);
        QVERIFY(dynamic_cast<ProductMenuLiveDialogs *>(dialogs));

        // The task runs as soon as it is called, so the dialog is on the stack before anything
        // waits for it, and stays unfinished until close().
        QCoro::Task<> shown = dialogs->showMenuProductLandscape(entryOf({item("i-1", 100)}), f.cart.get());
        QCOMPARE(Navigator::instance().depth(), 1);
        QVERIFY(!shown.isReady());
        Navigator::instance().close();
        // QCoro tasks can only be moved, not copied.
        waitTask(std::move(shown));
        QCOMPARE(Navigator::instance().depth(), 0);

        dialogs->showModalOutOfStock(f.cart.get());
        QCOMPARE(f.screens.outOfStock, 1);
    }

    // The counted entry keeps the entry's id but only the chosen item, here i-2 out of two. An
    // entry with a single item comes back with the same JSON.
    void countedEntry()
    {
        const ProductVariantModel large = item("i-2", 20000);
        const Product withVariants = entryOf({item("i-1", 10000), large}, QJsonArray{QJsonObject{{"category", QJsonObject{{"name", "Size"}}}}});
        const Product counted = ProductMenuActions::countedEntry(withVariants, large);
        QCOMPARE(counted.id, withVariants.id);
        QCOMPARE(counted.products.size(), 1);
        QCOMPARE(counted.products.first().id, large.id);

        const Product plain = entryOf({item("i-1", 10000)});
        QCOMPARE(ProductMenuActions::countedEntry(plain, item("i-1", 10000)).products.size(), 1);
        QCOMPARE(ProductMenuActions::countedEntry(plain, item("i-1", 10000)).toJson(), plain.toJson());
    }
};

QTEST_MAIN(TestMenuActions)
#include "tst_menuactions.moc"
