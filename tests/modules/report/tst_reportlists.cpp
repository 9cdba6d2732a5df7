// The formula list and the best-products body, offscreen, over their real controllers and the
// stand-in back office.
#include "modules/report/ingredients/ingredientcontroller.h"
#include "modules/report/stock-info/stockinfocontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "platform/share.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The two QML modules are linked in statically. Nothing else refers to their plugins, so without
// these imports the linker could drop them and the views would not find their types.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)

namespace {
// Walks the tree from the top down, each text before the texts inside it. A hidden item is skipped
// with everything below it; the root itself is neither tested nor listed.
QList<QQuickItem *> visibleTexts(QQuickItem *root)
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        // Asks by class name because QQuickText is a private Qt class whose header is not part of
        // the public API.
        if (child->inherits("QQuickText"))
            out << child;
        out << visibleTexts(child);
    }
    return out;
}

// The whole text has to match: "2 butir" is found only when quantity and unit stand in one text
// item, not in two side by side.
bool showsText(QQuickItem *root, const QString &text)
{
    const QList<QQuickItem *> texts = visibleTexts(root);
    return std::any_of(texts.begin(), texts.end(), [&](QQuickItem *t) { return t->property("text").toString() == text; });
}

// An item that does not exist counts as not shown, so a negated check passes both for a hidden
// item and for one that was not created.
bool shown(QQuickItem *root, const QString &name)
{
    QQuickItem *item = findItem(root, name);
    return item && item->isVisible();
}

// Clicks the middle of the item in scene coordinates: an item of 100 by 40 placed at (10, 20) is
// clicked at (60, 40). A missing item fails the test before it is used.
void tap(QQuickView &view, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

QJsonObject named(const QString &id, const QString &name)
{
    return QJsonObject{{"id", id}, {"name", name}};
}

// Only what a card needs: the finished good's product and the components. The product's id follows
// from the formula's, "f1" giving "p-f1".
QJsonObject formula(const QString &id, const QString &made, const QJsonArray &components)
{
    return QJsonObject{{"id", id},
                       {"finish_goods", QJsonArray{QJsonObject{{"product", named("p-" + id, made)}}}},
                       {"raw_materials", components}};
}

QJsonObject component(const QString &name, double quantity, const QString &unit)
{
    return QJsonObject{{"product", named("p-" + name, name)}, {"unit", named("u-" + unit, unit)}, {"quantity", quantity}};
}

// The query is not compared, so reads of the same path with different pages or dates add up.
int reads(const BackOffice &office, const QString &path)
{
    int n = 0;
    for (const LoggedRequest &r : office.requests())
        n += r.method == u"GET" && r.path == path;
    return n;
}
} // namespace

class TestReportLists : public QObject
{
    Q_OBJECT
private:
    // Stands still at 1 January 2025, 10:00, which makes "today" in the expected dates and sales a
    // fixed day.
    ManualClock m_clock{QDateTime(QDate(2025, 1, 1), QTime(10, 0))};
    SignedInOffice m_office;
    FakeShare m_share;

    // Opens one QML file of the report module in a window of its own. It gives null when the file
    // does not load or the window does not appear, so callers check the pointer first. The caller
    // owns the view, and it closes when the pointer goes out of scope.
    std::unique_ptr<QQuickView> open(const QString &file, QSize size = {1280, 800})
    {
        auto view = std::make_unique<QQuickView>();
        // Has to come before setSource(), which starts loading the file and resolving its imports.
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/") + file));
        if (view->status() != QQuickView::Ready)
            return nullptr;
        view->resize(size);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        // Clock and share are replaced for the whole run, and the language is fixed because the
        // tests compare displayed texts.
        Clock::setInstance(&m_clock);
        PlatformShare::setInstance(&m_share);
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }
    void cleanupTestCase()
    {
        // The two instances are members of this object, so the globals must let go of them before
        // it is destroyed.
        Clock::setInstance(nullptr);
        PlatformShare::setInstance(nullptr);
    }
    void init()
    {
        // Each row starts without the routes visited and the objects held by the one before.
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // No formulas: the empty state, or offline the no-connection state whose retry reads again.
    void formulaListStates_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("state");
        QTest::newRow("online") << true << "emptyState";
        QTest::newRow("offline") << false << "tryAgainState";
    }
    void formulaListStates()
    {
        QFETCH(bool, online);
        QFETCH(QString, state);
        QVERIFY(m_office.start(QJsonObject{{"inventory_formulas", QJsonArray{}}}));
        // Set before the view opens, since the view chooses between its two empty states by this
        // flag.
        ConnectivityController::to()->setConnected(online);
        IngredientController *controller = IngredientController::to();
        const auto view = open("IngredientsView.qml");
        QVERIFY(view);
        // The office keeps answering in the offline row too: only the connectivity flag differs,
        // and opening the view reads once in both rows.
        QTRY_COMPARE(reads(*m_office, "/inventory_formulas"), 1);
        QTRY_VERIFY(!controller->isLoading());
        QTRY_VERIFY(shown(view->rootObject(), state));
        QVERIFY(showsText(view->rootObject(), Lang::t("sub_heading_report_4").toUpper()));
        QVERIFY(!shown(view->rootObject(), "ingredientCard0"));
        // Each state has its own retry button, and tapping either has to send one more read, 1
        // becoming 2.
        tap(*view, findItem(view->rootObject(), online ? "emptyTryAgain" : "offlineTryAgain"));
        QTRY_COMPARE(reads(*m_office, "/inventory_formulas"), 2);
    }

