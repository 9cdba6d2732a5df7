/*
 * Drives the real FancyDrawerController against a recording dashboard, a test office and replaced
 * platform and launcher objects, and compares what the drawer shows. Before each test, init()
 * resets the navigator and preferences, signs the cashier in, registers a new FakeDashboards under
 * its base type, fetches the drawer and opens "/home". A test then scripts its inputs (summary,
 * preferences, connectivity values or language), runs the drawer call and reads the outcome from
 * the drawer, the navigator or a signal spy. Some objects are process-wide, so tests that change
 * the language or the download state put it back themselves.
 */
#include "backoffice.h"
#include "homefakes.h"
#include "signedin.h"
#include "wait.h"

#include "core/detached.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "platform/platform.h"
#include "core/notifier.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
class VersionPlatform : public Platform
{
public:
    // Together with the build number this feeds versionLine(), which must start with "Version:
    // 3.2.1(321)".
    QString appVersion() const override { return QStringLiteral("3.2.1"); }
    QString buildNumber() const override { return QStringLiteral("321"); }
};

class FakeLauncher : public UrlLauncher
{
public:
    // The scripted outcome of open(): false plays a device that cannot open the link, which
    // supportChat() expects to end in one message.
    bool opens = false;
    QList<QUrl> asked;
    bool open(const QUrl &url) override
    {
        asked << url;
        return opens;
    }
};
} // namespace

