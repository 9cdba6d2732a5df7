// The catalogue writes over HTTP against the stand-in back office: what each call sends, what the
// local table holds afterwards, and the failures passed on.
#include "modules/product/repositories/productsrepository.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTea = QStringLiteral("c-tea");

QJsonObject tea()
{
    return parse(R"({"id": "c-tea", "code": "TEA", "name": "Tea", "status": "available", "is_active": true,
        "unit": {"id": "u-cup", "name": "cup"}, "category": {"id": "k-drink", "name": "Drinks"},
        "products": [{"id": "v-tea", "code": "TEA", "name": "Tea", "unit_price": 8000, "is_active": true,
                      "is_salable": true, "status": "available", "unit": {"id": "u-cup"},
                      "catalog": {"id": "c-tea", "code": "TEA", "name": "Tea"}}]})");
}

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
} // namespace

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
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        // (moc stops reading a file at a "#" inside a raw string, so that code is built here.)
        const QJsonArray items{QJsonObject{{"id", "v-1"}, {"code", "SUG"}, {"name", "Sugar"}, {"date", "2026-01-01"}},
                               QJsonObject{{"id", "v-2"}, {"code", "MLK"}, {"name", "Milk"}, {"date", "2026-01-02"}},
                               QJsonObject{{"id", "v-3"}, {"code", "A&B#+"}, {"name", "Syrup"}, {"date", "2026-01-03"}}};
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
        m_office->addFault("DELETE", "/vemo/product_catalogs/c-tea",
                           Fault{.status = 422, .body = R"({"error":{"code":422,"message":"In use"}})"});
        try {
            waitTask(repository.deleteProduct(kTea));
            QFAIL("the deletion must be refused");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("In use"));
        }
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
        QTest::newRow("a code with & # + found whole, the filter left as it is")
            << "A&B#+" << "&is_active=true"
            << "search[name,code]=A%26B%23%2B&includes[selling_taxes,purchasing_taxes]=true&page=1&per_page=10"
               "&sort[date]=1&is_active=true"
            << QStringList{};
        QTest::newRow("by name") << "milk" << ""
                                 << "search[name,code]=milk&includes[selling_taxes,purchasing_taxes]=true&page=1&per_page=10&sort[date]=1"
                                 << QStringList{"Milk"};
    }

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
};

QTEST_GUILESS_MAIN(TestProductsRepository)
#include "tst_productsrepository.moc"
