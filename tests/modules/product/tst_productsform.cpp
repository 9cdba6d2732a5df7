// The product form's state without the server: loading an entry, the reset, the back action, the
// variations made from the variant screens' result, the price ranges, the pickers' choices and
// the multi-price sheet as the form drives it.
#include "modules/product/controllers/productsformcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QRegularExpression kNineDigits(QStringLiteral("^[1-9]{9}$"));
const QString kForm = QStringLiteral("/test/product_form");

ProductVariantModel item(const QString &id, const QString &name, double price, const QJsonArray &options = {})
{
    ProductVariantModel m;
    m.id = id;
    m.name = name;
    m.code = id.toUpper();
    m.unitPrice = m.unitPriceGross = price;
    m.variants = options;
    m.isActive = true;
    m.isSalable = true;
    m.category.id = QStringLiteral("cat-1");
    m.category.name = QStringLiteral("Clothes");
    m.unit.id = QStringLiteral("u-1");
    m.unit.name = QStringLiteral("Pcs");
    return m;
}

SellingPrice row(const QString &id, double amount)
{
    SellingPrice p;
    p.id = id;
    p.price = Price{amount, QStringLiteral("fixed_price"), 0};
    p.customerClassification.id = QStringLiteral("cc-1");
    p.customerClassification.name = QStringLiteral("Member");
    p.department = QJsonObject{{"id", "d-1"}, {"name", "Outlet A"}};
    return p;
}

Product entry(const QString &name, const QList<ProductVariantModel> &items)
{
    Product p;
    p.id = QStringLiteral("e-1");
    p.code = QStringLiteral("SH-1");
    p.name = name;
    p.products = items;
    return p;
}

VariantCategory type(const QString &id, const QString &name, const QStringList &options)
{
    VariantCategory t;
    t.id = id;
    t.name = name;
    for (const QString &o : options) {
        Variant v;
        v.id = id + "-" + o;
        v.code = o.toUpper();
        v.name = o;
        t.options.append(v);
    }
    return t;
}

VariationForm form(const QString &name, double amount, std::optional<QString> id = std::nullopt)
{
    VariationForm f(true, name);
    f.amount = amount;
    f.id = id;
    return f;
}

QStringList optionNames(const ProductVariantModel &m)
{
    QStringList out;
    for (const QJsonValue &v : m.variants)
        out << v.toObject().value("name").toString();
    return out;
}

} // namespace

