// The catalogue page reads over HTTP against the stand-in back office: the exact query, always for
// the chosen outlet's warehouse, the further pages as the server linked them, and one entry by id.
#include "modules/product/repositories/orderrepository.h"

#include "core/preferences.h"
#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>

namespace {
// Both query tests expect this head first. Queries are compared as raw text, so the order of the
// parameters and their escaping count too.
const QString kHead = QStringLiteral("includes[products,attachments,variants,packages]=true&");

// A catalogue entry with one item, whose id is the entry's behind "v-": c-1 holds the item v-c-1.
QJsonObject entry(const QString &id, const QString &name, const QString &code)
{
    return QJsonObject{{"id", id}, {"name", name}, {"code", code},
                       {"products", QJsonArray{QJsonObject{{"id", "v-" + id}, {"name", name}, {"unit_price", 1000}}}}};
}

QStringList namesOf(const Products &page)
{
    QStringList out;
    for (const Product &p : page.results)
        out << p.name.value_or(QString());
    return out;
}

// Puts otherFields into the outlet as raw JSON, so it has to be a complete JSON value, such as the
// arrays the tests pass; plain text would break the whole object.
QString outletWith(const QString &otherFields)
{
    return QStringLiteral(R"({"id": "d-1", "name": "Pusat", "other_fields": %1})").arg(otherFields);
}
} // namespace

