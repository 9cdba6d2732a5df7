// The settings screen as the drawer and the order screen's app bar open it: the menu's rows, the
// right pane and its add button in landscape, the entry's route in portrait.
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/cashiercontroller.h"
#include "modules/settings/controllers/settingcontroller.h"
#include "quickitems.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Opens the settings screen through the navigator, taps a menu row or presses the back key, and
// compares the controller's index, the current route and the visible items. The window's shape
// decides the path: in landscape a tap fills the right pane and the route stays "/setting", in
// portrait it goes to the entry's own route. Where the screen was opened from travels as the
// route's isFromAppBar argument, so the tests that use it navigate before they create the
// controller and the view. The routes are registered once, and cleanup() clears the navigator and
// the controllers after each row.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PrinterPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)

class TestSettingView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Walks a fixed list of keys and keeps those whose row exists and is visible. The result tells
    // which rows are shown, not how they are placed on the screen, and an entry with a key missing
    // here would go unnoticed.
    static QStringList shownRows(QQuickItem *root)
    {
        QStringList out;
        for (const char *key : {"user_information", "company_profile", "printer", "transaction", "cash_management",
                                "user_management", "outlet", "language"}) {
            QQuickItem *row = findItem(root, QStringLiteral("settingEntry_") + QLatin1String(key));
            if (row && row->isVisible())
                out << QString::fromLatin1(key);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Preferences move to a file in the temporary folder before any controller is created, so
        // nothing the tests store reaches the user's own file.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // Added once for all tests, which therefore rely on Navigator::reset() in cleanup()
        // keeping the routes. The tests read route names only, so one address serves for all.
        for (const char *name : {"/home", "/setting", "/outlets", "/printer", "/printer_create_view", "/setting_transaction"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    }

    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        // Device is shared by the process; a tablet or phone row would otherwise pass its system
        // on to the next test.
        Device::instance()->setDesktopSystem(true);
    }

    void screen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("tap");
        // The index counts in the full menu of eight, starting at 0, even when rows are hidden.
        // From the desktop's app bar the printer is the second row shown, yet its index is 2, and
        // the transaction entry, shown third, has 3.
        QTest::addColumn<int>("selected");   // after the tap
        QTest::addColumn<QString>("route");  // after the tap
        QTest::addColumn<bool>("addButton"); // after the tap
        const QStringList all{"user_information", "company_profile", "printer", "transaction", "cash_management",
                              "user_management", "outlet", "language"};
        const QStringList appBar{"user_information", "printer", "transaction", "outlet", "language"};
        // The add button belongs to the printer pane: in landscape it appears after the printer
        // tap and stays away for transaction and language.
        QTest::newRow("desktop from the drawer, printer")
            << QSize(1920, 1080) << true << QVariant() << all << "printer" << 2 << "/setting" << true;
        QTest::newRow("desktop from the app bar, transaction")
            << QSize(1920, 1080) << true << QVariant(QVariantMap{{"isFromAppBar", true}}) << appBar << "transaction" << 3
            << "/setting" << false;
        QTest::newRow("desktop from the app bar, printer at its new row")
            << QSize(1920, 1080) << true << QVariant(QVariantMap{{"isFromAppBar", true}}) << appBar << "printer" << 2
            << "/setting" << true;
        // The shorter menu needs both the app bar argument and a desktop system. With the same
        // argument a tablet still shows all eight entries.
        QTest::newRow("tablet from the app bar keeps every entry")
            << QSize(1280, 800) << false << QVariant(QVariantMap{{"isFromAppBar", true}}) << all << "language" << 7
            << "/setting" << false;
        QTest::newRow("phone, outlet") << QSize(390, 844) << false << QVariant() << all << "outlet" << 6 << "/outlets" << false;
        // In portrait the printer opens as a page of its own, so the menu's add button stays
        // hidden although the index becomes 2.
        QTest::newRow("phone, printer") << QSize(390, 844) << false << QVariant() << all << "printer" << 2 << "/printer" << false;
    }
    void screen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, desktop);
        QFETCH(QVariant, arguments);
        QFETCH(QStringList, rows);
        QFETCH(QString, tap);
        QFETCH(int, selected);
        QFETCH(QString, route);
        QFETCH(bool, addButton);
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setWindowSize(size.width(), size.height());
        // The arguments come with the route, so the navigation has to happen before the controller
        // and the page are created.
        Navigator::instance().go(QStringLiteral("/setting"), arguments);
        SettingController *ctl = SettingController::to();
        OutletsController::to();
        FancyDrawerController::to();
        Container::instance().findOrPut<CashierController>();
        // The view is a local variable and is destroyed when the test returns, before cleanup()
        // resets the container with the controllers the page uses.
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingView.qml")));
        // The message may be built even when the view is ready, so the empty list is handled
        // first: first() needs at least one error.
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();
        const bool portrait = size.height() > size.width();
        QTRY_COMPARE(shownRows(root), rows);
        // Portrait highlights nothing; landscape starts on the user's information.
        QCOMPARE(ctl->selectedIndex(), portrait ? -1 : 0);
        QQuickItem *add = findItem(root, QStringLiteral("printerAddButton"));
        // The button must exist while hidden, because the same pointer is read again after the
        // tap.
        QVERIFY(add && !add->isVisible());

        QQuickItem *row = findItem(root, QStringLiteral("settingEntry_") + tap);
        QTest::mouseClick(&view, Qt::LeftButton, {}, row->mapToScene(QPointF(40, row->height() / 2)).toPoint());
        // The index is waited for; the route and the button must have followed by the time it has
        // changed.
        QTRY_COMPARE(ctl->selectedIndex(), selected);
        QCOMPARE(Navigator::instance().currentName(), route);
        QCOMPARE(add->isVisible(), addButton);
    }

    // The system's back key: the drawer's screen asks before the app closes and stays when told to;
    // from the order screen's app bar it returns there.
    void backKey_data()
    {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("route"); // after the back key (and "stay_on_page")
        QTest::newRow("from the drawer") << QVariant() << true << "/setting";
        QTest::newRow("from the app bar") << QVariant(QVariantMap{{"isFromAppBar", true}}) << false << "/home";
    }
    void backKey()
    {
        QFETCH(QVariant, arguments);
        QFETCH(bool, asks);
        QFETCH(QString, route);
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setWindowSize(1280, 800);
        // "/home" goes below "/setting", so that leaving the settings has a page to return to.
        Navigator::instance().go(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/setting"), arguments);
        SettingController::to();
        OutletsController::to();
        FancyDrawerController::to();
        Container::instance().findOrPut<CashierController>();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1280, 800);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingView.qml")));
        QVERIFY(view.status() == QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Key events go to the item with active focus, so the page needs it before the back key is
        // sent.
        view.rootObject()->forceActiveFocus();
        // Created after the two go() calls, so it counts just the pages pushed by the back key.
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        QTest::keyClick(&view, Qt::Key_Back);
        if (asks) {
            QTRY_COMPARE(pushed.count(), 1);
            QVERIFY(pushed.at(0).at(3).toBool()); // a dialog
            QCOMPARE(pushed.at(0).at(1).toMap().value(QStringLiteral("title")).toString(),
                     Lang::t(QStringLiteral("exit_confirmation")));
            // The signal's fifth value identifies the pushed dialog, and false answers it with
            // staying. The route must then be "/setting" again.
            Navigator::instance().answer(pushed.at(0).at(4).toInt(), false);
        }
        QTRY_COMPARE(Navigator::instance().currentName(), route);
        // Counted again after the answer: declining must not bring up a second dialog, and from
        // the app bar there must be none at all.
        QCOMPARE(pushed.count(), asks ? 1 : 0);
    }

    // In the right pane a page goes without its own app bar; its route shows it.
    void cashManagementPage_data()
    {
        QTest::addColumn<bool>("inMenu");
        QTest::newRow("in the menu") << true;
        QTest::newRow("its own route") << false;
    }
    // Finds the same cashier page in two places, inside the menu's pane or as the view's root, and
    // compares its app bar. The bar has to exist in both cases; only its visibility differs.
    void cashManagementPage()
    {
        QFETCH(bool, inMenu);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1920, 1080);
        SettingController *ctl = SettingController::to();
        OutletsController::to();
        FancyDrawerController::to();
        Container::instance().findOrPut<CashierController>();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1920, 1080);
        view.setSource(QUrl(inMenu ? QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingView.qml")
                                   : QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingCashierView.qml")));
        QVERIFY(view.status() == QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();
        if (inMenu)
            ctl->selectedItems(4, false);
        QQuickItem *cash = nullptr;
        // In the menu the page appears some time after the selection, so each try searches again
        // and stores what it finds. On its own route the root already is the page.
        QTRY_VERIFY((cash = inMenu ? findItem(root, QStringLiteral("settingCashierView")) : root) && cash->isVisible());
        QQuickItem *bar = findItem(cash, QStringLiteral("appBar"));
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), !inMenu);
    }
};

QTEST_MAIN(TestSettingView)
#include "tst_settingview.moc"
