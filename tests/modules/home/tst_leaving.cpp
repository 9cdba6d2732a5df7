/*
 * Drives a real drawer controller against an in-process back office, a fake push service and a
 * preferences file in a temporary folder, then checks what a company switch or a sign-out leaves
 * behind. Before each test function, and each of its data rows, the setup signs in afresh and
 * opens the home page, so a row may end signed out without affecting the next. Results are read
 * from four places: the navigator's current page, the preferences, the local database and the
 * requests logged by the back office. The access token of the current session ties a logged
 * request to the row that caused it.
 */
#include "backoffice.h"
#include "fakepushservice.h"
#include "homefakes.h"
#include "signedin.h"
#include "wait.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "platform/externalsignin.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
const QString kSlug = QStringLiteral("toko.demo");
// The outer email and the slug come back in the unregistration checks: the posted body must hold
// this email, and "toko" as companyid rather than the full "toko.demo".
const QString kCompany = QStringLiteral(
    R"({"id":"c1","slug":"toko.demo","email":"owner@toko.test","company":{"name":"Toko","slug":"toko.demo"}})");
const QString kOutlet = QStringLiteral(R"({"id":"d1","name":"Kedai"})");

// The phone's own account service; counts its sign-outs and can refuse them.
class RecordingExternalSignIn : public ExternalSignIn
{
public:
    int signOuts = 0;
    bool fails = false;
    QCoro::Task<> signOut() override
    {
        // Counted before the throw, so a refused call still counts as one; the failing Android row
        // expects exactly 1.
        ++signOuts;
        if (fails)
            throw std::runtime_error("account service unavailable");
        // Having co_return makes this a coroutine, so the exception above is held in the returned
        // task and reaches whoever awaits it, instead of leaving the plain call.
        co_return;
    }
};

// Reads every preference as a string into a sorted map, so two moments can be compared whole,
// whatever types the values were stored with.
QMap<QString, QString> snapshot()
{
    QMap<QString, QString> out;
    Preferences *prefs = Preferences::instance();
    for (const QString &key : prefs->keys())
        out.insert(key, prefs->getString(key));
    return out;
}
} // namespace

