/*
 * Checks what the app reports about screens and sales, with recorders standing in for the two
 * outgoing channels. Screen views go through the sender installed for the whole run, while product
 * events go to a client that a test installs and removes itself. The sender, client, platform
 * override and transaction count source are all global, so whatever a test sets must be undone
 * before its local objects go away. The last test uses the real sender against a local HTTP stub
 * to check the form it posts.
 */
#include "fixture.h"

#include "chatstub.h"
#include "core/analytics/analytic.h"
#include "core/config.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

namespace {

// Keeps screen views in memory instead of sending them.
class RecordingSender : public UsageAnalyticsSender
{
public:
    QList<ScreenView> views;
    QCoro::Task<> sendScreenView(ScreenView view) override
    {
        // Nothing suspends here, so the view is in the list as soon as the coroutine has been
        // called.
        views.append(view);
        co_return;
    }
};

// Keeps what a product analytics service would have been told. Event properties are dropped, so
// tests can check only event names and their order.
class RecordingClient : public ProductAnalyticsClient
{
public:
    QStringList events;
    QString person;
    QMap<QString, QString> people;
    QVariantMap superProperties;
    void track(const QString &event, const QVariantMap &) override { events << event; }
    void identify(const QString &id) override { person = id; }
    void setPeopleProperty(const QString &key, const QString &value) override { people[key] = value; }
    void registerSuperProperties(const QVariantMap &p) override { superProperties.insert(p); }
    // Clears the identity and super properties but leaves events and people, so those can still be
    // read after a logout.
    void reset() override
    {
        person.clear();
        superProperties.clear();
    }
};

// The display name sits in the nested company object, while the slug is at the top level.
const char *kCompany = "{\"slug\":\"kopi-senja\",\"mobile_number\":\"0812\",\"company\":{\"name\":\"Kopi Senja\"}}";
const char *kUser = "{\"email\":\"budi@kopi.test\",\"first_name\":\"Budi\",\"product_type\":\"pro\",\"username\":\"budi\"}";

} // namespace

class TestAnalytics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Shared by all tests; init empties its list before each test and data row, so counts start
    // from zero.
    RecordingSender m_sender;

