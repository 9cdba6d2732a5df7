// The customers on the server: the list path, the create and edit bodies, the deletion, and how
// failures reach the caller, over the stand-in back office.
#include "modules/contact/repositories/contactsrepository.h"

#include "core/config.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTest>
#include <functional>

namespace {
QJsonObject customer(const QString &id, const QString &name, const QString &code)
{
    return QJsonObject{{"id", id}, {"name", name}, {"code", code}, {"is_customer", true}};
}

// Two of each entry, so the bodies show which one is sent.
Contact twoOfEach()
{
    Contact c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Ani Budi");
    c.code = QStringLiteral("A1");
    c.bussinessIdNumber = QStringLiteral("B-9");
    c.taxIdNumber = QStringLiteral("T-9");
    c.isCustomer = true;
    c.isActive = true;
    c.creditLimit = 150;
    // This text marks values that must not appear in a request, here and in the district below.
    // The tests compare whole bodies, so one that slipped in would fail them.
    c.reason = QStringLiteral("not sent");
    c.isSynced = true;
    // The first email and the first phone are not primary, while the second ones are. This
    // separates sending the first entry from sending the primary one: the bodies expect e1 and p1,
    // marked as primary.
    c.emails = {ContactEntry{"e1", false, "work", "ani@toko.test"}, ContactEntry{"e2", true, "home", "b@toko.test"}};
    c.phones = {ContactEntry{"p1", false, "", "+62812"}, ContactEntry{"p2", true, "", "+62813"}};
    c.contactPersons = {ContactPersons{"cp1", true, "", "boss", "Budi"}, ContactPersons{"cp2", true, "", "", "Cici"}};
    // The primary mark is left at its default, and the bodies expect true for this address. The
    // shipping one has to be set to false explicitly.
    Addresses billing;
    billing.id = QStringLiteral("a1");
    billing.completeAddress = QStringLiteral("Jl. Satu");
    billing.city = QStringLiteral("Bandung");
    billing.countryCode = QStringLiteral("ID");
    billing.countryName = QStringLiteral("Indonesia");
    billing.postalCode = QStringLiteral("40111");
    billing.type = QStringLiteral("billing");
    billing.district = QStringLiteral("not sent");
    Addresses shipping;
    shipping.id = QStringLiteral("a2");
    shipping.isPrimary = false;
    shipping.type = QStringLiteral("shipping");
    c.addresses = {billing, shipping};
    // The second field has no value and must be absent from the bodies.
    c.otherFields = {OtherFields{"o1", "", "website", QStringLiteral("toko.test")}, OtherFields{"o2", "", "x", {}}};
    return c;
}

// An API address on this machine at a port where nothing answers, so a call fails at the socket
// before there is any HTTP answer.
QString deadApi()
{
    const quint16 port = unreachablePort();
    return QStringLiteral("http://127.0.0.1:%1/api/v2").arg(port);
}

// Keeps the order of the page, so comparing the names checks the sorting too.
QStringList namesOf(const Contacts &page)
{
    QStringList names;
    for (const Contact &c : page.results)
        names << c.name;
    return names;
}

// The list path is split where the encoded search text goes. With an empty search the two parts
// simply meet, and the search parameter is still sent, without a value.
const QString kListHead = QStringLiteral("/api/v2/contacts?sort[name]=1&search[name,code]=");
const QString kListMiddle =
    QStringLiteral("&is_customer=true&includes[other_fields,emails,phones,addresses,contact_persons]=true");
} // namespace

