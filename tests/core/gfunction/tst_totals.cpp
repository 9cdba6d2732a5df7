/*
 * Checks the money figures of an order: line subtotals, tax, final discount, service charge and
 * grand total, with the final discount taken before or after tax. Most tests store a mode, then
 * ask finalCalculate() for one figure by its text key. Others call orderTotals(), which returns
 * the figures together and receives the mode as an argument, and hold its results against the
 * keyed ones. The worked example, a cart of 90,000 net, runs through several tests, so a change of
 * formula shows up in all of them.
 */
#include "fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// Rate and amount are set independently, as a stored line holds them, and nothing here makes them
// agree. Leaving out the tax gives a line without a tax rate, which is different from a rate of 0.
OrderLine line(double qty, double price, const QString &discountType = QString(), double rate = 0, double amount = 0,
               std::optional<qint64> tax = std::nullopt)
{
    OrderLine l;
    l.quantity = qty;
    l.unitPrice = price;
    l.discount.type = discountType;
    l.discount.rate = rate;
    l.discount.amount = amount;
    l.taxRate = tax;
    return l;
}

// 2 x 50,000 with a 10 % line discount (stored amount 10,000) and 11 % tax.
QList<OrderLine> exampleCart()
{
    // The stored 10,000 equals 10 % of 100,000, so the subtotal, which reads the rate, and the tax
    // base, which reads the amount, both arrive at 90,000.
    return {line(2, 50000, QStringLiteral("rate"), 10, 10000, 11)};
}

} // namespace

Q_DECLARE_METATYPE(OrderLine)
Q_DECLARE_METATYPE(OrderTotals)
Q_DECLARE_METATYPE(FinalDiscountMode)

class TestTotals : public QObject
{
    Q_OBJECT

private slots:
    void workedExample_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");

        const QString before = QStringLiteral("before_taxes");
        const QString after = QStringLiteral("after_taxes");
        QTest::newRow("before subTotal") << before << "subTotal" << 90000.0;
        // The final discount is 5 % of 90,000.
        QTest::newRow("before FD") << before << "finalDiscountAmount" << 4500.0;
        QTest::newRow("before FR") << before << "finalRateDiscount" << 5.0;
        // Tax is taken on what the final discount leaves: 90,000 - 4,500 = 85,500, and 11 % of
        // that is 9,405.
        QTest::newRow("before tax") << before << "getTotalTax" << 9405.0;
        // The service charge is 5 % of the same 85,500.
        QTest::newRow("before service") << before << "serviceTax" << 4275.0;
        // 90,000 - 4,500 + 9,405 + 4,275 = 99,180. The figure without the final discount adds the
        // 4,500 back but keeps tax and service as computed with it, giving 103,680.
        QTest::newRow("before total") << before << "total" << 99180.0;
        QTest::newRow("before without FD") << before << "totalAmountWithoutFD" << 103680.0;
        // This key and the next two have no figure behind them, so they give 0 rather than an
        // error. A misspelt key therefore looks like a zero amount.
        QTest::newRow("before subTotalAfterTax") << before << "subTotalAfterTax" << 0.0;
        QTest::newRow("before discount items") << before << "getTotalDiscountItems" << 0.0;
        QTest::newRow("before unknown key") << before << "grandTotal" << 0.0;
        // The mode text is matched without regard to letter case.
        QTest::newRow("mode in other case") << QStringLiteral("BEFORE_Taxes") << "total" << 99180.0;

