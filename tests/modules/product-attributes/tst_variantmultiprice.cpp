// The multi-price form of a variation: prices from percentages, the saved rows, the save from the
// product form, and that a cancelled form leaves the stored rows and the local table alone.
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Makes a stored row with only the id, product, price, customer classification and department set,
// so that savedRowsOfAVariation can see the save itself add the unit, the quantities and the
// currency.
SellingPrice stored(const QString &id, double amount, qint64 rate, const QString &type)
{
    SellingPrice p;
    p.id = id;
    p.product->id = QStringLiteral("i-1");
    // The aggregate takes amount, type, rate, which is not the order of this function's own
    // parameters.
    p.price = Price{amount, type, rate};
    p.customerClassification.name = QStringLiteral("Member");
    p.department = QJsonObject{{"id", "d-1"}, {"name", "Outlet A"}};
    return p;
}

// One variation "Red" at 20000 with the given stored rows.
void oneVariation(VariantController &c, QList<SellingPrice> rows)
{
    // The three controller lists below run in parallel by index. Each gets one entry, so index 0
    // is the variation that the cases pass to the form methods.
    VariationForm red(true, QStringLiteral("Red"));
    red.amount = 20000;
    // The flag follows the rows: an empty list gives a variation that has never had multiple
    // prices.
    red.isMultiPrice = !rows.isEmpty();
    red.variationSellingPrice = rows;
    c.variationForms = {red};
    c.variationPriceFields = {QStringLiteral("20000")};
    c.multiPriceVariation = {QString()};
}
} // namespace

// The cases open the form with initialMultiPriceForm, work on formSellingPrices and the text
// fields lying parallel to it, and then save or clear. The controller is new in each case, but the
// preferences and the database are shared by the whole run.
class TestVariantMultiPrice : public QObject
{
    Q_OBJECT
private:
    // Holds the preferences file and the database, and is deleted together with this object after
    // the last case.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Both stores are pointed at the temporary folder before the first setting is written, so
        // the run does not touch real data.
        Preferences::setInstanceFile(m_dir.filePath("p.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
        // This unit id and the currency id below are the ones savedRowsOfAVariation expects to
        // find on rows that set neither.
        Preferences::instance()->setString("default_unit_id", "u-pcs");
        Preferences::instance()->setString("currency", R"({"id":"c-idr","code":"IDR"})");
    }
    // Closed here because the folder is removed when the object is destroyed, and the database
    // file should not be open by then.
    void cleanupTestCase() { DBProvider::db().close(); }

    void percentagesGivePrices_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<double>>("prices");
        // From the standard price of 20000, 10 percent off leaves 18000 and 25 percent off leaves
        // 15000. A fixed price ignores the percentages, so untouched rows stay at 0.
        QTest::newRow("markdown") << "markdown_from_standar_price" << QList<double>{18000, 15000};
        QTest::newRow("discount") << "discount" << QList<double>{18000, 15000};
        QTest::newRow("fixed keeps typed prices") << "fixed_price" << QList<double>{0, 0};
    }
    void percentagesGivePrices()
    {
        QFETCH(QString, method);
        QFETCH(QList<double>, prices);
        VariantController c;
        oneVariation(c, {});
        // An index opens the form for that one variation and takes its price, 20000, as the
        // standard price the percentages work on.
        c.initialMultiPriceForm(0);
        QCOMPARE(c.standardPriceField, QStringLiteral("20000"));
        c.addMultiPrice();
        c.addMultiPrice();
        // The percentages go in before the method, since it is the change of method that computes
        // the prices.
        c.rateFields = {"10", "25"};
        // The index is 0, yet both rows are checked below: the method belongs to the whole form
        // and not to one row.
        c.onChangeMultiPriceForm("price_method", QJsonObject{{"name", "x"}, {"type", method}}, 0);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(c.formSellingPrices.at(i).price.amount, prices.at(i));
        if (method != "fixed_price") {
            QCOMPARE(c.formSellingPrices.at(1).price.rate, 25);
            // A percentage, unlike the method, is changed for one row: 20000 less 15 percent is
            // 17000, shown in the field with a dot as the thousands separator.
            c.onChangeMultiPriceForm("persen", QString("15"), 0);
            QCOMPARE(c.priceFields.at(0), QStringLiteral("17.000"));
            // Going over to fixed prices keeps the last computed amount, 17000, as the starting
            // value instead of clearing it.
            c.onChangeMultiPriceForm("price_method", QJsonObject{{"type", "fixed_price"}}, 0);
            QCOMPARE(c.formSellingPrices.at(0).price.amount, 17000.0);
        }
    }

