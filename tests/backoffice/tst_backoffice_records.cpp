// Records of the stand-in back office over HTTP: create/read/update/delete with their stamps,
// and the list conventions (paging, search, sorting, filters, change filters).

#include "backoffice.h"
#include "listquery.h"
#include "testclient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <QUuid>

namespace {

// The client works in this company unless a test switches its slug. Branch belongs to the same
// owner but has no seeded data.
const QString Slug = QStringLiteral("kopi-kita");
const QString Branch = QStringLiteral("kopi-kita-cabang");
const QString OwnerEmail = QStringLiteral("owner@kopikita.test");

// Malformed text is not reported: it gives an empty object, and the tests then fail for want of
// data.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// The expected lists in listQuery_data are worked out from these six products, so a change here
// means checking those rows again. The differences are deliberate test material: is_active appears
// as true, false, 1, "true" and not at all, p6 has no stock, some lack a status, and "roti Keju"
// starts in lower case. The last two collections are empty and have a slash in their names.
QJsonObject fixture()
{
    return parse(R"({
        "companies": [{"slug": "kopi-kita", "name": "Kopi Kita"},
                      {"slug": "kopi-kita-cabang", "name": "Kopi Kita Cabang"}],
        "users": [{"email": "owner@kopikita.test", "password": "x", "first_name": "Dewi",
                   "last_name": "Kusuma", "companies": ["kopi-kita", "kopi-kita-cabang"]}],
        "data": {"kopi-kita": {
            "products": [
                {"id": "p1", "code": "P1", "name": "Kopi Susu", "price": 18000, "is_active": true,
                 "stock": 5, "status": "on_process", "category": {"id": "c-kopi", "name": "Kopi"}},
                {"id": "p2", "code": "P2", "name": "Kopi Hitam", "price": 12000, "is_active": false,
                 "stock": 0, "status": "done", "category": {"id": "c-kopi", "name": "Kopi"}},
                {"id": "p3", "code": "P3", "name": "Teh Manis", "price": 8000, "is_active": true,
                 "stock": 12, "status": "on_process", "category": {"id": "c-teh", "name": "Teh"}},
                {"id": "p4", "code": "P4", "name": "Roti Bakar", "price": 20000, "is_active": 1,
                 "stock": 3, "category": {"id": "c-makan", "name": "Makanan"}},
                {"id": "p5", "code": "P5", "name": "roti Keju", "price": 15000, "is_active": "true",
                 "stock": 7, "category": {"id": "c-makan", "name": "Makanan"}},
                {"id": "p6", "code": "P6", "name": "Air Mineral", "price": 4000,
                 "category": {"id": "c-minum", "name": "Minuman"}}
            ],
            "vemo/product_catalogs": [],
            "reference_numbers/sales_invoices": []
        }}
    })");
}

// The text should carry its zone, such as Z; without one Qt reads it as local time and the result
// would depend on the machine.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// Reads one field from each record in order. Numbers become text, and a missing field gives an
// empty string, so the list keeps one entry per record.
QStringList field(const QJsonArray &docs, const QString &name)
{
    QStringList out;
    for (const QJsonValue &doc : docs)
        out.append(doc.toObject().value(name).toVariant().toString());
    return out;
}

} // namespace

// Every test starts from a newly seeded office at 08:00 on a clock that moves when the test moves
// it. Most go through the client; some insert or read records directly on the office to set up or
// check state without HTTP.
class TestBackOfficeRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void crudRoundTrip();
    void stampsStrictlyIncrease();
    void postedIdsAndNestedResources();
    void companiesAreSeparate();
    void collectionsBecomeKnown_data();
    void collectionsBecomeKnown();
    void badRequests_data();
    void badRequests();

    void paging_data();
    void paging();
    void followLinks();
    void listQuery_data();
    void listQuery();
    void likePatterns_data();
    void likePatterns();
    void queryDecoding_data();
    void queryDecoding();
    void changeFilters_data();
    void changeFilters();

    void demoData();
    void twentyThousandRecords();

private:
    void setTime(const QString &iso);

    std::unique_ptr<BackOffice> m_bo;
    std::unique_ptr<TestClient> m_client;
    // The office's clock. Assigning it changes the server's time at once but leaves the client's
    // token as it was, which matters once an hour has passed; setTime renews both.
    QDateTime m_now;
};

void TestBackOfficeRecords::init()
{
    m_now = utc(QStringLiteral("2024-05-01T08:00:00Z"));
    m_bo = std::make_unique<BackOffice>();
    // Reads m_now on each call instead of copying it. It is installed before seed, so records
    // stamped during seeding already use the test's time.
    m_bo->setClock([this] { return m_now; });
    m_bo->seed(fixture());
    QVERIFY(m_bo->listen());
    m_client = std::make_unique<TestClient>(m_bo.get());
    m_client->token = m_bo->issueToken(OwnerEmail);
    m_client->slug = Slug;
}

void TestBackOfficeRecords::cleanup()
{
    // The client points at the office, so it must go first.
    m_client.reset();
    m_bo.reset();
}

// Moves the clock and signs in again, since tokens live for an hour of that clock.
void TestBackOfficeRecords::setTime(const QString &iso)
{
    m_now = utc(iso);
    m_client->token = m_bo->issueToken(OwnerEmail);
}

