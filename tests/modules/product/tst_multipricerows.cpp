// The multi-price sheet's working rows: prices from the standard price and percentages, typed
// prices, loading saved rows, the rows to store, index alignment and the field checks.
#include "modules/product/controllers/multipricerows.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

SellingPrice saved(const QString &id, double amount, qint64 rate, const QString &type, const QString &outletId,
                   const QString &group)
{
    SellingPrice p;
    p.id = id;
    p.price = Price{amount, type, rate};
    p.customerClassification.id = QStringLiteral("cc-") + group;
    p.customerClassification.name = group;
    if (!outletId.isEmpty())
        p.department = QJsonObject{{"id", outletId}, {"name", "Outlet " + outletId}};
    p.quantity.minimum = 1;
    p.quantity.maximum = 5;
    return p;
}

// Rows typed into an empty sheet: each with a classification, an outlet and a percentage.
void typedRows(MultiPriceRows &rows, const QString &standard, const QStringList &percents)
{
    rows.setStandardPrice(standard);
    for (int i = 0; i < percents.size(); ++i) {
        rows.addRow();
        rows.chooseClassification(i, {{"id", QString("cc-%1").arg(i)}, {"name", QString("Group %1").arg(i)}});
        rows.chooseOutlet(i, {{"id", QString("d-%1").arg(i)}, {"name", QString("Outlet %1").arg(i)}});
        rows.changeRow("persen", percents.at(i), i);
    }
}

} // namespace

