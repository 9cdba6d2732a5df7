// The stand-in's sign-in sessions: each sign-in opens one, a refresh keeps it, the company lists
// its users' sessions a page at a time, and an ended session's tokens stop working.

#include "backoffice.h"
#include "testclient.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

namespace {

// The client works in this company, so its two users' sessions are the ones the tests expect to
// see.
const QString Kopi = QStringLiteral("kopi-kita");
const QString Lain = QStringLiteral("toko-lain");

// Two users belong to kopi-kita and one to toko-lain, which gives every list something to leave
// out. A typing slip in the JSON isn't reported here: fromJson then gives a null document, and the
// office is seeded with an empty object.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [{"slug": "kopi-kita", "name": "Kopi Kita"}, {"slug": "toko-lain", "name": "Toko Lain"}],
        "users": [
            {"email": "zaki@kopikita.test", "password": "x", "companies": ["kopi-kita"]},
            {"email": "ana@kopikita.test", "password": "x", "companies": ["kopi-kita"]},
            {"email": "lain@tokolain.test", "password": "y", "companies": ["toko-lain"]}
        ],
        "data": {"kopi-kita": {"user_roles": []}, "toko-lain": {"user_roles": []}}
    })").object();
}

// The header is the client id, a colon, the local month and year as four digits, then the secret,
// all in URL-safe base64. For 27 December 2026 the text encoded is id:1226secret, so the time
// passed in must be the one on the office's clock.
QByteArray clientHeader(const BackOffice &office, const QDateTime &now)
{
    return (office.clientId() + ':' + now.toLocalTime().toString("MMyy") + office.clientSecret())
        .toUtf8()
        .toBase64(QByteArray::Base64UrlEncoding);
}

// Values come out in page order, so comparing them checks the sort too. A record without the field
// gives an empty string, and an answer without results gives an empty list.
QStringList field(const QJsonObject &page, const QString &name)
{
    QStringList out;
    for (const QJsonValue &v : page.value("results").toArray())
        out << v.toObject().value(name).toString();
    return out;
}

} // namespace

// QTest runs init and cleanup around each test function and each data row, so a session ended in
// one test is open again in the next.
class TestBackOfficeSessions : public QObject
{
    Q_OBJECT

    const QDateTime m_now = QDateTime(QDate(2026, 12, 27), QTime(9, 30), Qt::UTC);
    // The client is given a bare pointer to the office, so the office is declared first and
    // destroyed last.
    std::unique_ptr<BackOffice> m_bo;
    std::unique_ptr<TestClient> m_client;
    // Sign-in answers of the two kopi-kita users, with their access token, refresh token and
    // session id; init replaces them for each test.
    QJsonObject m_zaki, m_ana;

    QString sessionOf(const QJsonObject &answer) const
    {
        return answer.value("user_session").toObject().value("id").toString();
    }

private slots:
    void init()
    {
        m_bo = std::make_unique<BackOffice>();
        // The clock is fixed before anyone signs in, so access times and the month in clientHeader
        // agree with m_now on whatever day the test runs.
        m_bo->setClock([this] { return m_now; });
        m_bo->seed(fixture());
        QVERIFY(m_bo->listen());
        m_zaki = m_bo->signInAnswer("zaki@kopikita.test");
        m_ana = m_bo->signInAnswer("ana@kopikita.test");
        // This answer isn't kept. The sign-in only opens a third session, in the other company.
        m_bo->signInAnswer("lain@tokolain.test");
        m_client = std::make_unique<TestClient>(m_bo.get());
        m_client->token = m_zaki.value("access_token").toString();
        m_client->slug = Kopi;
    }

    void cleanup()
    {
        // The client goes first because it points to the office.
        m_client.reset();
        m_bo.reset();
    }

    // The company's users' sessions, by e-mail; another company's stay out. Each record names its
    // user, device, place and last access, and the sign-in answer names its own.
    void listsTheCompanysSessions()
    {
        // Ascending order by e-mail puts ana before zaki although zaki signed in first, so sign-in
        // order alone would fail the comparison.
        const HttpResult r = m_client->get("/user_sessions?subdomain=kopi-kita&isort[email]=1");
        QCOMPARE(r.status, 200);
        const QJsonObject page = r.object();
        QCOMPARE(field(page, "email"), (QStringList{"ana@kopikita.test", "zaki@kopikita.test"}));
        QCOMPARE(field(page, "id"), (QStringList{sessionOf(m_ana), sessionOf(m_zaki)}));
        const QJsonObject first = page.value("results").toArray().first().toObject();
        QCOMPARE(first.value("user").toObject().value("email").toString(), QStringLiteral("ana@kopikita.test"));
        QVERIFY(!first.value("device").toObject().value("os").toString().isEmpty());
        const QJsonObject location = first.value("location").toObject();
        QCOMPARE(location.value("ip_address").toString(), QStringLiteral("127.0.0.1"));
        QVERIFY(!location.value("city").toString().isEmpty());
        QVERIFY(!location.value("country").toObject().value("name").toString().isEmpty());
        // Only the day is compared, not the time of day.
        QCOMPARE(QDateTime::fromString(first.value("access_time").toString(), Qt::ISODateWithMs).date(), m_now.date());
    }

