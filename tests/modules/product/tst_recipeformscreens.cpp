// The recipe screens offscreen over the real recipe and products controllers and the stand-in back
// office: the recipe form's lines and their actions, its bar while saving, the item list, and the
// item picker's search pause.
#include "modules/product/controllers/ingredientsformcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/controllers/sellingpricescontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules have to be named here, or the linker may drop their plugins and
// the views could not find the types the screens import.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

namespace {

// Takes the downloader's place and finishes at once, so after the write a save has only its pause
// left to wait for.
QCoro::Task<> noDownload(QString)
{
    // This statement is what makes the function a coroutine; with an empty body it would return no
    // task at all.
    co_return;
}

QJsonObject itemJson(const QString &id, const QString &name, double price = 0)
{
    // The unit's name and code differ on purpose: a line that reads "2 kg" proves the code is
    // shown and not "kilogram".
    return {{"id", id}, {"code", id.toUpper()}, {"name", name}, {"unit_price", price},
            {"unit", QJsonObject{{"id", "u-kg"}, {"name", "kilogram"}, {"code", "kg"}}}};
}

// The line's id is separate from the product's id, so two lines can carry the same item and still
// be told apart.
QJsonObject line(const QString &id, const QString &productId, const QString &name, double quantity)
{
    return {{"id", id},
            {"warehouse", QJsonObject{{"id", "w-1"}, {"name", "Gudang Pusat"}}},
            {"product", itemJson(productId, name)},
            {"unit", QJsonObject{{"id", "u-kg"}, {"name", "kilogram"}, {"code", "kg"}}},
            {"quantity", quantity}};
}

// Twelve sugars and a salt among the catalogue's items.
QJsonArray catalogue()
{
    QJsonArray items;
    // The id takes the plain number and the name is padded to two digits: 3 gives "s-3" and "Sugar
    // 03". Twelve matches are more than the ten the picker asks for, so its limit can be seen.
    for (int i = 1; i <= 12; ++i)
        items.append(itemJson(QStringLiteral("s-%1").arg(i), QStringLiteral("Sugar %1").arg(i, 2, 10, QLatin1Char('0'))));
    return QJsonArray{QJsonObject{{"id", "c-sugar"}, {"name", "Sugar"}, {"products", items}},
                      QJsonObject{{"id", "c-salt"}, {"name", "Salt"}, {"products", QJsonArray{itemJson("salt", "Salt")}}}};
}

} // namespace

