// The package form's state: a stored package loaded into fields and lines, the line edits, and
// the save against the stand-in back office (checks, the body sent, failures that keep the form,
// and the downloads awaited before the form closes).
#include "modules/product/controllers/packageformcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList &downloads()
{
    static QStringList d;
    return d;
}

// The set that fails once, or none.
QString &failingSet()
{
    static QString s;
    return s;
}

QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    if (key == failingSet()) {
        failingSet().clear();
        throw FailureMessage(QStringLiteral("download of %1 failed").arg(key));
    }
    co_return;
}

QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A picked component: "Burger" (entry c-burger) in the unit Pcs, or one of its variations.
QVariantMap burger(const QString &variation = QString())
{
    const QVariantMap item{{"id", "c-burger"}, {"name", "Burger"}, {"code", "BRG"},
                           {"unit", QVariantMap{{"id", "u-pcs"}, {"name", "Pcs"}}}};
    QVariant variant = QString();
    if (!variation.isEmpty())
        variant = QVariantMap{{"id", "v-" + variation.toLower()}, {"name", "Burger " + variation}};
    return {{"product", item}, {"variant", variant}};
}

QVariantMap option(const QString &id, const QString &name, const QString &groupId, const QString &group)
{
    return {{"id", id}, {"name", name}, {"code", id.toUpper()},
            {"catalog", QVariantMap{{"id", groupId}, {"code", groupId.toUpper()}, {"name", group}}}};
}

// A stored package with two lines: a variation chosen twice (the later counts) with add-ons of
// two groups, and a plain product counted in boxes of a thousand.
const char *const kStored = R"({
    "id": "c-pkg", "code": "PKG-01", "name": "Lunch Set", "is_package": true,
    "attachments": [{"id": "a-1", "url": "https:\/\/files.test\/lunch.png"}],
    "products": [{"id": "v-pkg", "name": "Lunch Set", "unit_price": 10000.75, "is_active": false, "is_salable": true,
                  "category": {"id": "k-food", "name": "Food"},
                  "selling_taxes": [{"id": "t-1", "code": "PPN", "name": "PPN 11%", "rate": 11}],
                  "selling_prices": [{"id": "sp-1", "price": {"amount": 12000, "type": "fixed_price"},
                                      "customer_classification": {"id": "cc-2", "name": "Grosir"}},
                                     {"id": "sp-2", "price": {"amount": 9000, "type": "fixed_price"},
                                      "customer_classification": {"id": "cc-2", "name": "Grosir"}}]}],
    "packages": [
        {"catalog": {"id": "c-burger", "code": "BRG", "name": "Burger",
                     "products": [{"id": "v-small", "name": "Burger Small", "is_selected": true},
                                  {"id": "v-mid", "name": "Burger Mid", "is_selected": false},
                                  {"id": "v-large", "name": "Burger Large", "is_selected": true}],
                     "add_ons": [{"catalog": {"id": "g-top", "code": "TOP", "name": "Topping"},
                                  "options": [{"id": "o-cheese", "name": "Cheese", "code": "CH", "is_selected": true},
                                              {"id": "o-egg", "name": "Egg", "code": "EG", "is_selected": false}]},
                                 {"catalog": {"id": "g-sauce", "code": "SC", "name": "Sauce"},
                                  "options": [{"id": "o-chili", "name": "Chili", "code": "CL", "is_selected": true}]}]},
         "unit": {"id": "u-pcs", "code": "PCS", "name": "Pcs"}, "quantity": 2},
        {"catalog": {"id": "c-tea", "code": "TEA", "name": "Iced Tea", "products": [], "add_ons": []},
         "unit": {"id": "u-box", "code": "BOX", "name": "Box"}, "quantity": 1000}]
})";

} // namespace

