// Held orders over a real store and the stand-in back office: the saved order (new and edited),
// its table code and service-charge line, the lines there and back with their reward mark, a
// loaded order's header, and a dine-in table's open order read from the server.
#include "heldfixture.h"

#include "core/config.h"
#include "core/gfunction/gfunction.h"
#include "unreachable.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Builds an order as the back office returns it. It lists one table whatever the code is: "T5"
// gives id "t-T5" and name "Meja T5", and an empty code still gives a table with id "t-". A test
// that wants an order without a table has to empty dine_in_tables itself, as loadingAnOrder does.
QJsonObject serverOrder(const QString &id, const QString &tableCode, const QJsonArray &lines)
{
    return QJsonObject{{"id", id},
                       {"number", "SRV-" + id},
                       {"status", "on_process"},
                       {"order_type", "dine_in"},
                       {"date", "2026-03-04"},
                       {"time", "19:00:00"},
                       {"department", QJsonObject{{"id", "d1"}}},
                       {"customer", QJsonObject{{"id", "c7"}, {"name", "Sari"}}},
                       {"dine_in_table_code", tableCode},
                       {"dine_in_tables", QJsonArray{QJsonObject{{"id", "t-" + tableCode}, {"name", "Meja " + tableCode},
                                                                 {"code", tableCode}}}},
                       {"line_items", lines}};
}

// The price sits inside the product and not on the line, the same layout a stored order has:
// linesThereAndBack finds 0 as the line's own price and 10 000 on its product.
QJsonObject serverLine(int number, const QString &itemId, double quantity, double price, const QString &id)
{
    return QJsonObject{{"line_number", number},
                       {"id", id},
                       {"quantity", quantity},
                       {"product", QJsonObject{{"id", itemId}, {"name", "Item " + itemId}, {"unit_price", price}}},
                       {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}}};
}

// A used promotion whose reward is the single item rewardItemId. Tests pair it with a cart or
// order line of the same item id, so that the line can be traced back to the promotion and its
// name.
UsedPromo byProduct(const QString &name, const QString &rewardItemId)
{
    UsedPromo used;
    used.parentLineNumber = 1;
    used.promo.id = "pr-" + name;
    used.promo.type = QStringLiteral("by_product");
    used.promo.name = name;
    DiscountedProducts reward;
    ProductVariantModel item;
    item.id = rewardItemId;
    reward.product.products = {item};
    used.promo.discountedProducts = {reward};
    return used;
}

} // namespace

// Every test and every data row gets its own start and stop of the shared fixture, so a row can't
// lean on what an earlier one stored. Tests act on the cart, then read the result from the store,
// from the requests the office logged, or from the calls the neighbours recorded.
class TestOrderHeld : public QObject
{
    Q_OBJECT
    HeldFixture f;

    // Looked up at each call instead of being kept in a variable, so a test that stops and
    // restarts the fixture works on the cart the fixture holds at that moment.
    OrdersController &cart() { return *f.cart; }

