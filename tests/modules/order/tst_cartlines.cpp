// The cart's lines, numbers, price levels, stock gate and totals, over the local store with a
// clock that only moves when the test says so.
#include "modules/order/controllers/orderscontroller.h"

#include "cartfixture.h"
#include "tablescans.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace cart_fixture;

namespace {

// A line without a number comes out as -1, which no expected list holds, so a missing number fails
// the comparison instead of passing as a real one.
QList<qint64> numbers(const QList<OrderItems> &lines)
{
    QList<qint64> out;
    for (const OrderItems &l : lines)
        out << l.lineNumber.value_or(-1);
    return out;
}

// Here 0 stands for "no parent". Lines in these cases are numbered from 1, so 0 in an expected
// list can't be mistaken for a parent's number.
QList<qint64> parents(const QList<OrderItems> &lines)
{
    QList<qint64> out;
    for (const OrderItems &l : lines)
        out << l.parentLineNumber.value_or(0);
    return out;
}

QList<double> quantities(const QList<OrderItems> &lines)
{
    QList<double> out;
    for (const OrderItems &l : lines)
        out << l.quantity;
    return out;
}

// Builds one price level as JSON. The amount holds for quantities from min to max. A group or
// outlet left empty gives a row without that key, which the cases use as a level for every
// customer or every outlet.
QJsonObject priceRow(const QString &id, const QString &itemId, double amount, double min, double max,
                     const QString &group = QString(), const QString &currency = QStringLiteral("IDR"),
                     const QString &outlet = QString())
{
    QJsonObject row{{"id", id},
                    {"product", QJsonObject{{"id", itemId}, {"name", itemId}}},
                    {"currency", QJsonObject{{"code", currency}}},
                    {"price", QJsonObject{{"amount", amount}}},
                    {"quantity", QJsonObject{{"minimum", min}, {"maximum", max}}},
                    {"unit", unitJson()}};
    // The key is left out rather than written empty, so the row reads as having no customer group
    // at all.
    if (!group.isEmpty())
        row.insert("customer_classification", QJsonObject{{"id", group}, {"name", group}});
    if (!outlet.isEmpty())
        row.insert("department", QJsonObject{{"id", outlet}});
    return row;
}

// With an empty group the customer has no classification key, the same way priceRow() leaves it
// out. The group id is what a price row's own group has to match.
Contact customerOf(const QString &group)
{
    QJsonObject json{{"id", "c1"}, {"name", "Ani"}};
    if (!group.isEmpty())
        json.insert("classification", QJsonObject{{"id", group}, {"name", group}});
    return Contact::fromJson(json);
}

} // namespace

// Each case, and each data row of a case, runs between init() and cleanup() with its own cart,
// preferences file and neighbours. The database folder and the clock are shared by the whole run,
// so init() has to empty the store and run the clock past old timers. Time stands still unless a
// case advances it, which is why delayed totals can be checked to the millisecond.
class TestCartLines : public QObject
{
    Q_OBJECT
private:
    // Holds the database and the preference files. The folder is removed when this object is
    // destroyed, so the database is closed before that, in cleanupTestCase().
    QTemporaryDir m_dir;
    ManualClock m_clock;
    // The cart is given a pointer to this member, so it is declared before m_cart and outlives it.
    // It records the calls the cart makes and supplies the customer and the answer to the confirm
    // question.
    RecordingNeighbours m_neighbours;
    std::unique_ptr<OrdersController> m_cart;

    // Usable only between init() and cleanup(); outside them m_cart is null.
    OrdersController &cart() { return *m_cart; }

