// The recipe form's controller against the stand-in back office: reading an item's formula into
// the form, the component lines (added, edited by place, removed), the back actions, and the save
// with its refusals, failures and the pause before the form is left.
#include "modules/product/controllers/ingredientsformcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList &downloads()
{
    static QStringList d;
    return d;
}

// Each download recorded; "fail" makes the next one throw.
bool &failNextDownload()
{
    static bool f = false;
    return f;
}

QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    if (failNextDownload()) {
        failNextDownload() = false;
        throw FailureMessage(QStringLiteral("download failed"));
    }
    co_return;
}

QJsonObject unit(const QString &id, const QString &name)
{
    return {{"id", id}, {"name", name}, {"code", name.left(3)}};
}

QJsonObject itemJson(const QString &id, const QString &name, const QJsonObject &u = unit("u-pcs", "pcs"))
{
    return {{"id", id}, {"code", id.toUpper()}, {"name", name}, {"unit", u}};
}

ProductVariantModel item(const QString &id, const QString &name, const QJsonObject &u = unit("u-pcs", "pcs"))
{
    return ProductVariantModel::fromJson(itemJson(id, name, u));
}

QJsonObject warehouseJson(const QString &id, const QString &name)
{
    return {{"id", id}, {"code", id.toUpper()}, {"name", name}};
}

QJsonObject line(const QString &id, const QJsonObject &product, double quantity)
{
    return {{"id", id},
            {"warehouse", warehouseJson("w-1", "Gudang")},
            {"product", product},
            {"unit", product.value("unit")},
            {"quantity", quantity}};
}

// A formula of the finished item "tea" (its line in cups) with the given components.
QJsonObject formula(const QString &id, const QString &number, const QJsonArray &raw)
{
    QJsonObject finished = line("fg-" + id, itemJson("tea", "Iced Tea"), 1);
    finished.insert("unit", unit("u-cup", "cup"));
    finished.insert("rate", 1);
    return {{"id", id}, {"number", number}, {"raw_materials", raw}, {"finish_goods", QJsonArray{finished}}};
}

void storeDefaultWarehouse()
{
    TransactionSetting id;
    id.key = QStringLiteral("warehouse");
    id.value = QStringLiteral("w-main");
    TransactionSetting name;
    name.key = QStringLiteral("warehouse_name");
    name.value = QStringLiteral("Main");
    DBProvider::db().settingTransactionSave(id);
    DBProvider::db().settingTransactionSave(name);
}

} // namespace

