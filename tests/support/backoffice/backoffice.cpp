/*
 * Runs an HTTP server on the local machine that answers like a back office: sign-in, companies,
 * and collections of JSON records kept in a record store. A request passes from the connection to
 * onRequest(), which looks for a fault to play, then to handle(), which tries /me, the public
 * routes, the token check, the other routes and at last the generic resource() code. Handlers and
 * seeding write through insert(), update() and remove(), which share one strictly rising clock
 * stamp and mark deleted records instead of dropping them. Every request is logged before its
 * answer goes out, and that answer may be delayed, held, cut or spoiled. Routes added later are
 * tried first, while faults are tried in the order they were added.
 */
#include "backoffice.h"

#include "httpconnection.h"
#include "listquery.h"
#include "recordstore.h"
#include "references.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

Q_LOGGING_CATEGORY(lcBackOffice, "pos.backoffice")

namespace {

const QString ApiPrefix = QStringLiteral("/api/v2");
// Fixed width down to the millisecond, so comparing two stamps as text gives their order in time.
// The Z is only text here: a time must be turned into UTC before it is formatted.
const QString StampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");

// The email keeps the spelling it was seeded with; look-ups go through the lower-case key of the
// users table. The companies are held as slugs.
struct User
{
    QString id;
    QString email;
    QString password;
    QString firstName;
    QString lastName;
    QString username;
    QString mobilePhone;
    bool isAdmin = false;
    QStringList companies;
};

struct Session
{
    QString email;
    QDateTime expires;
    QString sessionId;  // its record in BoSessions; a deleted record ends the session
};

// What a refresh token stands for: the user and the session it keeps open.
struct RefreshGrant
{
    QString email;
    QString sessionId;
};

// An empty method accepts any method. The pattern has to cover the whole path, without the API
// prefix.
struct RouteEntry
{
    QString method;
    QRegularExpression pattern;
    BackOffice::Handler handler;
    RouteOptions options;
};

struct FaultEntry
{
    QString method;
    QRegularExpression pattern;  // invalid = any path
    Fault fault;
};

QRegularExpression anchored(const QString &pattern)
{
    // An empty pattern must stay empty, since pathMatches() reads that as any path; anchoring it
    // would give an expression that matches only an empty path. A pattern that does not compile is
    // returned all the same, after a warning.
    if (pattern.isEmpty())
        return {};
    QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    if (!re.isValid())
        qCWarning(lcBackOffice) << "invalid path pattern" << pattern << re.errorString();
    return re;
}

// The test is for an empty pattern text, not for validity: an expression that failed to compile
// still has its text and so matches no path.
bool pathMatches(const QRegularExpression &re, const QString &path)
{
    return re.pattern().isEmpty() || re.match(path).hasMatch();
}

// Eight 32-bit numbers fill the 32 bytes completely, which is why the array may start
// uninitialised. The result is 64 hex digits.
QString randomToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 8);
    return QString::fromLatin1(bytes.toHex());
}

// Gives ids one text form whether the JSON holds a string or a number: "12" and 12 both become 12,
// and 1.5 stays 1.5. Other kinds, null and a missing value included, give an empty string, which
// callers read as no id.
QString idText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double n = v.toDouble();
        return n == std::floor(n) ? QString::number(qint64(n)) : QString::number(n, 'g', 17);
    }
    return {};
}

// A body that does not parse, an empty one included, gives Undefined rather than an empty object,
// so callers that test isObject() can refuse it.
QJsonValue parseJson(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    return doc.array();
}

// A body that stops half-way, so no JSON parser accepts it.
QByteArray cutShort(const QByteArray &body)
{
    // Half of a text that opens with a brace or bracket lacks its end: {"a":1} has 7 bytes and is
    // cut to {"a. Shorter bodies and bare values could still parse after a cut, so they get a
    // fixed broken text.
    const QByteArray trimmed = body.trimmed();
    if (trimmed.size() >= 4 && (trimmed.startsWith('{') || trimmed.startsWith('[')))
        return trimmed.left(trimmed.size() / 2);
    return QByteArrayLiteral("{\"results\":[{\"id\":");
}

// The answer made into a JSON object that no client may read as a list page.
QByteArray spoilList(const QByteArray &body, Fault::BadList kind)
{
    // A body that is no JSON object becomes an empty page here, and the kinds below then add their
    // wrong member to that.
    QJsonObject page = QJsonDocument::fromJson(body).object();
    switch (kind) {
    case Fault::GoodList: return body;
    case Fault::EmptyObject: page = QJsonObject(); break;
    case Fault::ResultsNull: page.insert("results", QJsonValue::Null); break;
    case Fault::ResultsText: page.insert("results", "abc"); break;
    case Fault::ErrorObject:
        page = QJsonObject{{"error", QJsonObject{{"code", 500}, {"message", "upstream unavailable"}}}};
        break;
    case Fault::ResultsNumbers: page.insert("results", QJsonArray{1, 2, 3}); break;
    case Fault::NextNumber: {
        QJsonObject links = page.value("links").toObject();
        links.insert("next", 2);
        page.insert("links", links);
        break;
    }
    case Fault::TotalPagesText: {
        QJsonObject context = page.value("page_context").toObject();
        // The number keeps its value and changes only its type: 3 becomes "3". A page without the
        // member gets "1".
        context.insert("total_pages", QString::number(context.value("total_pages").toInteger(1)));
        page.insert("page_context", context);
        break;
    }
    }
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

Reply notFound(const QString &what)
{
    return Reply::error(404, QStringLiteral("%1 not found").arg(what));
}

// Only the first word counts, in any case and after any leading spaces. A lone "Bearer" passes
// too; credentialsOf() then gives an empty text, which the callers turn down.
bool isBearer(const QString &authorization)
{
    return authorization.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty)
               .compare(QLatin1String("Bearer"), Qt::CaseInsensitive) == 0;
}

// What a refusal says of a wrong Authorization header: its scheme ("Basic"), never a lone
// word, which may well be a token or credentials.
QString wrongScheme(const QString &authorization)
{
    // "Basic abc" has two words, so the scheme may be named; "abc" alone is not repeated in the
    // answer.
    const QStringList words = authorization.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() > 1 ? QStringLiteral(", not %1").arg(words.first())
                            : QStringLiteral(" (this one has none)");
}

// Takes everything after the first word, so extra spaces around the token do no harm.
QString credentialsOf(const QString &authorization)
{
    return authorization.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty).trimmed();
}

} // namespace

// ---------------------------------------------------------------------------------------

QString Request::value(const QString &name, const QString &defaultValue) const
{
    // When a name occurs more than once in the query, the first value wins.
    for (const auto &[key, v] : query) {
        if (key == name)
            return v;
    }
    return defaultValue;
}

bool Request::hasValue(const QString &name) const
{
    return std::any_of(query.begin(), query.end(), [&](const auto &item) { return item.first == name; });
}