// Leaving the company from the drawer: switching it or signing out, what each keeps of the
// preferences, the warnings about unsent sales, the device's unregistration, and the sales
// and orders on the device, which both leave alone.
class TestLeaving : public QObject
{
    Q_OBJECT

private slots:
    // Order matters here: the back office must be listening before its address is written to the
    // settings, and the settings must be written before Config is reloaded.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_office.listen());
        seedToko(m_office, QJsonDocument::fromJson(R"({"sales_invoices": [], "orders": []})").object());
        // The device is known to the push service; the notification service is the back office's.
        m_push.subscriptionId = QStringLiteral("device-7");
        PushService::setInstance(&m_push);
        InstallSettings::instance().set("prod", "NOTIFICATION_URL", m_office.apiUrl() + "/notification-service");
        Config::reload();
        // The flows end on one of these names, and the tests look at the name and the depth only,
        // so one page serves all three routes.
        for (const char *name : {"/home", "/companies", "/signin"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/test/page.qml")));
        DBProvider::setDatabaseFolder(m_dir.path());
    }

    // The push service is a member of this object, so the global pointer to it is cleared before
    // the object goes away.
    void cleanupTestCase()
    {
        PushService::setInstance(nullptr);
        Upload::setCalls(nullptr);
        DBProvider::db().close();
    }

    // Android is the default platform because the unregistration is sent on phones; tests that
    // need another one override it again in their body. Signing in comes before opening /home, so
    // the page starts with a session.
    void init()
    {
        Navigator::instance().reset();
        PlatformType::setOsOverride(Os::android);
        signIn();
        // The task is kept rather than waited for, as the page stays open during the test. The
        // next emplace replaces the one held from the row before.
        m_home.emplace(Navigator::instance().push("/home"));
    }

    // A sale left unsent by one row would make the next one count as having unsent sales, so the
    // "unsynced = false" rows depend on this.
    void cleanup()
    {
        QueryParam all;
        all.perPage = 1000;
        for (const SalesInvoice &i : DBProvider::db().getLocalSalesInvoice(all))
            DBProvider::db().salesInvoiceDelete(i);
    }

    // Each row names one key and its expected value after each flow. The switch keeps session keys
    // such as the token and the role, while the sign-out drops them; both drop the company and the
    // outlet.
    void preferences_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("afterSwitch"); // invalid: absent
        QTest::addColumn<QVariant>("afterSignOut");
        const QVariant absent;
        QTest::newRow("last company") << "last_logged_in" << QVariant("toko.demo") << QVariant("toko.demo");
        QTest::newRow("last outlet") << "last_logged_in_dept" << QVariant("d1") << QVariant("d1");
        // The sign-in stores 4, so finding 0 after a switch shows that it was reset and not merely
        // left alone.
        QTest::newRow("drawer index") << "currentIndexDrawer" << QVariant(0) << absent;
        QTest::newRow("company") << "company" << absent << absent;
        QTest::newRow("outlet") << "outlet" << absent << absent;
        QTest::newRow("resume point") << "contacts_lastNextLoadmore" << absent << absent;
        QTest::newRow("kept flag, set") << "isProductSyncComplete" << QVariant(true) << QVariant(true);
        // The sign-in never sets this flag, yet a sign-out leaves it present as false: kept flags
        // are written back even if they were absent before.
        QTest::newRow("kept flag, absent before") << "isPromoJourneyOpened" << absent << QVariant(false);
        QTest::newRow("onboarding") << "is_onboarding_finished" << absent << QVariant(true);
        // "token" is a marker, not a literal value: expect() replaces it with the access token of
        // the current session.
        QTest::newRow("access token") << "access_token" << QVariant("token") << absent;
        QTest::newRow("refresh token") << "refresh_token" << QVariant("r1") << absent;
        QTest::newRow("role") << "userRole" << QVariant("{}") << absent;
        QTest::newRow("environment") << "env" << QVariant("dev") << absent;
        QTest::newRow("on-premise address") << "localUrl" << QVariant("http://10.0.0.2:8000") << absent;
    }