// Follows one invoice through creation, reading, two kinds of change and deletion. The clock moves
// in known steps, which lets the stamps be compared as exact text, down to the milliseconds and
// the Z.
void TestBackOfficeRecords::crudRoundTrip()
{
    setTime(QStringLiteral("2024-05-01T09:00:00Z"));
    const HttpResult created = m_client->post(QStringLiteral("/sales_invoices"),
                                              {{"number", "INV/0001"}, {"status", "on_process"}, {"total", 55000}});
    QCOMPARE(created.status, 200);
    const QJsonObject doc = created.object();
    const QString id = doc.value("id").toString();
    // No id was posted, so the server makes one, and it must parse as a UUID.
    QVERIFY2(!QUuid::fromString(id).isNull(), qPrintable(id));
    QCOMPARE(doc.value("number").toString(), QStringLiteral("INV/0001"));
    QCOMPARE(doc.value("created").toObject().value("time").toString(), QStringLiteral("2024-05-01T09:00:00.000Z"));
    // The stamp names the user behind the token; the full name is first_name and last_name joined
    // by a space.
    const QJsonObject user = doc.value("created").toObject().value("user").toObject();
    QCOMPARE(user.value("name").toString(), QStringLiteral("Dewi Kusuma"));
    QCOMPARE(user.value("email").toString(), OwnerEmail);
    QVERIFY(!user.value("id").toString().isEmpty());
    QCOMPARE(doc.value("updated").toObject().value("time").toString(), QStringLiteral("2024-05-01T09:00:00.000Z"));
    // A live record lacks the key altogether; it is not there as null.
    QVERIFY(!doc.contains("deleted"));

    const HttpResult read = m_client->get(QStringLiteral("/sales_invoices/") + id);
    QCOMPARE(read.status, 200);
    QCOMPARE(read.object(), doc);

    // Moves the time without a new token, which is still well within its hour.
    m_now = m_now.addSecs(60);
    // PUT merges into the record here rather than replacing it: number survives although the body
    // leaves it out. The id and created sent along are ignored, so a client cannot change a
    // record's identity or origin.
    const HttpResult put = m_client->put(QStringLiteral("/sales_invoices/") + id,
                                         {{"status", "paid"}, {"id", "other"}, {"created", QJsonObject{{"time", "x"}}}});
    QCOMPARE(put.status, 200);
    QCOMPARE(put.object().value("status").toString(), QStringLiteral("paid"));
    QCOMPARE(put.object().value("number").toString(), QStringLiteral("INV/0001"));
    QCOMPARE(put.object().value("id").toString(), id);
    QCOMPARE(put.object().value("created"), doc.value("created"));
    // One minute after 09:00; created stayed the same while updated moved.
    QCOMPARE(put.object().value("updated").toObject().value("time").toString(), QStringLiteral("2024-05-01T09:01:00.000Z"));

    const HttpResult patch = m_client->patch(QStringLiteral("/sales_invoices/") + id, {{"note", "lunas"}});
    QCOMPARE(patch.status, 200);
    QCOMPARE(patch.object().value("note").toString(), QStringLiteral("lunas"));
    QCOMPARE(patch.object().value("status").toString(), QStringLiteral("paid"));
    // What PATCH returned must also be what was stored.
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices/") + id).object(), patch.object());

    m_now = m_now.addSecs(60);
    const HttpResult removed = m_client->remove(QStringLiteral("/sales_invoices/") + id);
    QCOMPARE(removed.status, 200);
    QCOMPARE(removed.object(), (QJsonObject{{"code", 200}, {"message", "deleted"}}));

    // Deletion marks the record and keeps it: reading by id still works and shows when it was
    // deleted.
    const QJsonObject gone = m_client->get(QStringLiteral("/sales_invoices/") + id).object();
    QCOMPARE(gone.value("deleted").toObject().value("time").toString(), QStringLiteral("2024-05-01T09:02:00.000Z"));
    // The stored status remains "paid". So status=deleted in the list below is a special word for
    // marked records, not a comparison with this field.
    QCOMPARE(gone.value("status").toString(), QStringLiteral("paid"));
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices")).object().value("count").toInt(), 0);
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices?status=deleted")).object().value("count").toInt(), 1);
    // With true as its third argument, count takes in the deleted record.
    QCOMPARE(m_bo->count(Slug, QStringLiteral("sales_invoices"), true), 1);

    // Although GET still finds the record, a second delete or a change is answered as if it did
    // not exist.
    QCOMPARE(m_client->remove(QStringLiteral("/sales_invoices/") + id).status, 404);
    QCOMPARE(m_client->put(QStringLiteral("/sales_invoices/") + id, {{"status", "void"}}).status, 404);
}

// Clients that ask for changes after the last stamp they saw would miss records if two shared a
// stamp or a later one were smaller. The office must therefore hand out rising stamps even when
// its clock stands still or goes back.
void TestBackOfficeRecords::stampsStrictlyIncrease()
{
    // Half an hour past the start, so the stamps used up by seeding lie behind and the first one
    // here falls exactly on .000.
    m_now = utc(QStringLiteral("2024-05-01T08:30:00Z"));
    QStringList times;
    // The clock does not move in this loop, so the office has to add a millisecond each time:
    // .000, .001, .002.
    for (int i = 0; i < 3; ++i)
        times.append(m_bo->insert(Slug, QStringLiteral("notes"), {{"n", i}})->value("created").toObject().value("time").toString());
    // Now the clock says 07:30, yet the update must get .003, one past the last stamp given.
    m_now = m_now.addSecs(-3600);  // the clock steps back
    const QString id = m_bo->records(Slug, QStringLiteral("notes")).first().value("id").toString();
    times.append(m_bo->update(Slug, QStringLiteral("notes"), id, {{"n", 9}})->value("updated").toObject().value("time").toString());

    QCOMPARE(times, (QStringList{"2024-05-01T08:30:00.000Z", "2024-05-01T08:30:00.001Z",
                                 "2024-05-01T08:30:00.002Z", "2024-05-01T08:30:00.003Z"}));
}

