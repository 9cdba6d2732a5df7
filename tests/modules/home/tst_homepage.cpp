/*
 * Builds the real HomePage.qml in the test process and checks that its properties, its drawer and
 * its pull gesture follow the C++ controllers. initTestCase() prepares preferences, switches the
 * connection off, empties the download and registers one FakeDashboards that both tests share.
 * Each test makes its own QML engine, obtains the controllers before creating the page, then
 * changes controller state or sends mouse events and waits for the page to react. The operating
 * system override and the dashboard's empty flags outlive a test, so each test sets or restores
 * what it depends on.
 */
#include "homefakes.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/home/homecontroller.h"
#include "quickitems.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules have to be imported by name; otherwise the linker may drop them
// and the engine cannot resolve the page's imports.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_HomePlugin)

// The screen of "/home" builds offscreen and shows what its controllers hold.
class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes first, so that the company and outlet are written to the temporary file.
        Preferences::setInstanceFile(m_dir.filePath("prefs.ini"));
        Preferences::instance()->setString("company", R"({"slug":"toko.demo","company":{"name":"Toko Maju","slug":"toko.demo"}})");
        Preferences::instance()->setString("outlet", R"({"id":"d1"})");
        ConnectivityController::to()->setConnected(false); // nothing goes out
        Sync::setDownloadSteps({});
        m_dashboards = new FakeDashboards;
        // An open shift, which makes the drawer's sixth entry read "close_cashier" in the first
        // test.
        m_dashboards->summary = QJsonObject{{QStringLiteral("status"), QStringLiteral("on_process")}};
        Container::instance().put<DashboardsController>(m_dashboards);
    }

    void bindsToItsControllers()
    {
        // QML reports a broken binding as a warning and carries on, so any warning in this
        // function is made to fail the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        // Declared before the components and objects built with it, so that it is destroyed after
        // them.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // What the route registers before its page is built.
        FancyDrawerController::to();
        Container::instance().findOrPut<HomeController>();
        QQmlComponent component(&engine, QUrl("qrc:/qt/qml/NeltoPos/Home/HomePage.qml"));
        // A page from the resources is loaded synchronously, so readiness can be checked at once;
        // the error string names the import or line that failed.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> page(component.createWithInitialProperties({{"width", 390}, {"height", 844}}));
        QVERIFY(page);
        QCOMPARE(page->property("body").toString(), QStringLiteral("dashboard"));
        QCOMPARE(page->property("showBell").toBool(), false);

        // The menu is reached through the page's own properties, page to frame to menu, so a
        // broken link in that chain fails here and not in a later comparison.
        QObject *frame = page->property("drawer").value<QObject *>();
        QVERIFY(frame);
        QObject *drawer = frame->property("menu").value<QObject *>();
        QVERIFY(drawer);
        // Waits because the company name is filled in after the page has been created; the entries
        // are read once it is there.
        QTRY_COMPARE(drawer->property("companyName").toString(), QStringLiteral("Toko Maju"));
        const QVariantList entries = drawer->property("entries").toList();
        QCOMPARE(entries.size(), 9);
        QCOMPARE(entries.at(5).toMap().value("title").toString(), Lang::t("close_cashier"));
        QVERIFY(drawer->property("versionLine").toString().startsWith("Version: "));

        // Empty flags alone do not bring up the checklist on a desktop system, so the system is
        // changed to Android too; at 390 px wide the portrait variant is due.
        m_dashboards->setEmpty(true, true);
        PlatformType::setOsOverride(Os::android);
        page->setProperty("height", 845); // a new size makes the frame read its rules again
        QTRY_COMPARE(page->property("body").toString(), QStringLiteral("portraitChecklist"));
        PlatformType::setOsOverride(std::nullopt);

        // The progress dialog the start opens follows the download's line.
        QQmlComponent dialog(&engine, QUrl(HomeController::progressDialogPage));
        QVERIFY2(dialog.isReady(), qPrintable(dialog.errorString()));
        std::unique_ptr<QObject> shown(dialog.create());
        ConnectivityController *c = ConnectivityController::to();
        c->onChange("typeSync", "Contacts");
        c->onChange("pageSync", 2);
        c->onChange("totalPageSync", 5);
        QTRY_COMPARE(shown->property("progressLine").toString(), QStringLiteral("Syncing Contacts... 2/5"));
        c->clearSync();
    }

    // Pull-to-refresh on the dashboard: a pull down of more than 80 px from the top reloads the
    // figures and turns the indicator until the upload and the download have ended.
    void pullToRefresh_data()
    {
        // The pulls lie on both sides of the 80 px limit: 40 settles back, 200 reloads. Phone,
        // tablet and desktop must behave alike.
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pull");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("phone, a short pull") << false << QSize(390, 844) << 40 << false;
        QTest::newRow("phone") << false << QSize(390, 844) << 200 << true;
        QTest::newRow("tablet") << false << QSize(1280, 800) << 200 << true;
        QTest::newRow("desktop") << true << QSize(1280, 800) << 200 << true;
    }
    void pullToRefresh()
    {
        QFETCH(bool, desktop);
        QFETCH(QSize, size);
        QFETCH(int, pull);
        QFETCH(bool, refreshes);
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        // A failed QVERIFY returns from the function at once, so the override is undone by a guard
        // and not by a last statement.
        const auto desktopAgain = qScopeGuard([] { PlatformType::setOsOverride(std::nullopt); });
        // The previous test leaves the flags set to empty, which on Android would show the
        // checklist in place of the dashboard.
        m_dashboards->setEmpty(false, false);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        FancyDrawerController::to();
        auto *home = Container::instance().findOrPut<HomeController>();
        // Declared before the page, so the page is destroyed first. setParentItem() below gives
        // the page a visual parent only; the unique_ptr still owns it.
        QQuickWindow window;
        window.resize(size);
        QQmlComponent component(&engine, QUrl("qrc:/qt/qml/NeltoPos/Home/HomePage.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> page(component.createWithInitialProperties({{"width", size.width()}, {"height", size.height()}}));
        auto *item = qobject_cast<QQuickItem *>(page.get());
        QVERIFY(item);
        item->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *area = findItem(item, "homeRefresh");
        QVERIFY(area);
        QTRY_VERIFY(findItem(item, "dashboardTablet"));
        // Drops what building the page recorded, so a "get 1/10" seen later can only come from the
        // pull.
        m_dashboards->calls.clear();

        // Starts in the middle of the area, 60 px below its top, converted to the window
        // coordinates that the mouse functions take.
        QPoint at = area->mapToScene(QPointF(area->width() / 2, 60)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        // Moves in steps of 10 px, so a pull of 200 is 20 events and one of 40 is 4, like a finger
        // dragging and not like a single jump.
        for (int moved = 0; moved < pull; moved += 10) {
            at.ry() += 10;
            QTest::mouseMove(&window, at, 10);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at, 10);
        if (refreshes) {
            QTRY_VERIFY(m_dashboards->calls.contains("get 1/10"));
            // Checked without waiting: by the time the list has been asked for, the daily figures
            // must have been asked for too.
            QVERIFY(m_dashboards->calls.contains("daily"));
            QTRY_VERIFY(!home->refreshing());
        } else {
            // The short pull settles back without a reload.
            QTRY_COMPARE(area->property("contentY").toDouble(), area->property("originY").toDouble());
            QVERIFY(!m_dashboards->calls.contains("get 1/10"));
        }
    }

private:
    QTemporaryDir m_dir;
    // One object for the whole class, so its recorded calls and empty flags carry over between
    // tests.
    FakeDashboards *m_dashboards = nullptr;
};

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
