// The desktop grid cart: rows made from the cart lines (every line its row, found by line
// number), quantity, price and discount edits typed into a row with the discount capped at the
// line's gross, row removal, the three device settings, and the supervisor check.
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

Product entry(const QString &id, double price)
{
    return Product::fromJson(QJsonObject{
        {"id", id}, {"code", id.toUpper()}, {"name", id}, {"status", "available"},
        {"products", QJsonArray{QJsonObject{{"id", "v-" + id}, {"code", "C-" + id}, {"name", "Item " + id},
                                            {"unit_price", price}, {"is_salable", true}, {"is_active", true},
                                            {"catalog", QJsonObject{{"id", id}, {"code", id.toUpper()}, {"name", id}}},
                                            {"unit", QJsonObject{{"id", "pcs"}, {"name", "Pcs"}}}}}}});
}

// A cart line of the entry's item; a child line when parent is given.
OrderItems line(qint64 number, const Product &e, double quantity, std::optional<qint64> parent = std::nullopt)
{
    OrderItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.product = OrdersController::productReference(e.products.first(), e);
    l.quantity = quantity;
    l.unitPrice = e.products.first().unitPrice;
    l.unit = e.products.first().unit;
    l.discount.type = QStringLiteral("rate");
    return l;
}

QList<double> quantities(const OrdersController &cart)
{
    QList<double> out;
    for (const OrderItems &l : cart.items)
        out << l.quantity;
    return out;
}

QList<qint64> rowLines(CartGridModel &grid)
{
    QList<qint64> out;
    for (int r = 0; r < grid.rowCount(); ++r)
        out << grid.lineNumberAt(r).value_or(0);
    return out;
}

// Records what the cart tells the engine and the checkout.
class Neighbours : public OrderNeighbours
{
public:
    QStringList chosen;
    QStringList unclaimed;
    int checkoutRuns = 0;
    double finalDiscount = 0;
    QCoro::Task<> addChooseProduct(Product e) override
    {
        chosen << e.id.value_or(QString());
        co_return;
    }
    void recalculatePayment() override { ++checkoutRuns; }
    double checkoutFinalDiscountAmount() const override { return finalDiscount; }
    QCoro::Task<> unclaimPromo(QString promoName) override
    {
        unclaimed << promoName;
        co_return;
    }
};

} // namespace

