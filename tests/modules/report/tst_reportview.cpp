// The report menu as a user meets it: beside the reports in landscape, a list in portrait, and a
// back key that asks before leaving.
#include "core/container.h"
#include "core/lang.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/report/reportcontroller.h"
#include "modules/report/reportroutes.h"
#include "quickitems.h"
#include "quicksetup.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// These cases load the report menu in a window and drive it with real clicks and key presses, then
// compare the visible panes, the selected index and the Navigator's current route. The routes,
// data folder and desktop flag are set once for the whole class, while show() builds a new view
// for a case and cleanup() takes it down. Window size picks the layout: wider than high puts panes
// beside the menu, otherwise a list leads to separate pages.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)

namespace {
// The centre is mapped to the scene because mouseClick() takes window coordinates. A null item is
// recorded as a failure and no click is sent.
void click(QQuickView &view, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Joins the names of the visible panes with commas, in the fixed order below, and gives an empty
// string when there are none. One comparison with "sales_report" therefore proves both that this
// pane is shown and that the other three are not.
QString shownPanes(QQuickItem *root)
{
    QStringList out;
    for (const char *name : {"product_sold", "best_products", "sales_report", "cashier_history"}) {
        QQuickItem *pane = findItem(root, QStringLiteral("pane_") + QLatin1String(name));
        if (pane && pane->isVisible())
            out << QString::fromLatin1(name);
    }
    return out.join(u',');
}
} // namespace

class TestReportView : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Held by the class so that the root item returned by show() stays valid until the case ends;
    // the next show() or cleanup() destroys it.
    std::unique_ptr<QQuickView> m_view;

    // Sets the size and the route before loading the QML, then waits for the window to be exposed
    // so that clicks and keys arrive. Returns the root item, owned by the view, or null if the
    // page has errors or never gets exposed.
    QQuickItem *show(QSize size)
    {
        Device::instance()->setWindowSize(size.width(), size.height());
        Navigator::instance().go(Routes::reportView);
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/ReportView.qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        // Key events go to the item with active focus, so without this the back key might not
        // reach the page.
        m_view->rootObject()->forceActiveFocus();
        return m_view->rootObject();
    }

private slots:
    void initTestCase()
    {
        QuickSetup::useFolder(m_dir);
        // The "exit on a desktop" row depends on this flag: there, confirming the exit must leave
        // the menu open.
        Device::instance()->setDesktopSystem(true);
        registerReportRoutes(Navigator::instance());
        FancyDrawerController::to();
    }
    void cleanup()
    {
        // The view goes first, so no living page reacts to the Navigator being reset.
        m_view.reset();
        Navigator::instance().reset();
    }

    // Landscape: the best-selling report beside the menu at once, a tap changes only the pane;
    // portrait: a tap opens the report's own page with its app bar.
    void choosingAReport_data()
    {
        // The pane columns hold what shownPanes() returns before and after the tap. On the phone
        // both are empty and only the route changes.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("firstPanes");
        QTest::addColumn<QString>("afterPanes");
        QTest::addColumn<QString>("route");
        QTest::newRow("desktop") << QSize(1920, 1080) << "product_sold" << "sales_report" << "/report_view";
        QTest::newRow("tablet") << QSize(1280, 800) << "product_sold" << "sales_report" << "/report_view";
        QTest::newRow("phone") << QSize(390, 844) << "" << "" << "/sales_report";
    }
    void choosingAReport()
    {
        QFETCH(QSize, size);
        QFETCH(QString, firstPanes);
        QFETCH(QString, afterPanes);
        QFETCH(QString, route);
        QQuickItem *root = show(size);
        QVERIFY(root);
        const bool landscape = size.width() > size.height();
        QCOMPARE(findItem(root, QStringLiteral("reportList"))->isVisible(), !landscape);
        QCOMPARE(shownPanes(root), firstPanes);
        // Every report is built with the menu, so each keeps its period while another is shown; the
        // three with an app bar of their own go without it there.
        if (landscape) {
            for (const char *name : {"product_sold", "best_products", "sales_report", "cashier_history"}) {
                QQuickItem *pane = findItem(root, QStringLiteral("pane_") + QLatin1String(name));
                // The pane's content may arrive later than the pane itself, so its "item" is
                // awaited before it is read.
                QTRY_VERIFY(pane->property("item").value<QQuickItem *>());
                const QVariant bar = pane->property("item").value<QQuickItem *>()->property("showAppBar");
                // A report without a showAppBar property yields an invalid QVariant, which counts
                // as having no bar.
                QCOMPARE(bar.isValid() ? bar.toBool() : false, false);
            }
        }
        click(*m_view, findItem(root, landscape ? QStringLiteral("reportEntry_sales_report")
                                                 : QStringLiteral("reportRow_sales_report")));
        // The index is zero-based: product_sold is 0, best_products 1 and sales_report 2.
        QCOMPARE(ReportController::to()->selectedIndex(), 2);
        QCOMPARE(shownPanes(root), afterPanes);
        QCOMPARE(Navigator::instance().currentName(), route);
        // The page opened from the list must get true as its argument.
        if (!landscape)
            QCOMPARE(Navigator::instance().currentArgument(), QVariant(true));
    }

    // Back asks "exit_confirmation"; "stay_on_page" and, on a desktop, "exit" both leave the menu open.
    void backAsksBeforeLeaving_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::newRow("stay_on_page") << false;
        QTest::newRow("exit on a desktop") << true;
    }
    void backAsksBeforeLeaving()
    {
        QFETCH(bool, exit);
        QVERIFY(show(QSize(1280, 800)));
        // Selects a report other than the first, so the last check can tell a kept selection from
        // one that was reset.
        ReportController::to()->selectedItems(3, false);
        // The spy must exist before the key press, or the push would be missed.
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        QTest::keyClick(m_view.get(), Qt::Key_Back);
        QTRY_COMPARE(pushed.count(), 1);
        QVERIFY(pushed.at(0).at(3).toBool());
        // Argument 1 of the signal is the map of values given to the dialog, where its texts are
        // found.
        QCOMPARE(pushed.at(0).at(1).toMap().value(QStringLiteral("title")).toString(), Lang::t("exit_confirmation"));
        QCOMPARE(pushed.at(0).at(1).toMap().value(QStringLiteral("cancelText")).toString(), Lang::t("stay_on_page"));
        // Argument 4 identifies the pushed page, so the answer reaches this very dialog.
        Navigator::instance().answer(pushed.at(0).at(4).toInt(), exit);
        // Whichever answer was given, the dialog must go and the menu must be current again with
        // its selection unchanged.
        QTRY_COMPARE(Navigator::instance().currentName(), Routes::reportView);
        QCOMPARE(ReportController::to()->selectedIndex(), 3);
    }
};

QTEST_MAIN(TestReportView)
#include "tst_reportview.moc"