// The name is lower-cased before the look-up, so the table must hold its names in lower case for
// this to find them.
QString Request::header(const QString &name) const
{
    return headers.value(name.toLower());
}

QJsonValue Request::json() const
{
    return parseJson(body);
}

QJsonValue LoggedRequest::json() const
{
    return parseJson(body);
}

// QJsonDocument holds only an object or an array, hence the three cases. The number 5 is printed
// as [5], and dropping the first and last character leaves 5.
Reply Reply::json(const QJsonValue &value, int status)
{
    Reply r;
    r.status = status;
    r.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    if (value.isObject())
        r.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        r.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else  // a bare scalar: wrap and unwrap to get its JSON text
        r.body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return r;
}

// The code in the body repeats the HTTP status, so a client can read the refusal from either.
Reply Reply::error(int status, const QString &message, const QJsonObject &detail)
{
    return json(QJsonObject{{QStringLiteral("error"),
                             QJsonObject{{QStringLiteral("code"), status},
                                         {QStringLiteral("message"), message},
                                         {QStringLiteral("detail"), detail}}}},
                status);
}

// ---------------------------------------------------------------------------------------

struct BackOffice::Private
{
    Private(BackOffice *owner, const QString &databasePath) : q(owner), store(databasePath) {}

    BackOffice *q;
    BoRecordStore store;
    QString clientId = QStringLiteral("0123456789abcdef0123456789abcdef");
    QString clientSecret = QStringLiteral("0123456789");
    Clock clock;
    // The last stamp given out by nextStamp(), which must not give the same or an earlier one
    // again.
    QDateTime lastStamp;

    QHash<QString, QJsonObject> companies;
    QHash<QString, User> users;  // by lower-case email
    // The lower-case emails in the order they were seeded. The hash has no order of its own, and
    // stampUser() needs to know which user of a company came first.
    QStringList userOrder;
    QHash<QString, Session> sessions;        // by access token
    // By refresh token. An entry is taken out when it is used, so each token works once.
    QHash<QString, RefreshGrant> refreshTokens;
    // The collections that exist, empty ones included. resource() uses this set both to tell a
    // collection path from a record path and to refuse unknown ones.
    QSet<QString> knownResources;

    QList<RouteEntry> routes;
    QList<FaultEntry> faults;
    // Answers whose fault asked for them to be held, in the order of the requests; releaseHeld()
    // runs them.
    QList<std::function<void()>> heldAnswers;
    // Random faults, used only when no listed fault fits the request.
    struct
    {
        bool enabled = false;
        QRandomGenerator random;
        double probability = 0;
        QRegularExpression pattern;
        bool badLists = false;
    } chaos;

    QList<LoggedRequest> log;

    // Last, so connections (its children) and their timers go before everything above.
    QTcpServer server;

    QString nextStamp();
    QJsonObject stampUser(const QString &slug, const QString &email) const;
    // A sign-in with the password: the user's record in each of its companies' users (the role
    // records) gets the time as "last_login", as the employee list shows it.
    void stampLastLogin(const User &user);
    // A sign-in opens a session; a refresh (sessionId given) keeps its session open.
    QJsonObject signIn(const User &user, const QString &sessionId = QString());
    QString openSession(const User &user, const QString &sessionId);
    bool sessionEnded(const QString &sessionId) const;
    bool clientHeaderValid(const QString &header) const;

    void onRequest(WireConnection *connection, const WireRequest &http);
    std::optional<Fault> takeFault(const QString &method, const QString &path, const QString &query);
    Reply handle(Request &request);
    Reply me(const Request &request);
    Reply resource(const Request &request);
    Reply list(const Request &request, const QString &slug, const QString &resource,
               const QList<QPair<QString, QString>> &conditions = {});
    void addMemberships();
    QString pageUrl(const Request &request, int page) const;
    LoggedRequest record(LoggedRequest entry, int status);
};

// Times handed out here strictly rise even when the clock stands still or is set back. Two calls
// at .500 give .500 and .501, so a filter on changes since a stamp can tell the two records apart.
QString BackOffice::Private::nextStamp()
{
    QDateTime t = q->now().toUTC();
    if (lastStamp.isValid() && t <= lastStamp)
        t = lastStamp.addMSecs(1);
    lastStamp = t;
    return t.toString(StampFormat);
}

// Looks the user up by email and falls back to the first seeded member of the company, for an
// empty or unknown email. With neither, the stamp keeps its three members but they are null.
QJsonObject BackOffice::Private::stampUser(const QString &slug, const QString &email) const
{
    const User *user = nullptr;
    if (const auto it = users.constFind(email.toLower()); it != users.constEnd()) {
        user = &it.value();
    } else {
        // Records made by the server itself (seeding, handlers) read as made by the
        // company's first user.
        for (const QString &key : userOrder) {
            const auto candidate = users.constFind(key);
            if (candidate->companies.contains(slug)) {
                user = &candidate.value();
                break;
            }
        }
    }
    if (!user)
        return {{"id", QJsonValue::Null}, {"name", QJsonValue::Null}, {"email", QJsonValue::Null}};
    // The client knows a member by the company's user record ("/users/<email>", kept as its role),
    // so a stamp names that record where the company has one.
    QString id = user->id;
    for (const QJsonObject &member : store.all(slug, QStringLiteral("user_roles"), false)) {
        if (member.value(QStringLiteral("email")).toString().compare(user->email, Qt::CaseInsensitive) == 0) {
            id = member.value(QStringLiteral("id")).toString();
            break;
        }
    }
    return {{"id", id},
            {"name", (user->firstName + QLatin1Char(' ') + user->lastName).trimmed()},
            {"email", user->email}};
}

// Each user's membership of each of its companies, as "/user_companies" lists them: records of
// no company (slug ""), one per user and company, made once.
void BackOffice::Private::addMemberships()
{
    // A version 5 UUID depends only on the namespace and the text, so the same company and user
    // give the same id on each call. That is how find() below recognises a membership already made
    // and the function may be run again at any time.
    const QUuid space = QUuid::fromString(QStringLiteral("{5f1d1e0a-3c1b-4a8e-9a51-2f0c7d0b6e11}"));
    for (const QString &key : userOrder) {
        const User user = users.value(key);
        for (const QString &slug : user.companies) {
            // A user may name a company that is not seeded yet. It is passed over, and a later
            // call makes the membership once the company is there.
            const auto company = companies.constFind(slug);
            if (company == companies.constEnd())
                continue;
            const QString id = QUuid::createUuidV5(space, slug + QLatin1Char(' ') + key).toString(QUuid::WithoutBraces);
            if (store.find(QString(), QStringLiteral("user_companies"), id))
                continue;
            const QString stamp = nextStamp();
            // The default applies when the company has no business type or when it is not an
            // object.
            const QJsonObject type = company->value(QStringLiteral("business_type")).toObject(
                QJsonObject{{"id", 1}, {"name", "Retail"}});
            const QJsonObject detail{
                {"id", company->contains(QStringLiteral("id")) ? idText(company->value(QStringLiteral("id")))
                                                                : QUuid::createUuidV5(space, slug).toString(QUuid::WithoutBraces)},
                {"is_active", company->value(QStringLiteral("is_active")).toBool(true)},
                {"name", company->value(QStringLiteral("name")).toString()},
                {"slug", slug},
                {"slug_alias", company->value(QStringLiteral("slug_alias")).toString()},
                // Companies of the current platform are version 2; production asks for those only.
                {"version", company->value(QStringLiteral("version")).toInt(2)},
                {"business", QJsonObject{{"id", QStringLiteral("business-%1").arg(type.value("id").toInt())},
                                         {"name", type.value("name")},
                                         {"consumer", "vemo"},
                                         {"type", type}}},
                {"business_type", type},
            };
            q->insert(QString(), QStringLiteral("user_companies"),
                      QJsonObject{{"id", id},
                                  {"slug", slug},
                                  {"email", user.email},
                                  {"mobile_number", company->value(QStringLiteral("phone")).toString()},
                                  {"created_at", stamp},
                                  {"updated_at", stamp},
                                  {"company", detail}});
        }
    }
}

