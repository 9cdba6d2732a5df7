// The catalogue writes over HTTP against the stand-in back office: what each call sends, what the
// local table holds afterwards, and the failures passed on.
#include "modules/product/repositories/productsrepository.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTea = QStringLiteral("c-tea");

// The base entry of the tests: one item, priced and active, that names the entry again under
// "catalog". The test rows rely on its values, such as unit u-cup and status available.
QJsonObject tea()
{
    return parse(R"({"id": "c-tea", "code": "TEA", "name": "Tea", "status": "available", "is_active": true,
        "unit": {"id": "u-cup", "name": "cup"}, "category": {"id": "k-drink", "name": "Drinks"},
        "products": [{"id": "v-tea", "code": "TEA", "name": "Tea", "unit_price": 8000, "is_active": true,
                      "is_salable": true, "status": "available", "unit": {"id": "u-cup"},
                      "catalog": {"id": "c-tea", "code": "TEA", "name": "Tea"}}]})");
}

// Finds a row by reading the local table and comparing ids, so it sees what a write really stored.
// It looks at the first 1000 rows, far more than a test leaves there, and gives nullopt for an
// unknown id.
std::optional<Product> localEntry(const QString &id)
{
    QueryParam all;
    all.perPage = 1000;
    for (const Product &p : DBProvider::db().productList(all)) {
        if (p.id == id)
            return p;
    }
    return std::nullopt;
}

// The value at a slash-separated path of objects and list indices ("products/0/unit"); undefined
// when a step is missing.
QJsonValue valueAt(const QJsonValue &root, const QString &path)
{
    // Takes one step per part. In "products/0/unit", "products" is looked up as a key, 0 as an
    // index because the value reached is an array, and "unit" as a key again.
    QJsonValue v = root;
    for (const QString &part : path.split(u'/')) {
        bool index = false;
        const int i = part.toInt(&index);
        if (index && v.isArray())
            v = i < v.toArray().size() ? v.toArray().at(i) : QJsonValue(QJsonValue::Undefined);
        else
            v = v.toObject().value(part);
    }
    // No check for a missing step is needed on the way: toObject() of an undefined value is an
    // empty object, and looking up a key there gives undefined again.
    return v;
}

// Tea with the top-level keys of patch replaced.
QJsonObject teaWith(const QByteArray &patch)
{
    // The replacement is shallow. A patch with "products" replaces the whole item list, so Tea's
    // price and code are gone unless the patch repeats them, and a patch of {"status": null}
    // leaves the key in place with a null value. An empty patch {} gives plain Tea.
    QJsonObject entry = tea();
    const QJsonObject changes = parse(patch);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        entry.insert(it.key(), it.value());
    return entry;
}

// One item of a price row test: its own unit differs from the entry's.
const QByteArray kPricedItem = R"({"products": [{"id": "v-tea", "code": "TEA", "name": "Tea", "unit_price": 8000,
    "unit": {"id": "u-cup"}, "selling_prices": [
        {"id": "p-1", "department": {"id": "d-1", "name": "Pusat"}, "customer_classification": {"id": "g-1"},
         "currency": {"id": "idr", "code": "IDR"}, "price": {"amount": 7000, "type": "fixed_price", "rate": 0},
         "quantity": {"minimum": 1, "maximum": 10}, "unit": {"id": "u-box"}},
        {"department": {}, "price": {"amount": 6500}, "unit": {"id": "u-box"}}]}]})";
} // namespace