// The tests and the QML screens work on the same controller instances: what a test puts into
// recipe() is what the screen shows, and a click on the screen is checked through recipe().
// cleanup() resets the container so that no form state reaches the next test.
class TestRecipeFormScreens : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Time moves only when a test advances it, so the save's pause and the search pause end
    // exactly where a test says.
    ManualClock m_clock;
    std::unique_ptr<QQuickView> m_view;

    // Fetched anew on each call and not kept in a member, because cleanup() resets the container
    // between tests.
    IngredientsFormController &recipe() { return IngredientsFormController::to(); }

    bool show(const QString &file, const QVariantMap &properties = {})
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Initial properties are applied while the root object is created, so they must be set
        // before setSource(); the import path is needed by then too.
        m_view->setInitialProperties(properties);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Product/") + file));
        // A qrc source loads at once, so a status other than Ready is already final here and means
        // the QML did not load.
        if (m_view->status() != QQuickView::Ready)
            return false;
        m_view->resize(390, 844);
        m_view->show();
        // Clicks need an exposed window, so the tests wait for it here and check the result before
        // they touch an item.
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickItem *item(const QString &name) const { return findItem(m_view->rootObject(), name); }

    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target && target->isVisible(), qPrintable(name));
        // The click goes through the window at the item's centre in scene coordinates: an item of
        // 100 by 40 at (20, 60) is hit at (70, 80). Something lying over that point would take the
        // click instead.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Walks the tree depth first, a parent before its children, and collects the text of visible
    // items with this name. A missing root gives an empty list.
    QStringList texts(QQuickItem *root, const QString &name) const
    {
        QStringList out;
        if (!root)
            return out;
        if (root->objectName() == name && root->isVisible())
            out << root->property("text").toString();
        for (QQuickItem *child : root->childItems())
            out << texts(child, name);
        return out;
    }

    int productReads() const
    {
        int n = 0;
        // The comparison adds 1 or 0. The count runs from the last clearRequests(), which start()
        // makes.
        for (const LoggedRequest &r : m_office->requests())
            n += r.method == u"GET" && r.path == u"/products";
        return n;
    }

    void start(const QJsonArray &formulas = {})
    {
        // init() runs this before each test without formulas; a test that needs stored ones calls
        // start() again, which sets everything up anew.
        QVERIFY(m_office.start(QJsonObject{{"inventory_formulas", formulas}, {"vemo/product_catalogs", catalogue()}}));
        DBProvider::db().deleteAll(true);
        // Saved after deleteAll(), which would otherwise wipe them. Without a default warehouse
        // the controller refuses to save a recipe.
        TransactionSetting id{QStringLiteral("warehouse"), QStringLiteral("w-1")};
        TransactionSetting name{QStringLiteral("warehouse_name"), QStringLiteral("Gudang Pusat")};
        DBProvider::db().settingTransactionSave(id);
        DBProvider::db().settingTransactionSave(name);
        Navigator::instance().reset();
        // Comes last so that requests made during the setup are not counted as the screen's own.
        m_office->clearRequests();
    }

    // The recipe of "tea" with two lines of the same item.
    void twoLines()
    {
        // The quantities 2 and 5 are what tells the two sugar lines apart on screen once one is
        // deleted. The recipe's name comes from the finished item, "Iced Tea".
        Ingredient formula = Ingredient::fromJson(QJsonObject{
            {"id", "f-1"},
            {"raw_materials", QJsonArray{line("r-1", "sugar", "Sugar", 2), line("r-2", "sugar", "Sugar", 5)}},
            {"finish_goods", QJsonArray{line("fg", "tea", "Iced Tea", 1)}}});
        recipe().setFormData(formula);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any controller exists, so no pause can start on the real clock.
        Clock::setInstance(&m_clock);
        DBProvider::setDatabaseFolder(m_dir.path());
        IngredientsFormController::setDownloader(noDownload);
        // The tests check only the navigator's current name, so the routes need no real screen
        // behind them. They are added once and have to outlast the reset made around each test.
        for (const QString &route : {Routes::ingredientsFormView, Routes::ingredientsComponentFormView,
                                     Routes::variantProductListIngredient, Routes::productProductDetailView})
            Navigator::instance().addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase()
    {
        IngredientsFormController::setDownloader({});
        Navigator::instance().reset();
        Container::instance().reset();
        // The database is closed while its temporary folder still exists; m_dir removes the folder
        // when the test object goes.
        DBProvider::db().close();
        Clock::setInstance(nullptr);
    }
    void init() { start(); }
    void cleanup()
    {
        // The view goes first because its items are bound to controllers that the container reset
        // may destroy.
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // Each line shows its item, quantity with the unit's code, and warehouse; the ⋮ button opens
    // the same edit and delete as the slide; delete takes the line at once; edit opens the
    // component form on that line.
    void recipeFormLines()
    {
        twoLines();
        QVERIFY(show(QStringLiteral("IngredientsFormView.qml")));
        QCOMPARE(item("recipeNameField")->property("text").toString(), QStringLiteral("Iced Tea"));
        QCOMPARE(texts(item("componentLines"), "lineQuantity"), (QStringList{"2 kg", "5 kg"}));
        QCOMPARE(texts(item("componentLines"), "lineWarehouse"), (QStringList{"Gudang Pusat", "Gudang Pusat"}));
        QVERIFY(!item("componentLine_0")->findChild<QQuickItem *>("swipePane")->isVisible());
        click("componentLine_0");
        QQuickItem *more = findItem(item("componentLine_0"), "lineMore");
        QVERIFY(more);
        const QPointF centre = more->mapToScene(QPointF(more->width() / 2, more->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
        // The button may not exist yet when the first check runs, so it is tested for null before
        // its visibility is asked.
        QTRY_VERIFY(findItem(item("componentLine_0"), "swipe_delete") && findItem(item("componentLine_0"), "swipe_delete")->isVisible());
        QQuickItem *del = findItem(item("componentLine_0"), "swipe_delete");
        // Visible is not enough, as the pane is still sliding in. In a view 390 wide the button's
        // left edge must have come below 380, and the line must then rest at position -1, fully
        // open; a centre taken earlier would miss the button.
        QTRY_VERIFY(del->mapToScene(QPointF(0, 0)).x() < m_view->width() - 10);
        QTRY_COMPARE(item("componentLine_0")->property("position").toReal(), -1.0);
        const QPointF at = del->mapToScene(QPointF(del->width() / 2, del->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, at.toPoint());
        QTRY_COMPARE(recipe().components().size(), 1);
        // The line of 5 is left, so the delete went by place and not by the item both lines share.
        QCOMPARE(texts(item("componentLines"), "lineQuantity"), (QStringList{"5 kg"}));

        Navigator::instance().go(Routes::ingredientsFormView);
        // Place 0 now holds what was the second line, hence the quantity 5 expected in the form.
        QMetaObject::invokeMethod(m_view->rootObject(), "editLine", Q_ARG(QVariant, 0));
        QCOMPARE(Navigator::instance().currentName(), Routes::ingredientsComponentFormView);
        QCOMPARE(recipe().quantityController(), QStringLiteral("5"));
        QVERIFY(recipe().isEditingLine());
    }

    // While a save runs, Cancel does nothing and Save spins; after the pause the form is left.
    void savingBar()
    {
        // No formula is stored for this item, so the form starts a new recipe and the save creates
        // one.
        waitTask(recipe().getIngredientByFinishGoodsId(ProductVariantModel::fromJson(itemJson("tea", "Iced Tea"))));
        recipe().selectProduct(ProductVariantModel::fromJson(itemJson("sugar", "Sugar")));
        recipe().setQuantityController(QStringLiteral("2"));
        recipe().selectWarehouse(Warehouse::fromJson(QJsonObject{{"id", "w-1"}, {"name", "Gudang Pusat"}}));
        QVERIFY(recipe().handleSubmit());
        Navigator::instance().go(Routes::ingredientsFormView);
        QVERIFY(show(QStringLiteral("IngredientsFormView.qml")));
        QQuickItem *bar = item("ingredientsFormBottomBar");
        QMetaObject::invokeMethod(m_view->rootObject(), "save");
        QTRY_VERIFY(recipe().isSaving());
        // The formula is stored but the save still counts as running: the pause follows the write,
        // and Cancel is tried in that span.
        QTRY_COMPARE(m_office->count(SignedInOffice::kSlug, "inventory_formulas"), 1);
        QVERIFY(bar->property("isLoading").toBool());
        QMetaObject::invokeMethod(bar, "pressCancel");
        QCOMPARE(Navigator::instance().currentName(), Routes::ingredientsFormView);
        // The clock can only fire timers that already exist. Advancing before the pause has begun
        // would leave all of its 3000 ms to run, and the save would never end.
        QTRY_VERIFY(m_clock.pendingTimers() > 0);
        m_clock.advance(3000);
        QTRY_VERIFY(!recipe().isSaving());
        QCOMPARE(Navigator::instance().depth(), 0);
    }

    // Without an argument the list shows the entry the controller holds (none at first); a tapped
    // row spins while its recipe is read, then the recipe form opens.
    void itemList()
    {
        recipe();
        QVERIFY(show(QStringLiteral("VariantProductListIngredient.qml")));
        QCOMPARE(texts(m_view->rootObject(), "itemName"), QStringList());
        m_view.reset();
        const QJsonObject entry{{"id", "c-tea"}, {"name", "Tea"},
                                {"products", QJsonArray{itemJson("t-s", "Tea S", 8000), itemJson("t-l", "Tea L", 12500)}}};
        // The entry travels as the route's argument, so go() has to come before the screen is
        // loaded.
        Navigator::instance().go(Routes::variantProductListIngredient, entry.toVariantMap());
        QVERIFY(show(QStringLiteral("VariantProductListIngredient.qml")));
        QCOMPARE(texts(m_view->rootObject(), "itemName"), (QStringList{"Tea S", "Tea L"}));
        QCOMPARE(texts(m_view->rootObject(), "itemPrice").size(), 2);
        // Only "12" is looked for, which keeps the check free of how 12500 is grouped or which
        // currency sign it gets.
        QVERIFY(texts(m_view->rootObject(), "itemPrice").at(1).contains(QStringLiteral("12")));
        click("variantIngredientRow_1");
        // Checked straight after the click, before the event loop can bring the reply that ends
        // the loading.
        QVERIFY(recipe().isLoadingRecipe());
        QVERIFY(findItem(item("variantIngredientRow_1"), "itemSpinner")->isVisible());
        QVERIFY(!findItem(item("variantIngredientRow_0"), "itemSpinner")->isVisible());
        QTRY_COMPARE(Navigator::instance().currentName(), Routes::ingredientsFormView);
        QCOMPARE(recipe().recipeNameController(), QStringLiteral("Tea L"));
    }

    // The detail of a single item shows that item's stored recipe, and its opener leads to the recipe
    // form filled from it.
    void detailRecipeBlock()
    {
        // Replaces the empty office that init() started with one holding a formula for "tea".
        start({QJsonArray{QJsonObject{{"id", "f-1"},
                                      {"raw_materials", QJsonArray{line("r-1", "sugar", "Sugar", 2)}},
                                      {"finish_goods", QJsonArray{line("fg", "tea", "Iced Tea", 1)}}}}});
        ProductsController::to();
        SellingPricesController::to();
        recipe();
        const QJsonObject entry{{"id", "c-tea"}, {"name", "Iced Tea"}, {"products", QJsonArray{itemJson("tea", "Iced Tea", 8000)}}};
        Navigator::instance().go(Routes::productProductDetailView, entry.toVariantMap());
        QVERIFY(show(QStringLiteral("ProductDetailView.qml")));
        // The recipe arrives by a request after the screen is shown, so the row is waited for.
        QTRY_VERIFY(item("recipeRow") && item("recipeRow")->isVisible());
        QCOMPARE(item("recipeRow")->property("title").toString(), QStringLiteral("Sugar"));
        QVERIFY(item("recipeOpener")->isVisible());
        // The entry has a single item, so the opener goes straight to the recipe form; with
        // several items it would open the item list.
        QMetaObject::invokeMethod(m_view->rootObject(), "recipeRequested");
        QTRY_COMPARE(Navigator::instance().currentName(), Routes::ingredientsFormView);
        QCOMPARE(recipe().components().size(), 1);
        QCOMPARE(recipe().parentProduct().id.value_or(QString()), QStringLiteral("tea"));
    }

    // Five quick keys send one read, with all five, once 500 ms have passed after the last; a
    // search matching more than ten shows ten; closing during the pause sends nothing.
    void pickerSearch()
    {
        ProductsController::to();
        QVERIFY(show(QStringLiteral("ProductIngredientListBuilder.qml")));
        QTRY_COMPARE(productReads(), 1);
        QTRY_COMPARE(m_view->rootObject()->property("rows").toList().size(), 10);
        // The search field wraps an inner text field, and that one must hold the focus for the key
        // events to reach it.
        QQuickItem *field = item("searchField")->property("field").value<QQuickItem *>();
        field->forceActiveFocus();
        for (const char ch : QByteArray("sugar"))
            QTest::keyClick(m_view.get(), ch);
        // The clock stands still during the five keys, so the pause is due 500 ms from here:
        // nothing at 499, the read at 500.
        m_clock.advance(499);
        QCOMPARE(productReads(), 1);
        m_clock.advance(1);
        QTRY_COMPARE(productReads(), 2);
        const LoggedRequest last = m_office->requests().last();
        // The keys are typed as "sugar" but the request is matched against "Sugar", so the text
        // gets its capital on the way.
        QVERIFY2(last.target.contains(QStringLiteral("search[name,code]=Sugar")) || last.query.contains(QStringLiteral("Sugar")),
                 qPrintable(last.target));
        QVERIFY(last.query.contains(QStringLiteral("per_page=10")));
        // The office logs the read before the reply has reached the controller, so the rows are
        // compared only once loading has ended.
        QTRY_VERIFY(!ProductsController::to().isLoading());
        QCOMPARE(m_view->rootObject()->property("rows").toList().size(), 10);

        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        // Proves that a new pause is running; otherwise the missing read below would show nothing.
        QVERIFY(m_view->rootObject()->property("pending").toBool());
        m_view.reset();
        m_clock.advance(1000);
        // Gives a request that was queued all the same the chance to go out before the reads are
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(productReads(), 2);
    }
};

// Creates the application object the views need and runs the private slots, with init() and
// cleanup() around each test. The class is declared in this source file, so its moc output is
// included below.
QTEST_MAIN(TestRecipeFormScreens)
#include "tst_recipeformscreens.moc"