QString BackOffice::Private::openSession(const User &user, const QString &sessionId)
{
    // Sessions keep the clock's time as it is: they take nothing of the records' strictly rising
    // stamps, which the change filters of other tests count on.
    const QString time = q->now().toUTC().toString(StampFormat);
    // A refresh keeps its session record and only moves access_time forward. If that record is
    // gone or marked deleted, a new session is opened instead, so the caller must use the id
    // returned here and not the one it passed in.
    if (!sessionId.isEmpty()) {
        std::optional<QJsonObject> kept = store.find(BoSessionsOwner, BoSessions, sessionId);
        if (kept && !kept->contains(QStringLiteral("deleted"))) {
            kept->insert(QStringLiteral("access_time"), time);
            store.replace(BoSessionsOwner, BoSessions, sessionId, *kept);
            return sessionId;
        }
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The stand-in runs beside its clients: their system is this machine's, their address loopback.
    const QJsonObject record{
        {"id", id},
        {"email", user.email},
        {"user", QJsonObject{{"id", user.id}, {"email", user.email}}},
        {"device", QJsonObject{{"os", QSysInfo::prettyProductName()}}},
        {"location", QJsonObject{{"ip_address", "127.0.0.1"}, {"city", "Jakarta"}, {"country", QJsonObject{{"name", "Indonesia"}}}}},
        {"access_time", time},
        {"created", QJsonObject{{"time", time}}},
        {"updated", QJsonObject{{"time", time}}},
    };
    // Goes to the store directly, because BackOffice::insert() would draw a stamp from
    // nextStamp(). The collection therefore has to be made known by hand.
    store.insert(BoSessionsOwner, BoSessions, id, record);
    knownResources.insert(BoSessions);
    return id;
}

// Deleting a record only marks it, so both a missing record and a marked one count as ended.
// handle() asks this on each request with a token, which makes ending a session take effect at
// once.
bool BackOffice::Private::sessionEnded(const QString &sessionId) const
{
    const std::optional<QJsonObject> record = store.find(BoSessionsOwner, BoSessions, sessionId);
    return !record || record->contains(QStringLiteral("deleted"));
}

// Every call makes a new pair of tokens. The access token lasts 3600 seconds by the settable clock
// and the refresh token carries no expiry. Tokens issued earlier for the same session are left in
// place. Both tables store the lower-case email, since that is the key of the users table.
QJsonObject BackOffice::Private::signIn(const User &user, const QString &sessionId)
{
    const QDateTime now = q->now();
    const QString access = randomToken();
    const QString refresh = randomToken();
    const QString session = openSession(user, sessionId);
    sessions.insert(access, {user.email.toLower(), now.addSecs(3600), session});
    refreshTokens.insert(refresh, {user.email.toLower(), session});
    return {
        {"id", user.id},
        {"email", user.email},
        {"first_name", user.firstName},
        {"last_name", user.lastName},
        {"username", user.username},
        {"mobile_phone", user.mobilePhone},
        {"is_admin", user.isAdmin},
        {"is_local_token_only", false},
        {"product_type", "pos"},
        {"access_token", access},
        {"refresh_token", refresh},
        {"expired_at", now.toLocalTime().addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {"client", QJsonObject{{"id", clientId}, {"name", "NeltoVEMO"}}},
        // This device's session, as the devices page lists it.
        {"user_session", QJsonObject{{"id", session},
                                     {"email", user.email},
                                     {"signed_in_at", now.toUTC().toString(StampFormat)}}},
    };
}

// The update also moves the role record's "updated" stamp through nextStamp(), so a sign-in shows
// up as a change to that record. The login time itself is the plain clock time.
void BackOffice::Private::stampLastLogin(const User &user)
{
    const QString stamp = q->now().toUTC().toString(StampFormat);
    for (const QString &slug : user.companies) {
        for (const QJsonObject &record : q->records(slug, QStringLiteral("user_roles"))) {
            if (record.value(QStringLiteral("email")).toString().compare(user.email, Qt::CaseInsensitive) == 0)
                q->update(slug, QStringLiteral("user_roles"), record.value(QStringLiteral("id")).toString(),
                          QJsonObject{{QStringLiteral("last_login"), stamp}});
        }
    }
}

bool BackOffice::Private::clientHeaderValid(const QString &header) const
{
    const QDateTime local = q->now().toLocalTime();
    // The expected value contains the month, in local time. Taking the previous month as well
    // keeps a header made just before the turn of the month valid: in March both the March and the
    // February value pass.
    for (const QDateTime &month : {local, local.addMonths(-1)}) {
        const QByteArray expected =
            (clientId + QLatin1Char(':') + month.toString(QStringLiteral("MMyy")) + clientSecret)
                .toUtf8()
                .toBase64(QByteArray::Base64UrlEncoding);
        if (header.toLatin1() == expected)
            return true;
    }
    return false;
}

// Runs before the answer is sent, even when that answer is delayed or held, so the log keeps the
// order in which requests were dealt with. Status 0 stands for a request that got no complete
// answer.
LoggedRequest BackOffice::Private::record(LoggedRequest entry, int status)
{
    entry.status = status;
    log.append(entry);
    emit q->requestReceived(entry);
    return entry;
}

// Returns the first listed fault that fits method, path and query, and otherwise may draw a random
// one. The path comes without the API prefix.
std::optional<Fault> BackOffice::Private::takeFault(const QString &method, const QString &path, const QString &query)
{
    for (qsizetype i = 0; i < faults.size(); ++i) {
        FaultEntry &entry = faults[i];
        if (!entry.method.isEmpty() && entry.method.compare(method, Qt::CaseInsensitive) != 0)
            continue;
        if (!pathMatches(entry.pattern, path))
            continue;
        if (!entry.fault.queryPattern.isEmpty() && !QRegularExpression(entry.fault.queryPattern).match(query).hasMatch())
            continue;
        // Copied before the entry may be removed, since the reference would then point to
        // something no longer in the list. A count of 1 drops to 0 and the entry goes; a negative
        // count is never lowered, so such a fault stays until clearFaults().
        const Fault fault = entry.fault;
        if (entry.fault.times > 0 && --entry.fault.times == 0)
            faults.removeAt(i);
        return fault;
    }
    // The generator is asked only when chaos is on and the path fits, so the same seed and the
    // same order of matching requests give the same faults.
    if (chaos.enabled && pathMatches(chaos.pattern, path)
        && chaos.random.generateDouble() < chaos.probability) {
        Fault fault;
        // Drawing from 5 gives 0 to 4 and leaves the default case out; with bad lists allowed, 5
        // can come up too.
        switch (chaos.random.bounded(chaos.badLists ? 6 : 5)) {
        case 0: fault.drop = Fault::DropBeforeHandling; break;
        case 1: fault.drop = Fault::DropAfterHandling; break;
        // The delay lies between 50 and 300 milliseconds, both included.
        case 2: fault.delayMs = 50 + int(chaos.random.bounded(251)); break;
        case 3:
            fault.status = 500;
            fault.body = Reply::error(500, QStringLiteral("Internal server error")).body;
            break;
        case 4: fault.malformedBody = true; break;
        // Adding 1 shifts the draw to 1 up to kBadListKinds, so 0 is never chosen.
        default: fault.badList = Fault::BadList(1 + chaos.random.bounded(Fault::kBadListKinds)); break;
        }
        return fault;
    }
    return std::nullopt;
}

void BackOffice::Private::onRequest(WireConnection *connection, const WireRequest &http)
{
    QElapsedTimer clock;
    clock.start();
    Request request;
    request.method = http.method;
    // The target is split before the path is decoded, so an encoded question mark in the path
    // stays part of it.
    const qsizetype mark = http.target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(mark < 0 ? http.target : http.target.left(mark));
    request.rawQuery = mark < 0 ? QString() : QString::fromUtf8(http.target.mid(mark + 1));
    request.query = parseQueryItems(request.rawQuery);
    request.headers = http.headers;
    request.body = http.body;

    // The slash is needed in the comparison: /api/v2/products belongs to the API, /api/v2x does
    // not. Paths outside it are still logged, and faults can still match them, by their full path.
    const bool api = request.path == ApiPrefix || request.path.startsWith(ApiPrefix + QLatin1Char('/'));
    LoggedRequest entry;
    entry.method = request.method;
    entry.path = api ? request.path.mid(ApiPrefix.size()) : request.path;
    entry.query = request.rawQuery;
    entry.target = QString::fromUtf8(http.target);
    entry.headers = request.headers;
    entry.body = request.body;

    const std::optional<Fault> fault = takeFault(request.method, entry.path, entry.query);
    const int delay = fault ? fault->delayMs : 0;
    const bool held = fault && fault->held;
    // The client may hang up before a delayed or held answer is due. The guarded pointer is then
    // null, nothing is sent, and the answer is reported with status 0.
    QPointer<WireConnection> target(connection);
    // Answers now, after the fault's delay or when released, then reports the answer with its time.
    auto later = [this, delay, held, target, clock](LoggedRequest logged, std::function<void(WireConnection *)> act) {
        // Everything is captured by value because this may run long after onRequest() has
        // returned. The copied timer keeps its starting point, so the time reported counts from
        // the request's arrival and includes the delay. It is mutable so that the captured entry's
        // status can be changed.
        auto answer = [this, target, clock, logged, act]() mutable {
            if (target)
                act(target);
            else
                logged.status = 0;
            emit q->requestAnswered(logged, clock.nsecsElapsed());
        };
        if (held)
            heldAnswers.append(answer);
        else if (delay <= 0)
            answer();
        else
            QTimer::singleShot(delay, q, answer);
    };

    // The request is logged but never handled, so a write sent with it is not stored.
    if (fault && fault->drop == Fault::DropBeforeHandling) {
        later(record(entry, 0), [](WireConnection *c) { c->cut(200, {}, 2); });
        return;
    }
    // A fault with a status answers in place of the handler, so here too nothing is stored.
    if (fault && fault->status != 0) {
        const QByteArray body = fault->body;
        const int status = fault->status;
        const auto headers = fault->headers;
        later(record(entry, fault->status), [status, headers, body](WireConnection *c) { c->send(status, headers, body); });
        return;
    }

    Reply reply;
    // An exception from a handler becomes a 500 answer and goes through the remaining fault steps
    // like any other reply.
    try {
        reply = handle(request);
    } catch (const std::exception &e) {
        reply = Reply::error(500, QString::fromUtf8(e.what()));
    }

    // Here the work is already done: a POST has stored its record although the client does not get
    // its answer. That is the case in which a client's retry meets its own earlier write.
    if (fault && fault->drop == Fault::DropAfterHandling) {
        later(record(entry, 0), [reply](WireConnection *c) { c->cut(reply.status, reply.headers, reply.body.size()); });
        return;
    }
    // These three steps build on each other in this order: a replaced body can itself be cut short
    // or spoiled. Each sets the status to 200, so that the client has to notice the trouble in the
    // body.
    if (fault && !fault->bodyAfterHandling.isEmpty()) {
        reply.status = 200;
        reply.body = fault->bodyAfterHandling;
    }
    if (fault && fault->malformedBody) {
        reply.status = 200;
        reply.body = cutShort(reply.body);
    }
    if (fault && fault->badList != Fault::GoodList) {
        reply.status = 200;
        reply.body = spoilList(reply.body, fault->badList);
    }
    later(record(entry, reply.status), [reply](WireConnection *c) { c->send(reply.status, reply.headers, reply.body); });
}

// Works on the request itself: it shortens the path to the part after the prefix and fills in the
// user, the slug and the captures that handlers read.
Reply BackOffice::Private::handle(Request &request)
{
    QString path = request.path;
    if (path != ApiPrefix && !path.startsWith(ApiPrefix + QLatin1Char('/')))
        return Reply::error(404, QStringLiteral("Not found"));
    path = path.mid(ApiPrefix.size());
    // Any number of closing slashes is dropped, so /products// reaches the same code as /products,
    // while a lone slash is kept for the check below.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty() || path == QLatin1String("/"))
        return Reply::error(404, QStringLiteral("Not found"));
    request.path = path;

    // Comes before the routes, so no route can take over sign-in.
    if (path == QLatin1String("/me")) {
        if (request.method != QLatin1String("GET"))
            return Reply::error(405, QStringLiteral("Method not allowed"));
        return me(request);
    }

    // Public routes are answered before the token is looked at, so their handlers see no user and
    // no slug. Going backwards lets a route added later replace an earlier one for the same path.
    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
        if (!it->options.isPublic || (!it->method.isEmpty() && it->method.compare(request.method, Qt::CaseInsensitive) != 0))
            continue;
        const QRegularExpressionMatch match = it->pattern.match(path);
        if (match.hasMatch()) {
            request.captures = match.capturedTexts();
            return it->handler(request);
        }
    }

    const QString authorization = request.header(QStringLiteral("authorization"));
    if (authorization.trimmed().isEmpty())
        return Reply::error(401, QStringLiteral("The Authorization header is missing: send \"Bearer <access token>\" "
                                                "with the access_token of GET /me"));
    if (!isBearer(authorization))
        return Reply::error(401, QStringLiteral("The Authorization header takes the Bearer scheme%1: "
                                                "send \"Bearer <access token>\"")
                                     .arg(wrongScheme(authorization)));
    const QString token = credentialsOf(authorization);
    const auto session = sessions.constFind(token);
    if (token.isEmpty() || session == sessions.constEnd())
        return Reply::error(401, QStringLiteral("Unauthenticated"));
    // A token is already refused at the exact moment it expires. It is also forgotten, so a second
    // try with it gets "Unauthenticated" instead of "Token expired".
    if (session->expires <= q->now()) {
        sessions.remove(token);
        return Reply::error(401, QStringLiteral("Token expired"));
    }
    if (sessionEnded(session->sessionId)) {
        sessions.remove(token);
        return Reply::error(401, QStringLiteral("The session was ended"));
    }
    const User user = users.value(session->email);
    request.userEmail = user.email;

    const QString slug = request.header(QStringLiteral("slug"));
    // The company must exist and the user must belong to it. Only then is request.slug set, so a
    // handler of a route that needs no slug finds it empty when the header was wrong.
    const bool slugValid = companies.contains(slug) && user.companies.contains(slug);
    if (slugValid)
        request.slug = slug;
    const auto slugRefused = [&] {
        if (slug.isEmpty())
            return Reply::error(403, QStringLiteral("The slug header is missing: send the slug of one of "
                                                    "this user's companies (%1)")
                                         .arg(user.companies.join(QStringLiteral(", "))));
        return Reply::error(403, QStringLiteral("The slug with value %1 is not valid").arg(slug));
    };

    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
        if (!it->method.isEmpty() && it->method.compare(request.method, Qt::CaseInsensitive) != 0)
            continue;
        const QRegularExpressionMatch match = it->pattern.match(path);
        if (!match.hasMatch())
            continue;
        // The newest matching route decides: if it needs a slug and there is none, the request is
        // refused and no older route is tried.
        if (it->options.needsSlug && !slugValid)
            return slugRefused();
        request.captures = match.capturedTexts();
        return it->handler(request);
    }
    // Records belong to a company, so the generic code is not reached without a valid slug.
    if (!slugValid)
        return slugRefused();
    return resource(request);
}

