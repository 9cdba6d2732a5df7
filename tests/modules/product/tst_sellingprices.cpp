// Multiple-price rows: the server pages as the download reads them, and the local rows of one item
// as the detail page (its first 10) and an edit (all of them) read them.
#include "modules/product/controllers/sellingpricescontroller.h"
#include "modules/product/repositories/sellingpricesrepository.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks a repository that reads multiple-price rows from the server and a controller that reads
// them from the local store and holds a list of its own. Before each case init() restarts the back
// office with five rows and clears the store, so no case depends on another. The server cases run
// a read to its end with waitTask() and then inspect the last request logged and what the
// repository kept. The local cases write through DBProvider and read back through a new
// controller.
SellingPrice row(const QString &id, const QString &itemId, double amount)
{
    SellingPrice p;
    p.id = id;
    p.product->id = itemId;
    p.product->name = QStringLiteral("Tea");
    p.price.amount = amount;
    p.price.type = QStringLiteral("fixed_price");
    return p;
}

// A row without an id gives an empty string, so the result keeps the size and order of the rows.
QStringList idsOf(const QList<SellingPrice> &rows)
{
    QStringList out;
    for (const SellingPrice &p : rows)
        out << p.id.value_or(QString());
    return out;
}
} // namespace

class TestSellingPrices : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    // Needs at least one logged request, since last() may not be called on an empty list; call it
    // only after a read has ended.
    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before the first init(), which already opens the store to clear it.
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    // Closes the store while its folder still exists; m_dir removes the folder when the test
    // object is destroyed.
    void cleanupTestCase() { DBProvider::db().close(); }

    // Qt Test runs this before every data row too, so each starts with p-1 to p-5, priced 1000 to
    // 5000.
    void init()
    {
        QJsonArray rows;
        for (int i = 1; i <= 5; ++i)
            rows.append(row(QStringLiteral("p-%1").arg(i), QStringLiteral("v-%1").arg(i), 1000 * i).toJson());
        QVERIFY(m_office.start(QJsonObject{{"product_prices", rows}}));
        DBProvider::db().deleteAll(true);
    }

    void pageQuery_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("rows");
        // Five rows at 100 a page leave page 2 empty, hence 0 rows. The filter brings its own
        // leading "&" and is appended as it stands.
        QTest::newRow("the filter right after the empty search")
            << 2 << 100 << "" << "&sort[updated.time]=-1" << "page=2&per_page=100&sort[date]=1&search[name]=&sort[updated.time]=-1" << 0;
        QTest::newRow("first page") << 1 << 2 << "" << "" << "page=1&per_page=2&sort[date]=1&search[name]=" << 2;
        // Only the search is percent-encoded: "a&b+" becomes "a%26b%2B", while the "&" of "&x=1"
        // still starts a new parameter.
        QTest::newRow("a search with & and + is one value")
            << 1 << 10 << "a&b+" << "&x=1" << "page=1&per_page=10&sort[date]=1&search[name]=a%26b%2B&x=1" << 0;
    }

    void pageQuery()
    {
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, query);
        QFETCH(int, rows);
        QueryParam param;
        param.page = page;
        param.perPage = perPage;
        param.search = search;
        param.filter = filter;
        SellingPricesRepository repository;
        const SellingPrices got = waitTask(repository.get(param, true));
        QCOMPARE(lastRequest().path, QStringLiteral("/product_prices"));
        QCOMPARE(lastRequest().query, query);
        QCOMPARE(got.results.size(), rows);
        // The true given to get() travels with the request as isSync; isSyncLatest stays false
        // here and is true only after the loadMore() case below.
        QCOMPARE(repository.lastResponse()->request.extra.value("isSync"), QVariant(true));
        QCOMPARE(repository.lastResponse()->request.extra.value("isSyncLatest"), QVariant(false));
    }

    void loadMoreSendsTheLinkUnchanged()
    {
        QueryParam param;
        param.perPage = 2;
        SellingPricesRepository repository;
        // Two rows a page out of five leave a further page, so links.next is set when it is
        // dereferenced below.
        const SellingPrices first = waitTask(repository.get(param));
        const SellingPrices second = waitTask(repository.loadMore(*first.links.next, true));
        // Cuts "/api/v2" from the logged target and puts apiUrl() in front, so the whole link is
        // compared, its query encoding included.
        QCOMPARE(m_office->apiUrl() + lastRequest().target.mid(QStringLiteral("/api/v2").size()), *first.links.next);
        QCOMPARE(lastRequest().headers.value("slug"), SignedInOffice::kSlug);
        QCOMPARE(idsOf(second.results).size(), 2);
        QCOMPARE(repository.lastResponse()->request.extra.value("isSyncLatest"), QVariant(true));
    }

    void anAnswerWithoutResultsFailsTheRead()
    {
        m_office->addFault("GET", "/product_prices", Fault{.badList = Fault::EmptyObject});
        SellingPricesRepository repository;
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repository.get(QueryParam())));
        QVERIFY(!repository.lastPage());
    }

    void aFailedReadKeepsTheLastPage()
    {
        SellingPricesRepository repository;
        waitTask(repository.get(QueryParam()));
        // Added only after the first read, so that page 1 is already held when page 2 fails.
        m_office->addFault("GET", "/product_prices", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        QueryParam other;
        other.page = 2;
        try {
            waitTask(repository.get(other));
            QFAIL("the read must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("Down"));
        }
        QCOMPARE(repository.lastPage()->results.size(), 5);
        // The failed read replaces neither the page nor the response: the response kept is still
        // the one for page 1.
        QVERIFY(repository.lastResponse()->request.path.contains("page=1"));
    }

    // The detail page's first 10 rows match the id as text; an edit takes every row of that item.
    void localRowsOfAnItem()
    {
        QList<SellingPrice> stored;
        // Ids are padded to two digits (r-01 to r-12) so that sorting them as text gives the
        // counting order of the expected list; unpadded, r-10 would sort before r-2.
        for (int i = 1; i <= 12; ++i)
            stored << row(QStringLiteral("r-%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("v-1"), 1000 + i);
        stored << row(QStringLiteral("r-other"), QStringLiteral("v-10"), 500); // its id holds "v-1"
        // Belongs to v-1 but carries a deletion time, so a read that let deleted rows through
        // would return it beside the twelve expected.
        SellingPrice gone = row(QStringLiteral("r-gone"), QStringLiteral("v-1"), 1);
        gone.deleted.time = QStringLiteral("2026-01-01T00:00:00.000Z");
        for (const SellingPrice &p : stored)
            DBProvider::db().sellingPriceAdd(p);
        DBProvider::db().sellingPriceAdd(gone);
        DBProvider::db().sellingPriceEdit(gone, *gone.id);

        SellingPricesController controller;
        // Thirteen undeleted rows match "v-1" as text, the twelve and r-other, and the read stops
        // at 10.
        QCOMPARE(controller.sellingPricesOf(QStringLiteral("v-1")).size(), 10);
        // This read compares the whole item id, so r-other (v-10) must be missing from it.
        QStringList all = idsOf(controller.allSellingPricesOf(QStringLiteral("v-1")));
        all.sort();
        QStringList expected;
        for (int i = 1; i <= 12; ++i)
            expected << QStringLiteral("r-%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(all, expected);
        QCOMPARE(controller.getAllSellingPrices(QStringLiteral("v-10")).size(), 1);
        QCOMPARE(controller.getSellingPrices(QStringLiteral("v-1")).first().toMap().value("price").toMap().value("type"),
                 QVariant("fixed_price"));
        QVERIFY(controller.sellingPrices().isEmpty()); // the reads leave the held list alone
    }

    void allRowsOfAnItemWithMoreThanAPage()
    {
        // The ids need no padding here, as only the number of rows is compared.
        for (int i = 1; i <= 230; ++i)
            DBProvider::db().sellingPriceAdd(row(QStringLiteral("r-%1").arg(i), QStringLiteral("v-7"), i));
        SellingPricesController controller;
        QCOMPARE(controller.allSellingPricesOf(QStringLiteral("v-7")).size(), 230);
    }

    void followDownload_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<double>("firstAmount");
        // The incoming row always costs 9 and the held ones 1000 and 2000, so the first amount
        // tells whether the new row leads, p-1 was replaced, p-1 went or nothing changed.
        QTest::newRow("a new row goes in front") << int(SetDescription::Change::Created) << "p-9" << QStringList{"p-9", "p-1", "p-2"}
                                                 << 9.0;
        QTest::newRow("a changed row is replaced in place")
            << int(SetDescription::Change::Modified) << "p-1" << QStringList{"p-1", "p-2"} << 9.0;
        QTest::newRow("a deleted row goes") << int(SetDescription::Change::Deleted) << "p-1" << QStringList{"p-2"} << 2000.0;
        QTest::newRow("a row nobody holds changes nothing")
            << int(SetDescription::Change::Modified) << "p-5" << QStringList{"p-1", "p-2"} << 1000.0;
    }

    void followDownload()
    {
        QFETCH(int, change);
        QFETCH(QString, id);
        QFETCH(QStringList, ids);
        QFETCH(double, firstAmount);
        SellingPricesController controller;
        controller.setSellingPrices({row("p-1", "v-1", 1000), row("p-2", "v-2", 2000)});
        // The incoming row has item v-1 whatever its id, the same item as p-1. The p-9 and p-5
        // cases therefore show that rows are matched by their own id and not by their item.
        controller.followDownload(SetDescription::Change(change), row(id, "v-1", 9).toJson());
        QCOMPARE(idsOf(controller.sellingPrices()), ids);
        // Every data row leaves at least one row held, which first() needs.
        QCOMPARE(controller.sellingPrices().first().price.amount, firstAmount);
    }
};

QTEST_GUILESS_MAIN(TestSellingPrices)
#include "tst_sellingprices.moc"
