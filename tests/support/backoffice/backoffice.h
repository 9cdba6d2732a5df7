#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// One HTTP request as a special handler sees it.
struct Request
{
    QString method;                        // upper case
    QString path;                          // after /api/v2, percent-decoded, without the query
    QString rawQuery;                      // as sent, still encoded
    QList<QPair<QString, QString>> query;  // decoded items in the order sent ('+' stays '+')
    QMap<QString, QString> headers;        // lower-case names
    QByteArray body;
    QString slug;                          // the company, once authorised
    QString userEmail;                     // the signed-in user, once authorised
    QStringList captures;                  // the route's captures; [0] is the whole path

    QString value(const QString &name, const QString &defaultValue = QString()) const;
    bool hasValue(const QString &name) const;
    QString header(const QString &name) const;
    QJsonValue json() const;               // undefined when the body is not JSON
};

struct Reply
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;  // Content-Length and Connection are added
    QByteArray body;

    static Reply json(const QJsonValue &value, int status = 200);
    // {"error": {"code": status, "message": message, "detail": detail}}
    static Reply error(int status, const QString &message, const QJsonObject &detail = {});
};

struct RouteOptions
{
    bool needsSlug = true;  // false: a signed-in user is enough, the slug header may be absent
    bool isPublic = false;  // true: answered without a session (files such as pictures)
};

struct Fault
{
    int times = 1;       // matching requests it applies to; -1 = forever
    int status = 0;      // non-zero: answer this status with `body`, without handling
    QByteArray body = {};
    int delayMs = 0;     // hold the answer (or the drop) this long
    // A drop cuts the connection after the answer's head, before its body. A connection that
    // closes before any byte of an answer makes QNetworkAccessManager quietly send the request
    // again, so the client would never see the fault (and a POST would arrive twice).
    enum Drop { NoDrop, DropBeforeHandling, DropAfterHandling } drop = NoDrop;
    bool malformedBody = false;  // handle, then answer 200 with a cut-off JSON body
    // Handle, then answer 200 with a JSON object that is no usable list page.
    enum BadList {
        GoodList,
        EmptyObject,     // {}
        ResultsNull,     // "results": null
        ResultsText,     // "results": "abc"
        ErrorObject,     // {"error": {...}}
        ResultsNumbers,  // "results": [1, 2, 3]
        NextNumber,      // links.next a number
        TotalPagesText,  // page_context.total_pages a text
    } badList = GoodList;
    static constexpr int kBadListKinds = 7;
    QString queryPattern = {};  // non-empty: applies only when the raw query matches (unanchored)
    // Non-empty: handle (the write is stored), then answer 200 with this body instead of the record.
    QByteArray bodyAfterHandling = {};
    bool held = false;  // handle now, keep the answer until releaseHeld(), so answers can come back out of order
    QList<QPair<QByteArray, QByteArray>> headers = {};  // sent with `status` (a redirect's Location)
};

struct LoggedRequest
{
    QString method;
    QString path;                    // after /api/v2 for API paths, else the whole path
    QString query;                   // raw
    QString target;                  // the whole path and query as sent, still encoded
    QMap<QString, QString> headers;  // lower-case names
    QByteArray body;
    int status = 0;                  // the status answered; 0 when the connection was dropped

    QJsonValue json() const;
};
Q_DECLARE_METATYPE(LoggedRequest)

