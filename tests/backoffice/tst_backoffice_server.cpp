// Sign-in, access checks, special routes, fault switches and the request log of the
// stand-in back office, all over real HTTP.

#include "backoffice.h"
#include "testclient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

// Lets a Fault be held in a QVariant, which the Fault column of answerReportsTime_data() needs.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Fault)

namespace {

const QString Slug = QStringLiteral("kopi-kita");
// Seeded, but listed only for the second user, so the owner asking for it tests ownership and not
// a company that does not exist.
const QString OtherSlug = QStringLiteral("warung-lain");
const QString OwnerEmail = QStringLiteral("owner@kopikita.test");
const QString OwnerPassword = QStringLiteral("rahasia:123");  // a colon must survive in passwords

// Each user belongs to one company and only the owner's has data. The single invoice is what the
// counts start from, and the empty notes collection serves the raw socket requests in framing().
QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [
            {"slug": "kopi-kita", "name": "Kopi Kita", "email": "halo@kopikita.test"},
            {"slug": "warung-lain", "name": "Warung Lain", "email": "halo@warunglain.test"}
        ],
        "users": [
            {"email": "owner@kopikita.test", "password": "rahasia:123", "first_name": "Dewi",
             "last_name": "Kusuma", "is_admin": true, "companies": ["kopi-kita"]},
            {"email": "kasir@warunglain.test", "password": "kasir", "first_name": "Joko",
             "last_name": "Susilo", "is_admin": false, "companies": ["warung-lain"]}
        ],
        "data": {"kopi-kita": {"sales_invoices": [{"id": "inv-1", "number": "INV/0001"}], "notes": []}}
    })").object();
}

// The password may hold colons itself, so the first colon is the one that ends the email.
QByteArray basic(const QString &email, const QString &password)
{
    return (email + QLatin1Char(':') + password).toUtf8().toBase64();
}

// Only the id is set off by a colon; month and secret run together, so the month must be exactly
// four digits. March 2024 gives "<id>:0324<secret>", then base64url, with the trailing equals
// signs kept unless padded is false.
QByteArray clientHeader(const QString &id, const QString &monthYear, const QString &secret,
                        bool padded = true)
{
    return (id + QLatin1Char(':') + monthYear + secret)
        .toUtf8()
        .toBase64(QByteArray::Base64UrlEncoding
                  | (padded ? QByteArray::KeepTrailingEquals : QByteArray::OmitTrailingEquals));
}

// Complete answers (status line, headers, Content-Length body) taken off the front of buffer.
QList<QPair<int, QByteArray>> takeAnswers(QByteArray &buffer)
{
    // Bytes of an answer that is not yet complete stay in buffer, so the caller can append what
    // arrives next and call again.
    QList<QPair<int, QByteArray>> answers;
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            break;
        const QByteArray head = buffer.left(end);
        // The search runs on a lower-cased copy because header names have no fixed case; the copy
        // has the same length, so the position also holds in head.
        const qsizetype at = head.toLower().indexOf("content-length:");
        // 15 is the length of "content-length:". The value ends at the carriage return, and an
        // answer without the header counts as having no body.
        const int length = at < 0 ? 0 : head.mid(at + 15).split('\r').first().trimmed().toInt();
        // The 4 is the blank line's "\r\n\r\n". With the headers in but part of the body still on
        // its way, nothing is removed yet.
        if (buffer.size() < end + 4 + length)
            break;
        // The second word of the status line is the code: "HTTP/1.1 200 OK" gives 200.
        answers.append({head.split(' ').value(1).toInt(), buffer.mid(end + 4, length)});
        buffer.remove(0, end + 4 + length);
    }
    return answers;
}

QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

} // namespace

// Most tests talk to an in-process server whose clock is m_now. Those whose names begin with
// "program" start the executable instead, which runs on the real clock, and use m_bo for little
// more than the client id and secret.
class TestBackOfficeServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signIn_data();
    void signIn();
    void signInRefusals_data();
    void signInRefusals();
    void signInAnswersUser();
    void refreshToken();
    void access_data();
    void access();
    void tokenExpires();
    void specialRoutes();

    void delayedAnswer();
    void dropBeforeHandling();
    void dropAfterHandling();
    void malformedBody();
    void statusOverrideThenNormal();
    void chaosFollowsSeed();

    void requestLog();
    void answerReportsTime_data();
    void answerReportsTime();
    void framing_data();
    void framing();
    void program();
    void programLog();
    void programFaults_data();
    void programFaults();
    void programRefusesFaults_data();
    void programRefusesFaults();

private:
    HttpResult signInAs(const QString &email, const QString &password);

    std::unique_ptr<BackOffice> m_bo;
    std::unique_ptr<TestClient> m_client;
    // The server's clock reads this member at each call, so assigning it moves the server's time
    // at once, without waiting.
    QDateTime m_now;
};

void TestBackOfficeServer::init()
{
    // Set anew for each row because signIn() and tokenExpires() move it. Noon in mid-month falls
    // in the same month in every time zone, so the local MMyy is 0324 wherever the test runs.
    m_now = utc(QStringLiteral("2024-03-15T12:00:00Z"));
    m_bo = std::make_unique<BackOffice>();
    m_bo->setClock([this] { return m_now; });
    m_bo->seed(fixture());
    QVERIFY(m_bo->listen());
    m_client = std::make_unique<TestClient>(m_bo.get());
}

void TestBackOfficeServer::cleanup()
{
    // The client was built on a pointer to the server, so it has to be gone before the server is.
    m_client.reset();
    m_bo.reset();
}

