/*
 * Checks the error reports the app sends to a chat: their text, which errors are held back, how
 * long reports are shortened, and that stored credentials stay out. Tests of the text load a
 * report context from the stored session and compare the body directly. Tests of sending point the
 * install settings at a local chat stub, run the coroutine to its end and inspect what the stub
 * received. Preferences and settings are reached through shared instances, so a test creates its
 * fixture before it stores anything.
 */
#include "fixture.h"

#include "chatstub.h"
#include "core/config.h"
#include "core/reports/errorreport.h"
#include "core/reports/telegramerrorcatcher.h"
#include "platform/platform.h"

#include <QCoroTask>
#include <QTest>

namespace {

// Besides being the configured bot token, this value is expected in the request path and forbidden
// in the message text, so the tests compare against one constant.
const QString kBotToken = QStringLiteral("1234567890:AAbbCCddEEffGGhhIIjjKKllMMnnOOppQQr");
// The two session tokens are written to the preferences by storeSession() and searched for in sent
// messages. The same constants serve both sides, so a search cannot miss because of a differing
// copy.
const QString kAccessToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.c2Vzc2lvbg.sig-of-access");
const QString kRefreshToken = QStringLiteral("refresh-7f3a9c1e2b");

// Answers with fixed device and version texts, which lets the expected report lines be written out
// in full whatever machine runs the tests.
class FakePlatform : public Platform
{
public:
    QString deviceBrand() const override { return QStringLiteral("Debian GNU/Linux - debian"); }
    QString deviceName() const override { return QStringLiteral("Debian GNU/Linux 12 (bookworm)"); }
    QString appVersion() const override { return QStringLiteral("1.0.0"); }
    QString buildNumber() const override { return QStringLiteral("7"); }
};

enum class Session { SignedOut, SignedInNoCompany, SignedInWithCompany };

// Builds the session in steps. The outlet is stored in each state, the tokens and their expiry
// from SignedInNoCompany on, and the company last. The company has no phone on purpose: its report
// leaves the phone line out, while a report without a company shows "- phone: -".
void storeSession(Session s)
{
    Preferences *p = Preferences::instance();
    p->setString("outlet", "{\"id\":\"o1\",\"name\":\"Kopi Senja\"}");
    if (s == Session::SignedOut)
        return;
    p->setString("access_token", kAccessToken);
    p->setString("refresh_token", kRefreshToken);
    p->setString("expired_at", "2026-01-01 10:00:00");
    if (s == Session::SignedInWithCompany)
        p->setString("company", "{\"slug\":\"kopi-senja\",\"email\":\"owner@kopi.test\"}");
}

} // namespace

Q_DECLARE_METATYPE(Session)

class TestReports : public QObject
{
    Q_OBJECT

    FakePlatform m_platform;

private slots:
    // The platform object is a member of the test class, so it outlives the test functions. The
    // shared pointer to it is cleared at the end, before the member is destroyed.
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void crashBodyLines_data()
    {
        QTest::addColumn<Session>("session");
        QTest::addColumn<QStringList>("lines");
        // Each list entry is one line of the body and an empty entry is a blank line. Signed out,
        // the line with the access token's expiry is absent altogether, whereas slug, email and
        // phone stay as dashes.
        QTest::newRow("signed out") << Session::SignedOut
                                    << QStringList{"message: boom", "", "- department: Kopi Senja", "- slug: -",
                                                   "- version: 1.0.0(X)", "- version_code: 7",
                                                   "- brand_device: Debian GNU/Linux - debian",
                                                   "- device_name: Debian GNU/Linux 12 (bookworm)", "- email: -",
                                                   "- phone: -", "- ", "", "- stack_trace: main.cpp:12 run()"};
        QTest::newRow("signed in, no company")
            << Session::SignedInNoCompany
            << QStringList{"message: boom", "", "- department: Kopi Senja", "- slug: -",
                           "- access_token expired at: 2026-01-01 10:00:00", "- version: 1.0.0(X)",
                           "- version_code: 7", "- brand_device: Debian GNU/Linux - debian",
                           "- device_name: Debian GNU/Linux 12 (bookworm)", "- email: -", "- phone: -", "- ", "",
                           "- stack_trace: main.cpp:12 run()"};
        // With a company, slug and email come from its record. The bare "- " line stays in place
        // even though the phone line is gone.
        QTest::newRow("signed in with company")
            << Session::SignedInWithCompany
            << QStringList{"message: boom", "", "- department: Kopi Senja", "- slug: kopi-senja",
                           "- access_token expired at: 2026-01-01 10:00:00", "- version: 1.0.0(X)",
                           "- version_code: 7", "- brand_device: Debian GNU/Linux - debian",
                           "- device_name: Debian GNU/Linux 12 (bookworm)", "- email: owner@kopi.test", "- ", "",
                           "- stack_trace: main.cpp:12 run()"};
    }

