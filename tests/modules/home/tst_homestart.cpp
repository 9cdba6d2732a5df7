/*
 * Runs the real HomeController against a test office that answers over HTTP, with doubles for the
 * dashboard, the account calls and the tour. init() signs in, registers the doubles, installs a
 * Gate as the only download step and then creates the controller, so a download stays at "Contacts
 * 2/5" until a test opens the gate. Tests start a controller task, inspect navigator, preferences
 * and logged requests while it is suspended, then release it and wait. Time-dependent tests swap
 * in m_clock and advance it by hand. cleanup() restores the clock, lets a pending download finish
 * and only then deletes the controller.
 */
#include "backoffice.h"
#include "homefakes.h"
#include "signedin.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/home/homecontroller.h"
#include "modules/drawer/sessionrefresh.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QUuid>

namespace {
// Has to equal the slug in kCompany and in seedToko(), since it selects the office's collections
// that the tests update and count.
const QString kSlug = QStringLiteral("toko.demo");
const char *kCompany = "{\"id\":\"c1\",\"slug\":\"toko.demo\",\"email\":\"kasir@toko.test\","
                       "\"company\":{\"name\":\"Toko\",\"slug\":\"toko.demo\"}}";

// Text that is not a JSON object gives an empty object, so a lookup in it reads as false or empty
// and does not fail.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
} // namespace

