// The feature journey on the dashboard: its items store their marks before they open their pages,
// the tour over the home screen walks its four steps and closes for good, and the information bar
// opens the web back office or warns.
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/settings/controllers/settingcontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "platform/platform.h"
#include "quickitems.h"
#include "quicksetup.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DashboardPlugin)

namespace {
// The dashboard with the journey's copies of the preferences set as a load would set them.
class JourneyDashboards : public DashboardsController
{
public:
    void setJourney(bool getStartedCompleted, bool tourClosed)
    {
        m_isGetStartedCompleted = getStartedCompleted;
        m_isJourneyTourClosed = tourClosed;
        emit dashboardSection();
    }
};

// Opens what it is allowed to and remembers what it was asked.
class LauncherPlatform : public Platform
{
public:
    bool can = true;
    bool opens = true;
    QList<QUrl> asked, launched;
    bool canLaunchUrl(const QUrl &url) override
    {
        asked << url;
        return can;
    }
    bool launchUrl(const QUrl &url) override
    {
        launched << url;
        return opens;
    }
};

const char *kHost = "import QtQuick\n"
                    "import NeltoPos.Dashboard\n"
                    "Item {\n"
                    "    property var controller\n"
                    "    property bool landscape: true\n"
                    "    property alias tour: t\n"
                    "    property alias card: c\n"
                    "    JourneyCard { id: c; y: 120; width: parent.width - 48; x: 24; controller: parent.controller; landscape: parent.landscape }\n"
                    "    JourneyTour { id: t; anchors.fill: parent }\n"
                    "}\n";

// What was open on top when each page or sheet was pushed, and the stored state at that moment.
struct Opened
{
    QString what; // the route, or a sheet's page
    QVariant argument;
    QVariantMap properties;
    bool markStored = false;
    bool markHeld = false;
    bool getStartedStored = false;
    bool getStartedHeld = false;
};
} // namespace

