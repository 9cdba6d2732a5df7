/*
 * Checks that settings read from an ini file reach callers through the static Config functions,
 * and that PlatformType sorts windows and systems into device kinds. One temporary settings file
 * is loaded once, before the tests. Since Config keeps its state between calls, init() puts it
 * back to production with no on-premise address, so a test may switch environment without cleaning
 * up. The tests that use an on-premise address set it first and the environment after it. The
 * device tests work on other static state, the system override and the window size, and drop the
 * override at their end.
 */
#include "core/config.h"

#include <QTemporaryDir>
#include <QTest>

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("settings.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Host names carry the name of their section, so a value taken from the wrong one shows up
        // in the comparison. The sections are uneven: [dev] has no notification address or client
        // credentials, [kora] has only API, and the account stands outside the environments.
        f.write("[prod]\nAPI=https://prod.test/api/v2\nAUTH=https://id.prod.test/api\nNPS=https://nps.prod.test/api\n"
                "NOTIFICATION_URL=https://notif.prod.test/api\nCLIENT_ID=aaaa\nCLIENT_SECRET=bbbb\n"
                "[dev]\nAPI=https://dev.test/api/v2\nAUTH=https://id.dev.test/api\nNPS=https://nps.dev.test/api\n"
                "[kora]\nAPI=https://kora.test/api/v2\n[account]\nEMAIL=svc@test\nPASSWORD=123456\n");
        // Closing writes out what QFile still buffers; load() below opens the same path and needs
        // the whole text.
        f.close();
        // The name is built from POS, the section and the key. The file says bbbb for the same
        // setting, so productionIsActiveFirst() can tell which of the two won.
        qputenv("POS_PROD_CLIENT_SECRET", "from-env");
        // The file is loaded before Config::reload(), so that Config works from the values just
        // read.
        InstallSettings::instance().load(path);
        Config::reload();
    }

    void init()
    {
        // A test that ends in local, dev or kora leaves that environment set; this puts production
        // back before the next test, with the address cleared first.
        Config::setOnPremiseAddress(QString());
        Config::setEnvironment(Environment::prod);
    }

    void productionIsActiveFirst()
    {
        QCOMPARE(Config::value("API").value(), QStringLiteral("https://prod.test/api/v2"));
        QCOMPARE(Config::whereAmI(), QStringLiteral("prod"));
        QCOMPARE(Config::appKey(), QStringLiteral("nelto-vemo"));
        // The e-mail comes from [account], not from the section of the active environment.
        QCOMPARE(Config::email(), QStringLiteral("svc@test"));
        // An environment variable overrides the file.
        QCOMPARE(Config::clientSecret(), QStringLiteral("from-env"));
        // An unknown key gives an empty result that tests false, not an empty string, so a caller
        // has to check before unwrapping it with value().
        QVERIFY(!Config::value("NO_SUCH_KEY"));
    }

    void onPremiseOverridesOnlyApiAndAuth()
    {
        // The address ends in a slash and the expected URL has just one before api/v2, so a
        // trailing slash must not be doubled when the path is added.
        Config::setOnPremiseAddress(QStringLiteral("http://10.0.0.5:8080/"));
        Config::setEnvironment(Environment::local);
        QCOMPARE(Config::value("API").value(), QStringLiteral("http://10.0.0.5:8080/api/v2"));
        // With an address set, sign-in goes to the same base as the API, path included, and no
        // longer to the separate id host.
        QCOMPARE(Config::auth(), QStringLiteral("http://10.0.0.5:8080/api/v2"));
        // The file has no [local] section; these two addresses come out as they stand in [prod].
        QCOMPARE(Config::nps(), QStringLiteral("https://nps.prod.test/api"));
        QCOMPARE(Config::notificationUrl(), QStringLiteral("https://notif.prod.test/api"));
        QCOMPARE(Config::whereAmI(), QStringLiteral("local"));
    }

    void devUsesAddressThenRestoresItsHosts()
    {
        Config::setOnPremiseAddress(QStringLiteral("http://onprem:9000"));
        Config::setEnvironment(Environment::dev);
        QCOMPARE(Config::value("API").value(), QStringLiteral("http://onprem:9000/api/v2"));
        QCOMPARE(Config::auth(), QStringLiteral("http://onprem:9000/api/v2"));
        // The address replaces API and AUTH only; the NPS host is still the one in [dev].
        QCOMPARE(Config::nps(), QStringLiteral("https://nps.dev.test/api"));

        Config::setOnPremiseAddress(QString());
        // The environment is already dev, yet it is set again after the address is cleared, and
        // the hosts from the file are expected after that.
        Config::setEnvironment(Environment::dev);
        QCOMPARE(Config::value("API").value(), QStringLiteral("https://dev.test/api/v2"));
        QCOMPARE(Config::auth(), QStringLiteral("https://id.dev.test/api"));
        QCOMPARE(Config::nps(), QStringLiteral("https://nps.dev.test/api"));
    }

    void koraHasItsOwnBackOffice()
    {
        Config::setEnvironment(Environment::kora);
        QCOMPARE(Config::value("API").value(), QStringLiteral("https://kora.test/api/v2"));
        // [kora] holds nothing but API, so the sign-in host and the client id are those of [prod].
        QCOMPARE(Config::auth(), QStringLiteral("https://id.prod.test/api"));
        QCOMPARE(Config::clientId(), QStringLiteral("aaaa"));
        QCOMPARE(Config::whereAmI(), QStringLiteral("kora"));
    }

    void enumTexts()
    {
        // The text is the type and the enumerator joined by a dot. PlatformType::osNamed() refuses
        // this form, so the two are not each other's inverse.
        QCOMPARE(toString(Environment::dev), QStringLiteral("Environment.dev"));
        QCOMPARE(toString(Os::macOS), QStringLiteral("Os.macOS"));
        QCOMPARE(toString(Flag::logout), QStringLiteral("Flag.logout"));
    }

    void deviceType_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<int>("expected");
        // The expected kind travels as an int, so a failed comparison prints a number. 1366x768 is
        // a tablet on a desktop system too: the size decides, not the system.
        QTest::newRow("1366x768 desktop system") << QSizeF(1366, 768) << true << int(DeviceType::tablet);
        QTest::newRow("1366x768 tablet") << QSizeF(1366, 768) << false << int(DeviceType::tablet);
        QTest::newRow("1920x1080") << QSizeF(1920, 1080) << true << int(DeviceType::desktop);
        QTest::newRow("550x900") << QSizeF(550, 900) << false << int(DeviceType::phone);
        // The rows fit a rule on the shorter side: 199 is a watch, 200 to 550 a phone, 551 to 768
        // a tablet, 801 and 1080 a desktop. This one is a desktop although the system is Android.
        QTest::newRow("801x1200") << QSizeF(801, 1200) << false << int(DeviceType::desktop);
        // Turning the window changes nothing: here and in the next row the shorter side is 700.
        QTest::newRow("700x1000 portrait") << QSizeF(700, 1000) << true << int(DeviceType::tablet);
        QTest::newRow("1000x700 landscape") << QSizeF(1000, 700) << true << int(DeviceType::tablet);
        QTest::newRow("551 is a tablet") << QSizeF(551, 551) << false << int(DeviceType::tablet);
        QTest::newRow("200 is a phone") << QSizeF(200, 300) << false << int(DeviceType::phone);
        QTest::newRow("199 is a watch") << QSizeF(199, 300) << false << int(DeviceType::watch);
        // Ordered comparisons with NaN are false, so a size that is not a number falls through the
        // limits; the row fixes phone as the outcome.
        QTest::newRow("not a number") << QSizeF(qQNaN(), qQNaN()) << false << int(DeviceType::phone);
    }

    void deviceType()
    {
        QFETCH(QSizeF, window);
        QFETCH(bool, desktop);
        QFETCH(int, expected);
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        PlatformType::setWindowSize(window);
        QCOMPARE(int(PlatformType::deviceType()), expected);
        // The fixed size is expected in portrait form, width no larger than height, even for a
        // landscape window such as 1000x700. With NaN the comparison could not hold, so that row
        // is let through by the second condition.
        QVERIFY(PlatformType::deviceFixedSize().width() <= PlatformType::deviceFixedSize().height()
                || std::isnan(window.width()));
        PlatformType::setOsOverride(std::nullopt);
    }

    void desktopSystems()
    {
        for (Os os : {Os::linux, Os::windows, Os::macOS}) {
            PlatformType::setOsOverride(os);
            QVERIFY(PlatformType::isDesktop());
        }
        for (Os os : {Os::android, Os::ios, Os::fuchsia}) {
            PlatformType::setOsOverride(os);
            QVERIFY(!PlatformType::isDesktop());
        }
        // The override is static and would stay in force for later tests; nullopt removes it.
        PlatformType::setOsOverride(std::nullopt);
    }

    void osNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::newRow("android") << QStringLiteral("android") << int(Os::android);
        QTest::newRow("ios") << QStringLiteral("ios") << int(Os::ios);
        QTest::newRow("linux") << QStringLiteral("linux") << int(Os::linux);
        QTest::newRow("windows") << QStringLiteral("windows") << int(Os::windows);
        QTest::newRow("macos") << QStringLiteral("macos") << int(Os::macOS);
        QTest::newRow("any case") << QStringLiteral("macOS") << int(Os::macOS);
        QTest::newRow("unknown") << QStringLiteral("beos") << -1;
        // Fuchsia is an enumerator, but it cannot be chosen by name.
        QTest::newRow("not offered") << QStringLiteral("fuchsia") << -1;
        QTest::newRow("the enum's text") << QStringLiteral("Os.android") << -1;
        // Case is ignored but blanks are not trimmed, so a padded name is refused.
        QTest::newRow("padded") << QStringLiteral(" android") << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void osNamed()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        const std::optional<Os> os = PlatformType::osNamed(name);
        // An empty optional becomes -1, so a refusal and a system fit into the same int column.
        QCOMPARE(os ? int(*os) : -1, expected);
    }

private:
    // Deletes the directory and the settings file when the test object is destroyed, after the
    // last test.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
