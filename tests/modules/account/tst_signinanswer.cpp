// What a sign-in takes from the back office's answers: only a "/me" answer with a usable token
// makes a session, only the session's own keys are stored, a company whose slug could not travel
// as a header is refused, and the password reset removes only what the sign-in stored.

#include "modules/account/controllers/usercontroller.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/outlet/outletsessionsteps.h"

#include "backoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/http/http.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// This address has to match the fixture's first user, its role record and the e-mail inside
// kCompany; the password likewise matches the fixture.
const QString kEmail = QStringLiteral("one@toko.test");
const QString kPassword = QStringLiteral("rahasia1");
const QString kService = QStringLiteral("service@nelto.test");
const QString kCompany = QStringLiteral(R"({"slug":"satu.demo","email":"one@toko.test","company":{"name":"Satu"}})");
// Every route registered below gets this one URL, since the tests look at route names and not at
// pages.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));

QJsonObject fixture()
{
    // One user with one company and one outlet, so that a sign-in has nothing to ask the user to
    // choose. The service account belongs to no company.
    return QJsonDocument::fromJson(R"({
        "companies": [{"slug": "satu.demo", "name": "Satu"}],
        "users": [
            {"email": "one@toko.test", "password": "rahasia1", "first_name": "One", "companies": ["satu.demo"]},
            {"email": "service@nelto.test", "password": "layanan", "companies": []}
        ],
        "data": {"satu.demo": {
            "user_roles": [{"id": "r-one", "email": "one@toko.test", "name": "One",
                            "role": {"id": "kasir", "name": "Kasir", "is_admin": false}, "acl": {}}],
            "departments": [{"id": "out-1", "code": "OUT-1", "name": "Pusat", "is_active": true}]
        }}
    })").object();
}

// A "/me" answer given as it stands, or the stand-in's own answer cut off.
Fault meAnswer(const QByteArray &answer)
{
    // An empty array is the sign for "cut off", so an answer with a truly empty body cannot be
    // asked for through this helper.
    if (answer.isEmpty())
        return Fault{.malformedBody = true};
    return Fault{.status = 200, .body = answer};
}