        QTest::newRow("after subTotal") << after << "subTotal" << 90000.0;
        // Here the tax comes first, on the full 90,000: 11 % is 9,900.
        QTest::newRow("after tax") << after << "getTotalTax" << 9900.0;
        // The discount is 5 % of subtotal plus tax, 99,900, and so larger than the 4,500 of the
        // other mode.
        QTest::newRow("after FD") << after << "finalDiscountAmount" << 4995.0;
        QTest::newRow("after FR") << after << "finalRateDiscount" << 5.0;
        // The service base leaves the tax out but takes off the discount: 90,000 - 4,995 = 85,005,
        // and 5 % is 4,250.25.
        QTest::newRow("after service") << after << "serviceTax" << 4250.25;
        // 99,900 - 4,995 + 4,250.25 = 99,155.25.
        QTest::newRow("after total") << after << "total" << 99155.25;
        QTest::newRow("after without FD") << after << "totalAmountWithoutFD" << 104150.25;
        QTest::newRow("after subTotalAfterTax") << after << "subTotalAfterTax" << 0.0;
        QTest::newRow("after unknown key") << after << "" << 0.0;
        // Anything but the before-tax text selects after-tax, an empty stored value included. A
        // preference that was never stored is another case; see defaultModeIsBeforeTax().
        QTest::newRow("empty mode is after-tax") << QString() << "total" << 99155.25;
        QTest::newRow("other mode is after-tax") << QStringLiteral("whatever") << "total" << 99155.25;
    }

    void workedExample()
    {
        QFETCH(QString, mode);
        QFETCH(QString, key);
        QFETCH(double, expected);
        HelperFixture f;
        f.setFinalDiscountMode(mode);
        // The first 5 is the final discount, read as a percentage because the flag is false. The
        // last 5 is the service charge rate.
        QCOMPARE(GFunction::finalCalculate(5, exampleCart(), 0, key, false, 5), expected);
    }

    // Before any stored mode the company computes before tax.
    void defaultModeIsBeforeTax()
    {
        HelperFixture f;
        QCOMPARE(GFunction::finalCalculate(5, exampleCart(), 0, "total", false, 5), 99180.0);
    }

    // The mode is reloaded in the background: a changed preference shows from a later call.
    void changedModeAppliesToLaterCalls()
    {
        HelperFixture f;
        GFunction::cmpc(); // made before the change: a format made later starts from the stored mode
        Preferences::instance()->setString("finalDiscount", "after_taxes");
        // The preference has changed already, but the format made above still holds the old mode,
        // so the before-tax total is expected once more.
        QCOMPARE(GFunction::finalCalculate(5, exampleCart(), 0, "total", false, 5), 99180.0);
        // Lets the background reload finish. Without it the next call could still see the old
        // mode.
        f.settle();
        QCOMPARE(GFunction::finalCalculate(5, exampleCart(), 0, "total", false, 5), 99155.25);
    }

    void absentAndEmptyLines_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        // The expected values are the same in both modes, because without lines there is nothing
        // to tax or discount.
        for (const QString &mode : QStringList{"before_taxes", "after_taxes"}) {
            for (const char *key : {"total", "subTotal", "totalAmountWithoutFD", "finalDiscountAmount",
                                    "finalRateDiscount", "getTotalTax", "serviceTax"}) {
                // With no list at all each of these figures is 0, even the totals, although the
                // test passes another cost of 2,500.
                QTest::addRow("%s absent %s", qPrintable(mode), key) << mode << true << key << 0.0;
            }
            // An empty list is a real order without items, so the other cost still counts and the
            // total is 2,500.
            QTest::addRow("%s empty total", qPrintable(mode)) << mode << false << "total" << 2500.0;
            QTest::addRow("%s empty without FD", qPrintable(mode)) << mode << false << "totalAmountWithoutFD" << 2500.0;
            QTest::addRow("%s empty subTotal", qPrintable(mode)) << mode << false << "subTotal" << 0.0;
            QTest::addRow("%s empty tax", qPrintable(mode)) << mode << false << "getTotalTax" << 0.0;
            QTest::addRow("%s empty service", qPrintable(mode)) << mode << false << "serviceTax" << 0.0;
        }
    }

    void absentAndEmptyLines()
    {
        QFETCH(QString, mode);
        QFETCH(bool, absent);
        QFETCH(QString, key);
        QFETCH(double, expected);
        HelperFixture f;
        f.setFinalDiscountMode(mode);
        const QList<OrderLine> empty;
        // This call uses the pointer form of finalCalculate(), where null stands for absent lines.
        // The other tests pass the list itself.
        QCOMPARE(GFunction::finalCalculate(0, absent ? nullptr : &empty, 2500, key, false, 0), expected);
    }

    void zeroFinalDiscount_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("isAmount");
        // A discount of 0 must give 0 for both its amount and its rate, whichever of the two the 0
        // is read as.
        QTest::newRow("before, rate") << "before_taxes" << false;
        QTest::newRow("before, amount") << "before_taxes" << true;
        QTest::newRow("after, rate") << "after_taxes" << false;
        QTest::newRow("after, amount") << "after_taxes" << true;
    }

    void zeroFinalDiscount()
    {
        QFETCH(QString, mode);
        QFETCH(bool, isAmount);
        HelperFixture f;
        f.setFinalDiscountMode(mode);
        QCOMPARE(GFunction::finalCalculate(0, exampleCart(), 0, "finalDiscountAmount", isAmount, 5), 0.0);
        QCOMPARE(GFunction::finalCalculate(0, exampleCart(), 0, "finalRateDiscount", isAmount, 5), 0.0);
    }

    // Before tax, the whole final discount comes off every taxed line's base, as the back
    // office computes it, but a base never goes below 0 (no negative tax).
    void beforeTaxBases_data()
    {
        QTest::addColumn<QList<OrderLine>>("lines");
        QTest::addColumn<double>("finalDiscount");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("total");

        // The 30,000 is not shared out between the lines: the tax is 10 % of 70,000 plus 10 % of
        // 20,000, 9,000 in all. The total takes the discount off once: 150,000 - 30,000 + 9,000 =
        // 129,000.
        QTest::newRow("two taxed lines, discount within each base")
            << QList<OrderLine>{line(1, 100000, {}, 0, 0, 10), line(1, 50000, {}, 0, 0, 10)} << 30000.0 << 9000.0
            << 129000.0;
        QTest::newRow("one taxed line, discount within its base")
            << QList<OrderLine>{line(1, 10000, {}, 0, 0, 10)} << 4000.0 << 600.0 << 6600.0;
        // Each base would be 10,000 - 15,000, so all three stop at 0 and there is no tax. The
        // total is still 30,000 - 15,000.
        QTest::newRow("three lines, discount beyond each base")
            << QList<OrderLine>{line(1, 10000, {}, 0, 0, 10), line(1, 10000, {}, 0, 0, 10), line(1, 10000, {}, 0, 0, 10)}
            << 15000.0 << 0.0 << 15000.0;
        // The bases are held at 0 line by line: 80,000 gives 8,000 tax and the second line gives
        // 0. If they were summed first, its -10,000 would lower the tax to 7,000.
        QTest::newRow("one base cut to zero, the other kept")
            << QList<OrderLine>{line(1, 100000, {}, 0, 0, 10), line(1, 10000, {}, 0, 0, 10)} << 20000.0 << 8000.0
            << 98000.0;
        // The second line has no rate, so it adds 3,000 to the subtotal and nothing to the tax:
        // 103,000 + 10,000.
        QTest::newRow("untaxed line adds no tax")
            << QList<OrderLine>{line(1, 100000, {}, 0, 0, 10), line(3, 1000)} << 0.0 << 10000.0 << 113000.0;
    }

    void beforeTaxBases()
    {
        QFETCH(QList<OrderLine>, lines);
        QFETCH(double, finalDiscount);
        QFETCH(double, tax);
        QFETCH(double, total);
        HelperFixture f;
        f.setFinalDiscountMode("before_taxes");
        // The service rate is left to its default, which adds no charge to the expected totals.
        QCOMPARE(GFunction::finalCalculate(finalDiscount, lines, 0, "getTotalTax", true), tax);
        QCOMPARE(GFunction::finalCalculate(finalDiscount, lines, 0, "total", true), total);
    }

    void afterTaxAmountDiscount()
    {
        HelperFixture f;
        f.setFinalDiscountMode("after_taxes");
        const QList<OrderLine> lines{line(1, 100000, {}, 0, 0, 10), line(1, 50000, {}, 0, 0, 10)};
        // Subtotal plus tax is 165,000, so the rate of an amount discount is measured against that
        // and comes to about 18.18 %.
        QCOMPARE(GFunction::finalCalculate(30000, lines, 0, "finalRateDiscount", true), 30000.0 / 165000.0 * 100.0);
        QCOMPARE(GFunction::finalCalculate(30000, lines, 0, "total", true), 135000.0);
        // Other cost enters the two totals only.
        QCOMPARE(GFunction::finalCalculate(30000, lines, 700, "total", true), 135700.0);
        QCOMPARE(GFunction::finalCalculate(30000, lines, 700, "totalAmountWithoutFD", true), 165700.0);
        // The subtotal stays at 150,000, so the 700 of other cost cannot reach figures that are
        // derived from it.
        QCOMPARE(GFunction::finalCalculate(30000, lines, 700, "subTotal", true), 150000.0);
    }

    // An amount discount on a zero subtotal has no rate; 0 rather than infinity or NaN.
    void amountDiscountOnZeroSubtotal()
    {
        HelperFixture f;
        const QList<OrderLine> lines{line(0, 5000)};
        for (const QString &mode : QStringList{"before_taxes", "after_taxes"}) {
            f.setFinalDiscountMode(mode);
            QCOMPARE(GFunction::finalCalculate(1000, lines, 0, "finalRateDiscount", true), 0.0);
            // The discount is reported as entered even though there is nothing to take it from.
            // Just the rate falls back to 0, where the division would have no divisor.
            QCOMPARE(GFunction::finalCalculate(1000, lines, 0, "finalDiscountAmount", true), 1000.0);
        }
    }

    void serviceChargeRateZero()
    {
        HelperFixture f;
        f.setFinalDiscountMode("before_taxes");
        const QList<OrderLine> lines{line(1, 1000)};
        QCOMPARE(GFunction::finalCalculate(5000, lines, 0, "serviceTax", true, 0), 0.0);
        // The service base is 1,000 - 5,000 = -4,000, and 10 % gives -400. Unlike the tax bases,
        // it is not held at 0.
        QCOMPARE(GFunction::finalCalculate(5000, lines, 0, "serviceTax", true, 10), -400.0);
    }

    void lineFigures_data()
    {
        QTest::addColumn<OrderLine>("item");
        QTest::addColumn<double>("perItem");
        QTest::addColumn<double>("tax");

        // The row gives the line subtotal after its own discount, then the tax: 90,000 and 11 % of
        // it.
        QTest::newRow("rate discount") << line(2, 50000, "rate", 10, 10000, 11) << 90000.0 << 9900.0;
        // For this type the discount is the stored amount for the whole line, not per piece: 4 x
        // 2,500 - 1,000 = 9,000.
        QTest::newRow("amount discount") << line(4, 2500, "amount", 0, 1000, 10) << 9000.0 << 900.0;
        QTest::newRow("zero amount discount") << line(4, 2500, "amount", 0, 0) << 10000.0 << 0.0;
        // The subtotal reads the field named by the type; the tax base always takes off `amount`.
        QTest::newRow("empty type keeps gross, tax base still takes amount")
            << line(1, 10000, QString(), 0, 2000, 10) << 10000.0 << 800.0;
        // A type that is not recognised gives no discount, so the 50 in the rate field is ignored.
        QTest::newRow("unknown type") << line(1, 10000, "percent", 50, 0) << 10000.0 << 0.0;
        // The discount is not applied to a line worth 0, which would otherwise come out at -500.
        QTest::newRow("amount discount on zero gross") << line(0, 10000, "amount", 0, 500) << 0.0 << 0.0;
    }

    void lineFigures()
    {
        QFETCH(OrderLine, item);
        QFETCH(double, perItem);
        QFETCH(double, tax);
        HelperFixture f;
        f.setFinalDiscountMode("after_taxes");
        QCOMPARE(GFunction::getTotalPerItems(item), perItem);
        // The list sum of a single line must equal the figure for that line, so both ways of
        // computing it are held to the same value.
        QCOMPARE(GFunction::getTotalProduct({item}), perItem);
        // With a final discount of 0 the tax depends on the line alone.
        QCOMPARE(GFunction::finalCalculate(0, QList<OrderLine>{item}, 0, "getTotalTax", false), tax);
    }

    // A cart line's JSON reads into the figures the totals need; only the first tax counts.
    void readsCartLines()
    {
        // The quantity is a number and the price is text, and both must be read. The second tax of
        // 50 is there to spoil the result if it were added or chosen.
        const QJsonObject json{{"quantity", 2},
                               {"unit_price", "50000"},
                               {"discount", QJsonObject{{"type", "rate"}, {"rate", 10}, {"amount", 10000}}},
                               {"taxes", QJsonArray{QJsonObject{{"rate", 11}}, QJsonObject{{"rate", 50}}}}};
        const OrderLine l = OrderLine::fromJson(json);
        QCOMPARE(l.quantity, 2.0);
        QCOMPARE(l.unitPrice, 50000.0);
        QCOMPARE(l.discount.type, QStringLiteral("rate"));
        QCOMPARE(l.taxRate, std::optional<qint64>(11));
        // An empty tax list must leave the rate unset, the same state that line() gives an untaxed
        // line.
        QVERIFY(!OrderLine::fromJson(QJsonObject{{"taxes", QJsonArray{}}}).taxRate);
        HelperFixture f;
        // The parsed line is the worked example again, so reaching its before-tax total shows that
        // the fields land where the calculation reads them.
        QCOMPARE(GFunction::finalCalculate(5, QList<OrderLine>{l}, 0, "total", false, 5), 99180.0);
    }

    // The inputs of the keyed cases above; every one in both modes, the worked example also under odd mode texts.
    void totalsMatchKeyedCalls_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<OrderLine>>("lines");
        QTest::addColumn<double>("finalDiscount");
        QTest::addColumn<bool>("isAmount");
        QTest::addColumn<qint64>("otherCost");
        QTest::addColumn<double>("serviceRate");

        // A case holds inputs alone. The expected figures come from the keyed calls at run time,
        // so a new case needs no arithmetic by hand.
        struct Case
        {
            const char *name;
            QList<OrderLine> lines;
            double finalDiscount;
            bool isAmount;
            qint64 otherCost;
            double serviceRate;
        };
        const QList<OrderLine> twoTaxed{line(1, 100000, {}, 0, 0, 10), line(1, 50000, {}, 0, 0, 10)};
        const QList<Case> cases{
            {"worked example", exampleCart(), 5, false, 0, 5},
            {"empty lines, other cost", {}, 0, false, 2500, 0},
            {"zero final discount as amount", exampleCart(), 0, true, 0, 5},
            {"two taxed lines, amount discount", twoTaxed, 30000, true, 0, 0},
            {"amount discount and other cost", twoTaxed, 30000, true, 700, 0},
            {"discount beyond each base",
             {line(1, 10000, {}, 0, 0, 10), line(1, 10000, {}, 0, 0, 10), line(1, 10000, {}, 0, 0, 10)}, 15000, true, 0,
             0},
            {"one base cut to zero", {line(1, 100000, {}, 0, 0, 10), line(1, 10000, {}, 0, 0, 10)}, 20000, true, 0, 0},
            {"untaxed line", {line(1, 100000, {}, 0, 0, 10), line(3, 1000)}, 0, true, 0, 0},
            {"amount discount on zero subtotal", {line(0, 5000)}, 1000, true, 0, 0},
            {"service charge of a negative base", {line(1, 1000)}, 5000, true, 0, 10},
            {"line amount discount", {line(4, 2500, "amount", 0, 1000, 10)}, 0, false, 0, 0},
            {"empty discount type, amount held", {line(1, 10000, QString(), 0, 2000, 10)}, 0, false, 0, 0},
            {"amount discount on zero gross", {line(0, 10000, "amount", 0, 500)}, 0, false, 0, 0},
        };
        // The 13 cases run in both modes, which makes 26 rows, and the three mode texts below
        // bring it to 29.
        for (const char *mode : {"before_taxes", "after_taxes"}) {
            for (const Case &c : cases) {
                QTest::addRow("%s %s", mode, c.name)
                    << QString::fromLatin1(mode) << c.lines << c.finalDiscount << c.isAmount << c.otherCost
                    << c.serviceRate;
            }
        }
        // QTest checks that a streamed value has exactly its column's type, so the other cost is
        // written as qint64(0) and the rates as 5.0; a plain 0 or 5 would be an int and stop the
        // run.
        for (const char *mode : {"BEFORE_Taxes", "", "whatever"})
            QTest::addRow("mode text '%s'", mode) << QString::fromLatin1(mode) << exampleCart() << 5.0 << false
                                                  << qint64(0) << 5.0;
    }

    void totalsMatchKeyedCalls()
    {
        QFETCH(QString, mode);
        QFETCH(QList<OrderLine>, lines);
        QFETCH(double, finalDiscount);
        QFETCH(bool, isAmount);
        QFETCH(qint64, otherCost);
        QFETCH(double, serviceRate);
        HelperFixture f;
        // The two ways get the mode differently: keyed calls read the one stored here, while
        // orderTotals() is handed the same text already converted. Both must name the same mode or
        // the comparison means nothing.
        f.setFinalDiscountMode(mode);
        const OrderTotals t = GFunction::orderTotals(lines, finalDiscount, isAmount, otherCost, serviceRate,
                                                     GFunction::finalDiscountMode(mode));
        // Repeats the inputs of the orderTotals() call in the argument order of finalCalculate(),
        // so the key is all that varies between the comparisons.
        const auto keyed = [&](const char *key) {
            return GFunction::finalCalculate(finalDiscount, lines, otherCost, key, isAmount, serviceRate);
        };
        QCOMPARE(t.total, keyed("total"));
        QCOMPARE(t.totalWithoutFinalDiscount, keyed("totalAmountWithoutFD"));
        QCOMPARE(t.finalDiscountAmount, keyed("finalDiscountAmount"));
        QCOMPARE(t.finalDiscountRate, keyed("finalRateDiscount"));
        QCOMPARE(t.subTotal, keyed("subTotal"));
        QCOMPARE(t.totalTax, keyed("getTotalTax"));
        QCOMPARE(t.serviceCharge, keyed("serviceTax"));
    }

    // The mode passed in decides, whatever the stored setting says; the company is not even asked.
    void totalsTakeTheModePassedIn_data()
    {
        QTest::addColumn<FinalDiscountMode>("mode");
        QTest::addColumn<QString>("storedMode");
        QTest::addColumn<OrderTotals>("expected");
        // The stored mode is the opposite of the one passed in, and the two give different totals,
        // 99,180 and 99,155.25. A result taken from the stored mode would fail here.
        QTest::newRow("before tax, stored after")
            << FinalDiscountMode::BeforeTax << "after_taxes"
            << OrderTotals{.subTotal = 90000,
                           .totalTax = 9405,
                           .finalDiscountAmount = 4500,
                           .finalDiscountRate = 5,
                           .serviceCharge = 4275,
                           .total = 99180,
                           .totalWithoutFinalDiscount = 103680};
        QTest::newRow("after tax, stored before")
            << FinalDiscountMode::AfterTax << "before_taxes"
            << OrderTotals{.subTotal = 90000,
                           .totalTax = 9900,
                           .finalDiscountAmount = 4995,
                           .finalDiscountRate = 5,
                           .serviceCharge = 4250.25,
                           .total = 99155.25,
                           .totalWithoutFinalDiscount = 104150.25};
    }

    void totalsTakeTheModePassedIn()
    {
        QFETCH(FinalDiscountMode, mode);
        QFETCH(QString, storedMode);
        QFETCH(OrderTotals, expected);
        HelperFixture f;
        Preferences::instance()->setString("finalDiscount", storedMode);
        const OrderTotals t = GFunction::orderTotals(exampleCart(), 5, false, 0, 5, mode);
        // The fields are compared one at a time, so a failure names the figure that differs.
        QCOMPARE(t.subTotal, expected.subTotal);
        QCOMPARE(t.totalTax, expected.totalTax);
        QCOMPARE(t.finalDiscountAmount, expected.finalDiscountAmount);
        QCOMPARE(t.finalDiscountRate, expected.finalDiscountRate);
        QCOMPARE(t.serviceCharge, expected.serviceCharge);
        QCOMPARE(t.total, expected.total);
        QCOMPARE(t.totalWithoutFinalDiscount, expected.totalWithoutFinalDiscount);
        // No company format may exist after the call. This holds only while nothing earlier in the
        // test creates one, so a finalCalculate() or cmpc() call must not be added above it.
        QVERIFY(!Container::instance().find<CompanyFormat>());
    }

    void grossHelpers()
    {
        // The first line has a 50 % discount so that gross and net differ. The pure figures ignore
        // it, 3,000 and 300 with a sum of 3,300, while getTotalProduct() applies it: 1,500 + 300 =
        // 1,800.
        const QList<OrderLine> lines{line(2, 1500, "rate", 50), line(3, 100)};
        QCOMPARE(GFunction::getPureTotalEachItem(lines), (QList<double>{3000, 300}));
        QCOMPARE(GFunction::getPureTotal(lines), 3300.0);
        QCOMPARE(GFunction::getTotalProduct(lines), 1800.0);
        QCOMPARE(GFunction::getTotalProduct({}), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestTotals)
#include "tst_totals.moc"
