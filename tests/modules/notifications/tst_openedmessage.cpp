// What opening a push message does, by the session on the device and the message's data.
#include "fakepushservice.h"

#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/notifications/controllers/notificationcontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kToken = QStringLiteral("access_token");

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

// Each test opens a message through the controller and reads the outcome from the navigator, the
// preferences and the order id handed to the target.
class TestOpenedMessage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the preference files p1.ini, p2.ini and so on, so each test and each table row
    // starts with an empty one.
    int m_run = 0;
    FakePushService m_push;
    // Filled by the target set in init(). It stays empty when no order was handed on.
    QString m_pushedOrderId;

private slots:
    // The routes are registered once for all tests and survive the navigator's reset. Only route
    // names and depth are checked, so one placeholder page serves them all.
    void initTestCase()
    {
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/home", "/signin", "/companies", "/notification", "/deep_linking_loading_order"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    }

    void init()
    {
        // The shared objects are reset before the new preferences and push double are put in
        // place, and the move to /home comes last. Every test thus begins with one screen on the
        // stack, which the depth check in opened() relies on.
        Navigator::instance().reset();
        Container::instance().reset();
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        m_push = FakePushService();
        PushService::setInstance(&m_push);
        m_pushedOrderId.clear();
        NotificationController::setPushedOrderTarget([this](const QString &id) { m_pushedOrderId = id; });
        PlatformType::setOsOverride(Os::android);
        Navigator::instance().go(QStringLiteral("/home"));
    }

    void cleanup()
    {
        // The target captures this test object, so it is removed after each test along with the
        // pointer to the push double.
        NotificationController::setPushedOrderTarget({});
        PushService::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }

    void opened_data()
    {
        QTest::addColumn<QVariantMap>("prefs");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("orderId");

        // A full session is a token, a company and an outlet. An empty object is enough for the
        // last two, and the rows below leave out or add one key at a time.
        const QVariantMap session{{kToken, "tok"}, {"company", "{}"}, {"outlet", "{}"}};
        QVariantMap noOutlet = session;
        noOutlet.remove("outlet");
        // With is_global set, the token belongs to the service account and does not count as a
        // signed-in user, so the result is /signin although all session keys exist.
        QVariantMap serviceAccount = session;
        serviceAccount.insert("is_global", true);
        const QJsonObject reservation = json(R"({"data":{"order":{"type":"reservation","id":"ord-9"}}})");

        QTest::newRow("signed out") << QVariantMap() << reservation << "/signin" << QString();
        QTest::newRow("service account only") << serviceAccount << reservation << "/signin" << QString();
        QTest::newRow("no outlet chosen") << noOutlet << reservation << "/companies" << QString();
        QTest::newRow("reservation") << session << reservation << "/deep_linking_loading_order" << "ord-9";
        // An id sent as a number reaches the target as text, so 42 becomes "42".
        QTest::newRow("reservation with a numeric id")
            << session << json(R"({"data":{"order":{"type":"reservation","id":42}}})") << "/deep_linking_loading_order"
            << "42";
        // A reservation that names no order opens nothing. The screen stays /home, and the
        // notification list is not opened in its place.
        QTest::newRow("reservation without id")
            << session << json(R"({"data":{"order":{"type":"reservation"}}})") << "/home" << QString();
        QTest::newRow("delivery") << session << json(R"({"data":{"order":{"type":"delivery","id":"d1"}}})")
                                  << "/notification" << QString();
        // Without an order in the data, or with one that is no reservation, the message leads to
        // the notification list.
        QTest::newRow("no additional data") << session << QJsonObject() << "/notification" << QString();
        QTest::newRow("data without order") << session << json(R"({"data":{"promo":1}})") << "/notification"
                                            << QString();
    }

    void opened()
    {
        QFETCH(QVariantMap, prefs);
        QFETCH(QJsonObject, data);
        // Values are stored as text, so the boolean is_global is written as "true" and has to be
        // understood in that form when read back.
        for (auto it = prefs.cbegin(); it != prefs.cend(); ++it)
            Preferences::instance()->setString(it.key(), it.value().toString());

        NotificationController controller;
        // init() installs the handler that open() calls, so it has to come first.
        controller.init();
        m_push.open(data);

        // Read straight after open() without running the event loop, so the move has to happen
        // within the call.
        QTEST(Navigator::instance().currentName(), "route");
        QTEST(m_pushedOrderId, "orderId");
        // Replaced, not pushed: back never returns to a screen of the ended session.
        const bool pushed = Navigator::instance().currentName() == u"/notification"
                            || Navigator::instance().currentName() == u"/deep_linking_loading_order";
        // The two screens opened within a session lie on top of /home, giving depth 2. In the
        // other rows /home was replaced or left as it was, giving 1.
        QCOMPARE(Navigator::instance().depth(), pushed ? 2 : 1);
    }

    // Signed out, the device keeps what sign-out keeps and nothing of the session, and its
    // unsynced sales stay for the next sign-in of the same company.
    void signedOutKeepsTheDevicesFlagsAndData()
    {
        PlatformType::setOsOverride(Os::linux); // the store's desktop file; the handler is called directly
        DBProvider::setDatabaseFolder(m_dir.path());
        QSqlQuery insert(DBProvider::db().database());
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO sales_invoices (id, synced) VALUES ('inv-unsynced', 0)")));
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO units (id, name) VALUES ('u1', 'pcs')")));
        Preferences *prefs = Preferences::instance();
        // A service token with is_global takes the signed-out path, so the controller has a
        // session to clean up and not just empty preferences.
        prefs->setBool(QStringLiteral("is_global"), true);
        prefs->setString(kToken, QStringLiteral("service-token"));
        prefs->setString(QStringLiteral("last_logged_in"), QStringLiteral("kopi.nelto"));
        prefs->setString(QStringLiteral("last_logged_in_dept"), QStringLiteral("out-1"));
        prefs->setBool(QStringLiteral("isProductSyncComplete"), true);
        prefs->setBool(QStringLiteral("isSetTransactionJourneyOpened"), false);
        prefs->setBool(QStringLiteral("is_onboarding_finished"), true);
        prefs->setString(QStringLiteral("env"), QStringLiteral("dev"));
        prefs->setString(QStringLiteral("player_id"), QStringLiteral("device-7"));

        NotificationController controller;
        controller.handleOpened({});

        // The clean-up may go on after handleOpened() has returned, so the route is waited for
        // before the database and the preferences are looked at.
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/signin"));
        QSqlQuery count(DBProvider::db().database());
        // One row with two counts, unsynced sales first and units second. next() has to step onto
        // that row before value() can read it.
        QVERIFY(count.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM sales_invoices WHERE synced = 0), "
                                          "(SELECT COUNT(*) FROM units)")) && count.next());
        QCOMPARE(count.value(0).toInt(), 1);
        QCOMPARE(count.value(1).toInt(), 1); // master data too: the same company returns without a new download
        DBProvider::db().close();
        QStringList keys = prefs->keys();
        // Sorted because the order of keys() is not part of the check. Capitals sort before the
        // underscore, so the two names starting with "isP" and "isS" precede
        // "is_onboarding_finished". Of the nine keys set above five remain, and is_global, the
        // token, env and player_id are gone.
        keys.sort();
        QCOMPARE(keys, (QStringList{"isProductSyncComplete", "isSetTransactionJourneyOpened", "is_onboarding_finished",
                                    "last_logged_in", "last_logged_in_dept"}));
        QCOMPARE(prefs->getString(QStringLiteral("last_logged_in")), QStringLiteral("kopi.nelto"));
        QCOMPARE(prefs->getString(QStringLiteral("last_logged_in_dept")), QStringLiteral("out-1"));
        QCOMPARE(prefs->getBool(QStringLiteral("isProductSyncComplete")), true);
        // The default given here is true, so a lost key would return true and fail. With a default
        // of false, a missing value would look like the stored one.
        QCOMPARE(prefs->getBool(QStringLiteral("isSetTransactionJourneyOpened"), true), false);
        QCOMPARE(prefs->getBool(QStringLiteral("is_onboarding_finished")), true);
    }

    void desktopInstallsNothing()
    {
        PlatformType::setOsOverride(Os::linux);
        NotificationController controller;
        controller.init();
        // The task has to finish on a desktop as well, leaving the push double without handler,
        // app id or foreground setting.
        waitTask(controller.setUpPush());
        QVERIFY(!m_push.handler);
        QVERIFY(m_push.appId.isEmpty());
        QVERIFY(!m_push.foreground);
    }

    void pushSetUpStoresTheSubscriptionId()
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("ONESIGNAL_APP_ID"),
                                        QStringLiteral("app-nelto"));
        // The app id is written to the install settings first and reaches the configuration
        // through this reload, so both must precede setUpPush().
        Config::reload();
        m_push.subscriptionId = QStringLiteral("device-7");
        NotificationController controller;
        waitTask(controller.setUpPush());
        QCOMPARE(m_push.appId, QStringLiteral("app-nelto"));
        QVERIFY(m_push.foreground);
        QCOMPARE(Preferences::instance()->getString(QStringLiteral("player_id")), QStringLiteral("device-7"));
    }

    void handlerGoesWithTheController()
    {
        {
            NotificationController controller;
            controller.init();
            // The inner block ends the controller's life while the push double stays. The handler
            // must be gone by then, or a later message would call into a destroyed controller.
            QVERIFY(m_push.handler);
        }
        QVERIFY(!m_push.handler);
    }
};

QTEST_GUILESS_MAIN(TestOpenedMessage)
#include "tst_openedmessage.moc"
