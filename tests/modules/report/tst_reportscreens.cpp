// The sales and best-selling pages offscreen over their controllers and the stand-in back office:
// which body each state shows, the bottom bar and the share button.
#include "modules/report/bestselling/bestsellingcontroller.h"
#include "modules/report/reportroutes.h"
#include "modules/report/sales/salesreportcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "quickitems.h"
#include "reportfixture.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Each case runs a real QML page in a QQuickView against the shared m_office, which init()
// restarts with no sales. A case sets connectivity and whatever the office should answer first,
// and only then loads the page, so the page's first load already meets that state. The checks find
// QML items by name, wait with QTRY macros until the page settles, and read visibility, text or
// the controller's own state. Navigator, Container, Device and Lang are process-wide, which is why
// init() resets or sets them and cleanup() waits for running loads.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)

using namespace ReportFixture;

namespace {
// What the office answers in a bodies() row: one sale dated today, totals with no sale behind
// them, or status 500 for every GET under /dashboards/.
enum Stored { Sales, TotalsOnly, FailingList };

// An item that is missing from the tree counts as not shown, so a case can ask for a body that the
// current state never builds.
bool shown(QQuickItem *root, const QString &name)
{
    QQuickItem *item = findItem(root, name);
    if (!item)
        return false;
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return true;
}

// Clicks the centre of the item. mouseClick() wants window coordinates, hence mapToScene(): an
// item of 100 x 40 at scene position (20, 300) is clicked at (70, 320).
void click(QQuickView &view, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}
} // namespace
// QVariant carries the test data, so the enum must be a known metatype before addColumn<Stored>()
// and QFETCH use it. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stored)

class TestReportScreens : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

    // Makes the route current and gives Device the window size before the QML is loaded, so
    // bindings on either start with the right values. Any route other than "/sales_report" loads
    // the best-selling page. The caller owns the view and must keep it as long as it uses the root
    // object; a QML error is logged and gives null.
    std::unique_ptr<QQuickView> open(const QString &route, QSize size = {1280, 800})
    {
        Navigator::instance().go(route, true);
        Device::instance()->setWindowSize(size.width(), size.height());
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        const QString file = route == u"/sales_report" ? "SalesReportView.qml" : "BestSellingView.qml";
        view->setSource(QUrl("qrc:/qt/qml/NeltoPos/Report/" + file));
        if (view->status() != QQuickView::Ready) {
            qWarning() << view->errors();
            return nullptr;
        }
        view->show();
        return view;
    }

