// One page of the company's outlets: the path as the server reads it, the outlets of the page and
// the failures passed on.
#include "modules/outlet/repositories/outletsrepository.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
QStringList idsOf(const Outlets &page)
{
    QStringList out;
    for (const Outlet &o : page.results)
        out << o.id;
    return out;
}
} // namespace

class TestOutletsRepository : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    void init()
    {
        const QJsonArray outlets = QJsonDocument::fromJson(R"([
            {"id": "d1", "name": "Pusat", "code": 1, "other_fields": [{"key": "receipt_footer", "value": "Terima kasih"}]},
            {"id": "d2", "name": "Cabang Dago", "code": "DGO"},
            {"id": "d3", "name": "Cabang Pusat Kota", "code": "PK"}])").array();
        QVERIFY(m_office.start(QJsonObject{{"departments", outlets}}));
    }

    void get_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("tail"); // what follows the fixed head of the path
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("first page, nothing asked") << 1 << 10 << "" << "" << "page=1&per_page=10&search[name]="
                                                   << QStringList{"d2", "d3", "d1"};
        QTest::newRow("a restriction to two outlets, in role order")
            << 1 << 10 << "" << "&id[$in]=[d3,d1]" << "page=1&per_page=10&search[name]=&id[$in]=[d3,d1]"
            << QStringList{"d3", "d1"};
        QTest::newRow("search then filter") << 1 << 10 << "pusat" << "&id[$in]=[d1,d2]"
                                            << "page=1&per_page=10&search[name]=pusat&id[$in]=[d1,d2]" << QStringList{"d1"};
        QTest::newRow("search text encoded") << 1 << 10 << "Pusat Kota" << "" << "page=1&per_page=10&search[name]=Pusat%20Kota"
                                             << QStringList{"d3"};
        QTest::newRow("second page") << 2 << 2 << "" << "" << "page=2&per_page=2&search[name]=" << QStringList{"d1"};
    }

    void get()
    {
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, tail);
        QFETCH(QStringList, ids);
        OutletsRepository repository;
        QueryParam param;
        param.page = page;
        param.perPage = perPage;
        param.search = search;
        param.filter = filter;
        const Outlets outlets = waitTask(repository.get(param));
        QCOMPARE(idsOf(outlets), ids);

        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.path, QStringLiteral("/departments"));
        QCOMPARE(sent.query, "includes[other_fields,emails,phones,addresses]=true&isort[name]=1&" + tail);
        QCOMPARE(sent.headers.value("slug"), SignedInOffice::kSlug);
        QVERIFY(sent.headers.value("authorization").startsWith("Bearer "));
    }

    void outletFieldsRead()
    {
        QueryParam param;
        param.search = QStringLiteral("Pusat");
        param.filter = QStringLiteral("&id[$in]=[d1]");
        OutletsRepository repository;
        const Outlet pusat = waitTask(repository.get(param)).results.value(0);
        QCOMPARE(pusat.code, QStringLiteral("1"));
        QCOMPARE(pusat.otherFields.size(), 1);
    }

    void errorAnswerRaisesTheServerError()
    {
        m_office->addFault("GET", "/departments", Fault{.status = 400, .body = R"({"error":{"code":400,"message":"Bad filter"}})"});
        OutletsRepository repository;
        try {
            waitTask(repository.get(QueryParam()));
            QFAIL("the page must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 400);
            QCOMPARE(e.error().message, QStringLiteral("Bad filter"));
        }
    }
};

QTEST_GUILESS_MAIN(TestOutletsRepository)
#include "tst_outletsrepository.moc"
