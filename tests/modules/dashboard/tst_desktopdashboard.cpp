// The desktop dashboard and the layout chooser offscreen over a staged dashboard controller, the
// shared daily-sales chart's data, and the open-cashier hint's state on the real controller.
#include "modules/dashboard/dashboardscontroller.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "grantedrights.h"
#include "quickitems.h"
#include "recordingcart.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Loads the real QML screens from the linked-in modules into a window and checks them against a
// dashboard controller whose figures each test sets by hand. Before each test row init() registers
// a fresh staged controller, and cleanup() takes down the window, then the rights and the shared
// instances. Tests stage figures, call show(), find items by object name, then tap or press keys
// and read both the items and the controller. The later hint tests and the splash test also use
// the real controller. Instances such as Navigator, Container, Device and RawKeyboard are
// process-wide, so what a test needs must be set before show() or before the hint is offered.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CloseCashierPlugin)

namespace {
// Base address of the dashboard module's files inside the program's resources; tests append a file
// name to it.
const QString kModule = QStringLiteral("qrc:/qt/qml/NeltoPos/Dashboard/");

// The figures a screen shows, set directly; a period change loads nothing.
class StagedDashboards : public DashboardsController
{
public:
    // Gives the sales figures and the shift in one step. Without an open shift the status is an
    // empty string, which replaces any shift staged earlier.
    void stage(double totalSales, int transactions, bool shiftOpen)
    {
        m_totalSales = totalSales;
        m_transactionCount = transactions;
        CashierManagement shift;
        shift.status = shiftOpen ? QStringLiteral("on_process") : QString();
        setCashierManagement(shift);
        // Sent last, because directly connected listeners run during the emit and must already
        // find all the new values.
        emit dashboardSection();
    }
    void setDaily(const QVariantList &entries)
    {
        m_dailySalesEntries = entries;
        emit dashboardSection();
    }
    // The layer wanted (no shift, cash management on) and the hint offered, as a reload does.
    void offerHint()
    {
        // The layer's flag is set by hand because no load runs here. createCMOverlay() offers the
        // hint only on "/home", so a test must put that route in place and give the overlay
        // context before calling this.
        m_isShowCashOverlay = true;
        createCMOverlay();
    }
    void setInfoBarHidden(bool hidden)
    {
        m_hideInfoBar = hidden;
        emit dashboardSection();
    }

protected:
    // Ends at once without a query, so a changed period or a tapped arrow cannot overwrite the
    // staged figures.
    QCoro::Task<> loadPeriod() override { co_return; }
};

// The amount is a QVariant so that an invalid one can stand for a day without an amount, which is
// different from an amount of 0.
QVariantMap day(const QString &date, const QVariant &amount)
{
    return {{"date", date}, {"total_amount", amount}};
}

// isVisible() takes the parents into account, so an item inside a hidden pane counts as not shown.
// A null item gives false as well, so a negative check also holds for an item that has not been
// created.
bool shown(QQuickItem *item)
{
    return item && item->isVisible();
}
} // namespace

// Qt Test runs the private slots as tests, feeds each one from the slot of the same name ending in
// _data, and calls init() and cleanup() around every row. State therefore does not carry over from
// row to row except through the members and the process-wide instances.
class TestDesktopDashboard : public QObject
{
    Q_OBJECT
private:
    // Declared first and so destroyed last: the folder holding the preferences, the database and
    // the host file outlasts the other members.
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // AccessRights gets a pointer to this member, so it has to live for the whole run; cleanup()
    // withdraws the pointer after each row.
    GrantedRights m_rights;
    // Handed to the container in init() and never deleted here. It is replaced before each row, so
    // no pointer to it may be kept between tests.
    StagedDashboards *m_dashboards = nullptr;
    // Each show() replaces the window and its engine, which ends the life of items found in the
    // earlier one.
    std::unique_ptr<QQuickView> m_view;