private slots:
    // The office starts with an empty sales_invoices collection, so a case sees only the sales it
    // inserts itself. If the QVERIFY fails, Qt Test does not run the test function.
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Lang::instance()->setLanguage(QStringLiteral("id"));
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, user()));
        registerReportRoutes(Navigator::instance());
    }

    // No load of a case runs on into the next one.
    void cleanup()
    {
        // A controller the case never made is not found and needs no wait. A load that does not
        // end within the QTRY timeout fails the case here.
        if (auto *c = Container::instance().find<SalesReportController>())
            QTRY_VERIFY(!c->isLoading() && !c->isLoadingMore());
        if (auto *c = Container::instance().find<BestSellingController>())
            QTRY_VERIFY(!c->isLoading() && c->pendingLoads() == 0 && !c->isLoadingMore());
    }

    // In these rows the bottom bar is shown exactly when the device is online, and the share
    // button only when there are rows to share. Offline, the sales page has a body of its own,
    // while the best-selling page falls back to the empty one, as it also does after a failed
    // load.
    void bodies_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("online");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("share");
        QTest::newRow("sales") << "/sales_report" << true << Sales << "reportRows" << true << true;
        QTest::newRow("sales offline") << "/sales_report" << false << Sales << "offlineState" << false << false;
        QTest::newRow("sales, count 0 with totals") << "/sales_report" << true << TotalsOnly << "emptyState" << true << false;
        QTest::newRow("best selling") << "/best_selling" << true << Sales << "reportRows" << true << true;
        QTest::newRow("best selling, count 0") << "/best_selling" << true << TotalsOnly << "emptyState" << true << false;
        QTest::newRow("best selling, failed load") << "/best_selling" << true << FailingList << "emptyState" << true << false;
        QTest::newRow("best selling offline") << "/best_selling" << false << FailingList << "emptyState" << false << false;
    }
    void bodies()
    {
        QFETCH(QString, route);
        QFETCH(bool, online);
        QFETCH(Stored, stored);
        QFETCH(QString, body);
        QFETCH(bool, bar);
        QFETCH(bool, share);
        ConnectivityController::to()->setConnected(online);
        // The sale is dated today so that it falls in the period the page opens with.
        const QString today = GFunction::formatDateDash(QDate::currentDate());
        if (stored == Sales)
            m_office->insert(SignedInOffice::kSlug, "sales_invoices", sale("a", 1500000, QJsonArray{line("x", 2.5, 600000)}, today));
        // The totals claim 3 transactions worth 1500000 while no sale is stored. The expected
        // empty body thus proves that the list, not the totals, decides what is shown.
        if (stored == TotalsOnly)
            m_office->route("GET", "/dashboards/total_sales_invoices", [](const Request &) {
                return Reply::json(QJsonObject{{"total_amount", 1500000}, {"total_transaction", 3}});
            });
        if (stored == FailingList)
            m_office->addFault("GET", "/dashboards/.*", Fault{.times = -1, .status = 500});
        auto view = open(route);
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        // The bar and the share button are compared once, without retrying, so both waits must
        // come before them: first the loading body has to go, then the expected one has to appear.
        QTRY_VERIFY(!shown(root, "reportLoading"));
        QTRY_VERIFY(shown(root, body));
        QCOMPARE(shown(root, "reportPeriodBar"), bar);
        QCOMPARE(shown(root, "shareButton"), share);
        QVERIFY(shown(root, "reportAppBar"));
    }

    // The totals as the page writes them, and the row with its rank, quantity and unit.
    void salesFigures()
    {
        ConnectivityController::to()->setConnected(true);
        const QString today = GFunction::formatDateDash(QDate::currentDate());
        m_office->insert(SignedInOffice::kSlug, "sales_invoices", sale("a", 1500000, QJsonArray{line("x", 2.5, 600000)}, today));
        auto view = open("/sales_report", {390, 844});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QTRY_VERIFY(shown(root, "salesRow0"));
        const QString s = GFunction::getCurrencySymbol() + " ";
        // One sale of 2.5 x 600000 gives a total of 1500000, and divided by one transaction the
        // average is the same. The comparison is exact, so the trailing space in the total and in
        // the count belongs to the expected text.
        QCOMPARE(findItem(root, "totalSalesText")->property("text").toString(), s + "1.500.000 ");
        QCOMPARE(findItem(root, "averageText")->property("text").toString(), s + "1.500.000");
        QCOMPARE(findItem(root, "transactionCount")->property("text").toString(), QString("1 "));
        // The search starts at the first row, so the quantity of another row can't be matched.
        QCOMPARE(findItem(findItem(root, "salesRow0"), "quantityText")->property("text").toString(), QString("2.5 pcs"));
    }

    // The bottom bar opens the period sheet; a row chooses the period, the arrows step it.
    void periodSheetAndArrows()
    {
        ConnectivityController::to()->setConnected(true);
        auto view = open("/best_selling");
        QVERIFY(view);
        // Mouse events need an exposed window, so this wait comes before the first click.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto *c = Container::instance().find<BestSellingController>();
        // The opening loads must be over first; otherwise the later wait on pendingLoads() could
        // be about them and not about the chosen period.
        QTRY_VERIFY(!c->isLoading() && c->pendingLoads() == 0);
        click(*view, findItem(view->rootObject(), "periodName"));
        QQuickItem *week = nullptr;
        // The search starts at the window's content item, which also reaches a sheet placed beside
        // the page's root. The assignment sits inside the condition so that each retry looks
        // again.
        QTRY_VERIFY((week = findItem(view->contentItem(), "periodRow_week")) && week->isVisible());
        // click() works out its position once. The row must therefore be fully opaque and inside
        // the window before it is clicked, or the click could land where the row no longer is.
        QTRY_COMPARE(week->property("opacity").toDouble(), 1.0);
        QTRY_VERIFY(week->mapToScene(QPointF(0, 0)).y() + week->height() <= view->height());
        click(*view, week);
        QTRY_COMPARE(c->periodType(), QString("week"));
        QTRY_VERIFY(c->pendingLoads() == 0);
        // Kept before the arrow is clicked, because the expected value is counted from it: with
        // the week period, a start on the 20th must become the 13th.
        const QString start = c->startDate();
        click(*view, findItem(view->rootObject(), "periodBefore"));
        QTRY_COMPARE(c->startDate(), QDate::fromString(start, Qt::ISODate).addDays(-7).toString(Qt::ISODate));
    }

    // Opened from the report menu's pane the body shows no app bar.
    void embeddedWithoutAppBar()
    {
        ConnectivityController::to()->setConnected(true);
        // The view below loads the page directly, so this route serves only to make "/report_view"
        // the current name.
        Navigator::instance().addRoute("/report_view", QUrl("qrc:/none.qml"));
        Navigator::instance().go("/report_view");
        // Called after go(), so a controller made here finds the menu's route already current.
        SalesReportController::to();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setSource(QUrl("qrc:/qt/qml/NeltoPos/Report/SalesReportView.qml"));
        QCOMPARE(view.status(), QQuickView::Ready);
        // The window is never shown, which does not matter: isVisible() follows the flags of the
        // item and its parents, not the window.
        QVERIFY(!findItem(view.rootObject(), "reportAppBar")->isVisible());
    }
};

QTEST_MAIN(TestReportScreens)
#include "tst_reportscreens.moc"
