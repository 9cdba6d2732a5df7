// The company user records: what a read keeps, what the writer puts out, and the refusal of a
// record whose rights are not all truth values.
#include "jsontext.h"
#include "records/user-management/usermanagement.h"
#include "records/user/strictjson.h"

#include <QJsonArray>
#include <QTest>

// Checks UserManagement and its page type UserManagements by reading JSON with fromJson and
// comparing what toJson writes. The data-driven tests take their rows from the _data slot of the
// same name, so columns and QFETCH names must match. No state is shared between the tests, so they
// can run in any order.
class TestUserManagementRecords : public QObject
{
    Q_OBJECT

private slots:
    // An empty record writes all seventeen keys: absent members as null, absent lists as [].
    void emptyRecordWritesEveryKey()
    {
        const QJsonObject written = UserManagement::fromJson({}).toJson();
        QStringList keys = written.keys();
        keys.sort();
        QStringList expected{"id", "name", "email", "mobile_phone", "reason", "is_super_admin", "is_active",
                             "is_send_invitation_email", "status", "last_login", "restricted_departments", "role",
                             "created", "updated", "expiration_day", "acl", "attachments"};
        // Both lists are sorted so that the comparison depends on the names alone, not on the
        // order they are listed in here.
        expected.sort();
        QCOMPARE(keys, expected);
        for (const QString &key : expected) {
            const bool list = key == u"restricted_departments" || key == u"attachments";
            // A key that was left out would read as Undefined, which is not equal to Null, so this
            // tells a written null from a missing key.
            QCOMPARE(written.value(key), list ? QJsonValue(QJsonArray()) : QJsonValue(QJsonValue::Null));
        }
    }

    // Values come back as they were read; a null list is written as [].
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("written");
        // The JSON type must survive as well as the value: 30 stays a number here, and "30" in the
        // next row stays a text.
        QTest::newRow("expiration day as a number") << QByteArray(R"({"expiration_day": 30})") << "expiration_day" << QJsonValue(30);
        QTest::newRow("expiration day as a text") << QByteArray(R"({"expiration_day": "30"})") << "expiration_day" << QJsonValue("30");
        QTest::newRow("expiration day null") << QByteArray(R"({"expiration_day": null})") << "expiration_day"
                                             << QJsonValue(QJsonValue::Null);
        QTest::newRow("expiration day as an object") << QByteArray(R"({"expiration_day": {"days": 7}})") << "expiration_day"
                                                     << QJsonValue(QJsonObject{{"days", 7}});
        QTest::newRow("last sign-in") << QByteArray(R"({"last_login": "2026-01-05T10:20:30.000Z"})") << "last_login"
                                      << QJsonValue("2026-01-05T10:20:30.000Z");
        // A text that cannot be read as a time does not refuse the record; the field is written as
        // null.
        QTest::newRow("last sign-in not a time") << QByteArray(R"({"last_login": "kemarin"})") << "last_login"
                                                 << QJsonValue(QJsonValue::Null);
        QTest::newRow("null outlets") << QByteArray(R"({"restricted_departments": null})") << "restricted_departments"
                                      << QJsonValue(QJsonArray());
        // The input outlet has no code, yet the written one carries "code" as null, since a
        // default QJsonValue is Null.
        QTest::newRow("outlet") << QByteArray(R"({"restricted_departments": [{"id": "o1", "name": "Pusat"}]})")
                                << "restricted_departments"
                                << QJsonValue(QJsonArray{QJsonObject{{"id", "o1"}, {"name", "Pusat"}, {"code", QJsonValue()}}});
        QTest::newRow("role") << QByteArray(R"({"role": {"id": "r1", "name": "Kasir", "is_admin": false}})") << "role/is_admin"
                              << QJsonValue(false);
        QTest::newRow("changed by") << QByteArray(R"({"updated": {"user": {"id": "u1"}, "time": "t"}})") << "updated/user/id"
                                    << QJsonValue("u1");
        QTest::newRow("photo") << QByteArray(R"({"attachments": [{"id": "f1", "url": "files/f1.png"}]})") << "attachments"
                               << QJsonValue(QJsonArray{QJsonObject{{"id", "f1"}, {"name", QJsonValue()},
                                                                    {"url", "files/f1.png"}, {"extension", QJsonValue()}}});
        // The slash separates the steps of the path, while the dots belong to the right's own
        // name: acl is one flat object, not nested by dots.
        QTest::newRow("rights") << QByteArray(R"({"acl": {"settings.users.invite": true}})") << "acl/settings.users.invite"
                                << QJsonValue(true);
    }

    // Each row goes from text to record and back to JSON, and only the value at the path is
    // compared, so other keys don't affect it.
    void roundTrip()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, written);
        QCOMPARE(at(UserManagement::fromJson(parse(input)).toJson(), path), written);
    }

    // A right that is not a truth value refuses the record; the page keeps the other users.
    void rightsMustBeTruthValues_data()
    {
        QTest::addColumn<QByteArray>("acl");
        QTest::addColumn<bool>("refused");
        QTest::newRow("truth values") << QByteArray(R"({"a": true, "b": false})") << false;
        QTest::newRow("a text") << QByteArray(R"({"a": true, "b": "true"})") << true;
        QTest::newRow("a number") << QByteArray(R"({"a": 1})") << true;
        QTest::newRow("null") << QByteArray(R"({"a": null})") << true;
    }

    void rightsMustBeTruthValues()
    {
        QFETCH(QByteArray, acl);
        QFETCH(bool, refused);
        // The row's acl is spliced in as raw JSON, so the third row gives {"id": "u2", "acl":
        // {"a": 1}}.
        const QJsonObject user = parse(R"({"id": "u2", "acl": )" + acl + "}");
        bool threw = false;
        try {
            UserManagement::fromJson(user);
        } catch (const JsonTypeError &) {
            threw = true;
        }
        QCOMPARE(threw, refused);
        // The first user has no acl at all and is kept in every row, so a missing acl is accepted
        // while a null right is not. With a refused second user the page holds 1 record, otherwise
        // 2.
        const QJsonObject page{{"count", 2}, {"results", QJsonArray{QJsonObject{{"id", "u1"}}, user}}};
        QCOMPARE(UserManagements::fromJson(page).results->size(), refused ? 1 : 2);
    }

    void page()
    {
        const UserManagements empty = UserManagements::fromJson({});
        // Unlike the lists inside a user, a page's missing results stay unset and are written as
        // null, not as [].
        QVERIFY(!empty.results);
        QCOMPARE(empty.toJson().value("results"), QJsonValue(QJsonValue::Null));
        const QJsonObject written = UserManagements::fromJson(parse(R"({"count": 12, "page_context": {"page": 1, "per_page": 10,
            "total_pages": 2}, "links": {"next": "n", "previous": null}, "results": []})")).toJson();
        QCOMPARE(at(written, "page_context/total_pages"), QJsonValue(2));
        QCOMPARE(at(written, "links/next"), QJsonValue("n"));
        QCOMPARE(at(written, "links/previous"), QJsonValue(QJsonValue::Null));
        // The count is carried over from the input, not taken from the rows: it stays 12 although
        // results is empty.
        QCOMPARE(written.value("count"), QJsonValue(12));
    }
};

// This main creates no application object, so tests added here can't rely on an event loop.
QTEST_APPLESS_MAIN(TestUserManagementRecords)
#include "tst_usermanagementrecords.moc"