    // Each formula is a card: its finished good over one line per component.
    void formulaCards()
    {
        QVERIFY(m_office.start(QJsonObject{
            {"inventory_formulas", QJsonArray{formula("f1", "Nasi Goreng", {component("Telur", 2, "butir"), component("Kecap", 0.05, "botol")}),
                                              formula("f2", "Es Teh", {component("Gula", 0.025, "kg")})}}}));
        ConnectivityController::to()->setConnected(true);
        IngredientController::to();
        const auto view = open("IngredientsView.qml");
        QVERIFY(view);
        // Waits for the second card, so that both formulas have arrived before their texts are
        // looked up.
        QTRY_VERIFY(shown(view->rootObject(), "ingredientCard1"));
        QQuickItem *first = findItem(view->rootObject(), "ingredientCard0");
        QVERIFY(showsText(first, "Nasi Goreng"));
        QVERIFY(showsText(first, "- Telur"));
        QVERIFY(showsText(first, "2 butir"));
        QVERIFY(showsText(first, "- Kecap"));
        QVERIFY(showsText(first, "0.05 botol"));
        // The search starts at the first card, so this shows that the second formula's component
        // did not end up there.
        QVERIFY(!showsText(first, "- Gula"));
        QVERIFY(showsText(findItem(view->rootObject(), "ingredientCard1"), "0.025 kg"));
    }