HttpResult TestBackOfficeServer::signInAs(const QString &email, const QString &password)
{
    // The month follows m_now and not the real date, because the server checks it against the
    // clock it was given. It is the local month, like the local expiry time in the answer.
    const QString month = m_now.toLocalTime().toString(QStringLiteral("MMyy"));
    return m_client->send("GET", QStringLiteral("/me"), {},
                          {{"Authorization", "Bearer " + basic(email, password)},
                           {"client", clientHeader(m_bo->clientId(), month, m_bo->clientSecret())}});
}

// Rows vary one part of the two sign-in headers at a time. A client header that is wrong and
// credentials that are wrong give different messages, so each row also shows which check refused
// it.
void TestBackOfficeServer::signIn_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("monthYear");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("padded");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");  // empty: signed in

    const QDateTime march = utc(QStringLiteral("2024-03-15T12:00:00Z"));
    const QDateTime january = utc(QStringLiteral("2024-01-10T12:00:00Z"));
    // Written out because the data function runs before init(), when there is no server to ask.
    // The accepted rows hold only while a new BackOffice has these same values as its id and
    // secret.
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString secret = QStringLiteral("0123456789");
    const QString bad = QStringLiteral("Invalid email or password");
    const QString badClient = QStringLiteral("Invalid client");

    QTest::newRow("this month") << march << "0324" << id << secret << true << OwnerEmail << OwnerPassword << QString();
    // The current month and the one before are accepted: in March 2024 that is 0324 and 0224,
    // while 0124 and 0424 are refused below.
    QTest::newRow("last month") << march << "0224" << id << secret << true << OwnerEmail << OwnerPassword << QString();
    // The month before 0124 is 1223, so stepping back from January has to lower the year too.
    QTest::newRow("last month across the year") << january << "1223" << id << secret << true << OwnerEmail << OwnerPassword << QString();
    QTest::newRow("email in other case") << march << "0324" << id << secret << true << "Owner@KopiKita.test" << OwnerPassword << QString();
    QTest::newRow("two months ago") << march << "0124" << id << secret << true << OwnerEmail << OwnerPassword << badClient;
    QTest::newRow("next month") << march << "0424" << id << secret << true << OwnerEmail << OwnerPassword << badClient;
    QTest::newRow("wrong secret") << march << "0324" << id << "9876543210" << true << OwnerEmail << OwnerPassword << badClient;
    QTest::newRow("wrong client id") << march << "0324" << "ffff" << secret << true << OwnerEmail << OwnerPassword << badClient;
    // The header text is 32 + 1 + 4 + 10 = 47 bytes, two more than a multiple of three, so its
    // base64 ends in one equals sign. With a length divisible by three this row would send the
    // same header as the first one.
    QTest::newRow("padding left off") << march << "0324" << id << secret << false << OwnerEmail << OwnerPassword << badClient;
    // This is the real password up to its colon, so a split that dropped everything after a second
    // colon would wrongly let it in.
    QTest::newRow("wrong password") << march << "0324" << id << secret << true << OwnerEmail << "rahasia" << bad;
    QTest::newRow("unknown email") << march << "0324" << id << secret << true << "nobody@kopikita.test" << OwnerPassword << bad;
    // The word refresh_token in place of an email turns the password into a refresh token; an
    // unknown one gets the same message as a wrong password.
    QTest::newRow("refresh token never issued") << march << "0324" << id << secret << true << "refresh_token" << "abc" << bad;
}

void TestBackOfficeServer::signIn()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, monthYear);
    QFETCH(QString, clientId);
    QFETCH(QString, secret);
    QFETCH(bool, padded);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, message);

    // Has to come before the request, since the month in the client header is judged by the
    // server's clock at that moment.
    m_now = now;
    const HttpResult r = m_client->send(
        "GET", QStringLiteral("/me"), {},
        {{"Authorization", "Bearer " + basic(email, password)},
         {"client", clientHeader(clientId, monthYear, secret, padded)}});

    if (message.isEmpty()) {
        QCOMPARE(r.status, 200);
        // Compared with the stored email and not the one sent, so the row with other capitals must
        // answer in the stored spelling.
        QCOMPARE(r.object().value("email").toString(), OwnerEmail);
    } else {
        QCOMPARE(r.status, 401);
        const QJsonObject error = r.object().value("error").toObject();
        QCOMPARE(error.value("code").toInt(), 401);
        QCOMPARE(error.value("message").toString(), message);
        QVERIFY(error.value("detail").isObject());
    }
}

// These rows pin the exact refusal texts, which tell a developer what to send. A wrong scheme is
// named in the text, while a Bearer value that does not hold valid credentials gets the general
// message.
void TestBackOfficeServer::signInRefusals_data()
{
    QTest::addColumn<QByteArray>("authorization");  // CREDS: base64 of the owner's email:password
    QTest::addColumn<bool>("client");                // send a valid client header
    QTest::addColumn<QString>("message");

    const QString expected = QStringLiteral("\"Bearer <base64 of email:password>\"");
    QTest::newRow("no client header") << QByteArray("Bearer CREDS") << false
        << "The client header is missing: send base64url of \"<client id>:<MMyy><client secret>\"";
    QTest::newRow("no authorization") << QByteArray() << true << "The Authorization header is missing: send " + expected;
    QTest::newRow("basic scheme, as curl -u sends") << QByteArray("Basic CREDS") << true
        << "Sign-in takes the Bearer scheme, not Basic: send " + expected;
    QTest::newRow("credentials without a scheme") << QByteArray("CREDS") << true
        << "Sign-in takes the Bearer scheme (this one has none): send " + expected;
    QTest::newRow("bearer without base64") << QByteArray("Bearer owner@kopikita.test:rahasia:123") << true
        << "Invalid email or password";
}