// Checks the client header first, then the scheme, then the credentials. From the decoding on,
// each failure gets the same answer, so it does not tell whether the email or the password was
// wrong.
Reply BackOffice::Private::me(const Request &request)
{
    const Reply invalid = Reply::error(401, QStringLiteral("Invalid email or password"));
    const QString client = request.header(QStringLiteral("client"));
    if (client.isEmpty())
        return Reply::error(401, QStringLiteral("The client header is missing: send base64url of "
                                                "\"<client id>:<MMyy><client secret>\""));
    if (!clientHeaderValid(client))
        return Reply::error(401, QStringLiteral("Invalid client"));

    const QString authorization = request.header(QStringLiteral("authorization"));
    const QString expected = QStringLiteral("\"Bearer <base64 of email:password>\"");
    if (authorization.trimmed().isEmpty())
        return Reply::error(401, QStringLiteral("The Authorization header is missing: send %1").arg(expected));
    if (!isBearer(authorization))
        return Reply::error(401, QStringLiteral("Sign-in takes the Bearer scheme%1: send %2")
                                     .arg(wrongScheme(authorization), expected));
    // Decoding stops at the first character that is not Base64, instead of skipping it and
    // carrying on with other credentials.
    const auto decoded = QByteArray::fromBase64Encoding(credentialsOf(authorization).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return invalid;
    const QString credentials = QString::fromUtf8(*decoded);
    // Split at the first colon, so a password may contain colons: "kasir:x:y" gives the name kasir
    // and the password x:y. The test also refuses a text with no colon and one with nothing before
    // it.
    const qsizetype colon = credentials.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return invalid;
    const QString email = credentials.left(colon);
    const QString password = credentials.mid(colon + 1);

    if (email == QLatin1String("refresh_token")) {
        // Taking the grant out uses the token up even if the checks below then refuse it. An
        // unknown token gives an empty grant, which the empty email reveals. The session id is
        // passed on so that the refresh stays in the same session.
        const RefreshGrant grant = refreshTokens.take(password);
        if (grant.email.isEmpty() || !users.contains(grant.email) || sessionEnded(grant.sessionId))
            return invalid;
        return Reply::json(signIn(users[grant.email], grant.sessionId));
    }
    const auto user = users.constFind(email.toLower());
    if (user == users.constEnd() || user->password != password)
        return invalid;
    // Only a sign-in with the password sets the login time; the refresh above and signInAnswer()
    // leave it alone.
    stampLastLogin(*user);
    return Reply::json(signIn(*user));
}

Reply BackOffice::Private::resource(const Request &request)
{
    const QString path = request.path.mid(1);
    // With "products" known, products/42 splits into the collection products and the id 42. A
    // known collection with a slash in its name is taken whole, because the set is asked before
    // the path is split.
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    // A path that is no known collection names a record: its last segment is the id.
    const bool collection = lastSlash < 0 || knownResources.contains(path);
    const QString resource = collection ? path : path.left(lastSlash);
    const QString id = collection ? QString() : path.mid(lastSlash + 1);
    const QString &method = request.method;

    // Only a POST makes a collection; anything else on one nobody declared is a wrong path.
    if (method != QLatin1String("POST") && !knownResources.contains(resource)) {
        return collection ? Reply::error(404, QStringLiteral("Unknown collection %1").arg(path))
                          : Reply::error(404, QStringLiteral("Unknown collection %1 or %2").arg(path, resource));
    }

    if (method == QLatin1String("POST")) {
        const QJsonValue body = request.json();
        if (!body.isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        // Turned into text only for the message of a conflict; insert() works out the id to use by
        // itself.
        const QString givenId = idText(body.toObject().value(QStringLiteral("id")));
        // The whole path names the collection here, and a successful insert makes it known, so
        // later reads of it no longer get a 404. An empty result means the store did not take the
        // record, which is answered as a conflict.
        const auto stored = q->insert(request.slug, path, body.toObject(), request.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A record with id %1 already exists").arg(givenId));
        // 200 rather than 201: the client treats every 2xx alike.
        return Reply::json(*stored);
    }
    if (method == QLatin1String("GET")) {
        if (collection)
            return list(request, request.slug, resource);
        // find() does not look at the "deleted" mark, so a record read by its id is returned after
        // deletion too, with the mark in it.
        const auto doc = q->find(request.slug, resource, id);
        return doc ? Reply::json(*doc) : notFound(QStringLiteral("%1 with id %2").arg(resource, id));
    }
    if (collection)
        return Reply::error(405, QStringLiteral("Method not allowed"));
    // Both methods merge: members the body leaves out keep their stored values, with PUT as well.
    if (method == QLatin1String("PUT") || method == QLatin1String("PATCH")) {
        const QJsonValue body = request.json();
        if (!body.isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        const auto doc = q->update(request.slug, resource, id, body.toObject());
        return doc ? Reply::json(*doc) : notFound(QStringLiteral("%1 with id %2").arg(resource, id));
    }
    if (method == QLatin1String("DELETE")) {
        // A record that is missing and one already deleted give the same 404, so a repeated DELETE
        // does not succeed twice.
        if (!q->remove(request.slug, resource, id))
            return notFound(QStringLiteral("%1 with id %2").arg(resource, id));
        return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    }
    return Reply::error(405, QStringLiteral("Method not allowed"));
}

// Keeps the query parts exactly as they were sent and decodes a name only to compare it. From
// "page=2&per_page=5&search=a%20b" the link to page 3 ends in "per_page=5&search=a%20b&page=3".
QString BackOffice::Private::pageUrl(const Request &request, int page) const
{
    QStringList parts;
    for (const QString &part : request.rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString key = QUrl::fromPercentEncoding(part.section(QLatin1Char('='), 0, 0).toUtf8());
        if (key != QLatin1String("page"))
            parts.append(part);
    }
    parts.append(QStringLiteral("page=%1").arg(page));
    return q->apiUrlAsAsked(request) + request.path + QLatin1Char('?') + parts.join(QLatin1Char('&'));
}

Reply BackOffice::Private::list(const Request &request, const QString &slug, const QString &resource,
                                const QList<QPair<QString, QString>> &conditions)
{
    // The caller's conditions are added behind the client's own query items and read by the same
    // parser.
    BoListQuery query = parseListQuery(request.query + conditions);
    if (!query.error.isEmpty())
        return Reply::error(400, query.error);
    if (query.skipPagination)
        query.page = 1;
    const BoRecordStore::Page page = store.list(slug, resource, query);
    if (!page.error.isEmpty())
        return Reply::error(500, page.error);

    // Without paging, the whole result is one page as large as its row count.
    const int perPage = query.skipPagination ? page.total : query.perPage;
    // Rounds up: 101 rows at 100 per page give (101 + 99) / 100 = 2 pages. An empty result still
    // counts as one page, so the "last" link stays valid. The sum is made in 64 bits so that a
    // very large page size cannot overflow it.
    const int totalPages = query.skipPagination
                               ? 1
                               : qMax(1, int((qint64(page.total) + perPage - 1) / perPage));
    const QJsonValue null(QJsonValue::Null);
    const QJsonObject head{
        {"count", page.total},
        {"links",
         QJsonObject{{"first", pageUrl(request, 1)},
                     {"last", pageUrl(request, totalPages)},
                     {"next", query.page < totalPages ? QJsonValue(pageUrl(request, query.page + 1)) : null},
                     {"previous", query.page > 1 ? QJsonValue(pageUrl(request, query.page - 1)) : null}}},
        {"page_context",
         QJsonObject{{"page", query.page},
                     {"per_page", perPage},
                     {"total_pages", totalPages},
                     {"total_page", totalPages}}},
    };
    // The stored texts go out as they are; parsing 100 documents only to print them is waste.
    // A list asking for includes gets the references its records hold by id expanded.
    QByteArrayList docs = page.docs;
    // Compared by its beginning, so names such as includes[0] count as well.
    const bool includes = std::any_of(request.query.cbegin(), request.query.cend(), [](const auto &item) {
        return item.first.startsWith(QLatin1String("includes"));
    });
    if (includes) {
        BoReferences references(store, slug);
        for (QByteArray &doc : docs)
            doc = references.expandText(doc);
    }
    QByteArray body = QJsonDocument(head).toJson(QJsonDocument::Compact);
    // The closing brace comes off and the results are added as text before a new one. The head
    // always has members, so the comma is right even when there are no rows.
    body.chop(1);
    body += ",\"results\":[" + docs.join(',') + "]}";
    Reply reply;
    reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    reply.body = body;
    return reply;
}

// ---------------------------------------------------------------------------------------

BackOffice::BackOffice(const QString &databasePath, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, databasePath))
{
    qRegisterMetaType<LoggedRequest>();
    // A database that already holds records brings its collections with it, so they can be read
    // without a POST or seeding first.
    d->knownResources = d->store.resources();
    connect(&d->server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = d->server.nextPendingConnection()) {
            auto *connection = new WireConnection(socket, &d->server);
            connect(connection, &WireConnection::requestReady, this,
                    [this](WireConnection *c, const WireRequest &r) { d->onRequest(c, r); });
        }
    });
    // The built-in routes are registered here, before a caller can add any. As the newest route is
    // tried first, a test can replace any of them by calling route() afterwards, and the order of
    // these calls matters where two patterns fit the same path.
    addStartRoutes(*this);
    addNotificationRoutes(*this);
    addCashierRoutes(*this);
    addHomeRoutes(*this);
    addUserRoutes(*this);
    addSessionRoutes(*this);
    addCompanyRoutes(*this);
    addCompanyFormRoutes(*this);
    addUserManagementRoutes(*this);
    addShiftRoutes(*this);
    addOutletRoutes(*this);
    addCatalogueRoutes(*this);
    addVariantRoutes(*this);
    addProductItemRoutes(*this);
    addBusinessRoutes(*this);
    addSalesRoutes(*this);
    addPromoRoutes(*this);
    addTableRoutes(*this);
    // ---- the bank picker
    addBankRoutes(*this);
    // ---- the digital-payment account
    addDigitalPaymentRoutes(*this);
    // ---- the inventory formulas and the best-products report
    addInventoryRoutes(*this);
    addFormulaRoutes(*this);
    // ---- the sales reports
    addReportSalesRoutes(*this);
    // ---- the data migration's scripted answers
    addMigrationRoutes(*this);
    // ---- the satisfaction survey
    addSurveyRoutes(*this);
}

BackOffice::~BackOffice() = default;

// Fails when the store could not be opened or the port is taken. The server listens on the
// loopback address only; with port 0 the system picks a free one, which port() then tells.
bool BackOffice::listen(quint16 port)
{
    if (!d->store.isOpen())
        return false;
    if (!d->server.listen(QHostAddress::LocalHost, port)) {
        qCWarning(lcBackOffice) << "cannot listen on port" << port << d->server.errorString();
        return false;
    }
    return true;
}

quint16 BackOffice::port() const
{
    return d->server.serverPort();
}

QString BackOffice::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString BackOffice::apiUrl() const
{
    return baseUrl() + ApiPrefix;
}

// Links in an answer use the host the client itself addressed, so following them leads back the
// same way; without a Host header they use the server's own address.
QString BackOffice::apiUrlAsAsked(const Request &request) const
{
    const QString host = request.header(QStringLiteral("host"));
    return host.isEmpty() ? apiUrl() : QStringLiteral("http://") + host + ApiPrefix;
}

void BackOffice::setClientId(const QString &id) { d->clientId = id; }
QString BackOffice::clientId() const { return d->clientId; }
void BackOffice::setClientSecret(const QString &secret) { d->clientSecret = secret; }
QString BackOffice::clientSecret() const { return d->clientSecret; }
void BackOffice::setClock(Clock clock) { d->clock = std::move(clock); }

// All expiry checks and stamps take their time from here, so a clock set by a test moves sessions
// and records alike.
QDateTime BackOffice::now() const
{
    return d->clock ? d->clock() : QDateTime::currentDateTimeUtc();
}

// The order matters: companies and users come first, because each record inserted afterwards is
// stamped with a user of its company, and the memberships need both. Calling it again adds to what
// is there and replaces companies and users with the same key.
void BackOffice::seed(const QJsonObject &fixture)
{
    for (const QJsonValue &v : fixture.value(QStringLiteral("companies")).toArray()) {
        const QJsonObject company = v.toObject();
        const QString slug = company.value(QStringLiteral("slug")).toString();
        if (!slug.isEmpty())
            d->companies.insert(slug, company);
    }
    for (const QJsonValue &v : fixture.value(QStringLiteral("users")).toArray()) {
        const QJsonObject o = v.toObject();
        User user;
        user.email = o.value(QStringLiteral("email")).toString();
        if (user.email.isEmpty())
            continue;
        user.id = idText(o.value(QStringLiteral("id")));
        if (user.id.isEmpty())
            user.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        user.password = o.value(QStringLiteral("password")).toString();
        user.firstName = o.value(QStringLiteral("first_name")).toString();
        user.lastName = o.value(QStringLiteral("last_name")).toString();
        // Without a username, the part of the email before the @ is used.
        user.username = o.value(QStringLiteral("username")).toString(user.email.section(QLatin1Char('@'), 0, 0));
        user.mobilePhone = o.value(QStringLiteral("mobile_phone")).toString();
        user.isAdmin = o.value(QStringLiteral("is_admin")).toBool();
        for (const QJsonValue &slug : o.value(QStringLiteral("companies")).toArray())
            user.companies.append(slug.toString());
        const QString key = user.email.toLower();
        // A user seeded again is replaced but keeps its place, so the first user of a company
        // stays the same.
        if (!d->users.contains(key))
            d->userOrder.append(key);
        d->users.insert(key, user);
    }
    const QJsonObject data = fixture.value(QStringLiteral("data")).toObject();
    // All records go into the store between one begin() and one commit(), instead of each on its
    // own.
    d->store.begin();
    for (auto company = data.begin(); company != data.end(); ++company) {
        const QJsonObject resources = company.value().toObject();
        for (auto resource = resources.begin(); resource != resources.end(); ++resource) {
            // Made known even when its list is empty, so that reading it gives an empty page and
            // not a 404.
            d->knownResources.insert(resource.key());
            for (const QJsonValue &doc : resource.value().toArray())
                insert(company.key(), resource.key(), doc.toObject());
        }
    }
    d->store.commit();
    d->addMemberships();
}

// Returns false when the user or the company is unknown. Adding a member twice changes nothing:
// the slug is added once, and addMemberships() makes only the records that do not exist yet.
bool BackOffice::addMember(const QString &email, const QString &slug)
{
    auto user = d->users.find(email.toLower());
    if (user == d->users.end() || !d->companies.contains(slug))
        return false;
    if (!user->companies.contains(slug))
        user->companies.append(slug);
    d->addMemberships();
    return true;
}

bool BackOffice::seedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcBackOffice) << "cannot read" << path << file.errorString();
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Covers both a text that does not parse and valid JSON that is an array. Nothing has been
    // seeded at this point.
    if (!doc.isObject()) {
        qCWarning(lcBackOffice) << "not a fixture:" << path << error.errorString();
        return false;
    }
    seed(doc.object());
    return true;
}