private slots:
    void initTestCase()
    {
        // The client id file lives in the documents folder: keep it out of the real home.
        qputenv("HOME", m_home.path().toUtf8());
        // On Linux, Qt looks up the documents folder in a file under the config folder, so moving
        // HOME alone might not be enough.
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        Analytic::setSender(&m_sender);
    }
    void cleanupTestCase()
    {
        // The sender is a member of this object, so the global pointer to it is cleared before the
        // object is destroyed.
        Analytic::setSender(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }
    void init() { m_sender.views.clear(); }

    void screenName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withCompany");
        QTest::addColumn<QString>("expected");
        // The slash is dropped, the underscore becomes a space, and the result is put in capitals
        // between the app prefix and the company name.
        QTest::newRow("route") << "/sales_invoices" << true << "VM3 - SALES INVOICES - Kopi Senja";
        QTest::newRow("formatted route") << "Sales Invoices" << true << "VM3 - SALES INVOICES - Kopi Senja";
        QTest::newRow("no company") << "/home" << false << "VM3 - HOME";
        // A slash, a double underscore and a hyphen each end up as one space.
        QTest::newRow("runs of separators") << "/product/product__detail-view" << false << "VM3 - PRODUCT PRODUCT DETAIL VIEW";
    }

    void screenName()
    {
        QFETCH(QString, name);
        QFETCH(bool, withCompany);
        QFETCH(QString, expected);
        const auto company = withCompany ? std::optional<Company>(Company::fromJson(
                                               QJsonDocument::fromJson(kCompany).object()))
                                         : std::nullopt;
        QCOMPARE(Analytic::screenName(name, company), expected);
    }

    // On desktop a pushed page gives two screen views (observer and router callback) and nothing else.
    void desktopPush()
    {
        // Starts from empty preferences, so the company written below is the only one the screen
        // name can pick up.
        HelperFixture f;
        PlatformType::setOsOverride(Os::linux);
        RecordingClient client; // never installed on desktop
        Preferences::instance()->setString("company", kCompany);
        QCoro::waitFor(ScreenObserver::didPush({QStringLiteral("/sales_invoices"), true}));
        ScreenObserver::sendScreenView(QStringLiteral("/sales_invoices"));
        QCOMPARE(m_sender.views.size(), 2);
        for (const ScreenView &v : m_sender.views) {
            QCOMPARE(v.screenName, QStringLiteral("VM3 - SALES INVOICES - Kopi Senja"));
            QCOMPARE(v.appName, QStringLiteral("VemoApp3"));
        }
        // No client was installed on this path, so product analytics has nowhere to send to.
        QVERIFY(!MixPanelAnalytic::client());
        QVERIFY(client.events.isEmpty());
    }

    void observerRoutes_data()
    {
        QTest::addColumn<int>("operation"); // 0 push, 1 replace, 2 pop
        QTest::addColumn<bool>("firstIsPage");
        QTest::addColumn<bool>("secondIsPage");
        QTest::addColumn<int>("views");
        QTest::newRow("push page") << 0 << true << true << 1;
        QTest::newRow("push dialog") << 0 << false << true << 0;
        QTest::newRow("replace with page") << 1 << true << true << 1;
        QTest::newRow("replace with sheet") << 1 << false << true << 0;
        QTest::newRow("pop page back to page") << 2 << true << true << 1;
        // Closing a dialog uncovers a page that was already seen, so it isn't counted as a new
        // view.
        QTest::newRow("pop dialog") << 2 << false << true << 0;
    }

    void observerRoutes()
    {
        QFETCH(int, operation);
        QFETCH(bool, firstIsPage);
        QFETCH(bool, secondIsPage);
        QFETCH(int, views);
        HelperFixture f;
        // This is the route pushed, put in place or popped; the second route is used only by a
        // pop.
        const TrackedRoute first{QStringLiteral("/orders"), firstIsPage};
        const TrackedRoute second{QStringLiteral("/home"), secondIsPage};
        if (operation == 0)
            QCoro::waitFor(ScreenObserver::didPush(first));
        else if (operation == 1)
            QCoro::waitFor(ScreenObserver::didReplace(first));
        else
            QCoro::waitFor(ScreenObserver::didPop(first, second));
        // For a pop the two names tell the routes apart: reporting the closed page would give
        // ORDERS instead of HOME.
        QCOMPARE(m_sender.views.size(), views);
        if (operation == 2 && views)
            QCOMPARE(m_sender.views.first().screenName, QStringLiteral("VM3 - HOME")); // the page now on top
    }

    void routeWithoutNameSendsNothing()
    {
        HelperFixture f;
        QCoro::waitFor(ScreenObserver::didPush({std::nullopt, true}));
        QVERIFY(m_sender.views.isEmpty());
    }

    void clientIdSurvivesRestarts()
    {
        // The first call may create the id; the second must return the same one, and the file
        // checked below is what can carry it over to another run.
        const QString id = Analytic::clientId();
        QVERIFY(!id.isEmpty());
        QCOMPARE(Analytic::clientId(), id);
        QVERIFY(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/.VemoApp3"));
    }

    void phonePeopleProperties_data()
    {
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("company");
        QTest::addColumn<bool>("sent");
        QTest::newRow("user and company") << true << true << true;
        QTest::newRow("user only") << true << false << false;
        QTest::newRow("company only") << false << true << false;
    }

    void phonePeopleProperties()
    {
        QFETCH(bool, user);
        QFETCH(bool, company);
        QFETCH(bool, sent);
        // A fresh preferences file for each row keeps a user or company saved by the previous row
        // out of this one.
        HelperFixture f;
        PlatformType::setOsOverride(Os::android);
        RecordingClient client;
        MixPanelAnalytic::setClient(&client);
        int reloads = 0;
        // Stands in for the transaction count and notes how often it is asked for; 42 must come
        // back as text in the people properties.
        Analytic::setTransactionCountSource([&reloads]() -> QCoro::Task<qint64> {
            ++reloads;
            co_return 42;
        });
        if (user)
            Preferences::instance()->setString("user", kUser);
        if (company)
            Preferences::instance()->setString("company", kCompany);
        QCoro::waitFor(Analytic::screen("/home"));
        // The count is asked for once in every row, even when user or company is missing and
        // nothing is sent.
        QCOMPARE(reloads, 1);
        // The person is the username, budi, and not the first name, Budi.
        QCOMPARE(client.person, sent ? QStringLiteral("budi") : QString());
        if (sent) {
            QCOMPARE(client.people.value("$email"), QStringLiteral("budi@kopi.test"));
            QCOMPARE(client.people.value("$company name"), QStringLiteral("Kopi Senja"));
            QCOMPARE(client.people.value("$total order success"), QStringLiteral("42"));
            QCOMPARE(client.people.value("$Application Name"), QStringLiteral("VemoApp4"));
            QCOMPARE(client.superProperties.value("slug").toString(), QStringLiteral("kopi-senja"));
            // Logging out must reach the client's reset, which is what empties these two fields in
            // the recorder.
            MixPanelAnalytic::logout();
            QVERIFY(client.person.isEmpty());
            QVERIFY(client.superProperties.isEmpty());
        } else {
            QVERIFY(client.people.isEmpty());
        }
        MixPanelAnalytic::setClient(nullptr);
        // The source holds a reference to the local counter, so it must be removed before this
        // function returns.
        Analytic::setTransactionCountSource({});
        // Later tests would otherwise run as if on a phone.
        PlatformType::setOsOverride(std::nullopt);
    }

    void productEvents()
    {
        RecordingClient client;
        MixPanelAnalytic::screen("Home"); // no client: nothing happens
        MixPanelAnalytic::setClient(&client);
        // An empty screen name must add no event, which the exact list below confirms.
        MixPanelAnalytic::screen("");
        MixPanelAnalytic::screen("Home");
        MixPanelAnalytic::event({{"total", 1000}});
        // An empty map must set no people properties.
        MixPanelAnalytic::setProperty({});
        QCOMPARE(client.events, (QStringList{"Home", "Modal Success Transaction"}));
        QVERIFY(client.people.isEmpty());
        MixPanelAnalytic::setClient(nullptr);
    }

    void measurementProtocolForm()
    {
        ChatStub collector;
        // The stub's port differs from run to run, so the collector address has to be set here.
        InstallSettings::instance().set("analytics", "USAGE_URL", collector.url() + "/collect");
        MeasurementProtocolSender sender;
        QCoro::waitFor(sender.sendScreenView({"UA-1234-5", "cid-1", "VemoApp3", "1.0.0", "VM3 - SALES & CO"}));
        QCOMPARE(collector.received().size(), 1);
        const auto &r = collector.received().first();
        QCOMPARE(r.method, QStringLiteral("POST"));
        QCOMPARE(r.path, QStringLiteral("/collect"));
        const QUrlQuery form(QString::fromUtf8(r.body));
        QCOMPARE(form.queryItemValue("t"), QStringLiteral("screenview"));
        QCOMPARE(form.queryItemValue("tid"), QStringLiteral("UA-1234-5"));
        // The ampersand is there to test the encoding: sent raw, it would end the value at "VM3 -
        // SALES " and start a new field.
        QCOMPARE(form.queryItemValue("cd", QUrl::FullyDecoded), QStringLiteral("VM3 - SALES & CO"));
        // Without a tracking id nothing is sent.
        QCoro::waitFor(sender.sendScreenView({"", "cid-1", "VemoApp3", "1.0.0", "x"}));
        // Still the one request from before.
        QCOMPARE(collector.received().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