// The drawer's entries and what they show: the cashier entry, the company, the download's
// progress, the version line and the support chat.
class TestDrawer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_office.listen());
        seedToko(m_office);
        // Covers the targets that selectingAnEntry() navigates to, entry 0 ("/home") and entry 3
        // ("/master_data").
        for (const char *name : {"/home", "/order", "/master_data"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/test/page.qml")));
        Platform::setInstance(&m_platform);
        // Fixes the operating system, so the drawer's behaviour does not depend on the machine
        // that runs the tests.
        PlatformType::setOsOverride(Os::linux);
    }

    // The platform was registered by address and m_platform dies with this object, so the pointer
    // is taken back first.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        Navigator::instance().reset();
        // The old file goes before signing in, so an index or company that the previous test or
        // data row stored cannot leak into this one.
        QFile::remove(m_dir.filePath("prefs.ini"));
        signInTo(m_office, m_dir.filePath("prefs.ini"), "kasir@toko.test",
                 R"({"slug":"toko.demo","email":"kasir@toko.test","company":{"name":"Toko Maju","slug":"toko.demo"}})",
                 R"({"id":"d1"})");
        // Handed to the container and not deleted by this class; m_dashboards is kept just to
        // script the summary and read the calls.
        m_dashboards = new FakeDashboards;
        Container::instance().put<DashboardsController>(m_dashboards);
        m_drawer = FancyDrawerController::to();
        // push() yields a task that ends with the page's result. It is stored and not awaited,
        // since "/home" has to stay open during the test.
        m_home.emplace(Navigator::instance().push("/home"));
    }

    // Other tests address entries by position (3 master data, 5 cashier, 6 manual sync, 8 logout),
    // so a changed order breaks them too. The cashier and logout entries have an empty path.
    void nineEntriesInOrder()
    {
        QStringList codes, paths;
        for (const auto &e : m_drawer->items()) {
            codes << e.code;
            paths << e.path;
        }
        QCOMPARE(codes, QStringList({"dashboard", "start_selling", "transaction", "master_data", "report", "close_cashier",
                                     "manual_sync", "setting", "logout"}));
        QCOMPARE(paths, QStringList({"/home", "/order", "/sales_invoices", "/master_data", "/report_view", "",
                                     "/manual_sync_view", "/setting", ""}));
        QCOMPARE(m_drawer->title(0), QStringLiteral("Dashboard"));
        QCOMPARE(m_drawer->title(3), QStringLiteral("Master Data"));
    }

    // The language setting arrives after the drawer was made: every title follows it.
    void titlesFollowTheLanguage()
    {
        QSignalSpy changed(m_drawer, &FancyDrawerController::changed);
        Lang::instance()->setLanguage("id");
        QVERIFY(changed.count() > 0);
        QCOMPARE(m_drawer->title(6), Lang::t("manual_sync"));
        QCOMPARE(m_drawer->title(8), Lang::t("logout"));
        // Kept to prove that the text really differs after switching back; comparing with
        // Lang::t() alone would also pass if both languages gave the same word.
        const QString indonesian = m_drawer->title(8);
        // Lang is shared by the whole process, so English is put back here; the literal
        // "Dashboard" below is checked in it.
        Lang::instance()->setLanguage("en");
        QVERIFY(m_drawer->title(8) != indonesian);
        QCOMPARE(m_drawer->title(8), Lang::t("logout"));
        QCOMPARE(m_drawer->title(0), QStringLiteral("Dashboard"));
    }

    void stateFromSummaryAndPreferences_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("cashierTitle");
        // Only "on_process" counts as an open shift and offers closing; "closed" and an empty
        // status both offer opening.
        QTest::newRow("open shift") << "on_process" << "close_cashier";
        QTest::newRow("closed shift") << "closed" << "open_cashier";
        QTest::newRow("no shift") << "" << "open_cashier";
    }

    void stateFromSummaryAndPreferences()
    {
        QFETCH(QString, status);
        QFETCH(QString, cashierTitle);
        m_dashboards->summary = {{"status", status}};
        // Stored before initState(), which reads it: the 3 comes back as currentIndex() below.
        Preferences::instance()->setInt("currentIndexDrawer", 3);
        waitTask(m_drawer->initState());
        QCOMPARE(m_drawer->title(5), Lang::t(cashierTitle));
        // entries() holds the same entries as a list of maps, so the changed cashier title has to
        // arrive there as well as in title().
        QCOMPARE(m_drawer->entries().at(5).toMap().value("title").toString(), Lang::t(cashierTitle));
        QCOMPARE(m_drawer->currentIndex(), 3);
        QCOMPARE(m_drawer->companyName(), QStringLiteral("Toko Maju"));
    }

    // The first initState() succeeds and leaves an open shift with index 3. The second one throws
    // while the preferences already say 6, and the index must still be 3: nothing is taken over
    // when the summary fails.
    void failedSummaryKeepsPreviousState()
    {
        m_dashboards->summary = {{"status", "on_process"}};
        Preferences::instance()->setInt("currentIndexDrawer", 3);
        waitTask(m_drawer->initState());
        m_dashboards->summaryFails = true;
        Preferences::instance()->setInt("currentIndexDrawer", 6);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(m_drawer->initState()));
        QVERIFY(m_drawer->cashierOpen());
        QCOMPARE(m_drawer->currentIndex(), 3);
    }

    // Without a stored company initState() must stop before it reaches the dashboard, so not even
    // "summary" may be recorded.
    void noCompanyShowsNothing()
    {
        Preferences::instance()->remove("company");
        waitTask(m_drawer->initState());
        QCOMPARE(m_drawer->companyName(), QString());
        QCOMPARE(m_drawer->currentIndex(), 0);
        QVERIFY(m_dashboards->calls.isEmpty());
    }

    void progressOnlyWhileDownloading_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<int>("setsDone");
        QTest::addColumn<QString>("line");
        // Rows are derived from the number of set keys, so they follow when a set is added. The
        // "half" row relies on an even count: with 7 keys, 7 / 2 gives 3 and the line would be
        // well under 50%.
        const int all = int(ConnectivityController::setKeys.size());
        QTest::newRow("no download") << false << 0 << "";
        QTest::newRow("start") << true << 0 << "Synchronizing 0%";
        QTest::newRow("half") << true << all / 2 << "Synchronizing 50%";
        QTest::newRow("all sets done") << true << all << "Synchronizing 100%";
    }

    void progressOnlyWhileDownloading()
    {
        QFETCH(bool, downloading);
        QFETCH(int, setsDone);
        QFETCH(QString, line);
        ConnectivityController *c = ConnectivityController::to();
        c->onChange("isSync", downloading);
        c->onChange("totalAllSync", setsDone);
        QCOMPARE(m_drawer->isDownloading(), downloading);
        // Without a download only the flag is compared, not the text of the line.
        if (downloading)
            QCOMPARE(m_drawer->syncLine(), line);
        // The connectivity values outlive the data row, so both the flag and the counters are
        // reset for the next one.
        c->onChange("isSync", false);
        c->clearSync();
    }

    void versionLine()
    {
        // The last bracket is a build-time macro, so the expected text is assembled from it and
        // not written out.
        QCOMPARE(m_drawer->versionLine(), QStringLiteral("Version: 3.2.1(321)(%1)").arg(POS_INTERNAL_BUILD_CODE));
    }

    void supportChat_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("chat opens") << true;
        QTest::newRow("cannot open") << false;
    }

    // Whatever the launcher answers, it must be asked exactly once; a message may appear only when
    // it answers false.
    void supportChat()
    {
        QFETCH(bool, opens);
        auto *launcher = new FakeLauncher;
        launcher->opens = opens;
        Container::instance().put<UrlLauncher>(launcher, true);
        QSignalSpy shown(Notifier::instance(), &Notifier::shown);
        m_drawer->openWhatsapp();
        QCOMPARE(launcher->asked.size(), 1);
        QCOMPARE(shown.size(), opens ? 0 : 1);
        if (!opens)
            QCOMPARE(shown.at(0).at(0).value<Notifier::Snack>().text, QStringLiteral("Tidak bisa buka whatsapp"));
    }

    // The cashier sheet reads the dashboard controller: opened after the home page (and the
    // controller with it) has gone, the sheet still finds one.
    void cashierSheetFindsItsController()
    {
        // From here to the end m_dashboards is not touched; init() assigns a new one for the next
        // test.
        Container::instance().remove<DashboardsController>();
        QList<QVariantMap> opened;
        const auto c = connect(&Navigator::instance(), &Navigator::pagePushed, this,
                               [&opened](const QUrl &page, const QVariantMap &props, const QString &, bool dialog, int) {
                                   // Other pushes emit the same signal, so only a dialog with the
                                   // cashier sheet's address is counted.
                                   if (dialog && page == QUrl(FancyDrawerController::cashierSheetPage))
                                       opened.append(props);
                               });
        // Started without awaiting it: the sheet is inspected while open and closed on the last
        // line of the test.
        runDetached(m_drawer->handleModalCashier(), QStringLiteral("cashier sheet"));
        QTRY_COMPARE(opened.size(), 1);
        // The lambda holds a reference to the local list but the connection is bound to this
        // object, which lives longer; left connected, a later push would write to a dead variable.
        disconnect(c);
        QVERIFY(Container::instance().find<DashboardsController>());
        QCOMPARE(opened.first().value("isClose"), QVariant(true));
        Navigator::instance().close();
    }

    void selectingAnEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dashboard on the home screen: nothing navigates") << 0 << "/home";
        QTest::newRow("master data replaces the screen") << 3 << "/master_data";
    }

    void selectingAnEntry()
    {
        QFETCH(int, index);
        QFETCH(QString, shown);
        m_drawer->selectedItems(index);
        QCOMPARE(Preferences::instance()->getInt("currentIndexDrawer"), index);
        QCOMPARE(m_drawer->currentIndex(), index);
        QTRY_COMPARE(Navigator::instance().currentName(), shown);
        // For the dashboard row the name already matches before anything happens, so this pause is
        // what would reveal a late navigation. Depth 1 afterwards shows that the screen was
        // replaced and not stacked on "/home".
        QTest::qWait(20);
        QCOMPARE(Navigator::instance().depth(), 1);
        QCOMPARE(Navigator::instance().currentName(), shown);
    }

private:
    QTemporaryDir m_dir;
    BackOffice m_office;
    VersionPlatform m_platform;
    FakeDashboards *m_dashboards = nullptr;
    FancyDrawerController *m_drawer = nullptr;
    std::optional<QCoro::Task<QVariant>> m_home;
};

QTEST_MAIN(TestDrawer)
#include "tst_drawer.moc"