// When the fixture cannot be read, the sales and product forms are left out, but the shift history
// has already been added.
bool BackOffice::loadDemoData()
{
    addDemoShiftHistory(*this);
    if (!seedFile(QStringLiteral(":/backoffice/demo.json")))
        return false;
    addDemoSales(*this);
    addDemoProductForms(*this);
    return true;
}

// An unknown email gives an empty text, because signInAnswer() then returns an empty object.
QString BackOffice::issueToken(const QString &email)
{
    return signInAnswer(email).value(QStringLiteral("access_token")).toString();
}

// Opens a real session as /me does, but asks for neither the password nor the client header.
QJsonObject BackOffice::signInAnswer(const QString &email)
{
    const auto user = d->users.constFind(email.toLower());
    if (user == d->users.constEnd())
        return {};
    return d->signIn(*user);
}

bool BackOffice::hasUser(const QString &email) const
{
    return d->users.contains(email.toLower());
}

bool BackOffice::hasCompany(const QString &slug) const
{
    return d->companies.contains(slug);
}

// Adds a route for POST /sales_invoices that is tried before the ones registered so far. It
// compares the new number with each held invoice of the company and answers 422 on a match, before
// anything is stored.
void BackOffice::refuseUsedSaleNumbers()
{
    route(QStringLiteral("POST"), QStringLiteral("/sales_invoices"), [this](const Request &r) {
        const QJsonObject doc = r.json().toObject();
        const QString number = doc.value(QStringLiteral("number")).toString();
        for (const QJsonObject &held : records(r.slug, QStringLiteral("sales_invoices"))) {
            if (held.value(QStringLiteral("number")).toString() == number)
                return Reply::error(422, QStringLiteral("The number %1 has already been used").arg(number),
                                    QJsonObject{{QStringLiteral("message"),
                                                 QJsonArray{QStringLiteral("message.ref_number_being_used")}}});
        }
        return Reply::json(withReferences(r.slug, *insert(r.slug, QStringLiteral("sales_invoices"), doc, r.userEmail)));
    });
}