void TestBackOfficeRecords::postedIdsAndNestedResources()
{
    const QString base = QStringLiteral("/reference_numbers/sales_invoices");
    // An id chosen by the client is kept instead of a generated one.
    const HttpResult created = m_client->post(base, {{"id", "ref-1"}, {"prefix", "INV"}});
    QCOMPARE(created.status, 200);
    QCOMPARE(created.object().value("id").toString(), QStringLiteral("ref-1"));
    QCOMPARE(m_client->get(base + "/ref-1").object().value("prefix").toString(), QStringLiteral("INV"));
    // A bare question mark counts as no query at all.
    QCOMPARE(m_client->get(base + "?").object().value("count").toInt(), 1);

    // Posting an id that is taken is a conflict and does not overwrite. The status is repeated in
    // the error body.
    const HttpResult again = m_client->post(base, {{"id", "ref-1"}});
    QCOMPARE(again.status, 409);
    QCOMPARE(again.object().value("error").toObject().value("code").toInt(), 409);

    // A numeric id is found through its text in the path, /77, but comes back as the number it was
    // posted as.
    QCOMPARE(m_client->post(base, {{"id", 77}}).status, 200);
    QCOMPARE(m_client->get(base + "/77").object().value("id"), QJsonValue(77));

    // An empty seeded collection is still a collection, not a record of its parent.
    const HttpResult empty = m_client->get(QStringLiteral("/vemo/product_catalogs"));
    QCOMPARE(empty.status, 200);
    QCOMPARE(empty.object().value("count").toInt(), 0);
}

void TestBackOfficeRecords::companiesAreSeparate()
{
    const QString id = m_client->post(QStringLiteral("/sales_invoices"), {{"number", "INV/0001"}}).object().value("id").toString();
    // Same user and token; the slug header alone selects whose records are seen.
    m_client->slug = Branch;
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices")).object().value("count").toInt(), 0);
    // Knowing another company's record id gives no access to the record from here.
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices/") + id).status, 404);
    QCOMPARE(m_client->get(QStringLiteral("/products")).object().value("count").toInt(), 0);
}

// A collection is known to the whole office as soon as any company has it, even empty. Listing it
// then gives 200 with that company's own count, 0 if it has none; a name nobody has used gives
// 404.
void TestBackOfficeRecords::collectionsBecomeKnown_data()
{
    QTest::addColumn<QString>("how");  // what happened to "notes" before it is listed
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("count");

    QTest::newRow("never mentioned") << "nothing" << 404 << 0;
    QTest::newRow("seeded empty") << "seed" << 200 << 0;
    QTest::newRow("seeded empty for another company") << "seed other" << 200 << 0;
    QTest::newRow("inserted by the test") << "insert" << 200 << 1;
    QTest::newRow("posted by a client") << "post" << 200 << 1;
    QTest::newRow("posted to another company") << "post other" << 200 << 0;
}

void TestBackOfficeRecords::collectionsBecomeKnown()
{
    QFETCH(QString, how);
    QFETCH(int, status);
    QFETCH(int, count);

    // Rows ending in " other" act on the branch, while the listing afterwards is always made for
    // the first company.
    const QString slug = how.endsWith(QStringLiteral(" other")) ? Branch : Slug;
    if (how.startsWith(QStringLiteral("seed")))
        m_bo->seed({{"data", QJsonObject{{slug, QJsonObject{{"notes", QJsonArray()}}}}}});
    else if (how == QStringLiteral("insert"))
        m_bo->insert(slug, QStringLiteral("notes"), {{"text", "hai"}});
    else if (how.startsWith(QStringLiteral("post"))) {
        m_client->slug = slug;
        QCOMPARE(m_client->post(QStringLiteral("/notes"), {{"text", "hai"}}).status, 200);
        // Back to the first company, whose view the rows describe.
        m_client->slug = Slug;
    }

    const HttpResult list = m_client->get(QStringLiteral("/notes?page=1"));
    QCOMPARE(list.status, status);
    if (status == 200) {
        QCOMPARE(list.object().value("count").toInt(), count);
    } else {
        QCOMPARE(list.object().value("error").toObject().value("message").toString(),
                 QStringLiteral("Unknown collection notes"));
        // A path of two parts can be a collection with a slash in its name or a record inside
        // notes, so the message names both readings.
        QCOMPARE(m_client->get(QStringLiteral("/notes/n-1")).object().value("error").toObject().value("message").toString(),
                 QStringLiteral("Unknown collection notes/n-1 or notes"));
    }
}

// The 4xx rows are requests that must be refused; the rows with 200 at the end are sloppy list
// queries that must be tolerated.
void TestBackOfficeRecords::badRequests_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    QTest::newRow("read unknown id") << QByteArray("GET") << "/products/nope" << QByteArray() << 404;
    QTest::newRow("replace unknown id") << QByteArray("PUT") << "/products/nope" << QByteArray("{}") << 404;
    QTest::newRow("patch unknown id") << QByteArray("PATCH") << "/products/nope" << QByteArray("{}") << 404;
    QTest::newRow("delete unknown id") << QByteArray("DELETE") << "/products/nope" << QByteArray() << 404;
    // The collection name itself contains a slash, so its longer form has to be recognised before
    // "nope" is taken as the id.
    QTest::newRow("unknown id in nested resource") << QByteArray("GET") << "/vemo/product_catalogs/nope" << QByteArray() << 404;
    QTest::newRow("post that is not JSON") << QByteArray("POST") << "/products" << QByteArray("{\"name\":") << 400;
    // Valid JSON, but a record has to be an object.
    QTest::newRow("post an array") << QByteArray("POST") << "/products" << QByteArray("[]") << 400;
    // The collection exists but PUT needs an id, hence 405. For an unknown collection, a few rows
    // down, 404 takes precedence over the wrong method.
    QTest::newRow("put on a collection") << QByteArray("PUT") << "/products" << QByteArray("{}") << 405;
    QTest::newRow("list an unknown collection") << QByteArray("GET") << "/nothing?page=1" << QByteArray() << 404;
    QTest::newRow("list an unknown nested collection") << QByteArray("GET") << "/vemo/nothing" << QByteArray() << 404;
    QTest::newRow("put on an unknown collection") << QByteArray("PUT") << "/nothing" << QByteArray("{}") << 404;
    QTest::newRow("delete in an unknown collection") << QByteArray("DELETE") << "/nothing/p1" << QByteArray() << 404;
    // An operator that is not understood is refused instead of being dropped, which would quietly
    // return too many records.
    QTest::newRow("unknown operator") << QByteArray("GET") << "/products?price[$regex]=1" << QByteArray() << 400;
    // Two brackets open and one closes.
    QTest::newRow("unbalanced bracket") << QByteArray("GET") << "/products?isort[deleted[time]=-1" << QByteArray() << 400;
    // From here on the odd parts may not turn into errors: empty field names, a page that is no
    // number, a negative page size, an unknown direction, bare and empty keys.
    QTest::newRow("empty search fields") << QByteArray("GET") << "/products?search[]=kopi" << QByteArray() << 200;
    QTest::newRow("empty sort field") << QByteArray("GET") << "/products?sort[]=1" << QByteArray() << 200;
    QTest::newRow("page not a number") << QByteArray("GET") << "/products?page=abc&per_page=-5" << QByteArray() << 200;
    QTest::newRow("sort direction unknown") << QByteArray("GET") << "/products?sort[name]=sideways" << QByteArray() << 200;
    QTest::newRow("bare key and empty key") << QByteArray("GET") << "/products?is_active&=x&&" << QByteArray() << 200;
}