class TestCartGrid : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    Neighbours m_neighbours;
    const Product m_tea = entry("tea", 10000);
    const Product m_rice = entry("rice", 10500);
    const Product m_water = entry("water", 20000);

    void storeSetting(const QString &key, const QString &value)
    {
        DBProvider::db().settingTransactionSave(TransactionSetting{key, value});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase()
    {
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    void init()
    {
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start({}, me));
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_transactions"));
        for (const Product &p : {m_tea, m_rice, m_water})
            DBProvider::db().productAdd(p);
        PlatformType::setOsOverride(Os::linux);
        m_neighbours = Neighbours();
    }

    // Taps on the product list: without "new_row" the item's line is raised, with it each tap
    // is a line of its own; either way every line has its row, in cart order, then the blank.
    void tapsMakeRows_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QList<double>>("lines");
        QTest::newRow("new_row off") << false << QList<double>{3};
        QTest::newRow("new_row on") << true << QList<double>{1, 1, 1};
    }
    void tapsMakeRows()
    {
        QFETCH(bool, newRow);
        QFETCH(QList<double>, lines);
        OrdersController cart;
        CartGridModel *grid = cart.grid();
        cart.setAddNewRow(newRow);
        for (int i = 0; i < 3; ++i)
            waitTask(cart.plusItems(m_tea));
        QCOMPARE(quantities(cart), lines);
        QCOMPARE(grid->rowCount(), lines.size() + 1);
        for (int r = 0; r < lines.size(); ++r) {
            QCOMPARE(grid->row(r).value("qty").toDouble(), lines.at(r));
            QCOMPARE(grid->row(r).value("plu").toString(), QStringLiteral("TEA"));
            QCOMPARE(grid->row(r).value("product_name").toString(), QStringLiteral("Item tea"));
            QCOMPARE(grid->row(r).value("unit").toString(), QStringLiteral("Pcs"));
            QCOMPARE(grid->row(r).value("total").toDouble(), 10000 * lines.at(r));
        }
        QVERIFY(grid->data(grid->index(grid->rowCount() - 1), CartGridModel::IsBlankRole).toBool());
        QCOMPARE(grid->row(grid->rowCount() - 1), CartGridModel::blankRow());
        // The new line's quantity cell has the cursor.
        QCOMPARE(grid->currentCell(), QStringLiteral("qty"));
        QCOMPARE(grid->currentRow(), 0);
    }

    // Lines that come from the menu, a scan or add-ons have rows too, so an edit of row r
    // changes the line of that row.
    void everyLineHasItsRow()
    {
        OrdersController cart;
        CartGridModel *grid = cart.grid();
        cart.items = {line(1, m_tea, 1), line(2, m_rice, 1, 1), line(3, m_water, 2)};
        cart.update({QStringLiteral("order_section")});
        QCOMPARE(rowLines(*grid), (QList<qint64>{1, 2, 3, 0}));
        waitTask(cart.setQuantityDesktop("5", "2", m_water, 2));
        QCOMPARE(quantities(cart), (QList<double>{1, 1, 5}));
        QCOMPARE(grid->row(2).value("qty").toDouble(), 5.0);
        // Renumbered lines keep their rows in cart order.
        cart.items = {line(1, m_tea, 1), line(2, m_water, 5)};
        cart.update({QStringLiteral("order_section")});
        QCOMPARE(rowLines(*grid), (QList<qint64>{1, 2, 0}));
        QCOMPARE(grid->row(1).value("plu").toString(), QStringLiteral("WATER"));
    }

    // A quantity typed into a row: line = line - previous + typed, the row's own line with
    // "new_row" on; the engine counts the entry and the checkout recomputes.
    void quantityEdit_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QList<double>>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<double>>("after");
        QTest::newRow("new_row off, 1 to 3") << false << QList<double>{1} << 0 << "1" << "3" << QList<double>{3};
        QTest::newRow("new_row on, second row") << true << QList<double>{1, 1} << 1 << "1" << "4" << QList<double>{1, 4};
        QTest::newRow("a fraction") << false << QList<double>{2} << 0 << "2" << "2.5" << QList<double>{2.5};
        QTest::newRow("unreadable") << false << QList<double>{2} << 0 << "2" << "2x" << QList<double>{2};
    }
    void quantityEdit()
    {
        QFETCH(bool, newRow);
        QFETCH(QList<double>, before);
        QFETCH(int, row);
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(QList<double>, after);
        OrdersController cart;
        cart.setNeighbours(&m_neighbours);
        cart.setAddNewRow(newRow);
        for (int i = 0; i < before.size(); ++i)
            cart.items.append(line(i + 1, m_tea, before.at(i)));
        cart.syncGrid();
        cart.grid();
        cart.update({QStringLiteral("order_section")});
        waitTask(cart.setQuantityDesktop(typed, previous, m_tea, row));
        QCOMPARE(quantities(cart), after);
        const bool applied = before != after;
        QCOMPARE(m_neighbours.chosen.size(), applied ? 1 : 0);
        QCOMPARE(m_neighbours.checkoutRuns, applied ? 1 : 0);
        QCOMPARE(cart.grid()->row(row).value("total").toDouble(), after.at(row) * 10000);
    }

    // A discount typed into a row, in the row's mode: "%" gives floor(G x rate / 100), an amount
    // gives its rate; never above the gross G, never above 100 %, rate 0 when G is 0.
    void discountEdit_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("amountMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::newRow("2 x 10 500 at 2.5 %") << 10500.0 << 2.0 << false << "2.5" << 525.0 << 2.5;
        QTest::newRow("1 x 10 500 at 2.5 %") << 10500.0 << 1.0 << false << "2.5" << 262.0 << 2.5;
        QTest::newRow("20 000 x 3 at 10 %") << 20000.0 << 3.0 << false << "10" << 6000.0 << 10.0;
        QTest::newRow("6 000 as amount") << 20000.0 << 3.0 << true << "6000" << 6000.0 << 10.0;
        QTest::newRow("amount above the gross") << 20000.0 << 3.0 << true << "70000" << 60000.0 << 100.0;
        QTest::newRow("rate above 100") << 20000.0 << 1.0 << false << "150" << 20000.0 << 100.0;
        QTest::newRow("amount on a gross of 0") << 0.0 << 2.0 << true << "500" << 0.0 << 0.0;
        QTest::newRow("empty text") << 20000.0 << 1.0 << true << "" << 0.0 << 0.0;
    }
    void discountEdit()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(bool, amountMode);
        QFETCH(QString, typed);
        QFETCH(double, amount);
        QFETCH(double, rate);
        OrdersController cart;
        OrderItems l = line(1, m_rice, quantity);
        l.unitPrice = price;
        if (amountMode)
            l.discount.type = QStringLiteral("amount");
        cart.items = {l};
        cart.grid();
        cart.setDiscountItemDesktop(typed, 0);
        const Discount &d = cart.items.first().discount;
        QCOMPARE(d.type, amountMode ? QStringLiteral("amount") : QStringLiteral("rate"));
        QCOMPARE(d.amount, amount);
        QCOMPARE(d.rate, rate);
        QVERIFY(std::isfinite(cart.items.first().toJson().value("discount").toObject().value("rate").toDouble()));
        const QVariantMap row = cart.grid()->row(0);
        QCOMPARE(row.value("discount_symbol").toString(), amountMode ? GFunction::getCurrencySymbol() : QStringLiteral("%"));
        QCOMPARE(row.value("total").toDouble(), price * quantity - amount);
    }

    // A lower quantity or price caps an amount discount again at the new gross.
    void discountFollowsTheGross()
    {
        OrdersController cart;
        cart.setNeighbours(&m_neighbours);
        OrderItems l = line(1, m_water, 3);
        l.discount = Discount{QStringLiteral("amount"), 50000, 0};
        cart.items = {l};
        cart.grid();
        cart.setDiscountItemDesktop("50000", 0);
        QCOMPARE(cart.items.first().discount.amount, 50000.0);
        waitTask(cart.setQuantityDesktop("1", "3", m_water, 0));
        QCOMPARE(cart.items.first().discount.amount, 20000.0);
        QCOMPARE(cart.items.first().discount.rate, 100.0);
        cart.setPriceItemDesktop("Rp 12.500,50", m_water, 0);
        QCOMPARE(cart.items.first().unitPrice, 12500.5);
        QCOMPARE(cart.items.first().discount.amount, 12500.5);
        cart.setPriceItemDesktop("", m_water, 0);
        QCOMPARE(cart.items.first().unitPrice, 0.0);
        QCOMPARE(cart.items.first().discount.amount, 0.0);
        QCOMPARE(cart.items.first().discount.rate, 0.0);
        cart.setPriceItemDesktop("abc", m_water, 0);
        QCOMPARE(cart.items.first().unitPrice, 0.0);
    }

    // The cart itself refuses a negative price, whatever hands it over (the cell refuses it too):
    // the line and its row keep their price and total.
    void aNegativePriceIsRefused_data()
    {
        QTest::addColumn<QVariant>("price");
        QTest::newRow("a number") << QVariant(-5000.0);
        QTest::newRow("a text") << QVariant(QStringLiteral("-5.000"));
        QTest::newRow("just below zero") << QVariant(-0.5);
    }
    void aNegativePriceIsRefused()
    {
        QFETCH(QVariant, price);
        OrdersController cart;
        cart.setNeighbours(&m_neighbours);
        cart.items = {line(1, m_water, 2)};
        cart.grid();
        cart.setPriceItemDesktop(QStringLiteral("20000"), m_water, 0);
        QCOMPARE(cart.items.first().unitPrice, 20000.0);
        cart.setPriceItemDesktop(price, m_water, 0);
        QCOMPARE(cart.items.first().unitPrice, 20000.0);
        QCOMPARE(cart.grid()->row(0).value("price").toDouble(), 20000.0);
        QCOMPARE(cart.grid()->row(0).value("total").toDouble(), 40000.0);
    }

    // Switching a row's mode shows 0 in the new mode and the gross as total; the line's discount
    // becomes 0 of the new type.
    void modeSwitch()
    {
        OrdersController cart;
        OrderItems l = line(1, m_water, 2);
        l.discount = Discount{QStringLiteral("rate"), 4000, 10};
        cart.items = {l};
        CartGridModel *grid = cart.grid();
        QCOMPARE(grid->row(0).value("discount").toDouble(), 10.0);
        cart.changeDiscountSymbolDesktop("%", 0);
        QCOMPARE(cart.items.first().discount.type, QStringLiteral("amount"));
        QCOMPARE(cart.items.first().discount.amount, 0.0);
        QCOMPARE(grid->row(0).value("discount").toDouble(), 0.0);
        QCOMPARE(grid->row(0).value("discount_symbol").toString(), GFunction::getCurrencySymbol());
        QCOMPARE(grid->row(0).value("total").toDouble(), 40000.0);
        cart.setDiscountItemDesktop("5000", 0);
        QCOMPARE(grid->row(0).value("discount").toDouble(), 5000.0);
        cart.changeDiscountSymbolDesktop(GFunction::getCurrencySymbol(), 0);
        QCOMPARE(cart.items.first().discount.type, QStringLiteral("rate"));
        QCOMPARE(cart.items.first().discount.amount, 0.0);
        QCOMPARE(grid->row(0).value("discount_symbol").toString(), QStringLiteral("%"));
    }

    // The delete key removes the line of the row under the cursor with its add-ons; on the
    // blank row nothing goes; a reward row gives its promotion back.
    void removeRow_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<qint64>>("left");
        QTest::addColumn<QStringList>("unclaimed");
        QTest::newRow("a parent with its add-on") << 0 << QList<qint64>{3, 4} << QStringList{};
        QTest::newRow("the add-on alone") << 1 << QList<qint64>{1, 3, 4} << QStringList{};
        QTest::newRow("the blank row") << 4 << QList<qint64>{1, 2, 3, 4} << QStringList{};
        QTest::newRow("a reward") << 3 << QList<qint64>{1, 2, 3, 4} << QStringList{"Promo A"};
    }
    void removeRow()
    {
        QFETCH(int, cursor);
        QFETCH(QList<qint64>, left);
        QFETCH(QStringList, unclaimed);
        OrdersController cart;
        cart.setNeighbours(&m_neighbours);
        OrderItems reward = line(4, m_tea, 1);
        reward.isReward = true;
        reward.promoName = QStringLiteral("Promo A");
        cart.items = {line(1, m_tea, 1), line(2, m_rice, 1, 1), line(3, m_water, 1), reward};
        CartGridModel *grid = cart.grid();
        grid->setCurrent(cursor, QStringLiteral("plu"));
        cart.isRemovingRow = true;
        cart.removeListItemDesktop();
        cart.handleRemoveCurrentRowButton();
        QList<qint64> numbers;
        for (const OrderItems &l : cart.items)
            numbers << l.lineNumber.value_or(0);
        QCOMPARE(numbers, left);
        QCOMPARE(m_neighbours.unclaimed, unclaimed);
        QCOMPARE(grid->rowCount(), left.size() + 1);
        QVERIFY(!cart.isRemovingRow);
    }

    // A line added or removed inserts or removes its row alone: the grid keeps the other rows'
    // cells (a reset rebuilds every cell on screen, a cost that grows with the cart).
    void rowsFollowTheLines_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("insertedAt");
        QTest::addColumn<int>("removedAt");
        QTest::addColumn<QList<qint64>>("rows");
        QTest::newRow("a tap adds a line") << "tap" << 3 << -1 << QList<qint64>{1, 2, 3, 4, 0};
        QTest::newRow("a middle row removed") << "remove" << -1 << 1 << QList<qint64>{1, 3, 0};
        QTest::newRow("a quantity typed") << "quantity" << -1 << -1 << QList<qint64>{1, 2, 3, 0};
    }
    void rowsFollowTheLines()
    {
        QFETCH(QString, action);
        QFETCH(int, insertedAt);
        QFETCH(int, removedAt);
        QFETCH(QList<qint64>, rows);
        OrdersController cart;
        cart.setNeighbours(&m_neighbours);
        CartGridModel *grid = cart.grid();
        cart.setAddNewRow(true);
        for (const Product &p : {m_tea, m_rice, m_water})
            waitTask(cart.plusItems(p));
        QCOMPARE(rowLines(*grid), (QList<qint64>{1, 2, 3, 0}));
        QSignalSpy resets(grid, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(grid, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(grid, &QAbstractItemModel::rowsRemoved);
        if (action == u"tap") {
            waitTask(cart.plusItems(m_tea));
        } else if (action == u"remove") {
            grid->setCurrent(1, QStringLiteral("plu"));
            cart.isRemovingRow = true;
            cart.removeListItemDesktop();
            cart.handleRemoveCurrentRowButton();
        } else {
            waitTask(cart.setQuantityDesktop("4", "1", m_rice, 1));
        }
        QCOMPARE(rowLines(*grid), rows);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.isEmpty() ? -1 : inserted.first().at(1).toInt(), insertedAt);
        QCOMPARE(removed.isEmpty() ? -1 : removed.first().at(1).toInt(), removedAt);
        for (int r = 0; r < grid->rowCount() - 1; ++r)
            QCOMPARE(grid->row(r).value("no").toString(), QString::number(r + 1));
    }

    // A tap on the product list while the cursor rests on a product row adds the product and
    // keeps that row's line and the cursor; with the cursor on the blank row it goes to the new
    // line's quantity.
    void addKeepsTheRowUnderTheCursor()
    {
        OrdersController cart;
        CartGridModel *grid = cart.grid();
        waitTask(cart.plusItems(m_tea));
        grid->setCurrent(0, QStringLiteral("price"));
        waitTask(cart.plusItems(m_rice));
        QCOMPARE(cart.items.size(), 2);
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentCell(), QStringLiteral("price"));
        grid->setCurrent(2, QStringLiteral("plu"));
        waitTask(cart.plusItems(m_water));
        QCOMPARE(cart.items.size(), 3);
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(grid->currentCell(), QStringLiteral("qty"));
        QCOMPARE(grid->row(2).value("plu").toString(), QStringLiteral("WATER"));
        QCOMPARE(cart.emptyGridRows.value("plu").toString(), QStringLiteral("WATER"));
    }

    // A unit chosen in the product list goes to the item's line (the last line with "new_row").
    void unitChoice()
    {
        OrdersController cart;
        cart.items = {line(1, m_tea, 1), line(2, m_rice, 1)};
        UnitConversions box;
        box.unit = Unit{};
        box.unit.id = QStringLiteral("box");
        box.unit.name = QStringLiteral("Box");
        cart.selectProductBaseUnitDesktop(box, m_tea);
        QCOMPARE(cart.items.at(0).unit->name, QStringLiteral("Box"));
        QCOMPARE(cart.menuUnitController, QStringLiteral("Box"));
        cart.setAddNewRow(true);
        cart.selectProductBaseUnitDesktop(box, m_tea);
        QCOMPARE(cart.items.at(1).unit->name, QStringLiteral("Box"));
        QCOMPARE(cart.grid()->row(1).value("unit").toString(), QStringLiteral("Box"));
    }

    // Each setting row holds a JSON truth value; a missing row leaves the flag as it was.
    void deviceSettings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("flag");
        QTest::newRow("true") << "true" << false << true;
        QTest::newRow("false") << "false" << true << false;
        QTest::newRow("missing") << "" << true << true;
        QTest::newRow("missing, off") << "" << false << false;
    }
    void deviceSettings()
    {
        QFETCH(QString, stored);
        QFETCH(bool, start);
        QFETCH(bool, flag);
        if (!stored.isEmpty()) {
            for (const char *key : {"new_row", "authenticated_price", "authenticated_discount"})
                storeSetting(QString::fromLatin1(key), stored);
        }
        OrdersController cart;
        cart.setAddNewRow(start);
        cart.isAuthenticatedPrice = start;
        cart.isAuthenticatedDiscount = start;
        cart.checkIsAddNewRowCondition();
        cart.checkIsAuthenticatedPriceCondition();
        cart.checkIsAuthenticatedDiscountCondition();
        QCOMPARE(cart.isAddNewRow, flag);
        QCOMPARE(cart.isAuthenticatedPrice, flag);
        QCOMPARE(cart.isAuthenticatedDiscount, flag);
    }

    // Line discounts of parents and add-ons, plus the checkout's final discount.
    void totalDiscount()
    {
        OrdersController cart;
        cart.setNeighbours(&m_neighbours);
        OrderItems a = line(1, m_water, 1);
        a.discount.amount = 1000;
        OrderItems b = line(2, m_rice, 1, 1);
        b.discount.amount = 500;
        cart.items = {a, b};
        QCOMPARE(cart.totalDiscountDesktop(), 1500.0);
        m_neighbours.finalDiscount = 2000;
        QCOMPARE(cart.totalDiscountDesktop(), 3500.0);
        cart.items.clear();
        m_neighbours.finalDiscount = 0;
        QCOMPARE(cart.totalDiscountDesktop(), 0.0);
    }

    // With "authenticated_price" on a price edit waits for an administrator's e-mail and
    // password; a cashier or a wrong password keeps the old price.
    void supervisedPrice_data()
    {
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<double>("price");
        QTest::newRow("administrator") << true << "super@toko.test" << "super123" << 12000.0;
        QTest::newRow("cashier") << true << "kasir@toko.test" << "kasir123" << 10000.0;
        QTest::newRow("wrong password") << true << "super@toko.test" << "salah" << 10000.0;
        QTest::newRow("not guarded") << false << "" << "" << 12000.0;
    }
    void supervisedPrice()
    {
        QFETCH(bool, guarded);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(double, price);
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("AUTH"), m_office->apiUrl());
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_ID"), m_office->clientId());
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_SECRET"), m_office->clientSecret());
        Config::reload();
        // The sign-in check carries the month of the device's clock; the office runs on real time.
        m_clock.setNow(QDateTime::currentDateTime());
        m_office->seed(QJsonObject{
            {"users", QJsonArray{QJsonObject{{"email", "super@toko.test"}, {"password", "super123"}, {"companies", QJsonArray{"toko.demo"}}},
                                 QJsonObject{{"email", "kasir@toko.test"}, {"password", "kasir123"}, {"companies", QJsonArray{"toko.demo"}}}}},
            {"data", QJsonObject{{"toko.demo", QJsonObject{{"user_roles", QJsonArray{
                QJsonObject{{"id", "r-super"}, {"email", "super@toko.test"}, {"role", QJsonObject{{"id", "admin"}, {"is_admin", true}}}},
                QJsonObject{{"id", "r-kasir"}, {"email", "kasir@toko.test"}, {"role", QJsonObject{{"id", "kasir"}, {"is_admin", false}}}}}}}}}}});
        OrdersController cart;
        cart.items = {line(1, m_tea, 1)};
        cart.isAuthenticatedPrice = guarded;
        const bool applied = waitTask(cart.setPriceItemDesktopAuthorized("12.000", m_tea, 0, email, password));
        QCOMPARE(applied, price == 12000.0);
        QCOMPARE(cart.items.first().unitPrice, price);
    }
};

QTEST_GUILESS_MAIN(TestCartGrid)
#include "tst_cartgrid.moc"
