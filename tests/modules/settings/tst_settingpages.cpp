// The barcode settings, bill preview and language pages as a user meets them: what each shows
// for the device and the state, and what a tap changes.
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/barcodesettingcontroller.h"
#include "modules/settings/controllers/settinglanguagecontroller.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "unreachable.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Loads each settings page from its QML module in a real window, finds its items by name, clicks
// them, and checks both the items and the controllers or singletons behind them. show() gives
// Device the window size before it creates the view, and a test picks the system and the
// reachability before that. Controllers live in the Container and a test's view is a local
// variable, so the view is gone before cleanup() resets the container. The static QML plugins have
// to be imported here for the pages' modules to be linked in.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)

namespace {
const QString kPages = QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/");

// Takes null as "hidden", so an item that the page has not created and one it hides compare alike.
// isVisible() also covers the parents: an item in a hidden parent counts as hidden.
QString shown(QQuickItem *item)
{
    return item && item->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

QString fileOf(QQuickItem *image)
{
    // Keeps the last part of the address only, so the picture's folder does not matter. The item
    // must exist.
    return image->property("source").toUrl().fileName();
}

void click(QQuickView &view, QQuickItem *item)
{
    // A failed QVERIFY leaves this helper but not the calling test: the test is marked as failed
    // and its next line still runs.
    QVERIFY(item);
    // Clicks the middle of the item in window coordinates. An item of 100 by 40 whose corner is at
    // (20, 200) in the scene is hit at (70, 220).
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}
} // namespace

class TestSettingPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SignedInOffice m_office;

    void setReachable(bool on)
    {
        // Only the address changes; the office keeps running, so a test can go from offline to
        // online in the middle of a page's life.
        const QString address = on ? QStringLiteral("127.0.0.1:%1").arg(m_office->port()) : unreachableAddress();
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
    }

    // The page of that file in a window of that size; null (and a failure) when it does not load.
    std::unique_ptr<QQuickView> show(const QString &file, QSize size)
    {
        // Comes before the page is created, so its bindings see the right window size from their
        // first evaluation.
        Device::instance()->setWindowSize(size.width(), size.height());
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root item follows the window, which makes the size given here the size the page lays
        // itself out in.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl(kPages + file));
        if (view->status() != QQuickView::Ready) {
            // The QML errors are printed here because the caller only sees null, and its
            // QVERIFY(view) cannot tell the reason.
            qWarning() << view->errors();
            return nullptr;
        }
        view->show();
        // A window that is not yet exposed may not have been laid out, and the clicks depend on
        // final positions.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folder has to be set before the first use of the database, so that its files land in
        // the temporary directory.
        DBProvider::setDatabaseFolder(m_dir.path());
    }

    void init()
    {
        const QJsonObject outlet{{"id", "o1"}, {"name", "Pusat"}};
        SignedInOffice::User user;
        // The signed-in user carries the outlet as JSON text, and the office's departments hold
        // the same object, so both sides agree on "o1".
        user.outlet = QString::fromUtf8(QJsonDocument(outlet).toJson(QJsonDocument::Compact));
        QVERIFY(m_office.start(QJsonObject{{"departments", QJsonArray{outlet}}}, user));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        ConnectivityController::to()->setConnected(true);
        setReachable(true);
    }

    void cleanup()
    {
        // These singletons outlive a test. Without the resets the next row would find the
        // controllers and the route of this one, and without the last line the system chosen by a
        // tablet or phone row.
        Navigator::instance().reset();
        Container::instance().reset();
        Device::instance()->setDesktopSystem(true);
    }