// The home screen's start: the first download behind its dialog, the settings it stores, the
// language, the session refresh; and what its frame and dashboard actions do.
class TestHomeStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_office.listen());
        // The ids are fixed so that a test can update one setting, as "s-image" is. The unit and
        // discount values are expected back in the preferences as "default_unit_id" and
        // "finalDiscount".
        seedToko(m_office, QJsonDocument::fromJson(R"({"sales_invoices": [], "orders": [], "company_settings": [
                {"id": "s-image", "key": "image_url", "value": "", "type": "string"},
                {"id": "s-unit", "key": "default.unit.id", "value": "u-7", "type": "string"},
                {"id": "s-discount", "key": "default.final_discount.type", "value": "after_taxes", "type": "string"}]})")
                               .object());
        // Stores the uploaded invoice in the office's collection, which makes the upload visible
        // through count().
        m_office.route("POST", "/sales_invoices", [this](const Request &r) {
            return Reply::json(*m_office.insert(r.slug, "sales_invoices", r.json().toObject(), r.userEmail));
        });
        // Any answer starts the progress line again until the next page of the download; refused,
        // the correction leaves the line to the download, so the page in flight can be read.
        m_office.route("POST", "/cart_correction", [](const Request &) { return Reply::error(400, "refused"); });
        const QStringList routes{"/home", "/order", "/products", "/sales_invoices", "/custom_time_picker"};
        for (const QString &name : routes)
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/test/page.qml")));
        DBProvider::setDatabaseFolder(m_dir.path());
        // The client credential of "/me" matches the stand-in's.
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_ID"), m_office.clientId());
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_SECRET"), m_office.clientSecret());
    }

    void init()
    {
        Navigator::instance().reset();
        // Removes what the previous test stored, such as an expiry or a refresh token, before
        // signing in anew.
        QFile::remove(m_dir.filePath("prefs.ini"));
        signInTo(m_office, m_dir.filePath("prefs.ini"), "kasir@toko.test", kCompany, "{\"id\":\"d1\",\"name\":\"Kedai\"}");
        // Undoes the override that frame() leaves behind and gives every test the same starting
        // system.
        PlatformType::setOsOverride(Os::linux);
        // The doubles are in the container before the controller is created, so it cannot pick up
        // the real ones.
        m_dashboards = new FakeDashboards;
        Container::instance().put<DashboardsController>(m_dashboards);
        m_users = new FakeUsers;
        Container::instance().put<UserRepository>(m_users, true);
        m_promo = new FakePromo;
        Container::instance().put<PromoDataController>(m_promo);
        // Assigning a new Gate closes it and sets runs to 0. install() captures the gate's address
        // in the download step, which is why it has to be a member and not a local.
        m_gate = Gate();
        m_gate.install();
        // Forgets the requests made so far, so hasRequest() answers for the test's own actions.
        m_office.clearRequests();
        m_home = new HomeController;
        m_homeRoute.emplace(Navigator::instance().push("/home"));
    }

    void cleanup()
    {
        m_office.setClock({});
        // The gate polls by sleeping 5 ms on the current clock. With the manual clock still in
        // place, a new sleep would wait for an advance() that nobody makes, so the clock goes back
        // before the gate is opened.
        Clock::setInstance(nullptr);
        m_gate.open();
        // The controller may be deleted only once the download has ended, as a suspended task
        // could still be using it.
        QTRY_VERIFY(!ConnectivityController::to()->isSync());
        delete m_home;
        Clock::setInstance(nullptr);
        // A test may have passed in the address of a local object; the pointer is taken back so
        // that the next test does not reach it.
        Upload::setCalls(nullptr);
    }

    void firstSyncBehindProgressDialog_data()
    {
        QTest::addColumn<bool>("downloadRunning");
        QTest::addColumn<bool>("backgroundSync");
        QTest::newRow("download awaited") << false << false;
        QTest::newRow("background sync closes only the dialog") << false << true;
        QTest::newRow("a running download closes it at once") << true << false;
    }

    void firstSyncBehindProgressDialog()
    {
        QFETCH(bool, downloadRunning);
        QFETCH(bool, backgroundSync);
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        // Plays a download started elsewhere, without running the gate's step.
        if (downloadRunning)
            ConnectivityController::to()->onChange("isSync", true);

        // The task is kept, not awaited. The dialog has to be pushed before syncData() first
        // suspends, since the count is compared with no event loop turn in between.
        QCoro::Task<> sync = m_home->syncData(true);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.at(0).at(0).toUrl(), QUrl(HomeController::progressDialogPage));
        // The fourth argument of pagePushed tells whether the page is a dialog.
        QVERIFY(pushed.at(0).at(3).toBool());
        // The correction is sent in every row, also while another download is running.
        QTRY_VERIFY(hasRequest("POST", "/cart_correction"));
        if (!downloadRunning) {
            // The line comes from the values the gate sets: type "Contacts", page 2, total 5.
            // Depth 2 is "/home" plus the dialog.
            QTRY_COMPARE(m_home->progressLine(), QStringLiteral("Syncing Contacts... 2/5"));
            QCOMPARE(Navigator::instance().depth(), 2);
        }
        if (backgroundSync) {
            m_home->backgroundSync();
            // Only the dialog goes away: the depth falls to 1 while isSync() stays true.
            QCOMPARE(Navigator::instance().depth(), 1);
            QVERIFY(ConnectivityController::to()->isSync());
        }
        // Of the three rows only "download awaited" still has its dialog open here.
        QCOMPARE(m_home->progressDialogOpen(), !downloadRunning && !backgroundSync);
        // The flag was set by hand, so it is cleared by hand before the end of the task is
        // awaited.
        if (downloadRunning)
            ConnectivityController::to()->onChange("isSync", false);
        m_gate.open();
        waitTask(std::move(sync));
        QVERIFY(!m_home->progressDialogOpen());
        // In the background row the dialog was closed earlier. A second close at the end of the
        // download would take "/home" with it, so both depth and name are checked.
        QCOMPARE(Navigator::instance().depth(), 1);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
    }

    void startWithoutArgument_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online: correction and download, no dialog") << true;
        QTest::newRow("offline: neither") << false;
    }

    void startWithoutArgument()
    {
        QFETCH(bool, online);
        ConnectivityController::to()->setConnected(online);
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        // Opened in advance, so a download that does start can end without further help.
        m_gate.open();
        try {
            waitTask(m_home->syncData(false));
        } catch (const std::exception &) {
            // offline the settings request may fail; the start ends there
        }
        QCOMPARE(pushed.size(), 0);
        QCOMPARE(m_gate.runs, online ? 1 : 0);
        // The correction is not covered by the awaited task. The pause lets it arrive when online
        // and gives an unwanted one time to show up when offline.
        QTest::qWait(50);
        QCOMPARE(hasRequest("POST", "/cart_correction"), online);
        // The connection state is shared, so it is restored for the tests that follow.
        ConnectivityController::to()->setConnected(true);
    }

    void storedSettings_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("dineIn");
        QTest::addColumn<bool>("takeAway");
        // A missing setting and an explicit null are treated alike: both get the default with
        // dine-in on and take-away off.
        QTest::newRow("outlet without setting gets the default") << R"({"id":"d1"})" << "" << true << false;
        QTest::newRow("null setting gets the default") << R"({"id":"d1","setting":null})" << "" << true << false;
        QTest::newRow("own setting kept, picture stored")
            << R"({"id":"d1","setting":{"take_away":true,"dine_in":false}})" << "/files/company_logo.png" << false << true;
    }

    void storedSettings()
    {
        QFETCH(QString, outlet);
        QFETCH(QString, image);
        QFETCH(bool, dineIn);
        QFETCH(bool, takeAway);
        Preferences *prefs = Preferences::instance();
        prefs->setString("outlet", outlet);
        // A marker value that shows whether the start replaced the picture's path.
        prefs->setString("image_url", "old.png");
        m_office.update(kSlug, "company_settings", "s-image",
                        {{"value", image.isEmpty() ? QString() : m_office.apiUrl() + image}});
        m_gate.open();

        waitTask(m_home->syncData(false));

        const QJsonObject setting = json(prefs->getString("outlet")).value("setting").toObject();
        QCOMPARE(setting.value("dine_in").toBool(), dineIn);
        QCOMPARE(setting.value("take_away").toBool(), takeAway);
        // The default also turns automatic printing on. The third row's own setting has no such
        // key and must still read as false, which shows that defaults are not merged into an
        // existing setting.
        QCOMPARE(setting.value("is_auto_print").toBool(), !takeAway);
        if (image.isEmpty()) {
            // An empty address in the settings leaves the stored path alone.
            QCOMPARE(prefs->getString("image_url"), QStringLiteral("old.png"));
        } else {
            // The preference holds the path of a local file and not the address, and the file must
            // start with the PNG signature.
            QFile picture(prefs->getString("image_url"));
            QVERIFY(picture.open(QIODevice::ReadOnly));
            QVERIFY(picture.readAll().startsWith("\x89PNG"));
        }
        QCOMPARE(prefs->getString("default_unit_id"), QStringLiteral("u-7"));
        QCOMPARE(prefs->getString("finalDiscount"), QStringLiteral("after_taxes"));
    }

    // Each start downloads the company logo anew: the copy an earlier start kept is removed once
    // the new one is stored, and only such a copy (never a file of the user's, never a link).
    void aStartLeavesOneLogoCopy_data()
    {
        QTest::addColumn<QString>("previous"); // what the preference held before the start
        QTest::addColumn<bool>("previousRemoved");
        QTest::newRow("an earlier start's copy") << "download" << true;
        QTest::newRow("a file of the user's") << "own" << false;
        QTest::newRow("a link named like a copy") << "link" << false;
    }

    void aStartLeavesOneLogoCopy()
    {
        QFETCH(QString, previous);
        QFETCH(bool, previousRemoved);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QByteArray savedTemp = qgetenv("TMPDIR");
        // On Unix Qt takes its temporary folder from this variable, so the downloaded copies land
        // in a folder of this test's own and can be counted.
        qputenv("TMPDIR", temp.path().toUtf8());
        const auto restore = qScopeGuard([&] {
            // qgetenv() returns a null array for a variable that was not set, as opposed to an
            // empty one, so the former state is restored exactly. The guard also covers an early
            // return from a failed check.
            if (savedTemp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", savedTemp);
        });
        Preferences *prefs = Preferences::instance();
        m_office.update(kSlug, "company_settings", "s-image", {{"value", m_office.apiUrl() + "/files/company_logo.png"}});
        m_gate.open();
        QString before;
        if (previous == u"download") {
            // A complete first start makes the copy, so the second start below meets exactly what
            // the code itself leaves behind.
            waitTask(m_home->syncData(false));
            before = prefs->getString("image_url");
        } else if (previous == u"own") {
            before = m_dir.filePath("own-logo.png");
            QFile own(before);
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write("\x89PNG own");
        } else {
            const QString target = m_dir.filePath("linked.png");
            QFile linked(target);
            QVERIFY(linked.open(QIODevice::WriteOnly));
            linked.write("\x89PNG linked");
            linked.close();
            // The link lies in the temporary folder and fits the pattern "picture-*.png", so
            // neither place nor name tells it from a real copy; only its being a link does.
            before = QDir(temp.path()).filePath("picture-abcdef.png");
            QVERIFY(QFile::link(target, before));
        }
        QVERIFY(QFileInfo::exists(before));
        prefs->setString("image_url", before);

        waitTask(m_home->syncData(false));

        const QString now = prefs->getString("image_url");
        QVERIFY(now != before);
        QVERIFY(QFileInfo(now).isFile());
        // exists() follows a link to its target, so isSymLink() is asked as well: the old path
        // counts as removed only if neither a file nor a link is left there.
        QCOMPARE(!QFileInfo(before).exists() && !QFileInfo(before).isSymLink(), previousRemoved);
        QStringList copies;
        // QDir::System also lists links whose target is gone. Links are then skipped, so the
        // remaining list is the real copies, and it must hold just the new one.
        for (const QFileInfo &f : QDir(temp.path()).entryInfoList({"picture-*.png"}, QDir::Files | QDir::System)) {
            if (!f.isSymLink())
                copies << f.absoluteFilePath();
        }
        QCOMPARE(copies, QStringList{QFileInfo(now).absoluteFilePath()});
    }

    void language_data()
    {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<QString>("locale");
        QTest::newRow("us reads as en") << QJsonValue(QJsonObject{{"value", "us"}}) << "en";
        QTest::newRow("id") << QJsonValue(QJsonObject{{"value", "id"}}) << "id";
        // The plain text "id" must not be taken for a language code: the setting counts only as an
        // object with a "value".
        QTest::newRow("no object: unchanged") << QJsonValue(QStringLiteral("id")) << "en";
    }

    void language()
    {
        QFETCH(QJsonValue, answer);
        QFETCH(QString, locale);
        Lang::instance()->setLanguage("en");
        m_users->language = answer;
        waitTask(m_home->getLanguage());
        QCOMPARE(Lang::instance()->language(), locale);
        // The preference is written only for an object, so an unusable answer leaves no "lang"
        // behind.
        QCOMPARE(Preferences::instance()->contains("lang"), answer.isObject());
        Lang::instance()->setLanguage("en");
    }

    void refreshRule_data()
    {
        QTest::addColumn<QString>("expiredAt");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("refreshToken");
        QTest::addColumn<bool>("refreshed");
        // The threshold lies ten minutes before the expiry: 10:05:30 gives 09:55:30. The
        // comparison is strict, so 09:55:31 refreshes while 09:55:30 itself does not.
        QTest::newRow("a second past the threshold") << "2026-01-01 10:05:30" << QTime(9, 55, 31) << "r1" << true;
        QTest::newRow("at the threshold") << "2026-01-01 10:05:30" << QTime(9, 55, 30) << "r1" << false;
        QTest::newRow("before the threshold") << "2026-01-01 10:05:30" << QTime(9, 55, 29) << "r1" << false;
        QTest::newRow("no refresh token") << "2026-01-01 10:05:30" << QTime(10, 30, 0) << "" << false;
        QTest::newRow("no expiry") << "" << QTime(10, 30, 0) << "r1" << false;
    }

    void refreshRule()
    {
        QFETCH(QString, expiredAt);
        QFETCH(QTime, now);
        QFETCH(QString, refreshToken);
        QFETCH(bool, refreshed);
        m_clock.setNow(QDateTime(QDate(2026, 1, 1), now));
        Clock::setInstance(&m_clock);
        Preferences *prefs = Preferences::instance();
        // For an empty column nothing is written, so those rows test an absent preference and not
        // an empty one.
        if (!expiredAt.isEmpty())
            prefs->setString("expired_at", expiredAt);
        if (!refreshToken.isEmpty())
            prefs->setString("refresh_token", refreshToken);

        waitTask(m_home->initRefreshToken());
        // A refresh goes through the ordinary login call with "refresh_token" as the email and the
        // token as the password, which the double records as "refresh_token r1".
        QCOMPARE(m_users->refreshes, refreshed ? QStringList{"refresh_token " + refreshToken} : QStringList());
        QCOMPARE(m_promo->startTours, 1); // the tour follows, refreshed or not
        // The drawer applies the same rule.
        waitTask(SessionRefresh::initRefreshToken());
        // The double stores no new expiry, so the same preferences make the rule apply a second
        // time and the count goes from 1 to 2.
        QCOMPARE(m_users->refreshes.size(), refreshed ? 2 : 0);
    }

    // The start tour belongs to the home screen: a sale begun within the 3 s gets no tour over
    // it; the next start of the home screen offers it.
    void startTourOnlyOnTheHomeScreen_data()
    {
        QTest::addColumn<QString>("movedTo"); // the route opened before the 3 s are over, none when empty
        QTest::addColumn<int>("tours");
        QTest::newRow("still home") << "" << 1;
        QTest::newRow("the order screen opened") << "/order" << 0;
        QTest::newRow("the product list opened") << "/products" << 0;
    }
    void startTourOnlyOnTheHomeScreen()
    {
        QFETCH(QString, movedTo);
        QFETCH(int, tours);
        m_clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
        Clock::setInstance(&m_clock);
        m_gate.open();
        // With no expiry stored there is no refresh to do, so only the tour depends on the 3 s.
        m_home->initState(false);
        if (!movedTo.isEmpty()) {
            Navigator::instance().push(movedTo);
            QTRY_COMPARE(Navigator::instance().currentName(), movedTo);
        }
        m_clock.advance(3000);
        // Compared without waiting: whatever is due after 3000 ms has to run within advance().
        QCOMPARE(m_promo->startTours, tours);
        if (movedTo.isEmpty())
            return;
        Navigator::instance().close();
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        m_home->initState(false);
        m_clock.advance(3000);
        // The skipped start added nothing, so the total is 1 after the second one.
        QCOMPARE(m_promo->startTours, 1);
    }

    void thresholdDropsFractions()
    {
        // The ten minutes are taken from whole seconds: 10:03:00.750 becomes 09:53:00 exactly.
        // Text that is no date yields no threshold at all.
        QCOMPARE(SessionRefresh::threshold("2026-01-01T10:03:00.750"), QDateTime(QDate(2026, 1, 1), QTime(9, 53)));
        QVERIFY(!SessionRefresh::threshold("soon"));
    }

    void refusedRefreshKeepsSessionAndScreen()
    {
        m_clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
        Clock::setInstance(&m_clock);
        Preferences *prefs = Preferences::instance();
        // With the clock at 10:00:00 and the threshold at 09:55:30, a refresh is due as soon as
        // the 3 s have passed.
        prefs->setString("expired_at", "2026-01-01 10:05:30");
        prefs->setString("refresh_token", "r1");
        const QString token = prefs->getString("access_token");
        m_users->refuse = true;
        m_gate.open();

        m_home->initState(false);
        m_clock.advance(3000);
        QTRY_COMPARE(m_users->refreshes.size(), 1);
        // A refusal must not sign the cashier out: both tokens and the screen stay. The tour is
        // dropped, because it comes after a refresh that did not succeed.
        QCOMPARE(prefs->getString("access_token"), token);
        QCOMPARE(prefs->getString("refresh_token"), QStringLiteral("r1"));
        QCOMPARE(m_promo->startTours, 0);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        // Called directly, the refusal reaches the caller, whereas the start above raised nothing
        // into the test.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(m_home->initRefreshToken()));
    }

    // Through the shell against the stand-in: the account calls and its refresh grant, 3 s after
    // the home starts with the expiry five minutes away.
    void refreshThroughTheStandIn()
    {
        m_clock.setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 0)));
        Clock::setInstance(&m_clock);
        // The office reckons on the same manual clock, so the expiry it hands out and the
        // controller's idea of now agree.
        m_office.setClock([this] { return m_clock.now(); });
        // The controller goes before the repository is replaced; a new one is created below, once
        // the login has filled the preferences.
        delete m_home;
        Container::instance().remove<UserRepository>();
        UserRepository *users = Container::instance().put<UserRepository>(new UserRepository, true);
        const LoginInput cashier{QStringLiteral("kasir@toko.test"), QStringLiteral("x")};
        waitTask(users->loginWithEmail(cashier));
        Preferences *prefs = Preferences::instance();
        const QString access = prefs->getString("access_token");
        const QString refresh = prefs->getString("refresh_token");
        // Sets the time to 300 s before the expiry, which is inside the last ten minutes, so a
        // refresh is due.
        m_clock.setNow(QDateTime::fromString(prefs->getString("expired_at"), "yyyy-MM-dd HH:mm:ss").addSecs(-300));
        m_gate.open();
        // The login above is dropped from the log, so a "/me" request found later belongs to the
        // refresh.
        m_office.clearRequests();

        m_home = new HomeController;
        m_home->initState(false);
        // One millisecond short of the delay nothing may be sent; the advance by 1 below completes
        // the 3000 ms.
        m_clock.advance(2999);
        QTest::qWait(50);
        QVERIFY(!hasRequest("GET", "/me"));
        m_clock.advance(1);
        QTRY_VERIFY(prefs->getString("access_token") != access);
        // The header carries the pair "refresh_token:" plus the old token in Base64, the same
        // email and password form that the double records elsewhere.
        QCOMPARE(request("GET", "/me").headers.value("authorization"),
                 "Bearer " + ("refresh_token:" + refresh).toUtf8().toBase64());
        // The refresh token is replaced along with the access token, and the new expiry is one
        // hour after the manual clock's time.
        QVERIFY(prefs->getString("refresh_token") != refresh);
        QCOMPARE(prefs->getString("expired_at"), m_clock.now().addSecs(3600).toString("yyyy-MM-dd HH:mm:ss"));
        QTRY_COMPARE(m_promo->startTours, 1); // the tour follows the refresh
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
    }

    void frame_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("bell");
        QTest::addColumn<bool>("startSelling");
        QTest::addColumn<QString>("body");
        // The bell appears on Android and iOS only. The checklist needs an empty shop on a mobile
        // system, and the screen's shape picks portrait or landscape. The start-selling button
        // needs a mobile system with data.
        QTest::newRow("windows, no products") << Os::windows << QSizeF(1920, 1080) << true << false << false << "dashboard";
        QTest::newRow("linux with data") << Os::linux << QSizeF(1280, 800) << false << false << false << "dashboard";
        QTest::newRow("android phone, no products") << Os::android << QSizeF(390, 844) << true << true << false << "portraitChecklist";
        QTest::newRow("android tablet landscape, no products") << Os::android << QSizeF(1280, 800) << true << true << false << "landscapeChecklist";
        QTest::newRow("ios phone with data") << Os::ios << QSizeF(390, 844) << false << true << true << "dashboard";
    }

    void frame()
    {
        QFETCH(Os, os);
        QFETCH(QSizeF, size);
        QFETCH(bool, empty);
        PlatformType::setOsOverride(os);
        m_home->setScreenSize(size);
        m_dashboards->setEmpty(empty, empty);
        // QTEST fetches the expected value from the named column itself, so these three columns
        // have no QFETCH.
        QTEST(m_home->showBell(), "bell");
        QTEST(m_home->showStartSelling(), "startSelling");
        QTEST(m_home->body(), "body");
    }

    void goToOrderOpensOrderOnce()
    {
        m_gate.open();
        // Puts the drawer on entry 0 first, so that the index 1 found below is the work of
        // goToOrder().
        FancyDrawer()->selectedItems(0, false);
        // Stays suspended while the order page is open; closing that page further down lets it go
        // on.
        QCoro::Task<> order = m_home->goToOrder();
        QTest::qWait(50); // the drawer's own navigation runs on the next turn
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        // The order page lies on top of "/home" once. A second push, from the drawer's own
        // navigation, would make the depth 3.
        QCOMPARE(Navigator::instance().depth(), 2);
        QCOMPARE(FancyDrawer()->currentIndex(), 1);
        QCOMPARE(Preferences::instance()->getInt("currentIndexDrawer"), 1);
        QTRY_VERIFY(hasRequest("PATCH", "/reference_numbers/sales_invoices"));
        const QJsonObject body = request("PATCH", "/reference_numbers/sales_invoices").json().toObject();
        QCOMPARE(body.value("is_auto"), QJsonValue(false));
        // Selling turns the company's inventory production on.
        const QString inventory = "/company_settings/sales_invoices.is_create_inventory_production";
        QTRY_VERIFY(hasRequest("PATCH", inventory));
        QCOMPARE(request("PATCH", inventory).json().toObject().value("value"), QJsonValue(true));
        // Waits until the company setting has been saved, so the order page is not closed in the
        // middle of it.
        QTRY_VERIFY(!CompaniesController::to().isSaving());

        // The dashboard list is reloaded after the return from the order page, not while it is
        // open.
        QVERIFY(!m_dashboards->calls.contains("get 1/10"));
        Navigator::instance().close();
        waitTask(std::move(order));
        QVERIFY(m_dashboards->calls.contains("get 1/10"));
    }

    void periodChoice_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QString>("lastCall");
        const QVariantMap none{{"fromDate", ""}, {"toDate", ""}};
        const QVariantMap chosen{{"fromDate", "2026-01-01"}, {"toDate", "2026-01-07"}};
        // Leaving the picker empty falls back to the daily period, whatever type was passed in.
        const QString daily = "period " + Lang::t("daily") + " day";
        QTest::newRow("weekly") << "week" << "this_week" << false << QVariantMap() << "period this_week week";
        // The name decides about the picker, not the type: "custom" with another name goes
        // straight to the dashboard, while "Kustom" opens the picker even with the type "day".
        QTest::newRow("custom type, other name") << "custom" << "Lainnya" << false << QVariantMap() << "period Lainnya custom";
        QTest::newRow("Kustom whatever its type, left empty") << "day" << "Kustom" << true << none << daily;
        QTest::newRow("custom left empty") << "custom" << "Custom" << true << none << daily;
        QTest::newRow("custom chosen") << "custom" << "Custom" << true << chosen << "period " + Lang::t("custom") + " custom";
    }

    void periodChoice()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, custom);
        QFETCH(QVariantMap, result);
        QFETCH(QString, lastCall);
        QCoro::Task<> choice = m_home->selectTime(type, name);
        if (custom) {
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/custom_time_picker"));
            // Closing the page with a map delivers that map to the waiting selectTime() as the
            // picker's result.
            Navigator::instance().close(result);
        }
        waitTask(std::move(choice));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        const QStringList periods = m_dashboards->calls.filter("period ");
        // The last period call counts. With no such call the index is -1, for which value()
        // returns an empty string, so the comparison fails without an out-of-range access.
        QCOMPARE(periods.value(periods.size() - 1), lastCall);
        if (!result.value("fromDate").toString().isEmpty())
            QCOMPARE(m_dashboards->fromDate(), result.value("fromDate").toString());
        // The daily figures are asked for only on the fallback from an empty picker, not for a
        // chosen range or a direct period.
        QCOMPARE(m_dashboards->calls.contains("daily"), custom && result.value("fromDate").toString().isEmpty());
    }

    void pullToRefreshUploadsThenDownloads()
    {
        RepositoryUploadCalls calls;
        // Answers that the server can be reached without a network check, so the upload goes
        // ahead.
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        DBProvider::db().salesInvoiceAdd(unsyncedInvoice("INV-R1"));
        // Stays at -1 if the download step does not run, which the comparison with before + 1
        // would show.
        int onServerWhenDownloadStarts = -1;
        // Replaces the gate with a step that notes how many invoices the office holds when the
        // download begins. It captures locals by reference, which holds because the refresh is
        // awaited before the function returns.
        Sync::setDownloadSteps({Sync::Step{"contacts", "=== contacts ===", [&]() -> QCoro::Task<> {
            onServerWhenDownloadStarts = m_office.count(kSlug, "sales_invoices");
            co_return;
        }}});
        // The office keeps its invoices across tests, so the check is on the difference of one and
        // not on a fixed number.
        const int before = m_office.count(kSlug, "sales_invoices");

        waitTask(m_home->refresh());
        QCOMPARE(onServerWhenDownloadStarts, before + 1);
        QVERIFY(m_dashboards->calls.contains("get 1/10"));
        QVERIFY(m_dashboards->calls.contains("daily"));
    }

    void backAsksBeforeLeaving_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("stay_on_page") << QVariant(false);
        QTest::newRow("exit") << QVariant(true);
    }

    void backAsksBeforeLeaving()
    {
        QFETCH(QVariant, answer);
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        QCoro::Task<bool> back = m_home->onExitApp();
        QCOMPARE(pushed.size(), 1);
        // The second argument of pagePushed carries the properties given to the dialog.
        const QVariantMap props = pushed.at(0).at(1).toMap();
        QCOMPARE(props.value("title").toString(), Lang::t("exit_confirmation"));
        QCOMPARE(props.value("message").toString(), QString());
        QCOMPARE(props.value("cancelText").toString(), Lang::t("stay_on_page"));
        QCOMPARE(props.value("confirmText").toString(), Lang::t("exit"));
        Navigator::instance().close(answer);
        // The dialog's result becomes the return value: true for leaving, false for staying.
        // onExitApp() only reports it, so "/home" is still current in both rows.
        QCOMPARE(waitTask(std::move(back)), answer.toBool());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
    }