    // One file of the module (or a host of the test's own) in a 1920 x 1080 window.
    QQuickItem *show(const QUrl &url, QSize size = QSize(1920, 1080))
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root item takes the window's size, so the size passed to show() is what the layout
        // is given.
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(url);
        // Local and resource files load synchronously, so the status is final here. A QML error is
        // printed and turned into null, which the caller's QVERIFY reports as a failure.
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->show();
        // Waits until the window is really on display, as clicks and visibility checks are made
        // straight after show() returns.
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        return m_view->rootObject();
    }
    // Searches the current window anew on each call, so items created late by the QML are found
    // once they exist. Needs a successful show() first.
    QQuickItem *item(const QString &name) const { return findItem(m_view->rootObject(), name); }
    void tap(const QString &name)
    {
        QQuickItem *target = item(name);
        // On failure this returns from the helper only; the test is marked as failed while its
        // body goes on to the next line.
        QVERIFY2(target, qPrintable(name));
        // Scene coordinates equal window coordinates in a QQuickView, so the click lands in the
        // middle of the item wherever it is nested.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    void pressEnter()
    {
        // Goes straight to the keyboard singleton instead of sending a window event. The release
        // follows the press so that the key is not left held for the next press.
        RawKeyboard::instance()->handleKey(true, Qt::Key_Return, false);
        RawKeyboard::instance()->handleKey(false, Qt::Key_Return, false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The preferences and the database are pointed at the temporary folder before any test
        // uses them, which keeps the user's own data out of the run.
        Preferences::setInstanceFile(m_dir.filePath("prefs.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
        // Fixed because later checks compare English text, such as the day label "Dec 26".
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // Puts the dashboard and the cashier sheet in one window, which the Enter test needs to
        // move the focus between them. The aliases let C++ reach both objects as properties of the
        // root. The file is written out in full when the QFile goes out of scope.
        QFile host(m_dir.filePath("withsheet.qml"));
        QVERIFY(host.open(QIODevice::WriteOnly));
        host.write("import QtQuick\n"
                   "import NeltoPos.Dashboard\n"
                   "import NeltoPos.CloseCashier\n"
                   "Item {\n"
                   "    property alias dashboard: d\n"
                   "    property alias sheet: s\n"
                   "    LandscapeDashboard { id: d; anchors.fill: parent }\n"
                   "    ModalCashierManagement { id: s }\n"
                   "}\n");
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        AccessRights::install(&m_rights);
        m_rights.set({{"sales.invoices.list", true}});
        // Created only after the container was reset, so the reset cannot drop the new controller.
        m_dashboards = new StagedDashboards;
        // Registered under the base type, so that asking the container for a DashboardsController
        // yields the staged one.
        Container::instance().put<DashboardsController>(m_dashboards);
        // The starting point is a full-size desktop; tests about tablets and phones override both
        // values before they call show().
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1920, 1080);
    }
    void cleanup()
    {
        // The window goes first because its bindings still refer to the rights and the controller
        // taken away in the next lines.
        m_view.reset();
        AccessRights::install(nullptr);
        Container::instance().reset();
        Navigator::instance().reset();
        RawKeyboard::instance()->clearHeld();
    }
    // The database file lies in m_dir, so it is closed before the folder is removed along with the
    // test object.
    void cleanupTestCase() { DBProvider::db().close(); }

    // ---- the layout chooser --------------------------------------------------------------------

    // Wider than tall: the desktop layout on a desktop system, the tablet one elsewhere; a square
    // or taller screen shows the portrait layout on any system.
    void chooser_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("layout");
        // This row and the next fix the boundary: 1000 x 1000 is not wider than tall and gives the
        // portrait layout, while 1001 x 1000 already gives the landscape one.
        QTest::newRow("desktop, square") << QSizeF(1000, 1000) << true << "PortraitDashboard";
        QTest::newRow("desktop, a pixel wider") << QSizeF(1001, 1000) << true << "LandscapeDashboard";
        QTest::newRow("desktop, full screen") << QSizeF(1920, 1080) << true << "LandscapeDashboard";
        QTest::newRow("desktop, taller than wide") << QSizeF(800, 1280) << true << "PortraitDashboard";
        QTest::newRow("tablet") << QSizeF(1280, 800) << false << "DashboardLandscape";
        QTest::newRow("tablet, square") << QSizeF(800, 800) << false << "PortraitDashboard";
        QTest::newRow("phone") << QSizeF(390, 844) << false << "PortraitDashboard";
    }
    void chooser()
    {
        QFETCH(QSizeF, screen);
        QFETCH(bool, desktop);
        QFETCH(QString, layout);
        // Set before the QML is loaded, so the first choice of layout already sees the right
        // system and size. The window below gets the same size as the device.
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setWindowSize(screen.width(), screen.height());
        QQuickItem *root = show(QUrl(kModule + "DashboardTablet.qml"), screen.toSize());
        QVERIFY(root);
        QCOMPARE(root->property("layoutName").toString(), layout);
        auto *shownLayout = root->property("layout").value<QQuickItem *>();
        // Checks the layout really created and not just the reported name: only the desktop layout
        // may carry this object name, so both sides must be true together or false together.
        QCOMPARE(shownLayout && shownLayout->objectName() == u"landscapeDashboard", layout == u"LandscapeDashboard");
    }

    // Each layout raises only the actions it is handed.
    void actionsByLayout_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("raised");
        QTest::newRow("desktop orders") << true << QSizeF(1920, 1080) << "order" << true;
        QTest::newRow("desktop picks a period") << true << QSizeF(1920, 1080) << "periodPicker" << true;
        // Uses the same action name as the first row, so the pair shows that the layout, not the
        // name, decides whether "order" is raised.
        QTest::newRow("tablet does not order") << false << QSizeF(1280, 800) << "order" << false;
        QTest::newRow("tablet best selling") << false << QSizeF(1280, 800) << "bestSelling" << true;
        QTest::newRow("portrait has no best selling") << false << QSizeF(390, 844) << "bestSelling" << false;
        QTest::newRow("portrait has no promotions") << true << QSizeF(800, 1280) << "promo" << false;
        QTest::newRow("portrait stock info") << false << QSizeF(390, 844) << "stockInfo" << true;
    }
    void actionsByLayout()
    {
        QFETCH(bool, desktop);
        QFETCH(QSizeF, screen);
        QFETCH(QString, action);
        QFETCH(bool, raised);
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setWindowSize(screen.width(), screen.height());
        QQuickItem *root = show(QUrl(kModule + "DashboardTablet.qml"), screen.toSize());
        QVERIFY(root);
        // The "2" is the prefix that the SIGNAL() macro would add; it is written out because the
        // name is known only at run time. "order" becomes "2order()".
        QSignalSpy spy(root, QByteArray("2") + action.toLatin1() + "()");
        // Invalid if the root declares no such signal. A row expecting 0 therefore means that the
        // signal exists but was held back, not that its name is misspelt.
        QVERIFY(spy.isValid());
        // Called by name because the function is written in QML, whose untyped parameter is passed
        // as a QVariant. The call is direct, so the count can be read on the next line without
        // waiting.
        QMetaObject::invokeMethod(root, "forward", Q_ARG(QVariant, action));
        QCOMPARE(spy.count(), raised ? 1 : 0);
    }

    // ---- the desktop layout ----------------------------------------------------------------------

    // What the left pane shows by the open shift and the chosen view.
    void viewTable_data()
    {
        QTest::addColumn<bool>("shiftOpen");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("secondBar");
        QTest::addColumn<bool>("tiles");
        QTest::addColumn<bool>("shiftBoxes");
        // The rows follow four rules: tabs exactly with an open shift, the second bar exactly with
        // "custom", the shift boxes only with an open shift on "ongoing", and the tiles in the
        // three other cases.
        QTest::newRow("open shift, ongoing") << true << "ongoing" << true << false << false << true;
        QTest::newRow("open shift, custom") << true << "custom" << true << true << true << false;
        QTest::newRow("no shift, ongoing") << false << "ongoing" << false << false << true << false;
        // "custom" chosen and the shift closed since: the period bar twice.
        QTest::newRow("no shift, custom") << false << "custom" << false << true << true << false;
    }
    void viewTable()
    {
        QFETCH(bool, shiftOpen);
        QFETCH(QString, view);
        QFETCH(bool, tabs);
        QFETCH(bool, secondBar);
        QFETCH(bool, tiles);
        QFETCH(bool, shiftBoxes);
        // Any warning, such as a failed QML binding, fails the row. It must come before show() to
        // catch warnings raised while loading.
        QTest::failOnWarning(QRegularExpression(".*"));
        // Figures and view are set before the window exists, so the first evaluation is already
        // right and plain comparisons are enough.
        m_dashboards->stage(1000, 3, shiftOpen);
        m_dashboards->onChangeTrxType(view);
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        QCOMPARE(shown(item("dashboardTabs")), tabs);
        // The header holds either the tabs or a period bar, so the bar is expected exactly when
        // the tabs are not.
        QCOMPARE(shown(item("headerPeriodBar")), !tabs);
        QCOMPARE(shown(item("bodyPeriodBar")), secondBar);
        QCOMPARE(shown(item("periodTiles")), tiles);
        QCOMPARE(shown(item("salesTile")), tiles);
        QCOMPARE(shown(item("transactionTile")), tiles);
        QCOMPARE(shown(item("shiftBoxes")), shiftBoxes);
        QCOMPARE(shown(item("paymentTypeCard")), shiftBoxes);
        QVERIFY(shown(item("salesChartCard")));
    }

    // The tabs switch the view in the shared controller.
    void tabsChooseTheView()
    {
        m_dashboards->stage(0, 0, true);
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        tap("dashboardTab_custom");
        // The controller changes within the click itself, so it is compared at once, while the
        // pane that follows it is polled.
        QCOMPARE(m_dashboards->isOngoingTransaction(), false);
        QTRY_VERIFY(shown(item("periodTiles")));
        tap("dashboardTab_ongoing");
        QCOMPARE(m_dashboards->isOngoingTransaction(), true);
        QTRY_VERIFY(shown(item("shiftBoxes")));
    }

    // The open shift's boxes and payment types: cash and the rest apart, one row per method and a
    // doughnut beside them; without sales the empty picture.
    void shiftFigures()
    {
        // The name also serves as the id, so two sales called "Tunai" belong to the same payment
        // method.
        const auto sale = [](const char *type, const char *name, double amount) {
            return QJsonObject{{"payment_method", QJsonObject{{"id", name}, {"type", type}, {"name", name}}}, {"amount", amount}};
        };
        m_dashboards->stage(0, 0, true);
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        QVERIFY(shown(item("paymentEmpty")));
        // The doughnut's holder always exists; its "item" stays null until there are sales to
        // draw.
        QVERIFY(!item("paymentDoughnut")->property("item").value<QObject *>());

        // Cash adds up to 30000 + 5000 = 35000 from two sales of one method, and the "edc" sale
        // leaves 10000 for the other box.
        const CashierManagement shift = CashierManagement::fromJson(QJsonObject{
            {"status", "on_process"},
            {"sales_amount", QJsonArray{sale("cash", "Tunai", 30000), sale("edc", "QRIS", 10000), sale("cash", "Tunai", 5000)}}});
        // The window is already open, so this also checks that the empty state gives way to
        // figures arriving later.
        m_dashboards->setCashierManagement(shift);
        m_dashboards->getSummaryPaymentTypes(shift);
        QTRY_VERIFY(shown(item("paymentRows")));
        QVERIFY(!shown(item("paymentEmpty")));
        QCOMPARE(item("cashBox")->property("total").toDouble(), 35000.0);
        QCOMPARE(item("nonCashBox")->property("total").toDouble(), 10000.0);
        QTRY_VERIFY(item("paymentDoughnut")->property("item").value<QObject *>());
    }

    // The sales tile counts to the amount rounded half away from zero; without the right a lock,
    // and the number of sales stays.
    void salesTile_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<double>("counted");
        QTest::newRow("a half rounds up") << 1234.5 << true << 1235.0;
        QTest::newRow("below a half") << 1234.49 << true << 1234.0;
        // Separates rounding away from zero from JavaScript's Math.round, which would turn -1234.5
        // into -1234.
        QTest::newRow("a refund's half rounds down") << -1234.5 << true << -1235.0;
        // The last value is not compared in this row, as the count is expected to be hidden.
        QTest::newRow("without the right") << 1234.5 << false << 0.0;
    }
    void salesTile()
    {
        QFETCH(double, total);
        QFETCH(bool, granted);
        QFETCH(double, counted);
        m_rights.set({{"sales.invoices.list", granted}});
        // Starts from zero and stages the real total only after the window is open, so the tile
        // has to count up to it.
        m_dashboards->stage(0, 0, false);
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        m_dashboards->stage(total, 7, false);
        QTRY_COMPARE(shown(item("salesLock")), !granted);
        QCOMPARE(shown(item("salesCount")), granted);
        if (granted) {
            // "count" is the target and is right as soon as the tile shows; "shown" is the number
            // on its way there and needs polling.
            QCOMPARE(item("salesCount")->property("count").toDouble(), counted);
            QTRY_COMPARE(item("salesCount")->property("shown").toDouble(), counted);
        }
        // Checked in every row, with or without the right: the number of sales is not covered by
        // the lock.
        QVERIFY(shown(item("transactionCount")));
        QTRY_COMPARE(item("transactionCount")->property("shown").toDouble(), 7.0);
    }

    // The arrows step the period, except while a newly chosen one is still loading.
    void arrows_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("offset");
        QTest::newRow("loaded") << false << 1;
        QTest::newRow("still loading") << true << 0;
    }
    void arrows()
    {
        QFETCH(bool, loading);
        QFETCH(int, offset);
        // The qualified name calls ReportPeriod's own version, even if a derived class declares
        // one of the same name. waitTask() lets the daily period settle before the arrows step
        // from it.
        waitTask(m_dashboards->ReportPeriod::getSelectedTime(Lang::t("daily"), "day", {}));
        m_dashboards->stage(0, 0, false);
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        // Set by hand, since the staged load finishes at once and would leave no loading state to
        // test.
        m_dashboards->setLoading(loading);
        tap("dashboardNext");
        // When loaded the offset goes 0, 1 and back to 0; while loading both taps are ignored and
        // it stays 0.
        QTRY_COMPARE(m_dashboards->dayOffset(), offset);
        tap("dashboardBefore");
        QTRY_COMPARE(m_dashboards->dayOffset(), 0);
        // Lets both step flags fall before the window and the controller are taken down.
        QTRY_VERIFY(!m_dashboards->isAfter() && !m_dashboards->isBefore());
    }

    // Enter starts selling anywhere on the dashboard, but not while the cashier sheet's cash field
    // has the focus; once the sheet is closed Enter starts selling again.
    void enterStartsSelling_data()
    {
        QTest::addColumn<bool>("fieldFocused");
        QTest::addColumn<int>("orders");
        QTest::newRow("on the dashboard") << false << 1;
        QTest::newRow("typing the opening balance") << true << 0;
    }
    void enterStartsSelling()
    {
        QFETCH(bool, fieldFocused);
        QFETCH(int, orders);
        RecordingCart::install();
        m_dashboards->stage(0, 0, false);
        // The host is a plain file in the temporary folder, hence a local address; its imports are
        // still found through the import path added in show().
        QQuickItem *root = show(QUrl::fromLocalFile(m_dir.filePath("withsheet.qml")));
        QVERIFY(root);
        QObject *dashboard = root->property("dashboard").value<QObject *>();
        QObject *sheet = root->property("sheet").value<QObject *>();
        QVERIFY(dashboard && sheet);
        // A key sent before the shortcut listens would be lost, and the count would wrongly stay
        // at 0.
        QTRY_VERIFY(item("startSellingShortcut")->property("listening").toBool());
        if (fieldFocused) {
            QVERIFY(QMetaObject::invokeMethod(sheet, "open"));
            // The field gets the focus only once the sheet has finished opening.
            QTRY_VERIFY(sheet->property("opened").toBool());
            auto *field = sheet->property("input").value<QQuickItem *>();
            QVERIFY(field);
            field->forceActiveFocus();
            // The controller's flag must have followed the focus before Enter is pressed, because
            // the press is judged at once.
            QTRY_VERIFY(m_dashboards->cashFocus());
        }
        // The signal is declared in QML and has no C++ member to point to, so it is named as text.
        QSignalSpy order(dashboard, SIGNAL(order()));
        pressEnter();
        QCOMPARE(order.count(), orders);
        if (fieldFocused) {
            QVERIFY(QMetaObject::invokeMethod(sheet, "close"));
            QTRY_VERIFY(!sheet->property("visible").toBool());
        }
        // Waits for the flag itself, not just for the sheet to vanish, since Enter must work again
        // from here.
        QTRY_VERIFY(!m_dashboards->cashFocus());
        pressEnter();
        // The spy keeps counting from the first press: 1 becomes 2 on the dashboard, and 0 becomes
        // 1 after typing.
        QCOMPARE(order.count(), orders + 1);
    }

    // The information bar follows the controller's flag.
    void infoBar()
    {
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        QVERIFY(shown(item("dashboardInfoBar")));
        // Changed with the window already open, so the bar has to react to the signal and not just
        // read the flag at start.
        m_dashboards->setInfoBarHidden(true);
        QTRY_VERIFY(!shown(item("dashboardInfoBar")));
    }

    // ---- the daily-sales chart ----------------------------------------------------------------------

    // One column per entry at its day; a day without an amount keeps its place but draws nothing;
    // no entries show the empty state, whose button on the desktop starts selling.
    void chartColumns()
    {
        m_dashboards->stage(0, 0, false);
        QVERIFY(show(QUrl(kModule + "LandscapeDashboard.qml")));
        QQuickItem *chart = item("dailySalesChart");
        QVERIFY(chart);
        QVERIFY(shown(item("dailySalesEmpty")));
        QSignalSpy order(m_view->rootObject(), SIGNAL(order()));
        tap("createNewTransaction");
        QCOMPARE(order.count(), 1);

        m_dashboards->setDaily({day("2026-12-28", 150000)});
        // The drawing is absent while there are no entries, so the lookup is repeated until it
        // exists.
        QTRY_VERIFY(item("dailySalesChartView"));
        QVERIFY(!shown(item("dailySalesEmpty")));
        QCOMPARE(chart->property("columns").toList().size(), 1);

        // Replaces the one-day answer with three days, the middle one without an amount, while the
        // same chart stays open.
        m_dashboards->setDaily({day("2026-12-26", 1000), day("2026-12-27", QVariant()), day("2026-12-28", 2500)});
        const QVariantList columns = chart->property("columns").toList();
        QCOMPARE(columns.size(), 3);
        // Null and not 0, so the gap can be told from a day that sold nothing.
        QVERIFY(columns.at(1).toMap().value("value").isNull());
        const double dayMs = 24 * 3600 * 1000.0;
        // The outer columns must be two days, 172800000 ms, apart; dropping the empty middle day
        // must not pull them together.
        QCOMPARE(columns.at(2).toMap().value("x").toDouble() - columns.at(0).toMap().value("x").toDouble(), 2 * dayMs);
        // From 0 past the highest column.
        const QVariantList ticks = chart->property("valueTicks").toList();
        QCOMPARE(ticks.first().toDouble(), 0.0);
        QVERIFY(ticks.last().toDouble() >= 2500);
        // The axes drawn carry this answer's labels only, not the last answer's.
        QObject *view = item("dailySalesChartView");
        auto *values = view->property("valueAxis").value<QObject *>();
        auto *days = view->property("dayAxis").value<QObject *>();
        QVERIFY(values && days);
        QCOMPARE(values->property("categoriesLabels").toStringList(), chart->property("valueLabels").toStringList());
        // The previous answer had the single label "Dec 28"; if old labels were kept, it would
        // appear twice here.
        QCOMPARE(days->property("categoriesLabels").toStringList(), (QStringList{"Dec 26", "Dec 27", "Dec 28"}));

        m_dashboards->setDaily({});
        QTRY_VERIFY(shown(item("dailySalesEmpty")));
    }

    // The value axis in the English compact currency with the company's symbol.
    void compactCurrency_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        // A letter symbol such as "Rp" is followed by a space, while "$" stands directly before
        // the number.
        QTest::newRow("zero") << 0.0 << "Rp" << "Rp 0";
        QTest::newRow("below a thousand") << 999.0 << "Rp" << "Rp 999";
        QTest::newRow("thousands") << 1500.0 << "Rp" << "Rp 1.5K";
        // Fractions are cut to two significant digits, so 12345 gives 12K, but whole digits are
        // kept, so 250000 gives 250K. 999999 rounds to 1000K and so moves up to 1M.
        QTest::newRow("two significant digits") << 12345.0 << "Rp" << "Rp 12K";
        QTest::newRow("hundreds of thousands") << 250000.0 << "Rp" << "Rp 250K";
        QTest::newRow("millions, a sign symbol") << 1000000.0 << "$" << "$1M";
        QTest::newRow("rounding up to the next unit") << 999999.0 << "$" << "$1M";
        QTest::newRow("billions") << 2500000000.0 << "$" << "$2.5B";
    }
    void compactCurrency()
    {
        QFETCH(double, value);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        QQuickItem *chart = show(QUrl(kModule + "DailySalesChart.qml"), QSize(600, 300));
        QVERIFY(chart);
        QVariant out;
        // A QML function without types takes and returns QVariants, so the result and both
        // arguments are passed as such.
        QVERIFY(QMetaObject::invokeMethod(chart, "compactCurrency", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, value),
                                          Q_ARG(QVariant, symbol)));
        QCOMPARE(out.toString(), text);
    }

    // ---- the shared controller ---------------------------------------------------------------------

    // The controller registered under the splash goes with it: home, registering after the splash
    // was replaced, gets a live one that stays.
    void sharedControllerOutlivesTheSplash()
    {
        Container &c = Container::instance();
        // Drops the staged controller from init(), so that DashboardsController::to() has to
        // register a new one under the current scope.
        c.reset();
        c.setCurrentScope("splash");
        // A QPointer turns null when its object is destroyed, which lets the checks below tell a
        // live controller from a deleted one.
        QPointer<DashboardsController> early = DashboardsController::to();
        // Marked before home asks: from here on, to() must not hand out the controller that will
        // go with the splash.
        c.markScopeForRemoval("splash");
        c.setCurrentScope("home");
        QPointer<DashboardsController> home = DashboardsController::to();
        QVERIFY(home);
        QVERIFY(home != early);
        c.closeScope("splash");
        // Closing the splash may destroy only what was registered under it; the next check makes
        // sure later callers still get home's controller.
        QVERIFY(home);
        QCOMPARE(DashboardsController::to(), home.data());
        // Puts the scope back, so later tests do not register their objects under "home".
        c.setCurrentScope(QString());
    }

    // ---- the open-cashier hint -------------------------------------------------------------------

    // The bubble goes above the button when the probe point lies below half of the screen under the
    // status bar and the app bar.
    void hintSide_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("side");
        // Both halves are (height - 50) / 2, giving 425 and 825. The probe point lies between
        // them, so the two rows fall on opposite sides.
        QTest::newRow("900 high: half 425, probe below") << 900.0 << "top";
        QTest::newRow("1700 high: half 825, probe above") << 1700.0 << "bottom";
    }
    void hintSide()
    {
        QFETCH(double, height);
        QFETCH(QString, side);
        DashboardsController c;
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().replace("/home");
        // The height has to be known before the hint is created, because the side is worked out at
        // that moment.
        c.setOverlayContext(height, 0, 0);
        c.createCMOverlay();
        QVERIFY(c.isHintShown());
        QCOMPARE(c.overlayPosition(), side);
    }

    // Only on "/home"; never a second one while one is held; once tapped away none while the
    // controller lives; the layer taken away lets the next offer show one again.
    void hintLifetime()
    {
        DashboardsController c;
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute("/order", QUrl(QStringLiteral("qrc:/none.qml")));
        c.setOverlayContext(900, 0, 0);
        Navigator::instance().replace("/order");
        c.createCMOverlay();
        QVERIFY(!c.isHintShown());

        Navigator::instance().replace("/home");
        c.createCMOverlay();
        QVERIFY(c.isHintShown());
        c.setOverlayContext(1700, 0, 0);
        c.createCMOverlay();
        // At 1700 a new hint would read "bottom"; the side still being "top" proves that the first
        // one was kept.
        QCOMPARE(c.overlayPosition(), QStringLiteral("top"));

        c.clearOverlay();
        QVERIFY(!c.isHintShown());
        c.createCMOverlay();
        QVERIFY(c.isHintShown());
        // After clearing, the hint is made afresh and uses the height of 1700 given earlier.
        QCOMPARE(c.overlayPosition(), QStringLiteral("bottom"));

        c.dismissHint();
        QVERIFY(!c.isHintShown());
        // Unlike in the step before, clearing does not bring the hint back: the dismissal outlasts
        // the layer.
        c.clearOverlay();
        c.createCMOverlay();
        QVERIFY(!c.isHintShown());
    }

    // A reload without a shift and with cash management on offers the layer and the hint; the layer
    // cleared, the next such reload offers them again; an open shift offers nothing.
    void hintAfterReloads()
    {
        // The office starts with an empty list of shifts, so the first reload finds no open one.
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}},
                               SignedInUser{.outlet = QStringLiteral(R"({"id":"d1","name":"Pusat"})")}));
        Preferences *prefs = Preferences::instance();
        prefs->setString("userRole", R"({"id":"r1","name":"Admin Toko"})");
        prefs->setBool("setOpeningAndClosingBalance", true);
        Navigator::instance().reset();
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        // The hint is offered only on "/home", so the route must be current before the first
        // reload.
        Navigator::instance().replace("/home");
        DashboardsController c;
        c.setOverlayContext(1080, 0, 0);
        QueryParam q;
        q.page = 1;
        q.perPage = 10;
        waitTask(c.get(q));
        QVERIFY(c.isShowCashOverlay());
        QVERIFY(c.isHintShown());

        c.clearOverlay();
        QVERIFY(!c.isShowCashOverlay());
        QVERIFY(!c.isHintShown());
        waitTask(c.get(q));
        QVERIFY(c.isShowCashOverlay());
        QVERIFY(c.isHintShown());

        m_office->insert(SignedInOffice::kSlug, "shift_managements",
                         QJsonObject{{"id", "sh1"}, {"status", "on_process"}, {"date", "2026-12-28"}, {"time", "08:00:00"}});
        // Takes away what the second reload offered, so the checks below show that this reload
        // offers nothing by itself.
        c.clearOverlay();
        waitTask(c.get(q));
        QVERIFY(c.isCashierOpen());
        QVERIFY(!c.isShowCashOverlay());
        QVERIFY(!c.isHintShown());
    }

    // The layer's taps: the bubble goes alone, a tap on the layer takes both away.
    void hintTaps_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("layer");
        QTest::addColumn<bool>("bubble");
        // Tapping the bubble leaves the layer up, while tapping the layer removes the layer and
        // the bubble together.
        QTest::newRow("the bubble") << "cashHintBubble" << true << false;
        QTest::newRow("the layer") << "cashVeil" << false << false;
    }
    void hintTaps()
    {
        QFETCH(QString, target);
        QFETCH(bool, layer);
        QFETCH(bool, bubble);
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().replace("/home");
        // The same height as the window opened below, so the side chosen by the controller fits
        // what is drawn.
        m_dashboards->setOverlayContext(1080, 0, 0);
        m_dashboards->offerHint();
        QVERIFY(show(QUrl(kModule + "DashboardCashManagement.qml")));
        QVERIFY(shown(item("cashHintBubble")));
        // The nip points down at the button under a bubble placed above it.
        QCOMPARE(item("cashHintNip")->property("position").toString(), QStringLiteral("top"));
        // The nip's lower edge may reach 1080 - 96 = 984 at most; the half pixel allows for
        // rounding.
        QVERIFY(item("cashHintNip")->mapToScene(QPointF(0, item("cashHintNip")->height())).y() <= 1080 - 96 + 0.5);
        tap(target);
        QCOMPARE(m_dashboards->isHintShown(), bubble);
        QCOMPARE(shown(item("cashHintBubble")), bubble);
        QCOMPARE(m_dashboards->isShowCashOverlay(), layer);
    }

    // On a phone narrower than the bubble's 518 the bubble stays on the screen.
    void hintFitsAPhone()
    {
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().replace("/home");
        m_dashboards->setOverlayContext(844, 0, 0);
        m_dashboards->offerHint();
        QVERIFY(show(QUrl(kModule + "DashboardCashManagement.qml"), QSize(390, 844)));
        QQuickItem *bubble = item("cashHintBubble");
        QVERIFY(shown(bubble));
        const QPointF left = bubble->mapToScene(QPointF(0, 0));
        // Both edges are checked: a bubble still 518 wide would end at 518 when starting at 0, far
        // past 390, and moving it left would break the first check.
        QVERIFY(left.x() >= 0);
        QVERIFY(left.x() + bubble->width() <= 390);
    }
};

int main(int argc, char **argv)
{
    // The charts draw on the widgets application.
    QApplication app(argc, argv);
    // Created after the application and destroyed before it, so that a window left in the test
    // object never outlives the application.
    TestDesktopDashboard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktopdashboard.moc"
