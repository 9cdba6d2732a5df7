// The desktop grid cart's screen side: row totals, the discount mode button, a fresh load, a code
// typed over a line row, the cursor after a quantity, add-on rows edited by position, the price
// cell's number and its rights, and the unit chooser's options.
#include "modules/order/screens/desktopgrid.h"
#include "tst_desktopfixture.h"

#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace DesktopFixture;

namespace {
QList<qint64> lineNumbers(const OrdersController &cart)
{
    QList<qint64> out;
    for (const OrderItems &l : cart.items)
        out << l.lineNumber.value_or(0);
    return out;
}

QStringList plus(CartGridModel &grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r)
        out << grid.row(r).value("plu").toString();
    return out;
}
} // namespace

class TestDesktopGrid : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    const Product m_tea = entry("tea", 10000);
    const Product m_rice = entry("rice", 10500);
    const Product m_water = entry("water", 20000);
    const Product m_sugar = entry("sugar", 5000,
                                  QJsonArray{QJsonObject{{"unit", QJsonObject{{"id", "box"}, {"name", "Box"}}},
                                                         {"target", QJsonObject{{"id", "pcs"}, {"name", "Pcs"}}},
                                                         {"conversion_value", 12}},
                                             QJsonObject{{"unit", QJsonObject{{"id", "pcs"}, {"name", "Pcs"}}},
                                                         {"target", QJsonObject{{"id", "pack"}, {"name", "Pack"}}},
                                                         {"conversion_value", 6}}});

    OrdersController *cart() { return OrdersController::to(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DesktopFixture::openStore(m_dir.path(), m_clock);
    }
    void cleanupTestCase()
    {
        DesktopFixture::closeStore();
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start({}, me));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        QTRY_COMPARE(GFunction::getCurrencySymbol(), QStringLiteral("Rp"));
        storeCatalogue({m_tea, m_rice, m_water, m_sugar});
        PlatformType::setOsOverride(Os::linux);
    }

    // A row's total: qty x price less floor(qty x price x discount / 100) in "%" mode, else less
    // the discount itself.
    void rowTotal_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");
        QTest::newRow("3 x 3333 at 10 %") << 3.0 << 3333.0 << "%" << 10.0 << 9000.0;
        QTest::newRow("2 x 5000 less 1500") << 2.0 << 5000.0 << "Rp" << 1500.0 << 8500.0;
        QTest::newRow("no discount") << 1.0 << 4200.0 << "%" << 0.0 << 4200.0;
    }
    void rowTotal()
    {
        QFETCH(double, qty);
        QFETCH(double, price);
        QFETCH(QString, symbol);
        QFETCH(double, discount);
        QFETCH(double, total);
        QCOMPARE(DesktopGridActions::rowTotal(qty, price, symbol, discount), total);
        // The row the cart makes for such a line shows the same total.
        OrderItems l = line(1, m_tea, qty);
        l.unitPrice = price;
        l.discount = symbol == u"%" ? Discount{QStringLiteral("rate"), 0, discount}
                                    : Discount{QStringLiteral("amount"), discount, 0};
        QCOMPARE(CartGridModel::rowOf(l, 0, symbol).value("total").toDouble(), total);
    }

    // The mode button of a 2 x 5000 row at 10 %: discount 0, total 10000, the currency symbol;
    // on the entry row it changes nothing.
    void symbolSwitch()
    {
        OrderItems l = line(1, m_tea, 2);
        l.unitPrice = 5000;
        l.discount = Discount{QStringLiteral("rate"), 1000, 10};
        cart()->items = {l};
        CartGridModel *grid = cart()->grid();
        cart()->syncGrid();
        QCOMPARE(grid->row(0).value("total").toDouble(), 9000.0);
        DesktopGridActions actions;
        actions.symbolTapped(1);
        QCOMPARE(grid->rowCount(), 2);
        actions.symbolTapped(0);
        QCOMPARE(grid->row(0).value("discount").toDouble(), 0.0);
        QCOMPARE(grid->row(0).value("total").toDouble(), 10000.0);
        QCOMPARE(grid->row(0).value("discount_symbol").toString(), GFunction::getCurrencySymbol());
        QCOMPARE(cart()->items.first().discount.amount, 0.0);
    }

    // A discount typed into a 10,000 line in the row's kind, after as many taps on its mode button:
    // the amount kind takes the amount (up to the gross), the percent kind a rate of at most 100;
    // the row shows the discount the line takes.
    void discountInTheRowsKind_data()
    {
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("cell");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("total");
        QTest::newRow("10 %") << 0 << "10" << "rate" << 10.0 << 1000.0 << 9000.0;
        QTest::newRow("5000 as a percent: 100 %") << 0 << "5000" << "rate" << 100.0 << 10000.0 << 0.0;
        QTest::newRow("5000 as an amount") << 1 << "5000" << "amount" << 5000.0 << 5000.0 << 5000.0;
        QTest::newRow("an amount above the gross") << 1 << "15000" << "amount" << 10000.0 << 10000.0 << 0.0;
        QTest::newRow("back to percent") << 2 << "25" << "rate" << 25.0 << 2500.0 << 7500.0;
    }
    void discountInTheRowsKind()
    {
        QFETCH(int, taps);
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(double, cell);
        QFETCH(double, amount);
        QFETCH(double, total);
        waitTask(cart()->plusItems(m_tea));
        CartGridModel *grid = cart()->grid();
        DesktopGridActions actions;
        for (int i = 0; i < taps; ++i)
            actions.symbolTapped(0);
        const QString symbol = taps % 2 ? QStringLiteral("Rp") : QStringLiteral("%");
        QCOMPARE(grid->row(0).value("discount_symbol").toString(), symbol);
        actions.commit(QStringLiteral("discount"), 0, typed);
        const OrderItems &l = cart()->items.first();
        QCOMPARE(l.discount.type, type);
        QCOMPARE(l.discount.amount, amount);
        QCOMPARE(grid->row(0).value("discount_symbol").toString(), symbol);
        QCOMPARE(grid->row(0).value("discount").toDouble(), cell);
        QCOMPARE(grid->row(0).value("total").toDouble(), total);
    }

    // A quantity of 0 or less, or a price below 0, typed into a line row is refused: the line and
    // its row keep what they had, also with an administrator asked for prices.
    void refusedQuantityOrPrice_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("guardedPrice");
        QTest::newRow("quantity -3") << "qty" << "-3" << false;
        QTest::newRow("quantity 0") << "qty" << "0" << false;
        QTest::newRow("quantity emptied") << "qty" << "" << false;
        QTest::newRow("price -5000") << "price" << "-5000" << false;
        QTest::newRow("price -0.5") << "price" << "-0,5" << false;
        QTest::newRow("price -5000, prices guarded") << "price" << "-5000" << true;
    }
    void refusedQuantityOrPrice()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, guardedPrice);
        waitTask(cart()->plusItems(m_tea));
        waitTask(cart()->plusItems(m_rice));
        cart()->isAuthenticatedPrice = guardedPrice;
        CartGridModel *grid = cart()->grid();
        const QVariantMap before = grid->row(0);
        DesktopGridActions actions;
        actions.setProperty("priceListGranted", true);
        actions.setProperty("priceEditGranted", true);
        QSignalSpy asked(&actions, &DesktopGridActions::priceCheckRequested);
        actions.commit(field, 0, typed);
        // The same row then takes an accepted value, so whatever the refused one started has run.
        actions.commit(QStringLiteral("discount"), 0, QStringLiteral("10"));
        QTRY_COMPARE(cart()->items.first().discount.amount, 1000.0);
        cart()->isAuthenticatedPrice = false;
        QCOMPARE(asked.size(), 0);
        QCOMPARE(cart()->items.first().quantity, 1.0);
        QCOMPARE(cart()->items.first().unitPrice.value_or(-1), 10000.0);
        QCOMPARE(grid->row(0).value("qty"), before.value("qty"));
        QCOMPARE(grid->row(0).value("price"), before.value("price"));
        QCOMPARE(grid->row(0).value("total").toDouble(), 9000.0);
    }

    // A load empties what an earlier visit left: only the entry row, the cursor in its PLU cell.
    void loadedGridHasOnlyTheEntryRow()
    {
        cart()->items = {line(1, m_tea, 1), line(2, m_rice, 1)};
        cart()->syncGrid();
        DesktopGridActions actions;
        actions.loadGrid();
        QVERIFY(cart()->items.isEmpty());
        CartGridModel *grid = cart()->grid();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentCell(), QStringLiteral("plu"));
    }

    // A code committed in a PLU cell: on the entry row it adds its product; over a line row it
    // replaces that line, the new row coming before the entry row; an unknown code warns.
    void codeInThePluCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("warning");
        QTest::newRow("entry row") << 2 << "WATER" << QStringList{"TEA", "RICE", "WATER", ""} << "";
        QTest::newRow("over the first line") << 0 << "WATER" << QStringList{"RICE", "WATER", ""} << "";
        QTest::newRow("unknown over a line") << 0 << "NOPE" << QStringList{"RICE", ""} << "Product not found";
        QTest::newRow("an item's code is no entry code") << 2 << "C-WATER" << QStringList{"TEA", "RICE", ""}
                                                         << "Product not found";
    }
    void codeInThePluCell()
    {
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        QFETCH(QString, warning);
        Warnings warnings;
        waitTask(cart()->plusItems(m_tea));
        waitTask(cart()->plusItems(m_rice));
        CartGridModel *grid = cart()->grid();
        QCOMPARE(plus(*grid), (QStringList{"TEA", "RICE", ""}));
        DesktopGridActions actions;
        actions.commit(QStringLiteral("plu"), row, code);
        QTRY_COMPARE(plus(*grid), rows);
        QTRY_COMPARE(warnings.texts, warning.isEmpty() ? QStringList{} : QStringList{warning});
        QCOMPARE(cart()->items.size(), rows.size() - 1);
    }

    // A code committed in the entry row changes the cart several times at one moment (the payment
    // claim dropped, the line added): the totals are worked out once, 500 ms later.
    void aCommittedCodeWorksTheTotalsOutOnce()
    {
        waitTask(cart()->plusItems(m_tea));
        m_clock.advance(500);
        QCOMPARE(cart()->total, 10000.0);
        CartGridModel *grid = cart()->grid();
        DesktopGridActions actions;
        actions.commit(QStringLiteral("plu"), grid->rowCount() - 1, QStringLiteral("WATER"));
        QTRY_COMPARE(plus(*grid), (QStringList{"TEA", "WATER", ""}));
        // Until then the total shown is the last one worked out, never nothing.
        QCOMPARE(cart()->total, 10000.0);
        QSignalSpy redrawn(cart(), &OrdersController::orderSectionChanged);
        m_clock.advance(499);
        QCOMPARE(redrawn.count(), 0);
        QCOMPARE(cart()->total, 10000.0);
        m_clock.advance(1);
        QCOMPARE(cart()->total, 30000.0);
        QCOMPARE(redrawn.count(), 1);
    }

    // A quantity committed in a line row reaches its line, and the cursor goes back to the entry
    // row's PLU cell; in the entry row it changes nothing.
    void quantityCommit()
    {
        waitTask(cart()->plusItems(m_tea));
        waitTask(cart()->plusItems(m_rice));
        CartGridModel *grid = cart()->grid();
        DesktopGridActions actions;
        grid->setCurrent(0, QStringLiteral("qty"));
        actions.commit(QStringLiteral("qty"), 0, QStringLiteral("3"));
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(grid->currentCell(), QStringLiteral("plu"));
        QTRY_COMPARE(cart()->items.first().quantity, 3.0);
        QTRY_COMPARE(grid->row(0).value("total").toDouble(), 30000.0);
        actions.commit(QStringLiteral("qty"), 2, QStringLiteral("5"));
        QCOMPARE(cart()->items.size(), 2);
        QCOMPARE(cart()->items.at(1).quantity, 1.0);
    }

    // A menu line with two add-ons has three rows; an edit of row r changes line r only.
    void addOnRowsEditTheirOwnLine_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");
        QTest::newRow("price of the first add-on") << 1 << "price" << "1500" << 1;
        QTest::newRow("price of the second add-on") << 2 << "price" << "2500" << 2;
        QTest::newRow("discount of the second add-on") << 2 << "discount" << "10" << 2;
        QTest::newRow("price of the menu line") << 0 << "price" << "9000" << 0;
    }
    void addOnRowsEditTheirOwnLine()
    {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, line);
        cart()->items = {DesktopFixture::line(1, m_tea, 1), DesktopFixture::line(2, m_rice, 1, 1),
                         DesktopFixture::line(3, m_water, 1, 1)};
        cart()->syncGrid();
        CartGridModel *grid = cart()->grid();
        QCOMPARE(grid->rowCount(), 4);
        const QList<OrderItems> before = cart()->items;
        DesktopGridActions actions;
        actions.setProperty("priceListGranted", true);
        actions.setProperty("priceEditGranted", true);
        actions.commit(field, row, typed);
        QCOMPARE(lineNumbers(*cart()), (QList<qint64>{1, 2, 3}));
        for (int i = 0; i < 3; ++i) {
            const OrderItems &now = cart()->items.at(i);
            const bool changed = field == u"price" ? now.unitPrice != before.at(i).unitPrice
                                                   : now.discount.rate != before.at(i).discount.rate;
            QCOMPARE(changed, i == line);
        }
        QCOMPARE(grid->row(row).value(field).toDouble(), typed.toDouble());
    }

    // The grid hands the line its number: 15000.5 stays 15000.5, typed with a point or a comma.
    void priceIsTheNumberItself_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("price");
        QTest::newRow("a number") << QVariant(15000.5) << 15000.5;
        QTest::newRow("a whole number") << QVariant(12000) << 12000.0;
        QTest::newRow("typed text of the cell") << QVariant(QStringLiteral("Rp 12.500,50")) << 12500.5;
    }
    void priceIsTheNumberItself()
    {
        QFETCH(QVariant, value);
        QFETCH(double, price);
        cart()->items = {line(1, m_tea, 1)};
        cart()->syncGrid();
        cart()->startSetPriceItemDesktop(value, m_tea.toJson().toVariantMap(), 0);
        QTRY_COMPARE(cart()->items.first().unitPrice, price);
    }
    void priceCommit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("price");
        QTest::newRow("point") << "15000.5" << 15000.5;
        QTest::newRow("comma") << "15000,5" << 15000.5;
        QTest::newRow("whole") << "15000" << 15000.0;
        QTest::newRow("unreadable") << "15k" << 10000.0;
    }
    void priceCommit()
    {
        QFETCH(QString, typed);
        QFETCH(double, price);
        cart()->items = {line(1, m_tea, 1)};
        cart()->syncGrid();
        DesktopGridActions actions;
        actions.setProperty("priceListGranted", true);
        actions.setProperty("priceEditGranted", true);
        actions.commit(QStringLiteral("price"), 0, typed);
        QCOMPARE(cart()->items.first().unitPrice, price);
        QCOMPARE(cart()->grid()->row(0).value("total").toDouble(), price);
    }

    // The price cell follows the product menu's rights: without the list right it is hidden,
    // without the edit right read-only; a refused edit warns and changes nothing. With both and
    // "authenticated_price" on, the edit waits for an administrator each time.
    void priceRights_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("checks");
        QTest::newRow("no right") << false << false << false << "hidden" << 10000.0 << 0;
        QTest::newRow("list only") << true << false << false << "readonly" << 10000.0 << 0;
        QTest::newRow("edit without list") << false << true << false << "hidden" << 10000.0 << 0;
        QTest::newRow("both") << true << true << false << "editable" << 12000.0 << 0;
        QTest::newRow("both, guarded") << true << true << true << "editable" << 10000.0 << 2;
    }
    void priceRights()
    {
        QFETCH(bool, list);
        QFETCH(bool, edit);
        QFETCH(bool, guarded);
        QFETCH(QString, state);
        QFETCH(double, price);
        QFETCH(int, checks);
        cart()->items = {line(1, m_tea, 1)};
        cart()->isAuthenticatedPrice = guarded;
        cart()->syncGrid();
        DesktopGridActions actions;
        actions.setProperty("priceListGranted", list);
        actions.setProperty("priceEditGranted", edit);
        QSignalSpy asked(&actions, &DesktopGridActions::priceCheckRequested);
        Warnings warnings;
        QCOMPARE(actions.priceCellState(), state);
        QCOMPARE(actions.mayEdit(QStringLiteral("price"), 0), state == u"editable");
        QCOMPARE(warnings.texts.size(), state == u"editable" ? 0 : 1);
        actions.cellChanged(QStringLiteral("price"), 0, 10000.0, 12000.0);
        actions.cellChanged(QStringLiteral("price"), 0, 10000.0, 12000.0);
        QCOMPARE(cart()->items.first().unitPrice, price);
        QCOMPARE(asked.size(), checks);
    }

    // The chooser of an item with base unit pcs and conversions box to pcs and pcs to pack
    // offers pcs and box; the entry row has none to choose; a choice goes to the row's line.
    void unitChoices()
    {
        QStringList names;
        for (const UnitConversions &c : DesktopGridActions::unitOptions(m_sugar))
            names << c.unit.name;
        QCOMPARE(names, (QStringList{"Pcs", "Box"}));
        QCOMPARE(DesktopGridActions::unitOptions(Product{}).size(), 0);
        DesktopGridActions actions;
        QCOMPARE(actions.unitTapped(cart()->grid()->rowCount() - 1), QVariantMap{});
        QVERIFY(cart()->editedRowIndex.isEmpty());
        // A chosen unit goes to the row's own line, and the row shows it.
        cart()->items = {line(1, m_tea, 1), line(2, m_sugar, 1)};
        cart()->syncGrid();
        const QVariantMap chooser = actions.unitTapped(1);
        QCOMPARE(chooser.value("list").toList().size(), 2);
        QCOMPARE(chooser.value("product").toMap().value("code").toString(), QStringLiteral("SUGAR"));
        QCOMPARE(cart()->editedRowIndex, QStringLiteral("1"));
        // The chooser shown and closed, however: no row is marked any more.
        Navigator::instance().addRoute(QStringLiteral("/grid"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().replace(QStringLiteral("/grid"));
        Navigator::instance().goDialog(QUrl(DesktopGridActions::unitChooserPage), chooser);
        Navigator::instance().close();
        QTRY_VERIFY(cart()->editedRowIndex.isEmpty());
        waitTask(actions.chooseUnit(1, DesktopGridActions::unitOptions(m_sugar).at(1)));
        QCOMPARE(cart()->items.at(1).unit->name, QStringLiteral("Box"));
        QCOMPARE(cart()->items.at(0).unit->name, QStringLiteral("Pcs"));
        QCOMPARE(cart()->grid()->row(1).value("unit").toString(), QStringLiteral("Box"));
        QVERIFY(cart()->editedRowIndex.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDesktopGrid)
#include "tst_desktopgrid.moc"