QJsonObject BackOffice::withReferences(const QString &slug, const QJsonObject &doc) const
{
    BoReferences references(d->store, slug);
    return references.expand(doc);
}

// The pattern is anchored at both ends, so /sales does not also catch /sales/1; captured groups
// reach the handler through the request. A route added later wins over earlier ones that fit the
// same path.
void BackOffice::route(const QString &method, const QString &pathPattern, Handler handler,
                       RouteOptions options)
{
    d->routes.append(RouteEntry{method, QRegularExpression(QRegularExpression::anchoredPattern(pathPattern)),
                      std::move(handler), options});
}

std::optional<QJsonObject> BackOffice::insert(const QString &slug, const QString &resource,
                                              QJsonObject doc, const QString &userEmail)
{
    // The id in the document keeps its JSON type while the store is given the text: a numeric 42
    // stays a number in the record and is looked up as "42".
    QString id = idText(doc.value(QStringLiteral("id")));
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        doc.insert(QStringLiteral("id"), id);
    }
    const QString time = d->nextStamp();
    // The created and updated stamps are the server's own: whatever the document brought under
    // these names is replaced, and a "deleted" mark is dropped, so a new record cannot start out
    // deleted.
    doc.insert(QStringLiteral("created"),
               QJsonObject{{"time", time}, {"user", d->stampUser(slug, userEmail)}});
    doc.insert(QStringLiteral("updated"), QJsonObject{{"time", time}});
    doc.remove(QStringLiteral("deleted"));
    if (!d->store.insert(slug, resource, id, doc))
        return std::nullopt;
    d->knownResources.insert(resource);
    return doc;
}