void TestBackOfficeRecords::badRequests()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);

    const HttpResult r = m_client->send(method, path, body);
    QCOMPARE(r.status, status);
    // Every refusal has the same shape: the status again as code, a message that is not empty, and
    // detail as an object even if there is nothing to add.
    if (status != 200) {
        const QJsonObject error = r.object().value("error").toObject();
        QCOMPARE(error.value("code").toInt(), status);
        QVERIFY(!error.value("message").toString().isEmpty());
        QVERIFY(error.value("detail").isObject());
    }
}

// All rows run over the 25 items that paging() inserts. Page counts round up: 25 at 10 per page
// make 3 pages, at 20 per page 2.
void TestBackOfficeRecords::paging_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("totalPages");
    QTest::addColumn<bool>("hasNext");
    QTest::addColumn<bool>("hasPrevious");

    // Both ends are included: range(21, 25) has five numbers.
    auto range = [](int from, int to) {
        QList<int> out;
        for (int i = from; i <= to; ++i)
            out.append(i);
        return out;
    };
    QTest::newRow("defaults") << "" << range(1, 10) << 1 << 10 << 3 << true << false;
    QTest::newRow("bare question mark") << "?" << range(1, 10) << 1 << 10 << 3 << true << false;
    QTest::newRow("middle page") << "?page=2" << range(11, 20) << 2 << 10 << 3 << true << true;
    QTest::newRow("last page") << "?page=3" << range(21, 25) << 3 << 10 << 3 << false << true;
    QTest::newRow("per page") << "?page=2&per_page=20" << range(21, 25) << 2 << 20 << 2 << false << true;
    QTest::newRow("all on one page") << "?per_page=100" << range(1, 25) << 1 << 100 << 1 << false << false;
    // Skipping pagination overrides the other two parameters: the answer calls itself page 1 and
    // reports the record count, 25, as its page size.
    QTest::newRow("skip pagination") << "?is_skip_pagination=true&per_page=5&page=2" << range(1, 25) << 1 << 25 << 1 << false << false;
    // Asking beyond the last page is no error. The page number is echoed, the results are empty,
    // and there is a previous page but no next one.
    QTest::newRow("past the end") << "?page=9" << QList<int>() << 9 << 10 << 3 << false << true;
}

void TestBackOfficeRecords::paging()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, numbers);
    QFETCH(int, page);
    QFETCH(int, perPage);
    QFETCH(int, totalPages);
    QFETCH(bool, hasNext);
    QFETCH(bool, hasPrevious);

    // Insertion order is also creation order, since stamps strictly increase, and that is the
    // default order of a list.
    for (int n = 1; n <= 25; ++n)
        m_bo->insert(Slug, QStringLiteral("items"), {{"n", n}});

    const QJsonObject list = m_client->get(QStringLiteral("/items") + query).object();
    // count covers all matching records, whatever part of them the page shows.
    QCOMPARE(list.value("count").toInt(), 25);
    QList<int> seen;
    for (const QJsonValue &doc : list.value("results").toArray())
        seen.append(doc.toObject().value("n").toInt());
    QCOMPARE(seen, numbers);

    const QJsonObject context = list.value("page_context").toObject();
    QCOMPARE(context.value("page").toInt(), page);
    QCOMPARE(context.value("per_page").toInt(), perPage);
    // The same figure is expected under two names, total_pages and total_page.
    QCOMPARE(context.value("total_pages").toInt(), totalPages);
    QCOMPARE(context.value("total_page").toInt(), totalPages);

    const QJsonObject links = list.value("links").toObject();
    // The links are absolute, and the question mark is there even when the request had no query.
    QVERIFY(links.value("first").toString().startsWith(m_bo->apiUrl() + "/items?"));
    // page has to be the last parameter of the link for this ending to match.
    QVERIFY(links.value("last").toString().endsWith(QStringLiteral("page=%1").arg(totalPages)));
    QCOMPARE(links.value("next").isString(), hasNext);
    QCOMPARE(links.value("previous").isString(), hasPrevious);
    // A missing key would read as undefined, not null, so this also demands that the key is
    // present.
    QVERIFY(links.value("next").isString() || links.value("next").isNull());
}

