// The user, role and users-page records: what a read keeps and what the writers put out.

#include "records/user/user.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// Text that does not parse, or whose top level is no object, comes back as an empty object without
// an error, so a mistyped row reads like "{}".
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The value at a slash-separated path ("role/is_admin", "results/0/email").
QJsonValue at(const QJsonValue &root, const QString &path)
{
    // Starts at the root and replaces itself with the child for each part: "results/0/email" goes
    // from object to list to object to text.
    QJsonValue v = root;
    for (const QString &part : path.split(u'/')) {
        bool isIndex = false;
        // A part that reads as a whole number is taken as a list index, so an object key made of
        // digits cannot be reached by such a path.
        const int index = part.toInt(&isIndex);
        // A missing key, an index out of range or a step into the wrong kind gives an undefined
        // value. That differs from JSON null, so a row expecting null also proves that the key was
        // written.
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

// Takes its own copy, so the caller's list keeps its order. Both sides of a key comparison go
// through it, which lets the expected keys stand in any order.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}
} // namespace

// Reads go through the static fromJson() of a record and writes through its toJson(); the cases
// look only at the JSON that comes out, except for one size check on a list member.
class TestUserRecords : public QObject
{
    Q_OBJECT

private slots:
    // Each case reads the input and looks at one path of what the writer puts out.
    void readAndWrite_data()
    {
        // Addresses go in plain literals: moc takes a "//" inside a raw string for a comment.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        // Comparing JSON values is strict about kind: the text "42" is not the number 42. Each row
        // wraps its expectation in QJsonValue because the type put in must match the column's.
        QTest::addColumn<QJsonValue>("written");

        // A missing, null or wrongly typed client is written as an object with both keys and empty
        // texts, not as null and not left out.
        const QJsonObject emptyClient{{"id", ""}, {"name", ""}};
        const QJsonObject emptyRole{{"id", ""}, {"name", ""}, {"is_admin", false}};
        QTest::newRow("user without client") << "User" << QByteArray(R"({"email": "a@b.test"})") << "client"
                                             << QJsonValue(emptyClient);
        QTest::newRow("user with a null client") << "User" << QByteArray(R"({"client": null})") << "client" << QJsonValue(emptyClient);
        QTest::newRow("user with a client text") << "User" << QByteArray(R"({"client": "abc"})") << "client" << QJsonValue(emptyClient);
        // The unknown key "x" is dropped: the client is rebuilt from the two keys the record
        // holds.
        QTest::newRow("user client kept") << "User" << QByteArray(R"({"client": {"id": "c1", "name": "POS", "x": 1}})") << "client"
                                          << QJsonValue(QJsonObject{{"id", "c1"}, {"name", "POS"}});
        // An id is text inside the record, so 42 comes out as "42" and not as a number.
        QTest::newRow("user id given as a number") << "User" << QByteArray(R"({"id": 42})") << "id" << QJsonValue("42");
        // Only a JSON true sets the flag. The text "true" gives false here, and the number 1 does
        // the same for a role below, so a loosely typed answer cannot make an administrator.
        QTest::newRow("user is_admin as a text is false") << "User" << QByteArray(R"({"is_admin": "true"})") << "is_admin"
                                                          << QJsonValue(false);
        QTest::newRow("user is_admin true") << "User" << QByteArray(R"({"is_admin": true})") << "is_admin" << QJsonValue(true);
        QTest::newRow("user missing text") << "User" << QByteArray("{}") << "mobile_phone" << QJsonValue("");

        QTest::newRow("role record without role") << "UserRole" << QByteArray(R"({"email": "a@b.test"})") << "role"
                                                  << QJsonValue(emptyRole);
        QTest::newRow("role record with a null role") << "UserRole" << QByteArray(R"({"role": null})") << "role/is_admin"
                                                      << QJsonValue(false);
        QTest::newRow("administrator flag as a number") << "UserRole" << QByteArray(R"({"role": {"is_admin": 1}})")
                                                        << "role/is_admin" << QJsonValue(false);
        QTest::newRow("role kept") << "UserRole" << QByteArray(R"({"role": {"id": "r", "name": "Admin", "is_admin": true}})")
                                   << "role" << QJsonValue(QJsonObject{{"id", "r"}, {"name", "Admin"}, {"is_admin", true}});
        // The acl tells "none given" from "given but empty": missing, null and a list are all
        // written as null, while {} in a later row stays {}.
        QTest::newRow("no acl is written null") << "UserRole" << QByteArray("{}") << "acl" << QJsonValue(QJsonValue::Null);
        QTest::newRow("a null acl") << "UserRole" << QByteArray(R"({"acl": null})") << "acl" << QJsonValue(QJsonValue::Null);
        QTest::newRow("an acl that is no map") << "UserRole" << QByteArray(R"({"acl": ["sales"]})") << "acl"
                                               << QJsonValue(QJsonValue::Null);
        QTest::newRow("an empty acl stays a map") << "UserRole" << QByteArray(R"({"acl": {}})") << "acl" << QJsonValue(QJsonObject());
        // The map is passed through without checking its values: "odd" keeps its text "yes" beside
        // a real flag.
        QTest::newRow("acl kept as read") << "UserRole" << QByteArray(R"({"acl": {"sales.invoices.list": true, "odd": "yes"}})")
                                          << "acl" << QJsonValue(QJsonObject{{"sales.invoices.list", true}, {"odd", "yes"}});
        // The name is lost on writing, so a written restriction can identify its outlet but no
        // longer describe it.
        QTest::newRow("outlet restriction writes its id only")
            << "UserRole" << QByteArray(R"({"restricted_departments": [{"id": "d1", "name": "Pusat"}]})")
            << "restricted_departments" << QJsonValue(QJsonArray{QJsonObject{{"id", "d1"}}});
        // The same id-only form, and the number 7 turns into the text "7".
        QTest::newRow("warehouse restriction writes its id only")
            << "UserRole" << QByteArray(R"({"restricted_warehouses": [{"id": 7, "code": "G"}]})") << "restricted_warehouses"
            << QJsonValue(QJsonArray{QJsonObject{{"id", "7"}}});
        QTest::newRow("no restrictions") << "UserRole" << QByteArray("{}") << "restricted_departments" << QJsonValue(QJsonArray());
        QTest::newRow("photos") << "UserRole" << QByteArray("{\"attachments\": [{\"id\": \"a\", \"url\": \"http://x/a.png\", \"size\": 9}]}")
                                << "attachments" << QJsonValue(QJsonArray{QJsonObject{{"id", "a"}, {"url", "http://x/a.png"}}});

        // The three counts are written even when the page gave none, each as 0.
        QTest::newRow("page without page context") << "Users" << QByteArray(R"({"results": []})") << "page_context"
                                                   << QJsonValue(QJsonObject{{"page", 0}, {"per_page", 0}, {"total_page", 0}});
        // Both spellings are present with different numbers, so the expected 3 shows that
        // "total_pages" with its 9 is ignored.
        QTest::newRow("page counts pages under total_page")
            << "Users" << QByteArray(R"({"page_context": {"page": 2, "per_page": 10, "total_page": 3, "total_pages": 9}})")
            << "page_context/total_page" << QJsonValue(3);
        // No link and a null link both become an empty text, so a caller can test for a further
        // page with isEmpty() alone.
        QTest::newRow("page without links: no next page") << "Users" << QByteArray("{}") << "links/next" << QJsonValue("");
        QTest::newRow("last page's null next") << "Users" << QByteArray(R"({"links": {"next": null}})") << "links/next"
                                               << QJsonValue("");
        QTest::newRow("next link kept") << "Users" << QByteArray("{\"links\": {\"next\": \"http://h/api/v2/users?page=2\"}}")
                                        << "links/next" << QJsonValue("http://h/api/v2/users?page=2");
        // The text "11" is read as a number and written as one.
        QTest::newRow("count as a text") << "Users" << QByteArray(R"({"count": "11"})") << "count" << QJsonValue(11);
        // The row holds only an e-mail, yet its written form has an acl of null: the results pass
        // through the same reader and writer as a single role record.
        QTest::newRow("rows read as role records") << "Users" << QByteArray(R"({"results": [{"email": "a@b.test"}]})")
                                                   << "results/0/acl" << QJsonValue(QJsonValue::Null);
    }

    void readAndWrite()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, written);
        const QJsonObject json = parse(input);
        QJsonObject out;
        // The last branch takes every other name, so a new record type needs its own branch or its
        // rows would be read as a users page.
        if (record == u"User")
            out = User::fromJson(json).toJson();
        else if (record == u"UserRole")
            out = UserRole::fromJson(json).toJson();
        else
            out = Users::fromJson(json).toJson();
        QCOMPARE(at(out, path), written);
    }

    // Whatever was read, the writers put out their whole key sets.
    void writersPutOutEveryKey()
    {
        QCOMPARE(sorted(User::fromJson({}).toJson().keys()),
                 sorted({"id", "access_token", "client", "email", "first_name", "last_name", "is_admin", "product_type",
                         "refresh_token", "username", "mobile_phone"}));
        // The input's "extra" must not appear among the keys: the record does not carry along what
        // it does not know.
        QCOMPARE(sorted(UserRole::fromJson(parse(R"({"extra": 1})")).toJson().keys()),
                 sorted({"id", "name", "email", "mobile_phone", "acl", "role", "attachments", "restricted_departments",
                         "restricted_warehouses"}));
        QCOMPARE(sorted(Users::fromJson({}).toJson().keys()), sorted({"count", "links", "page_context", "results"}));
        // The nested object is complete as well, although the input had no "links" at all.
        QCOMPARE(sorted(Users::fromJson({}).toJson().value("links").toObject().keys()),
                 sorted({"first", "last", "next", "previous"}));
    }

    // A role record read and written again reads the same, so the stored "userRole" keeps it.
    void roleRecordRoundTrip()
    {
        // Holds only what survives a write: restrictions carry nothing but ids, and every key of
        // the record is present. Another key here would be dropped and break the equality below.
        const QJsonObject record = parse(R"({"id": "u1", "name": "Sari", "email": "sari@toko.test", "mobile_phone": "0812",
            "acl": {"sales.invoices.list": true}, "role": {"id": "r", "name": "Kasir", "is_admin": false},
            "attachments": [{"id": "a", "url": "u"}], "restricted_departments": [{"id": "d1"}, {"id": "d2"}],
            "restricted_warehouses": [{"id": "w1"}]})");
        const QJsonObject written = UserRole::fromJson(record).toJson();
        QCOMPARE(written, record);
        // Reads the written form a second time, to check that both outlets are back in the
        // record's own list and not only in the JSON.
        QCOMPARE(UserRole::fromJson(written).restrictedDepartments.size(), 2);
    }
};

// Runs without an application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestUserRecords)
#include "tst_userrecords.moc"
