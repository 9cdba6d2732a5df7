// Device registration, inbox read and read mark against the stand-in notification service.
#include "notificationoffice.h"
#include "wait.h"

#include "core/logging.h"
#include "core/preferences.h"
#include "modules/notifications/repositories/notificationrepository.h"
#include "platform/platform.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QStringList g_log;
// While installed, this takes the place of Qt's default output. It keeps only the message text and
// drops type and context, which is enough for searching the log.
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log.append(text);
}

// Turns a table cell into an optional argument. A null QString(), as the rows use for "not given",
// becomes nullopt, while an empty but non-null string would be passed on as a real value.
std::optional<QString> opt(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

class TestNotificationService : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    FakePushService m_push;

    // Leaves out requests to other paths of the office, so sizes and indexes in the tests count
    // notification requests alone, in the order they were logged.
    QList<LoggedRequest> serviceRequests() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path.startsWith(u"/notification-service"))
                out.append(r);
        }
        return out;
    }

private slots:
    void init()
    {
        // Starts each row with a fresh double, because nothingSent changes the subscription id and
        // the member outlives a single test.
        m_push = FakePushService();
        QVERIFY(startNotificationOffice(m_office, m_push));
    }

    void cleanup()
    {
        // The push service pointer and the system override are global to the process. Both are
        // taken back so that no later test runs with the values of this one.
        PushService::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }

    void registration_data()
    {
        QTest::addColumn<bool>("login");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sentEmail");
        // Tells which token the body has to carry: the session's own from the preferences when
        // true, the one in the token column when false.
        QTest::addColumn<bool>("storedToken");
        QTest::addColumn<QString>("companyid");
        QTest::addColumn<QString>("isActive");

        QTest::newRow("login from the stored company") << true << QString() << QString() << QString()
                                                       << "/notification-service/login-service/"
                                                       << "owner@kopi.test" << true << "kopi" << "1";
        // The company id is the part of the slug before the first dot, so "toko.cabang.dua" gives
        // "toko". The email, token and slug here differ from the stored session, which shows that
        // given values win over stored ones.
        QTest::newRow("logout of the company being left")
            << false << "left@toko.test" << "tok-left" << "toko.cabang.dua" << "/notification-service/logout-service/"
            << "left@toko.test" << false << "toko" << "0";
        // Without a dot the whole slug is the company id, while the email and token still come
        // from the stored session.
        QTest::newRow("slug without a dot") << true << QString() << QString() << "warung"
                                            << "/notification-service/login-service/" << "owner@kopi.test" << true
                                            << "warung" << "1";
    }

    // The body is built from what the caller gave, before the caller goes on to clear the preferences.
    void registration()
    {
        QFETCH(bool, login);
        QFETCH(QString, email);
        QFETCH(QString, token);
        QFETCH(QString, slug);
        Preferences *prefs = Preferences::instance();
        // Read before the call, as the logout row clears the preferences further down and the
        // expected value would be gone.
        const QString sessionToken = prefs->getString(QStringLiteral("access_token"));

        // Sign-out starts the removal on a repository of its own and clears the preferences at once.
        NotificationRepository repository;
        // A QCoro task starts running at the call and goes on until its first suspension. Whatever
        // it needs from the preferences has to be read in that first stretch, because the next
        // statement may empty them before the task is waited for.
        QCoro::Task<> call =
            login ? repository.setNotificationService(Flag::login, opt(email), opt(token), opt(slug))
                  : NotificationRepository::registerDevice(Flag::logout, opt(email), opt(token), opt(slug));
        if (!login)
            prefs->clear();
        // The task can only be moved, so it is handed over here and must not be used afterwards.
        waitTask(std::move(call));
        QCOMPARE(serviceRequests().size(), 1);

        const LoggedRequest r = serviceRequests().first();
        QCOMPARE(r.method, QStringLiteral("POST"));
        QTEST(r.path, "path");
        if (login)
            QCOMPARE(r.headers.value("authorization"), "Bearer " + sessionToken);
        // Registration names the company in the body only. The inbox read, in contrast, sends it
        // as a header as well.
        QVERIFY(!r.headers.contains("slug"));
        const QJsonObject body = r.json().toObject();
        QTEST(body.value("email").toString(), "sentEmail");
        QFETCH(bool, storedToken);
        // For the logout row this is "tok-left" and not the session's token, since that row passes
        // a token of its own.
        QCOMPARE(body.value("zadadiride").toString(), storedToken ? sessionToken : token);
        QTEST(body.value("companyid").toString(), "companyid");
        QTEST(body.value("isActive").toString(), "isActive");
        QCOMPARE(body.value("app_id").toString(), QStringLiteral("app-nelto"));
        QCOMPARE(body.value("player_id").toString(), QStringLiteral("device-7"));
        QCOMPARE(body.value("appversion").toString(), Platform::instance()->appVersion());
        // The seven fields are the ones compared above, so a field added to the body fails here
        // until it gets a check too.
        QCOMPARE(body.keys().size(), 7);
        // A login also stores the subscription id it registered, which the inbox read later sends
        // as player_id.
        if (login)
            QCOMPARE(prefs->getString(QStringLiteral("player_id")), QStringLiteral("device-7"));
    }

    void registrationLogMasksTheToken()
    {
        // Debug lines are off in the test run; this one is what is checked.
        const_cast<QLoggingCategory &>(lcHttp()).setEnabled(QtDebugMsg, true);
        // The log is shared by the whole process, so lines kept earlier must go before one is
        // counted.
        g_log.clear();
        const auto previous = qInstallMessageHandler(keepLog);
        NotificationRepository repository;
        waitTask(repository.setNotificationService(Flag::login, {}, QStringLiteral("secret-tok")));
        // Put back before the checks, because a failing QVERIFY or QCOMPARE leaves the function at
        // once and would keep the handler installed and the category enabled for the tests that
        // follow.
        qInstallMessageHandler(previous);
        const_cast<QLoggingCategory &>(lcHttp()).setEnabled(QtDebugMsg, false);

        const QStringList lines = g_log.filter(QStringLiteral("NOtificationMOdel "));
        // Exactly one line is expected, so first() below has an element to read.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("\"zadadiride\":\"********\"")));
        // Looks through everything that was logged, not only the masked line, so the token may not
        // appear in a request dump either.
        QVERIFY(!g_log.join('\n').contains(QStringLiteral("secret-tok")));
    }

    void nothingSent_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("subscription");
        QTest::newRow("desktop") << int(Os::linux) << "device-7";
        // The null text becomes nullopt through opt(), which is a device that has no subscription
        // id although its system supports push.
        QTest::newRow("no subscription id yet") << int(Os::android) << QString();
    }

    void nothingSent()
    {
        QFETCH(int, os);
        QFETCH(QString, subscription);
        PlatformType::setOsOverride(Os(os));
        m_push.subscriptionId = opt(subscription);
        NotificationRepository repository;
        // Both directions have to finish normally without sending anything. The second one gives
        // email, token and slug, so missing arguments cannot be the reason for its silence.
        waitTask(repository.setNotificationService(Flag::login));
        waitTask(repository.setNotificationService(Flag::logout, QStringLiteral("a@b.c"), QStringLiteral("t"),
                                                   QStringLiteral("x.y")));
        QVERIFY(serviceRequests().isEmpty());
        // An id must not be stored for a registration that did not take place.
        QVERIFY(!Preferences::instance()->contains(QStringLiteral("player_id")));
    }

    void registrationAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("raised"); // empty: counts as done
        QTest::newRow("404 counts as done") << 404 << QString();
        QTest::newRow("500 raises the message") << 500 << "Service unavailable";
    }

    void registrationAnswer()
    {
        QFETCH(int, status);
        QFETCH(QString, raised);
        // The error code in the body is built from the same status, so the 404 row answers with
        // code 404 and the check below can tell that this very body came back. The pattern accepts
        // the path with or without its final slash.
        m_office->addFault("POST", ".*/login-service/?",
                           Fault{.status = status,
                                 .body = R"({"error":{"code":)" + QByteArray::number(status)
                                         + R"(,"message":"Service unavailable"}})"});
        NotificationModel model;
        model.playerId = QStringLiteral("device-7");
        NotificationRepository repository;
        try {
            // Calls the sending step directly with a model that holds only the player id, which
            // leaves out the building of the body that registration() covers. A 404 returns its
            // body like a normal answer, while a 500 throws.
            const QJsonValue body = waitTask(repository.sendNotificationServiceAPI(model, Flag::login));
            QVERIFY2(raised.isEmpty(), "should have raised");
            QCOMPARE(body.toObject().value("error").toObject().value("code").toInt(), status);
        } catch (const FailureMessage &e) {
            // In the 404 row the expected text is empty, so a message raised there by mistake
            // fails this comparison.
            QCOMPARE(e.text(), raised);
        }
    }

    void inbox()
    {
        Preferences::instance()->setString(QStringLiteral("player_id"), QStringLiteral("seed-player"));
        NotificationRepository repository;
        const Notification n = waitTask(repository.get());
        QCOMPARE(n.messages.size(), 2);
        QCOMPARE(n.unreadMessage, 1);

        const LoggedRequest r = serviceRequests().first();
        QCOMPARE(r.method, QStringLiteral("GET"));
        QCOMPARE(r.path, QStringLiteral("/notification-service/show-messages-by-email"));
        // Compared as plain text, so the order of the parameters counts, and so does the encoding
        // of the @ sign as %40.
        QCOMPARE(r.query, QStringLiteral("email=owner%40kopi.test&companyid=kopi&player_id=seed-player"));
        QCOMPARE(r.headers.value("slug"), QStringLiteral("kopi.nelto"));
        QVERIFY(r.headers.value("authorization").startsWith(QStringLiteral("Bearer ")));
    }

    void inboxFailure_data()
    {
        QTest::addColumn<int>("status");     // 0: the service's own answer
        QTest::addColumn<QString>("raised");
        QTest::addColumn<bool>("registersAgain");
        // Status 0 sets no fault, so the error comes from the office itself, which does not know
        // the id "unknown-device".
        QTest::newRow("unknown device") << 0 << "player_id is not found" << true;
        QTest::newRow("server error") << 500 << "Inbox busy" << false;
    }

    void inboxFailure()
    {
        QFETCH(int, status);
        QFETCH(QString, raised);
        QFETCH(bool, registersAgain);
        Preferences::instance()->setString(QStringLiteral("player_id"), QStringLiteral("unknown-device"));
        if (status)
            m_office->addFault("GET", ".*/show-messages-by-email",
                               Fault{.status = status, .body = R"({"error":{"code":500,"message":"Inbox busy"}})"});
        NotificationRepository repository;
        try {
            waitTask(repository.get());
            QFAIL("the inbox read should fail");
        } catch (const FailureMessage &e) {
            QCOMPARE(e.text(), raised);
        }
        if (registersAgain) {
            // The repository registers the device again on its own and get() has already failed by
            // then, so the second request may still be on its way. QTRY_COMPARE keeps the event
            // loop running until it arrives.
            QTRY_COMPARE(serviceRequests().size(), 2);
            const LoggedRequest again = serviceRequests().at(1);
            QCOMPARE(again.path, QStringLiteral("/notification-service/login-service/"));
            // The new registration takes the id from the push service, device-7, and not the
            // stored one that was just refused.
            QCOMPARE(again.json().toObject().value("player_id").toString(), QStringLiteral("device-7"));
            // Registered now, so the next read finds the inbox.
            QCOMPARE(waitTask(repository.get()).messages.size(), 2);
        } else {
            // A request that must not come cannot be waited for, so the event loop gets 50 ms in
            // which a stray registration would show up.
            QTest::qWait(50);
            QCOMPARE(serviceRequests().size(), 1);
        }
    }

    void readMark()
    {
        Preferences::instance()->setString(QStringLiteral("player_id"), QStringLiteral("seed-player"));
        NotificationRepository repository;
        const Messages first = waitTask(repository.get()).messages.first();
        QVERIFY(first.isUnread());
        waitTask(repository.setNotificationRead(first));

        // Index 0 is the inbox read above and index 1 the read mark.
        const LoggedRequest r = serviceRequests().at(1);
        QCOMPARE(r.path, QStringLiteral("/notification-service/update-read-messages/"));
        // The whole object is compared, so extra keys fail too. The names differ from those of the
        // registration: appid here, app_id there. The notification id goes out as a number.
        QCOMPARE(r.json().toObject(), (QJsonObject{{"appid", "app-nelto"},
                                                   {"companyid", "kopi"},
                                                   {"userid", "owner@kopi.test"},
                                                   {"notificationid", 11}}));
        // Reads the inbox again, because the message held above is a local value that would not
        // show what the service has stored.
        QVERIFY(!waitTask(repository.get()).messages.first().isUnread());
    }

    void readMarkFailureRaisesTheErrorObject()
    {
        m_office->addFault("POST", ".*/update-read-messages/?",
                           Fault{.status = 422, .body = R"({"error":{"code":422,"message":"bad id"}})"});
        NotificationRepository repository;
        try {
            // A default message is enough, as the fault decides the answer. Unlike the inbox
            // failure, which is caught as a text, this one carries the code and the message
            // separately.
            waitTask(repository.setNotificationRead(Messages{}));
            QFAIL("the read mark should fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 422);
            QCOMPARE(e.error().message, QStringLiteral("bad id"));
        }
    }
};

QTEST_GUILESS_MAIN(TestNotificationService)
#include "tst_notificationservice.moc"