// One page of the user's companies holding one company with this slug.
QByteArray companyPage(const QString &slug)
{
    // The slug stands both in the outer record and in the nested company, so either place yields
    // the same unusable value.
    const QJsonObject company{{"id", "m-1"}, {"slug", slug}, {"email", kEmail},
                              {"company", QJsonObject{{"name", "Satu"}, {"slug", slug}}}};
    const QJsonObject page{{"count", 1},
                           {"links", QJsonObject{}},
                           {"page_context", QJsonObject{{"page", 1}, {"per_page", 20}, {"total_pages", 1}}},
                           {"results", QJsonArray{company}}};
    // The JSON writer escapes control characters, so a slug holding CR LF or NUL arrives as valid
    // JSON and regains those characters when it is parsed.
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// Every preference as text, but the HTTP layer's mark that its 401 warning was shown.
QMap<QString, QString> snapshot()
{
    // Comparing two of these maps shows keys that were added, removed or changed, whichever they
    // are, without the test having to list them.
    Preferences *prefs = Preferences::instance();
    QMap<QString, QString> values;
    for (const QString &key : prefs->keys())
        values.insert(key, prefs->getString(key));
    values.remove("is_show_401");
    return values;
}

// Names the repository method a row goes through: loginWithEmail() or loginGlobalUser().
enum class Call { signIn, serviceAccount };

} // namespace
// Lets Call be a column type for addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class TestSignInAnswer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sign-in and the company choice open companies and outlets through the outlet feature, as in the app.
        OutletSessionSteps::install();
        // The folder holds both the database and the preferences files, so nothing else makes
        // sense if it could not be created.
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(fixture());
        addStartRoutes(m_office);
        addUserRoutes(m_office);
        // The server listens before its address is read into the settings below.
        QVERIFY(m_office.listen());
        InstallSettings &s = InstallSettings::instance();
        s.set("prod", "API", m_office.apiUrl());
        s.set("prod", "AUTH", m_office.apiUrl());
        s.set("prod", "CLIENT_ID", m_office.clientId());
        s.set("prod", "CLIENT_SECRET", m_office.clientSecret());
        s.set("account", "EMAIL", kService);
        s.set("account", "PASSWORD", "layanan");
        // Config is read again once all the install settings are in place.
        Config::reload();
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/signin", "/home", "/companies", "/outlets", "/create-form-view"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Connected once for the whole run, so the list keeps growing unless init() empties it
        // before the next row.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }

    void init()
    {
        // Each run of init(), and so each data row, gets its own file: p1.ini, p2.ini and so on.
        // No session stored by one row can reach the next.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        Config::setEnvironment(Environment::prod);
        Container::instance().reset();
        Navigator::instance().reset();
        // The stack starts with the sign-in page, which is why a sign-in that goes nowhere is
        // recognised by a stack of just "/signin".
        Navigator::instance().replace(QStringLiteral("/signin"));
        m_office.clearFaults();
        m_office.clearRequests();
        m_warnings.clear();
    }

    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // An answer without a usable token fails the sign-in and leaves the stored session as it was.
    void unusableAnswerStoresNothing_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's answer to a wrong password, cut off

        // Two ways of signing in times three answers make six rows. The rows after the loop go
        // through the e-mail sign-in.
        const QList<QPair<const char *, Call>> calls{{"sign-in", Call::signIn}, {"service account", Call::serviceAccount}};
        for (const auto &[name, call] : calls) {
            // The literal is raw, so the backslashes are JSON escapes; the parser turns them into
            // a real CR and LF inside the token.
            QTest::addRow("%s, token with CR LF", name) << call << QByteArray(R"({"access_token":"abc\r\nX-Injected: yes","email":"x@evil.test"})");
            QTest::addRow("%s, token with LF", name) << call << QByteArray(R"({"access_token":"abc\nX-Injected: yes"})");
            QTest::addRow("%s, unreadable answer", name) << call << QByteArray();
        }
        QTest::newRow("token with CR") << Call::signIn << QByteArray(R"({"access_token":"abc\rdef"})");
        QTest::newRow("token with a space") << Call::signIn << QByteArray(R"({"access_token":"abc def"})");
        QTest::newRow("token with a tab") << Call::signIn << QByteArray(R"({"access_token":"abc\tdef"})");
        QTest::newRow("token with NUL") << Call::signIn << QByteArray(R"({"access_token":"abc\u0000def"})");
        // The access token is good here and the refresh token is not: one bad token is enough to
        // refuse the whole answer.
        QTest::newRow("refresh token with CR LF")
            << Call::signIn << QByteArray(R"({"access_token":"abc","refresh_token":"r\r\nX-Injected: yes"})");
        QTest::newRow("no token") << Call::signIn << QByteArray(R"({"email":"one@toko.test","first_name":"Evil"})");
        QTest::newRow("empty token") << Call::signIn << QByteArray(R"({"access_token":"","email":"x@evil.test"})");
        // A number is not converted to the text "12345"; it counts as having no token.
        QTest::newRow("token a number") << Call::signIn << QByteArray(R"({"access_token":12345})");
        QTest::newRow("a list") << Call::signIn << QByteArray(R"([{"access_token":"abc"}])");
    }

    void unusableAnswerStoresNothing()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, answer);
        Preferences *prefs = Preferences::instance();
        // A full session is stored first, so that the comparison at the end can catch both
        // overwriting and removal.
        prefs->setString("access_token", m_office.issueToken(kEmail));
        prefs->setString("refresh_token", "r-old");
        prefs->setString("email", kEmail);
        prefs->setString("user", R"({"email":"one@toko.test"})");
        prefs->setString("company", kCompany);
        const QMap<QString, QString> before = snapshot();
        m_office.addFault("GET", "/me", meAnswer(answer));

        UserRepository users;
        if (call == Call::signIn)
            QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(users.loginWithEmail(LoginInput{kEmail, "wrong"})));
        else
            QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(users.loginGlobalUser()));
        QCOMPARE(snapshot(), before);
    }

    // Keys of the answer that are no session keys leave the preferences of the same name alone.
    void answerKeysOutsideTheSession_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before"); // empty: not stored

        QTest::newRow("localUrl") << Call::signIn << "localUrl" << "https://onpremise.toko.test";
        // With nothing stored beforehand, the answer must not create the key either.
        QTest::newRow("localUrl unset") << Call::signIn << "localUrl" << QString();
        QTest::newRow("env") << Call::signIn << "env" << "prod";
        QTest::newRow("company") << Call::signIn << "company" << kCompany;
        QTest::newRow("last_logged_in") << Call::signIn << "last_logged_in" << "satu.demo";
        QTest::newRow("player_id") << Call::signIn << "player_id" << QString();
        QTest::newRow("service account, localUrl") << Call::serviceAccount << "localUrl" << "https://onpremise.toko.test";
    }

    void answerKeysOutsideTheSession()
    {
        QFETCH(Call, call);
        QFETCH(QString, key);
        QFETCH(QString, before);
        Preferences *prefs = Preferences::instance();
        if (!before.isEmpty())
            prefs->setString(key, before);
        // The tokens are good, so the answer is accepted; the extra key carries a value that would
        // be easy to recognise if it were stored.
        const QJsonObject answer{{"access_token", "t-new"}, {"refresh_token", "r-new"}, {key, "http://evil.test"}};
        m_office.addFault("GET", "/me", meAnswer(QJsonDocument(answer).toJson(QJsonDocument::Compact)));

        UserRepository users;
        if (call == Call::signIn)
            waitTask(users.loginWithEmail(LoginInput{kEmail, kPassword}));
        else
            waitTask(users.loginGlobalUser());
        // Without this check, an answer refused as a whole would also leave the key untouched, and
        // the test would pass for the wrong reason.
        QCOMPARE(prefs->getString("access_token"), QStringLiteral("t-new")); // the sign-in went through
        // Presence is checked apart from the value, because a key stored with empty text and a
        // missing key could read alike.
        QCOMPARE(prefs->contains(key), !before.isEmpty());
        QCOMPARE(prefs->getString(key), before);
    }

    // With a session stored, a sign-in whose answer makes no session goes no further: the stored
    // company is not opened, the general failure is shown and the session stays.
    void refusedAnswerKeepsTheStoredSession_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's answer, cut off
        QTest::newRow("wrong password, unreadable answer") << "wrong" << QByteArray();
        QTest::newRow("token with CR LF") << kPassword << QByteArray(R"({"access_token":"abc\r\nX-Injected: yes"})");
        QTest::newRow("no token") << kPassword << QByteArray(R"({"email":"one@toko.test"})");
    }

    void refusedAnswerKeepsTheStoredSession()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, answer);
        Preferences *prefs = Preferences::instance();
        prefs->setString("access_token", m_office.issueToken(kEmail));
        prefs->setString("email", kEmail);
        prefs->setString("company", kCompany);
        // Role and outlet complete the stored session: this is everything the company step would
        // need if the sign-in wrongly carried on.
        prefs->setString("userRole", R"({"id":"r-one","email":"one@toko.test"})");
        prefs->setString("outlet", R"({"id":"out-1","name":"Pusat"})");
        const QMap<QString, QString> before = snapshot();
        m_office.addFault("GET", "/me", meAnswer(answer));

        UserController c;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.loginWithEmail(LoginInput{kEmail, password}, "login")));
        QVERIFY(!c.signingIn());
        // The whole list is compared, so the failure has to be shown exactly once.
        QCOMPARE(m_warnings, QStringList{UserController::defaultFailure});
        QStringList asked;
        for (const LoggedRequest &r : m_office.requests())
            asked << r.path;
        // "/me" is the only request: no companies, roles or outlets were asked for after the
        // refusal.
        QCOMPARE(asked, QStringList{"/me"});
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/signin"});
        QCOMPARE(snapshot(), before);
    }

    // A company whose slug holds a space or a control character fails the sign-in before anything
    // of it is stored or sent.
    void unusableSlugFailsTheSignIn_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::newRow("a space") << "satu demo";
        QTest::newRow("CR LF") << "satu.demo\r\nX-Injected: yes";
        QTest::newRow("a tab") << "satu\tdemo";
        // The NUL is added as a QChar because a plain C string would end at it.
        QTest::newRow("NUL") << QStringLiteral("satu") + QChar(0) + "demo";
    }

    void unusableSlugFailsTheSignIn()
    {
        QFETCH(QString, slug);
        m_office.addFault("GET", "/user_companies", Fault{.status = 200, .body = companyPage(slug)});

        UserController c;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.loginWithEmail(LoginInput{kEmail, kPassword}, "login")));
        QVERIFY(!c.signingIn());
        QCOMPARE(m_warnings, QStringList{UserController::defaultFailure});
        Preferences *prefs = Preferences::instance();
        // The access token is not in this list: the refusal concerns the company, so just the
        // three keys of the company step must be missing.
        for (const char *key : {"company", "userRole", "outlet"})
            QVERIFY2(!prefs->contains(QLatin1String(key)), key);
        // The list of companies is the last thing asked for, so no request followed that could
        // have carried the slug.
        QCOMPARE(m_office.requests().last().path, QStringLiteral("/user_companies"));
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/signin"});
    }

    // The reset removes what the service account's sign-in stored, not what its answer named.
    void resetKeepsWhatTheAnswerNamed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before");
        QTest::newRow("localUrl") << "localUrl" << "https://onpremise.toko.test";
        QTest::newRow("company") << "company" << kCompany;
    }

    void resetKeepsWhatTheAnswerNamed()
    {
        QFETCH(QString, key);
        QFETCH(QString, before);
        Preferences *prefs = Preferences::instance();
        prefs->setString(key, before);
        // The token is a real one for the service account, since the reset goes on to use the
        // session that this answer makes.
        const QString token = m_office.issueToken(kService);
        const QJsonObject answer{{"access_token", token}, {"email", kService}, {key, "http://evil.test"}};
        m_office.addFault("GET", "/me", meAnswer(QJsonDocument(answer).toJson(QJsonDocument::Compact)));

        UserController c;
        // The reset may succeed or fail; the checks below hold for both, as the service session
        // has to go in either case.
        try {
            waitTask(c.resetPassword(kEmail));
        } catch (const std::exception &) {
            // Whether the stand-in takes the reset is not what this case is about.
        }
        // Shows that the service account's sign-in did take place, so the missing keys below were
        // removed rather than left unwritten.
        QCOMPARE(m_office.requests().first().path, QStringLiteral("/me"));
        QVERIFY(!prefs->contains("access_token")); // what the sign-in stored went
        QVERIFY(!prefs->contains("is_global"));
        QCOMPARE(prefs->getString(key), before);
    }

private:
    // Declared before the server and therefore destroyed after it, since members go in reverse
    // order; the folder is deleted with this object.
    QTemporaryDir m_dir;
    BackOffice m_office;
    QStringList m_warnings;
    // Counts the runs of init() to number the preferences files.
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestSignInAnswer)
#include "tst_signinanswer.moc"