// Stores the document exactly as given, for records that bring their own times. It needs an id,
// makes none itself and does not move the rising stamp on.
bool BackOffice::insertStamped(const QString &slug, const QString &resource, const QJsonObject &doc)
{
    const QString id = idText(doc.value(QStringLiteral("id")));
    if (id.isEmpty() || !d->store.insert(slug, resource, id, doc))
        return false;
    d->knownResources.insert(resource);
    return true;
}

std::optional<QJsonObject> BackOffice::update(const QString &slug, const QString &resource,
                                              const QString &id, const QJsonObject &fields)
{
    std::optional<QJsonObject> doc = d->store.find(slug, resource, id);
    // A deleted record counts as missing, so it can be neither changed nor brought back this way.
    if (!doc || doc->contains(QStringLiteral("deleted")))
        return std::nullopt;
    static const QStringList serverOwned = {QStringLiteral("id"), QStringLiteral("created"),
                                            QStringLiteral("updated"), QStringLiteral("deleted")};
    // Merges the top level only: a nested object in the fields replaces the stored one as a whole.
    // The server's own members are skipped without an error, so a client may send back a complete
    // record.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!serverOwned.contains(it.key()))
            doc->insert(it.key(), it.value());
    }
    // The stamp moves even when no field changed.
    doc->insert(QStringLiteral("updated"), QJsonObject{{"time", d->nextStamp()}});
    if (!d->store.replace(slug, resource, id, *doc))
        return std::nullopt;
    return doc;
}

