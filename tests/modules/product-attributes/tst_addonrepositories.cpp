// Add-on groups over real HTTP: the list path, the bodies of a creation and an edit, a deletion
// with its local row, how failures reach the caller; and the readers' defaults.
#include "modules/product-attributes/repositories/addonrepositories.h"

#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
// Each option leaves out a flag: Chili has no is_purchasable, Mayo no is_salable, and neither has
// is_active. editBody() relies on these gaps to show what a missing flag reads as.
QJsonObject sauce()
{
    const QJsonArray options{
        QJsonObject{{"id", "o-1"}, {"code", "C1"}, {"name", "Sauce - Chili"}, {"unit_price", 2000}, {"is_salable", true}},
        QJsonObject{{"id", "o-2"}, {"code", "C2"}, {"name", "Sauce - Mayo"}, {"unit_price", 0}, {"is_purchasable", true}}};
    return {{"id", "g-1"}, {"code", "123456789"}, {"name", "Sauce"}, {"is_add_on", true}, {"products", options}};
}

// Puts the price in both the net and the gross field; pass NaN for a price never typed. Inventory
// tracking is left at its default, which createBody() expects to be false.
ProductVariantModel option(const QString &name, double price)
{
    ProductVariantModel o;
    o.name = name;
    o.unitPrice = price;
    o.unitPriceGross = price;
    o.isAddOn = o.isSalable = o.isPurchasable = o.isActive = true;
    return o;
}
} // namespace

