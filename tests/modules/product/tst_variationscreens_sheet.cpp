// The variation multi-price sheet's close as the variations list runs it: a close other than Save
// counts as Cancel (the working rows go, so the next sheet does not show them twice), the rows of
// all variations go only for a sheet not opened to edit, and a variation left without rows leaves
// multi-price mode.
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
SellingPrice row(const QString &id, double amount)
{
    SellingPrice p;
    p.id = id;
    p.price = Price{amount, QStringLiteral("fixed_price"), 0};
    p.customerClassification.name = QStringLiteral("Member");
    return p;
}

// "Red" with the stored rows and "Blue" without, and one row for all variations.
void twoVariations(VariantController &c, const QList<SellingPrice> &redRows)
{
    VariationForm red(true, QStringLiteral("Red"));
    red.amount = 20000;
    red.isMultiPrice = !redRows.isEmpty();
    red.variationSellingPrice = redRows;
    c.variationForms = {red, VariationForm(true, QStringLiteral("Blue"))};
    c.variationPriceFields = {QStringLiteral("20.000"), QString()};
    c.multiPriceVariation = {QString(), QString()};
    c.sellingPrices = {row(QStringLiteral("all-1"), 15000)};
}
} // namespace

class TestVariationSheet : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath("p.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::instance()->setString("default_unit_id", "u-pcs");
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    // A product's item is the n-th active variation; a variation switched off has no item.
    void activeVariationAt_data()
    {
        QTest::addColumn<QList<bool>>("active");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("index");
        QTest::newRow("all on") << QList<bool>{true, true, true} << 1 << 1;
        QTest::newRow("the first off") << QList<bool>{false, true, true} << 0 << 1;
        QTest::newRow("the middle off") << QList<bool>{true, false, true} << 1 << 2;
        QTest::newRow("beyond the active ones") << QList<bool>{true, false, true} << 2 << -1;
    }
    void activeVariationAt()
    {
        QFETCH(QList<bool>, active);
        QFETCH(int, position);
        QFETCH(int, index);
        VariantController c;
        for (int i = 0; i < active.size(); ++i)
            c.variationForms.append(VariationForm(active.at(i), QStringLiteral("V%1").arg(i)));
        QCOMPARE(c.activeVariationAt(position), index);
    }

    void closeWithoutSave_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<int>("allRows");
        QTest::addColumn<bool>("openedMultiPrice");
        QTest::newRow("a variation with rows") << 0 << true << 1 << true;
        QTest::newRow("a variation without rows") << 1 << true << 1 << false;
        QTest::newRow("all variations, edit") << -1 << true << 1 << true;
        QTest::newRow("all variations, not edit") << -1 << false << 0 << true;
    }
    void closeWithoutSave()
    {
        QFETCH(int, index);
        QFETCH(bool, isEdit);
        QFETCH(int, allRows);
        QFETCH(bool, openedMultiPrice);
        VariantController c;
        twoVariations(c, {row(QStringLiteral("r-1"), 18000)});
        c.beginMultiPrice(index);
        c.addMultiPrice();
        c.finishMultiPrice(index, false, isEdit);
        QCOMPARE(c.formSellingPrices.size(), 0);
        QCOMPARE(c.sheetPriceFields(), QStringList());
        QCOMPARE(c.sellingPrices.size(), allRows);
        QCOMPARE(c.variationForms.at(qMax(index, 0)).isMultiPrice, openedMultiPrice);
        QCOMPARE(c.variationForms.at(0).variationSellingPrice.size(), 1);
        // Opened again, the sheet shows the stored rows once.
        c.beginMultiPrice(0);
        QCOMPARE(c.formSellingPrices.size(), 1);
        QCOMPARE(c.sheetClassificationFields(), QStringList{QStringLiteral("Member")});
    }

    void savedRowsStay()
    {
        VariantController c;
        twoVariations(c, {});
        c.beginMultiPrice(1);
        QVERIFY(c.variationForms.at(1).isMultiPrice);
        c.addMultiPrice();
        c.changeMultiPriceRow(QStringLiteral("selling_price"), QStringLiteral("12.500,5"), 0);
        c.saveMultiPrice(1, false);
        c.finishMultiPrice(1, true, true);
        QCOMPARE(c.variationForms.at(1).variationSellingPrice.size(), 1);
        QCOMPARE(c.variationForms.at(1).variationSellingPrice.at(0).price.amount, 12500.5);
        QVERIFY(c.variationForms.at(1).isMultiPrice);
        QVERIFY(c.variationAt(1).value(QStringLiteral("hasRows")).toBool());
    }

    void savedEmptyLeavesMultiPrice()
    {
        VariantController c;
        twoVariations(c, {row(QStringLiteral("r-1"), 18000)});
        c.beginMultiPrice(0);
        c.removeMultiPrice(0);
        c.saveMultiPrice(0, false);
        c.finishMultiPrice(0, true, true);
        QCOMPARE(c.variationForms.at(0).variationSellingPrice.size(), 0);
        QCOMPARE(c.variationForms.at(0).isMultiPrice, false);
    }
};

QTEST_GUILESS_MAIN(TestVariationSheet)
#include "tst_variationscreens_sheet.moc"
