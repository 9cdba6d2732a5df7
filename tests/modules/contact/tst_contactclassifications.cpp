// Customer groups: the record as read and written, and the controller's pages and creation over the
// stand-in back office, with its server errors and a network that is down.
#include "modules/contact/controllers/contactclassificationcontroller.h"

#include "core/config.h"
#include "ui/helpers/snackbarcenter.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTest>

namespace {
QJsonObject group(const QString &id, const QString &name)
{
    return QJsonObject{{"id", id}, {"name", name}, {"isActive", true}};
}

// init() empties the queue, so an empty text here means that the case showed no message.
QString topSnack()
{
    return SnackbarQueue::instance()->top().value("text").toString();
}

// An API address on a port nothing listens on.
QString deadApi()
{
    const quint16 port = unreachablePort();
    return QStringLiteral("http://127.0.0.1:%1/api/v2").arg(port);
}
} // namespace

// Each case gets a fresh back office with 13 groups. At ten a page, the first page is full and the
// second holds three, which is what the paging checks count on. The cases drive the controller
// directly and compare its list, its three loading flags, the logged request and the message
// queue.
class TestContactClassifications : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    void init()
    {
        SnackbarQueue::instance()->reset();
        QJsonArray groups;
        // Gives g00 to g11, padded to two digits, with the names "Group 0" to "Group 11". Names
        // sort as text, so "Group 10" and "Group 11" come before "Group 2", and the second page
        // holds "Group 7" to "Group 9".
        for (int i = 0; i < 12; ++i)
            groups.append(group(QStringLiteral("g%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Group %1").arg(i)));
        groups.append(group("gold", "Gold & Silver"));
        QVERIFY(m_office.start(QJsonObject{{"contact_classifications", groups}}));
    }

    void theRecordReadsDefaultsAndWritesEveryKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");
        // Missing texts become empty, numbers 0 and the truth value false, but the fields of the
        // creating user are written as null.
        QTest::newRow("a name only") << QByteArray(R"({"name": "Member"})")
            << QByteArray(R"({"created": {"time": "", "user": {"id": null, "name": null, "email": null}}, "description": "", "id": "",
                "isActive": false, "name": "Member",
                "termOfPayment": {"discountDays": 0, "dueDays": 0, "earlyDiscount": 0, "lateCharge": 0},
                "updated": {"time": ""}})");
        QTest::newRow("one payment term") << QByteArray(R"({"id": "g", "termOfPayment": {"dueDays": 30}})")
            << QByteArray(R"({"created": {"time": "", "user": {"id": null, "name": null, "email": null}}, "description": "", "id": "g",
                "isActive": false, "name": "",
                "termOfPayment": {"discountDays": 0, "dueDays": 30, "earlyDiscount": 0, "lateCharge": 0},
                "updated": {"time": ""}})");
    }

    void theRecordReadsDefaultsAndWritesEveryKey()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        // Both sides are parsed objects, so spacing and key order do not matter, while a missing
        // or extra key fails.
        QCOMPARE(ContactClassification::fromJson(parse(json)).toJson(), parse(written));
    }

    // Inside a customer the group keeps its own camelCase keys.
    void aCustomersGroupIgnoresSnakeCaseKeys()
    {
        const Contact c = Contact::fromJson(parse(R"({"classification": {"id": "g", "is_active": true,
            "term_of_payment": {"due_days": 30}}})"));
        QVERIFY(c.classification);
        // The JSON says is_active true and due_days 30, yet the defaults false and 0 remain,
        // because neither spelling is read here.
        QVERIFY(!c.classification->isActive);
        QCOMPARE(c.classification->termOfPayment.dueDays, 0);
    }

    void theFirstPageAsksByNameAndSortsLast_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no search") << QString() << QString()
            << "/api/v2/contact_classifications?page=1&per_page=10&search[name]=&isort[name]=1"
            << QStringList{"Gold & Silver", "Group 0", "Group 1", "Group 10", "Group 11", "Group 2", "Group 3",
                           "Group 4", "Group 5", "Group 6"};
        // The search text is percent-encoded. A bare & would end the parameter after "gold " and
        // start another one.
        QTest::newRow("a search with a space and &") << QString() << QStringLiteral("gold & s")
            << "/api/v2/contact_classifications?page=1&per_page=10&search[name]=gold%20%26%20s&isort[name]=1"
            << QStringList{"Gold & Silver"};
        // The filter goes in as it is, with its own leading &, ahead of the search. "group" alone
        // would match twelve names, and the id narrows them to "Group 3". It also shows that the
        // search ignores case.
        QTest::newRow("a filter before the search") << QStringLiteral("&id=g03") << QStringLiteral("group")
            << "/api/v2/contact_classifications?page=1&per_page=10&id=g03&search[name]=group&isort[name]=1"
            << QStringList{"Group 3"};
    }

    void theFirstPageAsksByNameAndSortsLast()
    {
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, target);
        QFETCH(QStringList, names);
        ContactClassificationController c;
        QueryParam q;
        q.filter = filter;
        q.search = search;
        waitTask(c.get(q));
        // Compared as raw text, so the order of the parameters and their encoding count too.
        QCOMPARE(m_office->requests().last().target, target);
        QStringList read;
        for (const ContactClassification &g : c.contactClassifications().results)
            read << g.name;
        QCOMPARE(read, names);
        QVERIFY(!c.isLoading());
    }

    void aGroupOfTheServerWithOnlyANameReadsZeroTerms()
    {
        // The answer has neither links nor a page context, so the list must also cope without
        // them.
        m_office->route("GET", "/contact_classifications", [](const Request &) {
            return Reply::json(parse(R"({"count": 1, "results": [{"name": "Member"}]})"));
        });
        ContactClassificationController c;
        waitTask(c.get(QueryParam()));
        QCOMPARE(c.contactClassifications().results.size(), 1);
        const ContactClassification g = c.contactClassifications().results.first();
        QCOMPARE(g.name, QStringLiteral("Member"));
        QVERIFY(g.id.isEmpty());
        QVERIFY(g.description.isEmpty());
        QVERIFY(!g.isActive);
        const TermOfPayment t = g.termOfPayment;
        QCOMPARE(QList<qint64>({t.discountDays, t.dueDays, t.earlyDiscount, t.lateCharge}), QList<qint64>({0, 0, 0, 0}));
    }

    void theNextPageAppendsAndTakesItsLinks()
    {
        ContactClassificationController c;
        waitTask(c.get(QueryParam()));
        const QString next = c.contactClassifications().links.next.value_or(QString());
        QVERIFY(!next.isEmpty());
        waitTask(c.loadmore());
        // The link's own query must be sent unchanged, so the search and sorting of the first page
        // carry over to the next.
        QCOMPARE(m_office->requests().last().target.endsWith(QUrl(next).query(QUrl::FullyEncoded)), true);
        // Ten from the first page and the remaining three: the new rows are added, not put in
        // place of the old ones.
        QCOMPARE(c.contactClassifications().results.size(), 13);
        QCOMPARE(c.contactClassifications().results.last().name, QStringLiteral("Group 9"));
        // The links now come from the second page, which is the last. Keeping the old ones would
        // load the same page again.
        QVERIFY(!c.contactClassifications().links.next);
        QVERIFY(!c.isLoadingMore());
    }

    void createPostsTheGroupAndReturnsTheServersCopy()
    {
        ContactClassificationController c;
        ContactClassification g;
        // A name of blanks goes out and comes back untouched: the controller neither trims nor
        // rejects it.
        g.name = QStringLiteral("   ");
        g.isActive = true;
        g.termOfPayment.dueDays = 14;
        const std::optional<ContactClassification> created = waitTask(c.create(g));
        QVERIFY(created);
        // The group is sent with an empty id, so an id here must come from the server.
        QVERIFY(!created->id.isEmpty());
        QCOMPARE(created->name, QStringLiteral("   "));
        QVERIFY(!c.isLoadingCreate());
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.path, QStringLiteral("/contact_classifications"));
        // The request layer drops the time stamps.
        QCOMPARE(sent.json().toObject(), parse(R"({"description": "", "id": "", "isActive": true, "name": "   ",
            "termOfPayment": {"discountDays": 0, "dueDays": 14, "earlyDiscount": 0, "lateCharge": 0}})"));
        QVERIFY(m_office->find(SignedInOffice::kSlug, "contact_classifications", created->id));
    }

    void aServerErrorShowsItsMessageAndKeepsThePage_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("operation");
        QTest::newRow("first page") << "GET" << "get";
        QTest::newRow("next page") << "GET" << "loadmore";
        QTest::newRow("create") << "POST" << "create";
    }

    void aServerErrorShowsItsMessageAndKeepsThePage()
    {
        QFETCH(QString, method);
        QFETCH(QString, operation);
        ContactClassificationController c;
        // Loaded before the fault is added, so that there is a page of ten to lose.
        waitTask(c.get(QueryParam()));
        const QString body = QStringLiteral(R"({"error": {"code": 422, "message": "Nama sudah dipakai"}})");
        m_office->addFault(method, "/contact_classifications", Fault{.status = 422, .body = body.toUtf8()});
        // The three operations share one handling of a server error: the message is shown and
        // nothing is thrown. A refused creation also returns an empty optional.
        if (operation == u"get")
            waitTask(c.get(QueryParam()));
        else if (operation == u"loadmore")
            waitTask(c.loadmore());
        else
            QVERIFY(!waitTask(c.create(ContactClassification())));
        QCOMPARE(topSnack(), QStringLiteral("Nama sudah dipakai"));
        QCOMPARE(c.contactClassifications().results.size(), 10);
        QVERIFY(!c.isLoading());
        QVERIFY(!c.isLoadingMore());
        QVERIFY(!c.isLoadingCreate());
    }

    void withTheNetworkDownTheSocketFailurePassesOn_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("first page") << "get";
        QTest::newRow("next page") << "loadmore";
        QTest::newRow("create") << "create";
    }

    void withTheNetworkDownTheSocketFailurePassesOn()
    {
        QFETCH(QString, operation);
        const QString dead = deadApi();
        // The page held links to the dead address too, as a next link names the server it came from.
        m_office->route("GET", "/contact_classifications", [&](const Request &) {
            QJsonArray rows;
            for (int i = 0; i < 10; ++i)
                rows.append(group(QString::number(i), QStringLiteral("G%1").arg(i)));
            return Reply::json(QJsonObject{{"count", 20}, {"results", rows},
                {"links", QJsonObject{{"next", dead + "/contact_classifications?page=2"}}}});
        });
        ContactClassificationController c;
        waitTask(c.get(QueryParam()));
        // The address changes after the first page has loaded. From here get() and create() go to
        // the dead address through the configuration, and loadmore() through the link it holds.
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), dead);
        Config::reload();
        // Stays false if nothing is thrown or if the failure is of another kind, so the check
        // below covers both.
        bool socket = false;
        try {
            if (operation == u"get")
                waitTask(c.get(QueryParam()));
            else if (operation == u"loadmore")
                waitTask(c.loadmore());
            else
                waitTask(c.create(ContactClassification()));
        } catch (const HttpFailure &f) {
            socket = f.isSocketError();
        }
        QVERIFY(socket);
        // Unlike a server error, a socket failure is left to the caller, and the controller shows
        // no message of its own.
        QVERIFY(topSnack().isEmpty());
        QCOMPARE(c.contactClassifications().results.size(), 10);
        // The flags must be cleared on the way out of an exception too, or the page would seem to
        // load for ever.
        QVERIFY(!c.isLoading());
        QVERIFY(!c.isLoadingMore());
        QVERIFY(!c.isLoadingCreate());
    }

    void closingClearsTheLoadFlags()
    {
        // The delay keeps the answer away long enough for the flag to be seen while the request is
        // under way.
        m_office->addFault("GET", "/contact_classifications", Fault{.delayMs = 300});
        ContactClassificationController c;
        QCoro::Task<> load = c.get(QueryParam());
        // True without any waiting, because the task runs at once up to its first wait.
        QVERIFY(c.isLoading());
        c.onClose();
        QVERIFY(!c.isLoading());
        QVERIFY(!c.isLoadingMore());
        // The load is still running after onClose(), so it is awaited here to end before the
        // controller goes out of scope.
        waitTask(std::move(load));
    }
};

QTEST_MAIN(TestContactClassifications)
#include "tst_contactclassifications.moc"