    void storeEntries(const QList<Product> &entries) { DBProvider::db().productAddAll(entries); }
    // Adds the rows one at a time through the single-row call. The large tables further down go in
    // as one batch with sellingPriceAddAll() instead.
    void storePrices(const QList<QJsonObject> &rows)
    {
        for (const QJsonObject &r : rows)
            DBProvider::db().sellingPriceAdd(SellingPrice::fromJson(r));
    }
    // Lets the scheduled totals run.
    void settleTotals() { m_clock.advance(500); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before the first DBProvider::db() call, so that the store opens inside the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase()
    {
        // m_clock is a member and dies with this object, so the global pointer to it is taken back
        // first.
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    // The order matters: preferences, container and store are replaced first, then the clock runs
    // on, and the cart is built last. A cart built earlier could pick up settings or rows of the
    // previous case.
    void init()
    {
        // Counts over the whole run, giving prefs1.ini, prefs2.ini and so on. A preference set by
        // one data row, such as the negative stock one, is therefore absent in the next.
        static int run = 0;
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs%1.ini").arg(++run)));
        Container::instance().reset();
        DBProvider::db().deleteAll(true);
        // Prices are emptied by a statement of their own. Cases that depend on an empty price
        // table, such as the "no price table" row of the unit conversion case, need this.
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM selling_price"));
        m_clock.advance(60000); // nothing left over from the previous case
        // Assigned in place, so recorded calls, customer and confirm answer return to their
        // defaults while the object's address stays the same.
        m_neighbours = RecordingNeighbours();
        // Phone is the starting point; a case that needs a tablet or desktop calls pretend() again
        // before it touches the cart.
        pretend(Device::phone);
        m_cart = std::make_unique<OrdersController>();
        m_cart->setNeighbours(&m_neighbours);
    }
    // Drops the cart before the next init() replaces the container, preferences and neighbours it
    // worked with.
    void cleanup() { m_cart.reset(); }

    // ---------------------------------------------------------------- adding and merging

    void repeatedTapsMergeOrAddLines_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QList<qint64>>("lineNumbers");
        QTest::addColumn<QList<double>>("lineQuantities");
        // Three taps of one unit land on the same line: 1 + 1 + 1 = 3, still under number 1.
        QTest::newRow("phone: one line of 3") << int(Device::phone) << false << QList<qint64>{1} << QList<double>{3};
        QTest::newRow("desktop with new_row: three lines in sequence")
            << int(Device::desktop) << true << QList<qint64>{1, 2, 3} << QList<double>{1, 1, 1};
    }
    void repeatedTapsMergeOrAddLines()
    {
        QFETCH(int, device);
        QFETCH(bool, newRow);
        QFETCH(QList<qint64>, lineNumbers);
        QFETCH(QList<double>, lineQuantities);
        // Device and new-row setting are both in place before the first tap, because together they
        // decide whether a tap merges.
        pretend(Device(device));
        cart().setAddNewRow(newRow);
        const Product kopi = single("p1", 10000);
        for (int i = 0; i < 3; ++i)
            waitTask(cart().plusItems(kopi));
        QCOMPARE(numbers(cart().items), lineNumbers);
        QCOMPARE(quantities(cart().items), lineQuantities);
        // The counter stands one past the last number given: 2 after the phone's single line, 4
        // after the desktop's three.
        QCOMPARE(cart().lineNumber, lineNumbers.last() + 1);
    }

    void aRewardLineNeverMerges()
    {
        const Product kopi = single("p1", 10000);
        Discount free;
        free.type = QStringLiteral("rate");
        free.rate = 100;
        waitTask(cart().plusItems(kopi));
        waitTask(cart().plusItems(kopi, free, 0, true, QStringLiteral("Beli 1 Gratis 1")));
        waitTask(cart().plusItems(kopi));
        QCOMPARE(cart().items.size(), 2);
        const OrderItems normal = cart().items.at(0);
        const OrderItems reward = cart().items.at(1);
        QCOMPARE(normal.quantity, 2.0);
        QVERIFY(!normal.isReward);
        QVERIFY(reward.isReward);
        QCOMPARE(reward.promoName, QStringLiteral("Beli 1 Gratis 1"));
        QCOMPARE(reward.quantity, 1.0);
        QCOMPARE(reward.lineNumber, std::optional<qint64>(2));
        // The free unit takes its whole gross as money off, so it adds nothing to the totals.
        QCOMPARE(reward.discount.amount, 10000.0);
    }

    // Steps are whole units whatever the fraction: 1.5 + 1 = 2.5 on the way up, then 1.5 and 0.5
    // on the way down.
    void aFractionalQuantityStepsByOneDecimal()
    {
        const Product kopi = single("p1", 10000);
        waitTask(cart().plusItems(kopi, Discount{}, 0, false, QString(), 1.5));
        waitTask(cart().plusItems(kopi));
        QCOMPARE(quantities(cart().items), QList<double>{2.5});
        // Lowering takes the variant inside the entry, not the entry that plusItems() takes.
        ProductVariantModel item = kopi.products.first();
        waitTask(cart().minusItems(item));
        waitTask(cart().minusItems(item));
        QCOMPARE(quantities(cart().items), QList<double>{0.5});
        // The flag must be down again once the lowering is finished; while it is up, an addition
        // is held back for 500 ms.
        QVERIFY(!cart().isChangingQuantity);
        // Less than one unit is left, so this step removes the line instead of leaving it at -0.5.
        waitTask(cart().minusItems(item));
        QVERIFY(cart().items.isEmpty());
    }

    void aTabletPackageGivesFreeComponentLines()
    {
        pretend(Device::tablet);
        const QJsonArray taxed{taxJson(10)};
        // Two component groups: k1 offers only c1, k2 offers c2 and c3. Every component is taxed
        // at 10 %, so a component that wrongly counted would show in the tax as well.
        const QJsonArray packages{
            QJsonObject{{"catalog", QJsonObject{{"id", "k1"}, {"products", QJsonArray{itemJson("c1", 4000, "k1", taxed)}}}}},
            QJsonObject{{"catalog", QJsonObject{{"id", "k2"},
                                                {"products", QJsonArray{itemJson("c2", 3000, "k2", taxed),
                                                                        [&] {
                                                                            // The second product of k2 carries the selection, so
                                                                            // taking simply the first of each group would give
                                                                            // c2 and fail.
                                                                            QJsonObject chosen = itemJson("c3", 3500, "k2", taxed);
                                                                            chosen.insert("is_selected", true);
                                                                            return chosen;
                                                                        }()}}}}}};
        const Product paket = entry("pk", QJsonArray{itemJson("p9", 20000, "pk", taxed)}, packages);
        waitTask(cart().plusItems(paket));
        QCOMPARE(numbers(cart().items), (QList<qint64>{1, 2, 3}));
        QCOMPARE(parents(cart().items), (QList<qint64>{0, 1, 1}));
        QCOMPARE(cart().items.at(2).product->id, QStringLiteral("c3")); // the selected component
        for (int i : {1, 2}) {
            QCOMPARE(cart().items.at(i).discount.type, QStringLiteral("rate"));
            QCOMPARE(cart().items.at(i).discount.rate, 100.0);
            // A component remembers the catalog it was picked from, k1 or k2, not the package's
            // own id pk.
            QCOMPARE(cart().items.at(i).parentProductId, i == 1 ? QStringLiteral("k1") : QStringLiteral("k2"));
        }

        // A second tap merges into the package line and raises its components with it, instead of
        // adding three more lines.
        waitTask(cart().plusItems(paket));
        QCOMPARE(quantities(cart().items), (QList<double>{2, 2, 2}));
        // Raised to 2, each free component still takes all of its gross off: no tax on it.
        QCOMPARE(cart().items.at(1).discount.amount, 8000.0);
        QCOMPARE(cart().items.at(2).discount.amount, 7000.0);
        settleTotals();
        // Only the package counts: 2 x 20 000 = 40 000, taxed 4 000. Were the components taxed on
        // their gross of 8 000 and 7 000, the tax would be 5 500.
        QCOMPARE(cart().subTotal, 40000.0);
        QCOMPARE(cart().totalTax, 4000.0);
    }

    // The flag is set by hand and never lowered here, so the item can only arrive because the time
    // has passed. It is absent at 499 ms and present at 500.
    void anAdditionWaitsOnceWhileAQuantityIsLowered()
    {
        cart().isChangingQuantity = true;
        // The task is kept instead of waited for, because the clock has to be moved while it is
        // suspended.
        QCoro::Task<> tap = cart().plusItems(single("p1", 10000));
        m_clock.advance(499);
        QVERIFY(cart().items.isEmpty());
        m_clock.advance(1); // one wait, whatever the flag says by then
        QCOMPARE(cart().items.size(), 1);
        QVERIFY(tap.isReady());
    }

    // replaceIfExistItems() is not a task: its effect on the cart is checked right after the call.
    void aScannedItemJoinsItsLineOrStartsOne()
    {
        const Product kopi = single("p1", 10000);
        // A scan that finds no line of its item starts one under this number, hence the 4 below.
        cart().parentLineNumber = 4;
        cart().replaceIfExistItems(kopi);
        QCOMPARE(numbers(cart().items), QList<qint64>{4});
        // Scanned again while the menu holds a pending line of 2: the line takes both.
        cart().menuItems = {line(5, std::nullopt, "p1", 2)};
        cart().replaceIfExistItems(kopi);
        // 1 unit from the first scan plus the 2 pending in the menu.
        QCOMPARE(quantities(cart().items), QList<double>{3});
    }

    // ---------------------------------------------------------------- removing and numbering

    void renumberingKeepsParentsFirst_data()
    {
        // Expected numbers and parents are given in list order after renumbering, which need not
        // be the order the lines had before.
        QTest::addColumn<QList<OrderItems>>("before");
        QTest::addColumn<QList<qint64>>("afterNumbers");
        QTest::addColumn<QList<qint64>>("afterParents");
        QTest::newRow("parents 1, 3, 4 with children 5 (3) and 6 (4)")
            << QList<OrderItems>{line(1, {}, "a"), line(3, {}, "b"), line(4, {}, "c"), line(5, 3, "x"), line(6, 4, "y")}
            << QList<qint64>{3, 2, 1, 4, 5} << QList<qint64>{0, 0, 0, 2, 3};
        QTest::newRow("line 2 gone of 1, 2, 3 (3 a child of 1)")
            << QList<OrderItems>{line(1, {}, "a"), line(3, 1, "x")} << QList<qint64>{1, 2} << QList<qint64>{0, 1};
        // Here a goes from 2 to 1 and b from 3 to 2. Were b handled first and its child x pointed
        // at 2, a later pass moving a's children from 2 to 1 would take x along with y. Correct
        // parents are 2 for x and 1 for y.
        QTest::newRow("a new number never captures another parent's child")
            << QList<OrderItems>{line(2, {}, "a"), line(3, {}, "b"), line(4, 3, "x"), line(5, 2, "y")}
            << QList<qint64>{2, 1, 3, 4} << QList<qint64>{0, 0, 2, 1};
    }
    // Renumbering and ordering are two steps. reconstructorLineNumber() gives the numbers but may
    // leave the list out of order.
    void renumberingKeepsParentsFirst()
    {
        QFETCH(QList<OrderItems>, before);
        QFETCH(QList<qint64>, afterNumbers);
        QFETCH(QList<qint64>, afterParents);
        cart().items = before;
        cart().reconstructorLineNumber();
        QCOMPARE(numbers(cart().items), afterNumbers);
        QCOMPARE(parents(cart().items), afterParents);
        cart().recalculatePrice();
        // recalculatePrice() is what puts the lines in number order, so afterwards the list reads
        // 1 up to its length.
        QCOMPARE(numbers(cart().items), (QList<qint64>{1, 2, 3, 4, 5}).mid(0, afterNumbers.size()));
    }

    void oneLineLeftKeepsItsNumberAndResetsTheCounters()
    {
        cart().items = {line(7, {}, "a")};
        // Both counters start away from 1, so that the reset to 1 can be seen.
        cart().lineNumber = 9;
        cart().parentLineNumber = 7;
        cart().reconstructorLineNumber();
        QCOMPARE(numbers(cart().items), QList<qint64>{7});
        QCOMPARE(cart().lineNumber, 1);
        QCOMPARE(cart().parentLineNumber, 1);
        // Also shows that the neighbours are told exactly one thing when a single line is left.
        QCOMPARE(m_neighbours.calls, QStringList{"setFinishTransaction false"});
        // The next product still takes the highest number plus one.
        waitTask(cart().plusItems(single("p2", 500)));
        QCOMPARE(numbers(cart().items), (QList<qint64>{7, 8}));
    }

    // This variant works on a list handed to it, not on the cart. Parents are numbered first, a =
    // 1 and b = 2, then the children x = 3 and y = 4, each still under its own parent.
    void aPartialBillIsNumberedWhole()
    {
        QList<OrderItems> bill{line(3, {}, "a"), line(6, 3, "x"), line(5, {}, "b"), line(7, 5, "y")};
        const QList<OrderItems> out = cart().reconstructorLineNumberPerItems(bill);
        // The returned list is in number order, while the list passed in keeps its order and only
        // has its numbers changed.
        QCOMPARE(numbers(out), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(parents(out), (QList<qint64>{0, 0, 1, 2}));
        QCOMPARE(out.at(3).product->id, QStringLiteral("y"));
        QCOMPARE(numbers(bill), (QList<qint64>{1, 3, 2, 4})); // the given lines changed in place
        // An empty bill is allowed and comes back empty. It needs a variable because the method
        // writes to the list it is given.
        QList<OrderItems> none;
        QVERIFY(cart().reconstructorLineNumberPerItems(none).isEmpty());
    }

    void removingALineTakesOnlyItAndItsChildren()
    {
        pretend(Device::desktop);
        // Two lines of item a, each with an add-on, and a line of b.
        OrderItems first = line(1, {}, "a", 2.5);
        // This id, not the product's own id a, is what the neighbours are asked to remove.
        first.parentProductId = QStringLiteral("e-a");
        cart().items = {first, line(2, 1, "addon"), line(3, {}, "a"), line(4, 3, "addon"), line(5, {}, "b")};
        waitTask(cart().removePerItems(first));
        QCOMPARE(numbers(cart().items), (QList<qint64>{3, 4, 5}));
        QCOMPARE(parents(cart().items), (QList<qint64>{0, 3, 0}));
        // One unit of the matching list per unit of the line, a part unit counted whole.
        QCOMPARE(m_neighbours.calls, QStringList(3, "removeChooseProduct e-a"));
    }

    // For a reward line the cart only tells the neighbours which promotion to give up, by the name
    // stored on that line.
    void removingARewardLineUnclaimsItsOwnPromotion()
    {
        OrderItems reward = line(2, {}, "a");
        reward.isReward = true;
        reward.promoName = QStringLiteral("Promo B");
        cart().items = {line(1, {}, "a"), reward};
        waitTask(cart().removePerItems(reward));
        QCOMPARE(m_neighbours.calls, QStringList{"unclaimPromo Promo B"});
        QCOMPARE(cart().items.size(), 2); // the engine takes its reward lines out itself
    }

    void emptyingTheCart_data()
    {
        QTest::addColumn<bool>("resetModeList");
        QTest::newRow("reset mode list") << true;
        QTest::newRow("keep table, view and floor") << false;
    }
    // The table, view and floor fields are set away from their defaults, so each row can show
    // which ones are reset and which are kept. Lines, totals, edited order, order type and line
    // counter are reset in both modes.
    void emptyingTheCart()
    {
        QFETCH(bool, resetModeList);
        pretend(Device::desktop);
        waitTask(cart().plusItems(single("p1", 10000)));
        // The total must really be 10 000 before the clearing, or the check for 0 afterwards would
        // prove nothing.
        settleTotals();
        QCOMPARE(cart().total, 10000.0);
        cart().editedOrder = Order{};
        cart().tableId = QStringLiteral("t1");
        cart().tableName = QStringLiteral("Meja 1");
        cart().selectedFloorLabel = QStringLiteral("1 - 4 table");
        cart().productView = QStringLiteral("Table");
        cart().orderType = QStringLiteral("take_away");
        // Starts as false, so finding it true afterwards shows that the full reset raised it; the
        // other mode leaves it alone.
        cart().confirmChangeResult = false;

        QVERIFY(cart().clearAllItems(resetModeList));
        QVERIFY(cart().items.isEmpty());
        QCOMPARE(cart().total, 0.0); // at once, not 500 ms later
        QVERIFY(!cart().editedOrder);
        QCOMPARE(cart().orderType, QStringLiteral("dine_in"));
        QCOMPARE(cart().lineNumber, 1);
        QCOMPARE(cart().tableId, resetModeList ? QString() : QStringLiteral("t1"));
        QCOMPARE(cart().productView, resetModeList ? QStringLiteral("List") : QStringLiteral("Table"));
        QCOMPARE(cart().selectedFloorLabel, resetModeList ? QString() : QStringLiteral("1 - 4 table"));
        QCOMPARE(cart().confirmChangeResult, resetModeList);
    }

    void askingBeforeTheCartIsDropped_data()
    {
        // The answer has three states: yes, no, and empty for a question closed without a choice.
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("result");
        // In the first two rows the flag starts opposite to the expected result, so the answer has
        // to change it. In the third it must stay as it was.
        QTest::newRow("cancel") << std::optional<bool>(false) << true << false;
        QTest::newRow("change transaction") << std::optional<bool>(true) << false << true;
        QTest::newRow("dismissed keeps the flag") << std::optional<bool>() << false << false;
    }
    void askingBeforeTheCartIsDropped()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, before);
        QFETCH(bool, result);
        cart().items = {line(1, {}, "a")};
        cart().confirmChangeResult = before;
        m_neighbours.confirmAnswer = answer;
        QCOMPARE(waitTask(cart().confirmChange()), result);
        // Even a yes does not empty the cart here; the method only gives the answer back.
        QCOMPARE(cart().items.size(), 1);
    }