// Marks the record with a deletion time and keeps it in the store, which is why find() still
// returns it and records() can include it. The "updated" stamp is left as it was.
bool BackOffice::remove(const QString &slug, const QString &resource, const QString &id)
{
    std::optional<QJsonObject> doc = d->store.find(slug, resource, id);
    if (!doc || doc->contains(QStringLiteral("deleted")))
        return false;
    doc->insert(QStringLiteral("deleted"), QJsonObject{{"time", d->nextStamp()}});
    return d->store.replace(slug, resource, id, *doc);
}

std::optional<QJsonObject> BackOffice::find(const QString &slug, const QString &resource,
                                            const QString &id) const
{
    return d->store.find(slug, resource, id);
}

QList<QJsonObject> BackOffice::records(const QString &slug, const QString &resource,
                                       bool includeDeleted) const
{
    return d->store.all(slug, resource, includeDeleted);
}

int BackOffice::count(const QString &slug, const QString &resource, bool includeDeleted) const
{
    return d->store.count(slug, resource, includeDeleted);
}

void BackOffice::addFault(const QString &method, const QString &pathRegex, Fault fault)
{
    // Zero must not get into the list: takeFault() only counts down from numbers above zero, so
    // such an entry would never be used up.
    if (fault.times == 0)
        return;
    d->faults.append(FaultEntry{method, anchored(pathRegex), fault});
}

// Ends both listed and random faults for the requests to come. Answers already held or delayed are
// still due.
void BackOffice::clearFaults()
{
    d->faults.clear();
    d->chaos.enabled = false;
}

int BackOffice::releaseHeld()
{
    // The list is emptied before the answers run, because whoever listens to their signals may
    // cause new requests. An answer held meanwhile goes into the fresh list and waits for the next
    // call.
    const QList<std::function<void()>> answers = std::exchange(d->heldAnswers, {});
    for (const std::function<void()> &answer : answers)
        answer();
    // Counts the answers run, including those whose client had already gone.
    return int(answers.size());
}

// Starts the generator afresh from the seed, so a run can be repeated. A probability of 0 or less
// switches the random faults off; an empty path pattern covers every path.
void BackOffice::setChaos(quint32 seed, double probability, const QString &pathRegex, bool badLists)
{
    d->chaos.badLists = badLists;
    d->chaos.enabled = probability > 0;
    d->chaos.random = QRandomGenerator(seed);
    d->chaos.probability = probability;
    d->chaos.pattern = anchored(pathRegex);
}

Reply BackOffice::listPage(const Request &request, const QString &slug, const QString &resource,
                          const QList<QPair<QString, QString>> &conditions)
{
    return d->list(request, slug, resource, conditions);
}

// Pages rows the caller has already put together; apart from page and per_page, nothing in the
// query filters or sorts them.
Reply BackOffice::rowsPage(const Request &request, const QList<QJsonObject> &rows) const
{
    // The same request for another page: every query item but "page" kept as sent.
    const auto address = [&](int page) {
        QStringList parts;
        for (const QString &part : request.rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            if (QUrl::fromPercentEncoding(part.section(QLatin1Char('='), 0, 0).toUtf8()) != u"page")
                parts.append(part);
        }
        parts.append(QStringLiteral("page=%1").arg(page));
        return apiUrlAsAsked(request) + request.path + QLatin1Char('?') + parts.join(QLatin1Char('&'));
    };
    // A text that is no number reads as 0 and is raised to 1, which also keeps the division below
    // from dividing by zero.
    const int perPage = qMax(1, request.value(QStringLiteral("per_page"), QStringLiteral("10")).toInt());
    const int page = qMax(1, request.value(QStringLiteral("page"), QStringLiteral("1")).toInt());
    const int total = int(rows.size());
    const int totalPages = qMax(1, (total + perPage - 1) / perPage);
    QJsonArray results;
    // With 25 rows at 10 per page, page 3 covers the indexes 20 to 24. A page past the end starts
    // beyond the last row, so its results are empty while count and links are still given.
    for (int i = (page - 1) * perPage; i < qMin(total, page * perPage); ++i)
        results.append(rows.at(i));
    const QJsonValue null(QJsonValue::Null);
    return Reply::json(QJsonObject{
        {"count", total},
        {"links", QJsonObject{{"first", address(1)},
                              {"last", address(totalPages)},
                              {"next", page < totalPages ? QJsonValue(address(page + 1)) : null},
                              {"previous", page > 1 ? QJsonValue(address(page - 1)) : null}}},
        {"page_context", QJsonObject{{"page", page}, {"per_page", perPage}, {"total_page", totalPages}}},
        {"results", results}});
}

QList<LoggedRequest> BackOffice::requests() const
{
    return d->log;
}

void BackOffice::clearRequests()
{
    d->log.clear();
}
