// The demo catalogue as the product menu and the stock gate read it: each item of a two-item entry
// is chosen by its variant option, and the items below zero stock meet the out-of-stock dialog.
#include "ordermenufixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

// The demo company's catalogue entry with that code.
Product demoEntry(const QString &code)
{
    QFile file(QStringLiteral(DEMO_FIXTURE));
    // An unreadable file or an unknown code gives an empty product rather than an error; the size
    // checks in the tests then fail on it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject company = QJsonDocument::fromJson(file.readAll())
                                    .object()
                                    .value("data")
                                    .toObject()
                                    .value("toko-demo.demo")
                                    .toObject();
    for (const QJsonValue &v : company.value("vemo/product_catalogs").toArray()) {
        if (v.toObject().value("code").toString() == code)
            return Product::fromJson(v.toObject());
    }
    return {};
}

// The code must match exactly. With no match the result is an empty item, which the check for one
// variant catches.
ProductVariantModel itemOf(const Product &entry, const QString &code)
{
    for (const ProductVariantModel &item : entry.products) {
        if (item.code == code)
            return item;
    }
    return {};
}

} // namespace

class TestDialogDemoData : public QObject
{
    Q_OBJECT
    MenuFixture f;

private slots:
    void initTestCase() { f.setUpOnce(); }
    void init()
    {
        f.setUp();
        // The refusals below depend on this setting: with negative stock allowed, being below zero
        // would be no reason to turn an item away.
        Preferences::instance()->setBool(QStringLiteral("inventory.is_allow_negative_stock"), false);
    }
    void cleanup() { f.tearDown(); }
    void cleanupTestCase() { DBProvider::db().close(); }

    void optionsChooseTheirItem_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("refused");
        // These rows come from the demo data itself, one for each item and named by its code, so
        // four entries of two items give eight rows.
        for (const char *code : {"KPI-001", "KPI-002", "KPI-005", "SBK-001"}) {
            for (const ProductVariantModel &item : demoEntry(QString::fromLatin1(code)).products)
                QTest::addRow("%s", qPrintable(item.code)) << QString::fromLatin1(code) << item.code << false;
        }
        QTest::newRow("KOP-101-L") << "KOP-101" << "KOP-101-L" << false;
        // KOP-101 is written out by hand because its two items end differently: L is chosen, while
        // R is refused.
        QTest::newRow("KOP-101-R, below zero") << "KOP-101" << "KOP-101-R" << true;
    }
    void optionsChooseTheirItem()
    {
        QFETCH(QString, entry);
        QFETCH(QString, item);
        QFETCH(bool, refused);
        const Product product = demoEntry(entry);
        QCOMPARE(product.products.size(), 2);
        QCOMPARE(product.variants.size(), 1);
        const ProductVariantModel wanted = itemOf(product, item);
        QCOMPARE(wanted.variants.size(), 1);
        // The entry describes the choice as a category with its options, the item only names the
        // option it has. The two are joined by category id and then by option id.
        const Variation axis = Variation::fromJson(product.variants.first().toObject());
        const Variant own = Variant::fromJson(wanted.variants.first().toObject());
        QCOMPARE(own.category.id, axis.category.id);
        VariantOptions option;
        for (const VariantOptions &o : axis.options) {
            if (o.id == own.id)
                option = o;
        }
        // If no option has the item's id, option is still the default one and its name gives the
        // mismatch away here.
        QCOMPARE(option.name, own.name);

        f.cart->initVariant(product, std::nullopt);
        // Both options must be listed under the category's name before one is picked.
        QCOMPARE(f.cart->variantsByCategory.value(axis.category.name.value_or(QString())).size(), 2);
        // Choosing is asynchronous, so the task is run to its end before the results are compared.
        waitTask(f.cart->selectVariant(axis.category, option, product));
        // A refused choice leaves no item selected and raises the dialog once: KOP-101-R gives an
        // empty code and a count of 1, KOP-101-L its own code and 0.
        QCOMPARE(f.cart->selectedVariantProduct.code, refused ? QString() : item);
        QCOMPARE(f.screens.outOfStock, refused ? 1 : 0);
    }

    // The dish below zero is on sale, so a tap reaches the stock gate, which refuses it.
    void theDishBelowZeroMeetsTheGate()
    {
        const Product dish = demoEntry(QStringLiteral("MKN-101"));
        // Status and single item are checked first, so that the refusal can be put down to the
        // stock of -2.5 and not to a dish that is off sale.
        QCOMPARE(dish.status.value_or(QString()), QStringLiteral("available"));
        QCOMPARE(dish.products.size(), 1);
        QCOMPARE(dish.products.first().quantity.onHand, -2.5);
        QVERIFY(!f.cart->hasPassedControllingStock(dish.products.first()));
    }
};

QTEST_MAIN(TestDialogDemoData)
#include "tst_dialogdemodata.moc"