class TestJourney : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<LauncherPlatform> m_platform;

    QString prefsPath() const { return m_dir.filePath(QStringLiteral("prefs.ini")); }
    // What the file holds, read as the next start would read it.
    bool storedBool(const QString &key) const { return Preferences(prefsPath()).getBool(key); }

    QQuickItem *show(DashboardsController *c, bool landscape)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(landscape ? 1280 : 390, landscape ? 800 : 844);
        m_view->setInitialProperties({{"controller", QVariant::fromValue<QObject *>(c)}, {"landscape", landscape}});
        m_view->setSource(QUrl::fromLocalFile(m_dir.filePath("host.qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        return m_view->rootObject();
    }
    QObject *tour() const { return m_view->rootObject()->property("tour").value<QObject *>(); }
    QObject *overlay() const { return tour()->property("overlay").value<QObject *>(); }
    QQuickItem *item(const QString &name) const { return findItem(m_view->contentItem(), name); }
    QStringList registered() const
    {
        QVariant orders;
        QMetaObject::invokeMethod(tour(), "orders", Q_RETURN_ARG(QVariant, orders));
        QStringList out;
        for (const QVariant &o : orders.toList())
            out << o.toString();
        return out;
    }
    bool click(QQuickItem *target)
    {
        if (!target || !target->isVisible())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QuickSetup::useFolder(m_dir);
        QFile host(m_dir.filePath("host.qml"));
        QVERIFY(host.open(QIODevice::WriteOnly));
        host.write(kHost);
        m_platform = std::make_unique<LauncherPlatform>();
        Platform::setInstance(m_platform.get());
        Navigator &nav = Navigator::instance();
        for (const char *route : {"/home", "/printer", "/promo_data", "/setting_transaction", "/setting"})
            nav.addRoute(QString::fromLatin1(route), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase()
    {
        m_view.reset();
        Platform::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        QuickSetup::release();
    }
    void init()
    {
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
        Preferences::instance()->clear();
        QuickSetup::androidDevice();
        Navigator::instance().go("/home");
    }
    void cleanup() { m_view.reset(); }

    // Each item sets and stores its mark before its page or sheet opens; the transaction item
    // also ends the get-started state, stored as well, before the settings open.
    void itemMarkBeforeItsAction_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("endsGetStarted");
        QTest::newRow("opening balance") << "opening_balance" << "isOpeningBalanceJourneyOpened"
                                         << DashboardsController::cashierSheetPage << false;
        QTest::newRow("printer") << "printer" << "isSetPrinterJourneyOpened" << "/printer" << false;
        QTest::newRow("promotions") << "promo" << "isPromoJourneyOpened" << "/promo_data" << false;
        QTest::newRow("transaction settings") << "transaction" << "isSetTransactionJourneyOpened" << "/setting_transaction" << true;
    }
    void itemMarkBeforeItsAction()
    {
        QFETCH(QString, key);
        QFETCH(QString, mark);
        QFETCH(QString, opens);
        QFETCH(bool, endsGetStarted);
        Preferences::instance()->setBool("isGetStartedCompleted", true);
        JourneyDashboards c;
        c.setJourney(true, false);
        QList<Opened> opened;
        connect(&Navigator::instance(), &Navigator::pagePushed, &c,
                [&](const QUrl &page, const QVariantMap &properties, const QString &name, bool dialog, int) {
                    Opened o;
                    o.what = dialog ? page.toString() : name;
                    o.argument = Navigator::instance().currentArgument();
                    o.properties = properties;
                    o.markStored = storedBool(mark);
                    o.markHeld = c.property(mark.toLatin1().constData()).toBool();
                    o.getStartedStored = storedBool("isGetStartedCompleted");
                    o.getStartedHeld = c.isGetStartedCompleted();
                    opened << o;
                });

        c.openJourneyItem(key);

        QCOMPARE(opened.size(), 1);
        const Opened &o = opened.first();
        QCOMPARE(o.what, opens);
        QVERIFY(o.markStored);
        QVERIFY(o.markHeld);
        QCOMPARE(o.getStartedStored, !endsGetStarted);
        QCOMPARE(o.getStartedHeld, !endsGetStarted);
        if (key == u"opening_balance")
            QCOMPARE(o.properties.value("isClose"), QVariant(true));
        if (key == u"printer")
            QCOMPARE(o.argument.toMap(), QVariantMap({{"isFromGetStarted", true}}));
        if (key == u"transaction")
            QCOMPARE(SettingController::to()->selectedIndex(), 3);
        // The other items keep their marks.
        for (const char *other : {"isOpeningBalanceJourneyOpened", "isSetPrinterJourneyOpened", "isPromoJourneyOpened",
                                  "isSetTransactionJourneyOpened"}) {
            if (mark != QLatin1String(other))
                QVERIFY(!storedBool(QLatin1String(other)));
        }
    }

    // The promotions: the start modal of their tour is not offered again, and the list's tour
    // follows what the list stored.
    void promoDataStoresTheStartModalClosed_data()
    {
        QTest::addColumn<QVariant>("listTourClosed"); // invalid: never stored
        QTest::newRow("list tour never finished") << QVariant();
        QTest::newRow("list tour finished") << QVariant(true);
        QTest::newRow("list tour stored open") << QVariant(false);
    }
    void promoDataStoresTheStartModalClosed()
    {
        QFETCH(QVariant, listTourClosed);
        if (listTourClosed.isValid())
            Preferences::instance()->setBool("isPromoDataListTourClosed", listTourClosed.toBool());
        PromoDataController *promo = PromoDataController::to();
        promo->setIsPromoDataListTourClosed(!listTourClosed.toBool());
        DashboardsController c;
        c.goToPromoData();
        QVERIFY(storedBool("isModalStartPromoClosed"));
        QCOMPARE(promo->isPromoDataListTourClosed(), listTourClosed.toBool());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/promo_data"));
    }

    // The information bar's close icon: gone at once, and still closed at the next start.
    void closeInfoBarIsStored()
    {
        DashboardsController c;
        QSignalSpy redraw(&c, &DashboardsController::dashboardSection);
        c.closeInfoBar();
        QVERIFY(c.hideInfoBar());
        QVERIFY(!redraw.isEmpty());
        QVERIFY(storedBool("hideInfoBar"));
    }

    // "Buka" opens the configured address when the system can; otherwise the warning, and a
    // system that cannot is never asked to open it.
    void openBackOffice_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("can");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<bool>("warned");
        QTest::newRow("opens") << "https://web.toko.test" << true << true << true << false;
        QTest::newRow("cannot open") << "https://web.toko.test" << false << true << false << true;
        QTest::newRow("opening fails") << "https://web.toko.test" << true << false << true << true;
        QTest::newRow("no address configured") << "" << true << true << false << true;
    }
    void openBackOffice()
    {
        QFETCH(QString, address);
        QFETCH(bool, can);
        QFETCH(bool, opens);
        QFETCH(bool, launched);
        QFETCH(bool, warned);
        InstallSettings::instance().set("app", "WEB_BACKOFFICE_URL", address);
        m_platform->can = can;
        m_platform->opens = opens;
        m_platform->asked.clear();
        m_platform->launched.clear();
        QStringList warnings;
        const QMetaObject::Connection listening =
            connect(Notifier::instance(), &Notifier::shown, this, [&](const Notifier::Snack &s) {
                if (s.kind == Notifier::Kind::Warning)
                    warnings << s.text;
            });
        DashboardsController c;
        c.openBackOffice();
        disconnect(listening);
        QCOMPARE(m_platform->launched, launched ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
        QCOMPARE(warnings, warned ? QStringList{"Tidak bisa membuka website"} : QStringList{});
    }

    // The tour starts at the opening balance and walks to the transaction settings, where only
    // "Tutup" is offered; "Tutup" on any step ends it for good, and a card built anew offers none.
    void tourWalksAndClosesForGood_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("nexts"); // "Selanjutnya" taps before "Tutup"
        QTest::newRow("tablet, closed at once") << true << 0;
        QTest::newRow("phone, closed at promotions") << false << 2;
        QTest::newRow("tablet, closed at the last step") << true << 3;
    }
    void tourWalksAndClosesForGood()
    {
        QFETCH(bool, landscape);
        QFETCH(int, nexts);
        const QStringList titles{"Saldo Awal", "Pengaturan Printer", "Pengaturan Promo", "Pengaturan Transaksi"};
        const QStringList items{"journeyItem_opening_balance", "journeyItem_printer", "journeyItem_promo",
                                "journeyItem_transaction"};
        JourneyDashboards c;
        c.setJourney(true, false);
        QVERIFY(show(&c, landscape));
        QObject *o = overlay();
        QTRY_VERIFY(o->property("opened").toBool());
        for (int step = 0;; ++step) {
            QTRY_COMPARE(o->property("title").toString(), titles.at(step));
            QQuickItem *target = item(items.at(step));
            QCOMPARE(o->property("target").value<QQuickItem *>(), target);
            const bool last = step == titles.size() - 1;
            QCOMPARE(item("tourButton")->property("visible").toBool(), true);
            QCOMPARE(item("tourSecondaryButton")->isVisible(), !last);
            QCOMPARE(o->property("buttonText").toString(), last ? QStringLiteral("Tutup") : QStringLiteral("Selanjutnya"));
            if (step == nexts) {
                QVERIFY(click(item(last ? "tourButton" : "tourSecondaryButton")));
                break;
            }
            QVERIFY(click(item("tourButton")));
        }
        QTRY_VERIFY(!o->property("opened").toBool());
        QVERIFY(c.isJourneyTourClosed());
        QVERIFY(storedBool("isJourneyTourClosed"));
        QVERIFY(registered().isEmpty());
        // Closing the tour is no item's tap.
        QVERIFY(!storedBool("isOpeningBalanceJourneyOpened"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));

        // A new layout: the card shows, its items are no tour steps, and they still open.
        QVERIFY(show(&c, !landscape));
        QVERIFY(item("journeyCard")->isVisible());
        QVERIFY(registered().isEmpty());
        QVERIFY(!overlay()->property("opened").toBool());
        QVERIFY(click(item("journeyItem_printer")));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/printer"));
    }

    // A tap on the highlighted item is the item's tap: the tour gives way (not closed for good)
    // and the item's sheet opens; the transaction item takes the card away.
    void tappingTheHighlightedItem()
    {
        JourneyDashboards c;
        c.setJourney(true, false);
        QVERIFY(show(&c, true));
        QObject *o = overlay();
        QTRY_VERIFY(o->property("opened").toBool());
        QVERIFY(click(item("journeyItem_opening_balance")));
        QTRY_VERIFY(!o->property("opened").toBool());
        QVERIFY(c.isOpeningBalanceJourneyOpened());
        QVERIFY(!c.isJourneyTourClosed());
        QVERIFY(Navigator::instance().stackNames().last().startsWith("dialog-"));
        Navigator::instance().close();

        QVERIFY(click(item("journeyItem_transaction")));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/setting_transaction"));
        QTRY_VERIFY(!item("journeyCard")->isVisible());
        QCOMPARE(item("journeyCard")->height(), 0.0);
        QVERIFY(registered().isEmpty());
    }

    // A sheet opened over the home screen (the promotion tour's start modal) sets the tour aside;
    // once it closes the tour shows the step it was at.
    void sheetOverTheHomeScreenPausesTheTour()
    {
        JourneyDashboards c;
        c.setJourney(true, false);
        QVERIFY(show(&c, true));
        QObject *o = overlay();
        QTRY_VERIFY(o->property("opened").toBool());
        QVERIFY(click(item("tourButton")));
        QTRY_COMPARE(o->property("title").toString(), QStringLiteral("Pengaturan Printer"));
        Navigator::instance().goDialog(QUrl(QStringLiteral("qrc:/none.qml")));
        QTRY_VERIFY(!o->property("opened").toBool());
        QVERIFY(!c.isJourneyTourClosed());
        Navigator::instance().close();
        QTRY_VERIFY(o->property("opened").toBool());
        QCOMPARE(o->property("title").toString(), QStringLiteral("Pengaturan Printer"));
        QCOMPARE(o->property("target").value<QQuickItem *>(), item("journeyItem_printer"));
    }

    // No card and no tour before the get-started sale or on a desktop system; with the tour
    // closed the card shows without steps.
    void cardAndTourShown_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("tourClosed");
        QTest::addColumn<bool>("card");
        QTest::newRow("android, get-started not done") << "android" << false << false << false;
        QTest::newRow("linux desktop") << "linux" << true << false << false;
        QTest::newRow("windows desktop") << "windows" << true << false << false;
        QTest::newRow("ios, tour closed") << "ios" << true << true << true;
    }
    void cardAndTourShown()
    {
        QFETCH(QString, os);
        QFETCH(bool, completed);
        QFETCH(bool, tourClosed);
        QFETCH(bool, card);
        Device::instance()->setOs(os);
        JourneyDashboards c;
        c.setJourney(completed, tourClosed);
        QVERIFY(show(&c, false));
        QCOMPARE(item("journeyCard")->isVisible(), card);
        QVERIFY(registered().isEmpty());
        QVERIFY(!overlay()->property("opened").toBool());
    }
};

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