// Stand-in back office: an HTTP/1.1 server on 127.0.0.1 speaking the API the client uses,
// backed by SQLite, with switches to make it slow, wrong or unreachable on purpose.
// Runs entirely on the thread that owns it; nothing blocks.
class BackOffice : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<Reply(const Request &)>;
    using Clock = std::function<QDateTime()>;

    // databasePath empty: in-memory database.
    explicit BackOffice(const QString &databasePath = QString(), QObject *parent = nullptr);
    ~BackOffice() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    QString baseUrl() const;  // http://127.0.0.1:PORT
    QString apiUrl() const;   // baseUrl() + "/api/v2"
    // The API's address as the request reached it (its Host), for the links of an answer: a client
    // behind a forwarder follows them back the way it came.
    QString apiUrlAsAsked(const Request &request) const;

    void setClientId(const QString &id);
    QString clientId() const;
    void setClientSecret(const QString &secret);
    QString clientSecret() const;

    // Source of "now" for stamps, token expiry and the client header; empty = system clock.
    void setClock(Clock clock);
    QDateTime now() const;

    // {"companies": [...], "users": [...], "data": {"<slug>": {"<resource>": [docs]}}}.
    // Records whose id is already stored are skipped; an empty array still makes the
    // resource a known collection. Listing a collection nobody seeded, inserted into or
    // posted to answers 404, so a client asking for a list it expects empty needs the
    // fixture to declare it.
    void seed(const QJsonObject &fixture);
    bool seedFile(const QString &path);
    bool loadDemoData();

    // Signs the user in without /me; empty when the email is unknown.
    QString issueToken(const QString &email);
    // The same, answering what /me answers (tokens, "user_session", ...); empty for an unknown e-mail.
    QJsonObject signInAnswer(const QString &email);
    // Whether a user with this e-mail (in any case) can sign in.
    bool hasUser(const QString &email) const;
    bool hasCompany(const QString &slug) const;
    // Makes the user a member of a seeded company, as "/user_companies" then lists it.
    bool addMember(const QString &email, const QString &slug);

    // Special handler for method ("" = any) and a regex anchored on the path after /api/v2.
    // Routes win over generic resource handling; the latest registered wins among routes.
    void route(const QString &method, const QString &pathPattern, Handler handler,
               RouteOptions options = {});
    // As the sales API does: a POST of a sale under a number the company already holds is refused
    // ("has already been used", "message.ref_number_being_used").
    void refuseUsedSaleNumbers();

    // Answers request as one page of a collection of company slug ("" for records of no company,
    // such as the memberships of "/user_companies"), as the generic list handling does: the
    // request's query, then the conditions (decoded query items) that the caller adds.
    Reply listPage(const Request &request, const QString &slug, const QString &resource,
                   const QList<QPair<QString, QString>> &conditions = {});
    // Answers request as one page of rows the route computed itself (its "page" and "per_page", ten
    // a page by default), with the links and page context of a stored collection's page.
    Reply rowsPage(const Request &request, const QList<QJsonObject> &rows) const;

    // The store, as the generic handling uses it. Stamps come from now().
    // insert: nullopt when doc["id"] is already taken in that resource.
    std::optional<QJsonObject> insert(const QString &slug, const QString &resource,
                                      QJsonObject doc, const QString &userEmail = QString());
    // Stores doc as it stands, its "created" and "updated" stamps included (history made up for
    // the demo); false when its id is missing or taken.
    bool insertStamped(const QString &slug, const QString &resource, const QJsonObject &doc);
    // Merges the top-level keys of fields; nullopt when missing or deleted.
    std::optional<QJsonObject> update(const QString &slug, const QString &resource,
                                      const QString &id, const QJsonObject &fields);
    // Stamps "deleted"; false when missing or already deleted.
    bool remove(const QString &slug, const QString &resource, const QString &id);
    std::optional<QJsonObject> find(const QString &slug, const QString &resource,
                                    const QString &id) const;
    // The document as a list asking for includes shows it: the records it names by id in full.
    QJsonObject withReferences(const QString &slug, const QJsonObject &doc) const;
    QList<QJsonObject> records(const QString &slug, const QString &resource,
                               bool includeDeleted = false) const;
    int count(const QString &slug, const QString &resource, bool includeDeleted = false) const;

    // Faults apply to method ("" = any) and a regex anchored on the logged path ("" = any).
    // The first added fault with times left wins; chaos only acts when none matched.
    void addFault(const QString &method, const QString &pathRegex, Fault fault);
    void clearFaults();  // also ends chaos
    // Sends the held answers in the order their requests came; returns how many went.
    int releaseHeld();
    // With the given probability, a matching request gets one of: drop before handling,
    // drop after handling, 50-300 ms delay, 500, malformed body, and with badLists also a
    // 200 answer that is no usable list page. Same seed, same choices.
    void setChaos(quint32 seed, double probability, const QString &pathRegex = QString(), bool badLists = false);

    QList<LoggedRequest> requests() const;
    void clearRequests();

signals:
    void requestReceived(const LoggedRequest &request);
    // Once the answer has gone out (status 0: cut, or the client left first), with the time
    // from the request's arrival, delays included.
    void requestAnswered(const LoggedRequest &request, qint64 elapsedNs);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The start routing's calls: role records by e-mail and the invoice numbering switch.