    // Offline: the no-connection page without the period bar; "try_again" reads today's report.
    void bestProductsOffline()
    {
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}},
                               SignedInUser{.outlet = R"({"id":"out-1","name":"Toko Pusat"})"}));
        ConnectivityController::to()->setConnected(false);
        StockInfoController *controller = StockInfoController::to();
        const auto view = open("StockInfoView.qml");
        QVERIFY(view);
        QTRY_VERIFY(!controller->isLoading());
        QVERIFY(shown(view->rootObject(), "stockInfoOffline"));
        QVERIFY(!shown(view->rootObject(), "stockInfoPeriodBar"));
        QVERIFY(showsText(view->rootObject(), Lang::t("title_stock_info")));
        // Taken after the opening has settled. The step back and the retry then add one read each,
        // which makes before + 2.
        const int before = reads(*m_office, "/reports/product_best_seller");
        // Moves away from today first; otherwise the start date checked below could not tell a
        // retry that returns to today from one that repeats the shown period.
        controller->stepBefore();
        QTRY_VERIFY(!controller->isLoading());
        tap(*view, findItem(view->rootObject(), "stockInfoTryAgain"));
        QTRY_COMPARE(reads(*m_office, "/reports/product_best_seller"), before + 2);
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(controller->startDate(), QString("2025-01-01"));

        // The open page has to follow the connection by itself; it is not opened again.
        ConnectivityController::to()->setConnected(true);
        QTRY_VERIFY(shown(view->rootObject(), "stockInfoPeriodBar"));
        QVERIFY(!shown(view->rootObject(), "stockInfoOffline"));
    }

    // Escape closes an open period sheet before it closes the page.
    void escapeClosesTheSheetFirst()
    {
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, SignedInUser{.outlet = R"({"id":"out-1","name":"Toko Pusat"})"}));
        ConnectivityController::to()->setConnected(true);
        Navigator &nav = Navigator::instance();
        // Only the route names matter here, as open() shows the page itself. Going to "/home"
        // first leaves something to return to when "/report" closes.
        nav.addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        nav.addRoute("/report", QUrl(QStringLiteral("qrc:/none.qml")));
        nav.go("/home");
        nav.go("/report");
        StockInfoController *controller = StockInfoController::to();
        const auto view = open("StockInfoView.qml");
        QVERIFY(view);
        QTRY_VERIFY(!controller->isLoading());
        tap(*view, findItem(view->rootObject(), "periodName"));
        QQuickItem *body = findItem(view->rootObject(), "stockInfoBody");
        QTRY_VERIFY(body->property("sheetOpen").toBool());
        // The tap may have left the focus on another item, and the key press has to reach the
        // page.
        view->rootObject()->forceActiveFocus();
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!body->property("sheetOpen").toBool());
        // The first Escape has closed the sheet only, so the route is unchanged; the second one
        // goes back to "/home".
        QCOMPARE(nav.currentName(), QString("/report"));
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QTRY_COMPARE(nav.currentName(), QString("/home"));
    }

    // Online: the empty picture without a share button, or the rows with it; a nameless product
    // shows "-"; the share button hands the captured rows over.
    void bestProductsBody_data()
    {
        QTest::addColumn<bool>("sold");
        QTest::newRow("nothing sold") << false;
        QTest::newRow("sold") << true;
    }
    void bestProductsBody()
    {
        QFETCH(bool, sold);
        QJsonArray sales;
        if (sold) {
            // The sale below bears the clock's day and the id of the signed-in outlet, "out-1", so
            // it belongs to the report being shown. Its first product has an id but no name.
            const QJsonObject unit = named("u-cup", "cup");
            sales.append(QJsonObject{
                {"id", "s1"}, {"status", "approved"}, {"date", "2025-01-01"}, {"department", named("out-1", "Toko Pusat")},
                {"line_items", QJsonArray{QJsonObject{{"product", QJsonObject{{"id", "p-x"}}}, {"unit", unit}, {"quantity", 1}},
                                          QJsonObject{{"product", named("p-teh", "Teh Manis")}, {"unit", unit}, {"quantity", 2.5}}}}});
        }
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", sales}}, SignedInUser{.outlet = R"({"id":"out-1","name":"Toko Pusat"})"}));
        ConnectivityController::to()->setConnected(true);
        StockInfoController *controller = StockInfoController::to();
        // Opens the body alone, without the page around it, in a narrow upright window.
        const auto view = open("StockInfoListBuilder.qml", {390, 844});
        QVERIFY(view);
        // A report with nothing sold is still a value, so this wait ends in both rows and tells an
        // answer with no rows from no answer yet.
        QTRY_VERIFY(controller->bestProducts().has_value() && !controller->isLoading());
        QVERIFY(shown(view->rootObject(), "stockInfoPeriodBar"));
        // Exactly one of the empty picture and the share button is visible, depending on whether
        // there are rows.
        QCOMPARE(shown(view->rootObject(), "stockInfoEmpty"), !sold);
        QCOMPARE(shown(view->rootObject(), "stockInfoShare"), sold);
        if (!sold) {
            QVERIFY(showsText(view->rootObject(), Lang::t("desc_empty_best_products")));
            return;
        }
        QTRY_VERIFY(shown(view->rootObject(), "stockInfoRow1"));
        // The nameless product comes first with 1 cup, ahead of 2.5 cups, so the rows are not put
        // in falling order of quantity here.
        QQuickItem *nameless = findItem(view->rootObject(), "stockInfoRow0");
        QVERIFY(showsText(nameless, "-"));
        QVERIFY(showsText(nameless, "1 cup"));
        QVERIFY(showsText(findItem(view->rootObject(), "stockInfoRow1"), "2.5 cup"));
        QVERIFY(showsText(view->rootObject(), "Toko Pusat"));

        const int before = m_share.count;
        tap(*view, findItem(view->rootObject(), "stockInfoShare"));
        QTRY_COMPARE(m_share.count, before + 1);
        QCOMPARE(m_share.lastSubject, QString("Stock Info Share"));
        QVERIFY(!controller->imageBytes().isEmpty());
    }
};

// These tests open windows, so they need a full application object rather than a core one.
QTEST_MAIN(TestReportLists)
#include "tst_reportlists.moc"