// Walks a filtered and sorted list by its next links alone. The page size, sort order and filter
// must survive in each link, or later pages would show other records. Of 1 to 25, 13 numbers are
// odd; at four per page that makes pages of 4, 4, 4 and 1.
void TestBackOfficeRecords::followLinks()
{
    for (int n = 1; n <= 25; ++n)
        m_bo->insert(Slug, QStringLiteral("items"), {{"n", n}, {"odd", n % 2 == 1}});

    QList<int> seen;
    QUrl next(m_bo->apiUrl() + QStringLiteral("/items?per_page=4&sort%5Bn%5D=-1&odd=true"));
    int pages = 0;
    // The limit of ten stops a link that leads in circles. isValid is tested first, so pages is
    // not raised once the links run out and ends at 4.
    while (next.isValid() && pages++ < 10) {
        const QJsonObject list = m_client->sendTo("GET", next).object();
        for (const QJsonValue &doc : list.value("results").toArray())
            seen.append(doc.toObject().value("n").toInt());
        // On the last page next is null, which becomes an empty string and so an invalid URL,
        // ending the loop.
        next = QUrl(list.value("links").toObject().value("next").toString());
    }
    QCOMPARE(seen, (QList<int>{25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1}));
    QCOMPARE(pages, 4);
}

// The rows give product codes in the expected order, so they check sorting as well as filtering.
// Without a sort the products come in the order of the fixture.
void TestBackOfficeRecords::listQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("codes");

    const QStringList all{"P1", "P2", "P3", "P4", "P5", "P6"};
    QTest::newRow("created order by default") << "" << all;
    QTest::newRow("search one field") << "search[name]=kopi" << QStringList{"P1", "P2"};
    QTest::newRow("search ignores case") << "search[name]=KEJU" << QStringList{"P5"};
    // Fields separated by commas are alternatives: no code contains "makan", but the category name
    // Makanan does.
    QTest::newRow("search several fields and a dotted one") << "search[code,category.name]=makan" << QStringList{"P4", "P5"};
    QTest::newRow("search encoded space") << "search[name]=kopi%20susu" << QStringList{"P1"};
    QTest::newRow("search and sort") << "search[name]=roti&sort[price]=1" << QStringList{"P5", "P4"};
    // Prices compare as numbers. As text, 12000 would come before 4000 and P2 would lead instead
    // of P6.
    QTest::newRow("sort numbers ascending") << "sort[price]=1" << QStringList{"P6", "P3", "P2", "P5", "P1", "P4"};
    QTest::newRow("sort numbers descending") << "sort[price]=-1" << QStringList{"P4", "P1", "P5", "P2", "P3", "P6"};
    // With case taken into account, "roti Keju" would land behind "Teh Manis".
    QTest::newRow("sort text ignores case") << "sort[name]=1" << QStringList{"P6", "P2", "P1", "P4", "P5", "P3"};
    // The first key in the query ranks first: categories by name, then within Kopi 18000 before
    // 12000 and within Makanan 20000 before 15000.
    QTest::newRow("isort nested path then sort") << "isort[category][name]=1&sort[price]=-1" << QStringList{"P1", "P2", "P4", "P5", "P6", "P3"};
    QTest::newRow("sort dotted path") << "sort[category.name]=-1&sort[code]=1" << QStringList{"P3", "P6", "P4", "P5", "P1", "P2"};
    QTest::newRow("true matches true, 1 and \"true\"") << "is_active=true" << QStringList{"P1", "P3", "P4", "P5"};
    QTest::newRow("1 matches the same") << "is_active=1" << QStringList{"P1", "P3", "P4", "P5"};
    // P6 has no is_active at all, and a missing field does not count as false.
    QTest::newRow("false") << "is_active=false" << QStringList{"P2"};
    QTest::newRow("bracket path") << "category[id]=c-kopi" << QStringList{"P1", "P2"};
    QTest::newRow("dotted path") << "category.id=c-kopi" << QStringList{"P1", "P2"};
    QTest::newRow("text value") << "status=on_process" << QStringList{"P1", "P3"};
    QTest::newRow("number value") << "price=18000" << QStringList{"P1"};
    // A condition on an unknown field excludes everything; it is not skipped. The includes row
    // shows a key that is skipped.
    QTest::newRow("field nobody has") << "colour=merah" << QStringList{};
    QTest::newRow("includes are ignored") << "includes[category,unit]=true&is_active=true" << QStringList{"P1", "P3", "P4", "P5"};
    // Compared as text, 8000 and 4000 would both be greater than 12000 and bring in P3 and P6.
    QTest::newRow("$gt compares numbers as numbers") << "price[$gt]=12000" << QStringList{"P1", "P4", "P5"};
    // Two conditions on one field both have to hold, and both bounds are included.
    QTest::newRow("$gte with $lte") << "price[$gte]=12000&price[$lte]=18000" << QStringList{"P1", "P2", "P5"};
    // P6 has no stock, and nothing missing is less than or equal to 3. With $ne in the next row
    // the same record stays in, since a missing value does differ from 0.
    QTest::newRow("$lte leaves out records without the field") << "stock[$lte]=3" << QStringList{"P2", "P4"};
    QTest::newRow("$ne keeps records without the field") << "stock[$ne]=0" << QStringList{"P1", "P3", "P4", "P5", "P6"};
    QTest::newRow("$in") << "category.name[$in]=Teh,Minuman" << QStringList{"P3", "P6"};
    // Square brackets around the list are optional and do not become part of the first or last
    // value.
    QTest::newRow("$in bracketed") << "category.name[$in]=[Teh,Minuman]" << QStringList{"P3", "P6"};
    // Decodes to [p4,p1]. The answer keeps the order of the records, not that of the list.
    QTest::newRow("$in bracketed, encoded") << "id[$in]=%5Bp4%2Cp1%5D" << QStringList{"P1", "P4"};
    QTest::newRow("$nin") << "category[name][$nin]=Kopi,Makanan" << QStringList{"P3", "P6"};
    QTest::newRow("$ilike") << "name[$ilike]=ROTI" << QStringList{"P4", "P5"};
}