    // Two lines: 2 x 10 000 with a 10 % discount and two taxes, and a child of it.
    void fillCart()
    {
        OrderItems a = held::line(1, "i1", 2, 10000);
        a.discount.type = QStringLiteral("rate");
        a.discount.rate = 10;
        // The amount agrees with the rate: 10 % of 2 x 10 000 is 2 000. Both are given because
        // linesThereAndBack expects both to survive a save and a load.
        a.discount.amount = 2000;
        SellingTaxes vat;
        vat.id = QStringLiteral("tx1");
        vat.code = QStringLiteral("PPN");
        vat.name = QStringLiteral("PPN");
        vat.rate = 11;
        SellingTaxes other = vat;
        other.id = QStringLiteral("tx2");
        other.rate = 5;
        // Two taxes on purpose: only tx1 reaches the stored line, so the order in this list
        // decides which one is kept.
        a.taxes = {vat, other};
        // The stored line carries this note in its description field, and loading turns it back
        // into the note. The cart's own description, set next, must therefore not show up in the
        // stored order.
        a.note = QStringLiteral("pedas");
        a.description = QStringLiteral("kept on the cart only");
        OrderItems b = held::line(2, "i2", 2, 3000, 1);
        cart().items = {b, a}; // out of order on purpose: the save sorts
        // Set by hand and not the sum of the lines, which come to 20 000 - 2 000 + 6 000 = 24 000.
        // With no recalculation pending the save stores these figures as they stand, and
        // newOrderIsStoredAndUploaded compares against them.
        cart().total = 21000;
        cart().subTotal = 18000;
    }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    // A new order: a fresh id and order code, on process, uploaded, the customer cleared, told.
    void newOrderIsStoredAndUploaded()
    {
        fillCart();
        QVERIFY(waitTask(cart().saveTransaction()));
        const QList<Order> rows = held::storedOrders();
        QCOMPARE(rows.size(), 1);
        const Order &o = rows.first();
        // The third group has to start with 1, the mark of a time-based (version 1) UUID; a random
        // version 4 id would fail here.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$").match(o.id).hasMatch());
        // The prefix is the code of the outlet in the preferences, followed by five letters or
        // digits. The pattern is matched because the tail differs from run to run.
        QVERIFY2(QRegularExpression("^OUT1-[A-Za-z0-9]{5}$").match(o.number).hasMatch(), qPrintable(o.number));
        QCOMPARE(o.status, QStringLiteral("on_process"));
        QCOMPARE(o.type, QStringLiteral("onsite_reservation"));
        // Compared with a filled optional, so an order saved with the flag left unset fails too.
        QCOMPARE(o.isEdit, std::optional<bool>(false));
        QCOMPARE(o.customer.id, QStringLiteral("c1"));
        QCOMPARE(o.seller.id, QStringLiteral("sp-9"));
        QCOMPARE(o.department.value("id").toString(), QStringLiteral("d1"));
        QCOMPARE(o.totalAmount, 21000.0);
        QCOMPARE(o.subtotal, 18000.0);
        QCOMPARE(o.lineItems.size(), 2);
        QCOMPARE(o.lineItems.first().lineNumber, std::optional<double>(1));
        QVERIFY(f.neighbours.calls.contains("clear customer"));
        QCOMPARE(f.successes, QStringList{"Successfully saved transaction"});
        // A successful save empties the cart, which is why the checks above read the stored row
        // and not the cart.
        QVERIFY(cart().items.isEmpty());
        QVERIFY(!cart().editedOrder);
        // The upload was started: the order reaches the back office.
        auto posted = [this] {
            for (const LoggedRequest &r : f.office->requests()) {
                if (r.method == u"POST" && r.path == u"/orders")
                    return true;
            }
            return false;
        };
        // The upload runs on after saveTransaction has finished, so the request may not be logged
        // yet. QTRY_VERIFY keeps the event loop going until it is; a plain QVERIFY would depend on
        // timing.
        QTRY_VERIFY(posted());
    }

