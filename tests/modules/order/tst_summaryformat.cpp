// The order summary's rules: the rounded total, the line count, the open-order badge, the
// service-charge rate, a line's discount and variants, a row's figures, the offered order types,
// the name placeholders and the cashier shift checks of the save and pay buttons.
#include "modules/order/screens/summaryformat.h"

#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Compares the return values of the SummaryRules functions with expected ones, without a cart, a
// panel or a database. Where a slot has a twin ending in _data, Qt Test runs the twin first to
// fill a table, then runs the slot once for each row, and QFETCH reads the columns by name and
// type. The two helpers build lines and discounts in memory. The preferences, language and
// currency set once at the start are shared by the whole run, and the discount text in currency
// format depends on them.
OrderItems line(qint64 number, std::optional<qint64> parent, double quantity, double price)
{
    OrderItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.quantity = quantity;
    l.unitPrice = price;
    return l;
}

// Neither rate nor amount is worked out from the other, so a caller that wants a matching pair has
// to pass both.
Discount discount(const QString &type, double rate, double amount)
{
    Discount d;
    d.type = type;
    d.rate = rate;
    d.amount = amount;
    return d;
}
} // namespace

// The temporary directory is a member so that the preferences file's folder lasts for the whole
// run; it is removed with the test object.
class TestSummaryFormat : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The file is chosen before the first use of the Preferences instance here, so the
        // currency stored below goes to the temporary folder.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents(); // the currency is read on the next turn of the loop
    }

    void roundedTotal_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("shown");
        // Tells rounding half up from rounding half to even, which would give 12500.
        QTest::newRow("a half goes up") << 12500.5 << 12501.0;
        QTest::newRow("below a half goes down") << 12500.4 << 12500.0;
        QTest::newRow("payment summary half") << 45499.5 << 45500.0;
        // Adding 0.5 and taking the floor would give -2 here, so this row fixes the direction for
        // negative totals.
        QTest::newRow("a negative half goes away from zero") << -2.5 << -3.0;
        QTest::newRow("whole") << 0.0 << 0.0;
    }
    void roundedTotal()
    {
        QFETCH(double, total);
        QFETCH(double, shown);
        QCOMPARE(SummaryRules::roundedTotal(total), shown);
    }

    void badge_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("text");
        QTest::newRow("none: hidden") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        // 99 is the last count shown exactly and 100 the first one capped, so a limit off by one
        // fails in one of these two rows.
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("many") << 1234 << "99+";
    }
    void badge()
    {
        QFETCH(int, open);
        QFETCH(QString, text);
        QCOMPARE(SummaryRules::badgeText(open), text);
    }

    void shortTexts()
    {
        QCOMPARE(SummaryRules::itemCountText(0), QStringLiteral("0 Item"));
        // The word stays singular for every count tested.
        QCOMPARE(SummaryRules::itemCountText(3), QStringLiteral("3 Item"));
        // A zero rate gives no text at all, not even the leading space that the other rates carry.
        QCOMPARE(SummaryRules::serviceRateText(0), QString());
        QCOMPARE(SummaryRules::serviceRateText(10), QStringLiteral(" ( 10% )"));
        QCOMPARE(SummaryRules::serviceRateText(12.5), QStringLiteral(" ( 12.5% )"));
        const QJsonArray two{QJsonObject{{"name", "Large"}}, QJsonObject{{"name", "Iced"}}};
        QCOMPARE(SummaryRules::variantNames({}), QString());
        QCOMPARE(SummaryRules::variantNames(QJsonArray{two.first()}), QStringLiteral("Large"));
        QCOMPARE(SummaryRules::variantNames(two), QStringLiteral("Large, Iced"));
    }

    void discountLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // The fraction is dropped, not rounded up to 13, and the amount of 1250 plays no part in
        // the text.
        QTest::newRow("rate cut to a whole number") << "rate" << 12.5 << 1250.0 << "-12 %";
        // With this type the amount is shown and the rate of 10 is ignored.
        QTest::newRow("amount in the currency format") << "amount" << 10.0 << 5000.0 << "-Rp 5.000";
        QTest::newRow("rate and amount 0: no line") << "rate" << 0.0 << 0.0 << "";
        // An empty type yields no text even though rate and amount are both set.
        QTest::newRow("no type: no line") << "" << 10.0 << 1000.0 << "";
    }
    void discountLine()
    {
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(SummaryRules::discountText(discount(type, rate, amount)), text);
    }

    // A row: the line and its children after their discounts; the gross before; children by parent.
    void rowFigures()
    {
        OrderItems coffee = line(1, {}, 2, 15000);
        // The amount comes off the line once, not per unit: 2 x 15000 - 3000 = 27000.
        coffee.discount = discount(QStringLiteral("amount"), 0, 3000);
        OrderItems sugar = line(2, 1, 2, 1000);
        OrderItems milk = line(3, 1, 1, 4000);
        // Rate and amount agree: 50 % of 1 x 4000 is 2000, which leaves 2000 for the line.
        milk.discount = discount(QStringLiteral("rate"), 50, 2000);
        const OrderItems other = line(4, {}, 1, 9000);
        const OrderItems ofOther = line(5, 4, 1, 500);
        const QList<OrderItems> cart{coffee, sugar, milk, other, ofOther};
        const QList<OrderItems> children = SummaryRules::childLines(cart, coffee);
        QCOMPARE(children.size(), 2);
        // Children keep their cart order, so milk comes after sugar.
        QCOMPARE(children.last().lineNumber, std::optional<qint64>(3));
        // 27000 for the coffee, 2 x 1000 for the sugar and 2000 for the discounted milk make
        // 31000.
        QCOMPARE(SummaryRules::rowTotal(coffee, children), 27000.0 + 2000 + 2000);
        // Neither the coffee's own discount nor its children count here: 2 x 15000.
        QCOMPARE(SummaryRules::pureTotal(coffee), 30000.0);
        QCOMPARE(SummaryRules::lineTotal(milk), 2000.0);
    }

    void orderTypes_data()
    {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("offered");
        // The enabled types are passed in reverse, so returning the input unchanged would fail.
        QTest::newRow("two, in the fixed order") << QStringList{"take_away", "dine_in"} << QStringList{"dine_in", "take_away"};
        QTest::newRow("all five") << QStringList{"delivery", "reservation", "free_table", "take_away", "dine_in"}
                                  << QStringList{"dine_in", "take_away", "free_table", "reservation", "delivery"};
        QTest::newRow("an unknown type is not offered") << QStringList{"catering", "free_table"} << QStringList{"free_table"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void orderTypes()
    {
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, offered);
        QCOMPARE(SummaryRules::offeredOrderTypes(enabled), offered);
    }

    void placeholders()
    {
        QCOMPARE(SummaryRules::placeholderName(QStringLiteral("free_table")), QStringLiteral("Free"));
        QCOMPARE(SummaryRules::placeholderName(QStringLiteral("take_away")), QStringLiteral("Take Away"));
        // Dine-in has no placeholder, so the result is empty.
        QCOMPARE(SummaryRules::placeholderName(QStringLiteral("dine_in")), QString());
        // Spaces around the name are ignored, and "Free Table" counts too although placeholderName
        // gives "Free" for that type.
        for (const char *name : {"Free", "Free Table", "Take Away", " Take Away "})
            QVERIFY2(SummaryRules::isPlaceholderName(QString::fromLatin1(name)), name);
        // The whole name must match, including its case, so "Free Tables" and "take away" pass as
        // real names; an empty name is no placeholder either.
        for (const char *name : {"", "Andi", "Free Tables", "take away"})
            QVERIFY2(!SummaryRules::isPlaceholderName(QString::fromLatin1(name)), name);
    }

    // With cash management on, saving needs a recorded shift, paying one that is not finished.
    void shiftChecks_data()
    {
        QTest::addColumn<bool>("cashManagement");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("pays");
        QTest::newRow("on, open shift") << true << "on_process" << true << true;
        // The one row where the two checks differ: a finished shift still counts as recorded for
        // saving.
        QTest::newRow("on, finished shift: save, no pay") << true << "finished" << true << false;
        QTest::newRow("on, no shift: neither") << true << "" << false << false;
        QTest::newRow("off, no shift: both") << false << "" << true << true;
        // With cash management off the status has no effect, even one that would block paying.
        QTest::newRow("off, finished shift: both") << false << "finished" << true << true;
    }
    void shiftChecks()
    {
        QFETCH(bool, cashManagement);
        QFETCH(QString, status);
        QFETCH(bool, saves);
        QFETCH(bool, pays);
        QCOMPARE(SummaryRules::saveAllowed(status, cashManagement), saves);
        // Only Pay is told apart from the other steps; which step replaces it is not checked here.
        QCOMPARE(SummaryRules::payStep(status, cashManagement) == SummaryRules::PayStep::Pay, pays);
    }
};

// Creates a QCoreApplication without a GUI, which is enough for the event processing in
// initTestCase.
QTEST_GUILESS_MAIN(TestSummaryFormat)
#include "tst_summaryformat.moc"