void TestBackOfficeRecords::listQuery()
{
    QFETCH(QString, query);
    QFETCH(QStringList, codes);

    // All six products fit on one page of 50, so count can be compared with the number of codes.
    // The row without a query leaves a trailing &, which must do no harm.
    const HttpResult r = m_client->get(QStringLiteral("/products?per_page=50&") + query);
    QCOMPARE(r.status, 200);
    const QJsonObject list = r.object();
    QCOMPARE(field(list.value("results").toArray(), QStringLiteral("code")), codes);
    QCOMPARE(list.value("count").toInt(), codes.size());
}

// Patterns follow SQL: % stands for any run of characters, _ for exactly one, and a backslash
// takes away their meaning. A pattern with a wildcard must cover the whole text, while one without
// matches anywhere in it. The codes refer to the records seeded in likePatterns().
void TestBackOfficeRecords::likePatterns_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("codes");

    // '%' is %25, '\\' is %5C, 'é' is %C3%A9 once percent-encoded.
    QTest::newRow("ilike: % at both ends") << "text[$ilike]=%25KOPI%25" << QStringList{"A", "B"};
    QTest::newRow("ilike: starts with") << "text[$ilike]=kopi%25" << QStringList{"A", "B"};
    QTest::newRow("ilike: ends with") << "text[$ilike]=%25HITAM" << QStringList{"B"};
    // Anchored at both ends: "Kopi Susu" starts with k and ends with u, while "kopi hitam" ends
    // with m.
    QTest::newRow("ilike: % in the middle spans the rest") << "text[$ilike]=k%25u" << QStringList{"A"};
    QTest::newRow("ilike: _ is one character") << "text[$ilike]=_opi%25" << QStringList{"A", "B"};
    // Needs two characters before "opi", but the texts have one.
    QTest::newRow("ilike: _ is exactly one") << "text[$ilike]=__opi%25" << QStringList{};
    QTest::newRow("ilike: a plain word matches anywhere") << "text[$ilike]=GORENG" << QStringList{"E"};
    QTest::newRow("ilike: case folds beyond ASCII") << "text[$ilike]=%C3%A9CLAIR%25" << QStringList{"D"};
    // Decodes to 100\%, which holds no wildcard and so matches inside "Diskon 100%". With the %
    // unescaped the text would have to start with 100.
    QTest::newRow("ilike: escaped % is a percent sign") << "text[$ilike]=100%5C%25" << QStringList{"C"};
    QTest::newRow("ilike: escaped _ is an underscore") << "text[$ilike]=%5C_" << QStringList{"E"};
    // A backslash with nothing after it stands for itself and finds the one in "C:\".
    QTest::newRow("ilike: lone backslash at the end") << "text[$ilike]=C:%5C" << QStringList{"G"};
    // F has no text field, so even this pattern leaves it out.
    QTest::newRow("ilike: % alone takes every record with the field") << "text[$ilike]=%25" << QStringList{"A", "B", "C", "D", "E", "G"};
    // Matches 12500 and 12 as text; 9000 does not start with 12.
    QTest::newRow("ilike: a number is matched as its text") << "price[$ilike]=12%25" << QStringList{"A", "F"};
    QTest::newRow("like: keeps case") << "text[$like]=kopi%25" << QStringList{"B"};
    QTest::newRow("like: keeps case, other word") << "text[$like]=Kopi%25" << QStringList{"A"};
    QTest::newRow("like: a plain word matches anywhere, case kept") << "text[$like]=hitam" << QStringList{"B"};
    QTest::newRow("like: no match in the other case") << "text[$like]=Hitam" << QStringList{};
    // The stored word starts with a capital É, so the lower-case pattern finds nothing once case
    // counts.
    QTest::newRow("like: beyond ASCII keeps case too") << "text[$like]=%C3%A9clair%25" << QStringList{};
    QTest::newRow("ilike with another filter") << "text[$ilike]=%25kopi%25&price[$gt]=12000" << QStringList{"A"};
}

void TestBackOfficeRecords::likePatterns()
{
    QFETCH(QString, query);
    QFETCH(QStringList, codes);

    m_bo->seed(parse(R"({"data": {"kopi-kita": {"menu": [
        {"code": "A", "text": "Kopi Susu", "price": 12500},
        {"code": "B", "text": "kopi hitam", "price": 9000},
        {"code": "C", "text": "Diskon 100%"},
        {"code": "D", "text": "\u00c9clair Cokelat"},
        {"code": "E", "text": "nasi_goreng"},
        {"code": "F", "price": 12},
        {"code": "G", "text": "C:\\"}
    ]}}})"));
    const HttpResult r = m_client->get(QStringLiteral("/menu?") + query);
    QCOMPARE(r.status, 200);
    QCOMPARE(field(r.object().value("results").toArray(), QStringLiteral("code")), codes);
}

void TestBackOfficeRecords::queryDecoding_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("value");

    QTest::newRow("escapes decoded") << "q=%25kopi%25" << "%kopi%";
    // The first % is followed by "ko" and the second by nothing; neither is a hex escape, so both
    // stay as they are.
    QTest::newRow("a % without hex digits stays, as typed by hand") << "q=%kopi%" << "%kopi%";
    QTest::newRow("UTF-8 escapes") << "q=caf%C3%A9" << QStringLiteral("caf\u00e9");
    QTest::newRow("cut-off escape at the end") << "q=50%2" << "50%2";
    // Unlike in form encoding, a plus does not become a space. A time zone such as +07:00 can
    // therefore arrive intact.
    QTest::newRow("plus stays a plus") << "q=a+b" << "a+b";
}

void TestBackOfficeRecords::queryDecoding()
{
    QFETCH(QString, raw);
    QFETCH(QString, value);

    // Calls the parser directly, because QUrl would rewrite a stray % to %25 before a request left
    // the client.
    const QList<QPair<QString, QString>> items = parseQueryItems(raw);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().first, QStringLiteral("q"));
    QCOMPARE(items.first().second, value);
}