// Each test function, and each row of the data-driven ones, gets a freshly started office with
// four entries and a signed-in user. A test then makes its own repository, lets waitTask run the
// call to its end, and checks the outcome and the requests the office logged.
class TestProductsReads : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    void init()
    {
        // The seeding order differs from the name order, so a page expected as Coffee, Milk &
        // Honey, Syrup #1+, Tea proves the sort was applied. Two names carry &, # and + for the
        // escaping rows.
        const QJsonArray entries{entry("c-1", "Tea", "TEA"), entry("c-2", "Coffee", "COF"), entry("c-3", "Milk & Honey", "MH"),
                                 entry("c-4", "Syrup #1+", "SY")};
        SignedInUser user;
        user.outlet = outletWith(R"([{"key": "warehouse", "value": "w-1"}])");
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", entries}}, user));
    }

    void pageQuery_data()
    {
        QTest::addColumn<QString>("otherFields"); // the stored outlet's
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("query"); // after the includes
        QTest::addColumn<QStringList>("names");
        const QString warehouse = R"([{"key": "warehouse", "value": "w-1"}])";
        QTest::newRow("in order: page, size, sort, warehouse, search")
            << warehouse << 1 << 10 << "" << "" << "page=1&per_page=10&isort[name]=1&warehouse[id]=w-1&search[name]="
            << QStringList{"Coffee", "Milk & Honey", "Syrup #1+", "Tea"};
        // The filter brings its own leading & and goes in unescaped between the sort and the
        // warehouse.
        QTest::newRow("the filter before the warehouse, as it is")
            << warehouse << 1 << 20 << "&updated[time][$gt]=2020-01-01T00:00:00" << ""
            << "page=1&per_page=20&isort[name]=1&updated[time][$gt]=2020-01-01T00:00:00&warehouse[id]=w-1&search[name]="
            << QStringList{"Coffee", "Milk & Honey", "Syrup #1+", "Tea"};
        // Four sorted names in pages of two: page 1 would be Coffee and Milk & Honey, page 2 is
        // Syrup #1+ and Tea. The outlet has a field, but not the warehouse one, so the whole
        // warehouse parameter is missing rather than sent empty.
        QTest::newRow("an outlet without warehouse adds none")
            << R"([{"key": "receipt", "value": "simple"}])" << 2 << 2 << "" << ""
            << "page=2&per_page=2&isort[name]=1&search[name]=" << QStringList{"Syrup #1+", "Tea"};
        QTest::newRow("the first of several warehouses")
            << R"([{"key": "warehouse", "value": "w-2"}, {"key": "warehouse", "value": "w-3"}])" << 1 << 10 << "" << "tea"
            << "page=1&per_page=10&isort[name]=1&warehouse[id]=w-2&search[name]=tea" << QStringList{"Tea"};
        QTest::newRow("a search with & stays one value")
            << warehouse << 1 << 10 << "" << "Milk & Honey"
            << "page=1&per_page=10&isort[name]=1&warehouse[id]=w-1&search[name]=Milk%20%26%20Honey" << QStringList{"Milk & Honey"};
        // A bare # would start the URL fragment and a bare + can be read as a space, so "#1+" has
        // to travel as %231%2B.
        QTest::newRow("a search with # and + stays one value")
            << warehouse << 1 << 10 << "" << "#1+" << "page=1&per_page=10&isort[name]=1&warehouse[id]=w-1&search[name]=%231%2B"
            << QStringList{"Syrup #1+"};
    }

    void pageQuery()
    {
        QFETCH(QString, otherFields);
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        Preferences::instance()->setString(QStringLiteral("outlet"), outletWith(otherFields));
        QueryParam param;
        param.page = page;
        param.perPage = perPage;
        param.filter = filter;
        param.search = search;
        OrderRepository repository;
        const Products got = waitTask(repository.get(param));
        QCOMPARE(lastRequest().path, QStringLiteral("/vemo/product_catalogs"));
        QCOMPARE(lastRequest().query, kHead + query);
        QCOMPARE(namesOf(got), names);
        QCOMPARE(namesOf(*repository.lastPage()), names);
    }

    void progressFlagsTravelWithTheRequest_data()
    {
        QTest::addColumn<bool>("isSync");
        QTest::addColumn<bool>("isSyncLatest");
        QTest::newRow("none") << false << false;
        QTest::newRow("full load") << true << false;
        QTest::newRow("change load") << false << true;
    }

    void progressFlagsTravelWithTheRequest()
    {
        QFETCH(bool, isSync);
        QFETCH(bool, isSyncLatest);
        QueryParam param;
        // Two of the four entries per page leave a second page, so links.next is set and can be
        // followed.
        param.perPage = 2;
        OrderRepository repository;
        const Products first = waitTask(repository.get(param, isSync, isSyncLatest));
        QCOMPARE(repository.lastResponse()->request.extra.value("isSync").toBool(), isSync);
        QCOMPARE(repository.lastResponse()->request.extra.value("isSyncLatest").toBool(), isSyncLatest);
        QVERIFY(first.links.next);
        // loadMore() takes the two flags in the opposite order from get(). With them swapped, the
        // "full load" row (true, false) would come back with isSync false and fail the next line.
        waitTask(repository.loadMore(*first.links.next, isSyncLatest, isSync));
        QCOMPARE(repository.lastResponse()->request.extra.value("isSync").toBool(), isSync);
        QCOMPARE(repository.lastResponse()->request.extra.value("isSyncLatest").toBool(), isSyncLatest);
    }

    void loadMoreSendsTheLinkUnchanged()
    {
        QueryParam param;
        param.perPage = 3;
        OrderRepository repository;
        const Products first = waitTask(repository.get(param));
        // The outlet changes between the pages: the link keeps what it was built with.
        Preferences::instance()->setString(QStringLiteral("outlet"), outletWith(R"([{"key": "warehouse", "value": "w-9"}])"));
        const QString next = *first.links.next;
        const Products second = waitTask(repository.loadMore(next, false));
        // The logged target starts with /api/v2; that prefix is cut off because apiUrl() is
        // expected to supply it, which makes the two sides the same absolute link.
        QCOMPARE(m_office->apiUrl() + lastRequest().target.mid(QStringLiteral("/api/v2").size()), next);
        QCOMPARE(lastRequest().query.count(QStringLiteral("warehouse[id]")), 1);
        QVERIFY(!lastRequest().query.contains(QStringLiteral("w-9")));
        QCOMPARE(lastRequest().headers.value("slug"), SignedInOffice::kSlug);
        QCOMPARE(namesOf(second), QStringList{"Tea"});
    }

    void detail_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name"); // empty: the read fails
        QTest::newRow("an entry") << "c-2" << "Coffee";
        QTest::newRow("no entry with the id") << "c-none" << "";
    }

    void detail()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        OrderRepository repository;
        try {
            const Product got = waitTask(repository.getDetail(id));
            QCOMPARE(got.name, name);
        } catch (const std::runtime_error &) {
            QVERIFY(name.isEmpty());
        }
        // Stands after the try block so it covers the failed read too: the id and the warehouse
        // must have been asked for in both rows.
        QCOMPARE(lastRequest().query, kHead + "id=" + id + "&warehouse[id]=w-1");
    }

    void noStoredOutletFailsBeforeAsking_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::newRow("page") << false;
        QTest::newRow("entry") << true;
    }

    void noStoredOutletFailsBeforeAsking()
    {
        QFETCH(bool, detail);
        Preferences::instance()->remove(QStringLiteral("outlet"));
        m_office->clearRequests();
        OrderRepository repository;
        // The two branches yield different types, Product and Products; casting both to void gives
        // the conditional one common type.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 detail ? (void)waitTask(repository.getDetail(QStringLiteral("c-1")))
                                        : (void)waitTask(repository.get(QueryParam())));
        QVERIFY(m_office->requests().isEmpty());
    }

    void anAnswerWithoutPagingFailsTheRead()
    {
        // The office answers with an empty object, which lacks the paging a list needs. The read
        // raises HttpFailure, and since this repository had no earlier page, lastPage() stays
        // unset.
        m_office->addFault("GET", "/vemo/product_catalogs", Fault{.badList = Fault::EmptyObject});
        OrderRepository repository;
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repository.get(QueryParam())));
        QVERIFY(!repository.lastPage());
    }

    void anErrorAnswerRaisesTheServerErrorAndKeepsTheLastPage()
    {
        OrderRepository repository;
        waitTask(repository.get(QueryParam()));
        // Added after the first read so that one succeeds. The failing search for tea would match
        // one entry, so the four results at the end must be the first page, still kept.
        m_office->addFault("GET", "/vemo/product_catalogs", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        QueryParam second;
        second.search = QStringLiteral("tea");
        try {
            waitTask(repository.get(second));
            // QFAIL records the failure and returns; it throws nothing the catch below could take.
            QFAIL("the read must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("Down"));
        }
        QCOMPARE(repository.lastPage()->results.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestProductsReads)
#include "tst_productsreads.moc"