void TestBackOfficeServer::signInRefusals()
{
    QFETCH(QByteArray, authorization);
    QFETCH(bool, client);
    QFETCH(QString, message);

    QList<QPair<QByteArray, QByteArray>> headers;
    // An empty column leaves the header out altogether instead of sending it empty, which is the
    // case the "no authorization" row is about. QFETCH made a local copy, so replacing the
    // placeholder in place does not touch the table.
    if (!authorization.isEmpty())
        headers.append({"Authorization", authorization.replace("CREDS", basic(OwnerEmail, OwnerPassword))});
    if (client) {
        const QString month = m_now.toLocalTime().toString(QStringLiteral("MMyy"));
        headers.append({"client", clientHeader(m_bo->clientId(), month, m_bo->clientSecret())});
    }
    const HttpResult r = m_client->send("GET", QStringLiteral("/me"), {}, headers);

    QCOMPARE(r.status, 401);
    QCOMPARE(r.object().value("error").toObject().value("message").toString(), message);
}

void TestBackOfficeServer::signInAnswersUser()
{
    // The employee list shows the time of the user's last sign-in from the company's user record.
    QVERIFY(m_bo->insert(Slug, QStringLiteral("user_roles"),
                         QJsonObject{{"id", "r-owner"}, {"email", "Owner@KopiKita.test"}, {"status", "active"}}, OwnerEmail));
    const HttpResult r = signInAs(OwnerEmail, OwnerPassword);
    QCOMPARE(r.status, 200);
    const QJsonObject user = r.object();
    QVERIFY(!user.value("id").toString().isEmpty());
    QCOMPARE(user.value("first_name").toString(), QStringLiteral("Dewi"));
    QCOMPARE(user.value("last_name").toString(), QStringLiteral("Kusuma"));
    // The username is the part of the email before the at sign.
    QCOMPARE(user.value("username").toString(), QStringLiteral("owner"));
    QVERIFY(user.value("mobile_phone").isString());
    QCOMPARE(user.value("is_admin"), QJsonValue(true));
    QCOMPARE(user.value("is_local_token_only"), QJsonValue(false));
    QCOMPARE(user.value("product_type").toString(), QStringLiteral("pos"));
    // Expiry is one hour after the server's clock, written in local time without a zone: noon UTC
    // at seven hours ahead reads 20:00:00.
    QCOMPARE(user.value("expired_at").toString(),
             m_now.toLocalTime().addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(user.value("client").toObject().value("id").toString(), m_bo->clientId());
    QVERIFY(!user.value("client").toObject().value("name").toString().isEmpty());
    QVERIFY(!user.value("user_session").toObject().value("id").toString().isEmpty());
    const QString access = user.value("access_token").toString();
    QVERIFY(!access.isEmpty());
    QVERIFY(user.value("refresh_token").toString() != access);

    // Using the token on a company route proves that it is live and not just present in the
    // answer.
    m_client->token = access;
    m_client->slug = Slug;
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices/inv-1")).status, 200);
    // Unlike expired_at, this time is in UTC, with milliseconds and a Z.
    QCOMPARE(m_bo->find(Slug, QStringLiteral("user_roles"), QStringLiteral("r-owner"))->value("last_login").toString(),
             QStringLiteral("2024-03-15T12:00:00.000Z"));
}

// A renewal is an ordinary sign-in with the refresh token as password. It must name the same user
// and replace both tokens.
void TestBackOfficeServer::refreshToken()
{
    const QJsonObject first = signInAs(OwnerEmail, OwnerPassword).object();
    const QString refresh = first.value("refresh_token").toString();

    const HttpResult renewed = signInAs(QStringLiteral("refresh_token"), refresh);
    QCOMPARE(renewed.status, 200);
    const QJsonObject second = renewed.object();
    QCOMPARE(second.value("email").toString(), OwnerEmail);
    QVERIFY(second.value("access_token").toString() != first.value("access_token").toString());
    QVERIFY(second.value("refresh_token").toString() != refresh);

    // A refresh token is good for one renewal. This has to follow the successful one above, which
    // used it up.
    QCOMPARE(signInAs(QStringLiteral("refresh_token"), refresh).status, 401);

    m_client->token = second.value("access_token").toString();
    m_client->slug = Slug;
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices")).status, 200);
}

// TOKEN is a placeholder because this function runs before init() creates the server, so no live
// token can be issued here. Rows with an empty message check the status and code alone.
void TestBackOfficeServer::access_data()
{
    QTest::addColumn<QString>("authorization");  // "TOKEN" stands for a live token of the owner
    QTest::addColumn<QString>("slug");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("signed in, own company") << "Bearer TOKEN" << Slug << 200 << QString();
    QTest::newRow("no authorization") << QString() << Slug << 401
        << "The Authorization header is missing: send \"Bearer <access token>\" with the access_token of GET /me";
    QTest::newRow("unknown token") << "Bearer 0000" << Slug << 401 << QString();
    // The credentials that sign in on /me do not open other routes; those take an access token.
    QTest::newRow("credentials instead of a token") << QString::fromLatin1("Bearer " + basic(OwnerEmail, OwnerPassword)) << Slug << 401 << QString();
    QTest::newRow("basic scheme") << "Basic TOKEN" << Slug << 401
        << "The Authorization header takes the Bearer scheme, not Basic: send \"Bearer <access token>\"";
    // The lone word may be a secret: the refusal must not repeat it.
    QTest::newRow("token without a scheme") << "TOKEN" << Slug << 401
        << "The Authorization header takes the Bearer scheme (this one has none): send \"Bearer <access token>\"";
    QTest::newRow("scheme in lower case") << "bearer TOKEN" << Slug << 200 << QString();
    // The text lists the slugs this user may send, here the owner's single company.
    QTest::newRow("no slug") << "Bearer TOKEN" << QString() << 403
        << "The slug header is missing: send the slug of one of this user's companies (kopi-kita)";
    // A company of someone else and one that does not exist get the same wording, so the answer
    // does not tell them apart.
    QTest::newRow("another user's company") << "Bearer TOKEN" << OtherSlug << 403 << "The slug with value warung-lain is not valid";
    QTest::newRow("unknown company") << "Bearer TOKEN" << "tidak-ada" << 403 << "The slug with value tidak-ada is not valid";
}

void TestBackOfficeServer::access()
{
    QFETCH(QString, authorization);
    QFETCH(QString, slug);
    QFETCH(int, status);
    QFETCH(QString, message);

    authorization.replace(QStringLiteral("TOKEN"), m_bo->issueToken(OwnerEmail));
    // Both headers are built by hand, with the client's own token and slug left unset, so that a
    // row can leave out either one.
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!authorization.isEmpty())
        headers.append({"Authorization", authorization.toUtf8()});
    if (!slug.isEmpty())
        headers.append({"slug", slug.toUtf8()});
    const HttpResult r = m_client->send("GET", QStringLiteral("/sales_invoices"), {}, headers);

    QCOMPARE(r.status, status);
    if (status != 200) {
        const QJsonObject error = r.object().value("error").toObject();
        QCOMPARE(error.value("code").toInt(), status);
        if (!message.isEmpty())
            QCOMPARE(error.value("message").toString(), message);
    }
}