    void crashBodyLines()
    {
        QFETCH(Session, session);
        QFETCH(QStringList, lines);
        HelperFixture f;
        storeSession(session);
        auto context = ReportContext::load();
        // Loading can fail, so the result is tested before it is dereferenced below.
        QVERIFY(context);
        // Overwritten so that the version line reads 1.0.0(X) whatever code the build carries. The
        // platform's build number, 7, appears separately as version_code.
        context->internalBuildCode = "X";
        // The three values are the error, its stack trace and a summary. A trace is given here, so
        // the summary must not show up in the body.
        const auto body = TelegramErrorCatcher({"boom", "main.cpp:12 run()", "summary"}).reportBody(*context);
        QVERIFY(body);
        QCOMPARE(body->split(u'\n'), lines);
    }

    void filteredErrors_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("sent");
        QTest::newRow("layout overflow") << "A RenderFlex overflowed by 12 pixels" << false;
        QTest::newRow("rebuild during build") << "setState() or markNeedsBuild() called during build." << false;
        // The filter looks at letter case: "RenderFlex" in the first row is held back, while a
        // message with "render" in lower case goes out.
        QTest::newRow("lower-case render is reported") << "render loop stalled" << true;
        QTest::newRow("plain error") << "TypeError: null is not an object" << true;
    }

    void filteredErrors()
    {
        QFETCH(QString, error);
        QFETCH(bool, sent);
        HelperFixture f;
        ChatStub chat;
        InstallSettings::instance().set("reports", "CHAT_BOT_URL", chat.url());
        InstallSettings::instance().set("reports", "CHAT_BOT_TOKEN", kBotToken);
        InstallSettings::instance().set("reports", "CHAT_ID", "-1001234567890");
        // No session and no outlet are stored here, which shows that a report goes out even when
        // those details are absent.
        QCoro::waitFor(TelegramErrorCatcher({error, QString(), "summary"}).sendError());
        // The stub is asked in both cases, so a held-back error is proved by zero requests and not
        // just by a call that returned quietly.
        QCOMPARE(chat.received().size(), sent ? 1 : 0);
        if (sent) {
            const auto &r = chat.received().first();
            QCOMPARE(r.method, QStringLiteral("POST"));
            QCOMPARE(r.path, QStringLiteral("/bot") + kBotToken + QStringLiteral("/sendMessage"));
            QCOMPARE(r.query.queryItemValue("chat_id"), QStringLiteral("-1001234567890"));
            // The error must follow the header unchanged as the first line of the body.
            QVERIFY(r.text().startsWith("APPS ERROR\n__________\n\nmessage: " + error + "\n"));
            QVERIFY(r.text().endsWith("- stack_trace: summary")); // no trace: the summary
        }
    }

    // The body is cut to 4000 characters after the header; a cut never shows part of a token.
    void longReportIsCut()
    {
        HelperFixture f;
        storeSession(Session::SignedInWithCompany);
        ChatStub chat;
        InstallSettings::instance().set("reports", "CHAT_BOT_URL", chat.url());
        InstallSettings::instance().set("reports", "CHAT_BOT_TOKEN", kBotToken);
        InstallSettings::instance().set("reports", "CHAT_ID", "-1001234567890");
        QString trace;
        // The %1 occurs twice and arg() fills both. Even with the tokens removed, a line has at
        // least 36 characters, so 400 lines keep over 14,000 and the cut is certain to happen.
        for (int i = 0; i < 400; ++i)
            trace += QStringLiteral("#%1 app/cart.cpp:%1 frame with token ").arg(i) + kAccessToken + u'\n';
        QCoro::waitFor(TelegramErrorCatcher({"boom", trace, {}}).sendError());
        QCOMPARE(chat.received().size(), 1);
        const QString text = chat.received().first().text();
        const QString header = QStringLiteral("APPS ERROR\n__________\n\n");
        QVERIFY(text.startsWith(header));
        // The header is not counted in the limit, so it is subtracted before the comparison.
        QCOMPARE(text.size() - header.size(), ErrorReports::kMaxCrashBodyLength);
        // Searching for the first 12 characters also finds a token that the cut has split. A
        // search for the whole value would miss that, so tokens have to be removed before the text
        // is cut.
        QVERIFY(!text.contains(kAccessToken.left(12)));
    }

    void noSecretInReports_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("trace");
        // The rows vary what surrounds a secret: a header word, quoted JSON fields, key=value
        // pairs, or nothing at all.
        QTest::newRow("bearer header") << "401 for Authorization: Bearer " + kAccessToken << "";
        QTest::newRow("token fields") << "body {\"access_token\":\"" + kAccessToken + "\",\"refresh_token\":\""
                                             + kRefreshToken + "\"}"
                                      << "";
        // No field name stands next to these values to give them away. They are the ones
        // storeSession() saved, which is why the test needs a signed-in session.
        QTest::newRow("bare stored values") << "failed with " + kRefreshToken << "at " + kAccessToken;
        QTest::newRow("password and secret") << "password=hunter22 client_secret=s3cr3tValue" << "";
        QTest::newRow("bot token") << "sendMessage to " + kBotToken << "";
    }

    void noSecretInReports()
    {
        QFETCH(QString, error);
        QFETCH(QString, trace);
        HelperFixture f;
        storeSession(Session::SignedInWithCompany);
        ChatStub chat;
        InstallSettings::instance().set("reports", "CHAT_BOT_URL", chat.url());
        InstallSettings::instance().set("reports", "CHAT_BOT_TOKEN", kBotToken);
        InstallSettings::instance().set("reports", "CHAT_ID", "-1001234567890");
        QCoro::waitFor(TelegramErrorCatcher({error, trace, "summary"}).sendError());
        // The same error goes through the database-error path as well, since that report is built
        // separately. The trace is part of the crash report alone.
        QCoro::waitFor(GFunction::sendErrorSQL(error));
        // Both messages must have arrived, otherwise the loop below would check too little or
        // nothing and still pass.
        QCOMPARE(chat.received().size(), 2);
        for (const auto &r : chat.received()) {
            const QString text = r.text();
            for (const QString &secret : {kAccessToken, kRefreshToken, QStringLiteral("hunter22"),
                                          QStringLiteral("s3cr3tValue"), kBotToken})
                QVERIFY2(!text.contains(secret), qPrintable(text));
        }
    }

    void sqlReport_data()
    {
        QTest::addColumn<Session>("session");
        QTest::addColumn<QString>("body");
        // The text is 280 characters long so that a shortened copy would be noticed.
        const QString msg(280, u'x');
        QTest::newRow("signed out") << Session::SignedOut
                                    << "message: " + msg
                                           + "\n\n- department: Kopi Senja\n- slug: -\n- buildNumber: X\n- email: -\n- "
                                             "phone: -\n\n";
        // Although the session is signed in, this body has no expiry line, no device lines and no
        // stack trace, unlike the crash body.
        QTest::newRow("with company") << Session::SignedInWithCompany
                                      << "message: " + msg
                                             + "\n\n- department: Kopi Senja\n- slug: kopi-senja\n- buildNumber: X\n- "
                                               "email: owner@kopi.test\n\n";
    }

    // The database-error report carries the whole text; it is neither filtered nor cut.
    void sqlReport()
    {
        QFETCH(Session, session);
        QFETCH(QString, body);
        HelperFixture f;
        storeSession(session);
        auto context = ReportContext::load();
        QVERIFY(context);
        // In this report the build code fills the buildNumber line, so X is expected there and not
        // the platform's 7.
        context->internalBuildCode = "X";
        QCOMPARE(ErrorReports::sqlBody(QString(280, u'x'), *context), body);
    }

    void sqlReportIsSentWithItsHeader()
    {
        HelperFixture f;
        ChatStub chat;
        // The address ends in a slash here, unlike in the other tests, and the message must still
        // arrive.
        InstallSettings::instance().set("reports", "CHAT_BOT_URL", chat.url() + "/");
        InstallSettings::instance().set("reports", "CHAT_BOT_TOKEN", kBotToken);
        InstallSettings::instance().set("reports", "CHAT_ID", "-1001234567890");
        // "Render" would hold back a crash report but must not stop this one. The "&" must arrive
        // as text and not split the message into two form fields.
        QCoro::waitFor(GFunction::sendErrorSQL("UNIQUE constraint failed: Render & co"));
        QCOMPARE(chat.received().size(), 1);
        QVERIFY(chat.received().first().text().startsWith(
            "API ERROR\n__________\n\nmessage: UNIQUE constraint failed: Render & co\n\n- department: -\n"));
    }

    void notSent_data()
    {
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QString>("outlet");
        // Each row breaks one thing and keeps the other usable, so the missing message has a
        // single cause. A stored outlet that cannot be parsed stops the report, while an absent
        // one is written as "- department: -".
        QTest::newRow("chat not configured") << "" << "{\"name\":\"A\"}";
        QTest::newRow("unreadable outlet") << "-1001234567890" << "{not json";
    }

    void notSent()
    {
        QFETCH(QString, chatId);
        QFETCH(QString, outlet);
        HelperFixture f;
        Preferences::instance()->setString("outlet", outlet);
        ChatStub chat;
        InstallSettings::instance().set("reports", "CHAT_BOT_URL", chat.url());
        InstallSettings::instance().set("reports", "CHAT_BOT_TOKEN", kBotToken);
        InstallSettings::instance().set("reports", "CHAT_ID", chatId);
        // Both senders must return normally as well as send nothing: an exception in the coroutine
        // would be rethrown by waitFor() and fail the test.
        QCoro::waitFor(TelegramErrorCatcher({"boom", {}, {}}).sendError());
        QCoro::waitFor(GFunction::sendErrorSQL("boom"));
        QCOMPARE(chat.received().size(), 0);
    }

    // A chat that refuses the message is not an error of the caller.
    void refusedSendIsSwallowed()
    {
        HelperFixture f;
        ChatStub chat(500);
        InstallSettings::instance().set("reports", "CHAT_BOT_URL", chat.url());
        InstallSettings::instance().set("reports", "CHAT_BOT_TOKEN", kBotToken);
        InstallSettings::instance().set("reports", "CHAT_ID", "-1001234567890");
        // The refusal comes back as false instead of an exception. The count of 1 after it shows
        // that the request really went out and was not repeated.
        QVERIFY(!QCoro::waitFor(ErrorReports::sendToChat("APPS ERROR", "x")));
        QCOMPARE(chat.received().size(), 1);
    }

    void shortStackTrace()
    {
        // The sample has two library frames in a row, a blank line after them and one library
        // frame at the very end. A run becomes one counted line, the blank line disappears, app
        // frames keep their numbers, and a count still open at the end is written too, in the
        // singular for 1.
        const QString trace = "#0 app/cart.cpp:10 add()\n#1 /usr/lib/x86_64-linux-gnu/libQt6Core.so.6 QObject::event\n"
                              "#2 /usr/lib/x86_64-linux-gnu/libQt6Gui.so.6 QGuiApplication::notify\n\n"
                              "#3 app/main.cpp:5 main()\n#4 /lib/x86_64-linux-gnu/libc.so.6 __libc_start_main";
        QCOMPARE(TelegramErrorCatcher::shortStackTrace(trace),
                 QStringLiteral("#0 app/cart.cpp:10 add()\n... 2 platform frames\n#3 app/main.cpp:5 main()\n"
                                "... 1 platform frame"));
    }
};

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
