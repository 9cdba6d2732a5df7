// The cash sub-classifications over the stand-in back office: the page asked for, the record as it
// is read and written back, and reading on.
#include "modules/accounting/controllers/subclassificationscontroller.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>

class TestSubClassifications : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    // The table starts empty; a test that needs rows answers the request with its own route.
    void init() { QVERIFY(m_office.start(QJsonObject{{"account_subclassifications", QJsonArray{}}})); }

    void theRecordKeepsWhatItWasGiven_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");
        // Missing fields are written back with their defaults: empty texts, zeros and false. The
        // classification is still written, as an object with three nulls.
        QTest::newRow("empty") << QByteArray("{}")
            << QByteArray(R"({"alias_name": "", "cash_flow_type": "", "code": 0,
                "classification": {"id": null, "code": null, "name": null}, "id": "", "is_parent": false,
                "is_variable_cost": false, "name": "", "next_account_code": 0, "ratio_type": ""})");
        // The type given as the number 3 must come back as a number, not as "3", though a missing
        // one is written as an empty text. The two codes differ in kind as well: 1100 is a number,
        // the classification's "1000" a text.
        QTest::newRow("a number as the cash-flow type") << QByteArray(R"({"id": "s", "code": 1100, "cash_flow_type": 3,
                "classification": {"id": "c", "code": "1000", "name": "Assets"}})")
            << QByteArray(R"({"alias_name": "", "cash_flow_type": 3, "code": 1100,
                "classification": {"id": "c", "code": "1000", "name": "Assets"}, "id": "s", "is_parent": false,
                "is_variable_cost": false, "name": "", "next_account_code": 0, "ratio_type": ""})");
    }

    void theRecordKeepsWhatItWasGiven()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        // Both sides are compared as parsed JSON, so the order of keys and the line breaks in the
        // expected text don't matter.
        QCOMPARE(SubClassification::fromJson(parse(json)).toJson(), parse(written));
    }

    void theFirstPageAsksForCashCodesOnly()
    {
        SubClassificationsController c;
        QueryParam q;
        q.perPage = 20;
        q.search = QStringLiteral("kas & bank");
        // This filter must not turn up in the target: the list sends its own fixed conditions,
        // is_cash and the two codes. The "&" in the search is encoded as %26 and so stays part of
        // the value.
        q.filter = QStringLiteral("&ignored=1");
        waitTask(c.get(q));
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.target, QStringLiteral("/api/v2/account_subclassifications?is_cash=true&page=1&sort[name]=1"
                                             "&per_page=20&search[name]=kas%20%26%20bank&code[$in]=[1200,1100]"));
    }

    void readingOnAppendsUntilNothingIsLinked()
    {
        int asked = 0;
        m_office->route("GET", "/account_subclassifications", [&](const Request &) {
            // The number of the call decides the answer: the first gives 20 rows and a next link,
            // later ones 5 rows and no link. The ids carry that number, "s1-0" and "s2-0", so rows
            // of the two pages never share one.
            ++asked;
            QJsonArray rows;
            for (int i = 0; i < (asked == 1 ? 20 : 5); ++i)
                rows.append(QJsonObject{{"id", QStringLiteral("s%1-%2").arg(asked).arg(i)}, {"code", 1100}});
            QJsonObject links;
            if (asked == 1)
                links.insert("next", QStringLiteral("/account_subclassifications?page=2"));
            return Reply::json(QJsonObject{{"count", 25}, {"links", links}, {"results", rows},
                                           {"page_context", QJsonObject{{"total_pages", 2}}}});
        });
        SubClassificationsController c;
        QueryParam q;
        q.perPage = 20;
        const std::optional<SubClassifications> first = waitTask(c.get(q));
        QVERIFY(first);
        // The answer does carry "total_pages": 2, so a value here would mean that the wrong key
        // was read.
        QVERIFY(!first->pageContext.totalPages); // this list counts pages under "total_page"
        waitTask(c.loadmore());
        QCOMPARE(c.subClassifications()->results.size(), 25);
        waitTask(c.loadmore()); // nothing linked: nothing asked
        // Three calls were made but two requests sent; the last call ended by itself and left no
        // loading flag up.
        QCOMPARE(asked, 2);
        QVERIFY(!c.isLoadingMore());
    }

    void aFailedFirstPageGivesNoneAndClearsTheFlag()
    {
        m_office->addFault("GET", "/account_subclassifications", Fault{.status = 500});
        SubClassificationsController c;
        QVERIFY(!waitTask(c.get(QueryParam())));
        QVERIFY(!c.isLoading());
        // Nothing was loaded before the failure, so there is no list at all, not an empty one.
        QVERIFY(!c.subClassifications());
    }
};

QTEST_MAIN(TestSubClassifications)
#include "tst_subclassifications.moc"