    void cleanupTestCase()
    {
        // The database is closed while its folder still exists; m_dir removes the folder when the
        // test object is destroyed.
        DBProvider::db().close();
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), QString());
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }

    // ---- bill preview -------------------------------------------------------------------------

    void billFormats_data()
    {
        // Each tap is the end of an object name: "Simple" is clicked as "tapSimple".
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("heads"); // simple head, complete head, "Date : " line
        QTest::addColumn<int>("socialRows");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("neither chosen") << QStringList{} << "" << QStringList{"hidden", "hidden", "hidden"} << 0
                                        << QStringList{"icon_simple_not.png", "icon_complete_not.png"};
        QTest::newRow("simple") << QStringList{"Simple"} << "simple" << QStringList{"shown", "hidden", "hidden"} << 0
                                << QStringList{"icon_simple_active.png", "icon_complete_not.png"};
        // Two taps in both orders show that the last one decides and that nothing of the first
        // remains: the simple head goes away again, and the four social rows do too in the
        // opposite order.
        QTest::newRow("simple, then complete")
            << QStringList{"Simple", "Complete"} << "complete" << QStringList{"hidden", "shown", "shown"} << 4
            << QStringList{"icon_simple_not.png", "icon_complete_active.png"};
        QTest::newRow("complete, then simple")
            << QStringList{"Complete", "Simple"} << "simple" << QStringList{"shown", "hidden", "hidden"} << 0
            << QStringList{"icon_simple_active.png", "icon_complete_not.png"};
    }
    void billFormats()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, format);
        QFETCH(QStringList, heads);
        QFETCH(int, socialRows);
        QFETCH(QStringList, pictures);
        OutletsController &outlets = OutletsController::to();
        auto view = show(QStringLiteral("BillPreview.qml"), QSize(390, 844));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        // The format choice is below the receipt, which grows with the format: scrolled to the end
        // before each tap, once the layout has settled.
        QQuickItem *scroller = findItem(root, "billScroller");
        // Scrolls to the end, then tells whether the item's bottom edge lies inside the scroller
        // and more than 80 above its lower edge. With content 1500 high in a scroller 800 high at
        // the window's top, contentY becomes 700 and the edge must be above 720.
        const auto inView = [&](QQuickItem *item) {
            scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
            const QPointF at = item->mapToScene(QPointF(0, item->height()));
            return at.y() > 0 && at.y() < scroller->mapToScene(QPointF(0, scroller->height() - 80)).y();
        };
        for (const QString &tap : taps) {
            QQuickItem *target = findItem(root, QStringLiteral("tap") + tap);
            // QTRY_VERIFY calls inView() again on each try, so the page is scrolled anew while the
            // receipt is still growing. A single scroll could stop short of the final end and the
            // click would miss.
            QTRY_VERIFY(inView(target));
            click(*view, target);
        }
        // The controller is asked at once, since the click is handled before mouseClick() returns;
        // the heads below get time to follow.
        QCOMPARE(outlets.receiptFormat(), format);
        QTRY_COMPARE((QStringList{shown(findItem(root, "headSimple")), shown(findItem(root, "headComplete")),
                                  shown(findItem(root, "dateLine"))}),
                     heads);
        // These texts are read only when the row expects the complete head. shown() copes with a
        // missing item, but property() on a null pointer would crash.
        if (heads[1] == u"shown") {
            QCOMPARE(findItem(root, "headComplete")->property("text").toString(), QString("Receipt Code : 50f0**"));
            QCOMPARE(findItem(root, "dateLine")->property("text").toString(), QString("Date : 10 July 2020"));
        }
        int social = 0;
        for (const char *name : {"facebook", "instagram", "twitter", "youtube"})
            social += findItem(root, QStringLiteral("social_") + QLatin1String(name)) != nullptr;
        QCOMPARE(social, socialRows);
        QCOMPARE((QStringList{fileOf(findItem(root, "pictureSimple")), fileOf(findItem(root, "pictureComplete"))}), pictures);
        // The chosen format's caption is dark, the other grey.
        const QColor dark("#394D6F");
        // Comparing two booleans covers both directions: the chosen caption must be dark and the
        // other must not be. With no format chosen both sides are false twice.
        QCOMPARE(findItem(root, "captionSimple")->property("color").value<QColor>() == dark, format == u"simple");
        QCOMPARE(findItem(root, "captionComplete")->property("color").value<QColor>() == dark, format == u"complete");
    }

    void billLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<double>("columnShare"); // of the window's width
        QTest::addColumn<bool>("appBar");
        // The share is multiplied by the window's width: the phone's column is 390 / 1.1, about
        // 354.5, the tablet's 1280 * 0.4 = 512, and the desktop's 1920 / 1.1, about 1745.5.
        QTest::newRow("phone") << QSize(390, 844) << false << 1 / 1.1 << true;
        QTest::newRow("tablet") << QSize(1280, 800) << false << 0.4 << false;
        QTest::newRow("desktop") << QSize(1920, 1080) << true << 1 / 1.1 << false;
    }
    void billLayout()
    {
        QFETCH(QSize, size);
        QFETCH(bool, desktop);
        QFETCH(double, columnShare);
        QFETCH(bool, appBar);
        Device::instance()->setDesktopSystem(desktop);
        OutletsController::to();
        auto view = show(QStringLiteral("BillPreview.qml"), size);
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        // QCOMPARE compares doubles with a relative tolerance, so the rounding in 1 / 1.1 does not
        // fail the row.
        QCOMPARE(findItem(root, "billColumn")->width(), size.width() * columnShare);
        QCOMPARE(findItem(root, "appBar")->isVisible(), appBar);
    }

    // Opened by its route nothing listens: the back controls leave the page where it is. An
    // embedding page hears both.
    void billBackControls()
    {
        OutletsController::to();
        // The route only gives the navigator a current name to keep. The page itself is loaded by
        // show(), so the address behind the route plays no part.
        Navigator::instance().addRoute(QStringLiteral("/bill_preview"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().go(QStringLiteral("/bill_preview"));
        auto view = show(QStringLiteral("BillPreview.qml"), QSize(390, 844));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        // The signal is declared in QML and has no C++ member to point to, hence the SIGNAL() text
        // form.
        QSignalSpy back(root, SIGNAL(back()));
        click(*view, findItem(root, "backToSetting"));
        QQuickItem *bar = findItem(root, "appBar");
        // The bar's back control is hit by its position, 28 from the left edge and halfway down,
        // not by an object name. Moving it in the bar would break this click.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, bar->mapToScene(QPointF(28, bar->height() / 2)).toPoint());
        // One signal for each of the two clicks. The unchanged route name below shows that the
        // page leaves the navigating to its listener.
        QCOMPARE(back.size(), 2);
        QCOMPARE(Navigator::instance().currentName(), QString("/bill_preview"));
    }

    // ---- barcode settings ----------------------------------------------------------------------

    // Offline at the start the page offers "try_again"; online it shows the list, whose three
    // choices are one value.
    void barcodeChoicesAreOne()
    {
        // init() has just made the office reachable, so this must come before the controller is
        // created, whose first load is meant to find no connection.
        setReachable(false);
        BarcodeSettingController *ctl = BarcodeSettingController::to();
        QTRY_VERIFY(!ctl->isLoading());
        auto view = show(QStringLiteral("BarcodeSettingView.qml"), QSize(390, 844));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QTRY_VERIFY(findItem(root, "offline")->isVisible());
        QVERIFY(!findItem(root, "barcodeList")->isVisible());

        setReachable(true);
        // The same page and controller recover; nothing is rebuilt between the offline view and
        // the list.
        click(*view, findItem(root, "offlineTryAgain"));
        QTRY_VERIFY(findItem(root, "barcodeList")->isVisible());
        QTRY_VERIFY(!ctl->isLoading());
        const QStringList choices{"barcodeMode_0_1", "barcodeMode_1_1", "barcodeMode_1_2"};
        for (const QString &name : choices)
            QCOMPARE(findItem(root, name)->property("value").toString(), QString("Berat"));
        // Checked without a wait, because the list is already visible and loaded at this point.
        QVERIFY(!findItem(root, "barcodeMode_0_0")->isVisible()); // the item-code rows offer no choice

        click(*view, findItem(root, "barcodeMode_1_2"));
        QQuickItem *row = nullptr;
        // The row is searched from the window's content item, as an opened list need not be a
        // child of the page's root. It may not exist until the list is open, so each try looks it
        // up again and stores it for the click.
        QTRY_VERIFY((row = findItem(view->contentItem(), "dropdownRow1")) && row->isVisible());
        click(*view, row);
        // One choice was tapped, yet all three must change from "Berat" to "Total Harga", since
        // they display the same controller value.
        for (const QString &name : choices)
            QTRY_COMPARE(findItem(root, name)->property("value").toString(), QString("Total Harga"));
        QCOMPARE(ctl->barcodeMode(), QString("Total Harga"));
    }

    // ---- language ------------------------------------------------------------------------------

    void languageFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("showAppbar");
        QTest::addColumn<bool>("frame"); // the app bar and the two buttons
        // In these rows the frame goes with a window taller than wide: 800 by 1280 has it on
        // desktop and tablet alike, while 1280 by 800 and 1920 by 1080 go without it although
        // showAppbar is true.
        QTest::newRow("phone") << QSize(390, 844) << false << true << true;
        QTest::newRow("tablet") << QSize(1280, 800) << false << true << false;
        QTest::newRow("desktop") << QSize(1920, 1080) << true << true << false;
        // Taller than wide, the settings menu opens the page alone: the frame is its way back.
        QTest::newRow("desktop window taller than wide") << QSize(800, 1280) << true << true << true;
        QTest::newRow("tablet upright") << QSize(800, 1280) << false << true << true;
        QTest::newRow("phone, in the settings menu's pane") << QSize(844, 390) << false << false << false;
    }
    void languageFrame()
    {
        QFETCH(QSize, size);
        QFETCH(bool, desktop);
        QFETCH(bool, showAppbar);
        QFETCH(bool, frame);
        Device::instance()->setDesktopSystem(desktop);
        // A cached record makes the opening settle on English without asking the server, so the
        // mark checked below does not depend on a request.
        Preferences::instance()->setString(QStringLiteral("lang"), QStringLiteral(R"({"key":"language","value":"en"})"));
        Container::instance().findOrPut<SettingLanguageController>();
        auto view = show(QStringLiteral("SettingLanguageView.qml"), size);
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        // Set on the loaded page, as an embedding page would do it. The visibility bindings react
        // at once, so the next two checks need no wait.
        root->setProperty("showAppbar", showAppbar);
        QCOMPARE(findItem(root, "appBar")->isVisible(), frame);
        QCOMPARE(findItem(root, "languageButtons")->isVisible(), frame);
        // The mark may come after the page, once the controller has read the record. After this
        // wait the other row can be checked directly.
        QTRY_VERIFY(findItem(root, "radio_en")->property("checked").toBool());
        QVERIFY(!findItem(root, "radio_id")->property("checked").toBool());
    }

    // A tap on a row applies the language to the screens at once and moves the mark.
    void languageTapApplies()
    {
        Device::instance()->setDesktopSystem(false);
        Preferences::instance()->setString(QStringLiteral("lang"), QStringLiteral(R"({"key":"language","value":"en"})"));
        Container::instance().findOrPut<SettingLanguageController>();
        auto view = show(QStringLiteral("SettingLanguageView.qml"), QSize(1280, 800));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QTRY_VERIFY(findItem(root, "radio_en")->property("checked").toBool());
        click(*view, findItem(root, "language_id"));
        // No wait here: the language has to change within the click, ahead of the server's answer.
        QCOMPARE(Lang::instance()->language(), QString("id"));
        QTRY_VERIFY(findItem(root, "radio_id")->property("checked").toBool());
        QVERIFY(!findItem(root, "radio_en")->property("checked").toBool());
        // The text stored at the start contains no "id" in quotes, so a match appears only after
        // the cache has been rewritten.
        QTRY_VERIFY(Preferences::instance()->getString(QStringLiteral("lang")).contains(QStringLiteral("\"id\"")));
    }
};

QTEST_MAIN(TestSettingPages)
#include "tst_settingpages.moc"