void TestBackOfficeServer::tokenExpires()
{
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    // The token still works at 59 minutes and is refused at 61, which places its one-hour life
    // between the two. It also shows that using it at 59 minutes did not extend it.
    m_now = m_now.addSecs(59 * 60);
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices")).status, 200);
    m_now = m_now.addSecs(2 * 60);
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices")).status, 401);
}

void TestBackOfficeServer::specialRoutes()
{
    // The group in the pattern arrives as captures.value(1), here inv-1. The handler changes the
    // store through update(), whose false result means there is no such record and becomes the 404
    // that inv-9 gets below.
    m_bo->route("POST", QStringLiteral("/sales_invoices/([^/]+)/void"), [this](const Request &r) {
        if (!m_bo->update(r.slug, QStringLiteral("sales_invoices"), r.captures.value(1),
                          {{"status", "void"}}))
            return Reply::error(404, QStringLiteral("no such invoice"));
        return Reply::json(QJsonObject{{"id", r.captures.value(1)},
                                       {"by", r.userEmail},
                                       {"reason", r.json().toObject().value("reason")}});
    });
    // The same method and path is registered twice on purpose: the later handler must answer, so a
    // test can replace a route that is already there.
    m_bo->route("GET", QStringLiteral("/companies"), [](const Request &) {
        return Reply::json(QJsonObject{{"which", "first"}});
    }, {.needsSlug = false});
    m_bo->route("GET", QStringLiteral("/companies"), [](const Request &r) {
        return Reply::json(QJsonObject{{"which", "latest"}, {"slug", r.slug}});
    }, {.needsSlug = false});

    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    const HttpResult voided = m_client->post(QStringLiteral("/sales_invoices/inv-1/void"), {{"reason", "salah input"}});
    QCOMPARE(voided.status, 200);
    QCOMPARE(voided.object(), (QJsonObject{{"id", "inv-1"}, {"by", OwnerEmail}, {"reason", "salah input"}}));
    QCOMPARE(m_bo->find(Slug, QStringLiteral("sales_invoices"), QStringLiteral("inv-1"))->value("status").toString(),
             QStringLiteral("void"));
    QCOMPARE(m_client->post(QStringLiteral("/sales_invoices/inv-9/void"), {}).status, 404);

    // Without a slug the companies route still answers, while the void route, registered without
    // options, refuses with 403. Slug checking is therefore on unless a route turns it off.
    m_client->slug.clear();
    const HttpResult companies = m_client->get(QStringLiteral("/companies"));
    QCOMPARE(companies.status, 200);
    QCOMPARE(companies.object().value("which").toString(), QStringLiteral("latest"));
    QCOMPARE(m_client->post(QStringLiteral("/sales_invoices/inv-1/void"), {}).status, 403);

    // Turning off the slug check does not turn off the token check.
    m_client->token.clear();
    QCOMPARE(m_client->get(QStringLiteral("/companies")).status, 401);
}

void TestBackOfficeServer::delayedAnswer()
{
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    // With no times given, the fault applies to one matching request, which is why the second one
    // below must be fast.
    m_bo->addFault("GET", QStringLiteral("/sales_invoices"), {.delayMs = 400});

    const HttpResult slow = m_client->get(QStringLiteral("/sales_invoices"));
    QCOMPARE(slow.status, 200);
    QVERIFY2(slow.elapsedMs >= 400, qPrintable(QString::number(slow.elapsedMs)));
    // A delay holds the answer back but does not change it: the seeded invoice is still counted.
    QCOMPARE(slow.object().value("count").toInt(), 1);

    const HttpResult fast = m_client->get(QStringLiteral("/sales_invoices"));
    QCOMPARE(fast.status, 200);
    QVERIFY2(fast.elapsedMs < 400, qPrintable(QString::number(fast.elapsedMs)));
}