// The rows rely on the history built in changeFilters(): R1 is created at 08:00 and changed at
// 11:00, R2 created at 09:00 and deleted at 12:00, R3 created at 10:00 and R4 at 10:30. A time
// without a zone is taken as UTC.
void TestBackOfficeRecords::changeFilters_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("created after, time without zone") << "created[time][$gt]=2024-05-01T09:30:00" << QStringList{"R3", "R4"};
    // R3 was created at exactly 10:00, so $gt leaves it out and $gte in the next row takes it.
    QTest::newRow("$gt is strict") << "created[time][$gt]=2024-05-01T10:00:00" << QStringList{"R4"};
    QTest::newRow("$gte takes the same instant") << "created[time][$gte]=2024-05-01T10:00:00" << QStringList{"R3", "R4"};
    // R2 lies inside the interval but is deleted, and deleted records stay out of ordinary lists.
    QTest::newRow("created between, deleted left out")
        << "created[time][$gte]=2024-05-01T08:00:00&created[time][$lte]=2024-05-01T10:00:00.000Z" << QStringList{"R1", "R3"};
    QTest::newRow("updated after") << "updated[time][$gt]=2024-05-01T10:45:00" << QStringList{"R1"};
    QTest::newRow("updated after, millis and Z") << "updated[time][$gt]=2024-05-01T10:45:00.000Z" << QStringList{"R1"};
    // 17:45 at +07:00 is 10:45 UTC, the same moment as in the two rows above. Comparing the texts
    // would go wrong here.
    QTest::newRow("updated after, other zone") << "updated[time][$gt]=2024-05-01T17:45:00%2B07:00" << QStringList{"R1"};
    QTest::newRow("updated after, newest first")
        << "updated[time][$gt]=2024-05-01T10:15:00&sort[updated.time]=-1" << QStringList{"R1", "R4"};
    // The path is written with nested brackets, updated[time], and sorts like updated.time: 11:00,
    // 10:30, 10:00.
    QTest::newRow("isort on a bracket path") << "isort[updated[time]]=-1" << QStringList{"R1", "R4", "R3"};
    QTest::newRow("only deleted") << "status=deleted" << QStringList{"R2"};
    QTest::newRow("deleted after") << "status=deleted&deleted[time][$gt]=2024-05-01T11:59:59" << QStringList{"R2"};
    // The deletion stamp is exactly 12:00:00, and $gt is strict.
    QTest::newRow("deleted after the deletion") << "status=deleted&deleted[time][$gt]=2024-05-01T12:00:00" << QStringList{};
    // A condition on the deletion stamp is about deleted records, with or without the status.
    QTest::newRow("deleted time without status=deleted") << "deleted[time][$gt]=2024-05-01T11:00:00" << QStringList{"R2"};
}

void TestBackOfficeRecords::changeFilters()
{
    QFETCH(QString, query);
    QFETCH(QStringList, codes);

    QHash<QString, QString> ids;
    for (const auto &[code, time] : QList<QPair<QString, QString>>{
             {"R1", "08:00"}, {"R2", "09:00"}, {"R3", "10:00"}, {"R4", "10:30"}}) {
        // The steps span four hours, longer than a token lives, so each one moves the clock and
        // signs in again through setTime.
        setTime(QStringLiteral("2024-05-01T%1:00Z").arg(time));
        ids[code] = m_client->post(QStringLiteral("/orders"), {{"code", code}}).object().value("id").toString();
    }
    setTime(QStringLiteral("2024-05-01T11:00:00Z"));
    // Moves the updated stamp of R1 to 11:00 and leaves its created stamp at 08:00, which is what
    // tells the two kinds of filter apart.
    QCOMPARE(m_client->patch(QStringLiteral("/orders/") + ids["R1"], {{"note", "ubah"}}).status, 200);
    setTime(QStringLiteral("2024-05-01T12:00:00Z"));
    QCOMPARE(m_client->remove(QStringLiteral("/orders/") + ids["R2"]).status, 200);

    const HttpResult r = m_client->get(QStringLiteral("/orders?") + query);
    QCOMPARE(r.status, 200);
    QCOMPARE(field(r.object().value("results").toArray(), QStringLiteral("code")), codes);
}

