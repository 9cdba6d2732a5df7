// The account calls against the stand-in back office over real HTTP: what "/me" sends and what
// the session keeps of its answer, refresh and refusals, the supervisor check, the service
// account, the e-mail check, registration, reset, the users pages, profile, photo and language.

#include "modules/account/repositories/userrepository.h"

#include "backoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/http/httpreactions.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko.demo");
const QString kCashier = QStringLiteral("budi@toko.test");
// Signing in joins e-mail and password with a colon as well, so this password makes sure that only
// the first colon separates them.
const QString kCashierPassword = QStringLiteral("rahasia:12"); // a colon belongs to the password
const QString kSupervisor = QStringLiteral("super@toko.test");
// An account of no company in the fixture; it is also the one init() writes into the "account"
// settings.
const QString kService = QStringLiteral("service@nelto.test");
// Stored under "company" before each test. Its slug is what the requests carry in their "slug"
// header, and the company's name ends up in the reason "Edited by Toko".
const QString kCompany = QStringLiteral(R"({"slug":"toko.demo","email":"budi@toko.test","company":{"name":"Toko"}})");

QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [{"slug": "toko.demo", "name": "Toko"}],
        "users": [
            {"email": "budi@toko.test", "password": "rahasia:12", "first_name": "Budi", "last_name": "Santoso",
             "mobile_phone": "0812", "companies": ["toko.demo"]},
            {"email": "super@toko.test", "password": "super123", "is_admin": true, "companies": ["toko.demo"]},
            {"email": "ana+kasir@toko.test", "password": "ana123", "companies": ["toko.demo"]},
            {"email": "service@nelto.test", "password": "layanan", "companies": []}
        ],
        "data": {"toko.demo": {"user_roles": [
            {"id": "r-budi", "email": "budi@toko.test", "name": "Budi Santoso",
             "role": {"id": "kasir", "name": "Kasir", "is_admin": false}, "acl": {"sales.invoices.list": true}},
            {"id": "r-super", "email": "super@toko.test", "name": "Sari",
             "role": {"id": "admin", "name": "Admin", "is_admin": true}},
            {"id": "r-ana", "email": "ana+kasir@toko.test", "name": "Ana"}
        ]}}
    })").object();
}

QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// What the HTTP client sends once its interceptors have run.
class SentRequests : public HttpReactions
{
public:
    // Holds copies in sending order. init() installs a fresh recorder before each test and data
    // row, so the list starts empty.
    QList<HttpRequest> sent;
    void requestSent(const HttpRequest &request) override { sent.append(request); }
};

// Global because a Qt message handler is a plain function and cannot carry an object with it.
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log.append(text);
}

// Picks the repository method a data row runs: loginWithEmail(), temporaryLogin() or
// loginGlobalUser().
enum class Call { signIn, supervisor, serviceAccount };

} // namespace
// Lets the enum be a column of test data. The macro has to stand at global scope, so it comes
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Call)

class TestUserRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_office.setClock([this] { return m_clock.now(); });
        m_office.seed(fixture());
        QVERIFY(m_office.listen());
    }

    // Runs before every test and every data row. It gives each one its own preferences file, a
    // cashier's session without a sign-in, a new recorder and an empty request log.
    void init()
    {
        // One minute before the month ends: the client credential holds "0126" now and "0226" as
        // soon as a test moves the clock past midnight.
        m_clock.setNow(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 0)));
        Clock::setInstance(&m_clock);
        setSetting("prod", "API", m_office.apiUrl());
        // Both bases point to the same server here. The e-mail check moves the first one away to
        // tell the two apart.
        setSetting("prod", "AUTH", m_office.apiUrl());
        setSetting("prod", "CLIENT_ID", m_office.clientId());
        setSetting("prod", "CLIENT_SECRET", m_office.clientSecret());
        setSetting("account", "EMAIL", kService);
        setSetting("account", "PASSWORD", "layanan");
        // A new file name per run, p1.ini, then p2.ini, so that "not stored" in a test means not
        // written by that test.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        // Fetched after the file is set, so that the two writes below belong to this run's file.
        Preferences *prefs = Preferences::instance();
        // Only the token and the company are stored. There is no "email", "refresh_token" or
        // "is_global" yet, and later checks rely on their absence.
        prefs->setString("access_token", m_office.issueToken(kCashier));
        prefs->setString("company", kCompany);
        m_sent = std::make_shared<SentRequests>();
        HttpReactions::install(m_sent);
        m_office.clearFaults();
        // Cleared last, so that requests().first() and last() refer to calls made by the test
        // itself.
        m_office.clearRequests();
    }

    // Takes the recorder and the clock out again, so that the global hooks do not keep pointing to
    // objects of this test once it is destroyed.
    void cleanup()
    {
        HttpReactions::install(nullptr);
        Clock::setInstance(nullptr);
    }

    // Every "/me" goes to the API base with the given credentials and the client header, and
    // with nothing of the stored session although a token and a company are stored.
    void meRequest_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("sign-in") << Call::signIn << kCashier << kCashierPassword;
        QTest::newRow("supervisor check") << Call::supervisor << kSupervisor << "super123";
        QTest::newRow("service account") << Call::serviceAccount << kService << "layanan";
    }

    void meRequest()
    {
        QFETCH(Call, call);
        QFETCH(QString, email);
        QFETCH(QString, password);
        // Constructed after init() has stored the session and settings, as in every test here.
        UserRepository users;
        const LoginInput input{email, password};
        if (call == Call::signIn)
            waitTask(users.loginWithEmail(input));
        else if (call == Call::supervisor)
            waitTask(users.temporaryLogin(input));
        else
            waitTask(users.loginGlobalUser());

        // Exactly one request went through the interceptors: no refresh, retry or role lookup
        // comes along with a sign-in.
        QCOMPARE(m_sent->sent.size(), 1);
        QStringList names;
        for (const auto &h : m_sent->sent.first().headers.items())
            names << h.first;
        // Compares the whole list, so an additional header fails as well as a missing one, and the
        // order and spelling of the names count too.
        QCOMPARE(names, (QStringList{"Authorization", "client", "Content-Type"}));

        const LoggedRequest me = m_office.requests().first();
        QCOMPARE(me.target, QStringLiteral("/api/v2/me"));
        // The scheme is Bearer although the content is "email:password" in Base64. The stored
        // token of the cashier would show up here if the session leaked into the call.
        QCOMPARE(me.headers.value("authorization"), "Bearer " + (email + ":" + password).toUtf8().toBase64());
        QCOMPARE(me.headers.value("content-type"), QStringLiteral("application/json"));
        QVERIFY(!me.headers.contains("slug"));
        QVERIFY(!me.headers.contains("withoutglobal"));
    }

    // The client header is the URL-safe, padded Base64 of id ":" MMyy secret: a minute apart
    // across the month's end, only the date inside it differs.
    void clientHeaderFollowsTheMonth()
    {
        UserRepository users;
        QStringList sent;
        // The first time gives "0126" and the second "0226". Both calls use the same credentials,
        // so nothing but the date can change the header.
        for (const QDateTime &at : {QDateTime(QDate(2026, 1, 31), QTime(23, 59, 30)), QDateTime(QDate(2026, 2, 1), QTime(0, 0, 30))}) {
            m_clock.setNow(at);
            // The supervisor check is used because it stores nothing, so the second call starts
            // from the same session as the first.
            waitTask(users.temporaryLogin(LoginInput{kCashier, kCashierPassword}));
            sent << m_office.requests().last().headers.value("client");
        }
        const QString id = m_office.clientId();
        const QString secret = m_office.clientSecret();
        // Id, colon, month and secret are joined first and encoded as one. The URL-safe alphabet
        // replaces "+" and "/" but keeps the "=" padding by default.
        QCOMPARE(sent.at(0), QString::fromLatin1((id + ":0126" + secret).toUtf8().toBase64(QByteArray::Base64UrlEncoding)));
        QCOMPARE(sent.at(1), QString::fromLatin1((id + ":0226" + secret).toUtf8().toBase64(QByteArray::Base64UrlEncoding)));
        QVERIFY(sent.at(0).endsWith(QLatin1Char('='))); // padded
    }

    // The request log shows neither credentials nor secrets, and no answer of "/me" at all.
    void credentialsAndAnswersStayOutOfTheLog()
    {
        // The category accessor returns a const reference while setEnabled() is not const, hence
        // the cast. Debug output is switched on so that the most talkative form of the log is
        // examined.
        const_cast<QLoggingCategory &>(lcHttp()).setEnabled(QtDebugMsg, true);
        g_log.clear();
        // The earlier handler is kept and put back below. Until then messages go to g_log and not
        // to the test output.
        const auto previous = qInstallMessageHandler(keepLog);
        UserRepository users;
        User signedIn;
        // Swallows every failure so that the handler and the category are restored in any case. A
        // failed sign-in still shows, because signedIn then has no access token.
        try {
            signedIn = waitTask(users.loginWithEmail(LoginInput{kCashier, kCashierPassword}));
            waitTask(users.temporaryLogin(LoginInput{kSupervisor, "super123"}));
            // The refusal is expected and caught on its own, so that the registration after it
            // still runs and its body gets its chance to be logged.
            try {
                waitTask(users.loginWithEmail(LoginInput{kCashier, "wrong-password"}));
            } catch (const HttpFailure &) {
            }
            waitTask(users.registerWithEmail(QJsonObject{
                {"user", QJsonObject{{"email", "x@baru.test"}, {"password", "pw-in-body"}, {"client", "client-in-body"}}},
                {"company", QJsonObject{{"name", "Baru"}}}}));
        } catch (...) {
        }
        qInstallMessageHandler(previous);
        const_cast<QLoggingCategory &>(lcHttp()).setEnabled(QtDebugMsg, false);

        const QString log = g_log.join('\n');
        // Without a logged request the search for secrets would succeed on an empty log and prove
        // nothing.
        QVERIFY2(log.contains(QStringLiteral("/me")), "the requests are logged");
        // Checked before the loop: every text contains the empty text, so a missing token would be
        // reported there as a leak.
        QVERIFY(!signedIn.accessToken.isEmpty());
        // Covers what was typed, the encoded forms in both headers, the body's fields and the
        // tokens received. The last name occurs in no request, so finding it would mean that the
        // answer itself was logged.
        const QStringList secrets{kCashierPassword, "super123", "wrong-password", "pw-in-body", "client-in-body",
                                  m_office.clientSecret(), QString::fromLatin1((kCashier + ":" + kCashierPassword).toUtf8().toBase64()),
                                  m_office.requests().first().headers.value("client"), signedIn.accessToken,
                                  signedIn.refreshToken, QStringLiteral("Santoso")};
        for (const QString &secret : secrets)
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    // The stand-in's answer as the session keeps it.
    void sessionFromTheAnswer()
    {
        UserRepository users;
        const User user = waitTask(users.loginWithEmail(LoginInput{kCashier, kCashierPassword}));
        const QJsonObject answer = users.lastAnswer().toObject();
        Preferences *prefs = Preferences::instance();

        // "user" is one JSON text holding the whole record, next to the single keys checked below.
        const QJsonObject stored = parse(prefs->getString("user"));
        QCOMPARE(sorted(stored.keys()), sorted({"id", "access_token", "client", "email", "first_name", "last_name", "is_admin",
                                                "product_type", "refresh_token", "username", "mobile_phone"}));
        QCOMPARE(stored.value("client").toObject(), answer.value("client").toObject());
        QCOMPARE(stored.value("is_admin"), QJsonValue(false));
        QCOMPARE(stored.value("first_name").toString(), QStringLiteral("Budi"));
        QCOMPARE(user.client.id, m_office.clientId());

        // These are stored a second time, each under its own key and as text. The isString() check
        // comes first, because toString() of another kind gives an empty text that could match an
        // empty preference.
        for (const char *key : {"access_token", "refresh_token", "expired_at", "email", "first_name", "last_name", "id",
                                "username", "product_type", "mobile_phone"}) {
            QVERIFY2(answer.value(key).isString(), key);
            QCOMPARE(prefs->getString(key), answer.value(key).toString());
        }
        // The default is the opposite of the expected value, so a value that cannot be read fails
        // instead of passing as false.
        QVERIFY(prefs->contains("is_admin") && !prefs->getBool("is_admin", true));
        QVERIFY(prefs->contains("is_local_token_only") && !prefs->getBool("is_local_token_only", true));
        // The client is an object and is kept only inside "user".
        QVERIFY(!prefs->contains("client"));
        // Stored as JSON text, so it is parsed again before the ids are compared.
        QCOMPARE(parse(prefs->getString("user_session")).value("id"), answer.value("user_session").toObject().value("id"));
        // An ordinary sign-in leaves the mark absent; after the service account's sign-in it is
        // true.
        QVERIFY(!prefs->contains("is_global"));
    }

    // Answer keys by the kind of their value: texts and the two flags are kept, nothing else.
    void sessionWalk_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("key");
        // An invalid QVariant means the key must be absent, which is different from an empty text
        // stored under it.
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored under the key

        QTest::newRow("a text") << QByteArray(R"({"username": "Bud"})") << "username" << QVariant("Bud");
        // Being a text is not enough: the key must also be one the session knows.
        QTest::newRow("a text of no session key") << QByteArray(R"({"nickname": "Bud"})") << "nickname" << QVariant();
        // An empty text is stored, so contains() is true for it. Only null, as in a later row,
        // leaves the key out.
        QTest::newRow("an empty text") << QByteArray(R"({"mobile_phone": ""})") << "mobile_phone" << QVariant("");
        QTest::newRow("a number") << QByteArray(R"({"expires_in": 3600})") << "expires_in" << QVariant();
        QTest::newRow("a list") << QByteArray(R"({"scopes": ["pos"]})") << "scopes" << QVariant();
        QTest::newRow("an object") << QByteArray(R"({"profile": {"city": "Bandung"}})") << "profile" << QVariant();
        QTest::newRow("null") << QByteArray(R"({"username": null})") << "username" << QVariant();
        QTest::newRow("client as an object") << QByteArray(R"({"client": {"id": "c", "name": "n"}})") << "client" << QVariant();
        // Even as a text, which would suit the preferences, the client is not stored under its own
        // key.
        QTest::newRow("client as a text") << QByteArray(R"({"client": "c"})") << "client" << QVariant();
        QTest::newRow("is_admin true") << QByteArray(R"({"is_admin": true})") << "is_admin" << QVariant(true);
        QTest::newRow("is_local_token_only false") << QByteArray(R"({"is_local_token_only": false})") << "is_local_token_only"
                                                   << QVariant(false);
        // The flag is written as false, not skipped: the key exists afterwards, but only a JSON
        // true counts as true.
        QTest::newRow("is_admin as a text is no truth") << QByteArray(R"({"is_admin": "true"})") << "is_admin" << QVariant(false);
        // The object is written compactly, without the space that the input has after its colon.
        QTest::newRow("this device's session as its JSON text")
            << QByteArray(R"({"user_session": {"id": "s-1"}})") << "user_session" << QVariant(R"({"id":"s-1"})");
    }

    void sessionWalk()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        // A session needs a token: every answer carries one beside the key under test.
        QJsonObject body = QJsonDocument::fromJson(answer).object();
        // Added only when missing, so that a row could bring its own token.
        if (!body.contains("access_token"))
            body.insert("access_token", "t-1");
        m_office.addFault("GET", "/me", Fault{.status = 200, .body = QJsonDocument(body).toJson(QJsonDocument::Compact)});
        UserRepository users;
        waitTask(users.loginWithEmail(LoginInput{kCashier, kCashierPassword}));

        Preferences *prefs = Preferences::instance();
        // Relies on the fresh preferences file: a key found here was written by this sign-in.
        QCOMPARE(prefs->contains(key), stored.isValid());
        // Flags are read with the opposite of the expected value as default, so an unreadable
        // value fails for true and for false alike.
        if (stored.typeId() == QMetaType::Bool)
            QCOMPARE(prefs->getBool(key, !stored.toBool()), stored.toBool());
        else if (stored.isValid())
            QCOMPARE(prefs->getString(key), stored.toString());
        // "user" is always the record's eleven keys, whatever the answer held.
        QCOMPARE(parse(prefs->getString("user")).size(), 11);
    }

    // A refused sign-in or refresh stores nothing; the supervisor check never does.
    void leavesTheSessionAsItWas_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // This is the real password up to its colon. Accepting it would mean that the password was
        // cut there.
        QTest::newRow("wrong password") << Call::signIn << kCashier << "rahasia" << "Invalid email or password";
        // A refresh is a sign-in with the word "refresh_token" in the e-mail's place and the token
        // in the password's.
        QTest::newRow("refresh token no longer accepted") << Call::signIn << "refresh_token" << "spent" << "Invalid email or password";
        QTest::newRow("supervisor accepted") << Call::supervisor << kSupervisor << "super123" << QString();
        QTest::newRow("supervisor refused") << Call::supervisor << kSupervisor << "salah" << "Invalid email or password";
    }

    // Takes all preferences before and after the call and expects them equal, whether the call was
    // accepted or refused.
    void leavesTheSessionAsItWas()
    {
        QFETCH(Call, call);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        Preferences *prefs = Preferences::instance();
        // Older session values are planted first, so that clearing them would be noticed as much
        // as overwriting them.
        prefs->setString("refresh_token", "r-old");
        prefs->setString("expired_at", "2026-01-31 23:30:00");
        // Reads every value as text, which is enough to notice a changed, added or removed key.
        const auto snapshot = [prefs] {
            QMap<QString, QString> values;
            for (const QString &key : prefs->keys())
                values.insert(key, prefs->getString(key));
            values.remove("is_show_401"); // the HTTP layer's mark that its 401 warning was shown
            return values;
        };
        // Taken after the planting above and right before the call, so that only the call can make
        // a difference.
        const QMap<QString, QString> before = snapshot();

        UserRepository users;
        const LoginInput input{email, password};
        QString message;
        try {
            if (call == Call::signIn)
                waitTask(users.loginWithEmail(input));
            else
                QVERIFY(!waitTask(users.temporaryLogin(input)).accessToken.isEmpty());
        } catch (const HttpFailure &f) {
            // The sign-in passes the HTTP failure on as it is.
            QCOMPARE(call, Call::signIn);
            // The original response is still attached, with its status and its JSON body under
            // "error".
            QCOMPARE(f.response()->status, 401);
            message = f.response()->body.toObject().value("error").toObject().value("message").toString();
        } catch (const ServerError &e) {
            // The supervisor check reports the same refusal as a ServerError, with the message
            // already taken out of the body.
            QCOMPARE(call, Call::supervisor);
            message = e.error().message;
        }
        // An empty refusal matches only when nothing was thrown, so this line also checks the
        // accepted row.
        QCOMPARE(message, refusal);
        QCOMPARE(snapshot(), before);
    }

    // Signs in, lets 55 minutes pass and signs in again with the refresh token. The old values are
    // copied first, since the second call overwrites them.
    void refreshReplacesTokensAndExpiry()
    {
        UserRepository users;
        waitTask(users.loginWithEmail(LoginInput{kCashier, kCashierPassword}));
        Preferences *prefs = Preferences::instance();
        const QString access = prefs->getString("access_token");
        const QString refresh = prefs->getString("refresh_token");
        const QString expiry = prefs->getString("expired_at");

        // From 23:59 on 31 January to 00:54 on 1 February: the hour of the first token is not over
        // yet, and the client credential's month has changed.
        m_clock.setNow(m_clock.now().addSecs(55 * 60));
        const LoginInput grant{QStringLiteral("refresh_token"), refresh};
        waitTask(users.loginWithEmail(grant));

        QCOMPARE(m_office.requests().last().headers.value("authorization"),
                 "Bearer " + ("refresh_token:" + refresh).toUtf8().toBase64());
        // Both tokens are replaced. Keeping the old refresh token would leave the session with one
        // that is already used.
        QVERIFY(prefs->getString("access_token") != access);
        QVERIFY(prefs->getString("refresh_token") != refresh);
        // Comparing as text works because the format runs from year to seconds with fixed widths,
        // so later times sort after earlier ones.
        QVERIFY(prefs->getString("expired_at") > expiry);
        // The new hour counts from the refresh, not from the old expiry: 00:54 gives "2026-02-01
        // 01:54:00".
        QCOMPARE(prefs->getString("expired_at"), m_clock.now().addSecs(3600).toString("yyyy-MM-dd HH:mm:ss"));
        // The token is stored twice, alone and inside "user". Both must change together, or
        // readers of the record would use the old one.
        QCOMPARE(parse(prefs->getString("user")).value("access_token").toString(), prefs->getString("access_token"));
        // The session keeps the account's address from the answer, not the word "refresh_token"
        // that was sent in its place.
        QCOMPARE(prefs->getString("email"), kCashier);
    }

    void serviceAccount_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("accepted") << "layanan" << true;
        QTest::newRow("refused") << "lupa" << false;
    }

    // The credentials come from the settings, not from arguments, so the row changes the stored
    // password. The next init() sets it back.
    void serviceAccount()
    {
        QFETCH(QString, password);
        QFETCH(bool, signedIn);
        setSetting("account", "PASSWORD", password);
        Preferences *prefs = Preferences::instance();
        // Read before the call, because an accepted service account replaces the cashier's
        // session.
        const QString cashierToken = prefs->getString("access_token");
        UserRepository users;
        try {
            waitTask(users.loginGlobalUser());
            QVERIFY(signedIn);
        } catch (const ServerError &e) {
            QVERIFY(!signedIn);
            QCOMPARE(e.error().message, QStringLiteral("Invalid email or password"));
        }
        // The mark is set only on success; after a refusal the fresh file has no such key and the
        // flag reads false.
        QCOMPARE(prefs->getBool("is_global"), signedIn);
        // init() stores no e-mail, so an empty text shows that a refusal wrote nothing.
        QCOMPARE(prefs->getString("email"), signedIn ? kService : QString());
        // Same token exactly when refused: this fails both if an accepted sign-in keeps the old
        // token and if a refused one changes it.
        QCOMPARE(prefs->getString("access_token") == cashierToken, !signedIn);
    }

    // The supervisor passes with a token and an administrator's role under the typed e-mail; the
    // cashier's session stays.
    void supervisorCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("granted");
        QTest::newRow("administrator") << kSupervisor << "super123" << true;
        // These credentials are valid and yield a token; it is the role that denies the grant.
        QTest::newRow("cashier") << kCashier << kCashierPassword << false;
        // The record has no "role", which reads as a role with is_admin false, so the check ends
        // in a plain no and not in an error.
        QTest::newRow("role record without a role") << "ana+kasir@toko.test" << "ana123" << false;
    }

    void supervisorCheck()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, granted);
        const QString cashierToken = Preferences::instance()->getString("access_token");
        UserRepository users;
        // The result exists only in the returned User; the preferences are left alone, as the last
        // line confirms.
        const User supervisor = waitTask(users.temporaryLogin(LoginInput{email, password}));
        const UserRole role = waitTask(users.getUserRoles(email));
        // Both halves are needed: the token proves the password, the role proves the right.
        // Neither call alone decides it.
        QCOMPARE(!supervisor.accessToken.isEmpty() && role.role.isAdmin, granted);
        // The repository also keeps the record it read last, here the supervisor's.
        QCOMPARE(users.userRoles().email, email);
        QCOMPARE(m_office.requests().last().path, "/users/" + email);
        // The role is read with the cashier's session, not the supervisor's.
        QCOMPARE(m_office.requests().last().headers.value("authorization"), "Bearer " + cashierToken);
        QCOMPARE(Preferences::instance()->getString("access_token"), cashierToken);
    }

    void roleRecord_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("plain e-mail") << kCashier << "r-budi" << QString();
        // An unescaped "+" in an address can be decoded as a space, and the lookup would then miss
        // this record.
        QTest::newRow("\"+\" arrives intact") << "ana+kasir@toko.test" << "r-ana" << QString();
        // The reverse case: a space sent as "+" would find the record of the row above, so the
        // refusal shows that the two stay apart.
        QTest::newRow("a space does not become a \"+\"") << "ana kasir@toko.test" << QString() << "User not found";
        QTest::newRow("no such user") << "nobody@toko.test" << QString() << "User not found";
    }

    // The path is compared with the address as typed, for found and refused rows alike, so the
    // escaping is checked even when there is no record.
    void roleRecord()
    {
        QFETCH(QString, email);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        UserRepository users;
        QString message;
        try {
            QCOMPARE(waitTask(users.getUserRoles(email)).id, id);
        } catch (const ServerError &e) {
            message = e.error().message;
        }
        QCOMPARE(message, refusal);
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.path, "/users/" + email);
        // This call belongs to a company, so it carries the slug from the stored "company", unlike
        // the "/me" calls.
        QCOMPARE(sent.headers.value("slug"), kSlug);
    }

    // A screen may close (and drop its repository) while the role is on its way: the answer still
    // reaches the caller and nothing writes into the gone repository.
    void roleOutlivesItsRepository()
    {
        m_office.addFault("GET", "/users/" + kCashier, Fault{.times = 1, .delayMs = 200});
        auto users = std::make_unique<UserRepository>();
        auto task = users->getUserRoles(kCashier);
        // Destroys the repository before the task is awaited. The task may therefore not rely on
        // its members when it resumes.
        users.reset();
        QCOMPARE(waitTask(std::move(task)).id, QStringLiteral("r-budi"));
    }

    void checkIsExistEmail_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's own
        QTest::addColumn<bool>("taken");
        QTest::newRow("a registered e-mail") << kCashier << QByteArray() << true;
        QTest::newRow("a new e-mail") << "baru@toko.test" << QByteArray() << false;
        // Together with the full stop below this shows that the message is matched whole and by
        // case. Any other wording counts as a free address, even for this registered one.
        QTest::newRow("the message in other case") << kCashier << QByteArray(R"({"message": "Email is not ready to use"})") << false;
        QTest::newRow("the message with a full stop") << kCashier << QByteArray(R"({"message": "email is not ready to use."})")
                                                      << false;
        // An answer without a message is no error either; the address simply counts as free.
        QTest::newRow("no message") << kCashier << QByteArray("{}") << false;
    }

    void checkIsExistEmail()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, answer);
        if (!answer.isEmpty())
            m_office.addFault("POST", "/is-exist-user", Fault{.status = 200, .body = answer});
        // The check goes to the identity service's base, whatever the API's is.
        setSetting("prod", "API", "http://127.0.0.1:9/api/v2");
        // Handed to the call as an argument, while the preferences still hold the cashier's token.
        // The header check below tells the two apart.
        const QString token = m_office.issueToken(kService);
        UserRepository users;
        // QTEST compares with the column of that name directly, so "taken" needs no fetch of its
        // own.
        QTEST(waitTask(users.checkIsExistEmail(email, token)), "taken");

        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.target, QStringLiteral("/api/v2/is-exist-user"));
        QCOMPARE(sent.headers.value("authorization"), "Bearer " + token);
        // A company is stored, but the address is checked across companies, so no slug goes along.
        QVERIFY(!sent.headers.contains("slug"));
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"email", email}}));
    }

    // A new account: the e-mail check and registration run on the service account's session,
    // and the new owner signs in by "/me".
    void registrationThenSignIn()
    {
        UserRepository users;
        // Stores the service account's session over the cashier's. registerWithEmail() takes no
        // token and uses the stored one, so this has to come first.
        waitTask(users.loginGlobalUser());
        const QString serviceToken = Preferences::instance()->getString("access_token");
        // "0126" by the clock set in init().
        const QString month = m_clock.now().toString("MMyy");
        // The client credential has the same parts as the header of "/me", id, colon, month and
        // secret, but goes into the body without Base64.
        const QJsonObject body{
            {"user", QJsonObject{{"first_name", "Ana"}, {"last_name", "Maria Lopez"}, {"email", "ana@baru.test"},
                                 {"password", "rahasia1"}, {"client", m_office.clientId() + ":" + month + m_office.clientSecret()}}},
            {"company", QJsonObject{{"name", "Kedai Ana"}, {"email", "ana@baru.test"}}}};
        const QJsonObject answer = waitTask(users.registerWithEmail(body));
        // A new company always gets a slug here, which the caller needs to work in it.
        QVERIFY(!answer.value("company").toObject().value("slug").toString().isEmpty());
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.path, QStringLiteral("/registrations"));
        QCOMPARE(sent.headers.value("authorization"), "Bearer " + serviceToken);
        QVERIFY(!sent.headers.contains("slug"));
        // The body arrives unchanged: in contrast to the profile update, no reason is added.
        QCOMPARE(sent.json().toObject(), body);

        // The address that was free a moment ago is now reported as taken, with the token read
        // before the owner signs in.
        QVERIFY(waitTask(users.checkIsExistEmail("ana@baru.test", serviceToken)));
        // From here on the stored session is the new owner's.
        const User owner = waitTask(users.loginWithEmail(LoginInput{"ana@baru.test", "rahasia1"}));
        QCOMPARE(owner.firstName, QStringLiteral("Ana"));
        QCOMPARE(owner.lastName, QStringLiteral("Maria Lopez"));

        try {
            waitTask(users.registerWithEmail(body));
            QFAIL("the same e-mail twice must be refused");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 400);
        }
    }

    void resetPassword_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("registered") << kCashier << QString();
        QTest::newRow("unknown") << "siapa@toko.test" << "We can't find a user with that email address";
    }

    // Both rows send the same request; only the answer differs. A refusal comes as a ServerError
    // with code 400 and the service's own message.
    void resetPassword()
    {
        QFETCH(QString, email);
        QFETCH(QString, refusal);
        const QString token = m_office.issueToken(kService);
        UserRepository users;
        QString message;
        try {
            const QJsonValue answer = waitTask(users.resetPassword(email, token));
            // Only the presence of a message is checked, not its wording.
            QVERIFY(answer.toObject().contains("message"));
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 400);
            message = e.error().message;
        }
        QCOMPARE(message, refusal);
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.target, QStringLiteral("/api/v2/nelto_id/api/reset-password"));
        QCOMPARE(sent.headers.value("authorization"), "Bearer " + token);
        QVERIFY(!sent.headers.contains("slug"));
        // The token goes out twice, in the header and in the body, and both come from the argument
        // and not from the stored session.
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"access_token", token}, {"email", email}}));
    }

    // The company's users: the first page as asked, then the next pages by their links.
    void usersPages_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<int>>("pageSizes");
        // The three seeded role records and the eleven added ones make 14, so pages of 10 and 4.
        QTest::newRow("no filter") << "" << "/api/v2/users?per_page=10" << QList<int>{10, 4};
        // "Kasir 1" also matches "Kasir 10" and "Kasir 11", hence three rows on one page. The
        // filter must come with its own "&" and escaping, since it is added to the address
        // unchanged.
        QTest::newRow("filter appended as it is") << "&search[name]=Kasir%201" << "/api/v2/users?per_page=10&search[name]=Kasir%201"
                                                  << QList<int>{3};
    }

    // Adds its own users, follows the links until there is none, and compares the size of each
    // page.
    void usersPages()
    {
        QFETCH(QString, filter);
        QFETCH(QString, target);
        QFETCH(QList<int>, pageSizes);
        const QString resource = QStringLiteral("user_roles");
        QStringList added;
        // Keeps the new ids, as they are needed to remove the records again.
        for (int n = 1; n <= 11; ++n)
            added << m_office.insert(kSlug, resource, {{"name", QStringLiteral("Kasir %1").arg(n)}})->value("id").toString();
        UserRepository users;
        Users page = waitTask(users.getUsers(filter));
        // Checked before more pages are loaded, because each of them adds a request of its own.
        QCOMPARE(m_office.requests().last().target, target);
        QList<int> sizes{int(page.results.size())};
        // An empty link ends the list. The limit of five pages only keeps a link that never ends
        // from looping for good.
        while (!page.links.next.isEmpty() && sizes.size() < 5) {
            page = waitTask(users.loadmoreUsers(page.links.next));
            sizes << int(page.results.size());
        }
        QCOMPARE(sizes, pageSizes);
        // The last page read still states the total, which must equal the number of pages actually
        // walked.
        QCOMPARE(page.pageContext.totalPage, qint64(pageSizes.size()));
        // Removes the added users, so that the next row again starts from the three seeded ones.
        for (const QString &id : added)
            m_office.remove(kSlug, resource, id);
    }

    void profileUpdate_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // The expected error code, with 0 for success, so that one comparison covers saved and
        // refused rows.
        QTest::addColumn<int>("refusal"); // 0: saved
        QTest::newRow("saved") << "r-budi" << "Budi S." << 0;
        QTest::newRow("empty name refused") << "r-budi" << "" << 400;
        QTest::newRow("unknown id") << "r-nobody" << "Budi" << 404;
    }

    void profileUpdate()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, refusal);
        UserRepository users;
        // Carries its own "reason", to show below that the caller's text is not what gets sent.
        const QJsonObject body{{"name", name}, {"mobile_phone", "+6281234"}, {"email", kCashier},
                               {"attachments", QJsonArray()}, {"reason", "update"}};
        int code = 0;
        try {
            waitTask(users.updateUserProfile(id, body));
        } catch (const ServerError &e) {
            code = int(e.error().code);
        }
        QCOMPARE(code, refusal);
        // Taken before the record is read back, which would otherwise be the last request.
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.method, QStringLiteral("PUT"));
        QCOMPARE(sent.path, "/users/" + id);
        QCOMPARE(sent.headers.value("slug"), kSlug);
        // "update" was replaced by a text with the name of the stored company.
        QCOMPARE(sent.json().toObject().value("reason").toString(), QStringLiteral("Edited by Toko"));
        if (!refusal)
            QCOMPARE(waitTask(users.getUserRoles(kCashier)).name, name);
        // Gives the seeded record its name back, also after the refused rows, where this changes
        // nothing.
        m_office.update(kSlug, "user_roles", "r-budi", {{"name", "Budi Santoso"}});
    }

    // The photo goes as a form without the interceptors; any failure shows one message and passes on.
    void uploadImage_data()
    {
        // False removes the token that init() stored.
        QTest::addColumn<bool>("token");
        QTest::addColumn<int>("bytes"); // -1: no such file
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("with the stored token") << true << 2000 << true;
        QTest::newRow("no token sends a bare Bearer") << false << 2000 << false;
        // 3 * 1024 * 1024 is 3145728 bytes. The request is still sent and recorded, so the limit
        // that refuses it is the server's.
        QTest::newRow("too large") << true << 3 * 1024 * 1024 << false;
        QTest::newRow("no such file") << true << -1 << false;
    }

    void uploadImage()
    {
        QFETCH(bool, token);
        QFETCH(int, bytes);
        QFETCH(bool, uploaded);
        Preferences *prefs = Preferences::instance();
        if (!token)
            prefs->remove("access_token");
        // The space in the name is deliberate: the name must come back unchanged in the
        // attachment.
        const QString path = m_dir.filePath("foto profil.png");
        // The folder is shared by all rows, so the file of an earlier row has to go first;
        // otherwise "no such file" would find one.
        QFile::remove(path);
        QByteArray content(qMax(bytes, 0), 'x');
        // Puts the first four bytes of a PNG over the filler, one for one, so the length stays
        // what the row says.
        content.replace(0, 4, "\x89PNG");
        if (bytes >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Set up before the call, so that the message shown during the upload is counted.
        QSignalSpy shown(Notifier::instance(), &Notifier::shown);
        UserRepository users;
        QJsonValue answer;
        bool failed = false;
        try {
            answer = waitTask(users.uploadImage(path));
        } catch (...) {
            failed = true;
        }
        QCOMPARE(!failed, uploaded);
        // One message per failure, and none on success.
        QCOMPARE(shown.size(), uploaded ? 0 : 1);
        if (!uploaded)
            QCOMPARE(shown.first().first().value<Notifier::Snack>().text, UserRepository::uploadFailedText);
        // The upload therefore has to set token and slug itself; the header checks below confirm
        // that it does.
        QVERIFY(m_sent->sent.isEmpty()); // no interceptor saw it

        // A file that cannot be read fails before anything is sent, so there is no request to look
        // at.
        if (bytes < 0) {
            QVERIFY(m_office.requests().isEmpty());
            return;
        }
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.target, QStringLiteral("/api/v2/attachments"));
        // Without a token the header is still sent, holding only the scheme and no space after it.
        QCOMPARE(sent.headers.value("authorization"), token ? "Bearer " + prefs->getString("access_token") : QString("Bearer"));
        QCOMPARE(sent.headers.value("slug"), kSlug);
        // The boundary differs from call to call, so only the part before it is compared.
        QVERIFY(sent.headers.value("content-type").startsWith("multipart/form-data; boundary="));
        // The answer is a list, and the photo is its first entry. Loading it back by its address
        // proves that the bytes went through the form unchanged.
        if (uploaded) {
            const QJsonObject attachment = answer.toArray().first().toObject();
            QCOMPARE(attachment.value("name").toString(), QStringLiteral("foto profil.png"));
            QVERIFY(sendPlainBytes(attachment.value("url").toString()) == content);
        }
    }

    void language()
    {
        // This company text has no e-mail, unlike the one from init(); the reason sent below still
        // needs the company's name from it.
        Preferences::instance()->setString("company", R"({"slug":"toko.demo","company":{"name":"Toko"}})");
        UserRepository users;
        QCOMPARE(waitTask(users.getLanguageSetting()).toObject().value("value").toString(), QStringLiteral("id"));
        const QJsonObject saved = waitTask(users.changeLanguage(QJsonObject{{"key", "language"}, {"value", "en"}}));
        QCOMPARE(saved.value("value").toString(), QStringLiteral("en"));
        // The body was given without a reason, so it is added here, while the profile update has
        // its own replaced.
        QCOMPARE(m_office.requests().last().json().toObject().value("reason").toString(), QStringLiteral("Edited by Toko"));
        QCOMPARE(waitTask(users.getLanguageSetting()).toObject().value("value").toString(), QStringLiteral("en"));
        m_office.update(kSlug, "user_settings", "language", {{"value", "id"}});
    }

private:
    // Writes one installation setting and reloads the configuration, so that the change takes
    // effect for calls made after it.
    static void setSetting(const char *section, const char *key, const QString &value)
    {
        InstallSettings::instance().set(QLatin1String(section), QLatin1String(key), value);
        Config::reload();
    }

    // Loads a complete address without the interceptors and returns the bytes as received, since a
    // photo is no JSON.
    static QByteArray sendPlainBytes(const QString &url)
    {
        HttpRequest request;
        request.path = url;
        return waitTask(sendPlain(request)).raw;
    }

    QTemporaryDir m_dir;
    int m_run = 0;
    ManualClock m_clock;
    BackOffice m_office;
    // Shared with the HTTP client, which is handed the same recorder in init(); the tests read
    // through this pointer what was recorded.
    std::shared_ptr<SentRequests> m_sent;
};

// The requests need an application object with an event loop, but no window system.
QTEST_GUILESS_MAIN(TestUserRepository)
#include "tst_userrepository.moc"
