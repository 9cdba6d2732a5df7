/*
 * Drives DioService against a BackOffice server inside the test and checks both ends: what the
 * request log shows was sent, and what the caller or the user gets to see. run() turns a reply or
 * a thrown HttpFailure into an Outcome, so a test can look at either. The server, a clock moved by
 * hand and a recording platform last for the whole run, while init() gives each test new
 * preferences, an emptied container and a clear request log. Messages to the user are counted
 * through the Notifier's signal.
 */
#include "backoffice.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/http/httpreactions.h"
#include "core/http/interceptors.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "platform/platform.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"

#include "wait.h"
#include "unreachable.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Has to match the company seeded in initTestCase() and the one init() stores in the preferences.
const QString kSlug = QStringLiteral("toko.demo");

// Counts the calls and opens nothing, so offlineAlertOnce() can check that the offered action
// arrives here.
class RecordingPlatform : public Platform
{
public:
    void openWifiSettings() override { ++wifiOpened; }
    int wifiOpened = 0;
};

QStringList g_log;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
// Turns the request log on whatever QT_LOGGING_RULES says.
void enableHttpLog(QLoggingCategory *category)
{
    // The earlier filter goes first, since it would otherwise undo the setting below. The null
    // check is needed because Qt already calls a filter from within installFilter(), before the
    // earlier one has been returned and stored.
    if (g_previousFilter)
        g_previousFilter(category);
    if (QByteArray(category->categoryName()) == "pos.http")
        category->setEnabled(QtDebugMsg, true);
}
// While installed it swallows messages of other categories, so logMasksSecrets() puts the old
// handler back before it checks anything.
void captureLog(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
{
    if (QByteArray(ctx.category) == "pos.http")
        g_log << msg;
}

// Sends a request and keeps either the answer or the failure.
struct Outcome
{
    // After run() exactly one of the two is set.
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
};

Outcome run(DioService &dio, HttpRequest request)
{
    Outcome out;
    try {
        out.response = waitTask(dio.send(std::move(request)));
    } catch (const HttpFailure &f) {
        out.failure = f;
    }
    return out;
}

// Leaving the body out gives an empty optional, which means no body at all and is not the same as
// a JSON null.
HttpRequest req(const QString &method, const QString &path, std::optional<QJsonValue> body = {}, Headers headers = {})
{
    HttpRequest r;
    r.method = method;
    r.path = path;
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> items)
{
    QJsonObject o;
    // insert() replaces, so the later of two equal keys wins.
    for (const auto &i : items)
        o.insert(i.first, i.second);
    return o;
}

} // namespace