class TestProductsForm : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QVariant m_answer;             // what a dialog answers; invalid: it stays open
    QList<QVariantMap> m_dialogs;  // the properties of each dialog shown

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath("p.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::instance()->setString("currency", R"({"id":"c-idr","code":"IDR","symbol":"Rp"})");
        Navigator::instance().addRoute(kForm, QUrl("qrc:/test/Form.qml"));
        Navigator::instance().addRoute(QStringLiteral("/test/below"), QUrl("qrc:/test/Below.qml"));
        Navigator::instance().addRoute(QStringLiteral("/product/products_variations_list"), QUrl("qrc:/test/List.qml"));
        connect(&Navigator::instance(), &Navigator::pagePushed, this,
                [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
                    if (!dialog)
                        return;
                    m_dialogs << props;
                    if (m_answer.isValid())
                        QTimer::singleShot(0, [id, a = m_answer] { Navigator::instance().answer(id, a); });
                });
    }
    void cleanupTestCase() { DBProvider::db().close(); }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_answer = QVariant();
        m_dialogs.clear();
    }

    void loadsAnEntryWithVariants()
    {
        const QJsonArray options{QJsonObject{{"id", "o-red"}, {"name", "Red"}}};
        Product shirt = entry("Shirt", {item("i-1", "Shirt Red, L", 10000, options), item("i-2", "Shirt Blue, L", 12000, options)});
        shirt.isFavorite = true;
        shirt.products[0].isSalable = false;
        shirt.products[0].sellingTaxes = {SellingTaxes{"PPN", "t-1", "PPN 11%", 11}};
        ProductsFormController c;
        QSignalSpy redrawn(&c, &ProductsFormController::productFormSectionChanged);
        c.setFormData(shirt);
        QVERIFY(redrawn.count() > 0);
        QCOMPARE(c.product.products.at(0).name, QStringLiteral(" Red, L"));
        QCOMPARE(c.product.products.at(1).name, QStringLiteral(" Blue, L"));
        QCOMPARE(c.name(), QStringLiteral("Shirt"));
        QCOMPARE(c.nameProduct(), QStringLiteral("Shirt"));
        QCOMPARE(c.code(), QStringLiteral("SH-1"));
        QCOMPARE(c.initialCode(), QStringLiteral("SH-1"));
        QCOMPARE(c.category(), QStringLiteral("Clothes"));
        QCOMPARE(c.baseUnit(), QStringLiteral("Pcs"));
        QCOMPARE(c.tax(), QStringLiteral("PPN 11%"));
        QCOMPARE(c.product.unit.id, QStringLiteral("u-1"));
        // A first item with options: the switch on and the price "0", whatever its unit price.
        QVERIFY(c.isEnabledVariant());
        QCOMPARE(c.price(), QStringLiteral("0"));
        QVERIFY(c.isFavorite());
        QVERIFY(!c.isSalable());
        QVERIFY(c.isEdit());
        QCOMPARE(c.itemCount(), 2);
        QCOMPARE(c.items().at(1).toMap().value("price").toString(), GFunction::formatCurrency(12000));
    }

    // Stored variant types rebuild the variant screens' state, each variation with its range field.
    void loadingFillsTheVariantScreens()
    {
        const QJsonObject red{{"id", "o-red"}, {"name", "Red"}};
        const QJsonObject blue{{"id", "o-blue"}, {"name", "Blue"}};
        Product shirt = entry("Shirt", {item("i-1", "Shirt Red", 10000, {red}), item("i-2", "Shirt Blue", 12000, {blue})});
        shirt.products[0].sellingPrices = {row("sp-1", 9000)};
        shirt.variants = {QJsonObject{{"category", QJsonObject{{"id", "t-c"}, {"name", "Colour"}}},
                                      {"options", QJsonArray{red, blue}}}};
        ProductsFormController c;
        c.setFormData(shirt);
        const VariantController &variants = VariantController::to();
        QCOMPARE(variants.variationForms.size(), 2);
        QCOMPARE(variants.multiPriceVariation.size(), 2);
        QCOMPARE(variants.selectedOptionIds, (QStringList{"o-red", "o-blue"}));
        QCOMPARE(variants.sellingPrices.size(), 1);
        QCOMPARE(variants.variationPriceFields.at(0), QStringLiteral("10000"));
        QVERIFY(variants.variationForms.at(0).isMultiPrice);
        QCOMPARE(variants.multiPriceVariation.at(0), QStringLiteral("9.000 - 10.000"));
        c.resetFormData();
        QVERIFY(variants.variationForms.isEmpty() && variants.selectedOptionIds.isEmpty() && variants.sellingPrices.isEmpty());
    }

    void loadsCodeAndPrice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shownCode");
        QTest::newRow("a code") << "TEA-1" << "TEA-1";
        QTest::newRow("blanks") << "   " << "";
        QTest::newRow("none") << "" << "";
    }
    void loadsCodeAndPrice()
    {
        QFETCH(QString, code);
        QFETCH(QString, shownCode);
        Product tea = entry("Tea", {item("i-1", "Tea", 15000)});
        tea.code = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
        ProductsFormController c;
        c.setFormData(tea);
        QCOMPARE(c.code(), shownCode);
        QCOMPARE(c.initialCode(), shownCode);
        QVERIFY(!c.isEnabledVariant());
        QCOMPARE(c.price(), QStringLiteral("15.000"));
        QVERIFY(!c.hasSellingPrices());
    }

    void loadsTheMultiPriceRange()
    {
        ProductVariantModel tea = item("i-1", "Tea", 10000);
        tea.sellingPrices = {row("sp-1", 12000), row("sp-2", 9000)};
        ProductsFormController c;
        c.setFormData(entry("Tea", {tea}));
        QVERIFY(c.hasSellingPrices());
        QCOMPARE(c.rangePriceText(), QStringLiteral("9.000 - 12.000"));
        QCOMPARE(c.sellingPrices.size(), 2);
    }

    void anEntryWithoutIdLoadsNothing()
    {
        Product fresh = entry("Tea", {item("i-1", "Tea", 15000)});
        fresh.id = QStringLiteral("  ");
        ProductsFormController c;
        QSignalSpy redrawn(&c, &ProductsFormController::productFormSectionChanged);
        c.setFormData(fresh);
        QCOMPARE(redrawn.count(), 1);
        QVERIFY(c.name().isEmpty());
        QVERIFY(c.price().isEmpty());
    }

    void resetEmptiesTheForm()
    {
        ProductVariantModel tea = item("i-1", "Tea", 10000);
        tea.sellingPrices = {row("sp-1", 12000)};
        tea.isTrackedAsInventory = true;
        ProductsFormController c;
        c.setFormData(entry("Tea", {tea}));
        c.addRestrictedOutlet({{"id", "d-1"}, {"name", "A"}});
        c.setProductImage("/tmp/tea.png");
        c.resetFormData();
        QVERIFY(c.name().isEmpty() && c.code().isEmpty() && c.initialCode().isEmpty() && c.category().isEmpty());
        QVERIFY(c.baseUnit().isEmpty() && c.tax().isEmpty() && c.price().isEmpty() && c.productImage().isEmpty());
        QVERIFY(!c.isTrackInventory() && !c.isFavorite() && c.isSalable() && c.isActive() && !c.isEnabledVariant());
        QVERIFY(c.product.products.isEmpty() && !c.product.id);
        QVERIFY(c.sellingPrices.isEmpty() && c.restrictedOutlets.isEmpty());
        QVERIFY(!c.isEdit() && !c.autovalidate());
    }

    // Stay (the filled button, true) keeps the form; Leave (false) closes it and empties it.
    void backAsksBeforeLeaving_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("stay") << false;
        QTest::newRow("leave") << true;
    }
    void backAsksBeforeLeaving()
    {
        QFETCH(bool, leave);
        Navigator::instance().go(kForm);
        ProductsFormController c;
        c.setFormData(entry("Tea", {item("i-1", "Tea", 15000)}));
        m_answer = !leave;
        QVERIFY(!c.handleBackAction(true));
        QTRY_COMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().value("title").toString(), Lang::t("confirm_unsaved"));
        QCOMPARE(m_dialogs.first().value("cancelText").toString(), Lang::t("confirm_leave_button"));
        QCOMPARE(m_dialogs.first().value("confirmText").toString(), Lang::t("cancel_leave_button"));
        QTRY_VERIFY(!Navigator::instance().dialogOpen());
        QTRY_COMPARE(Navigator::instance().currentName() == kForm, !leave);
        QCOMPARE(c.name().isEmpty(), leave);
    }

    // With a picker open only the picker closes, in edit mode too; nothing is asked or emptied.
    void backWithASheetOpenClosesOnlyTheSheet_data()
    {
        QTest::addColumn<bool>("isEdit");
        QTest::newRow("edit") << true;
        QTest::newRow("create") << false;
    }
    void backWithASheetOpenClosesOnlyTheSheet()
    {
        QFETCH(bool, isEdit);
        Navigator::instance().go(QStringLiteral("/test/below"));
        Navigator::instance().go(kForm);
        ProductsFormController c;
        if (isEdit)
            c.setFormData(entry("Tea", {item("i-1", "Tea", 15000)}));
        Navigator::instance().goDialog(QUrl("qrc:/test/Sheet.qml"));
        QVERIFY(Navigator::instance().dialogOpen());
        const int depth = Navigator::instance().depth();
        c.handleBackAction(isEdit);
        QVERIFY(!Navigator::instance().dialogOpen());
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        QCOMPARE(Navigator::instance().currentName(), kForm);
        QCOMPARE(m_dialogs.size(), 1); // only the sheet itself
        QCOMPARE(c.name(), isEdit ? QStringLiteral("Tea") : QString());
    }

    void variationsFromTheVariantScreens()
    {
        ProductsFormController c;
        c.setVariant({form("Red, S", 15000), form(" Extra Large,Blue", 20000), form("ExtraLarge, Red", 0)},
                     {type("t-s", "size", {"S", "Extra Large"}), type("t-c", "Colour", {"Red", "Blue"})});
        // Types in character-code order: every upper-case initial before every lower-case one.
        QCOMPARE(c.product.variants.size(), 2);
        QCOMPARE(c.product.variants.at(0).toObject().value("category").toObject().value("name").toString(),
                 QStringLiteral("Colour"));
        QCOMPARE(c.product.variants.at(1).toObject().value("options").toArray().size(), 2);
        QCOMPARE(c.product.products.size(), 3);
        QCOMPARE(optionNames(c.product.products.at(0)), (QStringList{"Red", "S"}));
        QCOMPARE(optionNames(c.product.products.at(1)), (QStringList{"Blue", "Extra Large"}));
        QCOMPARE(optionNames(c.product.products.at(2)), (QStringList{"Red", "Extra Large"}));
        const QJsonObject first = c.product.products.at(0).variants.at(0).toObject();
        QCOMPARE(first.value("category").toObject().value("id").toString(), QStringLiteral("t-c"));
        QCOMPARE(first.value("code").toString(), QStringLiteral("RED"));
        for (const ProductVariantModel &m : c.product.products) {
            QVERIFY2(kNineDigits.match(m.code).hasMatch(), qPrintable(m.code));
            QVERIFY(m.isActive && m.isSalable);
        }
        QCOMPARE(c.product.products.at(1).name, QStringLiteral(" Extra Large,Blue"));
        QCOMPARE(c.product.products.at(1).unitPriceGross, 20000.0);
        QCOMPARE(c.rangePrice(), GFunction::formatCurrency(0) + " - " + GFunction::formatCurrency(20000));
    }

    // A regenerated variation of a stored item keeps what the item had; a new one starts fresh.
    void storedItemsSurviveARegeneration()
    {
        ProductVariantModel red = item("i-red", "Shirt Red", 10000, {QJsonObject{{"name", "Red"}}});
        red.length = 3;
        red.weight = 250;
        red.sellingTaxes = {SellingTaxes{"PPN", "t-1", "PPN", 11}};
        red.attachments = {AttachmentModel{QStringLiteral("a-1"), {}, {}, QStringLiteral("http://x/red.png")}};
        ProductsFormController c;
        c.setFormData(entry("Shirt", {red}));
        c.setVariant({form("Red", 11000, "i-red"), form("Blue", 9000)}, {type("t-c", "Colour", {"Red", "Blue"})});
        const ProductVariantModel kept = c.product.products.at(0);
        QCOMPARE(kept.code, QStringLiteral("I-RED"));
        QCOMPARE(kept.unit.id, QStringLiteral("u-1"));
        QCOMPARE(kept.length, 3.0);
        QCOMPARE(kept.weight, 250.0);
        QCOMPARE(kept.sellingTaxes.size(), 1);
        QCOMPARE(kept.attachments.size(), 1);
        QCOMPARE(kept.unitPrice, 11000.0);
        const ProductVariantModel added = c.product.products.at(1);
        QVERIFY(!added.id);
        QVERIFY(kNineDigits.match(added.code).hasMatch());
        QVERIFY(added.unit.id.isEmpty());
    }

    void theVariantScreensResult()
    {
        ProductsFormController c;
        c.applyVariantResult(QVariant()); // back without applying changes nothing
        QVERIFY(c.product.products.isEmpty());
        c.applyVariantResult(VariantController::variantResult({form("Red", 5000)}, {type("t-c", "Colour", {"Red"})}));
        QCOMPARE(c.product.products.size(), 1);
        QCOMPARE(c.product.products.first().unitPrice, 5000.0);
    }

    void theVariantControllersActiveVariations()
    {
        VariantController &variants = VariantController::to();
        VariationForm off(false, "Blue");
        VariationForm red = form("Red", 7000);
        red.variationSellingPrice = {row("sp-1", 6500)};
        variants.variationForms = {red, off, form("Green", 8000)};
        variants.categoryVariant = {type("t-c", "Colour", {"Red", "Blue", "Green"})};
        ProductsFormController c;
        c.applyActiveVariations();
        QCOMPARE(c.itemCount(), 2);
        QCOMPARE(c.product.products.at(1).name, QStringLiteral("Green"));
        QCOMPARE(c.product.products.at(0).sellingPrices.size(), 1);
        QCOMPARE(c.items().at(0).toMap().value("has_selling_prices").toBool(), true);
    }

    void switchingVariantsOnOpensTheVariationsList()
    {
        Navigator::instance().go(kForm);
        ProductsFormController c;
        c.startSetIsEnabledVariant(true);
        QVERIFY(c.isEnabledVariant());
        QCOMPARE(c.price(), QStringLiteral("0"));
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/product/products_variations_list"));
        Navigator::instance().close(VariantController::variantResult({form("Red", 5000), form("Blue", 6000)},
                                                                     {type("t-c", "Colour", {"Red", "Blue"})}));
        QTRY_COMPARE(c.itemCount(), 2);
        // Off changes only the flag.
        c.startSetIsEnabledVariant(false);
        QVERIFY(!c.isEnabledVariant());
        QCOMPARE(c.itemCount(), 2);
        QCOMPARE(Navigator::instance().currentName(), kForm);
    }

    void priceRanges_data()
    {
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QList<double>>("rows"); // multi-prices of the first item
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("a lone price pairs with 0") << QList<double>{15000} << QList<double>{} << 0.0 << 15000.0;
        QTest::newRow("two variations") << QList<double>{15000, 20000} << QList<double>{} << 15000.0 << 20000.0;
        QTest::newRow("rows count") << QList<double>{10000} << QList<double>{9000, 12000} << 9000.0 << 12000.0;
        QTest::newRow("none") << QList<double>{} << QList<double>{} << 0.0 << 0.0;
    }
    void priceRanges()
    {
        QFETCH(QList<double>, prices);
        QFETCH(QList<double>, rows);
        QFETCH(double, low);
        QFETCH(double, high);
        QList<ProductVariantModel> items;
        for (int i = 0; i < prices.size(); ++i)
            items << item(QString("i-%1").arg(i), "V", prices.at(i));
        for (int i = 0; i < rows.size(); ++i)
            items[0].sellingPrices << row(QString("sp-%1").arg(i), rows.at(i));
        ProductsFormController c;
        c.getRangePrice(items);
        QCOMPARE(c.rangePrice(), GFunction::formatCurrency(low) + " - " + GFunction::formatCurrency(high));
    }

    void oneVariationsPrice()
    {
        ProductsFormController c;
        ProductVariantModel v = item("i-1", "Red", 10000.75);
        QCOMPARE(c.getRangePriceVariant(v), GFunction::formatCurrency(10000.75));
        v.sellingPrices = {row("sp-1", 9000), row("sp-2", 12000)};
        QCOMPARE(c.getRangePriceVariant(v), GFunction::formatCurrency(9000) + " - " + GFunction::formatCurrency(12000));
        v.sellingPrices = {row("sp-1", 10000.5)};
        QCOMPARE(c.getRangePriceVariant(v), GFunction::formatCurrency(10000) + " - " + GFunction::formatCurrency(10000.5));
    }

    void aNewProductsVariationIsDroppedFromTheList()
    {
        ProductsFormController c;
        c.setVariant({form("Red", 1), form("Blue", 2), form("Green", 3)}, {type("t", "Colour", {"Red", "Blue", "Green"})});
        c.startRemoveProductVariantsSelected(1);
        QTRY_VERIFY(!c.isDeletingVariant());
        QCOMPARE(c.itemCount(), 2);
        QCOMPARE(c.product.products.at(1).name, QStringLiteral("Green"));
        ProductVariantModel edited = c.product.products.at(0);
        edited.unitPrice = 99;
        c.editProductVariantSelected(0, edited.toJson().toVariantMap());
        QCOMPARE(c.product.products.at(0).unitPrice, 99.0);
        QCOMPARE(c.product.products.at(1).unitPrice, 3.0);
    }

    void categoryDecidesTracking_data()
    {
        QTest::addColumn<bool>("tracked");
        QTest::newRow("tracked") << true;
        QTest::newRow("not tracked") << false;
    }
    void categoryDecidesTracking()
    {
        QFETCH(bool, tracked);
        ProductsFormController c;
        c.setIsTrackInventory(!tracked);
        c.selectProductCategory({{"id", "cat-2"}, {"name", "Drinks"}, {"is_tracked_as_inventory", tracked}});
        QCOMPARE(c.isTrackInventory(), tracked);
        QCOMPARE(c.category(), QStringLiteral("Drinks"));
        QCOMPARE(c.product.category.id, QStringLiteral("cat-2"));
    }

    void pickersChoices()
    {
        ProductsFormController c;
        c.selectProductTax({{"id", "t-1"}, {"code", "PPN"}, {"name", "PPN 11%"}, {"rate", 11}});
        c.selectProductTax({{"id", "t-2"}, {"code", "PB1"}, {"name", "PB1 10%"}, {"rate", 10}});
        QCOMPARE(c.product.sellingTaxes.size(), 1);
        QCOMPARE(c.product.sellingTaxes.first().id, QStringLiteral("t-2"));
        QCOMPARE(c.product.sellingTaxes.first().rate, 10);
        QCOMPARE(c.tax(), QStringLiteral("PB1 10%"));

        c.selectProductBaseUnit(QVariantMap{{"id", "u-9"}, {"name", "Box"}});
        QCOMPARE(c.baseUnit(), QStringLiteral("Box"));
        QCOMPARE(c.product.unit.id, QStringLiteral("u-9"));

        const QVariantMap a{{"id", "d-1"}, {"code", "A"}, {"name", "Outlet A"}};
        c.addRestrictedOutlet(a);
        c.addRestrictedOutlet(a);
        c.addRestrictedOutlet({{"id", "d-2"}, {"code", "B"}, {"name", "Outlet B"}});
        QCOMPARE(c.restrictedOutlets.size(), 2);
        c.removeRestrictedOutlet(a);
        QCOMPARE(c.restrictedOutlets.size(), 1);
        QCOMPARE(c.restrictedOutletList().first().toMap().value("name").toString(), QStringLiteral("Outlet B"));
        c.clearRestrictedOutlet();
        QVERIFY(c.restrictedOutlets.isEmpty());

        c.setProductImage("/tmp/tea.png");
        QCOMPARE(c.productImage(), QStringLiteral("/tmp/tea.png"));
        c.removeProductImage();
        QVERIFY(c.productImage().isEmpty());
    }

    void addOnGroupsWithoutOptionsAreDropped()
    {
        const QVariantMap sauce{{"catalog", QVariantMap{{"id", "g-1"}, {"name", "Sauce"}}},
                                {"options", QVariantList{QVariantMap{{"id", "o-1"}, {"name", "Sauce - Chili"}, {"unit_price", 2000}}}}};
        const QVariantMap empty{{"catalog", QVariantMap{{"id", "g-2"}, {"name", "Ice"}}}, {"options", QVariantList{}}};
        ProductsFormController c;
        c.setAddon(QVariantList{empty, sauce});
        QCOMPARE(c.product.addOns.size(), 1);
        QVERIFY(c.product.isUseAddOn);
        const QVariantMap shown = c.addOns().first().toMap();
        QCOMPARE(shown.value("name").toString(), QStringLiteral("Sauce"));
        QCOMPARE(shown.value("options").toList().first().toMap().value("name").toString(), QStringLiteral("Chili"));
        c.setAddon(QVariantList{empty});
        QVERIFY(c.product.addOns.isEmpty());
        QVERIFY(!c.product.isUseAddOn);
        c.setAddon(QString("not a list"));
        QVERIFY(!c.product.isUseAddOn);
    }

    void theDefaultUnitIsTheFirstPcsMatch()
    {
        const auto unit = [](const QString &id, const QString &name) {
            Unit u;
            u.id = id;
            u.name = name;
            u.code = name.toUpper();
            u.isActive = true;
            return u;
        };
        DBProvider::db().unitAdd(unit("u-kg", "Kg"));
        DBProvider::db().unitAdd(unit("u-pcs2", "Pcs Pack"));
        DBProvider::db().unitAdd(unit("u-pcs", "Pcs"));
        ProductsFormController c;
        c.startSetDefaultBaseUnit();
        QTRY_COMPARE(c.baseUnit(), QStringLiteral("Pcs"));
        QCOMPARE(c.product.unit.id, QStringLiteral("u-pcs"));
    }

    // The form shows the category the entry holds, also when its item names none; a stored entry
    // keeps only the category's id, named as the local categories name it.
    void theCategoryIsTheEntrysOwn_data()
    {
        QTest::addColumn<QString>("entryId");
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("shownId");
        QTest::addColumn<QString>("shown");
        QTest::newRow("stored entry, item without one") << "k-drinks" << "Minuman" << "" << "" << true << "k-drinks" << "Minuman";
        QTest::newRow("entry as given, item without one") << "k-drinks" << "Minuman" << "" << "" << false << "k-drinks" << "Minuman";
        QTest::newRow("stored entry, item of the same one")
            << "k-drinks" << "Minuman" << "k-drinks" << "Drinks" << true << "k-drinks" << "Drinks";
        QTest::newRow("stored entry, item of another one")
            << "k-drinks" << "Minuman" << "k-food" << "Food" << true << "k-drinks" << "Minuman";
        QTest::newRow("entry without one: the item's") << "" << "" << "k-food" << "Food" << false << "k-food" << "Food";
    }
    void theCategoryIsTheEntrysOwn()
    {
        QFETCH(QString, entryId);
        QFETCH(QString, entryName);
        QFETCH(QString, itemId);
        QFETCH(QString, itemName);
        QFETCH(bool, stored);
        QFETCH(QString, shownId);
        QFETCH(QString, shown);
        DBProvider::db().deleteAll(true);
        ProductCategory drinks;
        drinks.id = QStringLiteral("k-drinks");
        drinks.name = QStringLiteral("Minuman");
        DBProvider::db().productCategoryAdd(drinks);
        ProductVariantModel water = item("i-water", "Air Mineral 600 ml", 4000);
        water.category = ProductCategory{};
        water.category.id = itemId;
        water.category.name = itemName;
        Product e = entry("Air Mineral 600 ml", {water});
        e.category.id = entryId;
        e.category.name = entryName;
        if (stored) {
            DBProvider::db().productAdd(e);
            QueryParam all;
            all.perPage = 10;
            const QList<Product> rows = DBProvider::db().productList(all);
            QCOMPARE(rows.size(), 1);
            e = rows.first();
            QVERIFY(e.category.name.isEmpty()); // the row keeps the id alone
        }
        ProductsFormController c;
        c.setFormData(e);
        QCOMPARE(c.category(), shown);
        QCOMPARE(c.product.category.id, shownId);
        // The name alone changed saves: the category is there.
        c.setName(QStringLiteral("Air Mineral 1500 ml"));
        QVERIFY(c.validate());
        QVERIFY(c.fieldError("category").isEmpty());
    }

    void requiredFields()
    {
        ProductsFormController c;
        QVERIFY(c.fieldError("name").isEmpty()); // nothing shows before a save
        QVERIFY(!c.validate());
        QVERIFY(c.autovalidate());
        for (const char *field : {"name", "category", "base_unit", "price"})
            QCOMPARE(c.fieldError(field), Lang::t("field_required"));
        c.setName("Tea");
        c.selectProductCategory({{"id", "c"}, {"name", "Drinks"}});
        c.selectProductBaseUnit(QVariantMap{{"id", "u"}, {"name", "Pcs"}});
        QVERIFY(!c.validate());
        c.setPrice("Rp 0");
        QVERIFY(c.validate());
        QCOMPARE(c.nameProduct(), QStringLiteral("Tea"));
    }

    // The sheet edits only its working rows; the saved rows change on Save alone.
    void multiPriceSheetChangesTheSavedRowsOnSave()
    {
        ProductVariantModel tea = item("i-1", "Tea", 10000);
        tea.sellingPrices = {row("sp-1", 12000), row("sp-2", 9000)};
        ProductsFormController c;
        c.setFormData(entry("Tea", {tea}));
        c.initialMultiPriceForm();
        MultiPriceRows *sheet = c.multiPrice();
        QCOMPARE(sheet->rowCount(), 2);
        QCOMPARE(sheet->standardPrice(), QStringLiteral("10.000"));
        c.removeMultiPrice(0);
        c.addMultiPrice();
        QCOMPARE(c.sellingPrices.size(), 2);
        c.cancelMultiPrice();
        QCOMPARE(c.sellingPrices.size(), 2);
        QCOMPARE(sheet->rowCount(), 0);
        QVERIFY(c.removedSellingPrices().isEmpty());

        c.initialMultiPriceForm();
        c.removeMultiPrice(0);
        c.onChangeMultiPriceForm("price_method", QVariantMap{{"name", "Markdown from Standard Price"},
                                                             {"type", "markdown_from_standar_price"}}, 0);
        c.onChangeMultiPriceForm("persen", "10", 0);
        QCOMPARE(sheet->priceTexts(), QStringList{"9.000"});
        QVERIFY(c.onSaveMultiPrice());
        QCOMPARE(c.sellingPrices.size(), 1);
        QCOMPARE(c.sellingPrices.first().id, std::optional<QString>("sp-2"));
        QCOMPARE(c.sellingPrices.first().price.type, QStringLiteral("markdown_from_standar_price"));
        QCOMPARE(c.sellingPrices.first().unit.id, QStringLiteral("u-1"));
        QCOMPARE(c.sellingPrices.first().currency.value("id").toString(), QStringLiteral("c-idr"));
        QCOMPARE(c.price(), QStringLiteral("10.000"));
        QCOMPARE(c.rangePriceText(), QStringLiteral("9.000 - 10.000"));
        // The removed stored row waits for the product save to leave the local table.
        QCOMPARE(c.removedSellingPrices().size(), 1);
        QCOMPARE(c.removedSellingPrices().first().id, std::optional<QString>("sp-1"));
        QCOMPARE(sheet->rowCount(), 0);
    }

    void cancellingANewProductsSheetLeavesNoRows()
    {
        ProductsFormController c;
        c.setPrice("15.000");
        c.initialMultiPriceForm();
        QCOMPARE(c.multiPrice()->standardPrice(), QStringLiteral("15.000"));
        QCOMPARE(c.multiPrice()->priceMethodName(), QStringLiteral("Fixed Price"));
        c.addMultiPrice();
        c.addMultiPrice();
        QVERIFY(!c.onSaveMultiPrice()); // the empty rows do not pass
        QVERIFY(c.multiPrice()->showErrors());
        c.cancelMultiPrice();
        QVERIFY(c.sellingPrices.isEmpty());
        QVERIFY(!c.hasSellingPrices());
        QCOMPARE(c.multiPrice()->rowCount(), 0);
    }

    void anAllOutletsRowShowsTheAllOutletsText()
    {
        ProductVariantModel tea = item("i-1", "Tea", 10000);
        SellingPrice everywhere = row("sp-1", 9000);
        everywhere.department = QJsonObject{};
        tea.sellingPrices = {everywhere};
        ProductsFormController c;
        c.setFormData(entry("Tea", {tea}));
        c.initialMultiPriceForm();
        QCOMPARE(c.multiPrice()->outletTexts(), QStringList{Lang::t("all_outlet")});
        QVERIFY(c.onSaveMultiPrice());
        QVERIFY(c.sellingPrices.first().department.value("id").toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProductsForm)
#include "tst_productsform.moc"