private:
    static FancyDrawerController *FancyDrawer() { return FancyDrawerController::to(); }

    bool hasRequest(const QString &method, const QString &path) const
    {
        // Without a match request() returns a default entry, whose method differs from the one
        // asked for.
        return request(method, path).method == method;
    }

    // Returns the first matching entry in the log, so a repeated request is seen in its earliest
    // form. Tests that need a later one clear the log beforehand.
    LoggedRequest request(const QString &method, const QString &path) const
    {
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.method == method && r.path == path)
                return r;
        }
        return {};
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    Gate m_gate;
    // Takes effect only in tests that pass it to Clock::setInstance(); its time stands still until
    // advance() or setNow().
    ManualClock m_clock;
    std::optional<QCoro::Task<QVariant>> m_homeRoute;
    // Owned by this class: created in init(), deleted in cleanup(), and replaced halfway by
    // refreshThroughTheStandIn().
    HomeController *m_home = nullptr;
    // This and the two pointers below are handed to the container and not deleted here; they serve
    // to script answers and read what was recorded.
    FakeDashboards *m_dashboards = nullptr;
    FakeUsers *m_users = nullptr;
    FakePromo *m_promo = nullptr;
};

QTEST_MAIN(TestHomeStart)
#include "tst_homestart.moc"