class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The warnings and the offline offer come from these reactions.
        // silentWithoutInstalledReactions() takes them out and has to install them again.
        ConnectivityReactions::install();
        QVERIFY(m_office.listen());
        m_office.seed(QJsonDocument::fromJson(
                          QByteArray("{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                                     "\"users\":[{\"email\":\"kasir@toko.test\",\"password\":\"rahasia1\","
                                     "\"companies\":[\"toko.demo\"]}]}"))
                          .object());
        // The token belongs to the user seeded just above, so the seeding comes first.
        m_token = m_office.issueToken(QStringLiteral("kasir@toko.test"));
        QVERIFY(!m_token.isEmpty());
        // Echo route: answers 200 whatever the headers, so the log shows exactly what was sent.
        m_office.route(QString(), QStringLiteral("/probe.*"),
                       [](const Request &) { return Reply::json(QJsonObject{{QStringLiteral("ok"), true}}); },
                       RouteOptions{false});
        // Answers with the status in the path, while the query picks the shape of the body: empty
        // sends none, codeonly a top-level code, bare a top-level message, and otherwise a nested
        // error object whose code is the status unless given. So
        // /fail/503?code=400&message=Ditolak answers 503 with an error code of 400 inside.
        m_office.route(QStringLiteral("GET"), QStringLiteral("/fail/(\\d+)"), [](const Request &r) {
            const int status = r.captures.value(1).toInt();
            const QString message = r.value(QStringLiteral("message"));
            if (r.hasValue(QStringLiteral("empty")))
                return Reply{status, {}, QByteArray()};
            if (r.hasValue(QStringLiteral("codeonly")))
                return Reply::json(QJsonObject{{QStringLiteral("code"), status}}, status);
            if (r.hasValue(QStringLiteral("bare")))
                return Reply::json(QJsonObject{{QStringLiteral("message"), message}}, status);
            const int code = r.value(QStringLiteral("code"), QString::number(status)).toInt();
            return Reply::json(QJsonObject{{QStringLiteral("error"),
                                            QJsonObject{{QStringLiteral("code"), code},
                                                        {QStringLiteral("message"), message},
                                                        {QStringLiteral("detail"), QJsonObject()}}}},
                               status);
        }, RouteOptions{false});
        // A list of n rows, as a page of a download.
        m_office.route(QStringLiteral("GET"), QStringLiteral("/rows"), [](const Request &r) {
            QJsonArray rows;
            // Ids run from row-0 to row-(n-1). Without n the number is 0 and the list is empty.
            for (int i = 0; i < r.value(QStringLiteral("n")).toInt(); ++i)
                rows << QJsonObject{{QStringLiteral("id"), QStringLiteral("row-%1").arg(i)}, {QStringLiteral("name"), QStringLiteral("Row")}};
            return Reply::json(QJsonObject{{QStringLiteral("results"), rows}});
        }, RouteOptions{false});
        // The address is stored once the server listens, and Config is reloaded after it so that
        // the clients pick it up.
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), m_office.apiUrl());
        Config::reload();
        Platform::setInstance(&m_platform);
        Clock::setInstance(&m_clock);
    }

    void cleanupTestCase()
    {
        // Both instances point to members of this object, so they are taken back before it is
        // destroyed.
        Platform::setInstance(nullptr);
        Clock::setInstance(nullptr);
    }

    void init()
    {
        // A new file for each test and data row, so nothing stored by an earlier one remains, such
        // as the note that the user was already warned about a 401.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(++m_run)));
        Preferences *p = Preferences::instance();
        p->setString(QStringLiteral("access_token"), m_token);
        // The slug stands at the top of the stored text and the company name one level down.
        // bodyStamping() shows that the name in the reason goes away together with this entry.
        p->setString(QStringLiteral("company"),
                     QStringLiteral("{\"id\":\"c1\",\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}"));
        // The container is emptied first and the connection state set after it, so that the state
        // does not depend on what an earlier test left.
        Container::instance().reset();
        ConnectivityController::to()->setConnected(true);
        Config::setEnvironment(Environment::prod);
        // Requests and faults are cleared here, so a test can read the last or the only log entry
        // as its own.
        m_office.clearRequests();
        m_office.clearFaults();
        m_platform.wifiOpened = 0;
    }

    void generalHeaders()
    {
        DioService dio;
        Outcome out = run(dio, req("GET", "/probe"));
        QVERIFY(out.response);
        const LoggedRequest sent = m_office.requests().constLast();
        // The log is looked up with lower-case names, whatever case the client used.
        QCOMPARE(sent.headers.value("authorization"), QStringLiteral("Bearer ") + m_token);
        QCOMPARE(sent.headers.value("slug"), kSlug);
        QCOMPARE(sent.headers.value("content-type"), QStringLiteral("application/json"));
    }

    void withoutCompanyOrToken()
    {
        Preferences::instance()->remove(QStringLiteral("company"));
        DioService dio;
        run(dio, req("GET", "/probe"));
        LoggedRequest sent = m_office.requests().constLast();
        QCOMPARE(sent.headers.value("authorization"), QStringLiteral("Bearer ") + m_token);
        // Without a stored company the slug header is left out, not sent empty.
        QVERIFY(!sent.headers.contains("slug"));

        // The token is removed while the client exists; the next request already shows the change,
        // so it is read for each request.
        Preferences::instance()->remove(QStringLiteral("access_token"));
        run(dio, req("GET", "/probe"));
        sent = m_office.requests().constLast();
        // A missing token does not drop the header: the word null is sent in its place.
        QCOMPARE(sent.headers.value("authorization"), QStringLiteral("Bearer null"));
    }

    void headerFlags_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("authorization"); // %t stands for the stored token
        QTest::addColumn<bool>("slug");
        QTest::addColumn<QStringList>("sentAlong");
        // Each row also sends the caller's own Authorization, Basic own. Without a flag the
        // session's token replaces it.
        QTest::newRow("none") << QStringList() << "Bearer %t" << true << QStringList();
        QTest::newRow("withoutslug") << QStringList{"withoutslug"} << "Bearer %t" << false << QStringList();
        // This flag sends the bare token and also leaves out the slug.
        QTest::newRow("without bearer") << QStringList{"onlyAuthorizationWithoutBearer"} << "%t" << false
                                        << QStringList();
        // Only this flag, used alone, lets the caller's Authorization through.
        QTest::newRow("withoutglobal keeps the caller's") << QStringList{"withoutglobal"} << "Basic own" << false
                                                          << QStringList();
        // The other two flags take precedence over withoutglobal. It is then not used up as a flag
        // but goes out to the server like an ordinary header, as the last column records.
        QTest::newRow("withoutslug wins, withoutglobal goes along")
            << QStringList{"withoutglobal", "withoutslug"} << "Bearer %t" << false << QStringList{"withoutglobal"};
        QTest::newRow("without bearer beats withoutglobal")
            << QStringList{"withoutglobal", "onlyAuthorizationWithoutBearer"} << "%t" << false
            << QStringList{"withoutglobal"};
    }

    void headerFlags()
    {
        QFETCH(QStringList, flags);
        QFETCH(QString, authorization);
        QFETCH(bool, slug);
        QFETCH(QStringList, sentAlong);
        Headers h{{QStringLiteral("Authorization"), QStringLiteral("Basic own")}};
        for (const QString &f : flags)
            h.set(f, QStringLiteral("false")); // the key alone counts
        DioService dio;
        run(dio, req("GET", "/probe", {}, h));
        const LoggedRequest sent = m_office.requests().constLast();
        // replace() works in place, so it is given a copy. Basic own has no placeholder and stays
        // as it is.
        QCOMPARE(sent.headers.value("authorization"), QString(authorization).replace("%t", m_token));
        QCOMPARE(sent.headers.contains("slug"), slug);
        for (const QString &f : flags)
            QCOMPARE(sent.headers.contains(f.toLower()), sentAlong.contains(f));
    }

    void customUrl()
    {
        // The custom address takes the place of the configured base and the path is appended to
        // it, giving /notif/api/login-service/. Both headers are instructions to the client and
        // must not show up in the log.
        Headers h{{QStringLiteral("withoutslug"), QStringLiteral("true")},
                  {QStringLiteral("customUrl"), m_office.baseUrl() + QStringLiteral("/notif/api")}};
        DioService dio;
        run(dio, req("POST", "/login-service/", QJsonObject{{"a", 1}}, h));
        const LoggedRequest sent = m_office.requests().constLast();
        QCOMPARE(sent.path, QStringLiteral("/notif/api/login-service/"));
        QCOMPARE(sent.headers.value("authorization"), QStringLiteral("Bearer ") + m_token);
        QVERIFY(!sent.headers.contains("slug"));
        QVERIFY(!sent.headers.contains("customurl"));
        QVERIFY(!sent.headers.contains("withoutslug"));
    }

    // The session's Authorization and slug go only to the configured API and on-premise servers,
    // whatever host an absolute address names.
    void sessionHeadersOnlyForOwnServers_data()
    {
        QTest::addColumn<QString>("target"); // "api", "other" or "on-premise"
        QTest::addColumn<bool>("explicitHeaders");
        QTest::addColumn<bool>("session");
        QTest::newRow("absolute address on the API server") << "api" << false << true;
        QTest::newRow("another host") << "other" << false << false;
        QTest::newRow("another host, headers set by the caller") << "other" << true << false;
        QTest::newRow("the on-premise server") << "on-premise" << false << true;
    }

    void sessionHeadersOnlyForOwnServers()
    {
        QFETCH(QString, target);
        QFETCH(bool, explicitHeaders);
        QFETCH(bool, session);
        // A second server with its own request log stands for the other host as well as for the
        // on-premise one.
        BackOffice other;
        QVERIFY(other.listen());
        other.route(QString(), QStringLiteral("/probe.*"), [](const Request &) { return Reply::json(QJsonObject{{"ok", true}}); },
                    RouteOptions{false});
        // The environment stays prod, so the configured on-premise address counts as an own server
        // even when it is not the active one.
        if (target == u"on-premise")
            Config::setOnPremiseAddress(other.baseUrl());
        const QString address = (target == u"api" ? m_office.apiUrl() : other.apiUrl()) + QStringLiteral("/probe?page=2");
        DioService dio;
        // With general() the caller sets Authorization and slug itself; on another host the client
        // is expected to remove even these.
        run(dio, req("GET", address, {}, explicitHeaders ? RequestHeaders::general() : Headers{}));
        // init() does not clear this address, so it is dropped before the checks, where a failure
        // would leave the function early.
        Config::setOnPremiseAddress(QString());
        BackOffice &reached = target == u"api" ? m_office : other;
        QVERIFY(!reached.requests().isEmpty());
        const LoggedRequest sent = reached.requests().constLast();
        // The log keeps the query apart from the path, so ?page=2 is not part of it.
        QCOMPARE(sent.path, QStringLiteral("/probe"));
        QCOMPARE(sent.headers.contains("authorization"), session);
        QCOMPARE(sent.headers.contains("slug"), session);
        if (session)
            QCOMPARE(sent.headers.value("authorization"), QStringLiteral("Bearer ") + m_token);
    }

    // The base URL is read afresh for every request, so a switch applies to existing clients.
    void environmentSwitchAppliesAtOnce()
    {
        // The same client makes both requests; a base address stored when it was created would
        // fail the second check.
        DioService dio;
        Config::setOnPremiseAddress(m_office.baseUrl() + QStringLiteral("/onprem"));
        Config::setEnvironment(Environment::local);
        run(dio, req("GET", "/probe"));
        // The on-premise base brings its own /api/v2 behind the /onprem prefix. Only the logged
        // path counts here, not the answer.
        QCOMPARE(m_office.requests().constLast().path, QStringLiteral("/onprem/api/v2/probe"));
        Config::setOnPremiseAddress(QString());
        Config::setEnvironment(Environment::prod);
        run(dio, req("GET", "/probe"));
        QCOMPARE(m_office.requests().constLast().path, QStringLiteral("/probe"));
    }

    void sortsBecomesSort()
    {
        DioService dio;
        run(dio, req("GET", "/probe?sorts[date]=-1&page=1"));
        // Only the parameter's name changes; the key in brackets, the value and the rest of the
        // query stay as written.
        QCOMPARE(m_office.requests().constLast().query, QStringLiteral("sort[date]=-1&page=1"));
    }

    void bodyStamping_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("company");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QJsonObject>("sent");
        const QJsonObject name = obj({{"name", "Kopi"}});
        // PUT and PATCH keep the body and add a reason that names the stored company.
        QTest::newRow("PUT") << "PUT" << true << QJsonValue(name)
                             << obj({{"name", "Kopi"}, {"reason", "Edited by Toko"}});
        QTest::newRow("PATCH") << "PATCH" << true << QJsonValue(name)
                               << obj({{"name", "Kopi"}, {"reason", "Edited by Toko"}});
        // A reason given by the caller is overwritten, not kept or joined.
        QTest::newRow("PUT replaces a reason") << "PUT" << true << QJsonValue(obj({{"reason", "mine"}}))
                                               << obj({{"reason", "Edited by Toko"}});
        QTest::newRow("PUT without company") << "PUT" << false << QJsonValue(name)
                                             << obj({{"name", "Kopi"}, {"reason", "Edited"}});
        // DELETE discards the caller's body and sends the reason alone.
        QTest::newRow("DELETE with a body") << "DELETE" << true << QJsonValue(name)
                                            << obj({{"reason", "Deleted by Toko"}});
        // Undefined marks the row without a body, as the column holds plain JSON values and no
        // empty optional.
        QTest::newRow("DELETE without a body") << "DELETE" << true << QJsonValue(QJsonValue::Undefined)
                                               << obj({{"reason", "Deleted by Toko"}});
        // With no company stored, DELETE is stamped like an edit: the body stays and the reason is
        // Edited, without a name.
        QTest::newRow("DELETE without company") << "DELETE" << false << QJsonValue(name)
                                                << obj({{"name", "Kopi"}, {"reason", "Edited"}});
        // POST gets no reason; created and updated are taken out of the body instead.
        QTest::newRow("POST drops stamps")
            << "POST" << true << QJsonValue(obj({{"name", "Kopi"}, {"created", QJsonObject()}, {"updated", 1}}))
            << obj({{"name", "Kopi"}});
    }

    void bodyStamping()
    {
        QFETCH(QString, method);
        QFETCH(bool, company);
        QFETCH(QJsonValue, body);
        QFETCH(QJsonObject, sent);
        if (!company)
            Preferences::instance()->remove(QStringLiteral("company"));
        DioService dio;
        std::optional<QJsonValue> b;
        // Turns the Undefined marker back into an empty optional, so the client sees a request
        // without a body.
        if (!body.isUndefined())
            b = body;
        run(dio, req(method, "/probe/1", b));
        QCOMPARE(m_office.requests().constLast().json().toObject(), sent);
    }

    void callerContentTypeStands()
    {
        HttpRequest r = req("POST", "/probe");
        // The boundary in this header is what separates the parts of the body, so the default
        // application/json must not replace it.
        r.headers.set(QStringLiteral("Content-Type"), QStringLiteral("multipart/form-data; boundary=x"));
        r.rawBody = "--x--";
        DioService dio;
        run(dio, r);
        QCOMPARE(m_office.requests().constLast().headers.value("content-type"),
                 QStringLiteral("multipart/form-data; boundary=x"));
    }

    void badRequestWarnsTwoSecondsLater_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown"); // empty: nothing is shown
        QTest::addColumn<bool>("quiet");    // the caller reports refusals itself
        QTest::newRow("400") << "/fail/400?message=Stok%20kurang" << "Stok kurang" << false;
        QTest::newRow("400, quiet caller") << "/fail/400?message=Stok%20kurang" << "" << true;
        // Two kinds of 400 stay silent because of their message text: a code already in use, and
        // here below, a slug with a given value.
        QTest::newRow("400 already used") << "/fail/400?message=Code%20already%20used" << "" << false;
        QTest::newRow("400 slug") << "/fail/400?message=The%20slug%20with%20value%20x" << "" << false;
        // What counts is the code inside the error object, not the HTTP status: 503 with an inner
        // 400 is shown as a refusal.
        QTest::newRow("503 carrying a 400") << "/fail/503?code=400&message=Ditolak" << "Ditolak" << false;
        // Without a body or without an error object there is no inner code to go by, so nothing is
        // shown.
        QTest::newRow("503 empty body") << "/fail/503?empty=1" << "" << false;
        QTest::newRow("502 without error object") << "/fail/502?bare=1&message=x" << "" << false;
        QTest::newRow("500 bare body with code") << "/fail/500?bare=1&message=x" << "" << false;
        QTest::newRow("422") << "/fail/422?message=Invalid" << "" << false;
    }

    void badRequestWarnsTwoSecondsLater()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QFETCH(bool, quiet);
        // The spy is connected before the request is sent, so a message shown too early would be
        // counted as well.
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        DioService dio;
        HttpRequest request = req("GET", path);
        // Set on the request itself, so it silences this caller and no other.
        if (quiet)
            request.extra.insert(QStringLiteral("quietRefusal"), true);
        const Outcome out = run(dio, request);
        QVERIFY(out.failure && out.failure->hasResponse());
        // The clock stands still unless moved: at 1999 ms nothing may be shown yet, and one more
        // millisecond reaches the two seconds.
        m_clock.advance(1999);
        QCOMPARE(snacks.count(), 0);
        m_clock.advance(1);
        QCOMPARE(snacks.count(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(snacks.at(0).at(0).value<Notifier::Snack>().text, shown);
    }

    void unauthorisedWarnsOncePerSignIn()
    {
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        DioService dio;
        run(dio, req("GET", "/fail/401?message=Sesi%20habis"));
        // Counted without moving the clock: a 401 is shown at once, unlike a 400.
        QCOMPARE(snacks.count(), 1);
        QCOMPARE(snacks.at(0).at(0).value<Notifier::Snack>().text, QStringLiteral("Sesi habis"));
        run(dio, req("GET", "/fail/401?message=Sesi%20habis"));
        QCOMPARE(snacks.count(), 1);
        // Sign-out clears the preferences; the next session is warned again.
        Preferences::instance()->clear();
        // clear() took the token along with the rest, so a new one is stored to stand for the next
        // session.
        Preferences::instance()->setString(QStringLiteral("access_token"), m_token);
        // An empty body has no code to go by; a bare code without an error member has no message.
        run(dio, req("GET", "/fail/401?empty=1"));
        // The empty answer shows nothing and does not use up the session's one warning, as the
        // next request proves.
        QCOMPARE(snacks.count(), 1);
        // The body is just {"code":401}. The top-level code is enough to warn, and a general text
        // replaces the missing message.
        run(dio, req("GET", "/fail/401?codeonly=1"));
        QCOMPARE(snacks.count(), 2);
        QCOMPARE(snacks.at(1).at(0).value<Notifier::Snack>().text,
                 QStringLiteral("An error occurred. Please try again later"));
    }

    // Without the app's reactions the client shows nothing: no warning, no offline offer.
    void silentWithoutInstalledReactions()
    {
        // Null takes the reactions out; the client must cope with having none.
        HttpReactions::install(nullptr);
        ConnectivityController::to()->setConnected(false);
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        DioService dio;
        QVERIFY(run(dio, req("GET", "/probe")).response);
        QVERIFY(run(dio, req("GET", "/fail/400?message=Stok%20kurang")).failure);
        QVERIFY(run(dio, req("GET", "/fail/401?message=Sesi%20habis")).failure);
        // Well past the two-second delay of a 400, so a late message would have been counted by
        // now.
        m_clock.advance(5000);
        QCOMPARE(snacks.count(), 0);
        QVERIFY(!ConnectivityController::to()->isShowAlert());
        // init() does not do this, so the tests that follow depend on it.
        ConnectivityReactions::install();
    }

    void offlineAlertOnce()
    {
        ConnectivityController::to()->setConnected(false);
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        DioService dio;
        const Outcome first = run(dio, req("GET", "/probe"));
        QVERIFY(first.response); // the request is sent all the same
        run(dio, req("GET", "/probe"));
        // Two requests were made while offline, but the alert is offered for the first one only.
        QCOMPARE(snacks.count(), 1);
        const auto snack = snacks.at(0).at(0).value<Notifier::Snack>();
        QCOMPARE(snack.text, Lang::t(QStringLiteral("no_connection")));
        QCOMPARE(snack.actionLabel, Lang::t(QStringLiteral("open_setting")));
        // Runs the action by the id of the message, as a tap on its button would; it has to end in
        // the platform's openWifiSettings().
        Notifier::instance()->runAction(snack.id);
        QCOMPARE(m_platform.wifiOpened, 1);
        QCOMPARE(m_office.requests().size(), 2);
    }

    void failureWhileOfflineClearsRunningFlags_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("offline") << false;
        QTest::newRow("online") << true;
    }

    void failureWhileOfflineClearsRunningFlags()
    {
        QFETCH(bool, connected);
        ConnectivityController *c = ConnectivityController::to();
        c->setConnected(connected);
        for (const char *k : {"isSync", "isSyncLocalSales", "isSyncLocalOrder"})
            c->setSyncFlag(QString::fromLatin1(k), true);
        // The server drops the connection instead of answering, so the failure carries no
        // response.
        m_office.addFault(QString(), QStringLiteral("/probe.*"), Fault{1, 0, {}, 0, Fault::DropBeforeHandling, false});
        DioService dio;
        const Outcome out = run(dio, req("GET", "/probe"));
        QVERIFY(out.failure && !out.failure->hasResponse());
        // The flags were set above, so the expected value equals the connection state: offline
        // they are cleared, online they stay set.
        QCOMPARE(c->isSync(), connected);
        QCOMPARE(c->isSyncLocalSales(), connected);
        QCOMPARE(c->isSyncLocalOrder(), connected);
    }

    // A page of a download is decoded on a worker thread, so the screen and a sale go on meanwhile;
    // a small answer where it came in. Both read the same.
    void largeAnswersAreDecodedOffTheCallingThread_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("small answer") << 3 << true;
        QTest::newRow("page of a download") << 2000 << false;
    }
    void largeAnswersAreDecodedOffTheCallingThread()
    {
        QFETCH(int, rows);
        QFETCH(bool, inPlace);
        // The hook may run on a worker thread, so the list is filled under a lock.
        QMutex lock;
        QList<QThread *> threads;
        // The hook refers to local variables, so it is removed right after the request, before a
        // failed check can leave the function.
        DioService::setDecodeHook([&](qsizetype) {
            const QMutexLocker held(&lock);
            threads << QThread::currentThread();
        });
        DioService dio;
        const Outcome out = run(dio, req("GET", QStringLiteral("/rows?n=%1").arg(rows)));
        DioService::setDecodeHook({});
        QVERIFY(out.response);
        const QJsonArray results = out.response->body.toObject().value(QStringLiteral("results")).toArray();
        QCOMPARE(results.size(), rows);
        // With 2000 rows the last id must be row-1999, which shows that the list arrived whole and
        // in order.
        QCOMPARE(results.last().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("row-%1").arg(rows - 1));
        // One answer is decoded exactly once, whichever thread does it.
        QCOMPARE(threads.size(), 1);
        QCOMPARE(threads.first() == QThread::currentThread(), inPlace);
    }

    void successfulAnswersReachTheProgressBookkeeping()
    {
        QSignalSpy seen(ConnectivityController::to(), &ConnectivityController::answerSeen);
        DioService dio;
        run(dio, req("GET", "/probe?page=1"));
        run(dio, req("GET", "/fail/400"));
        // The 400 is not reported. The signal carries the path as the caller gave it, with its
        // query and without the host.
        QCOMPARE(seen.count(), 1);
        QCOMPARE(seen.at(0).at(0).toString(), QStringLiteral("/probe?page=1"));
    }

    // Nothing secret reaches the log: the token, the client credential and passwords.
    void logMasksSecrets()
    {
        // Must be in place before the requests, since debug output may be switched off for this
        // category otherwise.
        g_previousFilter = QLoggingCategory::installFilter(enableHttpLog);
        g_log.clear();
        auto previous = qInstallMessageHandler(captureLog);
        Headers h{{QStringLiteral("client"), QStringLiteral("Y2gyUX88KFJgC1WutT==")}};
        DioService dio;
        // One secret lies at the top level and one inside a nested object, so masking has to go
        // down into the body.
        run(dio, req("POST", "/probe", QJsonObject{{"email", "a@b.c"}, {"password", "hunter22"},
                                                    {"nested", QJsonObject{{"refresh_token", "rt-123"}}}}, h));
        run(dio, req("GET", "/fail/401?message=x"));
        // The old handler and filter return before the checks, so that a failed one is printed as
        // usual.
        qInstallMessageHandler(previous);
        QLoggingCategory::installFilter(g_previousFilter);
        const QString all = g_log.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Full URL ")));
        QVERIFY(all.contains(QStringLiteral("METHOD: POST")));
        QVERIFY(all.contains(QStringLiteral("BODY: ")));
        // An ordinary value must stay readable; masking the whole body would fail here.
        QVERIFY(all.contains(QStringLiteral("a@b.c")));
        for (const QString &secret : {m_token, QStringLiteral("Y2gyUX88KFJgC1WutT=="), QStringLiteral("hunter22"),
                                      QStringLiteral("rt-123")})
            QVERIFY2(!all.contains(secret), qPrintable(secret));
    }

    void repositoryFailureConvention()
    {
        DioService dio;
        // Runs the request and passes its failure through rethrowRepositoryFailure(), handing back
        // what that throws. A request that succeeds gives a null pointer.
        auto outcomeOf = [&](const QString &path) -> std::exception_ptr {
            const Outcome out = run(dio, req("GET", path));
            if (!out.failure)
                return nullptr;
            try {
                rethrowRepositoryFailure(*out.failure);
            } catch (...) {
                return std::current_exception();
            }
            return nullptr;
        };
        // A 422 with an error object becomes a ServerError that carries the server's own code and
        // message.
        std::exception_ptr server = outcomeOf(QStringLiteral("/fail/422?message=Nama%20wajib"));
        try {
            std::rethrow_exception(server);
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 422);
            QCOMPARE(e.error().message, QStringLiteral("Nama wajib"));
        } catch (...) {
            QFAIL("expected the server's error");
        }
        // failureText() takes the exception pointer itself and finds the server's message in it.
        QCOMPARE(failureText(server), QStringLiteral("Nama wajib"));

        // A closed port: the socket failure is passed on as it is.
        const quint16 port = unreachablePort(); // nothing answers there
        std::exception_ptr socket = outcomeOf(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
        try {
            std::rethrow_exception(socket);
        } catch (const HttpFailure &f) {
            // Without an answer there is no server error to extract, so the type stays
            // HttpFailure.
            QVERIFY(f.isSocketError());
        } catch (...) {
            QFAIL("expected the socket failure");
        }
    }

    // Typed text goes into the query encoded; the server's next link goes out as it came.
    void queryValuesAreEncoded_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        // Sent unencoded, the ampersand would end the value after Kopi, and the rest would be read
        // as another parameter.
        QTest::newRow("ampersand") << "Kopi & Teh" << QStringList{"Kopi & Teh"};
        QTest::newRow("plus and percent") << "Susu+Gula 100%" << QStringList{"Susu+Gula 100%"};
        QTest::newRow("hash and equals") << "#A=1" << QStringList{"#A=1"};
        // The brackets must be taken literally. Read as a set of characters they would also match
        // Kopi Susu, which contains p and o.
        QTest::newRow("bracket text") << "[promo]" << QStringList{"[promo] Roti"};
    }

    void queryValuesAreEncoded()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        // The server keeps its data from row to row, so only the first row inserts the contacts.
        if (m_office.count(kSlug, QStringLiteral("contacts")) == 0) {
            for (const char *name : {"Kopi & Teh", "Susu+Gula 100%", "#A=1", "[promo] Roti", "Kopi Susu"})
                m_office.insert(kSlug, QStringLiteral("contacts"), QJsonObject{{QStringLiteral("name"), QString::fromUtf8(name)}});
        }
        QueryParam q;
        q.search = search;
        q.perPage = 10;
        // The filter is already written as query text, so its & and = have to go out as
        // separators, unlike the search text.
        q.filter = QStringLiteral("&is_active[$ne]=false");
        DioService dio;
        const Outcome out = run(dio, req("GET", q.serverPath(QStringLiteral("/contacts"), QStringLiteral("sort[name]=1&"),
                                                           QStringLiteral("name,code"))));
        QVERIFY(out.response);
        QStringList names;
        for (const auto &v : out.response->body.toObject().value("results").toArray())
            names << v.toObject().value("name").toString();
        // The list must match exactly, so a contact too many fails the row as much as a missing
        // one.
        QCOMPARE(names, found);
    }

    void nextLinkIsSentUnchanged()
    {
        DioService dio;
        // Relies on the five contacts that queryValuesAreEncoded() left on the server: at two a
        // page there is a next page to link to.
        const Outcome first = run(dio, req("GET", QStringLiteral("/contacts?sort[name]=1&page=1&per_page=2")));
        QVERIFY(first.response);
        const QString next = first.response->body.toObject().value("links").toObject().value("next").toString();
        // The link is a full address on the API server, so the client sends it with the session's
        // headers.
        QVERIFY(next.startsWith(m_office.apiUrl()));
        const Outcome second = run(dio, req("GET", next));
        QVERIFY(second.response);
        // Page 2 comes back only if the link's query survived; encoding it a second time would
        // break it.
        QCOMPARE(second.response->body.toObject().value("page_context").toObject().value("page").toInt(), 2);
    }

    void requestHeadersGeneral()
    {
        const Headers h = RequestHeaders::general();
        QCOMPARE(h.value(QStringLiteral("Authorization")), QStringLiteral("Bearer ") + m_token);
        QCOMPARE(h.value(QStringLiteral("slug")), kSlug);
        Preferences::instance()->remove(QStringLiteral("company"));
        // Here a missing company throws, while DioService just sends the request without a slug,
        // as withoutCompanyOrToken() shows.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RequestHeaders::general());
    }

private:
    QTemporaryDir m_dir;
    BackOffice m_office;
    QString m_token;
    RecordingPlatform m_platform;
    // Moves only through advance(), so delays are tested without waiting.
    ManualClock m_clock;
    // Numbers the preference files, so each call of init() gets a name not used before in this
    // run.
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
