/*
 * Tests what the start-up does before the first page: which route it takes, which language,
 * environment, orientation and push enrolment it sets, and what it sends to the server. A test
 * starts the fake office, then edits the stored preferences, and then either puts "/splash" on the
 * Navigator and advances a manual clock, or calls checkToken() directly. Results are read from the
 * Navigator, the preferences, the fakes and the office's request log. Clock, operating system,
 * Navigator and Container are process-wide, so init() sets them up and cleanup() puts them back.
 */
#include "fakepushservice.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/start/splashcontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/start/startroutes.h"
#include "platform/platform.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

// Lets the enums travel through the data tables as QVariant columns.
Q_DECLARE_METATYPE(Os)
Q_DECLARE_METATYPE(Environment)

namespace {
// Used both in the stored user and in the role record, so the two describe the same person;
// deviceSetUp() also expects it as a push tag.
const QString kEmail = QStringLiteral("a@toko.test");
const QString kOutlet = QStringLiteral("{\"id\":\"out-1\",\"name\":\"Pusat\"}");

// One entry of the office's user_roles. The flag changes the role's name and is_admin together, so
// these tests do not tell which of the two decides.
QJsonObject roleRecord(bool admin)
{
    return {{"id", "u-1"}, {"email", kEmail}, {"acl", QJsonObject()},
            {"role", QJsonObject{{"id", "r-1"}, {"name", admin ? "Admin" : "Kasir"}, {"is_admin", admin}}}};
}

// A device with a known version that remembers the orientation it was held in.
class RecordingPlatform : public Platform
{
public:
    QString appVersion() const override { return QStringLiteral("3.2.1"); }
    QString buildNumber() const override { return QStringLiteral("321"); }
    // Appends instead of keeping the last value, so comparing the whole list also catches a second
    // lock.
    void lockOrientation(int orientations) override { locked << orientations; }
    QList<int> locked;
};

// What the routing must leave behind.
struct Expected
{
    QString name;
    QVariant argument = {};
    // 1 means the page took the place of the splash, 2 that it lies over it. The default argument
    // is an invalid QVariant, which is what a route opened without one must report.
    int depth = 1;
};
} // namespace
// Stands outside the unnamed namespace because the macro specialises a template of the global
// namespace.
Q_DECLARE_METATYPE(Expected)

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Keeps the databases of the run in a temporary folder; it has to be set before a test
        // opens one.
        DBProvider::setDatabaseFolder(m_dir.path());
        Upload::setCalls(&m_uploadCalls);
        Navigator &nav = Navigator::instance();
        registerStartRoutes(nav);
        // The possible destinations other than the start routes get a placeholder page, as only
        // the Navigator's state is checked.
        for (const char *name : {"/signin", "/companies", "/home", "/order", "/get_started"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/test/page.qml")));
    }

    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        // From here time stands still until a test advances it. The same clock serves all tests,
        // so they move it by steps and do not count on its absolute value.
        Clock::setInstance(&m_clock);
        // The default for tests that do not choose a system; cashierOrderOverSplash() relies on it
        // to be on a desktop.
        PlatformType::setOsOverride(Os::linux);
    }

    void cleanup()
    {
        // The download and the upload run on their own; they end before the container they use goes.
        ConnectivityController *c = ConnectivityController::to();
        QTRY_VERIFY(!c->isSync() && !c->isSyncLocalSales());
        Navigator::instance().reset();
        Container::instance().reset();
        PlatformType::setOsOverride(std::nullopt);
        // Goes last, when the objects of the container that might still ask for the time are gone.
        Clock::setInstance(nullptr);
    }

    void routes_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<bool>("token");
        QTest::addColumn<QVariant>("isGlobal");
        QTest::addColumn<bool>("onboardingFinished");
        QTest::addColumn<bool>("outlet");
        QTest::addColumn<QString>("role");            // "admin", "cashier", "" (fetching fails)
        QTest::addColumn<QVariant>("storedIsAdmin");  // before the start; invalid: never stored
        QTest::addColumn<Expected>("expected");
        QTest::addColumn<QVariant>("isAdminAfter");

        // An invalid QVariant stands for an absent key: not written before the start, or not there
        // after it. That keeps "never stored" apart from a stored false.
        const QVariant none;
        const Expected signin{"/signin"};
        const Expected onboarding{"/onboarding"};
        const Expected companies{"/companies", QStringLiteral("fromSplash")};
        const Expected home{"/home"};
        // The till is the one destination opened over the splash, hence the depth of 2; closing it
        // leads back there.
        const Expected order{"/order", QVariant(), 2};
        // Sign-in way.
        QTest::newRow("linux, nobody signed in") << Os::linux << false << none << false << true << "admin" << none << signin << none;
        QTest::newRow("windows, nobody signed in") << Os::windows << false << none << false << true << "admin" << none << signin << none;
        QTest::newRow("android, first start") << Os::android << false << none << false << true << "admin" << none << onboarding << none;
        QTest::newRow("ios, first start") << Os::ios << false << none << false << true << "admin" << none << onboarding << none;
        QTest::newRow("android, onboarding finished") << Os::android << false << none << true << true << "admin" << none << signin << none;
        // A token marked is_global counts as nobody signed in: the phone goes to the onboarding
        // and the desktop to the sign-in, just as without a token.
        QTest::newRow("android, service-account token") << Os::android << true << QVariant(true) << false << true << "admin" << none << onboarding << none;
        QTest::newRow("linux, service-account token") << Os::linux << true << QVariant(true) << false << true << "admin" << none << signin << none;
        // Company choice.
        QTest::newRow("linux, no outlet") << Os::linux << true << QVariant(false) << false << false << "admin" << none << companies << none;
        QTest::newRow("android, no outlet") << Os::android << true << none << false << false << "cashier" << none << companies << none;
        // Role.
        QTest::newRow("linux admin") << Os::linux << true << none << false << true << "admin" << none << home << QVariant(true);
        // Starts with a stored admin and must end with false: a fetched role overwrites the stored
        // one before the route is chosen.
        QTest::newRow("linux cashier") << Os::linux << true << none << false << true << "cashier" << QVariant(true) << order << QVariant(false);
        QTest::newRow("windows cashier") << Os::windows << true << none << false << true << "cashier" << none << order << QVariant(false);
        QTest::newRow("android admin") << Os::android << true << none << false << true << "admin" << none << home << QVariant(true);
        // The role is stored as false here too, yet the page is home: cashiers go straight to the
        // till only on the desktop systems.
        QTest::newRow("ios cashier") << Os::ios << true << none << false << true << "cashier" << none << home << QVariant(false);
        // Role fetch failed: the stored role decides on a desktop system.
        QTest::newRow("linux, fails, stored cashier") << Os::linux << true << none << false << true << "" << QVariant(false) << order << QVariant(false);
        // With neither a fetched nor a stored role the user lands on home, and the failure writes
        // no isAdmin of its own.
        QTest::newRow("linux, fails, never stored") << Os::linux << true << none << false << true << "" << none << home << none;
        QTest::newRow("linux, fails, stored admin") << Os::linux << true << none << false << true << "" << QVariant(true) << home << QVariant(true);
        QTest::newRow("android, fails, stored cashier") << Os::android << true << none << false << true << "" << QVariant(false) << home << QVariant(false);
    }

    void routes()
    {
        QFETCH(Os, os);
        QFETCH(bool, token);
        QFETCH(QVariant, isGlobal);
        QFETCH(bool, onboardingFinished);
        QFETCH(bool, outlet);
        QFETCH(QString, role);
        QFETCH(QVariant, storedIsAdmin);
        QFETCH(Expected, expected);
        QFETCH(QVariant, isAdminAfter);

        QJsonArray roles;
        // An empty role leaves the office without a record for this user, which is how the table
        // makes the fetch fail.
        if (!role.isEmpty())
            roles.append(roleRecord(role == u"admin"));
        SignedInOffice::User user;
        user.outlet = outlet ? kOutlet : QString();
        QVERIFY(m_office.start(QJsonObject{{"user_roles", roles}}, user));
        PlatformType::setOsOverride(os);
        Preferences *p = Preferences::instance();
        p->setString("user", QStringLiteral("{\"email\":\"%1\"}").arg(kEmail));
        // Taken away after the office has started, since the start is what leaves a signed-in
        // session behind.
        if (!token)
            p->remove("access_token");
        // Written only when the row gives a value; toBool() on an invalid one would store false
        // and lose the "never stored" case.
        if (isGlobal.isValid())
            p->setBool("is_global", isGlobal.toBool());
        if (onboardingFinished)
            p->setBool("is_onboarding_finished", true);
        if (storedIsAdmin.isValid())
            p->setBool("isAdmin", storedIsAdmin.toBool());
        // A leftover drawer index and a language other than English are planted, so that the
        // checks below can see the start remove the one and, on the sign-in way, reset the other.
        p->setInt("currentIndexDrawer", 3);
        Lang::instance()->setLanguage("id");

        Navigator &nav = Navigator::instance();
        nav.replace("/splash");
        // Pins the delay to the millisecond: one short of kDelayMs the splash must still be there,
        // and the next one sets the routing off.
        m_clock.advance(SplashController::kDelayMs - 1);
        QCOMPARE(nav.currentName(), QStringLiteral("/splash"));
        m_clock.advance(1);
        // The route depends on answers that arrive through the event loop, so it is waited for;
        // the argument and depth belong to the same navigation and are compared at once.
        QTRY_COMPARE(nav.currentName(), expected.name);
        QCOMPARE(nav.currentArgument(), expected.argument);
        QCOMPARE(nav.depth(), expected.depth);
        QVERIFY(!p->contains("currentIndexDrawer"));
        // Asks contains() first, so an absent key is compared as invalid and not as whatever
        // getBool() gives for it.
        QCOMPARE(p->contains("isAdmin") ? QVariant(p->getBool("isAdmin")) : QVariant(), isAdminAfter);
        if (expected.name == u"/signin" || expected.name == u"/onboarding") {
            QCOMPARE(Lang::instance()->language(), QStringLiteral("en"));
            // On this way the flag must be stored even if it was absent before: a first start
            // leaves an explicit false.
            QVERIFY(p->contains("is_onboarding_finished"));
            QCOMPARE(p->getBool("is_onboarding_finished"), onboardingFinished);
        }
    }

    // A signed-in start takes the stored language setting before the first page is built, or reads
    // it first when none is stored.
    void storedLanguageFromTheStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The setting is a JSON record and only its value counts: "id" is taken as it is, "us"
        // becomes "en", and a record without a value gives "en".
        QTest::newRow("Indonesian") << "{\"key\":\"lang\",\"value\":\"id\"}" << "id";
        QTest::newRow("us is English") << "{\"key\":\"lang\",\"value\":\"us\"}" << "en";
        // A session kept without a language reads the server's before the first page
        // (the stand-in's is Indonesian).
        QTest::newRow("none stored: the server's") << "" << "id";
        QTest::newRow("no code") << "{\"key\":\"lang\"}" << "en";
    }
    void storedLanguageFromTheStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        SignedInOffice::User user;
        user.outlet = kOutlet;
        QVERIFY(m_office.start(QJsonObject{{"user_roles", QJsonArray{roleRecord(true)}}}, user));
        PlatformType::setOsOverride(Os::linux);
        Preferences *p = Preferences::instance();
        p->setString("user", QStringLiteral("{\"email\":\"%1\"}").arg(kEmail));
        if (!stored.isEmpty())
            p->setString("lang", stored);
        // The rows that expect "id" start from the other language, so the change must come from
        // the start itself.
        Lang::instance()->setLanguage("en");
        Navigator &nav = Navigator::instance();
        nav.replace("/splash");
        m_clock.advance(SplashController::kDelayMs);
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/home"));
        // Compared without waiting: the language must already be right at the moment home is the
        // current route.
        QCOMPARE(Lang::instance()->language(), shown);
    }

    // Before routing the splash holds the orientation for the device and, on phones and tablets,
    // enrols the device at the push service and tells it this build, the user and the company.
    void deviceSetUp_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("session"); // "none", "no outlet", "complete"
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QVariantMap>("tags");

        // Each mask holds both ways up, so the device may be turned by 180 degrees but not by 90.
        const int portrait = int(Qt::PortraitOrientation | Qt::InvertedPortraitOrientation);
        const int landscape = int(Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation);
        const QString code = QStringLiteral(POS_INTERNAL_BUILD_CODE);
        const QVariantMap all{{"build_number", code}, {"email", kEmail}, {"slug", "toko.demo"}};
        QTest::newRow("android phone, signed in") << Os::android << QSize(390, 844) << "complete" << portrait << all;
        QTest::newRow("ios tablet, signed in") << Os::ios << QSize(1280, 800) << "complete" << landscape << all;
        // The window is upright, yet landscape is expected: being a tablet decides, not how it is
        // held. Without an outlet only the build number is sent, with neither user nor company.
        QTest::newRow("android tablet, no outlet")
            << Os::android << QSize(800, 1280) << "no outlet" << landscape << QVariantMap{{"build_number", code}};
        // A phone with nobody signed in is still enrolled and gets its player_id, but no tags are
        // set. The desktop row below expects no enrolment at all, even with a complete session.
        QTest::newRow("android phone, nobody signed in") << Os::android << QSize(390, 844) << "none" << portrait << QVariantMap();
        QTest::newRow("linux desktop, signed in") << Os::linux << QSize(1280, 800) << "complete" << landscape << QVariantMap();
    }

    void deviceSetUp()
    {
        QFETCH(Os, os);
        QFETCH(QSize, window);
        QFETCH(QString, session);
        QFETCH(int, orientation);
        QFETCH(QVariantMap, tags);

        SignedInOffice::User user;
        user.outlet = session == u"no outlet" ? QString() : kOutlet;
        QVERIFY(m_office.start(QJsonObject{{"user_roles", QJsonArray{roleRecord(true)}}}, user));
        Preferences *p = Preferences::instance();
        p->setString("user", QStringLiteral("{\"email\":\"%1\"}").arg(kEmail));
        if (session == u"none")
            p->remove("access_token");
        // Put in before the reload, so that the configuration read by the splash already holds the
        // push application's id.
        InstallSettings::instance().set("prod", "ONESIGNAL_APP_ID", "app-nelto");
        Config::reload();
        PlatformType::setOsOverride(os);
        PlatformType::setWindowSize(window);
        RecordingPlatform platform;
        Platform::setInstance(&platform);
        FakePushService push;
        push.subscriptionId = QStringLiteral("device-7");
        PushService::setInstance(&push);

        SplashController splash;
        // Runs the start-up check without the page and its delay, so neither the Navigator nor the
        // clock needs to be prepared.
        waitTask(splash.checkToken());
        const bool phoneOrTablet = os == Os::android || os == Os::ios;
        QCOMPARE(platform.locked, QList<int>{orientation});
        QCOMPARE(push.appId, phoneOrTablet ? QStringLiteral("app-nelto") : QString());
        QCOMPARE(push.foreground, phoneOrTablet);
        // The id the fake reports for this device must end up in the preferences.
        QCOMPARE(p->getString("player_id"), phoneOrTablet ? QStringLiteral("device-7") : QString());
        QCOMPARE(push.tags, tags);
        const QVariantMap triggers{{"version", "3.2.1"}, {"version_code", "321"}, {"build_number", QStringLiteral(POS_INTERNAL_BUILD_CODE)}};
        // Triggers go along with the tags: where a row expects no tags, no triggers may be set
        // either.
        QCOMPARE(push.triggers, tags.isEmpty() ? QVariantMap() : triggers);

        PushService::setInstance(nullptr);
        Platform::setInstance(nullptr);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Config::reload();
    }

    void environment_data()
    {
        QTest::addColumn<QVariant>("env");
        QTest::addColumn<QVariant>("localUrl");
        QTest::addColumn<Environment>("expected");
        QTest::addColumn<QString>("api"); // empty: the table's own

        const QVariant none;
        const QString server = QStringLiteral("http://10.0.0.5:8000");
        QTest::newRow("nothing stored") << none << none << Environment::prod << QString();
        QTest::newRow("dev") << QVariant("dev") << none << Environment::dev << QString();
        QTest::newRow("kora") << QVariant("kora") << none << Environment::kora << QString();
        // A name that is not known falls back to prod, like a missing one.
        QTest::newRow("other name") << QVariant("staging") << none << Environment::prod << QString();
        QTest::newRow("empty address: env decides") << QVariant("kora") << QVariant("") << Environment::kora << QString();
        QTest::newRow("on premise") << none << QVariant(server) << Environment::local << server + "/api/v2";
        QTest::newRow("on premise, kora") << QVariant("kora") << QVariant(server) << Environment::local << server + "/api/v2";
        // A stored server address always supplies the API, with "/api/v2" appended. The
        // environment becomes local, even over kora, but a stored dev keeps its name.
        QTest::newRow("on premise, dev") << QVariant("dev") << QVariant(server) << Environment::dev << server + "/api/v2";
    }

    void environment()
    {
        QFETCH(QVariant, env);
        QFETCH(QVariant, localUrl);
        QFETCH(Environment, expected);
        QFETCH(QString, api);

        QVERIFY(m_office.start(QJsonObject()));
        Preferences *p = Preferences::instance();
        // Nobody is signed in, so the check has no role to fetch; the environment must be chosen
        // all the same.
        p->remove("access_token");
        if (env.isValid())
            p->setString("env", env.toString());
        if (localUrl.isValid())
            p->setString("localUrl", localUrl.toString());
        SplashController splash;
        waitTask(splash.checkToken());
        // Compared as text, so a failure prints the names of the environments.
        QCOMPARE(toString(Config::environment()), toString(expected));
        if (!api.isEmpty())
            QCOMPARE(Config::value("API").value_or(QString()), api);
        Config::reload();
    }

    // The desktop cashier: the till over the splash, both synchronisations started before it
    // shows, automatic numbering off; closing the till reloads the dashboard and routes no more.
    void cashierOrderOverSplash()
    {
        SignedInOffice::User user;
        user.outlet = kOutlet;
        QVERIFY(m_office.start(QJsonObject{{"user_roles", QJsonArray{roleRecord(false)}}}, user));
        Preferences *p = Preferences::instance();
        p->setString("user", QStringLiteral("{\"email\":\"%1\"}").arg(kEmail));
        // Stored before the start, so that the promo controller can be seen to have picked it up
        // once the till is open.
        p->setBool("isPanelPromoTourClosed", true);

        Navigator &nav = Navigator::instance();
        ConnectivityController *c = ConnectivityController::to();
        bool togetherBeforeOrder = false;
        // Both synchronisations may be over by the time the till shows, so the overlap is caught
        // at each change signal, and counts only while the splash is still the current route.
        QMetaObject::Connection watch = connect(c, &ConnectivityController::changed, this, [&] {
            if (c->isSync() && c->isSyncLocalSales() && nav.currentName() == u"/splash")
                togetherBeforeOrder = true;
        });
        nav.replace("/splash");
        m_clock.advance(SplashController::kDelayMs);
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/order"));
        disconnect(watch);
        QVERIFY(togetherBeforeOrder);
        // The way to the till turns the inventory production on, once.
        const auto inventoryUpdates = [this] {
            QList<QJsonValue> values;
            // Filters the office's request log; the method and path together single out the
            // setting's change from the other traffic of the start.
            for (const LoggedRequest &r : m_office->requests()) {
                if (r.method == u"PATCH" && r.path == u"/company_settings/sales_invoices.is_create_inventory_production")
                    values << r.json().toObject().value("value");
            }
            return values;
        };
        // Comparing the whole list checks the value and the count together: a second request would
        // make it longer. The request may still be under way when the till opens, hence the wait.
        QTRY_COMPARE(inventoryUpdates(), QList<QJsonValue>{QJsonValue(true)});
        QVERIFY(Container::instance().find<PromoDataController>()->isPanelPromoTourClosed());

        auto patches = [this] {
            QList<LoggedRequest> out;
            for (const LoggedRequest &r : m_office->requests()) {
                if (r.method == u"PATCH" && r.path == u"/reference_numbers/sales_invoices")
                    out.append(r);
            }
            return out;
        };
        QTRY_COMPARE(patches().size(), 1);
        // The raw target is compared because it keeps the question mark of the empty query, which
        // the path used in the filter does not have.
        QCOMPARE(patches().first().target.section('/', -1), QStringLiteral("sales_invoices?"));
        QCOMPARE(patches().first().json().toObject().value("is_auto"), QJsonValue(false));
        // Looks at the office's own record as well, which shows that the request was applied and
        // not just received.
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "reference_number_settings", "sales_invoices")
                     ->value("is_auto"), QJsonValue(false));

        auto *dashboards = Container::instance().find<DashboardsController>();
        QVERIFY(dashboards);
        // Opening the till must not load the dashboard; the one load expected below then belongs
        // to nav.close().
        QCOMPARE(dashboards->loads(), 0);
        nav.close();
        QTRY_COMPARE(dashboards->loads(), 1);
        const DashboardsController::Query q = dashboards->lastQuery();
        // The reload asks for the first page of ten, with no filter or search.
        QCOMPARE(q.page, 1);
        QCOMPARE(q.perPage, 10);
        QVERIFY(q.filter.isEmpty() && q.search.isEmpty());
        QCOMPARE(nav.currentName(), QStringLiteral("/splash"));

        // Remembers the length of the log, so that mid(before) below yields only the requests sent
        // after the till was closed.
        const int before = m_office->requests().size();
        // Twice the delay on the manual clock plus a short real wait gives a second routing time
        // to show itself. Route, depth and load count must stay as they are, and no request under
        // /users/ may follow.
        m_clock.advance(SplashController::kDelayMs * 2);
        QTest::qWait(50);
        QCOMPARE(nav.currentName(), QStringLiteral("/splash"));
        QCOMPARE(nav.depth(), 1);
        QCOMPARE(dashboards->loads(), 1);
        for (const LoggedRequest &r : m_office->requests().mid(before))
            QVERIFY2(!r.path.startsWith(u"/users/"), qPrintable(r.path));
    }

    // A failed switch of the numbering is the server's word, thrown as its error.
    void numberingSwitchRefused()
    {
        QVERIFY(m_office.start(QJsonObject()));
        // The fault answers the PATCH with status 403 and an error body; the repository must turn
        // that into a ServerError carrying the body's code and message.
        m_office->addFault("PATCH", "/reference_numbers/sales_invoices", Fault{.status = 403,
                           .body = R"({"error":{"code":403,"message":"Forbidden"}})"});
        CompaniesRepository repo;
        try {
            waitTask(repo.isAutoReferenceNumber());
            // Reached only if the call returns normally. An exception of another type is not
            // caught here and does not count as the refusal.
            QFAIL("the refusal was not thrown");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 403);
            QCOMPARE(e.error().message, QStringLiteral("Forbidden"));
        }
    }

private:
    // Declared first and so destroyed last: the folder with the databases is removed after the
    // office, the clock and the upload calls are gone.
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    RepositoryUploadCalls m_uploadCalls;
};

// No window is opened, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSplash)
#include "tst_splash.moc"