void TestBackOfficeRecords::demoData()
{
    QVERIFY(m_bo->loadDemoData());
    // The demo data brings its own user and company, so the token and slug set in init have to be
    // replaced.
    m_client->token = m_bo->issueToken(QStringLiteral("cashier@demo.test"));
    m_client->slug = QStringLiteral("toko-demo.demo");
    // A failed request also ends up as an empty array here. Without is_skip_pagination a list
    // holds the first ten records at most.
    auto list = [this](const QString &pathAndQuery) {
        return m_client->get(pathAndQuery).object().value("results").toArray();
    };

    // The add-on groups share the catalogue's collection; the entries sold are the others.
    const QJsonArray products = list(QStringLiteral("/vemo/product_catalogs?is_add_on=false&is_skip_pagination=true"));
    QVERIFY(products.size() >= 24);
    const QJsonArray addOns = list(QStringLiteral("/vemo/product_catalogs?is_add_on=true&is_skip_pagination=true"));
    QVERIFY(!addOns.isEmpty());
    // A group of add-ons without entries would have nothing to offer.
    for (const QJsonValue &v : addOns)
        QVERIFY(!v.toObject().value("products").toArray().isEmpty());
    for (const QJsonValue &v : products) {
        const QJsonObject product = v.toObject();
        QVERIFY(!product.value("product_category").toObject().value("name").toString().isEmpty());
        QVERIFY(!product.value("unit").toObject().value("name").toString().isEmpty());
        // Compared as a JSON value, so the flag must be a real false; a missing key or a 0 would
        // fail.
        QCOMPARE(product.value("is_add_on"), QJsonValue(false));
        QVERIFY(product.value("selling_taxes").isArray());
        // Every entry sells at least one item, priced, with a barcode and a stock figure.
        const QJsonArray items = product.value("products").toArray();
        QVERIFY(!items.isEmpty());
        for (const QJsonValue &item : items) {
            QVERIFY(item.toObject().value("unit_price").toDouble() > 0);
            QVERIFY(item.toObject().contains("barcode"));
            QVERIFY(item.toObject().value("quantity").toObject().contains("available"));
        }
    }
    QCOMPARE(list(QStringLiteral("/departments")).size(), 2);
    // The demo cashier may open one outlet; the sign-in asks for it by id.
    const QJsonObject role = m_client->get(QStringLiteral("/users/cashier@demo.test")).object();
    QVERIFY(role.value("acl").isObject());
    // The restriction is part of the role. The full list above still returned both outlets to this
    // cashier, so narrowing it takes the id filter below.
    const QJsonArray allowed = role.value("restricted_departments").toArray();
    QCOMPARE(allowed.size(), 1);
    const QString outlet = allowed.first().toObject().value("id").toString();
    // A bracketed list with a single id must give exactly that outlet.
    const QJsonArray chosen = list(QStringLiteral("/departments?id[$in]=[%1]").arg(outlet));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().toObject().value("id").toString(), outlet);
    QCOMPARE(list(QStringLiteral("/warehouses?is_active=true")).size(), 2);
    QCOMPARE(list(QStringLiteral("/taxes?name=PPN")).first().toObject().value("rate").toDouble(), 11.0);
    QCOMPARE(list(QStringLiteral("/payment_methods?type=cash")).size(), 1);
    QVERIFY(list(QStringLiteral("/payment_methods?type=qris")).first().toObject().value("charge_rate").toDouble() > 0);
    QVERIFY(!list(QStringLiteral("/product_categories?is_salable=true")).isEmpty());
    QVERIFY(!list(QStringLiteral("/product_prices")).isEmpty());
    QVERIFY(!list(QStringLiteral("/units")).isEmpty());
    QVERIFY(!list(QStringLiteral("/contacts")).isEmpty());
    QVERIFY(!list(QStringLiteral("/accounts")).isEmpty());

    // The dots belong to the value being looked for; the field is simply key.
    const QJsonArray setting = list(QStringLiteral("/company_settings?key=inventory.is_allow_negative_stock"));
    QCOMPARE(setting.size(), 1);
    QCOMPARE(setting.first().toObject().value("type").toString(), QStringLiteral("boolean"));
    // A real JSON boolean, not the text "true", in line with the type given beside it.
    QVERIFY(setting.first().toObject().value("value").isBool());
    QCOMPARE(list(QStringLiteral("/company_settings?key=format.number.decimal_separator")).first().toObject().value("value").toString(),
             QStringLiteral(","));
}

// Checks that paging, filters, search and sorting still give full pages on a large collection. The
// timings are logged and not compared with a limit, though the client gives up on a request after
// ten seconds.
void TestBackOfficeRecords::twentyThousandRecords()
{
    const int total = 20000;
    QJsonArray docs;
    // The remainders fix how many records the queries can find: every fourth is paid, 5000 in all,
    // and every hundredth belongs to Budi Santoso, 200 in all. Numbers are padded to five digits,
    // so 42 becomes INV/00042.
    for (int i = 0; i < total; ++i) {
        docs.append(QJsonObject{{"number", QStringLiteral("INV/%1").arg(i, 5, 10, QLatin1Char('0'))},
                                {"status", i % 4 == 0 ? "paid" : "on_process"},
                                {"total", 10000 + i},
                                {"customer", QJsonObject{{"name", i % 100 == 0 ? "Budi Santoso" : "Pelanggan Umum"}}}});
    }
    QElapsedTimer timer;
    timer.start();
    m_bo->seed(QJsonObject{{"data", QJsonObject{{Slug, QJsonObject{{"sales_invoices", docs}}}}}});
    qInfo("seeding %d records: %lld ms", total, timer.elapsed());

    // The record at index 19899 has exactly 100 records after it, 19900 to 19999. Since stamps
    // strictly increase, asking for later ones must return just those.
    const QString last = m_bo->records(Slug, QStringLiteral("sales_invoices")).at(total - 101)
                             .value("updated").toObject().value("time").toString();
    // Each query is chosen to fill a whole page. Page 200 is the last of all records, and page 50
    // the last of the 5000 paid ones.
    const QList<QPair<QString, int>> queries = {
        {QStringLiteral("?per_page=100&page=1"), 100},
        {QStringLiteral("?per_page=100&page=100"), 100},
        {QStringLiteral("?per_page=100&page=200"), 100},
        {QStringLiteral("?per_page=100&updated%5Btime%5D%5B$gt%5D=") + last, 100},
        {QStringLiteral("?per_page=100&page=1&status=paid"), 100},
        {QStringLiteral("?per_page=100&page=50&status=paid"), 100},
        {QStringLiteral("?per_page=100&search%5Bcustomer.name%5D=budi"), 100},
        {QStringLiteral("?per_page=100&page=3&sort%5Btotal%5D=-1"), 100},
    };
    for (const auto &[query, expected] : queries) {
        timer.restart();
        const HttpResult r = m_client->get(QStringLiteral("/sales_invoices") + query);
        qInfo("GET %s: %lld ms", qPrintable(query), timer.elapsed());
        QCOMPARE(r.status, 200);
        QCOMPARE(r.object().value("results").toArray().size(), expected);
    }
    // The total is still the full 20000 although the page carries 100.
    QCOMPARE(m_client->get(QStringLiteral("/sales_invoices?per_page=100")).object().value("count").toInt(), total);
}

QTEST_GUILESS_MAIN(TestBackOfficeRecords)
#include "tst_backoffice_records.moc"