    // Both flows run in every row. The depth of 1 shows that the new page replaced the whole
    // stack, so there is no way back to the pages of the company that was left.
    void preferences()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, afterSwitch);
        QFETCH(QVariant, afterSignOut);
        waitTask(m_drawer->switchCompany());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/companies"));
        QCOMPARE(Navigator::instance().depth(), 1);
        expect(key, afterSwitch);

        // Rewrites the preferences file and renews m_token, so the sign-out is measured from the
        // same starting point as the switch.
        signIn(); // the same company and outlet again
        waitTask(m_drawer->signOut());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/signin"));
        QCOMPARE(Navigator::instance().depth(), 1);
        expect(key, afterSignOut);
    }

    // Compares the complete key set, so a key that wrongly survives fails here even if
    // preferences() has no row for it. The 13 kept flags and the 3 keys added below make 16.
    void signOutKeepsExactlyItsKeys()
    {
        waitTask(m_drawer->signOut());
        QStringList expected = FancyDrawerController::keptFlags;
        expected << "last_logged_in" << "last_logged_in_dept" << "is_onboarding_finished";
        QStringList keys = Preferences::instance()->keys();
        // The lists are compared position by position, so both are sorted first.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(FancyDrawerController::keptFlags.size(), 13);
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("unsynced");
        // One answer per expected dialog, in the order they open. With {true, false} the first is
        // confirmed and the second, the warning, is cancelled, which leaves the user on /home.
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<QStringList>("dialogs"); // title|message|cancel|confirm|type, as keys
        QTest::addColumn<QString>("shown");
        // The trailing bar matters: split() keeps the empty last part, so the fifth field exists
        // and stands for a dialog without a type.
        const QString ask = "switch_company|change_company_confirmation|cancel|switch|";
        const QString warn = "warning|change_company_warning|cancel|confirm_change_company|danger";
        QTest::newRow("switch") << "switch" << false << QVariantList{true} << QStringList{ask} << "/companies";
        QTest::newRow("switch cancelled") << "switch" << false << QVariantList{false} << QStringList{ask} << "/home";
        QTest::newRow("switch with unsent sales")
            << "switch" << true << QVariantList{true, true} << QStringList{ask, warn} << "/companies";
        QTest::newRow("switch with unsent sales, warning cancelled")
            << "switch" << true << QVariantList{true, false} << QStringList{ask, warn} << "/home";
        QTest::newRow("switch with unsent sales, cancelled")
            << "switch" << true << QVariantList{false} << QStringList{ask} << "/home";
        QTest::newRow("sign-out") << "logout" << false << QVariantList{true}
                                  << QStringList{"logout|logout_confirmation|cancel|logout|"} << "/signin";
        // Unsent sales change the message of the single sign-out dialog, whereas the switch asks a
        // second question.
        QTest::newRow("sign-out with unsent sales") << "logout" << true << QVariantList{true}
                                                    << QStringList{"logout|sync_data|cancel|logout|"} << "/signin";
        QTest::newRow("sign-out cancelled") << "logout" << true << QVariantList{false}
                                            << QStringList{"logout|sync_data|cancel|logout|"} << "/home";
    }

    void dialogs()
    {
        QFETCH(QString, flow);
        QFETCH(bool, unsynced);
        QFETCH(QVariantList, answers);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, shown);
        if (unsynced)
            DBProvider::db().salesInvoiceAdd(unsyncedInvoice("INV-D1"));
        const auto before = snapshot();
        // Created after init() has opened /home, so index 0 is the first dialog.
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);

        // The flow is started but not waited for yet: it pauses at its first dialog, and the loop
        // below has to answer before it can finish.
        QCoro::Task<bool> leaving = flow == u"switch" ? m_drawer->showAlertChangeCompany() : m_drawer->handleLogoutAction();
        for (int i = 0; i < answers.size(); ++i) {
            // The next dialog may open only after the previous answer has been handled, so this
            // waits for the push count to reach i + 1.
            QTRY_COMPARE(pushed.size(), i + 1);
            QCOMPARE(pushed.at(i).at(0).toUrl(), QUrl(FancyDrawerController::alertPage));
            const QVariantMap p = pushed.at(i).at(1).toMap();
            const QStringList keys = dialogs.at(i).split('|');
            QCOMPARE(p.value("title").toString(), Lang::t(keys.at(0)));
            QCOMPARE(p.value("message").toString(), Lang::t(keys.at(1)));
            QCOMPARE(p.value("cancelText").toString(), Lang::t(keys.at(2)));
            QCOMPARE(p.value("confirmText").toString(), Lang::t(keys.at(3)));
            QCOMPARE(p.value("type").toString(), keys.at(4));
            // Closing the dialog with a value hands that value to the waiting flow as the user's
            // answer.
            Navigator::instance().close(answers.at(i));
        }
        const bool left = waitTask(std::move(leaving));
        // The destination page can be pushed too, so only pushes whose fourth argument is true are
        // counted. This also catches an extra dialog that the loop did not expect.
        int shownDialogs = 0;
        for (const QList<QVariant> &push : pushed)
            shownDialogs += push.at(3).toBool();
        QCOMPARE(shownDialogs, dialogs.size());
        QCOMPARE(left, shown != u"/home");
        QCOMPARE(Navigator::instance().currentName(), shown);
        // A cancelled flow must leave no trace: same preferences, and no unregistration within a
        // short wait, since a request could otherwise arrive after the check.
        if (!left) {
            QCOMPARE(snapshot(), before);
            QTest::qWait(50);
            QVERIFY(unregistrations().isEmpty());
        }
        // Holds for finished and cancelled flows alike: neither removes the unsent sale.
        QCOMPARE(FancyDrawerController::hasUnsyncedInvoices(), unsynced);
    }

    // The unregistration carries the company being left, although the store is emptied at once.
    void unregistersTheCompanyLeft_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::newRow("switch") << "switch";
        QTest::newRow("sign-out") << "logout";
    }

    void unregistersTheCompanyLeft()
    {
        QFETCH(QString, flow);
        waitTask(flow == u"switch" ? m_drawer->switchCompany() : m_drawer->signOut());
        // The request can arrive after the flow itself has ended, so it is polled for.
        QTRY_COMPARE(unregistrations().size(), 1);
        const LoggedRequest posted = unregistrations().at(0);
        const QJsonObject body = posted.json().toObject();
        QCOMPARE(body.value("isActive").toString(), QStringLiteral("0"));
        QCOMPARE(body.value("email").toString(), QStringLiteral("owner@toko.test"));
        QCOMPARE(body.value("companyid").toString(), QStringLiteral("toko"));
        QCOMPARE(body.value("player_id").toString(), QStringLiteral("device-7"));
        // The header must still hold the token of the session just left, even when the sign-out
        // has already removed it from the preferences.
        QCOMPARE(posted.headers.value("authorization"), "Bearer " + m_token);
    }

    void logoutServiceOnPhonesOnly_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<bool>("sent");
        QTest::newRow("android") << Os::android << true;
        QTest::newRow("ios") << Os::ios << true;
        QTest::newRow("windows") << Os::windows << false;
        QTest::newRow("linux") << Os::linux << false;
    }

    void logoutServiceOnPhonesOnly()
    {
        QFETCH(Os, os);
        QFETCH(bool, sent);
        PlatformType::setOsOverride(os);
        m_office.clearRequests();

        waitTask(m_drawer->signOut());
        // That nothing was sent cannot be polled for, so every platform gets the same fixed wait
        // before counting.
        QTest::qWait(100);
        const QList<LoggedRequest> posted = unregistrations();
        QCOMPARE(posted.size(), sent ? 1 : 0);
        if (!sent)
            return;
        const QJsonObject body = posted.at(0).json().toObject();
        QCOMPARE(body.value("isActive").toString(), QStringLiteral("0"));
        QCOMPARE(body.value("email").toString(), QStringLiteral("owner@toko.test"));
        QCOMPARE(body.value("companyid").toString(), QStringLiteral("toko"));
        QVERIFY(!posted.at(0).headers.contains("slug"));
    }

    // On Android the sign-out also leaves the phone's account service; its failure stops nothing.
    void externalSignOut_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("signOuts");
        QTest::newRow("android") << Os::android << false << 1;
        QTest::newRow("android, service fails") << Os::android << true << 1;
        QTest::newRow("ios") << Os::ios << false << 0;
        QTest::newRow("linux") << Os::linux << false << 0;
    }

    void externalSignOut()
    {
        QFETCH(Os, os);
        QFETCH(bool, fails);
        QFETCH(int, signOuts);
        PlatformType::setOsOverride(os);
        RecordingExternalSignIn service;
        service.fails = fails;
        ExternalSignIn::setInstance(&service);
        // QTest fails the test if an announced message never comes, so this also checks that the
        // failure is logged.
        if (fails)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("external sign-out failed"));
        waitTask(m_drawer->signOut());
        // The service lives on this function's stack, so it is detached before the checks, which
        // may return early.
        ExternalSignIn::setInstance(nullptr);
        QCOMPARE(service.signOuts, signOuts);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/signin"));
        QVERIFY(Preferences::instance()->getBool("is_onboarding_finished"));
    }

    // An unsent sale and order stay through a switch and a sign-out, and go up once the same
    // company and outlet are chosen again.
    void unsentDocumentsSurviveAndUploadLater()
    {
        DBProvider::db().salesInvoiceAdd(unsyncedInvoice("INV-S1"));
        Order o;
        o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        o.number = QStringLiteral("ORD-S1");
        o.status = QStringLiteral("on_process");
        o.date = QStringLiteral("2026-03-02");
        o.time = QStringLiteral("12:00:00");
        o.totalAmount = 25000;
        o.synced = false;
        o.isEdit = false;
        DBProvider::db().orderInvoiceReplace(o);

        waitTask(m_drawer->switchCompany());
        // The pair is sales first, then orders: one of each is still waiting.
        QCOMPARE(waiting(), std::make_pair(1, 1));
        signIn();
        waitTask(m_drawer->signOut());
        QCOMPARE(waiting(), std::make_pair(1, 1));

        signIn();
        RepositoryUploadCalls calls;
        // Reachability is answered with true, so the upload does not depend on the network of the
        // machine running the test.
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        waitTask(Upload::postLocalTransaction());
        waitTask(Upload::postLocalOrderTransaction());
        // Cleared while the local calls object still exists, so Upload keeps no pointer to it.
        Upload::setCalls(nullptr);
        QCOMPARE(waiting(), std::make_pair(0, 0));
        // An empty local queue alone could also mean lost documents, so the numbers are looked up
        // in the back office's own records.
        QStringList numbers;
        for (const QJsonObject &d : m_office.records(kSlug, "sales_invoices"))
            numbers << d.value("number").toString();
        for (const QJsonObject &d : m_office.records(kSlug, "orders"))
            numbers << d.value("number").toString();
        QVERIFY(numbers.contains("INV-S1"));
        QVERIFY(numbers.contains("ORD-S1"));
    }