void TestBackOfficeServer::dropBeforeHandling()
{
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    m_bo->addFault("POST", QStringLiteral("/sales_invoices"), {.drop = Fault::DropBeforeHandling});

    const HttpResult r = m_client->post(QStringLiteral("/sales_invoices"), {{"id", "inv-2"}});
    // Over real HTTP a cut shows up as the peer closing the connection, with no status to check.
    QCOMPARE(r.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(m_bo->requests().size(), 1);  // the transport did not quietly send it again
    QVERIFY(!m_bo->find(Slug, QStringLiteral("sales_invoices"), QStringLiteral("inv-2")));

    // The same id can be posted now, since the dropped request left nothing behind and the fault
    // is used up.
    QCOMPARE(m_client->post(QStringLiteral("/sales_invoices"), {{"id", "inv-2"}}).status, 200);
}

void TestBackOfficeServer::dropAfterHandling()
{
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    // The client sees the same closed connection as in dropBeforeHandling(), but here the record
    // was saved; only the store tells the two cases apart.
    m_bo->addFault("POST", QStringLiteral("/sales_invoices"), {.drop = Fault::DropAfterHandling});

    const HttpResult r = m_client->post(QStringLiteral("/sales_invoices"), {{"id", "inv-2"}, {"number", "INV/0002"}});
    QCOMPARE(r.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(m_bo->requests().size(), 1);
    const auto stored = m_bo->find(Slug, QStringLiteral("sales_invoices"), QStringLiteral("inv-2"));
    QVERIFY(stored);
    QCOMPARE(stored->value("number").toString(), QStringLiteral("INV/0002"));
    // The seeded invoice plus the new one: a request handled twice would not go unnoticed.
    QCOMPARE(m_bo->count(Slug, QStringLiteral("sales_invoices")), 2);
}

void TestBackOfficeServer::malformedBody()
{
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    // An empty method matches any method. The one use goes to the POST, so the GET at the end gets
    // a proper body.
    m_bo->addFault(QString(), QStringLiteral("/sales_invoices.*"), {.malformedBody = true});

    const HttpResult r = m_client->post(QStringLiteral("/sales_invoices"), {{"id", "inv-3"}});
    // The status is still 200 and the record is stored, so a client that looked at the status
    // alone would take this for a good answer.
    QCOMPARE(r.status, 200);
    QVERIFY(!r.body.isEmpty());
    QVERIFY(!r.isJson());
    QVERIFY(m_bo->find(Slug, QStringLiteral("sales_invoices"), QStringLiteral("inv-3")));
    QVERIFY(m_client->get(QStringLiteral("/sales_invoices")).isJson());
}

void TestBackOfficeServer::statusOverrideThenNormal()
{
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    const QByteArray busy = R"({"error":{"code":503,"message":"Sedang pemeliharaan","detail":{}}})";
    // An empty path matches any path, and times = 2 covers the two attempts of the loop.
    m_bo->addFault("POST", QString(), {.times = 2, .status = 503, .body = busy});

    for (int attempt = 0; attempt < 2; ++attempt) {
        const HttpResult r = m_client->post(QStringLiteral("/sales_invoices"), {{"id", "inv-4"}});
        QCOMPARE(r.status, 503);
        QCOMPARE(r.body, busy);
    }
    // A status override answers instead of handling, so neither attempt stored anything.
    QVERIFY(!m_bo->find(Slug, QStringLiteral("sales_invoices"), QStringLiteral("inv-4")));
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices/inv-1")).status, 200);  // other methods untouched
    QCOMPARE(m_client->post(QStringLiteral("/sales_invoices"), {{"id", "inv-4"}}).status, 200);
}

void TestBackOfficeServer::chaosFollowsSeed()
{
    // What a client sees of each of a run of requests under chaos, and how many were slow.
    auto run = [](quint32 seed, int *slow = nullptr) {
        // Each run has its own server, so the chaos starts from its seed and meets the same
        // sequence of requests; sharing m_bo would carry state from one run into the next.
        BackOffice bo;
        bo.seed(fixture());
        bo.listen();
        bo.setChaos(seed, 0.7, QStringLiteral("/sales_invoices"));
        TestClient client(&bo);
        client.token = bo.issueToken(OwnerEmail);
        client.slug = Slug;
        QStringList outcomes;
        for (int i = 0; i < 12; ++i) {
            const HttpResult r = client.get(QStringLiteral("/sales_invoices"));
            // A cut connection has no status, so it gets a word of its own. It has no JSON body
            // either, hence the "cut/garbled" looked for below.
            const QString answer = r.error == QNetworkReply::RemoteHostClosedError ? QStringLiteral("cut")
                                                                                    : QString::number(r.status);
            outcomes.append(answer + (r.isJson() ? QStringLiteral("/json") : QStringLiteral("/garbled")));
            // Slowness is counted apart and kept out of the outcomes: timing varies with the
            // machine's load and would make equal seeds compare as different.
            if (slow && r.elapsedMs >= 50)
                ++*slow;
        }
        // A path the pattern does not match is left alone.
        outcomes.append(QString::number(client.get(QStringLiteral("/sales_invoices/inv-1")).status));
        return outcomes;
    };
    int slow = 0;
    const QStringList first = run(42, &slow);
    qInfo() << "outcomes for seed 42:" << first << slow << "slow";
    QCOMPARE(run(42), first);
    QVERIFY(run(7) != first);
    // These checks rest on what seed 42 yields within 12 requests. A change in how the chaos draws
    // its numbers, or in the loop count, can make a kind of fault vanish from the run and call for
    // another seed.
    QVERIFY(first.contains(QStringLiteral("cut/garbled")));
    QVERIFY(first.contains(QStringLiteral("500/json")));
    QVERIFY(first.contains(QStringLiteral("200/garbled")));
    QVERIFY(slow >= 1);
    QCOMPARE(first.last(), QStringLiteral("200"));
}

void TestBackOfficeServer::requestLog()
{
    // Connected before the first request, so the signal count can be set against the log's size.
    QSignalSpy received(m_bo.get(), &BackOffice::requestReceived);
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    m_client->get(QStringLiteral("/sales_invoices?search%5Bnumber%5D=INV%2F0001&page=1"));
    m_client->post(QStringLiteral("/sales_invoices"), {{"number", "INV/0005"}});
    // Added after the first GET, so the one it hits is the request for the single invoice.
    m_bo->addFault("GET", QString(), {.drop = Fault::DropBeforeHandling});
    m_client->get(QStringLiteral("/sales_invoices/inv-1"));

    const QList<LoggedRequest> log = m_bo->requests();
    QCOMPARE(log.size(), 3);
    QCOMPARE(received.size(), 3);
    QCOMPARE(log[0].method, QStringLiteral("GET"));
    QCOMPARE(log[0].path, QStringLiteral("/sales_invoices"));
    // The query is logged as it was sent, still percent-encoded and without the question mark,
    // apart from the path.
    QCOMPARE(log[0].query, QStringLiteral("search%5Bnumber%5D=INV%2F0001&page=1"));
    // Header names are looked up in lower case, whatever the sender wrote.
    QCOMPARE(log[0].headers.value("slug"), Slug);
    QCOMPARE(log[0].headers.value("authorization"), "Bearer " + m_client->token);
    QCOMPARE(log[0].status, 200);
    QCOMPARE(log[1].method, QStringLiteral("POST"));
    QCOMPARE(log[1].json().toObject().value("number").toString(), QStringLiteral("INV/0005"));
    QCOMPARE(log[1].status, 200);
    QCOMPARE(log[2].path, QStringLiteral("/sales_invoices/inv-1"));
    // Zero stands for a request that got no answer; the dropped request is still logged and still
    // signalled.
    QCOMPARE(log[2].status, 0);
    // Index 1 is the second emission, the POST, and its first argument is the logged request.
    QCOMPARE(received.at(1).at(0).value<LoggedRequest>().body, log[1].body);

    m_bo->clearRequests();
    QVERIFY(m_bo->requests().isEmpty());
}

void TestBackOfficeServer::answerReportsTime_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("atLeastMs");

    // A fault with zero uses leaves requests alone, so this row can go through the same addFault()
    // call as the others.
    QTest::newRow("plain answer") << Fault{.times = 0} << 200 << 0;
    QTest::newRow("delay counts") << Fault{.delayMs = 300} << 200 << 300;
    QTest::newRow("status override after a delay") << Fault{.status = 503, .delayMs = 200} << 503 << 200;
    // The request is handled, yet the reported status is 0, because no status reached the client.
    QTest::newRow("cut after a delay") << Fault{.delayMs = 200, .drop = Fault::DropAfterHandling} << 0 << 200;
}

void TestBackOfficeServer::answerReportsTime()
{
    QFETCH(Fault, fault);
    QFETCH(int, status);
    QFETCH(int, atLeastMs);

    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
    m_bo->addFault("GET", QString(), fault);
    // The spy has to exist before the request goes out, or the signal could be missed.
    QSignalSpy answered(m_bo.get(), &BackOffice::requestAnswered);
    m_client->get(QStringLiteral("/sales_invoices?page=1"));

    // The signal may come after the client already has its answer, so the test waits for it
    // instead of checking at once.
    QTRY_COMPARE(answered.size(), 1);
    const auto request = answered.at(0).at(0).value<LoggedRequest>();
    // The target is the full request line path with the API prefix and the query, whereas the
    // log's path field has neither.
    QCOMPARE(request.target, QStringLiteral("/api/v2/sales_invoices?page=1"));
    QCOMPARE(request.status, status);
    // The signal reports nanoseconds: a delay of 300 ms arrives as at least 300000000 and divides
    // to 300. The 2000 ms of slack above the minimum is for slow machines.
    const qint64 elapsedMs = answered.at(0).at(1).toLongLong() / 1000000;
    QVERIFY2(elapsedMs >= atLeastMs && elapsedMs < atLeastMs + 2000, qPrintable(QString::number(elapsedMs)));
}

void TestBackOfficeServer::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");  // written one by one with a pause between
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("closed");

    const QByteArray auth = "Authorization: Bearer TOKEN\r\nslug: kopi-kita\r\n";
    // Content-Length must match the body: {"text":"hai"} is 14 bytes. Change the text and the
    // number has to follow, or the server would wait for more or take the rest as a new request.
    const QByteArray post = "POST /api/v2/notes HTTP/1.1\r\nHost: x\r\n" + auth
                            + "Content-Length: 14\r\n\r\n{\"text\":\"hai\"}";
    const QByteArray get = "GET /api/v2/notes? HTTP/1.1\r\nHost: x\r\n" + auth + "\r\n";

    // The last six bytes are "hai" with its quotes and the closing brace, so the first write
    // carries all headers and eight bytes of the body.
    QTest::newRow("body in two writes") << QList<QByteArray>{post.chopped(6), post.right(6)} << QList<int>{200} << false;
    // Twenty bytes end just after the H of HTTP/1.1. The cut has to stay clear of the TOKEN
    // placeholder, which is replaced chunk by chunk and would not be found if split in two.
    QTest::newRow("header split mid-line") << QList<QByteArray>{get.left(20), get.mid(20)} << QList<int>{200} << false;
    QTest::newRow("two requests in one write") << QList<QByteArray>{post + get} << QList<int>{200, 200} << false;
    QTest::newRow("header names in any case")
        << QList<QByteArray>{QByteArray(post).replace("Content-Length", "cOnTeNt-LeNgTh")} << QList<int>{200} << false;
    QTest::newRow("connection close") << QList<QByteArray>{QByteArray(get).replace("Host: x", "Host: x\r\nConnection: close")}
                                      << QList<int>{200} << true;
    QTest::newRow("HTTP/1.0 closes") << QList<QByteArray>{QByteArray(get).replace("HTTP/1.1", "HTTP/1.0")} << QList<int>{200} << true;
    // After a line that is no request the server cannot tell where the next one begins, so it
    // answers 400 and closes. A well-formed request for an unknown path, in the next row, keeps
    // the connection.
    QTest::newRow("malformed request line") << QList<QByteArray>{"HELLO\r\n\r\n"} << QList<int>{400} << true;
    QTest::newRow("not under the API") << QList<QByteArray>{"GET /other HTTP/1.1\r\n\r\n"} << QList<int>{404} << false;
}