class TestRecipeForm : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    QStringList m_snacks;

    void start(const QJsonArray &formulas = {}, bool withWarehouse = true)
    {
        QVERIFY(m_office.start(QJsonObject{{"inventory_formulas", formulas}}));
        DBProvider::db().deleteAll(true);
        Navigator::instance().reset();
        if (withWarehouse)
            storeDefaultWarehouse();
        m_office->clearRequests();
    }

    QList<LoggedRequest> writes() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path.startsWith(u"/inventory_formulas") && r.method != u"GET")
                out << r;
        }
        return out;
    }

    // The component form filled and taken over as a new line.
    static void addLine(IngredientsFormController &c, const ProductVariantModel &product, const QString &quantity)
    {
        c.selectProduct(product);
        c.setQuantityController(quantity);
        c.selectWarehouse(Warehouse::fromJson(warehouseJson("w-1", "Gudang")));
        QVERIFY(c.handleSubmit());
    }

    // Runs a save to its end: the writes and downloads, then the pause before the form is left.
    void saveToEnd(IngredientsFormController &c)
    {
        downloads().clear();
        auto task = c.saveIngredients();
        QTRY_VERIFY(!c.isSaving() || downloads().size() == 2);
        if (c.isSaving()) {
            m_clock.advance(2999);
            QVERIFY(c.isSaving());
            m_clock.advance(1);
        }
        waitTask(std::move(task));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Clock::setInstance(&m_clock);
        DBProvider::setDatabaseFolder(m_dir.path());
        IngredientsFormController::setDownloader(recordDownload);
        Navigator::instance().addRoute(Routes::ingredientsFormView, QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(Routes::ingredientsComponentFormView, QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(Routes::variantProductListIngredient, QUrl(QStringLiteral("qrc:/none.qml")));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
    }
    void cleanupTestCase()
    {
        IngredientsFormController::setDownloader({});
        Navigator::instance().reset();
        DBProvider::db().close();
        Clock::setInstance(nullptr);
    }
    void init()
    {
        downloads().clear();
        failNextDownload() = false;
        m_snacks.clear();
    }
    void cleanup() { Navigator::instance().reset(); }

    // The read fills the form: an item without a formula starts a new recipe under its name and
    // saves with a POST; with two formulas the first one fills the form and takes the PATCH.
    void readThenSave_data()
    {
        QTest::addColumn<QJsonArray>("formulas");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("finishedUnit");
        QTest::newRow("no formula") << QJsonArray() << "Tea" << 0 << "POST" << "/inventory_formulas" << "u-pcs";
        const QJsonArray two{formula("f-1", "IF/1", {line("r-1", itemJson("sugar", "Sugar"), 2), line("r-2", itemJson("ice", "Ice"), 3)}),
                             formula("f-2", "IF/2", {line("r-3", itemJson("milk", "Milk"), 1)})};
        QTest::newRow("two formulas") << two << "Iced Tea" << 2 << "PATCH" << "/inventory_formulas/f-1" << "u-cup";
    }
    void readThenSave()
    {
        QFETCH(QJsonArray, formulas);
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, finishedUnit);
        start(formulas);
        IngredientsFormController c;
        const Ingredients page = waitTask(c.getIngredientByFinishGoodsId(item("tea", "Tea")));
        QCOMPARE(page.count, formulas.size());
        QCOMPARE(c.recipeNameController(), name);
        QCOMPARE(c.components().size(), lines);
        QVERIFY(!c.isLoadingRecipe());
        QCOMPARE(c.loadingProductId(), QStringLiteral("tea"));
        if (lines == 0)
            addLine(c, item("sugar", "Sugar"), "4");
        saveToEnd(c);
        const QList<LoggedRequest> sent = writes();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        QCOMPARE(sent.first().path, path);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("number").toString(), name);
        const QJsonArray finished = body.value("finish_goods").toArray();
        QCOMPARE(finished.size(), 1);
        const QJsonObject f = finished.first().toObject();
        QCOMPARE(f.value("id").toString(), QString());
        QCOMPARE(f.value("rate").toDouble(), 1.0);
        QCOMPARE(f.value("quantity").toDouble(), 1.0);
        QCOMPARE(f.value("product").toObject().value("id").toString(), QStringLiteral("tea"));
        QCOMPARE(f.value("unit").toObject().value("id").toString(), finishedUnit);
        QCOMPARE(f.value("warehouse").toObject().value("id").toString(), QStringLiteral("w-main"));
        QCOMPARE(body.value("raw_materials").toArray().size(), qMax(lines, 1));
        QCOMPARE(downloads(), (QStringList{"product_addons", "product_catalogs"}));
        // The form is emptied once the pause has passed.
        QVERIFY(!c.isSaving());
        QVERIFY(c.components().isEmpty());
    }

    // A failed read passes the error on and leaves the form as it was.
    void failedRead()
    {
        start();
        IngredientsFormController c;
        waitTask(c.getIngredientByFinishGoodsId(item("tea", "Tea")));
        addLine(c, item("sugar", "Sugar"), "1");
        m_office->addFault("GET", "/inventory_formulas", Fault{.times = 1, .status = 500});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.getIngredientByFinishGoodsId(item("milk", "Milk"))));
        QVERIFY(!c.isLoadingRecipe());
        QCOMPARE(c.recipeNameController(), QStringLiteral("Tea"));
        QCOMPARE(c.components().size(), 1);
    }

    // Saves that send nothing: an empty name, no lines, no default warehouse (said before saving).
    void refusedSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<bool>("withWarehouse");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty name") << "" << true << true << QString();
        QTest::newRow("no lines") << "Tea" << false << true << Lang::t("component_empty");
        QTest::newRow("no default warehouse") << "Tea" << true << false << Lang::t("recipe_warehouse_missing");
    }
    void refusedSaves()
    {
        QFETCH(QString, name);
        QFETCH(bool, withLine);
        QFETCH(bool, withWarehouse);
        QFETCH(QString, warning);
        start({}, withWarehouse);
        IngredientsFormController c;
        waitTask(c.getIngredientByFinishGoodsId(item("tea", "Tea")));
        Navigator::instance().go(Routes::ingredientsFormView);
        c.setRecipeNameController(name);
        if (withLine)
            addLine(c, item("sugar", "Sugar"), "2");
        waitTask(c.saveIngredients());
        QVERIFY(writes().isEmpty());
        QVERIFY(!c.isSaving());
        QCOMPARE(c.components().size(), withLine ? 1 : 0);
        QCOMPARE(m_snacks, warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(Navigator::instance().currentName(), Routes::ingredientsFormView);
    }

    // A refused write shows the server's message and keeps the form, its lines and its place; a
    // save after a failed download edits the formula the first one created.
    void failedSaveKeepsTheForm()
    {
        start();
        IngredientsFormController c;
        waitTask(c.getIngredientByFinishGoodsId(item("tea", "Tea")));
        Navigator::instance().go(Routes::ingredientsFormView);
        addLine(c, item("sugar", "Sugar"), "2");
        m_office->addFault("POST", "/inventory_formulas",
                           Fault{.times = 1, .status = 422, .body = R"({"error": {"code": 422, "message": "Number taken"}})"});
        saveToEnd(c);
        QVERIFY(!c.isSaving());
        QCOMPARE(c.components().size(), 1);
        QCOMPARE(c.recipeNameController(), QStringLiteral("Tea"));
        QVERIFY2(m_snacks.contains(QStringLiteral("Number taken")), qPrintable(m_snacks.join('|')));
        QCOMPARE(Navigator::instance().currentName(), Routes::ingredientsFormView);
        QCOMPARE(m_office->count(SignedInOffice::kSlug, "inventory_formulas"), 0);

        // Stored, but the download fails: still on the form; the next save edits that formula.
        failNextDownload() = true;
        saveToEnd(c);
        QCOMPARE(m_office->count(SignedInOffice::kSlug, "inventory_formulas"), 1);
        QCOMPARE(c.components().size(), 1);
        QCOMPARE(Navigator::instance().currentName(), Routes::ingredientsFormView);
        saveToEnd(c);
        QCOMPARE(m_office->count(SignedInOffice::kSlug, "inventory_formulas"), 1);
        QCOMPARE(writes().last().method, QStringLiteral("PATCH"));
        QCOMPARE(Navigator::instance().depth(), 0);
    }

    // The same item twice makes two lines; an edit changes the line put into the form, by its
    // place. New lines go without an id (the server gives one); lines read keep theirs.
    void linesByPlace()
    {
        start({QJsonArray{formula("f-1", "IF/1", {line("r-1", itemJson("sugar", "Sugar"), 2)})}});
        IngredientsFormController c;
        waitTask(c.getIngredientByFinishGoodsId(item("tea", "Tea")));
        addLine(c, item("sugar", "Sugar"), "5");
        QCOMPARE(c.components().size(), 2);
        QCOMPARE(c.components().at(0).id, QStringLiteral("r-1"));
        QCOMPARE(c.components().at(1).id, QString());

        c.replaceIngredientItems(1);
        QVERIFY(c.isEditingLine());
        QCOMPARE(c.productNameController(), QStringLiteral("Sugar"));
        QCOMPARE(c.quantityController(), QStringLiteral("5"));
        QCOMPARE(c.warehouseController(), QStringLiteral("Gudang"));
        c.setQuantityController("7");
        QVERIFY(c.handleSubmit());
        QCOMPARE(c.components().size(), 2);
        QCOMPARE(c.components().at(0).quantity, 2.0);
        QCOMPARE(c.components().at(1).quantity, 7.0);
        QCOMPARE(c.components().at(0).id, QStringLiteral("r-1"));
        QVERIFY(!c.isEditingLine());
        QCOMPARE(c.productNameController(), QString());

        c.deleteIngredientByIndex(0);
        QCOMPARE(c.components().size(), 1);
        QCOMPARE(c.components().first().quantity, 7.0);
    }

    // The quantity must be a whole number; otherwise nothing is added and the field says why.
    void quantityText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("whole") << "3" << QString();
        QTest::newRow("zero") << "0" << QString();
        QTest::newRow("decimal comma") << "1,5" << Lang::t("whole_number_only");
        QTest::newRow("decimal point") << "1.5" << Lang::t("whole_number_only");
        QTest::newRow("letters") << "2x" << Lang::t("whole_number_only");
        QTest::newRow("empty") << "" << Lang::t("field_required");
    }
    void quantityText()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        start();
        IngredientsFormController c;
        QCOMPARE(c.quantityError(text), error);
        c.selectProduct(item("sugar", "Sugar"));
        c.setQuantityController(text);
        c.selectWarehouse(Warehouse::fromJson(warehouseJson("w-1", "Gudang")));
        QCOMPARE(c.handleSubmit(), error.isEmpty());
        QCOMPARE(c.components().size(), error.isEmpty() ? 1 : 0);
        if (!error.isEmpty())
            QCOMPARE(c.productNameController(), QStringLiteral("Sugar"));
    }

    // Choosing an item puts its own unit in place of one chosen before.
    void itemBringsItsUnit()
    {
        start();
        IngredientsFormController c;
        c.selectUnit(Unit::fromJson(unit("u-kg", "kg")));
        c.selectProduct(item("milk", "Milk", unit("u-l", "litre")));
        QCOMPARE(c.unitController(), QStringLiteral("litre"));
        QCOMPARE(c.selectedUnit()->id, QStringLiteral("u-l"));
    }

    // Back: an open sheet closes alone; the component form drops only its own fields; the recipe
    // form its lines too; a second back of a screen already left does nothing.
    void backActions()
    {
        start();
        IngredientsFormController c;
        Navigator &nav = Navigator::instance();
        waitTask(c.getIngredientByFinishGoodsId(item("tea", "Tea")));
        nav.go(Routes::ingredientsFormView);
        addLine(c, item("sugar", "Sugar"), "2");
        nav.go(Routes::ingredientsComponentFormView);
        auto sheet = c.openModalWarehouse();
        QVERIFY(nav.dialogOpen());
        c.selectProduct(item("ice", "Ice"));
        c.handleBackAction(Routes::ingredientsComponentFormView);
        waitTask(std::move(sheet));
        QVERIFY(!nav.dialogOpen());
        QCOMPARE(nav.currentName(), Routes::ingredientsComponentFormView);
        QCOMPARE(c.productNameController(), QStringLiteral("Ice"));

        c.handleBackAction(Routes::ingredientsComponentFormView);
        QCOMPARE(nav.currentName(), Routes::ingredientsFormView);
        QCOMPARE(c.productNameController(), QString());
        QCOMPARE(c.components().size(), 1);
        // The system back and the button of the same screen leave it once.
        c.handleBackAction(Routes::ingredientsComponentFormView);
        QCOMPARE(nav.currentName(), Routes::ingredientsFormView);

        c.handleBackAction(Routes::ingredientsFormView);
        QCOMPARE(nav.depth(), 0);
        QVERIFY(c.components().isEmpty());
        QCOMPARE(c.recipeNameController(), QStringLiteral("Tea"));
    }

    // A sheet's choice lands in the component form; closed without one, the form keeps its field.
    void pickers()
    {
        start();
        IngredientsFormController c;
        Navigator &nav = Navigator::instance();
        auto sheet = c.openModalUnit();
        QVERIFY(nav.dialogOpen());
        nav.close(QVariantMap{{"id", "u-kg"}, {"name", "kg"}, {"code", "kg"}});
        waitTask(std::move(sheet));
        QCOMPARE(c.unitController(), QStringLiteral("kg"));
        auto again = c.openModalUnit();
        nav.close();
        waitTask(std::move(again));
        QCOMPARE(c.unitController(), QStringLiteral("kg"));
        auto items = c.openModalProductIngredient();
        nav.close(itemJson("milk", "Milk", unit("u-l", "litre")).toVariantMap());
        waitTask(std::move(items));
        QCOMPARE(c.productNameController(), QStringLiteral("Milk"));
        QCOMPARE(c.unitController(), QStringLiteral("litre"));
    }

    // The detail's opener: the item list for an entry of several items, the recipe form (after
    // the read) for a single item.
    void opener()
    {
        start();
        IngredientsFormController c;
        Navigator &nav = Navigator::instance();
        Product several = Product::fromJson(QJsonObject{{"id", "c-1"}, {"name", "Tea"},
                                                         {"products", QJsonArray{itemJson("t-s", "Tea S"), itemJson("t-l", "Tea L")}}});
        auto list = c.openRecipeOf(several);
        QCOMPARE(nav.currentName(), Routes::variantProductListIngredient);
        QCOMPARE(Product::fromJson(QJsonObject::fromVariantMap(nav.currentArgument().toMap())).products.size(), 2);
        nav.close();
        waitTask(std::move(list));

        Product single = Product::fromJson(QJsonObject{{"id", "c-2"}, {"name", "Tea"}, {"products", QJsonArray{itemJson("tea", "Tea")}}});
        auto form = c.openRecipeOf(single);
        QTRY_COMPARE(nav.currentName(), Routes::ingredientsFormView);
        QCOMPARE(c.recipeNameController(), QStringLiteral("Tea"));
        QCOMPARE(c.parentProduct().id.value_or(QString()), QStringLiteral("tea"));
        nav.close();
        waitTask(std::move(form));
    }
};

QTEST_MAIN(TestRecipeForm)
#include "tst_recipeform.moc"