class TestMultiPriceRows : public QObject
{
    Q_OBJECT

private slots:
    void methodsGivePrices_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QStringList>("percents");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<qint64>>("rates");
        QTest::newRow("markdown") << "markdown_from_standar_price" << "10.000" << QStringList{"10", "25"}
                                  << QList<double>{9000, 7500} << QStringList{"9.000", "7.500"} << QList<qint64>{10, 25};
        QTest::newRow("discount") << "discount" << "10000" << QStringList{"10", "25"} << QList<double>{9000, 7500}
                                  << QStringList{"9.000", "7.500"} << QList<qint64>{10, 25};
        QTest::newRow("one decimal kept") << "markdown_from_standar_price" << "1.250" << QStringList{"1"}
                                          << QList<double>{1237.5} << QStringList{"1.237,5"} << QList<qint64>{1};
        QTest::newRow("empty percent is 0") << "discount" << "8.000" << QStringList{""} << QList<double>{8000}
                                            << QStringList{"8.000"} << QList<qint64>{0};
        // A loaded markup stores what it shows.
        QTest::newRow("markup") << "markup_from_last_buying_price" << "10.000" << QStringList{"10"}
                                << QList<double>{11000} << QStringList{"11.000"} << QList<qint64>{10};
    }
    void methodsGivePrices()
    {
        QFETCH(QString, method);
        QFETCH(QString, standard);
        QFETCH(QStringList, percents);
        QFETCH(QList<double>, amounts);
        QFETCH(QStringList, texts);
        QFETCH(QList<qint64>, rates);
        MultiPriceRows rows;
        rows.choosePriceMethod(method);
        typedRows(rows, standard, percents);
        QCOMPARE(rows.priceTexts(), texts);
        for (int i = 0; i < amounts.size(); ++i) {
            QCOMPARE(rows.rows().at(i).price.amount, amounts.at(i));
            QCOMPARE(rows.rows().at(i).price.rate, rates.at(i));
        }
    }

    void switchingTheMethod()
    {
        MultiPriceRows rows;
        typedRows(rows, "10.000", {"10", "25"});
        QCOMPARE(rows.isPercentShown(), false);
        QCOMPARE(rows.priceTexts(), (QStringList{"", ""})); // a fixed price is typed, not computed
        rows.choosePriceMethod("discount");
        QCOMPARE(rows.priceMethodName(), QStringLiteral("Standard Price with Discount"));
        QVERIFY(rows.isPercentShown());
        QCOMPARE(rows.priceTexts(), (QStringList{"9.000", "7.500"}));
        rows.choosePriceMethod("fixed_price");
        QCOMPARE(rows.priceMethodName(), QStringLiteral("Fixed Price"));
        QCOMPARE(rows.priceTexts(), (QStringList{"9.000", "7.500"}));
        QCOMPARE(rows.rows().at(1).price.amount, 7500.0);
        // A new standard price reaches the rows only through a recalculation, and not at a fixed price.
        rows.setStandardPrice("20.000");
        rows.recalculate();
        QCOMPARE(rows.priceTexts(), (QStringList{"9.000", "7.500"}));
        rows.choosePriceMethod("markdown_from_standar_price");
        QCOMPARE(rows.priceTexts(), (QStringList{"18.000", "15.000"}));
    }

    void typedPriceDropsTheMethod()
    {
        MultiPriceRows rows;
        rows.choosePriceMethod("discount");
        typedRows(rows, "10.000", {"10"});
        rows.changeRow("selling_price", "12.500,5", 0);
        QCOMPARE(rows.priceTexts().at(0), QStringLiteral("12.500,5"));
        QCOMPARE(rows.rows().at(0).price.amount, 12500.5);
        QCOMPARE(rows.rows().at(0).price.type, QString());
        QCOMPARE(rows.rows().at(0).price.rate, 0);
        // Saving writes the sheet's method into every row again.
        QCOMPARE(rows.savedRows("u-1", "c-1").at(0).price.type, QStringLiteral("discount"));
    }

    void savedRowsCarryMethodQuantityUnitAndCurrency()
    {
        MultiPriceRows rows;
        rows.load({saved("sp-1", 9000, 10, "markdown_from_standar_price", "d-1", "Member")}, "10.000",
                  "All outlets", true);
        rows.addRow();
        rows.chooseClassification(1, {{"id", "cc-2"}, {"name", "VIP"}});
        rows.chooseOutlet(1, {{"id", "d-2"}, {"name", "Outlet 2"}});
        rows.changeRow("persen", "25", 1);
        const QList<SellingPrice> out = rows.savedRows("u-pcs", "c-idr");
        QCOMPARE(out.size(), 2);
        QCOMPARE(out.at(0).id, std::optional<QString>("sp-1"));
        QVERIFY(!out.at(1).id);
        for (const SellingPrice &row : out) {
            QCOMPARE(row.price.type, QStringLiteral("markdown_from_standar_price"));
            QCOMPARE(row.quantity.minimum, 1.0);
            QCOMPARE(row.quantity.maximum, 999999999.0);
            QCOMPARE(row.unit.id, QStringLiteral("u-pcs"));
            QVERIFY(row.unit.isBase);
            QVERIFY(row.unit.name.isEmpty() && row.unit.code.isEmpty() && !row.unit.isActive);
            QCOMPARE(row.currency, (QJsonObject{{"id", "c-idr"}}));
        }
        QCOMPARE(out.at(1).price.amount, 7500.0);
        QCOMPARE(out.at(1).price.rate, 25);
        QCOMPARE(out.at(1).customerClassification.name, QStringLiteral("VIP"));
        QCOMPARE(out.at(1).department.value("id").toString(), QStringLiteral("d-2"));
    }

    void loadingSavedRows_data()
    {
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("methodName");
        QTest::newRow("product form") << true << "discount" << "Standard Price with Discount";
        QTest::newRow("package form") << false << "fixed_price" << "Fixed Price";
        QTest::newRow("type not offered") << true << "markup_from_last_buying_price" << "";
    }
    void loadingSavedRows()
    {
        QFETCH(bool, placeholder);
        QFETCH(QString, type);
        QFETCH(QString, methodName);
        MultiPriceRows rows;
        rows.addRow(); // left from an earlier opening: saved rows replace it
        const QList<SellingPrice> stored{saved("sp-1", 12000, 0, type, "d-1", "Member"),
                                         saved("sp-2", 9000.5, 10, type, "", "VIP")};
        rows.load(stored, "10.000", "Everywhere", placeholder);
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.priceMethod(), type);
        QCOMPARE(rows.priceMethodName(), methodName);
        QCOMPARE(rows.standardPrice(), QStringLiteral("10.000"));
        QCOMPARE(rows.classificationTexts(), (QStringList{"Member", "VIP"}));
        QCOMPARE(rows.outletTexts(), (QStringList{"Outlet d-1", "Everywhere"}));
        QCOMPARE(rows.priceTexts(), (QStringList{"12.000", "9.000,5"}));
        QCOMPARE(rows.percentTexts(), (QStringList{"", "10"}));
        QCOMPARE(rows.rowClassifications().at(1).id, QStringLiteral("cc-VIP"));
        const QJsonObject allOutlets = rows.rows().at(1).department;
        if (placeholder)
            QCOMPARE(allOutlets, (QJsonObject{{"id", ""}, {"name", "Everywhere"}}));
        else
            QVERIFY(allOutlets.isEmpty());
        // The working row is a copy; its quantity is set only on save.
        QCOMPARE(rows.rows().at(0).quantity.maximum, 0.0);
        QCOMPARE(rows.rows().at(0).id, std::optional<QString>("sp-1"));
    }

    void loadingWithoutSavedRowsKeepsTheSheet()
    {
        MultiPriceRows rows;
        rows.addRow();
        rows.changeRow("selling_price", "5.000", 0);
        rows.load({}, QString(), "All", true);
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.priceTexts(), (QStringList{"5.000"}));
        QCOMPARE(rows.standardPrice(), QString());
        QCOMPARE(rows.priceMethodName(), QStringLiteral("Fixed Price"));
        rows.load({}, "15.000", "All", true);
        QCOMPARE(rows.standardPrice(), QStringLiteral("15.000"));
    }

    void removingKeepsRowsTogether()
    {
        MultiPriceRows rows;
        rows.load({saved("sp-1", 1000, 0, "fixed_price", "d-1", "A"), saved("sp-2", 2000, 20, "fixed_price", "d-2", "B"),
                   saved("sp-3", 3000, 30, "fixed_price", "d-3", "C")},
                  "10.000", "All", true);
        QSignalSpy changed(&rows, &MultiPriceRows::changed);
        rows.removeRow(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.classificationTexts(), (QStringList{"A", "C"}));
        QCOMPARE(rows.outletTexts(), (QStringList{"Outlet d-1", "Outlet d-3"}));
        QCOMPARE(rows.percentTexts(), (QStringList{"", "30"}));
        QCOMPARE(rows.priceTexts(), (QStringList{"1.000", "3.000"}));
        QCOMPARE(rows.rowClassifications().at(1).name, QStringLiteral("C"));
        QCOMPARE(rows.rows().at(1).id, std::optional<QString>("sp-3"));
        // A stored row is remembered for its local deletion; a new one is not.
        rows.addRow();
        rows.removeRow(2);
        rows.removeRow(7);
        QCOMPARE(rows.removedRows().size(), 1);
        QCOMPARE(rows.removedRows().at(0).id, std::optional<QString>("sp-2"));
        rows.clear();
        QVERIFY(rows.removedRows().isEmpty());
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(rows.priceMethod(), QStringLiteral("fixed_price"));
        QCOMPARE(rows.standardPrice(), QString());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("standardShown");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("failing"); // the field whose message shows, "" when valid
        QTest::newRow("complete") << "discount" << "10.000" << true << "10" << "" << "";
        QTest::newRow("no standard price") << "discount" << "" << true << "10" << "" << "standard_price";
        QTest::newRow("desktop hides the standard price") << "discount" << "" << false << "10" << "" << "";
        QTest::newRow("no percentage") << "discount" << "10.000" << true << "" << "" << "persen";
        QTest::newRow("fixed price needs a price") << "fixed_price" << "10.000" << true << "" << "" << "selling_price";
        QTest::newRow("fixed price typed") << "fixed_price" << "10.000" << true << "" << "7.000" << "";
    }
    void validation()
    {
        QFETCH(QString, method);
        QFETCH(QString, standard);
        QFETCH(bool, standardShown);
        QFETCH(QString, percent);
        QFETCH(QString, price);
        QFETCH(QString, failing);
        MultiPriceRows rows;
        rows.load({}, QString(), "All", true);
        rows.choosePriceMethod(method);
        typedRows(rows, standard, {percent});
        if (!price.isEmpty())
            rows.changeRow("selling_price", price, 0);
        QVERIFY(rows.errorText("standard_price").isEmpty()); // nothing shows before a save
        QCOMPARE(rows.validate(standardShown), failing.isEmpty());
        QCOMPARE(rows.showErrors(), !failing.isEmpty());
        const QStringList fields{"standard_price", "price_method", "classification", "outlet", "persen", "selling_price"};
        for (const QString &field : fields) {
            const QString text = rows.errorText(field, 0);
            if (field == failing)
                QVERIFY2(!text.isEmpty(), qPrintable(field));
            else if (field != "standard_price" || standardShown)
                QVERIFY2(text.isEmpty(), qPrintable(field));
        }
    }

    void rowMessagesNameTheEmptyField()
    {
        MultiPriceRows rows;
        rows.addRow();
        QVERIFY(!rows.validate(false));
        QCOMPARE(rows.errorText("classification", 0), QStringLiteral("Classification is required"));
        QCOMPARE(rows.errorText("outlet", 0), QStringLiteral("Outlet is required"));
        QCOMPARE(rows.errorText("selling_price", 0), QStringLiteral("Selling price is required"));
        QCOMPARE(rows.errorText("standard_price"), QStringLiteral("Price is required"));
        QCOMPARE(rows.errorText("persen", 0), QString()); // no percent column at a fixed price
        rows.choosePriceMethod("discount");
        QCOMPARE(rows.errorText("persen", 0), QStringLiteral("fill is required"));
    }

    void ranges_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("standard among rows") << QList<double>{10000, 12000, 9000} << "9.000 - 12.000";
        QTest::newRow("one decimal") << QList<double>{9000.5} << "9.000,5 - 9.000,5";
        QTest::newRow("none") << QList<double>{} << "0 - 0";
    }
    void ranges()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, text);
        QCOMPARE(MultiPriceRows::rangeText(values), text);
    }

    void offeredMethods()
    {
        const QVariantList methods = MultiPriceRows::priceMethods();
        QCOMPARE(methods.size(), 3);
        QCOMPARE(methods.at(1).toMap().value("type").toString(), QStringLiteral("markdown_from_standar_price"));
        QCOMPARE(methods.at(1).toMap().value("name").toString(), QStringLiteral("Markdown from Standard Price"));
    }
};

QTEST_GUILESS_MAIN(TestMultiPriceRows)
#include "tst_multipricerows.moc"