void addStartRoutes(BackOffice &office);
// The notification service under /notification-service (its base is apiUrl() + that prefix),
// with a seeded inbox for the device "seed-player".
void addNotificationRoutes(BackOffice &office);
// The shift resource: one shift by id, with a closed shift to show.
void addCashierRoutes(BackOffice &office);
// The current shift, opening and closing one (shiftroutes.cpp).
void addShiftRoutes(BackOffice &office);
// The demo company's closed shifts of the last ten days by the office's clock (shifthistorydemo.cpp).
void addDemoShiftHistory(BackOffice &office);
// The company picture that the company setting "image_url" points to (homeroutes.cpp).
void addHomeRoutes(BackOffice &office);
// The account calls (userroutes.cpp): the company's users and profile updates, photos, the e-mail
// check, registration, password reset, the language update and the user's companies.
void addUserRoutes(BackOffice &office);
// The sign-in sessions: each sign-in keeps one record of no company here, a refresh keeps its
// session, and the tokens of an ended (deleted) session are refused.
inline const QString BoSessionsOwner = QStringLiteral("~public");
inline const QString BoSessions = QStringLiteral("user_sessions");
// The sessions of a company's users, paged as any list, and ending one (sessionroutes.cpp).
void addSessionRoutes(BackOffice &office);
// The currency of that id as "/currencies/<id>" answers it (a test's own record first); empty
// when none is known.
QJsonObject currencyRecord(const BackOffice &office, const QString &id);
// The company calls (companyroutes.cpp): one membership by id, the company settings by key, the
// store profiles, the currencies and the demo company's picture.
void addCompanyRoutes(BackOffice &office);
// The create-company form's calls (companyformroutes.cpp): a new company with one outlet for the
// signed-in user.
void addCompanyFormRoutes(BackOffice &office);
// The company's users and roles (usermanagementroutes.cpp): inviting, changing and deleting a user,
// and the role list ("/user_roles", camelCase, kept in "roles").
void addUserManagementRoutes(BackOffice &office);
// The outlet calls (outletroutes.cpp): creating and saving an outlet, refusing one without a name or
// with extras that are not key/value texts.
void addOutletRoutes(BackOffice &office);
// The catalogue calls (catalogueroutes.cpp): the entry list limited to a warehouse, creating and
// saving an entry (a name needed, codes unique), imported items, an item's stock by warehouse (the
// catalogue's own figures when no stock rows are seeded) and deleting a picture.
void addCatalogueRoutes(BackOffice &office);
// Variant types: new options get ids on a creation and an edit.
void addVariantRoutes(BackOffice &office);
// The sellable items of catalogue entries (productitemroutes.cpp): deleting one item, and the
// "product_prices" rows that follow the items' multiple prices of each catalogue write.
void addProductItemRoutes(BackOffice &office);
// Every multiple price of the entry's items with an id.
QJsonObject withPriceIds(QJsonObject entry);
// The entry's items' multiple prices as "product_prices" rows; rows an item no longer has go.
void followCataloguePrices(BackOffice &office, const QString &slug, const QJsonObject &entry);
// The demo company's product with four variations (one with multiple prices) and its product
// without variants with two multiple prices (productformdemo.cpp).
void addDemoProductForms(BackOffice &office);
// The business types (businessroutes.cpp): records of no company, seeded under the data key
// "~public", answered without a session.
void addBusinessRoutes(BackOffice &office);
void addSalesRoutes(BackOffice &office);
// The promotions (promoroutes.cpp): the list with its page and filters, one promotion, creating one
// (a name needed), editing and deleting one (each with the client's "reason").
void addPromoRoutes(BackOffice &office);
// The floors (a table_count of their active tables when none is stored) and the dine-in tables
// (tableroutes.cpp).
void addTableRoutes(BackOffice &office);
// ---- the bank picker
// The global bank list (bankroutes.cpp): search over name and code, sort and pages; demo banks from
// fixtures/banks.json unless the fixture seeds its own under "~public".
void addBankRoutes(BackOffice &office);
// ---- the digital-payment account (digitalpaymentroutes.cpp): the account list, creating one and
// changing its withdrawal bank account (with the client's "reason"), withdrawals from its balance,
// the balance summary and the paged movements; the demo accounts from fixtures/digitalpayments.json.
void addDigitalPaymentRoutes(BackOffice &office);
// ---- the inventory formulas (with their "finish_goods[product.id]" filter, creation and edit) and
// the best-products report of an outlet and period, worked out from the stored approved sales
// (inventoryroutes.cpp).
void addInventoryRoutes(BackOffice &office);
// ---- the items a recipe can be made of (formularoutes.cpp): GET "/products" lists the items posted
// alone as any collection; a company with none gets its catalogue entries' items (packages aside),
// searched by "search[name,code]", by name, paged.
void addFormulaRoutes(BackOffice &office);
// ---- the sales reports (reportsalesroutes.cpp): the totals of approved sales and the products
// sold of an outlet and date range, computed from the stored sales; and approved demo sales of the
// last 45 days for the demo company (a fixed seed, relative to the office's clock).
void addReportSalesRoutes(BackOffice &office);
void addDemoSales(BackOffice &office);
// ---- the data migration (migrationroutes.cpp): the company's scripted answers to POST "/migration",
// kept under BoMigrationAnswers as {"id": "1", "answer": {...}} or {"id", "status", "message"} for an
// error (used in the order of the numbers, each once; an answer {} has no version); with none left,
// {"version": {"current": 1, "last": 1}}.
// The demo scripts them with a fixture (tests/support/fixtures/migration-demo.json).
inline const QString BoMigrationAnswers = QStringLiteral("migration_answers");
void addMigrationRoutes(BackOffice &office);
// ---- the satisfaction-survey service under /survey-service (its base is apiUrl() + that prefix):
// the answers of a user for a product, and a new answer (surveyroutes.cpp). Taken without a session.
void addSurveyRoutes(BackOffice &office);
// An answer of each demo user, so the demo does not ask (the demo's POS_DEMO_SURVEY=1 leaves them out).
void addDemoSurveyAnswers(BackOffice &office);
