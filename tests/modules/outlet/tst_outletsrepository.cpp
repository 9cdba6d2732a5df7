// The outlet calls: the list path as the server reads it, the outlets of the page, the bodies of a
// creation, an update and a deletion, the current outlet an update refreshes, and the failures passed on.
#include "modules/outlet/repositories/outletsrepository.h"

#include "core/preferences.h"
#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// The ids in the order of the page, so a comparison checks the sorting as well as the choice of
// rows.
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
    // Shared by all the tests, but started anew by init(), which Qt Test runs before each test
    // function and each data row. A rename or deletion in one therefore does not reach the next.
    SignedInOffice m_office;

private slots:
    void init()
    {
        // The stored order differs from the order by name, which is d2, d3, d1. The code of d1 is
        // a number while the others are texts, and d1 alone has extras; the tests below rely on
        // both.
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
        // Without search or filter all three come back sorted by name: Cabang Dago, Cabang Pusat
        // Kota, Pusat.
        QTest::newRow("first page, nothing asked") << 1 << 10 << "" << "" << "page=1&per_page=10&search[name]="
                                                   << QStringList{"d2", "d3", "d1"};
        // The filter is put behind the search as it stands, with its brackets, comma and $
        // unencoded.
        QTest::newRow("a restriction to two outlets, in role order")
            << 1 << 10 << "" << "&id[$in]=[d3,d1]" << "page=1&per_page=10&search[name]=&id[$in]=[d3,d1]"
            << QStringList{"d3", "d1"};
        // "pusat" matches d1 and d3 whatever the case, and the filter allows d1 and d2, so d1
        // alone meets both.
        QTest::newRow("search then filter") << 1 << 10 << "pusat" << "&id[$in]=[d1,d2]"
                                            << "page=1&per_page=10&search[name]=pusat&id[$in]=[d1,d2]" << QStringList{"d1"};
        // The space goes out as %20, and the server still finds it inside "Cabang Pusat Kota".
        QTest::newRow("search text encoded") << 1 << 10 << "Pusat Kota" << "" << "page=1&per_page=10&search[name]=Pusat%20Kota"
                                             << QStringList{"d3"};
        // A bare & would begin a new parameter and a bare # would cut off the rest of the query,
        // filter included. They go out as %26 and %23, and no outlet has such a name.
        QTest::newRow("a search text holding & and # stays one text")
            << 1 << 10 << "a&b#" << "&id[$in]=[d1]" << "page=1&per_page=10&search[name]=a%26b%23&id[$in]=[d1]"
            << QStringList{};
        // Three outlets at two a page: the second page holds just the third by name, d1.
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
        // The whole query is compared, so a change to the fixed head, with its includes and its
        // sorting by name, fails each row.
        QCOMPARE(sent.query, "includes[other_fields,emails,phones,addresses]=true&isort[name]=1&" + tail);
        // The slug header names the company the request is for; the authorization header carries
        // the signed-in user's token.
        QCOMPARE(sent.headers.value("slug"), SignedInOffice::kSlug);
        QVERIFY(sent.headers.value("authorization").startsWith("Bearer "));
    }

    void outletFieldsRead()
    {
        QueryParam param;
        param.search = QStringLiteral("Pusat");
        // "Pusat" also occurs in the name of d3, so the filter is needed to make d1 the one
        // result.
        param.filter = QStringLiteral("&id[$in]=[d1]");
        OutletsRepository repository;
        // value(0) gives a default outlet when the page is empty, so a failed search shows as a
        // wrong code and not as a crash.
        const Outlet pusat = waitTask(repository.get(param)).results.value(0);
        // The server sent the number 1; the outlet holds it as text.
        QCOMPARE(pusat.code, QStringLiteral("1"));
        QCOMPARE(pusat.otherFields.size(), 1);
    }

    void errorAnswerRaisesTheServerError()
    {
        m_office->addFault("GET", "/departments", Fault{.status = 400, .body = R"({"error":{"code":400,"message":"Bad filter"}})"});
        OutletsRepository repository;
        // Caught by hand because the code and message inside the error are checked; QFAIL covers
        // the case where nothing is thrown.
        try {
            waitTask(repository.get(QueryParam()));
            QFAIL("the page must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 400);
            QCOMPARE(e.error().message, QStringLiteral("Bad filter"));
        }
    }

    // The form body: no setting on a creation, never marked, extras as text pairs.
    void addOutletBody_data()
    {
        QTest::addColumn<QString>("extras"); // the outlet's "other_fields" as read
        QTest::addColumn<QString>("pairs");  // the pairs sent
        QTest::newRow("no extras") << "[]" << "[]";
        // An entry without a value is still sent, with an empty text in its place.
        QTest::newRow("a text and a missing value")
            << R"([{"key": "receipt_footer", "value": "Terima kasih"}, {"key": "isOutletName"}])"
            << R"([{"key": "receipt_footer", "value": "Terima kasih"}, {"key": "isOutletName", "value": ""}])";
        // Each value becomes a text: true gives "true", 12 gives "12", and the object and the list
        // become compact JSON without spaces. The expected pairs are built as JSON values so that
        // the inner quotes are escaped correctly.
        QTest::newRow("truth value, number, object and list as their texts")
            << R"([{"key": "a", "value": true}, {"key": "b", "value": 12}, {"key": "c", "value": {"x": 1}},
                   {"key": "d", "value": [1, "y"]}])"
            << QString::fromUtf8(QJsonDocument(QJsonArray{QJsonObject{{"key", "a"}, {"value", "true"}},
                                                          QJsonObject{{"key", "b"}, {"value", "12"}},
                                                          QJsonObject{{"key", "c"}, {"value", "{\"x\":1}"}},
                                                          QJsonObject{{"key", "d"}, {"value", "[1,\"y\"]"}}})
                                     .toJson());
    }

    void addOutletBody()
    {
        QFETCH(QString, extras);
        QFETCH(QString, pairs);
        // The outlet is marked as selected on purpose, since the body has to say false all the
        // same.
        Outlet outlet = Outlet::fromJson(parse(QStringLiteral(R"({"name": "Kios Baru", "code": "123456789", "selected": true,
            "phones": [{"number": "+62812"}], "other_fields": %1})").arg(extras).toUtf8()));
        outlet.setting = Setting(); // a creation sends none, whatever the outlet holds
        OutletsRepository repository;
        const QJsonObject created = waitTask(repository.addOutlet(outlet)).toObject();

        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.path, QStringLiteral("/departments"));
        const QJsonObject body = sent.json().toObject();
        QVERIFY(body.value("setting").isNull());
        QCOMPARE(body.value("selected"), QJsonValue(false));
        // The expected list is wrapped in an object under "v" so that parse() can read it, then
        // taken out again.
        QCOMPARE(body.value("other_fields"), parse(QStringLiteral(R"({"v": %1})").arg(pairs).toUtf8()).value("v"));
        QVERIFY(!created.value("id").toString().isEmpty());
        // Looks up the returned id in the office's own data, which shows that the outlet was
        // really stored and the answer belongs to it.
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "departments", created.value("id").toString())->value("name"),
                 QJsonValue("Kios Baru"));
    }

    // An update of the current outlet makes "outlet" the server's copy; of another, leaves it.
    void updateOutletCurrent_data()
    {
        QTest::addColumn<QString>("updated");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("the current outlet") << "d1" << true;
        QTest::newRow("another outlet") << "d2" << false;
    }

    void updateOutletCurrent()
    {
        QFETCH(QString, updated);
        QFETCH(bool, replaced);
        // This copy has no extras, so an extra found in it after the update must have come from
        // the server.
        const QString current = QStringLiteral(R"({"id":"d1","name":"Pusat","code":"1"})");
        Preferences::instance()->setString("outlet", current);
        OutletsRepository repository;
        // Starts from the outlet as read, so the update carries its extras along with the new
        // name.
        const Outlet outlet = waitTask(repository.getOutletSetting(updated));
        Outlet changed = outlet;
        changed.name = QStringLiteral("Renamed");
        changed.setting = Setting();
        changed.setting->takeAway = true;
        waitTask(repository.updateOutlet(changed));

        // The PUT is the last request logged: no further read follows the update.
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("PUT"));
        QCOMPARE(sent.path, "/departments/" + updated);
        QCOMPARE(sent.headers.value("slug"), SignedInOffice::kSlug);
        const QJsonObject body = sent.json().toObject();
        // The reason is made by the repository from the company's name; the outlet passed in holds
        // none.
        QCOMPARE(body.value("reason"), QJsonValue("Edited by Toko"));
        QCOMPARE(body.value("setting").toObject().value("take_away"), QJsonValue(true));
        QCOMPARE(body.value("selected"), QJsonValue(false));

        const Outlet stored = Outlet::fromJson(parse(Preferences::instance()->getString("outlet").toUtf8()));
        if (replaced) {
            QCOMPARE(stored.name, QStringLiteral("Renamed"));
            QVERIFY(stored.setting && stored.setting->takeAway);
            QCOMPARE(stored.otherFields.size(), 1); // the server's copy, extras included
        } else {
            // Compared as text, so even rewriting the same outlet in another form would fail.
            QCOMPARE(Preferences::instance()->getString("outlet"), current);
        }
    }

    // updateOutlet() needs a stored current outlet, even when the one being updated is another.
    // Without it the call throws before anything is sent, so the server's data stays unchanged.
    void updateWithoutCurrentOutletSendsNothing()
    {
        Preferences::instance()->remove("outlet");
        const int before = m_office->requests().size();
        Outlet outlet;
        outlet.id = QStringLiteral("d2");
        outlet.name = QStringLiteral("Cabang Dago");
        OutletsRepository repository;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(repository.updateOutlet(outlet)));
        QCOMPARE(m_office->requests().size(), before);
    }

    // The caller passes just an id; the repository adds the reason and sends it as a JSON body
    // with the DELETE.
    void deleteOutletSendsTheCompanysReason()
    {
        OutletsRepository repository;
        const HttpResponse answer = waitTask(repository.deleteOutlet(QStringLiteral("d3")));
        QCOMPARE(answer.status, 200);
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("DELETE"));
        QCOMPARE(sent.path, QStringLiteral("/departments/d3"));
        QCOMPARE(sent.json().toObject(), parse(R"({"reason": "Deleted by Toko"})"));
        // The office may drop the outlet or keep it with a "deleted" field; either counts as
        // deleted.
        QVERIFY(!m_office->find(SignedInOffice::kSlug, "departments", "d3") ||
                m_office->find(SignedInOffice::kSlug, "departments", "d3")->contains("deleted"));
    }

    void refusedSaveRaisesTheServerError()
    {
        Outlet outlet;
        // Two spaces count as no name. The refusal is the server's, and its code 422 and text must
        // arrive unchanged in the ServerError.
        outlet.name = QStringLiteral("  ");
        OutletsRepository repository;
        try {
            waitTask(repository.addOutlet(outlet));
            QFAIL("a creation without a name must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().code, 422);
            QCOMPARE(e.error().message, QStringLiteral("name is required"));
        }
    }
};

QTEST_GUILESS_MAIN(TestOutletsRepository)
#include "tst_outletsrepository.moc"