private:
    // A session of the company and outlet, with settings of every kind the two flows treat apart.
    void signIn()
    {
        // Removing the file first keeps the leftovers of an earlier session out of the key
        // comparisons.
        QFile::remove(m_dir.filePath("prefs.ini"));
        signInTo(m_office, m_dir.filePath("prefs.ini"), "kasir@toko.test", kCompany, kOutlet);
        Preferences *prefs = Preferences::instance();
        prefs->setString("refresh_token", "r1");
        prefs->setString("userRole", "{}");
        prefs->setString("env", "dev");
        prefs->setString("localUrl", "http://10.0.0.2:8000");
        prefs->setInt("currentIndexDrawer", 4);
        prefs->setString("contacts_lastNextLoadmore", "/contacts?page=3");
        prefs->setBool("isProductSyncComplete", true);
        prefs->setBool("isJourneyTourClosed", true);
        m_token = prefs->getString("access_token");
        // Drops the requests made while signing in, so the log starts with the flow under test.
        m_office.clearRequests();
        m_drawer = FancyDrawerController::to();
    }

    // Presence is checked first, so an invalid value means the key must be missing and none of the
    // branches below applies. The typed branches read the key with the matching getter, and the
    // token marker is tested before plain strings.
    void expect(const QString &key, const QVariant &value)
    {
        Preferences *prefs = Preferences::instance();
        QVERIFY2(prefs->contains(key) == value.isValid(), qPrintable(key));
        if (value.typeId() == QMetaType::Bool)
            QCOMPARE(prefs->getBool(key), value.toBool());
        else if (value.typeId() == QMetaType::Int)
            QCOMPARE(prefs->getInt(key), value.toInt());
        else if (value.toString() == u"token")
            QCOMPARE(prefs->getString(key), m_token);
        else if (value.isValid())
            QCOMPARE(prefs->getString(key), value.toString());
    }

    // What reached the notification service's sign-out of this device with this test's session
    // (a flow of an earlier test may still be on its way).
    QList<LoggedRequest> unregistrations() const
    {
        QList<LoggedRequest> posted;
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.path.startsWith("/notification-service/logout-service")
                && r.headers.value("authorization") == "Bearer " + m_token)
                posted << r;
        }
        return posted;
    }

    // Counts the documents not marked as synced. The page size of 1000 keeps the default paging
    // from cutting the count short.
    static std::pair<int, int> waiting()
    {
        QueryParam q;
        q.perPage = 1000;
        q.filter = QStringLiteral("synced != 1");
        return {int(DBProvider::db().getLocalSalesInvoice(q).size()), int(DBProvider::db().getOrderInvoiceList(q).size())};
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    QString m_token;
    FakePushService m_push;
    FancyDrawerController *m_drawer = nullptr;
    std::optional<QCoro::Task<QVariant>> m_home;
};

// Supplies main() with an application object and its event loop, which the waits and polls need.
// The moc include after it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestLeaving)
#include "tst_leaving.moc"