class TestPackageForm : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QStringList m_warnings;

    void start(const QJsonObject &collections = {})
    {
        QVERIFY(m_office.start(collections));
        Navigator::instance().reset();
        m_office->clearRequests();
    }
    QList<LoggedRequest> writes() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method != QLatin1String("GET") && r.path.startsWith(QLatin1String("/vemo/product_catalogs")))
                out << r;
        return out;
    }
    // A form with one complete line of the given quantity, named and categorised.
    static void fill(PackageFormController &form, const QString &qty = QStringLiteral("1"))
    {
        form.setName(QStringLiteral("Lunch Set"));
        form.selectCategory({{"id", "k-food"}, {"name", "Food"}});
        form.setPrice(QStringLiteral("25.000"));
        form.addProductInPackage();
        form.selectProduct(burger(), 0);
        form.changeQtyListPackages(0, qty);
    }
    // The form is open over the product list; a successful save closes it.
    static void openOverList()
    {
        Navigator::instance().go(QStringLiteral("/products"));
        Navigator::instance().go(QStringLiteral("/package_form_view"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        PackageFormController::setDownloader(recordDownload);
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/products"), QUrl(QStringLiteral("qrc:/none.qml")));
        nav.addRoute(QStringLiteral("/package_form_view"), QUrl(QStringLiteral("qrc:/none.qml")));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }
    void cleanupTestCase()
    {
        PackageFormController::setDownloader({});
        Navigator::instance().reset();
        DBProvider::db().close();
    }
    void init()
    {
        downloads().clear();
        failingSet().clear();
        m_warnings.clear();
    }

    // --- loading

    void storedPackageFillsTheForm()
    {
        PackageFormController form;
        form.setFormData(Product::fromJson(parse(kStored)));
        QVERIFY(form.isEdit());
        QCOMPARE(form.productId(), QStringLiteral("c-pkg"));
        QCOMPARE(form.initialCode(), QStringLiteral("PKG-01"));
        QCOMPARE(form.code(), QStringLiteral("PKG-01"));
        QCOMPARE(form.name(), QStringLiteral("Lunch Set"));
        QCOMPARE(form.category(), QStringLiteral("Food"));
        QCOMPARE(form.product().category.id, QStringLiteral("k-food"));
        QCOMPARE(form.tax(), QStringLiteral("PPN 11%"));
        QCOMPARE(form.price(), GFunction::formatCurrencyWithoutSymbol(10000.75));
        // The range runs over the whole price and the multi-prices.
        QCOMPARE(form.rangePrice(), QStringLiteral("9.000 - 12.000"));
        QVERIFY(!form.isActive());
        QVERIFY(form.isSalable());
        QCOMPARE(form.productImage(), QStringLiteral("https://files.test/lunch.png"));

        QCOMPARE(form.lines().size(), 2);
        QCOMPARE(form.productNames(), (QStringList{"Burger Large", "Iced Tea"}));
        QCOMPARE(form.baseUnitNames(), (QStringList{"Pcs", "Box"}));
        QCOMPARE(form.quantities(), (QStringList{"2", "1.000"}));
        const PackageLine &first = form.lines().first();
        QCOMPARE(first.product->product.id, QStringLiteral("c-burger"));
        QCOMPARE(first.product->variant->id, QStringLiteral("v-large"));
        QStringList chosen;
        for (const ProductVariantModel &o : first.addOns)
            chosen << o.name + "@" + o.catalog->name.value_or(QString());
        QCOMPARE(chosen, (QStringList{"Cheese@Topping", "Chili@Sauce"}));
        QCOMPARE(form.pendingAddOns().first().size(), 2);
        QVERIFY(!form.lines().at(1).product->variant);
        QCOMPARE(form.choiceId(0), QStringLiteral("v-large"));
        QCOMPARE(form.choiceId(1), QStringLiteral("c-tea"));
        // The screen reads the line as its map of four keys.
        const QVariantMap line = form.listPackagesVariant().at(1).toMap();
        QCOMPARE(line.keys(), (QStringList{"add_ons", "base_unit", "product", "qty"}));
        QCOMPARE(line.value("product").toMap().value("variant").toString(), QString());
    }

    // A stored package whose item names no category shows the one the entry holds, named as the
    // local categories name it (the row keeps only its id), and saves without a new pick.
    void theCategoryIsTheEntrysOwn()
    {
        DBProvider::db().deleteAll(true);
        ProductCategory meals;
        meals.id = QStringLiteral("k-meals");
        meals.name = QStringLiteral("Makanan");
        DBProvider::db().productCategoryAdd(meals);
        QJsonObject stored = parse(kStored);
        stored.insert("category", QJsonObject{{"id", "k-meals"}, {"name", "Makanan"}});
        QJsonArray items = stored.value("products").toArray();
        QJsonObject item = items.first().toObject();
        item.remove("category");
        items[0] = item;
        stored.insert("products", items);
        DBProvider::db().productAdd(Product::fromJson(stored));
        QueryParam all;
        all.perPage = 10;
        const QList<Product> rows = DBProvider::db().productList(all);
        QCOMPARE(rows.size(), 1);

        PackageFormController form;
        form.setFormData(rows.first());
        QCOMPARE(form.category(), QStringLiteral("Makanan"));
        QCOMPARE(form.product().category.id, QStringLiteral("k-meals"));
    }

    void entryWithoutItemsSetsOnlyTheEntry()
    {
        QJsonObject stored = parse(kStored);
        stored.insert("products", QJsonArray());
        PackageFormController form;
        form.setFormData(Product::fromJson(stored));
        QVERIFY(form.isEdit());
        QCOMPARE(form.product().id, QStringLiteral("c-pkg"));
        QCOMPARE(form.name(), QString());
        QCOMPARE(form.productImage(), QString());
        QVERIFY(form.lines().isEmpty());
    }

    void clearAllDataEmptiesTheForm()
    {
        PackageFormController form;
        form.setFormData(Product::fromJson(parse(kStored)));
        form.setSearchText(QStringLiteral("tea"));
        form.clearAllData();
        QVERIFY(!form.isEdit());
        QCOMPARE(form.name(), QString());
        QCOMPARE(form.productImage(), QString());
        QVERIFY(form.sellingPrices.isEmpty());
        QVERIFY(form.lines().isEmpty() && form.productNames().isEmpty() && form.pendingAddOns().isEmpty());
        QVERIFY(form.isActive() && form.isSalable());
        // The pickers' search text is not the form's.
        QCOMPARE(form.searchText(), QStringLiteral("tea"));
    }

    // --- line edits

    void pickingResetsTheLine()
    {
        PackageFormController form;
        form.setFormData(Product::fromJson(parse(kStored)));
        form.changeQtyListPackages(0, QStringLiteral("5"));
        // The same component again still starts the line over.
        form.selectProduct(burger("Large"), 0);
        QCOMPARE(form.productNames().first(), QStringLiteral("Burger Large"));
        QCOMPARE(form.baseUnitNames().first(), QStringLiteral("Pcs"));
        QCOMPARE(form.quantities().first(), QStringLiteral("1"));
        QCOMPARE(form.lines().first().qty, QStringLiteral("1"));
        QVERIFY(form.lines().first().addOns.isEmpty());
        QVERIFY(form.pendingAddOns().first().isEmpty());
        QCOMPARE(form.lines().first().baseUnit.id, QStringLiteral("u-pcs"));
        form.selectProduct(burger(), 1);
        QCOMPARE(form.productNames().at(1), QStringLiteral("Burger"));
        QVERIFY(!form.lines().at(1).product->variant);
    }

    void emptiedQuantityStoresZero()
    {
        PackageFormController form;
        form.addProductInPackage();
        QCOMPARE(form.lines().first().qty, QStringLiteral("1"));
        QCOMPARE(form.choiceId(0), QString());
        form.changeQtyListPackages(0, QString());
        QCOMPARE(form.lines().first().qty, QStringLiteral("0"));
        QCOMPARE(form.quantities().first(), QString());
    }

    void removingTheMiddleLineKeepsTheOthersTogether()
    {
        PackageFormController form;
        for (int i = 0; i < 3; ++i) {
            form.addProductInPackage();
            form.selectProduct(burger(QStringLiteral("S%1").arg(i)), i);
            form.selectBaseUnit({{"id", QStringLiteral("u-%1").arg(i)}, {"name", QStringLiteral("Unit %1").arg(i)}}, i);
            form.changeQtyListPackages(i, QString::number(i + 1));
            form.selectAddOn(option(QStringLiteral("o-%1").arg(i), QStringLiteral("Option %1").arg(i), "g", "G"), i);
        }
        form.removeProductInPackage(1);
        QCOMPARE(form.productNames(), (QStringList{"Burger S0", "Burger S2"}));
        QCOMPARE(form.baseUnitNames(), (QStringList{"Unit 0", "Unit 2"}));
        QCOMPARE(form.quantities(), (QStringList{"1", "3"}));
        QCOMPARE(form.lines().at(1).baseUnit.id, QStringLiteral("u-2"));
        QCOMPARE(form.pendingAddOns().at(1).first().id, QStringLiteral("o-2"));
    }

    void secondTaxReplacesTheFirst()
    {
        PackageFormController form;
        form.selectProductTax({{"id", "t-1"}, {"code", "PPN"}, {"name", "PPN 11%"}, {"rate", 11}});
        form.selectProductTax({{"id", "t-2"}, {"code", "PB1"}, {"name", "PB1 10%"}, {"rate", 10}});
        QCOMPARE(form.product().sellingTaxes.size(), 1);
        QCOMPARE(form.product().sellingTaxes.first().id, QStringLiteral("t-2"));
        QCOMPARE(form.product().sellingTaxes.first().rate, 10);
        QCOMPARE(form.tax(), QStringLiteral("PB1 10%"));
    }

    void chipRemovalKeepsTheOtherChips()
    {
        PackageFormController form;
        form.setFormData(Product::fromJson(parse(kStored)));
        form.addProductInPackage();
        form.selectProduct(burger(), 2);
        for (const char *id : {"o-a", "o-b", "o-c"})
            form.selectAddOn(option(id, id, "g", "G"), 2);
        form.saveAddOns(2);
        form.removeAddOn(2, QStringLiteral("o-b"));
        QStringList left;
        for (const ProductVariantModel &o : form.lines().at(2).addOns)
            left << *o.id;
        QCOMPARE(left, (QStringList{"o-a", "o-c"}));
        QCOMPARE(form.pendingAddOns().at(2).size(), 2);
        QCOMPARE(form.pendingAddOns().at(2).at(1).id, QStringLiteral("o-c"));
    }

    // --- the amounts read back

    void amountsReadBack_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("price");
        QTest::newRow("currency in front") << "Rp 12.500" << 12500.0;
        QTest::newRow("decimal comma") << "Rp 12.500,5" << 12500.5;
        QTest::newRow("plain") << "15.000" << 15000.0;
        QTest::newRow("zero") << "Rp 0" << 0.0;
    }
    void amountsReadBack()
    {
        QFETCH(QString, shown);
        QFETCH(double, price);
        QCOMPARE(PackageFormController::readPrice(shown), price);
    }

    void quantitiesReadBack_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("whole");
        QTest::newRow("thousands") << "1.000" << qint64(1000) << true;
        QTest::newRow("empty") << "" << qint64(0) << true;
        QTest::newRow("zero") << "0" << qint64(0) << true;
        QTest::newRow("a fraction") << "1,5" << qint64(0) << false;
    }
    void quantitiesReadBack()
    {
        QFETCH(QString, shown);
        QFETCH(qint64, quantity);
        QFETCH(bool, whole);
        const std::optional<qint64> read = PackageFormController::readQuantity(shown);
        QCOMPARE(read.has_value(), whole);
        if (whole)
            QCOMPARE(*read, quantity);
    }

    // --- the multi-price sheet

    void sheetStartsFromThePrice()
    {
        PackageFormController form;
        form.setPrice(QStringLiteral("15.000"));
        form.initialMultiPriceForm();
        QCOMPARE(form.multiPrice()->standardPrice(), QStringLiteral("15.000"));
        QCOMPARE(form.multiPrice()->priceMethodName(), QStringLiteral("Fixed Price"));
        QCOMPARE(form.multiPrice()->rowCount(), 0);
        // The rows show for a new package, and for a stored one without multi-prices too.
        QVERIFY(form.isMultiPriceMode());
        QJsonObject stored = parse(kStored);
        QJsonArray items = stored.value("products").toArray();
        QJsonObject item = items.first().toObject();
        item.remove("selling_prices");
        stored.insert("products", QJsonArray{item});
        form.setFormData(Product::fromJson(stored));
        QVERIFY(form.isMultiPriceMode());
    }

    void savedPriceWithoutOutletShowsAllData()
    {
        PackageFormController form;
        form.setFormData(Product::fromJson(parse(kStored)));
        form.initialMultiPriceForm();
        QCOMPARE(form.multiPrice()->rowCount(), 2);
        QCOMPARE(form.multiPrice()->outletTexts(), (QStringList{Lang::t("all_data"), Lang::t("all_data")}));
        QVERIFY(form.multiPrice()->rows().first().department.isEmpty());
        QCOMPARE(form.multiPrice()->standardPrice(), form.price());
    }

    // Adding and removing touch the sheet only: cancel leaves the package's multi-prices as they
    // were (none stays none), save takes the sheet's rows.
    void cancelAndSave_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("new, cancelled") << false << false << QStringList{};
        QTest::newRow("stored, cancelled") << true << false << QStringList{"sp-1", "sp-2"};
        QTest::newRow("stored, saved") << true << true << QStringList{"sp-2", ""};
    }
    void cancelAndSave()
    {
        QFETCH(bool, stored);
        QFETCH(bool, save);
        QFETCH(QStringList, left);
        start();
        Preferences::instance()->setString(QStringLiteral("default_unit_id"), QStringLiteral("u-pcs"));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"id": "cur-idr"})"));
        PackageFormController form;
        if (stored)
            form.setFormData(Product::fromJson(parse(kStored)));
        else
            form.setPrice(QStringLiteral("10.000"));
        form.initialMultiPriceForm();
        if (stored)
            form.removeMultiPrice(0);
        form.addMultiPrice();
        const int added = form.multiPrice()->rowCount() - 1;
        form.multiPrice()->chooseClassification(added, {{"id", "cc-1"}, {"name", "Member"}});
        form.multiPrice()->chooseOutlet(added, {{"id", "o-1"}, {"name", "Central"}});
        form.multiPrice()->changeRow(QStringLiteral("selling_price"), QStringLiteral("8.500"), added);
        QVERIFY(form.sellingPrices.size() == (stored ? 2 : 0));
        if (save) {
            QVERIFY(form.onSaveMultiPrice());
        } else {
            form.cancelMultiPrice();
        }
        QStringList ids;
        for (const SellingPrice &p : std::as_const(form.sellingPrices))
            ids << p.id.value_or(QString());
        QCOMPARE(ids, left);
        QCOMPARE(form.multiPrice()->rowCount(), 0);
        if (save) {
            for (const SellingPrice &p : std::as_const(form.sellingPrices)) {
                QCOMPARE(p.unit.id, QStringLiteral("u-pcs"));
                QCOMPARE(p.quantity.maximum, 999999999.0);
                QCOMPARE(p.currency.value("id").toString(), QStringLiteral("cur-idr"));
            }
            // The range runs over the standard price as typed (10000.75) and the rows.
            QCOMPARE(form.rangePrice(), QStringLiteral("8.500 - 10.000,8"));
        }
    }

    // A new package's multi-prices reach the server in the company's default unit.
    void newPackagePricesCarryTheDefaultUnit()
    {
        start();
        Preferences::instance()->setString(QStringLiteral("default_unit_id"), QStringLiteral("u-pcs"));
        PackageFormController form;
        fill(form);
        form.initialMultiPriceForm();
        form.addMultiPrice();
        form.multiPrice()->chooseClassification(0, {{"id", "cc-1"}, {"name", "Member"}});
        form.multiPrice()->chooseOutlet(0, {{"id", "o-1"}, {"name", "Central"}});
        form.multiPrice()->changeRow(QStringLiteral("selling_price"), QStringLiteral("20.000"), 0);
        QVERIFY(form.onSaveMultiPrice());
        QVERIFY(waitTask(form.saveData()));
        const QJsonObject body = writes().first().json().toObject();
        QVERIFY(!body.contains("unit"));
        const QJsonArray prices = body.value("products").toArray().first().toObject().value("selling_prices").toArray();
        QCOMPARE(prices.size(), 1);
        QCOMPARE(prices.first().toObject().value("unit").toObject().value("id").toString(), QStringLiteral("u-pcs"));
        QCOMPARE(prices.first().toObject().value("price").toObject().value("amount").toDouble(), 20000.0);
    }

    // --- saving

    void incompleteFormsSendNothing_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("withProduct");
        QTest::addColumn<bool>("withUnit");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no lines") << 0 << false << false << "product_contents_in_the_package_empty";
        QTest::newRow("a line without product") << 1 << false << false << "product_contents_in_the_package_product_unit_empty";
        QTest::newRow("a line without unit") << 1 << true << false << "product_contents_in_the_package_product_unit_empty";
    }
    void incompleteFormsSendNothing()
    {
        QFETCH(int, lines);
        QFETCH(bool, withProduct);
        QFETCH(bool, withUnit);
        QFETCH(QString, warning);
        start();
        PackageFormController form;
        form.setName(QStringLiteral("Lunch Set"));
        form.selectCategory({{"id", "k-food"}, {"name", "Food"}});
        for (int i = 0; i < lines; ++i) {
            form.addProductInPackage();
            if (withProduct)
                form.selectProduct(burger(), i);
            if (!withUnit)
                form.selectBaseUnit({{"id", ""}, {"name", ""}}, i);
        }
        QVERIFY(!waitTask(form.saveData()));
        QCOMPARE(m_warnings, QStringList{Lang::t(warning)});
        QVERIFY(!form.isLoading());
        QVERIFY(writes().isEmpty());
    }

    // A missing name or category turns on the field checks and stops; a blank price is 0.
    void fieldRulesStopTheSave()
    {
        start();
        PackageFormController form;
        form.addProductInPackage();
        form.selectProduct(burger(), 0);
        QVERIFY(!waitTask(form.saveData()));
        QVERIFY(form.autovalidate());
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(form.price(), GFunction::formatCurrency(0));
        QVERIFY(writes().isEmpty());
    }

    void newPackageBody()
    {
        start();
        openOverList();
        PackageFormController form;
        fill(form, QStringLiteral("1.000"));
        form.setPrice(QStringLiteral("Rp 12.500"));
        form.addProductInPackage();
        form.selectProduct(burger("Large"), 1);
        // Two options of one group and one of another, chosen in this order.
        for (const QVariantMap &o : {option("o-cheese", "Cheese", "g-top", "Topping"), option("o-chili", "Chili", "g-sauce", "Sauce"),
                                     option("o-egg", "Egg", "g-top", "Topping")})
            form.selectAddOn(o, 1);
        form.saveAddOns(1);
        form.setIsActive(false);
        form.selectProductTax({{"id", "t-1"}, {"code", "PPN"}, {"name", "PPN 11%"}, {"rate", 11}});
        QVERIFY(waitTask(form.saveData()));

        const QList<LoggedRequest> sent = writes();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("POST"));
        const QJsonObject body = sent.first().json().toObject();
        QVERIFY(body.value("is_package").toBool());
        QVERIFY(!body.contains("unit"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("Lunch Set"));
        QCOMPARE(body.value("unit_price").toObject(), (QJsonObject{{"min", 12500}, {"max", 12500}}));
        // A blank code draws nine digits of 1 to 9, and another for the item.
        const QRegularExpression nine(QStringLiteral("^[1-9]{9}$"));
        const QString code = body.value("code").toString();
        const QJsonObject item = body.value("products").toArray().first().toObject();
        QVERIFY2(nine.match(code).hasMatch(), qPrintable(code));
        QVERIFY2(nine.match(item.value("code").toString()).hasMatch(), qPrintable(item.value("code").toString()));
        QVERIFY(item.value("code").toString() != code);
        QCOMPARE(item.value("unit_price").toDouble(), 12500.0);
        QCOMPARE(item.value("selling_taxes").toArray().first().toObject().value("id").toString(), QStringLiteral("t-1"));
        QCOMPARE(body.value("attachments").toArray(), QJsonArray());

        const QJsonArray lines = body.value("packages").toArray();
        QCOMPARE(lines.size(), 2);
        const QJsonObject plain = lines.at(0).toObject();
        QCOMPARE(plain.value("quantity").toInteger(), 1000);
        QCOMPARE(plain.value("unit").toObject().value("id").toString(), QStringLiteral("u-pcs"));
        QCOMPARE(plain.value("catalog").toObject().value("id").toString(), QStringLiteral("c-burger"));
        QCOMPARE(plain.value("catalog").toObject().value("products").toArray(), QJsonArray());
        const QJsonObject varied = lines.at(1).toObject().value("catalog").toObject();
        QCOMPARE(varied.value("products").toArray(),
                 (QJsonArray{QJsonObject{{"id", "v-large"}, {"is_selected", true}}}));
        // Options grouped by their group, under an empty group reference.
        const QJsonArray groups = varied.value("add_ons").toArray();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).toObject().value("catalog").toObject(), (QJsonObject{{"id", ""}, {"code", ""}, {"name", ""}}));
        QStringList topping;
        for (const QJsonValue &o : groups.at(0).toObject().value("options").toArray())
            topping << o.toObject().value("id").toString() + "@" + o.toObject().value("catalog").toObject().value("name").toString();
        QCOMPARE(topping, (QStringList{"o-cheese@Topping", "o-egg@Topping"}));
        QCOMPARE(groups.at(1).toObject().value("options").toArray().size(), 1);

        // The three downloads in order, then the form closes emptied.
        QCOMPARE(downloads(), (QStringList{"product_catalogs", "product_prices", "product_addons"}));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/products"));
        QVERIFY(!form.isEdit());
        QVERIFY(form.lines().isEmpty());
        QVERIFY(!form.isLoading());
    }

    void typedCodeGoesAsIt()
    {
        start();
        PackageFormController form;
        fill(form);
        form.setCode(QStringLiteral("PKG-01"));
        QVERIFY(waitTask(form.saveData()));
        const QJsonObject body = writes().first().json().toObject();
        QCOMPARE(body.value("code").toString(), QStringLiteral("PKG-01"));
        QCOMPARE(body.value("products").toArray().first().toObject().value("code").toString(), QStringLiteral("PKG-01"));
    }

    // An edit goes to the stored entry with its id on the item too; a removed picture is sent as none.
    void editBody_data()
    {
        QTest::addColumn<bool>("removeImage");
        QTest::addColumn<QJsonArray>("attachments");
        QTest::newRow("picture kept") << false << QJsonArray{QJsonObject{{"id", "a-1"}, {"url", "https://files.test/lunch.png"}}};
        QTest::newRow("picture removed") << true << QJsonArray();
    }
    void editBody()
    {
        QFETCH(bool, removeImage);
        QFETCH(QJsonArray, attachments);
        QJsonObject stored = parse(kStored);
        start(QJsonObject{{"vemo/product_catalogs", QJsonArray{stored}}});
        PackageFormController form;
        form.setFormData(Product::fromJson(stored));
        form.setCode(QString());
        if (removeImage)
            form.removeProductImage();
        QVERIFY(waitTask(form.saveData()));
        const QList<LoggedRequest> sent = writes();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("PUT"));
        QCOMPARE(sent.first().path, QStringLiteral("/vemo/product_catalogs/c-pkg"));
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("code").toString(), QStringLiteral("PKG-01"));
        const QJsonObject item = body.value("products").toArray().first().toObject();
        QCOMPARE(item.value("id").toString(), QStringLiteral("c-pkg"));
        QVERIFY(!item.value("is_active").toBool());
        QCOMPARE(item.value("selling_prices").toArray().size(), 2);
        QCOMPARE(body.value("packages").toArray().at(1).toObject().value("quantity").toInteger(), 1000);
        QJsonArray sentPictures;
        for (const QJsonValue &a : body.value("attachments").toArray())
            sentPictures << QJsonObject{{"id", a.toObject().value("id")}, {"url", a.toObject().value("url")}};
        QCOMPARE(sentPictures, attachments);
    }

    // A quantity like 1,5, a failed upload and a refused create end the busy state with a warning
    // and keep everything entered.
    void failuresKeepTheForm_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("failPath");
        QTest::addColumn<QString>("warning");
        QTest::newRow("fraction") << "1,5" << false << "" << Lang::t("package_quantity_whole_number");
        QTest::newRow("upload refused") << "1" << true << "/attachments" << "no room for pictures";
        QTest::newRow("create refused") << "1" << false << "/vemo/product_catalogs" << "no room for packages";
    }
    void failuresKeepTheForm()
    {
        QFETCH(QString, qty);
        QFETCH(bool, picture);
        QFETCH(QString, failPath);
        QFETCH(QString, warning);
        start();
        if (!failPath.isEmpty())
            m_office->addFault(QStringLiteral("POST"), "^" + QRegularExpression::escape(failPath) + "$",
                               Fault{.status = 422, .body = QStringLiteral(R"({"error":{"code":422,"message":"%1"}})")
                                                               .arg(warning).toUtf8()});
        QTemporaryDir files;
        PackageFormController form;
        fill(form, qty);
        if (picture) {
            QFile file(files.filePath(QStringLiteral("lunch.png")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(64, 'x'));
            file.close();
            form.setProductImage(file.fileName());
        }
        QVERIFY(!waitTask(form.saveData()));
        QCOMPARE(m_warnings, QStringList{warning});
        QVERIFY(!form.isLoading());
        QVERIFY(!form.isEdit());
        QCOMPARE(form.name(), QStringLiteral("Lunch Set"));
        QCOMPARE(form.quantities().first(), qty);
        if (failPath != QLatin1String("/vemo/product_catalogs"))
            QVERIFY(writes().isEmpty());
        QVERIFY(downloads().isEmpty());
    }

    // A download failing after a create leaves the form editing the new package: saving again
    // updates it instead of creating a second one.
    void failedDownloadThenSaveAgainUpdates()
    {
        start();
        PackageFormController form;
        fill(form);
        failingSet() = QStringLiteral("product_prices");
        QVERIFY(!waitTask(form.saveData()));
        QCOMPARE(m_warnings, QStringList{"download of product_prices failed"});
        QVERIFY(!form.isLoading());
        QVERIFY(form.isEdit());
        const QString id = form.productId();
        QVERIFY(!id.isEmpty());
        QCOMPARE(form.name(), QStringLiteral("Lunch Set"));

        QVERIFY(waitTask(form.saveData()));
        const QList<LoggedRequest> sent = writes();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).method, QStringLiteral("POST"));
        QCOMPARE(sent.at(1).method, QStringLiteral("PUT"));
        QCOMPARE(sent.at(1).path, "/vemo/product_catalogs/" + id);
        // The code drawn for the create stays the package's.
        QCOMPARE(sent.at(1).json().toObject().value("code"), sent.at(0).json().toObject().value("code"));
        QCOMPARE(m_office->records(SignedInOffice::kSlug, "vemo/product_catalogs").size(), 1);
    }

    // A picked picture is uploaded once and sent alone; a stored one is never uploaded again.
    void pickedPictureIsUploaded()
    {
        start();
        QTemporaryDir files;
        QFile file(files.filePath(QStringLiteral("lunch.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, 'x'));
        file.close();
        PackageFormController form;
        fill(form);
        form.setProductImage(file.fileName());
        QVERIFY(waitTask(form.saveData()));
        int uploads = 0;
        for (const LoggedRequest &r : m_office->requests())
            uploads += r.method == QLatin1String("POST") && r.path == QLatin1String("/attachments");
        QCOMPARE(uploads, 1);
        const QJsonArray pictures = writes().first().json().toObject().value("attachments").toArray();
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().toObject().value("name").toString(), QStringLiteral("lunch.png"));
    }
};

QTEST_GUILESS_MAIN(TestPackageForm)
#include "tst_packageform.moc"