    void savedRowsOfAVariation()
    {
        VariantController c;
        // The row agrees with itself: 25 percent off 20000 is 15000.
        oneVariation(c, {stored("sp-1", 15000, 25, "discount")});
        c.initialMultiPriceForm(0);
        // The form has no method of its own at this point and takes it from the price type of the
        // stored row.
        QCOMPARE(c.priceMethod, QStringLiteral("discount"));
        QCOMPARE(c.priceMethodField, QStringLiteral("Standard Price with Discount"));
        QCOMPARE(c.outletFields, QStringList{"Outlet A"});
        QCOMPARE(c.rateFields, QStringList{"25"});
        // The summary runs from the row's price, 15000, to the variation's standard price, 20000.
        QCOMPARE(c.multiPriceVariation.at(0), GFunction::formatCurrencyWithoutSymbol(15000) + " - "
                                                   + GFunction::formatCurrencyWithoutSymbol(20000));
        c.addMultiPrice();
        // The text is placed in priceFields first, because the call below carries an empty value
        // and only names the row.
        c.priceFields[1] = "12.000";
        c.onChangeMultiPriceForm("selling_price", QString(), 1);
        // A new row has no price type while the form is open. The loop below shows that the save
        // gives it the form's method, as it does the stored row.
        QCOMPARE(c.formSellingPrices.at(1).price.type, QString());
        c.onSaveMultiPrice(0);
        const VariationForm &red = c.variationForms.at(0);
        QVERIFY(red.isMultiPrice);
        QCOMPARE(red.variationSellingPrice.size(), 2);
        for (const SellingPrice &row : red.variationSellingPrice) {
            QCOMPARE(row.price.type, QStringLiteral("discount"));
            QCOMPARE(row.quantity.minimum, 1.0);
            // No quantity was entered, so the save sets the range from 1 to 999999999 on both
            // rows.
            QCOMPARE(row.quantity.maximum, 999999999.0);
            QCOMPARE(row.unit.id, QStringLiteral("u-pcs"));
            QVERIFY(row.unit.isBase);
            QCOMPARE(row.currency.value("id").toString(), QStringLiteral("c-idr"));
        }
        // The stored row keeps its id and the added one has none, which is what tells the two
        // apart after the save.
        QCOMPARE(red.variationSellingPrice.at(0).id, QStringLiteral("sp-1"));
        QVERIFY(!red.variationSellingPrice.at(1).id);
        // A save also empties the working lists, so nothing carries over to the next variation
        // opened.
        QVERIFY(c.formSellingPrices.isEmpty() && c.priceFields.isEmpty());
    }

    void productFormSaveWithTheSwitchOffKeepsNoRows()
    {
        VariantController c;
        oneVariation(c, {});
        c.initialMultiPriceForm(0);
        c.addMultiPrice();
        // The row was added while the form was open, so the save has to drop it because of the
        // switch and not because the form is empty.
        c.switchVariantMultiPrice(false, 0);
        c.onSaveMultiPrice(0, true);
        QVERIFY(!c.variationForms.at(0).isMultiPrice);
        QVERIFY(c.variationForms.at(0).variationSellingPrice.isEmpty());
    }

    void allVariationsRows()
    {
        VariantController c;
        oneVariation(c, {});
        c.allPriceField = "10000";
        // Without an index the form works on the price shared by all variations: allPriceField is
        // the standard price and the rows end up in sellingPrices.
        c.initialMultiPriceForm();
        c.addMultiPrice();
        c.priceFields[0] = "8000";
        c.onChangeMultiPriceForm("selling_price", QString(), 0);
        c.onSaveMultiPrice();
        QCOMPARE(c.sellingPrices.size(), 1);
        // The row's 8000 must not replace the shared standard price, nor may the rows spill into
        // the single variation.
        QCOMPARE(c.allPriceField, QStringLiteral("10000"));
        QVERIFY(c.variationForms.at(0).variationSellingPrice.isEmpty());
    }

    // Removing a stored row or a percentage reaches the stored rows and the table only through
    // a saved form and a saved product.
    void cancelChangesNothing()
    {
        const SellingPrice row = stored("sp-9", 15000, 25, "discount");
        // The same row is in the table and in the variation, so a removal in the form has
        // something to delete.
        DBProvider::db().sellingPriceAdd(row);
        QueryParam all;
        // The checks count the rows of one page, so the page has to be large enough to hold them
        // all.
        all.perPage = 100;
        const qsizetype before = DBProvider::db().sellingPriceList(all).size();

        VariantController c;
        oneVariation(c, {row});
        c.initialMultiPriceForm(0);
        // Half of 20000 would be 10000. The variation must still show 15000 and 25 after the
        // cancel, so the form has to edit copies of the rows.
        c.rateFields[0] = "50";
        c.calculateMultiPrice("changeList", 0);
        c.removeMultiPrice(0);
        c.clearAllFormMultiPrice(false);
        QCOMPARE(c.variationForms.at(0).variationSellingPrice.at(0).price.amount, 15000.0);
        QCOMPARE(c.variationForms.at(0).variationSellingPrice.at(0).price.rate, 25);
        // The cancel must also forget the noted removal, otherwise this call would delete sp-9.
        c.applyRemovedRows();
        QCOMPARE(DBProvider::db().sellingPriceList(all).size(), before);

        // The same removal again, now saved: onSaveMultiPrice keeps it pending and
        // applyRemovedRows carries it out.
        c.initialMultiPriceForm(0);
        c.removeMultiPrice(0);
        c.onSaveMultiPrice(0);
        QCOMPARE(DBProvider::db().sellingPriceList(all).size(), before); // not before the product saves
        c.applyRemovedRows();
        QCOMPARE(DBProvider::db().sellingPriceList(all).size(), before - 1);
    }
};

QTEST_GUILESS_MAIN(TestVariantMultiPrice)
#include "tst_variantmultiprice.moc"