    // The open-order count takes a new held order at once, online or offline, and stays with it
    // once the server has counted again after the upload; an edited order was counted already.
    void theOpenOrderCountTakesTheHeldOrder_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("afterUpload");
        // The office starts with one open order. Online the uploaded order makes it two, so the
        // server's count agrees; offline the stored count of 2 has to stand. The edited order is
        // that one open order, so the count stays at 1.
        QTest::newRow("online, new order") << true << false << 2;
        QTest::newRow("offline, new order") << false << false << 2;
        QTest::newRow("online, edited order") << true << true << 1;
    }
    void theOpenOrderCountTakesTheHeldOrder()
    {
        QFETCH(bool, online);
        QFETCH(bool, edited);
        QFETCH(int, afterUpload);
        // init() has already started the fixture without any orders. It has to be stopped and
        // started again with the open order, before the cart or the preferences are touched.
        f.stop();
        const QJsonObject open{{"id", "srv-1"}, {"number", "SRV-1"}, {"status", "on_process"},
                               {"department", QJsonObject{{"id", "d1"}}}};
        f.start(QJsonObject{{"orders", QJsonArray{open}}});
        // The set-up after the save asks whether the office answers (the fixture says it does).
        if (!online)
            InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", unreachableAddress());
        // The stored count and the cart's own count both begin at 1, matching the single order the
        // office holds, so any change seen later comes from the save or from the recount.
        Preferences::instance()->setInt("count_orders", 1);
        cart().openOrderCount = 1;
        if (edited) {
            Order server;
            // The same id as the order in the office, so the upload updates that order and doesn't
            // add a second one.
            server.id = QStringLiteral("srv-1");
            cart().editedOrder = server;
        }
        fillCart();
        QVERIFY(waitTask(cart().saveTransaction()));
        // Checked before the event loop runs again, so this is the count the save itself made, not
        // yet the one read after the upload.
        QCOMPARE(cart().openOrderCount, edited ? 1 : 2);
        // The set-up after the upload reads the count again (the server's, or the stored one)
        // and redraws the cart.
        QSignalSpy setUp(&cart(), &OrdersController::updated);
        // The spy is created after the save and so counts only later redraws. Both conditions are
        // needed: a redraw can come while an upload is still running, and the end of the upload
        // alone doesn't show that the count was read again.
        QTRY_VERIFY(!setUp.isEmpty() && !Upload::isRunning());
        QCOMPARE(cart().openOrderCount, afterUpload);
        // QCOMPARE needs the same type on both sides, and getInt gives a qint64. The stored count
        // is checked as well because it is the one an offline start has to go by.
        QCOMPARE(Preferences::instance()->getInt("count_orders"), qint64(afterUpload));
    }

    // An edited order keeps its id and number; "isEdit" follows whether its copy was uploaded;
    // its row is written over, also when the order came from the server and had no row.
    void editedOrderKeepsItsRow_data()
    {
        QTest::addColumn<bool>("synced");
        QTest::addColumn<bool>("hasRow");
        QTest::newRow("uploaded copy") << true << true;
        QTest::newRow("never uploaded") << false << true;
        QTest::newRow("a server order without a row") << true << false;
    }
    void editedOrderKeepsItsRow()
    {
        QFETCH(bool, synced);
        QFETCH(bool, hasRow);
        Order edited;
        edited.id = QStringLiteral("held-1");
        edited.number = QStringLiteral("OUT1-AAAAA");
        edited.synced = synced;
        // One old line, where the saved cart has two. The size check at the end can then tell a
        // row that was written over from one left as it was.
        edited.lineItems = {OrdersController::toOrderLine(held::line(1, "old", 1, 500))};
        // Without this write the order exists only in the cart, like a table order read from the
        // server; the save then has to create the row, still under the order's own id.
        if (hasRow)
            DBProvider::db().orderInvoiceReplace(edited);
        fillCart();
        cart().editedOrder = edited;
        // A number that must not be used: for an edited order the stored number comes from
        // editedOrder.
        cart().orderNumber = QStringLiteral("ignored");
        QVERIFY(waitTask(cart().saveTransaction()));
        const QList<Order> rows = held::storedOrders();
        // Still one row: the save must neither add a copy beside the old one nor give the order a
        // new id.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().id, QStringLiteral("held-1"));
        QCOMPARE(rows.first().number, QStringLiteral("OUT1-AAAAA"));
        // A copy already uploaded is stored as an edit. One that never reached the server is still
        // a new order there, so its flag stays false even though the cart edited it.
        QCOMPARE(rows.first().isEdit, std::optional<bool>(synced));
        QCOMPARE(rows.first().lineItems.size(), 2);
    }

    // What the save needs: without it nothing is stored and the cart stays.
    void aMissingPieceStoresNothing_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("customer") << "customer";
        QTest::newRow("store profile") << "store_profiles";
        QTest::newRow("outlet") << "outlet";
        QTest::newRow("outlet setting") << "setting";
        QTest::newRow("a line's unit") << "unit";
    }
    void aMissingPieceStoresNothing()
    {
        QFETCH(QString, missing);
        fillCart();
        if (missing == u"customer")
            f.neighbours.customer.reset();
        else if (missing == u"setting")
            Preferences::instance()->setString("outlet", R"({"id":"d1","code":"OUT1"})");
        else if (missing == u"unit")
            cart().items[0].unit.reset();
        else
            Preferences::instance()->remove(missing);
        // The save reports a missing piece by returning false, not by throwing, and it has to do
        // so before it writes a row or clears the cart.
        QVERIFY(!waitTask(cart().saveTransaction()));
        QVERIFY(held::storedOrders().isEmpty());
        QCOMPARE(cart().items.size(), 2);
        QVERIFY(f.successes.isEmpty());
    }

    void tableCode_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tableId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("tables");
        QTest::newRow("dine in without a label") << "dine_in" << "" << "" << "" << 0;
        QTest::newRow("take away label") << "take_away" << "Take Away" << "" << "" << 0;
        QTest::newRow("free table label") << "free_table" << "Free Table" << "" << "" << 0;
        // A typed name doubles as the table code: "Andi" is stored as the code while the list of
        // tables stays empty.
        QTest::newRow("typed name, no table") << "take_away" << "Andi" << "" << "Andi" << 0;
        // Two spaces count as no name, but unlike the placeholder labels above they let the cart's
        // code T5 through. With no table id, no table is listed either.
        QTest::newRow("blank label keeps the table code") << "take_away" << "  " << "" << "T5" << 0;
        QTest::newRow("a chosen table wins over the label") << "dine_in" << "Andi" << "t5" << "T5" << 1;
    }
    void tableCode()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, label);
        QFETCH(QString, tableId);
        QFETCH(QString, code);
        QFETCH(int, tables);
        fillCart();
        cart().orderType = orderType;
        cart().orderName = label;
        cart().tableId = tableId;
        // The table's name and code are set in every row, even where no table is chosen. What gets
        // stored therefore depends on the order type, the label and the table id alone.
        cart().tableName = QStringLiteral("Meja 5");
        cart().tableCode = QStringLiteral("T5");
        QVERIFY(waitTask(cart().saveTransaction()));
        const Order o = held::storedOrders().first();
        QCOMPARE(o.dineInTableCode, code);
        QCOMPARE(o.dineInTables.size(), tables);
        if (tables) {
            QCOMPARE(o.dineInTables.first().id, QStringLiteral("t5"));
            QCOMPARE(o.dineInTables.first().name, QStringLiteral("Meja 5"));
            // The code isn't repeated inside the table entry; it travels only in dineInTableCode.
            QCOMPARE(o.dineInTables.first().code, QString());
        }
    }

    // The service charge travels as one "other" line, only with an account and a rate.
    void serviceChargeLine_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("others");
        QTest::newRow("rate 5 with an account") << held::kOutlet << 5.0 << 1;
        // The same outlet and account as the row above, so the missing line follows from the
        // cart's rate alone.
        QTest::newRow("rate 0") << held::kOutlet << 0.0 << 0;
        // The outlet still has its code and a setting, which the save needs, but its service
        // charge names no account. The order is stored all the same, only without the extra line.
        QTest::newRow("no account") << QStringLiteral(R"({"id":"d1","code":"OUT1","setting":{"service_charge":{"rate":5}}})")
                                    << 5.0 << 0;
    }
    void serviceChargeLine()
    {
        QFETCH(QString, outlet);
        QFETCH(double, rate);
        QFETCH(int, others);
        Preferences::instance()->setString("outlet", outlet);
        cart().items = {held::line(1, "i1", 2, 10000)};
        cart().serviceChargeRate = rate;
        QVERIFY(waitTask(cart().saveTransaction()));
        const Order o = held::storedOrders().first();
        QCOMPARE(o.others.size(), others);
        if (others) {
            const OtherOrders &s = o.others.first();
            QCOMPARE(s.description, QStringLiteral("servicecharge"));
            // The exchangeRate field holds the percentage here. The amount follows from it: 5 % of
            // 2 x 10 000 is 1 000, and amountOrigin holds the same figure.
            QCOMPARE(s.exchangeRate, 5.0);
            QCOMPARE(s.amount, 1000.0);
            QCOMPARE(s.amountOrigin, 1000.0);
            QVERIFY(s.account);
            QCOMPARE(s.account->id, QStringLiteral("acc-sc"));
        }
    }

    // A save pressed right after a change, before the totals followed the lines on screen, stores
    // the totals of the lines it stores (not the earlier or empty figures).
    void aSaveRightAfterAChangeStoresItsTotals_data()
    {
        QTest::addColumn<double>("shownBefore");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("stored");
        QTest::newRow("first tile of a new cart") << 0.0 << 1.0 << 10000.0;
        // The screen still shows 10 000 for one piece when the save is pressed; the stored total
        // has to be 3 x 10 000 = 30 000.
        QTest::newRow("quantity raised from 1 to 3") << 10000.0 << 3.0 << 30000.0;
    }
    void aSaveRightAfterAChangeStoresItsTotals()
    {
        QFETCH(double, shownBefore);
        QFETCH(double, quantity);
        QFETCH(double, stored);
        cart().total = shownBefore;
        cart().subTotal = shownBefore;
        cart().items = {held::line(1, "i1", quantity, 10000)};
        cart().recalculatePrice(); // as every line change does: the totals follow a moment later
        // Proves that the recalculation is still pending. If it had run at once, the save below
        // would find correct totals anyway and the test would show nothing.
        QCOMPARE(cart().total, shownBefore);
        QVERIFY(waitTask(cart().saveTransaction()));
        const Order o = held::storedOrders().first();
        QCOMPARE(o.totalAmount, stored);
        QCOMPARE(o.subtotal, stored);
    }

    // The uploaded order carries the service charge's account with a whole sub-classification
    // (all its keys, the classification's as null), not an empty object.
    void serviceChargeAccountOnTheWire()
    {
        Preferences::instance()->setString("outlet", held::kOutlet);
        cart().items = {held::line(1, "i1", 2, 10000)};
        cart().serviceChargeRate = 5;
        QVERIFY(waitTask(cart().saveTransaction()));
        // Returns the body of the first order posted, or nothing while none has arrived, so the
        // same helper serves for waiting and for reading.
        auto posted = [this]() -> std::optional<QJsonObject> {
            for (const LoggedRequest &r : f.office->requests()) {
                if (r.method == u"POST" && r.path == u"/orders")
                    return r.json().toObject();
            }
            return std::nullopt;
        };
        QTRY_VERIFY(posted());
        // A missing step in this chain gives an empty value and doesn't crash, so a wrong body
        // shows up as a failed comparison of the account id.
        const QJsonObject account = posted()->value("others").toArray().first().toObject().value("account").toObject();
        QCOMPARE(account.value("id").toString(), QStringLiteral("acc-sc"));
        const QJsonObject sub = account.value("subclassification").toObject();
        // QJsonObject::keys() returns the keys in alphabetical order, so this list has to be kept
        // in that order when a key is added.
        QCOMPARE(sub.keys(), (QStringList{"alias_name", "cash_flow_type", "classification", "code", "id", "is_parent",
                                          "is_variable_cost", "name", "next_account_code", "ratio_type"}));
        // Null and absent are different in JSON: the three keys must be there with a null value,
        // and an empty object would not match.
        QCOMPARE(sub.value("classification").toObject(),
                 (QJsonObject{{"id", QJsonValue::Null}, {"code", QJsonValue::Null}, {"name", QJsonValue::Null}}));
    }

    // Saved and loaded again: numbers, item, quantity, price, discount, the first tax only, unit
    // and note; a reward line keeps its mark and gets its promotion's name back.
    void linesThereAndBack()
    {
        fillCart();
        OrderItems reward = held::line(3, "gift", 1, 4000);
        reward.isReward = true;
        // The name is set on the cart line only. After loading it has to come from the used
        // promotions, where the reward item "gift" leads to "Gratis Teh".
        reward.promoName = QStringLiteral("Gratis Teh");
        cart().items.append(reward);
        // The promotion that doesn't fit comes first, so simply taking the first entry would put
        // "Other" on the reward line.
        cart().usedPromos = {byProduct("Other", "x"), byProduct("Gratis Teh", "gift")};
        QVERIFY(waitTask(cart().saveTransaction()));
        const Order o = held::storedOrders().first();
        QCOMPARE(o.lineItems.size(), 3);
        const LineItems &first = o.lineItems.first();
        QCOMPARE(first.unitPrice, 0.0);
        QCOMPARE(first.product.unitPrice, 10000.0);
        QCOMPARE(first.status, QStringLiteral("open"));
        QCOMPARE(first.taxes.size(), 1);
        QCOMPARE(first.taxes.first().id, QStringLiteral("tx1"));
        QCOMPARE(first.description, QStringLiteral("pedas"));
        QVERIFY(!first.isReward);
        QVERIFY(o.lineItems.last().isReward);

        // The save has emptied the cart, so all that is compared from here on comes from the
        // stored lines and promotions.
        waitTask(cart().sendLineItems(o.lineItems, o.usedPromos));
        QCOMPARE(held::numbersOf(cart().items), (QStringList{"1:i1x2", "2^1:i2x2", "3:giftx1"}));
        const OrderItems back = cart().items.first();
        QCOMPARE(back.unitPrice, std::optional<double>(10000));
        QCOMPARE(back.discount.type, QStringLiteral("rate"));
        QCOMPARE(back.discount.rate, 10.0);
        QCOMPARE(back.discount.amount, 2000.0);
        QCOMPARE(back.taxes.size(), 1);
        QCOMPARE(back.unit->name, QStringLiteral("Pcs"));
        QCOMPARE(back.note, QStringLiteral("pedas"));
        QCOMPARE(back.product->name, QStringLiteral("Item i1"));
        QVERIFY(!back.isReward);
        QVERIFY(cart().items.last().isReward);
        QCOMPARE(cart().items.last().promoName, QStringLiteral("Gratis Teh"));
    }

    // A loaded line takes catalogue, variants and category of the local item of exactly its id.
    void loadedLineFindsItsItem()
    {
        // i1234 stands before i123 and has neither catalogue nor variants, so a search by prefix
        // or by part of the id would pick it and fail the checks on the catalogue and the
        // variants. The category is given on the entry alone, not on its products.
        const QJsonObject entry{{"id", "p1"},
                                {"name", "Kopi"},
                                {"category", QJsonObject{{"id", "drinks"}}},
                                {"products", QJsonArray{QJsonObject{{"id", "i1234"}, {"code", "i1234"}, {"name", "Kopi L"}},
                                                        QJsonObject{{"id", "i123"}, {"code", "i123"}, {"name", "Kopi"},
                                                                    {"catalog", QJsonObject{{"id", "p1"}, {"name", "Kopi"}}},
                                                                    {"variants", QJsonArray{QJsonObject{{"name", "Hot"}}}}}}}};
        DBProvider::db().productAddAll({Product::fromJson(entry)});
        LineItems known = OrdersController::toOrderLine(held::line(1, "i123", 1, 8000));
        // "i12" is the beginning of both stored ids but equal to neither. The line must find no
        // item and keep the name it brought along.
        LineItems unknown = OrdersController::toOrderLine(held::line(2, "i12", 1, 8000));
        const OrderItems a = OrdersController::fromOrderLine(known);
        const OrderItems b = OrdersController::fromOrderLine(unknown);
        QCOMPARE(a.product->catalog.id, QStringLiteral("p1"));
        QCOMPARE(a.product->variants.size(), 1);
        QCOMPARE(a.product->productCategory.id, QStringLiteral("drinks"));
        // The id is optional; value_or lets an unset id and an empty one both pass as "no
        // catalogue".
        QVERIFY(b.product->catalog.id.value_or(QString()).isEmpty());
        QCOMPARE(b.product->name, QStringLiteral("Item i12"));
    }

    // Loading an order: its header, its table, counters past the highest line, rewards left for
    // the engine to claim again.
    void loadingAnOrder_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("input"); // a placeholder label leaves the name input empty
        QTest::newRow("take away without a code") << "take_away" << "" << false << "Take Away" << "";
        QTest::newRow("free table without a code") << "free_table" << "" << false << "Free Table" << "";
        QTest::newRow("take away with a typed name") << "take_away" << "Andi" << false << "Andi" << "Andi";
        // The label is the table's name, not its code. The next row has a code but no table, so
        // there the code T9 itself becomes the label.
        QTest::newRow("dine in at T5") << "dine_in" << "T5" << true << "Meja T5" << "Meja T5";
        QTest::newRow("dine in without tables") << "dine_in" << "T9" << false << "T9" << "T9";
    }
    void loadingAnOrder()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, code);
        QFETCH(bool, withTable);
        QFETCH(QString, label);
        QFETCH(QString, input);
        QJsonObject json = serverOrder("o1", code, {});
        json["order_type"] = orderType;
        if (!withTable)
            json["dine_in_tables"] = QJsonArray{};
        Order order = Order::fromJson(json);
        // Given as 7 then 3, with the reward as 5 between them. The cart must come out as 3, 7:
        // sorted, and without the reward, which is left out here although sendLineItems alone
        // keeps it in linesThereAndBack.
        order.lineItems = {OrdersController::toOrderLine(held::line(7, "i1", 1, 100)),
                           OrdersController::toOrderLine(held::line(3, "i2", 1, 100))};
        OrderItems reward = held::line(5, "gift", 1, 0);
        reward.isReward = true;
        order.lineItems.append(OrdersController::toOrderLine(reward));
        order.usedPromos = {byProduct("Gratis", "gift")};

        waitTask(cart().setParamsIntoValueTransaction(order));
        QCOMPARE(cart().orderName, label);
        QCOMPARE(cart().orderNameController, input);
        QCOMPARE(cart().orderNumber, QStringLiteral("SRV-o1"));
        QCOMPARE(cart().orderType, orderType);
        QCOMPARE(cart().hasNoTable, !withTable);
        // With no table in the order the cart's table code stays empty, even for the row whose
        // order carries T9; that code appears only as the label.
        QCOMPARE(cart().tableCode, withTable ? code : QString());
        QCOMPARE(cart().tableId, withTable ? "t-" + code : QString());
        // The highest line is 7, so both counters move to 8. Counting the lines instead would give
        // 3 and later hand out number 7 a second time.
        QCOMPARE(cart().lineNumber, 8);
        QCOMPARE(cart().parentLineNumber, 8);
        QCOMPARE(held::numbersOf(cart().items), (QStringList{"3:i2x1", "7:i1x1"}));
        QCOMPARE(held::numbersOf(cart().summaryItems), (QStringList{"3:i2x1", "7:i1x1"}));
        QCOMPARE(f.neighbours.summaryRows, 2);
        QVERIFY(cart().editedOrder);
        QCOMPARE(cart().editedOrder->id, QStringLiteral("o1"));
        QVERIFY(f.neighbours.calls.contains("customer Sari"));
        QVERIFY(!cart().isLoadingTableOrder);
    }

    // A free table loads nothing; a taken one brings the server's first open order, kept whole.
    void aTablesOpenOrder()
    {
        // Stands first in the office's list although it is the older one, so only a query sorted
        // by update time, newest first, brings o-new. The T6 order added below does the same for
        // the filter on the table code.
        QJsonObject older = serverOrder("o-old", "T5", {serverLine(1, "x", 1, 100, "ln-x")});
        older["updated"] = QJsonObject{{"time", "2026-03-01T10:00:00"}};
        QJsonObject newer = serverOrder("o-new", "T5", {serverLine(1, "i1", 2, 10000, "ln-1"), serverLine(2, "i2", 1, 5000, "ln-2")});
        newer["updated"] = QJsonObject{{"time", "2026-03-05T10:00:00"}};
        f.stop();
        f.start(QJsonObject{{"orders", QJsonArray{older, newer, serverOrder("o-other", "T6", {})}}});

        // The first argument says that the table is free. The table is still chosen, so T4 is set,
        // but no order is loaded.
        waitTask(cart().getDetailOrder(true, "T4", "t-T4"));
        QVERIFY(cart().items.isEmpty());
        QVERIFY(!cart().editedOrder);
        QCOMPARE(cart().tableCode, QStringLiteral("T4"));
        QCOMPARE(cart().productView, PlatformType::isDesktop() ? QStringLiteral("List") : QStringLiteral("Grid"));

        waitTask(cart().getDetailOrder(false, "T5", "t-T5"));
        QTRY_COMPARE(cart().items.size(), 2);
        QCOMPARE(held::numbersOf(cart().items), (QStringList{"1:i1x2", "2:i2x1"}));
        // The server's own line id is kept, so a later save can still refer to the same line.
        QCOMPARE(cart().items.first().id, std::optional<QString>("ln-1"));
        QVERIFY(cart().editedOrder);
        QCOMPARE(cart().editedOrder->id, QStringLiteral("o-new"));
        QCOMPARE(cart().editedOrder->number, QStringLiteral("SRV-o-new"));
        QCOMPARE(cart().editedOrder->lineItems.size(), 2);
        // The call passes only the code and the id, so this name can only come from the table
        // listed in the loaded order.
        QCOMPARE(cart().tableName, QStringLiteral("Meja T5"));
        QCOMPARE(cart().tableId, QStringLiteral("t-T5"));
        QVERIFY(f.neighbours.calls.contains("customer Sari"));
        QVERIFY(!cart().isLoadingTableOrder);
        bool asked = false;
        for (const LoggedRequest &r : f.office->requests())
            asked = asked || (r.path == u"/orders" && r.target.contains("dine_in_table_code=T5&sort[updated.time]=-1"));
        QVERIFY(asked);

        // Its save keeps the server's number and customer and writes a row of its own.
        QVERIFY(waitTask(cart().saveTransaction()));
        const Order saved = held::storedOrders().first();
        QCOMPARE(saved.id, QStringLiteral("o-new"));
        QCOMPARE(saved.number, QStringLiteral("SRV-o-new"));
        QCOMPARE(saved.customer.name, QStringLiteral("Sari"));
        // An order read from the server counts as already uploaded, so its first save here is an
        // edit even though it had no row in the store.
        QCOMPARE(saved.isEdit, std::optional<bool>(true));
    }

    // A taken table whose order cannot be read leaves the cart empty and passes the error on.
    void aTableOrderThatCannotBeRead_data()
    {
        QTest::addColumn<int>("status");
        // Status 0 sets no fault: the office answers normally but has no order for T8. A table
        // marked as taken without an order must end in an error just like a failed request.
        QTest::newRow("no open order on the server") << 0;
        QTest::newRow("server error") << 500;
    }
    void aTableOrderThatCannotBeRead()
    {
        QFETCH(int, status);
        if (status)
            f.office->addFault("GET", "/orders", Fault{.times = 1, .status = status, .body = R"({"error":{"message":"down"}})"});
        // A line left from before, so the empty cart checked below shows that it was cleared and
        // not merely never filled.
        cart().items = {held::line(1, "i1", 1, 100)};
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart().getDetailOrder(false, "T8", "t-T8")));
        QVERIFY(cart().items.isEmpty());
        // The loading flag has to be cleared on the error path too, or the screen would go on
        // waiting for an order that isn't coming.
        QVERIFY(!cart().isLoadingTableOrder);
        QVERIFY(!cart().editedOrder);
        // The table stays unchosen.
        QCOMPARE(cart().tableCode, QString());
        QCOMPARE(cart().tableId, QString());
    }
};

// Runs on a QCoreApplication, so nothing in these tests may need a window. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOrderHeld)
#include "tst_orderheld.moc"