class TestAddonRepositories : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    QTemporaryDir m_dir;
    // Valid only once a request has been made.
    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    // The office and the local table both begin with the same single group, so a local count of 1
    // means untouched and 0 means deleted.
    void init()
    {
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray{sauce()}}}));
        // The database file lasts for the whole run, so rows from the test before have to go
        // first.
        DBProvider::db().deleteAll(true);
        DBProvider::db().addOnsAdd(Product::fromJson(sauce()));
    }

    // The search key is sent even when empty. In "a&b c" the ampersand must become %26, or it
    // would end the parameter and lose the rest of the text.
    void listPath_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("target");
        QTest::newRow("empty search") << QString() << QStringLiteral(
            "/vemo/product_catalogs?includes[products]=true&is_add_on=true&page=1&per_page=20&search[name]="
            "&isort[category][name]=1&isort[name]=1");
        QTest::newRow("encoded search") << QStringLiteral("a&b c") << QStringLiteral(
            "/vemo/product_catalogs?includes[products]=true&is_add_on=true&page=1&per_page=20&search[name]=a%26b%20c"
            "&isort[category][name]=1&isort[name]=1");
    }
    void listPath()
    {
        QFETCH(QString, search);
        QFETCH(QString, target);
        QueryParam p;
        p.perPage = 20;
        // The filter is added to the path as it stands, so it has to bring its own leading "&".
        p.filter = QStringLiteral("&isort[category][name]=1&isort[name]=1");
        p.search = search;
        QCOMPARE(AddonRepositories::listPath(p), target);
        AddonRepositories repo;
        const Addon page = waitTask(repo.getAddon(p));
        // Compares the end only, since the target that arrives may have a prefix before the
        // repository's path.
        QVERIFY(lastRequest().target.endsWith(target));
        QVERIFY(lastRequest().headers.contains("authorization"));
        if (search.isEmpty()) {
            QCOMPARE(page.results.size(), 1);
            QCOMPARE(page.results.first().products.size(), 2);
        }
    }

    void pagesFollowTheNextLink()
    {
        QJsonObject second = sauce();
        second.insert("id", "g-2");
        second.insert("code", "987654321");
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray{sauce(), second}}}));
        AddonRepositories repo;
        QueryParam p;
        p.perPage = 1;
        const Addon first = waitTask(repo.getAddon(p, true));
        // The count covers all pages, while the results hold just the one group of this page.
        QCOMPARE(first.count, 2);
        QVERIFY(first.links.next);
        const Addon next = waitTask(repo.loadMore(*first.links.next));
        QCOMPARE(next.results.size(), 1);
        // lastPage() is replaced by each load, not extended; joining the pages is left to the
        // caller.
        QCOMPARE(repo.lastPage()->results.first().id, next.results.first().id);
    }

    // A price never typed goes as null, a cleared one as 0.
    void createBody()
    {
        Product group;
        group.name = QStringLiteral("Sauce");
        group.code = QStringLiteral("111222333");
        // The two prices that look alike in a form: 0 for a cleared field and NaN for one never
        // typed.
        group.products = {option("Sauce - Chili", 0), option("Sauce - Mayo", std::nan(""))};
        const QJsonObject body = AddonRepositories::createBody(group);
        // keys() comes sorted and complete, so this also proves that a new group goes without an
        // id or an is_active flag.
        QCOMPARE(body.keys(), (QStringList{"code", "is_add_on", "is_force_update", "name", "products"}));
        // A default QJsonValue is null, which differs from the undefined value of a missing key:
        // the flag must be present and null.
        QCOMPARE(body.value("is_force_update"), QJsonValue());
        const QJsonObject chili = body.value("products").toArray().at(0).toObject();
        // Compares the whole object, so any extra key, such as an id, fails here.
        QCOMPARE(chili, (QJsonObject{{"name", "Sauce - Chili"}, {"is_active", true}, {"unit_price", 0}, {"unit_price_gross", 0},
                                     {"is_add_on", true}, {"is_salable", true}, {"is_purchasable", true},
                                     {"is_tracked_as_inventory", false}}));
        const QJsonObject mayo = body.value("products").toArray().at(1).toObject();
        // The null is already in the object itself, before it is turned into text.
        QVERIFY(mayo.value("unit_price").isNull() && mayo.value("unit_price_gross").isNull());

        AddonRepositories repo;
        const Product created = waitTask(repo.createAddon(group));
        QCOMPARE(lastRequest().method, QStringLiteral("POST"));
        QCOMPARE(lastRequest().path, QStringLiteral("/vemo/product_catalogs"));
        QCOMPARE(created.products.size(), 2);
        // The options were sent without ids, so this id comes from the office's answer.
        QVERIFY(created.products.at(1).id);
        QCOMPARE(DBProvider::db().getTotalAddOnsCount(), 1); // left to the next download
    }

    // Unlike a creation, an edit carries the ids of the group and its options, the group's
    // is_active and a real boolean for the forced save.
    void editBody()
    {
        Product group = Product::fromJson(sauce());
        group.isForceUpdate = true;
        group.isActive = false;
        AddonRepositories repo;
        waitTask(repo.editAddon(group));
        QCOMPARE(lastRequest().method, QStringLiteral("PUT"));
        QCOMPARE(lastRequest().path, QStringLiteral("/vemo/product_catalogs/g-1"));
        const QJsonObject body = lastRequest().json().toObject();
        QCOMPARE(body.value("id").toString(), QStringLiteral("g-1"));
        QCOMPARE(body.value("is_force_update"), QJsonValue(true));
        QCOMPARE(body.value("is_active"), QJsonValue(false));
        const QJsonObject mayo = body.value("products").toArray().at(1).toObject();
        QCOMPARE(mayo.value("id").toString(), QStringLiteral("o-2"));
        // Missing flags do not all read alike: is_active defaults to true, is_salable to false.
        QCOMPARE(mayo.value("is_active"), QJsonValue(true));
        QCOMPARE(mayo.value("is_salable"), QJsonValue(false));
        QCOMPARE(mayo.value("is_purchasable"), QJsonValue(true));
        QVERIFY(repo.lastEdited());
    }

    // The row stored by init() goes only with the office's consent; the next test holds the other
    // half of the rule.
    void deleteDropsTheLocalRowOnceAccepted()
    {
        AddonRepositories repo;
        waitTask(repo.deleteAddon(QStringLiteral("g-1")));
        QCOMPARE(lastRequest().method, QStringLiteral("DELETE"));
        QCOMPARE(lastRequest().path, QStringLiteral("/vemo/product_catalogs/g-1"));
        QCOMPARE(DBProvider::db().getTotalAddOnsCount(), 0);
    }

    void refusedDeleteKeepsTheRow()
    {
        m_office->addFault("DELETE", ".*", Fault{.times = 1, .status = 400,
                                                 .body = R"({"error":{"code":400,"message":"in use"}})"});
        AddonRepositories repo;
        try {
            waitTask(repo.deleteAddon(QStringLiteral("g-1")));
            // Without this line a deletion that wrongly succeeded would pass, as the checks in the
            // catch block would never run.
            QFAIL("the delete went through");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 400);
            QCOMPARE(e.error().message, QStringLiteral("in use"));
        }
        QCOMPARE(DBProvider::db().getTotalAddOnsCount(), 1);
    }

    // The error's code comes from the body, not from the HTTP status: a 500 with "{}" gives code 0
    // and an empty message.
    void errorWithoutEnvelopeReadsEmpty()
    {
        m_office->addFault("PUT", ".*", Fault{.times = 1, .status = 500, .body = "{}"});
        AddonRepositories repo;
        try {
            waitTask(repo.editAddon(Product::fromJson(sauce())));
            QFAIL("the edit went through");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 0);
            QVERIFY(e.error().message.isEmpty());
        }
    }

    void readerDefaults()
    {
        // An empty object must give a usable page: count 0, no links and no results, without an
        // exception.
        const Addon bare = Addon::fromJson({});
        QCOMPARE(bare.count, 0);
        QVERIFY(!bare.links.next && !bare.pageContext.page && bare.results.isEmpty());
        const AddonCatalog empty = AddonCatalog::fromJson({});
        QCOMPARE(empty.catalog.id, QString());
        QCOMPARE(empty.catalog.name, QString());
        QVERIFY(empty.options.isEmpty());
        const AddonCatalog chosen = AddonCatalog::fromJson(
            {{"catalog", QJsonObject{{"id", "g-1"}, {"code", "1"}, {"name", "Sauce"}}},
             {"options", QJsonArray{QJsonObject{{"id", "o-1"}, {"unit_price", 2000}}}}});
        QCOMPARE(chosen.options.first().unitPrice, 2000.0);
        // Reading back what was written and writing it again must give the same JSON, so a stored
        // choice does not change from one save to the next.
        QCOMPARE(AddonCatalog::fromJson(chosen.toJson()).toJson(), chosen.toJson());
        Product noCode = Product::fromJson(sauce());
        noCode.code.reset();
        // The group's code is optional but the catalog's is a plain string, so a missing code
        // turns into an empty one.
        QCOMPARE(AddonCatalog::ofGroup(noCode).catalog.code, QString());
    }
};

QTEST_GUILESS_MAIN(TestAddonRepositories)
#include "tst_addonrepositories.moc"