    // Paged as the other lists: the next link keeps the company and opens the next page.
    void pages()
    {
        // Two sessions at one per page make exactly two pages.
        const QJsonObject first = m_client->get("/user_sessions?subdomain=kopi-kita&isort[email]=1&per_page=1").object();
        QCOMPARE(field(first, "email"), QStringList{"ana@kopikita.test"});
        const QString next = first.value("links").toObject().value("next").toString();
        QVERIFY(next.contains("subdomain=kopi-kita"));
        // The link is followed as the office wrote it, so it must carry the sort and page size by
        // itself.
        const QJsonObject second = m_client->sendTo("GET", QUrl(next)).object();
        QCOMPARE(field(second, "email"), QStringList{"zaki@kopikita.test"});
        // isNull is true only for an explicit JSON null, so the last page must still have a next
        // key; a missing one would be undefined and fail.
        QVERIFY(second.value("links").toObject().value("next").isNull());
    }

    void refusesAnotherCompany_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::newRow("another company") << "subdomain=toko-lain" << 403;
        // The client's slug is set here as well, yet the query itself must name the company.
        QTest::newRow("no company") << "isort[email]=1" << 422;
    }
    void refusesAnotherCompany()
    {
        QFETCH(QString, query);
        QTEST(m_client->get("/user_sessions?" + query).status, "status");
    }

    // Ending a session: it leaves the list, its token and its refresh are refused, a second end
    // finds nothing, and another company's session cannot be ended from here.
    void endingASession()
    {
        // Zaki's token ends ana's session: a user may end a colleague's, not just their own.
        const HttpResult ended = m_client->send("DELETE", "/user_sessions/" + sessionOf(m_ana));
        QCOMPARE(ended.status, 200);
        QCOMPARE(field(m_client->get("/user_sessions?subdomain=kopi-kita").object(), "email"),
                 QStringList{"zaki@kopikita.test"});
        QCOMPARE(m_client->send("DELETE", "/user_sessions/" + sessionOf(m_ana)).status, 404);

        // A second client carries ana's own access token, which worked until her session was
        // ended.
        TestClient ana(m_bo.get());
        ana.token = m_ana.value("access_token").toString();
        ana.slug = Kopi;
        QCOMPARE(ana.get("/user_sessions?subdomain=kopi-kita").status, 401);
        // A refresh goes in the Authorization header as base64 of the word refresh_token, a colon
        // and the token.
        const QByteArray refresh = ("refresh_token:" + m_ana.value("refresh_token").toString()).toUtf8().toBase64();
        // This client has no token of its own, so the answer depends on the two headers passed in.
        TestClient anonymous(m_bo.get());
        QCOMPARE(anonymous.send("GET", "/me", {}, {{"Authorization", "Bearer " + refresh}, {"client", clientHeader(*m_bo, m_now)}}).status,
                 401);

        QString lain;
        // The id has to be looked up in the stored records, since init dropped this user's sign-in
        // answer.
        for (const QJsonObject &s : m_bo->records(BoSessionsOwner, BoSessions)) {
            if (s.value("email").toString() == u"lain@tokolain.test")
                lain = s.value("id").toString();
        }
        QVERIFY(!lain.isEmpty());
        QCOMPARE(m_client->send("DELETE", "/user_sessions/" + lain).status, 404);
        // The 404 alone doesn't prove that nothing was written, so the stored record is checked
        // for the deleted mark.
        QVERIFY(!m_bo->find(BoSessionsOwner, BoSessions, lain)->contains("deleted"));
    }

    // A refresh keeps its session open: the same id, a new access time.
    void refreshKeepsTheSession()
    {
        const QByteArray refresh = ("refresh_token:" + m_zaki.value("refresh_token").toString()).toUtf8().toBase64();
        const HttpResult renewed =
            m_client->send("GET", "/me", {}, {{"Authorization", "Bearer " + refresh}, {"client", clientHeader(*m_bo, m_now)}});
        QCOMPARE(renewed.status, 200);
        QCOMPARE(sessionOf(renewed.object()), sessionOf(m_zaki));
        // Still the three sessions from init: a refresh that opened a new one would make four.
        QCOMPARE(m_bo->records(BoSessionsOwner, BoSessions).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestBackOfficeSessions)
#include "tst_backoffice_sessions.moc"