class TestContactsRepository : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    void init()
    {
        // "Tom & Jerry" is stored before "Tom", but sorted by name it comes after. The expected
        // lists would therefore differ if the order of storing were returned.
        const QJsonArray contacts{customer("c1", "Ani Budi", "A1"), customer("c2", "Tom & Jerry", "T1"),
                                  customer("c3", "Tom", "T2"), customer("c4", "Zed", "Z1")};
        QVERIFY(m_office.start(QJsonObject{{"contacts", contacts}}));
    }

    void aListCallSendsTheSetsPath_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no search, no filter") << QString() << QString()
            << kListHead + kListMiddle + "&page=1&per_page=10" << QStringList{"Ani Budi", "Tom", "Tom & Jerry", "Zed"};
        // The filter brings its own & and is appended as it stands, after the page size.
        QTest::newRow("a filter after the page size") << QString() << QStringLiteral("&code=Z1")
            << kListHead + kListMiddle + "&page=1&per_page=10&code=Z1" << QStringList{"Zed"};
        QTest::newRow("a search with a space") << QStringLiteral("ani b") << QString()
            << kListHead + "ani%20b" + kListMiddle + "&page=1&per_page=10" << QStringList{"Ani Budi"};
        // The & has to be encoded, or it would end the search value and begin another parameter:
        // "tom & j" becomes "tom%20%26%20j".
        QTest::newRow("a search with &") << QStringLiteral("tom & j") << QString()
            << kListHead + "tom%20%26%20j" + kListMiddle + "&page=1&per_page=10" << QStringList{"Tom & Jerry"};
        // No name contains "t2"; the match comes from the code T2, without regard to case.
        QTest::newRow("a search in the code") << QStringLiteral("t2") << QString()
            << kListHead + "t2" + kListMiddle + "&page=1&per_page=10" << QStringList{"Tom"};
    }

    void aListCallSendsTheSetsPath()
    {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(QString, target);
        QFETCH(QStringList, names);
        ContactsRepository repository;
        QueryParam q;
        q.search = search;
        q.filter = filter;
        const Contacts page = waitTask(repository.get(q));
        // The whole target is compared as text, so the order of the parameters and their encoding
        // count, not just their values.
        QCOMPARE(m_office->requests().last().target, target);
        QCOMPARE(namesOf(page), names);
    }

    void theNextPageIsAskedByItsLinkUnchanged()
    {
        ContactsRepository repository;
        QueryParam q;
        // Three of the four customers fill the first page, which leaves "Zed" alone on the second.
        q.perPage = 3;
        const Contacts first = waitTask(repository.get(q));
        // A missing link becomes an empty text, which fails the next check instead of reading an
        // empty optional.
        const QString next = first.links.next.value_or(QString());
        QVERIFY(next.startsWith(m_office->apiUrl()));
        const Contacts second = waitTask(repository.loadMore(next));
        // The link is a full URL while the log holds only path and query, so the office's base is
        // put in front before comparing. Building the request anew from parameters could change
        // its encoding or order.
        QCOMPARE(m_office->baseUrl() + m_office->requests().last().target, next);
        QCOMPARE(namesOf(second), QStringList{"Zed"});
    }

    void addSendsTheFirstOfEachAndEveryAddress_data()
    {
        QTest::addColumn<bool>("hasGroup");
        QTest::addColumn<QJsonValue>("groupId");
        // Without a group the body still has a classification, with a null id, rather than lacking
        // the key.
        QTest::newRow("no group") << false << QJsonValue(QJsonValue::Null);
        QTest::newRow("a group") << true << QJsonValue("g1");
    }

    void addSendsTheFirstOfEachAndEveryAddress()
    {
        QFETCH(bool, hasGroup);
        QFETCH(QJsonValue, groupId);
        Contact c = twoOfEach();
        if (hasGroup) {
            ContactClassification g;
            g.id = QStringLiteral("g1");
            // Only the id of the group is sent; a name in the body would break the comparison
            // below.
            g.name = QStringLiteral("Member");
            c.classification = g;
        }
        ContactsRepository repository;
        const QJsonValue answer = waitTask(repository.add(c));
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.path, QStringLiteral("/contacts"));
        // Equality of the whole object also proves what is left out: the ids of the record and its
        // entries, the labels "work" and "boss", the reason, the district and the sync mark.
        // Emails, phones, persons and other fields are cut to one entry, while both addresses go,
        // the empty one with empty texts.
        QJsonObject expected = parse(R"({
            "name": "Ani Budi", "code": "A1", "bussiness_id_number": "B-9", "tax_id_number": "T-9",
            "is_customer": true, "is_supplier": false, "is_employee": false, "is_active": true, "credit_limit": 150,
            "emails": [{"is_primary": true, "value": "ani@toko.test"}],
            "phones": [{"is_primary": true, "value": "+62812"}],
            "contact_person": [{"name": "Budi"}],
            "addresses": [
                {"is_primary": true, "complete_address": "Jl. Satu", "city": "Bandung", "country_code": "ID",
                 "country_name": "Indonesia", "postal_code": "40111", "type": "billing"},
                {"is_primary": false, "complete_address": "", "city": "", "country_code": "",
                 "country_name": "", "postal_code": "", "type": "shipping"}],
            "other_fields": [{"key": "website", "value": "toko.test"}]})");
        // Added separately because it is the one part that differs between the rows.
        expected.insert("classification", QJsonObject{{"id", groupId}});
        QCOMPARE(sent.json().toObject(), expected);
        // The answer is the customer the server stored.
        const Contact created = Contact::fromJson(answer.toObject());
        QVERIFY(!created.id.isEmpty());
        QCOMPARE(created.name, QStringLiteral("Ani Budi"));
        // Looks in the office's own data, so an answer that merely echoed the request without
        // storing it would not pass.
        QVERIFY(m_office->find(SignedInOffice::kSlug, "contacts", created.id));
    }

    // The ids go with each entry, so the server edits them instead of adding new ones.
    void editPutsTheIdInThePathAndTheBody()
    {
        ContactsRepository repository;
        Contact c = twoOfEach();
        c.name = QStringLiteral("Ani Baru");
        const QJsonValue answer = waitTask(repository.edit(c));
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("PUT"));
        QCOMPARE(sent.path, QStringLiteral("/contacts/c1"));
        // Differs from the creation body by the ids of the customer, email, phone, person and
        // addresses, and by the reason. The website field still goes without its id o1, and the
        // reason is the fixed text, not the one in the record.
        const QJsonObject expected = parse(R"({"id": "c1",
            "name": "Ani Baru", "code": "A1", "bussiness_id_number": "B-9", "tax_id_number": "T-9",
            "is_customer": true, "is_supplier": false, "is_employee": false, "is_active": true, "credit_limit": 150,
            "emails": [{"id": "e1", "is_primary": true, "value": "ani@toko.test"}],
            "phones": [{"id": "p1", "is_primary": true, "value": "+62812"}],
            "contact_person": [{"id": "cp1", "name": "Budi"}],
            "addresses": [
                {"id": "a1", "is_primary": true, "complete_address": "Jl. Satu", "city": "Bandung",
                 "country_code": "ID", "country_name": "Indonesia", "postal_code": "40111", "type": "billing"},
                {"id": "a2", "is_primary": false, "complete_address": "", "city": "", "country_code": "",
                 "country_name": "", "postal_code": "", "type": "shipping"}],
            "other_fields": [{"key": "website", "value": "toko.test"}],
            "classification": {"id": null},
            "reason": "Edited by Toko"})");
        QCOMPARE(sent.json().toObject(), expected);
        QCOMPARE(answer.toObject().value("name").toString(), QStringLiteral("Ani Baru"));
        // The answer and the stored record are checked separately, as either could be right
        // without the other.
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "contacts", "c1")->value("name").toString(),
                 QStringLiteral("Ani Baru"));
    }

    void deleteSendsOnlyTheReason()
    {
        ContactsRepository repository;
        waitTask(repository.remove(QStringLiteral("c4")));
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, QStringLiteral("DELETE"));
        QCOMPARE(sent.path, QStringLiteral("/contacts/c4"));
        QCOMPARE(sent.json().toObject(), parse(R"({"reason": "Deleted by Toko"})"));
        // A fresh list shows that the server really dropped "Zed" and kept the other three.
        QCOMPARE(namesOf(waitTask(repository.get(QueryParam()))), QStringList({"Ani Budi", "Tom", "Tom & Jerry"}));
    }

    void aRefusedWriteFailsWithWhatTheServerSaid_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isServerError");
        // The code, message and detail of this body are what the caller must find in the
        // exception.
        QTest::newRow("an error body") << 400
            << QByteArray(R"({"error": {"code": 400, "message": "Kode sudah dipakai", "detail": {"code": ["taken"]}}})")
            << true;
        // A proxy's page is no error body: a format failure, not a server error without a message.
        QTest::newRow("an HTML page") << 502 << QByteArray("<html>Bad gateway</html>") << false;
    }

    void aRefusedWriteFailsWithWhatTheServerSaid()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, isServerError);
        m_office->addFault("POST", "/contacts", Fault{.status = status, .body = body});
        ContactsRepository repository;
        bool serverError = false;
        bool otherFailure = false;
        // The first matching handler wins, so the specific types stand before std::exception. The
        // empty HttpFailure handler leaves both flags false, which fails either row: the error
        // body must arrive as a ServerError, and the HTML page as neither of the two named types.
        try {
            waitTask(repository.add(twoOfEach()));
        } catch (const ServerError &e) {
            serverError = true;
            QCOMPARE(e.error().code, 400);
            QCOMPARE(e.error().message, QStringLiteral("Kode sudah dipakai"));
            QCOMPARE(e.error().detail, parse(R"({"code": ["taken"]})"));
        } catch (const HttpFailure &) {
        } catch (const std::exception &) {
            otherFailure = true;
        }
        QCOMPARE(serverError, isServerError);
        QCOMPARE(otherFailure, !isServerError);
    }

    void withTheNetworkDownEveryCallFailsWithTheSocketFailure_data()
    {
        QTest::addColumn<QString>("call");
        // The name of the call is also the row's name, so a failure report tells which call broke.
        for (const char *call : {"get", "loadMore", "add", "edit", "remove"})
            QTest::newRow(call) << QString::fromLatin1(call);
    }

    void withTheNetworkDownEveryCallFailsWithTheSocketFailure()
    {
        QFETCH(QString, call);
        const QString dead = deadApi();
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), dead);
        // The new address is set and the configuration read again before the repository is made,
        // so its calls go to the dead port and not to the office that init() started.
        Config::reload();
        ContactsRepository repository;
        bool socket = false;
        // Next pages are asked by a full link and not by the configured address, so the loadMore
        // branch has to be given the dead address itself.
        try {
            if (call == u"get")
                waitTask(repository.get(QueryParam()));
            else if (call == u"loadMore")
                waitTask(repository.loadMore(dead + QStringLiteral("/contacts?page=2")));
            else if (call == u"add")
                waitTask(repository.add(twoOfEach()));
            else if (call == u"edit")
                waitTask(repository.edit(twoOfEach()));
            else
                waitTask(repository.remove(QStringLiteral("c1")));
        } catch (const HttpFailure &f) {
            socket = f.isSocketError();
        }
        // Also fails when the call throws nothing, or throws an HttpFailure that came from an HTTP
        // answer rather than the socket.
        QVERIFY(socket);
    }
};

QTEST_MAIN(TestContactsRepository)
#include "tst_contactsrepository.moc"