void TestBackOfficeServer::framing()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, closed);

    const QByteArray token = m_bo->issueToken(OwnerEmail).toUtf8();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_bo->port());
    QVERIFY(socket.waitForConnected(2000));
    // Copied by value because the replacement changes the chunk.
    for (QByteArray chunk : writes) {
        socket.write(chunk.replace("TOKEN", token));
        // The pause runs the event loop and lets each chunk go out by itself; without it the
        // writes could merge and the split would go untested.
        QTest::qWait(30);
    }

    QList<int> seen;
    QByteArray buffer;
    // Called again and again by the QTRY macro, it adds newly arrived bytes to buffer and stops
    // once enough answers are in. A body that is not a JSON object adds -1, which makes the
    // comparison with the expected statuses fail.
    auto pump = [&] {
        buffer += socket.readAll();
        for (const auto &[status, body] : takeAnswers(buffer)) {
            seen.append(status);
            if (!QJsonDocument::fromJson(body).isObject())
                seen.append(-1);  // not a JSON answer
        }
        return seen.size() >= statuses.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(pump(), 3000);
    QCOMPARE(seen, statuses);
    if (closed)
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 2000);
    else
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

namespace {

// Starts the program on a free port; the API address it announces, empty when it did not start.
QString startProgram(QProcess &process, const QStringList &arguments)
{
    // Port 0 lets the system pick a free one, so runs side by side do not clash; the real number
    // is in the line the program prints.
    process.start(QStringLiteral(POS_BACKOFFICE_PROGRAM), QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    if (!process.waitForStarted())
        return {};
    QElapsedTimer waited;
    waited.start();
    // Waits for a whole line and gives up after about five seconds; part of a line does not end
    // the wait.
    while (!process.canReadLine() && waited.elapsed() < 5000)
        process.waitForReadyRead(100);
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (!line.startsWith(QStringLiteral("listening on http://127.0.0.1:")))
        qWarning() << "program said" << line;
    return line.section(QLatin1Char(' '), 2);
}

} // namespace

void TestBackOfficeServer::program()
{
    QProcess process;
    // The secret is set on the command line and used in the client header below, so the sign-in
    // fails if the option is ignored.
    const QString api = startProgram(process, {QStringLiteral("--demo"), QStringLiteral("--client-secret"), QStringLiteral("rahasia")});
    QVERIFY(api.startsWith(QStringLiteral("http://127.0.0.1:")));
    QVERIFY(api.endsWith(QStringLiteral("/api/v2")));

    // The program runs on the real clock, so the month comes from the real date and not from
    // m_now.
    const QString month = QDateTime::currentDateTime().toString(QStringLiteral("MMyy"));
    const HttpResult r = m_client->sendTo(
        "GET", QUrl(api + QStringLiteral("/me")), {},
        {{"Authorization", "Bearer " + basic(QStringLiteral("admin@demo.test"), QStringLiteral("admin1234"))},
         {"client", clientHeader(m_bo->clientId(), month, QStringLiteral("rahasia"))}});
    QCOMPARE(r.status, 200);
    QCOMPARE(r.object().value("is_admin"), QJsonValue(true));

    // On Unix this sends SIGTERM, which would by default count as a crash; a normal exit with code
    // 0 means the program catches it and shuts down in order.
    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestBackOfficeServer::programLog()
{
    QProcess process;
    const QString api = startProgram(process, {QStringLiteral("--demo"), QStringLiteral("--log")});
    QVERIFY(api.endsWith(QStringLiteral("/api/v2")));

    const QString month = QDateTime::currentDateTime().toString(QStringLiteral("MMyy"));
    // This sign-in is part of the test as well: it is the first line expected in the log.
    const QJsonObject user = m_client->sendTo(
        "GET", QUrl(api + QStringLiteral("/me")), {},
        {{"Authorization", "Bearer " + basic(QStringLiteral("cashier@demo.test"), QStringLiteral("kasir1234"))},
         {"client", clientHeader(m_bo->clientId(), month, m_bo->clientSecret())}}).object();
    m_client->token = user.value("access_token").toString();
    m_client->slug = QStringLiteral("toko-demo.demo");
    QVERIFY(!m_client->token.isEmpty());
    m_client->sendTo("GET", QUrl(api + QStringLiteral("/departments?page=2&search%5Bname%5D=pusat")));
    m_client->sendTo("GET", QUrl(api + QStringLiteral("/nothing")));
    m_client->sendTo("POST", QUrl(api + QStringLiteral("/orders")), "{\"code\":\"R1\"}");

    const QStringList expected = {
        QStringLiteral("GET /api/v2/me 200"),
        QStringLiteral("GET /api/v2/departments?page=2&search%5Bname%5D=pusat 200"),
        QStringLiteral("GET /api/v2/nothing 404"),
        QStringLiteral("POST /api/v2/orders 200"),
    };
    QStringList lines;
    // Takes whole lines only, so a line still being written waits for the next try. The "listening
    // on" line is not among them, as startProgram() has read it already.
    auto readLines = [&] {
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
        return lines.size() >= expected.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(readLines(), 5000);
    QCOMPARE(lines.size(), expected.size());
    // The time taken differs from run to run, so its form is checked, as in " 12.3 ms" with one
    // decimal, and then it is cut off before the exact comparison.
    static const QRegularExpression took(QStringLiteral(" \\d+\\.\\d ms$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(took.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        QCOMPARE(QString(lines[i]).remove(took), expected[i]);
    }

    process.terminate();
    QVERIFY(process.waitForFinished(5000));
}

void TestBackOfficeServer::programFaults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("underMs");  // 0: no bound

    const QString fail = QStringLiteral("--fail-path");
    const QString delay = QStringLiteral("--page-delay-ms");
    QTest::newRow("failing path") << QStringList{fail, QStringLiteral("/taxes")} << QStringLiteral("/taxes?page=1") << 500 << 0 << 0;
    // The pattern must match the entire path: /tax leaves /taxes alone, and the query is not part
    // of what is matched.
    QTest::newRow("pattern covers the whole path")
        << QStringList{fail, QStringLiteral("/tax")} << QStringLiteral("/taxes?page=1") << 200 << 0 << 0;
    QTest::newRow("pattern with a group")
        << QStringList{fail, QStringLiteral("/vemo/product_(catalogs|add_ons)")}
        << QStringLiteral("/vemo/product_catalogs?includes[products]=true&page=1") << 500 << 0 << 0;
    QTest::newRow("repeated, second pattern")
        << QStringList{fail, QStringLiteral("/units"), fail, QStringLiteral("/taxes")} << QStringLiteral("/taxes") << 500 << 0 << 0;
    // The delay applies to requests with a page parameter. The rows below show that no query, or
    // per_page alone, is not held; their 3000 ms delay against a 2000 ms bound leaves room for a
    // slow machine.
    QTest::newRow("list page held")
        << QStringList{delay, QStringLiteral("400")} << QStringLiteral("/units?includes[convertions]=true&page=1&per_page=5") << 200
        << 400 << 0;
    QTest::newRow("no page asked, not held") << QStringList{delay, QStringLiteral("3000")} << QStringLiteral("/departments") << 200
                                             << 0 << 2000;
    QTest::newRow("per_page alone is no page") << QStringList{delay, QStringLiteral("3000")}
                                               << QStringLiteral("/departments?per_page=5") << 200 << 0 << 2000;
    // A path that matches both settings fails at once, without the delay.
    QTest::newRow("failure answers at once, not held")
        << QStringList{delay, QStringLiteral("3000"), fail, QStringLiteral("/taxes")} << QStringLiteral("/taxes?page=1") << 500 << 0
        << 2000;
}

void TestBackOfficeServer::programFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(int, atLeastMs);
    QFETCH(int, underMs);

    QProcess process;
    const QString api = startProgram(process, QStringList{QStringLiteral("--demo")} + arguments);
    QVERIFY(api.endsWith(QStringLiteral("/api/v2")));
    const QString month = QDateTime::currentDateTime().toString(QStringLiteral("MMyy"));
    const HttpResult me = m_client->sendTo(
        "GET", QUrl(api + QStringLiteral("/me")), {},
        {{"Authorization", "Bearer " + basic(QStringLiteral("admin@demo.test"), QStringLiteral("admin1234"))},
         {"client", clientHeader(m_bo->clientId(), month, m_bo->clientSecret())}});
    QCOMPARE(me.status, 200);
    m_client->token = me.object().value("access_token").toString();
    m_client->slug = QStringLiteral("toko-demo.demo");

    const HttpResult r = m_client->sendTo("GET", QUrl(api + target));
    QCOMPARE(r.status, status);
    // The failures the program makes up are still JSON, unlike a malformed body.
    QVERIFY(r.isJson());
    QVERIFY2(r.elapsedMs >= atLeastMs, qPrintable(QString::number(r.elapsedMs)));
    if (underMs > 0)
        QVERIFY2(r.elapsedMs < underMs, qPrintable(QString::number(r.elapsedMs)));

    process.terminate();
    QVERIFY(process.waitForFinished(5000));
}

// Bad values must stop the program at the start. The expected text ends with the value as it was
// given, so a typing error can be seen in the message.
void TestBackOfficeServer::programRefusesFaults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("delay not a number") << QStringList{QStringLiteral("--page-delay-ms"), QStringLiteral("soon")}
                                        << QStringLiteral("invalid page delay: soon");
    QTest::newRow("delay negative") << QStringList{QStringLiteral("--page-delay-ms"), QStringLiteral("-5")}
                                    << QStringLiteral("invalid page delay: -5");
    QTest::newRow("pattern broken") << QStringList{QStringLiteral("--fail-path"), QStringLiteral("/taxes(")}
                                    << QStringLiteral("invalid path pattern: /taxes(");
    // An empty pattern is refused here, although addFault() takes an empty path to mean any path.
    QTest::newRow("pattern empty") << QStringList{QStringLiteral("--fail-path"), QString()}
                                   << QStringLiteral("invalid path pattern: ");
}

void TestBackOfficeServer::programRefusesFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QProcess process;
    process.start(QStringLiteral(POS_BACKOFFICE_PROGRAM), QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    // Had the program accepted the arguments it would go on listening, and this wait would run out
    // and fail.
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());  // never listened
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Only the start is compared, which leaves room for more text after the value, such as the
    // reason.
    QVERIFY2(err.startsWith(said), qPrintable(err));
}

// Runs with a QCoreApplication and no GUI. The moc include after it is needed because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestBackOfficeServer)
#include "tst_backoffice_server.moc"