// The tests compare three things that must agree: the request the office logged, the value or
// exception the repository hands back, and the row left in the local table. The office and the
// table are reset by init() before each test function and each data row, so no test builds on the
// writes of another.
class TestProductsRepository : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    // Closes the database while its folder still exists; m_dir deletes the folder when the test
    // object is destroyed, and some platforms refuse to delete an open file.
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        // (moc stops reading a file at a "#" inside a raw string, so that code is built here.)
        const QJsonArray items{QJsonObject{{"id", "v-1"}, {"code", "SUG"}, {"name", "Sugar"}, {"date", "2026-01-01"}},
                               QJsonObject{{"id", "v-2"}, {"code", "MLK"}, {"name", "Milk"}, {"date", "2026-01-02"}},
                               QJsonObject{{"id", "v-3"}, {"code", "A&B#+"}, {"name", "Syrup"}, {"date", "2026-01-03"}}};
        // The items' dates rise in the order Sugar, Milk, Syrup, which is not their name order, so
        // a page sorted by date can be told from one sorted by name. They have no is_active field,
        // which matters to the filtered page below.
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray{tea()}}, {"products", items}}));
        DBProvider::db().deleteAll(true);
        DBProvider::db().productAdd(Product::fromJson(tea()));
    }

    void editSendsAForcedUpdateAndReplacesTheLocalRow()
    {
        Product entry = Product::fromJson(tea());
        entry.name = QStringLiteral("Green Tea");
        ProductsRepository repository;
        const Product saved = waitTask(repository.edit(entry));

        const LoggedRequest sent = lastRequest();
        QCOMPARE(sent.method, QStringLiteral("PUT"));
        QCOMPARE(sent.path, QStringLiteral("/vemo/product_catalogs/c-tea"));
        const QJsonObject body = sent.json().toObject();
        // Nothing in the entry asks for this: edit() sets the flag, while create() sends it as
        // false, as the bodies rows pin down.
        QCOMPARE(body.value("is_force_update"), QJsonValue(true));
        QVERIFY(body.value("reason").toString().startsWith("Edited")); // the request layer's own reason
        QCOMPARE(saved.name, QStringLiteral("Green Tea"));
        QCOMPARE(localEntry(kTea)->name, QStringLiteral("Green Tea"));
    }

    void refusedWritesRaiseTheMessageAndStoreNothing_data()
    {
        QTest::addColumn<bool>("creating");
        QTest::newRow("create") << true;
        QTest::newRow("edit") << false;
    }

    // Both writes go to the server first and touch the table after its consent. With the name
    // empty it refuses, so the table must still hold one row called Tea: a second row would mean
    // create() stored too early, a changed name that edit() did.
    void refusedWritesRaiseTheMessageAndStoreNothing()
    {
        QFETCH(bool, creating);
        Product entry = Product::fromJson(tea());
        entry.name = QString(); // the server wants a name
        if (creating)
            entry.id.reset();
        ProductsRepository repository;
        try {
            if (creating)
                waitTask(repository.create(entry));
            else
                waitTask(repository.edit(entry));
            QFAIL("the write must be refused");
        } catch (const FailureMessage &e) {
            // create() and edit() turn the server's refusal into a FailureMessage that carries the
            // text; the deletion and createFromJson() below let the ServerError with its code
            // through.
            QCOMPARE(e.text(), QStringLiteral("The name field is required."));
        }
        QueryParam all;
        all.perPage = 100;
        const QList<Product> rows = DBProvider::db().productList(all);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().name, QStringLiteral("Tea"));
    }

    void deleteRemovesTheLocalRowOnlyOnceTheServerAccepted()
    {
        ProductsRepository repository;
        // The fault is used up by the first DELETE, so the same call succeeds the second time and
        // both outcomes are seen on one entry.
        m_office->addFault("DELETE", "/vemo/product_catalogs/c-tea",
                           Fault{.status = 422, .body = R"({"error":{"code":422,"message":"In use"}})"});
        try {
            waitTask(repository.deleteProduct(kTea));
            QFAIL("the deletion must be refused");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("In use"));
        }
        // If the row were removed before the answer came, a refused deletion would leave the entry
        // on the server and missing here.
        QVERIFY(localEntry(kTea));

        const HttpResponse r = waitTask(repository.deleteProduct(kTea));
        QCOMPARE(r.status, 200);
        QCOMPARE(lastRequest().method, QStringLiteral("DELETE"));
        QVERIFY(!localEntry(kTea));
        QVERIFY(m_office->find(SignedInOffice::kSlug, "vemo/product_catalogs", kTea)->contains("deleted"));
    }

    void productIngredientPages_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all") << "" << ""
                             << "search[name,code]=&includes[selling_taxes,purchasing_taxes]=true&page=1&per_page=10&sort[date]=1"
                             << QStringList{"Sugar", "Milk", "Syrup"};
        // The search is escaped, "A&B#+" becoming A%26B%23%2B, while the filter is appended as
        // given, with its own leading &. The list is empty because of the filter:
        // productIngredientCodeFound() sends the same search without it and gets Syrup.
        QTest::newRow("a code with & # + found whole, the filter left as it is")
            << "A&B#+" << "&is_active=true"
            << "search[name,code]=A%26B%23%2B&includes[selling_taxes,purchasing_taxes]=true&page=1&per_page=10"
               "&sort[date]=1&is_active=true"
            << QStringList{};
        QTest::newRow("by name") << "milk" << ""
                                 << "search[name,code]=milk&includes[selling_taxes,purchasing_taxes]=true&page=1&per_page=10&sort[date]=1"
                                 << QStringList{"Milk"};
    }

    // The whole query is compared as text, so the order search, includes, page, size, sort, filter
    // is part of what is tested. The rows set neither page nor size, so 1 and 10 are what an
    // untouched QueryParam leads to.
    void productIngredientPages()
    {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        QueryParam param;
        param.search = search;
        param.filter = filter;
        ProductsRepository repository;
        const ProductIngredients page = waitTask(repository.getProductIngredient(param));
        QCOMPARE(lastRequest().path, QStringLiteral("/products"));
        QCOMPARE(lastRequest().query, query);
        QStringList got;
        for (const ProductVariantModel &item : page.results)
            got << item.name;
        QCOMPARE(got, names);
        // Each search fits on one page, and the one with no match still counts as one page, not
        // zero.
        QCOMPARE(page.pageContext.totalPages, std::optional<qint64>(1)); // read from "total_page"
    }

    void productIngredientCodeFound()
    {
        // "+" and "&" inside a code reach the server as part of the one search text.
        QueryParam param;
        param.search = QStringLiteral("A&B#+");
        ProductsRepository repository;
        const ProductIngredients page = waitTask(repository.getProductIngredient(param));
        QCOMPARE(page.results.size(), 1);
        QCOMPARE(page.results.first().name, QStringLiteral("Syrup"));
    }

    void createFromJsonPostsTheObjectUnchanged()
    {
        // The price is the text "12.5" and has to stay text: a detour through a model with numeric
        // prices would change it, and the comparison with row below would fail.
        const QJsonObject row = parse(R"({"code": "007", "name": "Lemon", "unit": {"id": "u-1", "name": "pcs"},
            "is_active": true, "unit_price": "12.5"})");
        ProductsRepository repository;
        const ProductVariantModel item = waitTask(repository.createFromJson(row));
        QCOMPARE(lastRequest().method, QStringLiteral("POST"));
        QCOMPARE(lastRequest().path, QStringLiteral("/products"));
        QCOMPARE(lastRequest().json().toObject(), row);
        QCOMPARE(item.code, QStringLiteral("007"));
        QVERIFY(item.id && !item.id->isEmpty());

        try {
            waitTask(repository.createFromJson(QJsonObject{{"code", "008"}}));
            QFAIL("a row without a name must be refused");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 422);
            QCOMPARE(e.error().message, QStringLiteral("The name field is required."));
        }
    }
    // What the creation and the edit send, as the back office receives it.
    void bodies_data()
    {
        // Each row names one write, one change to Tea and one place in the body received. The
        // value expected there is wrapped as {"v": ...} since parse() yields an object and the
        // value can be a list, a text or a boolean. An empty QByteArray means the key must be
        // absent, which differs from {"v": []}, a key present with an empty list.
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QByteArray>("patch");    // top-level keys that replace Tea's
        QTest::addColumn<QString>("path");        // into the body received
        QTest::addColumn<QByteArray>("expected"); // {"v": value}, or empty when the key is absent
        const QByteArray package = R"({"is_package": true, "packages": [{"quantity": 2, "unit": {"id": "u-pcs", "name": "pcs"},
            "catalog": {"id": "c-cake", "code": "CK", "name": "Cake", "category": {"id": "k-1"},
                        "add_ons": [{"catalog": {"id": "a-1"}, "options": [{"id": "o-1", "is_selected": true}]}],
                        "products": [{"id": "v-cake", "code": "CK", "name": "Cake", "is_selected": true, "unit_price": 5000}]}}]})";
        // What is left of that package line: the item's id and mark, the catalogue's id and name,
        // the add-on options, the unit's id and the quantity. The unit's name, the category, the
        // catalogue's code, and the item's code, name and price have dropped out.
        const QByteArray packageLines = R"({"v": [{"catalog": {"id": "c-cake", "name": "Cake",
            "products": [{"id": "v-cake", "is_selected": true}],
            "add_ons": [{"catalog": {"id": "a-1"}, "options": [{"id": "o-1", "is_selected": true}]}]},
            "unit": {"id": "u-pcs"}, "quantity": 2}]})";
        // Rows in this loop run for both writes. Where the two differ, creating picks the expected
        // value: for empty variants, taxes, add-ons and package lines a creation leaves the key
        // out and an edit sends []. Empty price rows are left out by both, and no restriction is
        // sent as [] by both. An inactive item is created as active, but an edit sends its false.
        for (const bool creating : {true, false}) {
            const char *kind = creating ? "create" : "edit";
            // Returns a pointer because a plain auto return type would drop the reference and try
            // to copy the row, which QTestData does not allow; the caller dereferences it to
            // stream the columns. newRow() copies the name, so the temporary behind qPrintable may
            // go. For an edit, "empty variants" becomes "edit: empty variants".
            auto row = [&](const char *name) { return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kind, name))); };
            *row("a package has no unit") << creating << package << "unit" << QByteArray();
            *row("package lines carry item ids and marks") << creating << package << "packages" << packageLines;
            *row("an empty unit id leaves the unit out") << creating << QByteArray(R"({"unit": {"id": "", "name": "cup"}})")
                                                         << "unit" << QByteArray();
            *row("an empty category id leaves the category out")
                << creating << QByteArray(R"({"category": {"id": ""}})") << "category" << QByteArray();
            *row("an item's empty unit id") << creating << QByteArray(R"({"products": [{"name": "Tea", "unit": {"id": ""}}]})")
                                            << "products/0/unit" << QByteArray();
            *row("an item's empty category id")
                << creating << QByteArray(R"({"products": [{"name": "Tea", "category": {"id": ""}}]})")
                << "products/0/category" << QByteArray();
            *row("an item's unit and category as ids")
                << creating << QByteArray(R"({"products": [{"name": "Tea", "unit": {"id": "u-cup", "name": "cup"},
                                             "category": {"id": "k-drink", "name": "Drinks"}}]})")
                << "products/0/unit" << QByteArray(R"({"v": {"id": "u-cup"}})");
            *row("a row without outlet has no department") << creating << kPricedItem << "products/0/selling_prices/1/department"
                                                           << QByteArray();
            *row("a row's outlet as its id") << creating << kPricedItem << "products/0/selling_prices/0/department"
                                             << QByteArray(R"({"v": {"id": "d-1"}})");
            *row("a row's currency as its id") << creating << kPricedItem
                                                      << "products/0/selling_prices/0/currency" << QByteArray(R"({"v": {"id": "idr"}})");
            *row("a row's price as it is") << creating << kPricedItem << "products/0/selling_prices/0/price"
                                           << QByteArray(R"({"v": {"amount": 7000, "type": "fixed_price", "rate": 0}})");
            *row("an item's empty variant options") << creating << QByteArray("{}") << "products/0/variants"
                                                 << (creating ? QByteArray() : QByteArray(R"({"v": []})"));
            *row("an item's empty taxes") << creating << QByteArray("{}") << "products/0/selling_taxes"
                                          << (creating ? QByteArray() : QByteArray(R"({"v": []})"));
            *row("an item's empty price rows") << creating << QByteArray("{}") << "products/0/selling_prices" << QByteArray();
            *row("an item's taxes") << creating << QByteArray(R"({"products": [{"name": "Tea", "selling_taxes": [
                                                     {"id": "t-1", "code": "PPN", "name": "PPN", "rate": 11}]}]})")
                                    << "products/0/selling_taxes"
                                    << QByteArray(R"({"v": [{"id": "t-1", "code": "PPN", "name": "PPN", "rate": 11}]})");
            *row("empty variants") << creating << QByteArray("{}") << "variants"
                                   << (creating ? QByteArray() : QByteArray(R"({"v": []})"));
            *row("empty add-ons") << creating << QByteArray("{}") << "add_ons"
                                  << (creating ? QByteArray() : QByteArray(R"({"v": []})"));
            *row("no package lines") << creating << QByteArray("{}") << "packages"
                                     << (creating ? QByteArray() : QByteArray(R"({"v": []})"));
            *row("variant axes with the option ids and codes")
                << creating << QByteArray(R"({"variants": [{"category": {"id": "vc-1", "code": "SZ", "name": "Size"},
                                             "options": [{"id": "op-1", "code": "L", "name": "Large"}]}]})")
                << "variants" << QByteArray(R"({"v": [{"category": {"id": "vc-1", "name": "Size"}, "options": [{"id": "op-1", "code": "L"}]}]})");
            *row("add-on groups with the option ids")
                << creating << QByteArray(R"({"add_ons": [{"catalog": {"id": "a-1", "code": "TOP", "name": "Topping", "x": 1},
                                             "options": [{"id": "o-1", "name": "Boba"}]}]})")
                << "add_ons" << QByteArray(R"({"v": [{"catalog": {"id": "a-1", "name": "Topping", "code": "TOP"}, "options": [{"id": "o-1"}]}]})");
            *row("an item's variant options") << creating
                << QByteArray(R"({"products": [{"name": "Tea L", "variants": [{"id": "op-1", "code": "L", "name": "Large",
                                  "category": {"id": "vc-1", "name": "Size"}}]}]})")
                << "products/0/variants"
                << QByteArray(R"({"v": [{"id": "op-1", "code": "L", "name": "Large", "category": {"id": "vc-1"}}]})");
            *row("no restriction is an empty list") << creating << QByteArray("{}") << "restricted_departments"
                                                    << QByteArray(R"({"v": []})");
            *row("an inactive item") << creating << QByteArray(R"({"products": [{"name": "Tea", "is_active": false, "is_salable": false}]})")
                                     << "products/0/is_active" << QByteArray(creating ? R"({"v": true})" : R"({"v": false})");
            *row("an item's stock") << creating << QByteArray(R"({"quantity": {"available": 3, "on_hand": 4, "on_hold": 1}})")
                                    << "quantity" << QByteArray(R"({"v": {"available": 3, "on_hand": 4, "on_hold": 1}})");
        }
        // The price row says u-box and the entry says u-cup. A creation overrides the row with the
        // entry's unit; the edit in the next row keeps u-box.
        QTest::newRow("create: rows priced in the entry's unit") << true << kPricedItem << "products/0/selling_prices/0/unit"
                                                                 << QByteArray(R"({"v": {"id": "u-cup"}})");
        QTest::newRow("edit: rows priced in their own unit") << false << kPricedItem << "products/0/selling_prices/0/unit"
                                                             << QByteArray(R"({"v": {"id": "u-box"}})");
        // Ids of price rows: p-1 is dropped on creation and kept on an edit, and the second price
        // row, which has none, gets no id key rather than a null.
        QTest::newRow("create: rows have no id") << true << kPricedItem << "products/0/selling_prices/0/id" << QByteArray();
        QTest::newRow("edit: a row's id") << false << kPricedItem << "products/0/selling_prices/0/id" << QByteArray(R"({"v": "p-1"})");
        QTest::newRow("edit: a row without id has none") << false << kPricedItem << "products/0/selling_prices/1/id" << QByteArray();
        QTest::newRow("create: no status") << true << QByteArray("{}") << "status" << QByteArray();
        QTest::newRow("edit: the entry's status") << false << QByteArray("{}") << "status" << QByteArray(R"({"v": "available"})");
        QTest::newRow("edit: the item's own status")
            << false << QByteArray(R"({"products": [{"id": "v-tea", "name": "Tea", "status": "sold_out"}]})") << "products/0/status"
            << QByteArray(R"({"v": "sold_out"})");
        // A null status counts as none, so the key is left out instead of being sent as null.
        QTest::newRow("edit without status: none for the entry") << false << QByteArray(R"({"status": null})") << "status"
                                                                 << QByteArray();
        // The entry's status decides for its items as well: a blank " " counts as none, and then
        // even the item's own sold_out is held back. With the entry available, as two rows up, the
        // item's sold_out is sent.
        QTest::newRow("edit without status: none for the items")
            << false << QByteArray(R"({"status": " ", "products": [{"id": "v-tea", "name": "Tea", "status": "sold_out"}]})")
            << "products/0/status" << QByteArray();
        QTest::newRow("edit: the item's id") << false << QByteArray("{}") << "products/0/id" << QByteArray(R"({"v": "v-tea"})");
        QTest::newRow("edit: forced") << false << QByteArray("{}") << "is_force_update" << QByteArray(R"({"v": true})");
        QTest::newRow("create: not forced") << true << QByteArray("{}") << "is_force_update" << QByteArray(R"({"v": false})");
    }

    void bodies()
    {
        QFETCH(bool, creating);
        QFETCH(QByteArray, patch);
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        Product entry = Product::fromJson(teaWith(patch));
        ProductsRepository repository;
        if (creating) {
            entry.id.reset();
            entry.code = QStringLiteral("TEA-2");
            waitTask(repository.create(entry));
        } else {
            waitTask(repository.edit(entry));
        }
        const LoggedRequest sent = lastRequest();
        QCOMPARE(sent.status, 200);
        QCOMPARE(sent.method, creating ? QStringLiteral("POST") : QStringLiteral("PUT"));
        const QJsonValue got = valueAt(sent.json(), path);
        if (expected.isEmpty())
            QVERIFY2(got.isUndefined(), qPrintable(path + QStringLiteral(" is sent")));
        else
            QCOMPARE(got, parse(expected).value("v"));
    }

    void createStoresTheServersEntry()
    {
        Product entry = Product::fromJson(teaWith(R"({"code": "LMN", "name": "Lemonade"})"));
        entry.id.reset();
        ProductsRepository repository;
        const Product created = waitTask(repository.create(entry));
        QVERIFY(created.id && !created.id->isEmpty());
        QCOMPARE(lastRequest().path, QStringLiteral("/vemo/product_catalogs"));
        // The items sent still name c-tea as their catalogue, since teaWith() changed just the
        // entry's code and name. Finding the new id in the stored row shows that it was written
        // from the answer.
        const std::optional<Product> local = localEntry(*created.id);
        QVERIFY(local);
        QCOMPARE(local->name, QStringLiteral("Lemonade"));
        QCOMPARE(local->products.value(0).catalog->id, created.id); // the server's items, not the ones sent
    }

    void aWriteWithoutAnswerPassesOn()
    {
        // The connection is dropped before the office handles the PUT, so there is no status and
        // no body, and the failure arrives as HttpFailure with hasResponse() false. The path is a
        // pattern that matches the edit of any entry.
        m_office->addFault("PUT", "/vemo/product_catalogs/.*", Fault{.drop = Fault::DropBeforeHandling});
        ProductsRepository repository;
        try {
            waitTask(repository.edit(Product::fromJson(tea())));
            QFAIL("the edit must fail");
        } catch (const HttpFailure &f) {
            QVERIFY(!f.hasResponse());
        }
        QCOMPARE(localEntry(kTea)->name, QStringLiteral("Tea"));
    }

    void getProduct_data()
    {
        // getProduct() takes one text in two forms: a plain id is appended as a path and gives a
        // single entry, while a text beginning with ?code= is sent as a query and gives a page,
        // even when nothing matches.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target"); // as sent after the resource
        QTest::addColumn<bool>("isPage");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("by id") << "c-tea" << "/c-tea" << false << QStringList{"Tea"};
        QTest::newRow("by code") << "?code=TEA" << "/?code=TEA" << true << QStringList{"Tea"};
        QTest::newRow("a code nobody has still gives a page") << "?code=NONE" << "/?code=NONE" << true << QStringList{};
        // Here everything after ?code= is the value, & included; split at the &, the server would
        // be asked for the code A.
        QTest::newRow("a code with & # + is one value") << "?code=A&B#+" << "/?code=A%26B%23%2B" << true
                                                       << QStringList{"Syrup Tea"};
    }

    void getProduct()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(bool, isPage);
        QFETCH(QStringList, names);
        QJsonObject other = teaWith(R"({"id": "c-syrup", "name": "Syrup Tea"})");
        other.insert("code", "A&B#+");
        QVERIFY(m_office->insert(SignedInOffice::kSlug, "vemo/product_catalogs", other));
        ProductsRepository repository;
        const ProductsRepository::Lookup found = waitTask(repository.getProduct(text));
        QCOMPARE(lastRequest().target, "/api/v2/vemo/product_catalogs" + target);
        QCOMPARE(lastRequest().headers.value("slug"), SignedInOffice::kSlug);
        // Exactly one of the two is filled, and which one depends on the form of the text, not on
        // the number of matches.
        QCOMPARE(found.page.has_value(), isPage);
        QCOMPARE(found.product.has_value(), !isPage);
        QStringList got;
        if (found.product)
            got << found.product->name.value_or(QString());
        // The loop binds to a member of the temporary that value_or() returns, which keeps the
        // temporary alive until the loop ends; for a single entry it is an empty page and adds
        // nothing.
        for (const Product &p : found.page.value_or(Products()).results)
            got << p.name.value_or(QString());
        QCOMPARE(got, names);
    }

    void getProductOfAnUnknownIdRaisesTheServerError()
    {
        ProductsRepository repository;
        try {
            waitTask(repository.getProduct(QStringLiteral("c-none")));
            QFAIL("the read must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 404);
        }
    }

    void deleteProductVariantDeletesTheItem()
    {
        ProductsRepository repository;
        // The item goes through /products, not through the catalogue entry. The first deletion
        // marks it as deleted, and from then on the office answers 404 for it.
        waitTask(repository.deleteProductVariant(QStringLiteral("v-2")));
        QCOMPARE(lastRequest().method, QStringLiteral("DELETE"));
        QCOMPARE(lastRequest().path, QStringLiteral("/products/v-2"));
        QVERIFY(m_office->find(SignedInOffice::kSlug, "products", "v-2")->contains("deleted"));
        try {
            waitTask(repository.deleteProductVariant(QStringLiteral("v-2")));
            QFAIL("a deleted item cannot be deleted again");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 404);
        }
    }

    void pictureUploadAndDeletion()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("tea.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is no real image: 64 bytes are enough, as the test checks the name taken
        // from the file and the id given, not the picture itself.
        file.write(QByteArray(64, 'x'));
        file.close();
        ProductsRepository repository;
        const AttachmentModel picture = waitTask(repository.uploadProductImage(file.fileName()));
        QCOMPARE(picture.name, QStringLiteral("tea.png"));
        QVERIFY(picture.id && !picture.id->isEmpty());

        waitTask(repository.deleteImage(*picture.id));
        QCOMPARE(lastRequest().method, QStringLiteral("DELETE"));
        QCOMPARE(lastRequest().path, "/attachments/" + *picture.id);
        try {
            waitTask(repository.deleteImage(*picture.id));
            QFAIL("the picture is gone");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 404);
        }
    }
    // The recipe-component page names its total "total_page", unlike the other pages.
    void recipeComponentPage_data()
    {
        // Each row pairs a server answer with the JSON expected after reading it into
        // ProductIngredients and writing it out again, so a field that is not understood shows up
        // as null or missing.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("written");
        const QByteArray nullHead = R"("links": {"first": null, "last": null, "next": null, "previous": null},
                                       "page_context": {"page": null, "per_page": null, "total_page": null})";
        // The answer spells the key "total_pages"; that 4 is ignored and the total is written as
        // null. The absent links become an object of four nulls, and the absent results an empty
        // list.
        QTest::newRow("total_pages is not its total")
            << QByteArray(R"({"count": 3, "page_context": {"page": 1, "per_page": 10, "total_pages": 4}})")
            << QByteArray(R"({"count": 3, "links": {"first": null, "last": null, "next": null, "previous": null},
                              "page_context": {"page": 1, "per_page": 10, "total_page": null}, "results": []})");
        QTest::newRow("total_page read and written") << QByteArray(R"({"page_context": {"page": 2, "per_page": 5, "total_page": 3}})")
                                                     << QByteArray(R"({"count": 0, "links": {"first": null, "last": null, "next": null, "previous": null},
                              "page_context": {"page": 2, "per_page": 5, "total_page": 3}, "results": []})");
        // Even an empty answer is read without failing: the count becomes 0 and each field of the
        // paging is null.
        QTest::newRow("no links nor context: objects of nulls") << QByteArray("{}")
                                                                << QByteArray(R"({"count": 0, )" + nullHead + R"(, "results": []})");
    }

    void recipeComponentPage()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, written);
        QCOMPARE(ProductIngredients::fromJson(parse(answer)).toJson(), parse(written));
    }

    void recipeComponentsWithoutActiveFlagAreInactive()
    {
        // Neither result carries is_active. A missing flag is read as false, so a component has to
        // be marked active by the server to count as such.
        const ProductIngredients page = ProductIngredients::fromJson(parse(R"({"results": [{"name": "Sugar"}, {"name": "Milk"}]})"));
        QCOMPARE(page.results.size(), 2);
        QVERIFY(!page.results.at(0).isActive && !page.results.at(1).isActive);
    }
};

QTEST_GUILESS_MAIN(TestProductsRepository)
#include "tst_productsrepository.moc"