    // The tile's colour and its count follow different rules. A reward line alone still colours
    // the tile, yet it neither makes the item exist for the tile nor adds to its count.
    void theTileQuestions()
    {
        const Product kopi = single("p1", 10000);
        OrderItems reward = line(1, {}, "p1");
        reward.isReward = true;
        cart().items = {reward};
        QCOMPARE(cart().setBorderColorItem(kopi), QStringLiteral("#EBF5FB"));
        QVERIFY(!cart().isExistItems(kopi));
        QCOMPARE(cart().getTotalItems(kopi), 0);
        cart().items.append(line(2, {}, "p1", 1.5));
        QVERIFY(cart().isExistItems(kopi));
        // 1.5 is cut down to 1, and the reward unit is left out; counting it would give 2.
        QCOMPARE(cart().getTotalItems(kopi), 1);
        cart().items.append(line(3, 2, "addon"));
        QVERIFY(!cart().isExistItems(kopi)); // a line with add-ons is not counted on its tile
        QCOMPARE(cart().setBorderColorItem(single("p2", 1)), QStringLiteral("#FFFFFF"));
    }

    // ---------------------------------------------------------------- the line-discount rule

    void lineDiscountsAreCapped_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("wantRate");
        QTest::addColumn<double>("wantAmount");
        // The gross is 20 000 x 3 = 60 000, and 10 % of it is 6 000.
        QTest::newRow("10 % of 20 000 x 3") << 20000.0 << 3.0 << "rate" << 10.0 << 0.0 << 10.0 << 6000.0;
        QTest::newRow("12.5 % of 20 000 x 3") << 20000.0 << 3.0 << "rate" << 12.5 << 0.0 << 12.5 << 7500.0;
        // 2.5 % of 10 500 is 262.5; the half is dropped, not rounded up to 263.
        QTest::newRow("2.5 % of 10 500 rounds down") << 10500.0 << 1.0 << "rate" << 2.5 << 0.0 << 2.5 << 262.0;
        // With type rate the amount is worked out anew from 2 x 10 000, so the 50 stored before is
        // overwritten by 10 000.
        QTest::newRow("a stale amount follows the rate") << 10000.0 << 2.0 << "rate" << 50.0 << 50.0 << 50.0 << 10000.0;
        // A rate above 100 is cut to 100, which keeps the amount from exceeding the gross.
        QTest::newRow("150 % is 100 %") << 10000.0 << 1.0 << "rate" << 150.0 << 0.0 << 100.0 << 10000.0;
        // With type amount it goes the other way: the rate is derived, 6 000 / 60 000 = 10 %.
        QTest::newRow("6 000 off 60 000 is 10 %") << 20000.0 << 3.0 << "amount" << 0.0 << 6000.0 << 10.0 << 6000.0;
        QTest::newRow("an amount above the gross is the gross")
            << 20000.0 << 3.0 << "amount" << 0.0 << 90000.0 << 100.0 << 60000.0;
        // There is nothing to take money off and nothing to divide by, so both figures become 0
        // and the 500 is dropped.
        QTest::newRow("a gross of 0: rate 0") << 0.0 << 3.0 << "amount" << 0.0 << 500.0 << 0.0 << 0.0;
        QTest::newRow("no discount stays none") << 1000.0 << 1.0 << "" << 0.0 << 0.0 << 0.0 << 0.0;
    }
    // The discount type says which figure leads and which is derived. The line is changed in
    // place, and the method needs no cart.
    void lineDiscountsAreCapped()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QFETCH(double, wantRate);
        QFETCH(double, wantAmount);
        OrderItems l = line(1, {}, "a", quantity, price);
        l.discount.type = type;
        l.discount.rate = rate;
        l.discount.amount = amount;
        OrdersController::capLineDiscount(l);
        QCOMPARE(l.discount.rate, wantRate);
        QCOMPARE(l.discount.amount, wantAmount);
    }

    // ---------------------------------------------------------------- price levels

    void thePriceLevelOfTheCustomerAndQuantity_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QList<QJsonObject>>("extraRows");
        QTest::addColumn<double>("price");
        // No row belongs to group B, so the rows without a group decide. At 6 units both the row
        // from 1 (10 000) and the row from 5 (9 500) fit, and 9 500 is taken.
        QTest::newRow("B x 6") << "B" << 6.0 << QList<QJsonObject>{} << 9500.0;
        // Two units are below the minimum of 5, so only the 10 000 row fits.
        QTest::newRow("B x 2") << "B" << 2.0 << QList<QJsonObject>{} << 10000.0;
        // The customer's own group has a fitting row, and it is taken over the general ones.
        QTest::newRow("A x 6") << "A" << 6.0 << QList<QJsonObject>{} << 9000.0;
        QTest::newRow("A x 10, the maximum counts") << "A" << 10.0 << QList<QJsonObject>{} << 9000.0;
        // Group A's row ends at 10, so 11 units fall back to the general rows and their 9 500.
        QTest::newRow("A x 11, past its row") << "A" << 11.0 << QList<QJsonObject>{} << 9500.0;
        QTest::newRow("no customer x 6") << "" << 6.0 << QList<QJsonObject>{} << 9500.0;
        // The extra row fits by quantity and is far cheaper, so it would show at once if the
        // currency were ignored.
        QTest::newRow("only IDR") << "B" << 6.0 << QList<QJsonObject>{priceRow("r9", "p1", 1000, 1, 100, {}, "USD")}
                                  << 9500.0;
        QTest::newRow("another outlet's row") << "B" << 6.0
                                              << QList<QJsonObject>{priceRow("r9", "p1", 1000, 1, 100, {}, "IDR", "o2")}
                                              << 9500.0;
        QTest::newRow("this outlet's row") << "B" << 6.0
                                           << QList<QJsonObject>{priceRow("r9", "p1", 1000, 1, 100, {}, "IDR", "o1")}
                                           << 1000.0;
    }
    // Every row starts from a line at 12 000, a price no expected result uses, so an untouched
    // price fails the check. The price is read back from the cart's line, not from the copy handed
    // in.
    void thePriceLevelOfTheCustomerAndQuantity()
    {
        QFETCH(QString, group);
        QFETCH(double, quantity);
        QFETCH(QList<QJsonObject>, extraRows);
        QFETCH(double, price);
        // The cart's outlet is what a price row's department id is compared with: o1 fits, o2 does
        // not.
        cart().outlet = Outlet::fromJson(QJsonObject{{"id", "o1"}, {"code", "OUT1"}});
        storeEntries({single("p1", 12000), single("p10", 12000)});
        // The rows of p10 would win were the item id matched as a part of another.
        storePrices({priceRow("r0", "p10", 1, 1, 100), priceRow("r1", "p1", 9000, 1, 10, "A"),
                     priceRow("r2", "p1", 10000, 1, 100), priceRow("r3", "p1", 9500, 5, 100)});
        storePrices(extraRows);
        if (!group.isEmpty())
            m_neighbours.customer = customerOf(group);
        OrderItems l = line(1, {}, "p1", quantity, 12000);
        // The line gets the same unit as the price rows.
        l.unit = Unit::fromJson(unitJson());
        cart().items = {l};
        waitTask(cart().getMultiPrice(l));
        QCOMPARE(cart().items.first().unitPrice.value_or(-1), price);
    }

    // A line is priced while a copy lands pages of prices: the till reads its item's rows alone,
    // neither scanning the table nor waiting for a rebuilt index.
    void aLinePricedBesideTheCopyReadsOnlyItsRows_data()
    {
        // The table's size must make no difference: with 50 or 3 000 foreign rows the expected
        // number of scan steps is 0.
        QTest::addColumn<int>("others"); // price rows of other items
        QTest::addColumn<bool>("copyPage"); // a page of prices committed by the copy just before
        QTest::addColumn<bool>("reopened"); // the store opened again just before
        QTest::newRow("small table") << 50 << false << false;
        QTest::newRow("large table") << 3000 << false << false;
        QTest::newRow("large table, a page just landed") << 3000 << true << false;
        QTest::newRow("large table, the store just opened") << 3000 << false << true;
    }
    // The same look-up runs twice. The first run is a warm-up; then comes the disturbance, if the
    // row asks for one, and only the second run is measured.
    void aLinePricedBesideTheCopyReadsOnlyItsRows()
    {
        QFETCH(int, others);
        QFETCH(bool, copyPage);
        QFETCH(bool, reopened);
        if (reopened) {
            // Opened again below: the file the store names now, as a phone's.
            DBProvider::db().close();
            // Emptied again after the close, since init() did its emptying before it.
            DBProvider::db().deleteAll(true);
            QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM selling_price"));
        }
        storeEntries({single("p1", 12000), single("p10", 12000)});
        QList<SellingPrice> rows;
        for (int i = 0; i < others; ++i)
            rows << SellingPrice::fromJson(priceRow(QStringLiteral("o%1").arg(i), QStringLiteral("q%1").arg(i), 500, 1, 100));
        DBProvider::db().sellingPriceAddAll(rows);
        // The rows of p10 would win were the item id matched as a part of another.
        storePrices({priceRow("r0", "p10", 1, 1, 100), priceRow("r2", "p1", 10000, 1, 4), priceRow("r3", "p1", 9500, 5, 100)});
        OrderItems l = line(1, {}, "p1", 6, 12000);
        l.unit = Unit::fromJson(unitJson());
        cart().items = {l};
        waitTask(cart().getMultiPrice(l)); // the store's own look-ups are warm
        // 100 more rows of other items go in as a single transaction on the bulk writer, the way a
        // page arrives during a copy.
        if (copyPage) {
            QList<DbWrite> page;
            for (int i = 0; i < 100; ++i)
                page << DBProvider::sellingPriceAddWrite(
                    SellingPrice::fromJson(priceRow(QStringLiteral("n%1").arg(i), QStringLiteral("q%1").arg(i), 600, 1, 100)));
            // Waiting for the job means the page is committed before the measured look-up begins.
            // The job holds its own copy of the list of writes.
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
        if (reopened) {
            // Closed and opened here, before counting starts, so that the work of opening is not
            // counted against the look-up.
            DBProvider::db().close();
            DBProvider::db().database();
        }
        // The warm-up already wrote 9 500 to this line. Putting 12 000 back makes the check below
        // prove that the second look-up priced it again.
        cart().items.first().unitPrice = 12000;
        // Created only now, so it counts the measured look-up and not the warm-up or the writes.
        TableScans scans("selling_price");
        waitTask(cart().getMultiPrice(l));
        // 6 units fall in the row from 5 to 100, not in the one from 1 to 4.
        QCOMPARE(cart().items.first().unitPrice.value_or(-1), 9500.0);
        QCOMPARE(scans.steps, 0);
    }

    void theLookupWritesCartAndMenuLines_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QString>("editedRow");
        QTest::addColumn<QStringList>("cartItems");
        QTest::addColumn<qint64>("pricedLine"); // the number of the line priced
        QTest::addColumn<QList<double>>("cartPrices");
        // Both p1 lines have a quantity of 1 but take the 9 500 level, because the quantity of the
        // line handed in, 6, chooses the level.
        QTest::newRow("phone: every line of the item, at the level of the given quantity")
            << int(Device::phone) << false << "" << QStringList{"p1", "p1", "other"} << qint64(1)
            << QList<double>{9500, 9500, 3000};
        QTest::newRow("desktop with new_row: the last line, just added")
            << int(Device::desktop) << true << "" << QStringList{"p1", "other", "p1"} << qint64(3)
            << QList<double>{12000, 3000, 9500};
        // The edited row is given as text and counted from 0, so "0" means the first row, whose
        // line number is 1.
        QTest::newRow("desktop with new_row: the edited row")
            << int(Device::desktop) << true << "0" << QStringList{"p1", "other", "p1"} << qint64(1)
            << QList<double>{9500, 3000, 12000};
        // The menu's pending line has no row yet: no row takes its price, not even the last.
        QTest::newRow("desktop with new_row: a pending menu line")
            << int(Device::desktop) << true << "" << QStringList{"p1", "other", "p1"} << qint64(4)
            << QList<double>{12000, 3000, 12000};
        // A last row of another item must not be priced by mistake, and neither may the p1 rows
        // above it.
        QTest::newRow("desktop with new_row: a pending menu line, the last row another item's")
            << int(Device::desktop) << true << "" << QStringList{"p1", "p1", "other"} << qint64(4)
            << QList<double>{12000, 12000, 3000};
    }
    // Cart lines start at 12 000 for p1 and 3 000 for other items, so the list of prices shows
    // exactly which rows were written to.
    void theLookupWritesCartAndMenuLines()
    {
        QFETCH(int, device);
        QFETCH(bool, newRow);
        QFETCH(QString, editedRow);
        QFETCH(QStringList, cartItems);
        QFETCH(qint64, pricedLine);
        QFETCH(QList<double>, cartPrices);
        pretend(Device(device));
        cart().setAddNewRow(newRow);
        cart().editedRowIndex = editedRow;
        storeEntries({single("p1", 12000)});
        storePrices({priceRow("r2", "p1", 10000, 1, 4), priceRow("r3", "p1", 9500, 5, 100)});
        for (const QString &id : cartItems)
            cart().items.append(line(cart().items.size() + 1, {}, id, 1, id == u"p1" ? 12000 : 3000));
        cart().menuItems = {line(4, {}, "p1", 6, 12000)};
        // The menu's pending line is the one whose product is selected, so the menu figures need
        // this id.
        cart().selectedVariantProduct.id = QStringLiteral("p1");
        OrderItems six = line(pricedLine, {}, "p1", 6, 12000);
        six.unit = Unit::fromJson(unitJson());

        // Given a reason, the look-up hands the priced line back, besides writing to the cart and
        // to the menu's price text.
        const std::optional<OrderItems> pending = waitTask(cart().getMultiPrice(six, QStringLiteral("variant")));
        QVERIFY(pending);
        QCOMPARE(pending->unitPrice.value_or(-1), 9500.0);
        QList<double> prices;
        for (const OrderItems &l : cart().items)
            prices << l.unitPrice.value_or(-1);
        QCOMPARE(prices, cartPrices);
        QCOMPARE(cart().menuPriceController, GFunction::formatCurrencyWithoutSymbol(9500));
        // Without a reason nothing is given back and the menu's running figures follow.
        QVERIFY(!waitTask(cart().getMultiPrice(six)));
        // 6 x 9 500 = 57 000, taken from the pending menu line's quantity.
        QCOMPARE(cart().menuLineTotal, 6 * 9500.0);
    }

    // The customer is set after the lines are in the cart. Both lines have to change although
    // neither was touched, and the call finishes without being waited for.
    void aNewCustomerRepricesTheWholeCart()
    {
        storeEntries({single("p1", 12000), single("p2", 8000)});
        storePrices({priceRow("r1", "p1", 9000, 1, 10, "A"), priceRow("r2", "p2", 6000, 1, 10, "A")});
        OrderItems a = line(1, {}, "p1", 2, 12000);
        OrderItems b = line(2, {}, "p2", 1, 8000);
        a.unit = b.unit = Unit::fromJson(unitJson());
        cart().items = {a, b};
        m_neighbours.customer = customerOf("A");
        cart().recalculareMultiPrice();
        QCOMPARE(cart().items.at(0).unitPrice.value_or(-1), 9000.0);
        QCOMPARE(cart().items.at(1).unitPrice.value_or(-1), 6000.0);
        settleTotals();
        // 2 x 9 000 + 6 000 = 24 000.
        QCOMPARE(cart().subTotal, 24000.0);
    }

    // Two lines hold the same item, so the line handed in, not the product, decides which one goes
    // down.
    void loweringOneGivenLine()
    {
        pretend(Device::desktop);
        cart().items = {line(1, {}, "a", 2), line(2, 1, "addon", 2), line(3, {}, "a", 1), line(4, 3, "addon", 1),
                        line(5, {}, "b")};
        ProductVariantModel a;
        a.id = QStringLiteral("a");
        waitTask(cart().minusCustomItems(cart().items.at(0), a));
        QCOMPARE(quantities(cart().items), (QList<double>{1, 1, 1, 1, 1}));
        // At 1 the line goes with its add-on; the rest is numbered again.
        waitTask(cart().minusCustomItems(cart().items.at(2), a));
        cart().recalculatePrice();
        QCOMPARE(numbers(cart().items), (QList<qint64>{1, 2, 3}));
        QCOMPARE(parents(cart().items), (QList<qint64>{0, 0, 1}));
        QCOMPARE(cart().items.at(1).product->id, QStringLiteral("b"));
    }

    void withoutLevelsTheUnitConversionPrices_data()
    {
        QTest::addColumn<bool>("levelsStored");
        QTest::addColumn<bool>("baseUnit");
        QTest::addColumn<double>("price");
        // The stored level belongs to p2, so p1 finds none and is priced from its own 5 000: 12 x
        // 5 000 = 60 000.
        QTest::newRow("box of 12 at 5 000") << true << false << 60000.0;
        QTest::newRow("the base unit") << true << true << 5000.0;
        // With no price rows at all the line is left as it is, even though a unit is selected.
        QTest::newRow("no price table: unchanged") << false << false << 4321.0;
    }
    void withoutLevelsTheUnitConversionPrices()
    {
        QFETCH(bool, levelsStored);
        QFETCH(bool, baseUnit);
        QFETCH(double, price);
        storeEntries({single("p1", 5000), single("p2", 7000)});
        if (levelsStored)
            storePrices({priceRow("r1", "p2", 6500, 1, 100)});
        UnitConversions box = UnitConversions::fromJson(
            QJsonObject{{"unit", unitJson("box", "Box")}, {"target", unitJson()}, {"conversion_value", 12}});
        // Unit and target are now the same while the factor of 12 is still set. The factor must
        // not be applied, so the price is 5 000.
        if (baseUnit)
            box.unit = box.target;
        cart().selectedUnit = box;
        // 4 321 is neither the product's price nor a multiple of it, so a line left alone can be
        // told from one that was priced.
        OrderItems l = line(1, {}, "p1", 1, 4321);
        cart().items = {l};
        cart().menuItems = {l};
        waitTask(cart().getMultiPrice(l));
        QCOMPARE(cart().items.first().unitPrice.value_or(-1), price);
        // The pending menu line gets the same price as the cart's line.
        QCOMPARE(cart().menuItems.first().unitPrice.value_or(-1), price);
    }

    void aRewardKeepsItsPriceWhenTheDiscountWouldExceedIt_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("price");
        // At 7 000 a discount of 8 000 would leave -1 000, so the reward stays at 10 000.
        QTest::newRow("amount 8 000 against a 7 000 level") << "amount" << 8000.0 << 10000.0;
        // A rate shrinks with the price, 50 % of 7 000 being 3 500, so the level can be taken.
        QTest::newRow("rate 50 takes the level") << "rate" << 50.0 << 7000.0;
    }
    void aRewardKeepsItsPriceWhenTheDiscountWouldExceedIt()
    {
        QFETCH(QString, type);
        QFETCH(double, value);
        QFETCH(double, price);
        storeEntries({single("p1", 10000)});
        storePrices({priceRow("r1", "p1", 7000, 1, 100)});
        OrderItems reward = line(2, {}, "p1", 1, 10000);
        reward.unit = Unit::fromJson(unitJson());
        reward.isReward = true;
        reward.discount.type = type;
        (type == u"rate" ? reward.discount.rate : reward.discount.amount) = value;
        cart().items = {reward};
        waitTask(cart().getMultiPrice(reward));
        QCOMPARE(cart().items.first().unitPrice.value_or(-1), price);
        // The neighbours hear about a new unit price only when the line really took it: one call
        // for the rate, none for the amount.
        QCOMPARE(m_neighbours.callsStartingWith("updateListChoosedProductUnitPrice").size(), price == 7000.0 ? 1 : 0);
    }

    void theStockGate_data()
    {
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("onHand");
        QTest::addColumn<std::optional<bool>>("allowNegative");
        QTest::addColumn<bool>("passes");
        // Half a unit does not cover one, and a missing preference counts the same as a refusal.
        QTest::newRow("0.5 on hand, preference absent") << true << 0.5 << std::optional<bool>() << false;
        QTest::newRow("0.5 on hand, negative stock allowed") << true << 0.5 << std::optional<bool>(true) << true;
        QTest::newRow("0.5 on hand, negative stock refused") << true << 0.5 << std::optional<bool>(false) << false;
        QTest::newRow("1 on hand") << true << 1.0 << std::optional<bool>() << true;
        // Items that are not tracked pass even with 0 on hand.
        QTest::newRow("untracked") << false << 0.0 << std::optional<bool>() << true;
    }
    void theStockGate()
    {
        QFETCH(bool, tracked);
        QFETCH(double, onHand);
        QFETCH(std::optional<bool>, allowNegative);
        QFETCH(bool, passes);
        // The preference is written only when the row gives a value, so "absent" is tested as a
        // case apart from false.
        if (allowNegative)
            Preferences::instance()->setBool(QStringLiteral("inventory.is_allow_negative_stock"), *allowNegative);
        ProductVariantModel item;
        item.id = QStringLiteral("p1");
        item.isTrackedAsInventory = tracked;
        item.quantity.onHand = onHand;
        QCOMPARE(cart().hasPassedControllingStock(item), passes);
    }

    // ---------------------------------------------------------------- totals

    void totalsFollow500msLater_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("serviceRate");
        QTest::addColumn<double>("total");
        // 2 x 10 000 plus 11 % tax is 22 200. There is no final discount here, so both modes give
        // the same total.
        QTest::newRow("before tax") << "before_taxes" << 0.0 << 22200.0;
        QTest::newRow("after tax") << "after_taxes" << 0.0 << 22200.0;
        // 5 % of the 20 000 subtotal adds 1 000. The tax stays at 2 200, so the service charge is
        // not taxed here.
        QTest::newRow("service 5 %") << "after_taxes" << 5.0 << 23200.0;
    }
    void totalsFollow500msLater()
    {
        QFETCH(QString, mode);
        QFETCH(double, serviceRate);
        QFETCH(double, total);
        Preferences::instance()->setString(QStringLiteral("finalDiscount"), mode);
        // Called after the preference is written, so that the new mode is the one read.
        GFunction::cmpc()->getFinalDiscount();
        // Queued events and timers already due are run before the cart is changed, so they can't
        // disturb the timing below.
        QCoreApplication::processEvents();
        m_clock.advance(0);
        cart().serviceChargeRate = serviceRate;
        waitTask(cart().plusItems(single("p1", 10000, QJsonArray{taxJson(11)}), Discount{}, 0, false, {}, 2));
        // The line is in the cart, but its total only follows when the timer fires: still 0 at 499
        // ms, computed at 500.
        QCOMPARE(cart().total, 0.0);
        m_clock.advance(499);
        QCOMPARE(cart().total, 0.0);
        m_clock.advance(1);
        QCOMPARE(cart().subTotal, 20000.0);
        QCOMPARE(cart().totalTax, 2200.0);
        QCOMPARE(cart().total, total);
    }

    void everyChangeSchedulesItsOwnComputation()
    {
        const Product kopi = single("p1", 10000);
        // Timers that were already waiting are subtracted, so only those started by the additions
        // are counted.
        const int before = m_clock.pendingTimers();
        // The additions come at 0, 30 and 60 ms, so their runs fall due at 500, 530 and 560. The
        // clock stands at 90 after the loop; 420 more reach 510 and only the first has run, and
        // the last 100 reach 610 and finish the other two.
        for (int i = 0; i < 3; ++i) {
            waitTask(cart().plusItems(kopi));
            m_clock.advance(30);
        }
        QCOMPARE(m_clock.pendingTimers() - before, 3);
        m_clock.advance(420); // the first run sees the cart as it is now
        // The first run already gives 3 x 10 000, because it reads the cart when it fires and not
        // as it was when scheduled.
        QCOMPARE(cart().subTotal, 30000.0);
        QCOMPARE(m_clock.pendingTimers() - before, 2);
        m_clock.advance(100);
        QCOMPARE(m_clock.pendingTimers() - before, 0);
        QCOMPARE(cart().subTotal, 30000.0);
    }

    void anEmptyCartZeroesAtOnceUnlessKept_data()
    {
        QTest::addColumn<bool>("withoutReset");
        QTest::newRow("zeroed") << false;
        QTest::newRow("without reset") << true;
    }
    // The clock is not moved here: with no lines the figures are cleared inside the call itself.
    // With the argument true, the figures and the edited order stay.
    void anEmptyCartZeroesAtOnceUnlessKept()
    {
        QFETCH(bool, withoutReset);
        cart().total = 5000;
        cart().subTotal = 4000;
        cart().totalTax = 1000;
        cart().editedOrder = Order{};
        cart().recalculatePrice(withoutReset);
        QCOMPARE(cart().total, withoutReset ? 5000.0 : 0.0);
        QCOMPARE(cart().subTotal, withoutReset ? 4000.0 : 0.0);
        QCOMPARE(cart().totalTax, withoutReset ? 1000.0 : 0.0);
        QCOMPARE(cart().editedOrder.has_value(), withoutReset);
    }

    void theSummaryListsParentLinesOnly()
    {
        OrderItems reward = line(2, {}, "b");
        reward.isReward = true;
        cart().items = {line(1, {}, "a"), reward, line(3, 1, "addon")};
        cart().addSumaryOrder();
        QCOMPARE(numbers(cart().summaryItems), (QList<qint64>{1, 2}));
    }

    void thePendingQuantityText_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("text");
        // The menu holds 2.5, but without a selected variant no pending line is found and the text
        // is "0".
        QTest::newRow("no pending line") << 2.5 << false << "0";
        QTest::newRow("2.5") << 2.5 << true << "2.5";
        // Whole quantities are shown without a decimal part.
        QTest::newRow("3") << 3.0 << true << "3";
    }
    void thePendingQuantityText()
    {
        QFETCH(double, quantity);
        QFETCH(bool, chosen);
        QFETCH(QString, text);
        cart().menuItems = {line(1, {}, "p1", quantity, 1000)};
        if (chosen)
            cart().selectedVariantProduct.id = QStringLiteral("p1");
        QCOMPARE(cart().getQuantity(), text);
        cart().recalculateTotalPerItems();
        QCOMPARE(cart().menuQuantityController, text);
        // The line total does not depend on the selection: in the first row the text is "0" while
        // the total is still 2.5 x 1 000 = 2 500.
        QCOMPARE(cart().menuLineTotal, quantity * 1000);
    }
};

// Runs with a core application and no GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCartLines)
#include "tst_cartlines.moc"
