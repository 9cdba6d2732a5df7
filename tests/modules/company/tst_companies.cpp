// The company records (the preference "company" and the user's companies page) and the page read
// of the user's companies against the stand-in back office.

#include "modules/company/repositories/companiesrepository.h"

#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

QStringList slugsOf(const Companies &page)
{
    QStringList out;
    for (const Company &c : page.results)
        out << c.slug;
    return out;
}
} // namespace
Q_DECLARE_METATYPE(Fault)

class TestCompanies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_office.seed(parse(R"({
            "companies": [{"slug": "toko.demo", "name": "Toko Demo"}, {"slug": "warung.lama", "name": "Warung Lama", "version": 1},
                          {"slug": "kedai.baru", "name": "Kedai Baru", "business_type": {"id": 3, "name": "Kafe"}}],
            "users": [{"email": "owner@toko.test", "password": "x", "companies": ["toko.demo", "warung.lama", "kedai.baru"]}]
        })"));
        QVERIFY(m_office.listen());
    }

    void init()
    {
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), "owner@toko.test",
                 R"({"slug":"toko.demo","email":"owner@toko.test","company":{"name":"Toko Demo"}})");
        m_office.clearFaults();
        m_office.clearRequests();
    }

    // Each case reads a company and looks at one key of what the writer puts out.
    void companyRecord_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");      // a key of "company" (the detail) unless it is the record's own
        QTest::addColumn<QJsonValue>("written");

        const QByteArray stored = R"({"id":"c1","slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko","slug":"toko.demo"}})";
        QTest::newRow("stored before: name kept") << stored << "name" << QJsonValue("Toko");
        QTest::newRow("stored before: slug kept") << stored << "slug" << QJsonValue("toko.demo");
        QTest::newRow("stored before: version 0") << stored << "version" << QJsonValue(0);
        QTest::newRow("no detail: empty name") << QByteArray(R"({"slug": "x"})") << "name" << QJsonValue("");
        QTest::newRow("no detail: not active") << QByteArray(R"({"slug": "x"})") << "is_active" << QJsonValue(false);
        QTest::newRow("no detail: business type 0") << QByteArray(R"({"slug": "x"})") << "business_type"
                                                    << QJsonValue(QJsonObject{{"id", 0}, {"name", ""}});
        QTest::newRow("no detail: no business") << QByteArray(R"({"slug": "x"})") << "business" << QJsonValue(QJsonObject());
        QTest::newRow("version as a text") << QByteArray(R"({"company": {"version": "2"}})") << "version" << QJsonValue(2);
        QTest::newRow("business kept as received")
            << QByteArray(R"({"company": {"business": {"id": "b1", "name": "Retail", "type": {"id": 1}}}})") << "business"
            << QJsonValue(parse(R"({"id": "b1", "name": "Retail", "type": {"id": 1}})"));
        QTest::newRow("alias") << QByteArray(R"({"company": {"slug_alias": "tokoku"}})") << "slug_alias" << QJsonValue("tokoku");
    }

    void companyRecord()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QJsonValue, written);
        const QJsonObject out = Company::fromJson(parse(input)).toJson();
        QCOMPARE(sorted(out.keys()), sorted({"id", "slug", "email", "mobile_number", "created_at", "updated_at", "company"}));
        const QJsonObject detail = out.value("company").toObject();
        QCOMPARE(sorted(detail.keys()),
                 sorted({"id", "is_active", "name", "slug", "slug_alias", "version", "business", "business_type"}));
        QCOMPARE(detail.value(key), written);
    }

    void companiesPage()
    {
        const Companies page = Companies::fromJson(parse(R"({"count": 2, "page_context": {"page": 1, "total_page": 4},
            "results": [{"slug": "a"}, {"slug": "b"}]})"));
        QCOMPARE(page.pageContext.totalPages.value_or(0), qint64(4));
        QVERIFY(!page.links.next);
        QCOMPARE(slugsOf(page), (QStringList{"a", "b"}));
        QVERIFY(page.toJson().value("page_context").toObject().contains("total_page"));
    }

    void get_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("slugs");
        QTest::newRow("first page, no search")
            << 1 << 10 << "" << "" << "page=1&per_page=10&search[company.name,slug]=&isort[company.name]=1"
            << QStringList{"kedai.baru", "toko.demo", "warung.lama"};
        QTest::newRow("production asks for version 2")
            << 1 << 10 << "&company[version]=2" << ""
            << "page=1&per_page=10&company[version]=2&search[company.name,slug]=&isort[company.name]=1"
            << QStringList{"kedai.baru", "toko.demo"};
        QTest::newRow("search text encoded") << 1 << 10 << "" << "warung lama"
                                             << "page=1&per_page=10&search[company.name,slug]=warung%20lama&isort[company.name]=1"
                                             << QStringList{"warung.lama"};
        QTest::newRow("second page") << 2 << 2 << "" << "" << "page=2&per_page=2&search[company.name,slug]=&isort[company.name]=1"
                                     << QStringList{"warung.lama"};
    }

    void get()
    {
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, query);
        QFETCH(QStringList, slugs);
        CompaniesRepository repository;
        QueryParam param;
        param.page = page;
        param.perPage = perPage;
        param.filter = filter;
        param.search = search;
        const Companies companies = waitTask(repository.get(param));
        QCOMPARE(slugsOf(companies), slugs);

        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.path, QStringLiteral("/user_companies"));
        QCOMPARE(sent.query, query);
        QVERIFY(!sent.headers.contains("slug"));
        QCOMPARE(sent.headers.value("authorization"), "Bearer " + Preferences::instance()->getString("access_token"));
        const Company first = companies.results.first();
        QCOMPARE(first.email, QStringLiteral("owner@toko.test"));
        QCOMPARE(first.company.slug, first.slug);
    }

    void membershipDetail()
    {
        CompaniesRepository repository;
        QueryParam param;
        param.search = QStringLiteral("kedai");
        const Company kedai = waitTask(repository.get(param)).results.value(0);
        QCOMPARE(kedai.company.name, QStringLiteral("Kedai Baru"));
        QCOMPARE(kedai.company.version, qint64(2));
        QVERIFY(kedai.company.isActive);
        QCOMPARE(kedai.company.businessType.id, qint64(3));
        QCOMPARE(kedai.company.businessType.name, QStringLiteral("Kafe"));
    }

    // With an answer the HTTP failure passes on as it is, for the caller to read.
    void failuresPassOn_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("status"); // 0: no answer
        QTest::newRow("an error answer") << Fault{.status = 403, .body = R"({"error":{"code":403,"message":"Nope"}})"} << 403;
        QTest::newRow("connection lost") << Fault{.drop = Fault::DropBeforeHandling} << 0;
    }

    void failuresPassOn()
    {
        QFETCH(Fault, fault);
        QFETCH(int, status);
        m_office.addFault("GET", "/user_companies", fault);
        CompaniesRepository repository;
        try {
            waitTask(repository.get(QueryParam()));
            QFAIL("the page must fail");
        } catch (const HttpFailure &f) {
            QCOMPARE(f.hasResponse() ? f.response()->status : 0, status);
        }
    }

private:
    QTemporaryDir m_dir;
    int m_run = 0;
    BackOffice m_office;
};

QTEST_GUILESS_MAIN(TestCompanies)
#include "tst_companies.moc"
