// A server answer that redirects to another origin is no answer: nothing of the request (the
// session's token and slug, the sign-in's credentials, a body) reaches the named host, and the
// caller sees the call fail with the client's own text.

#include "modules/account/adminsignin.h"
#include "modules/account/controllers/usercontroller.h"
#include "modules/outlet/outletsessionsteps.h"

#include "backoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Address and password match the user in fixture(), so a failing sign-in cannot be put down to
// wrong credentials.
const QString kEmail = QStringLiteral("one@toko.test");
const QString kPassword = QStringLiteral("rahasia1");
// The data rows store this text as the "company" preference; its slug is the one the fixture uses.
const QString kCompany = QStringLiteral(R"({"id":"m-1","slug":"satu.demo","company":{"name":"Satu"}})");

// The slug "satu.demo" ties the parts together: it names the company, appears in the user's
// company list and is the key of the company's data.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [{"slug": "satu.demo", "name": "Satu"}],
        "users": [{"email": "one@toko.test", "password": "rahasia1", "first_name": "One", "companies": ["satu.demo"]}],
        "data": {"satu.demo": {
            "user_roles": [{"id": "r-one", "email": "one@toko.test", "name": "One",
                            "role": {"id": "admin", "name": "Admin", "is_admin": true}, "acl": {}}],
            "contacts": [{"id": "k-1", "name": "Budi"}]
        }}
    })").object();
}

} // namespace

class TestRedirects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OutletSessionSteps::install();
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(fixture());
        QVERIFY(m_office.listen());
        QVERIFY(m_elsewhere.listen());
        InstallSettings &s = InstallSettings::instance();
        s.set("prod", "API", m_office.apiUrl());
        s.set("prod", "AUTH", m_office.apiUrl());
        s.set("prod", "CLIENT_ID", m_office.clientId());
        s.set("prod", "CLIENT_SECRET", m_office.clientSecret());
        // Order matters: the servers listen first, the settings then take the office's addresses
        // and client keys, and the reload comes last so that the configuration sees them.
        Config::reload();
        // init() needs a route to go to. No case here builds the page, so the address only has to
        // be a well-formed URL.
        Navigator::instance().addRoute(QStringLiteral("/signin"), QUrl(QStringLiteral("qrc:/none.qml")));
    }

    void init()
    {
        // The counter goes up before use, giving p1.ini, p2.ini and so on. A token or company
        // stored by one row is thus out of reach for the next.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        Config::setEnvironment(Environment::prod);
        Container::instance().reset();
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/signin"));
        // Without this, a redirect added by a 302 row could still answer in a 307 row.
        m_office.clearFaults();
        m_office.clearRequests();
        m_elsewhere.clearRequests();
    }

    // Qt Test also runs this after a failed row, so pages and controllers do not linger until the
    // servers are destroyed.
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    void noRedirectIsFollowed_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("status");
        // Clients that follow a 302 commonly turn a POST into a GET without its body, while a 307
        // repeats method and body, so both are tried. Two statuses with four calls give eight
        // rows, named like "sign-in, 307".
        for (const int status : {302, 307}) {
            for (const char *call : {"data read", "data write", "sign-in", "administrator check"})
                QTest::addRow("%s, %d", call, status) << QString::fromLatin1(call) << status;
        }
    }

    void noRedirectIsFollowed()
    {
        QFETCH(QString, call);
        QFETCH(int, status);
        Preferences *prefs = Preferences::instance();
        // Only "data read" and "data write" begin with a stored session; the other two calls bring
        // their credentials themselves.
        if (call.startsWith(u"data")) {
            prefs->setString("access_token", m_office.issueToken(kEmail));
            prefs->setString("company", kCompany);
        }
        // Taken after the session is stored and before the call, so any later difference comes
        // from the call itself.
        const QMap<QString, QString> before = preferences();
        // Every call of the configured server is sent on to the same path of another origin.
        for (const char *path : {"/me", "/contacts"}) {
            const QString from = QString::fromLatin1(path);
            m_office.addFault(QString(), from,
                              Fault{.times = -1, .status = status, .headers = {{"Location", (m_elsewhere.apiUrl() + from).toUtf8()}}});
        }

        const QString refused = Lang::t(QStringLiteral("server_redirect_refused"));
        QString failure = refused; // the sign-in's own warning stands for the failure
        if (call == u"data read" || call == u"data write") {
            DioService dio;
            try {
                if (call == u"data read")
                    waitTask(dio.get(QStringLiteral("/contacts")));
                else
                    waitTask(dio.post(QStringLiteral("/contacts"), QJsonObject{{"name", "Sari"}}));
                QFAIL("the redirected call succeeded");
            } catch (const HttpFailure &f) {
                failure = f.message();
            }
        } else if (call == u"sign-in") {
            UserController c;
            // The sign-in has to throw, and the comparison after it shows that the failed attempt
            // left no token or other preference behind.
            QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.loginWithEmail(LoginInput{kEmail, kPassword}, "login")));
            QCOMPARE(preferences(), before);
        } else {
            // This call reports through its result and not by an exception. The redirect must
            // count as no answer, which is distinct from being granted. The casts to int let a
            // failed comparison print the values.
            const AdminCheck check = waitTask(AdminSignIn::checkAdministrator(kEmail, kPassword));
            QCOMPARE(int(check.outcome), int(AdminCheck::Outcome::NoAnswer));
            QVERIFY(!check.granted());
            failure = check.message;
        }

        // Guards the next check: a call that never left the client would also leave the other
        // server without requests.
        QVERIFY(!m_office.requests().isEmpty());
        QCOMPARE(m_elsewhere.requests().size(), 0);
        QCOMPARE(failure, refused);
    }

private:
    // Every stored preference as text, but the HTTP layer's mark that its 401 warning was shown.
    static QMap<QString, QString> preferences()
    {
        Preferences *prefs = Preferences::instance();
        QMap<QString, QString> values;
        // Values are read as text whatever their type, so two snapshots can be compared as plain
        // maps.
        for (const QString &key : prefs->keys())
            values.insert(key, prefs->getString(key));
        values.remove("is_show_401");
        return values;
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    // Gets no data and no setting points to it. It listens so that a followed redirect would
    // really arrive and be counted; with nobody listening, zero requests would prove nothing.
    BackOffice m_elsewhere;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestRedirects)
#include "tst_redirects.moc"
