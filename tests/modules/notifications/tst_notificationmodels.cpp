// Reading and writing the inbox as the notification service sends it.
#include "modules/notifications/models/notification.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
QJsonObject json(const char *text)
{
    // Text that is not valid JSON, or whose top level is a list, gives a document without an
    // object, and object() then returns an empty one. A typo in a row's literal therefore shows up
    // as a failed comparison further down, not as a parse error here.
    return QJsonDocument::fromJson(text).object();
}
} // namespace

// Each method ending in _data fills the table for the slot of the same name, which then runs once
// per row.
class TestNotificationModels : public QObject
{
    Q_OBJECT

private slots:
    void inbox_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("unread");
        QTest::newRow("example") << json(R"({"total_message":2,"unread_message":1,"read_message":1, "messages":[{"id":1,"status_read":0},{"id":2,"status_read":1}]})") << 2 << 1;
        QTest::newRow("no messages key") << json(R"({"total_message":3})") << 0 << 0;
        // The unread number is read from its key and not counted from the list, so it is 4 here
        // although no message was read. A number sent as text is accepted, and a list of the wrong
        // kind counts as empty.
        QTest::newRow("messages not a list") << json(R"({"messages":"none","unread_message":"4"})") << 0 << 4;
        QTest::newRow("empty answer") << QJsonObject() << 0 << 0;
    }

    void inbox()
    {
        QFETCH(QJsonObject, answer);
        const Notification n = Notification::fromJson(answer);
        QTEST(int(n.messages.size()), "messages");
        QTEST(int(n.unreadMessage), "unread");
    }

    void messageDefaultsAndStatus_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<bool>("unread");
        QTest::addColumn<qint64>("id");
        QTest::newRow("absent status is unread") << json(R"({"id":7})") << true << qint64(7);
        QTest::newRow("status 1 is read") << json(R"({"id":7,"status_read":1})") << false << qint64(7);
        // Only 0 or a missing status means unread, so 2 counts as read. The row has no id either,
        // which gives 0.
        QTest::newRow("any other status is read") << json(R"({"status_read":2})") << false << qint64(0);
        QTest::newRow("id given as text") << json(R"({"id":"12"})") << true << qint64(12);
        QTest::newRow("id of the wrong kind") << json(R"({"id":{"x":1}})") << true << qint64(0);
    }

    void messageDefaultsAndStatus()
    {
        QFETCH(QJsonObject, message);
        const Messages m = Messages::fromJson(message);
        QTEST(m.isUnread(), "unread");
        QTEST(m.id, "id");
        QVERIFY(m.images.isEmpty());
        QCOMPARE(m.data.notifId, 0);
    }

    void messageRoundTrip()
    {
        const QJsonObject full = json(R"({"id":11,"notification_no":1011,"app_id":"app","company_id":"kopi", "message_type":1,"title":"T","message":"M","url":"u","images":"pictures/p.png", "data":{"notif_id":11,"type":"promo","filter":"f","url":"d"},"status_read":0,"is_deleted":0, "is_save":1,"sent_on":"2026-12-20T09:30:00"})");
        // QJsonObject compares keys, values and value kinds, so a number written back as text or a
        // dropped key fails here.
        QCOMPARE(Messages::fromJson(full).toJson(), full);
        // An empty message still writes every key, its data as a nested object.
        const QJsonObject empty = Messages().toJson();
        // keys() returns the names sorted, so this compares which keys exist and not the order in
        // which they were written.
        QCOMPARE(empty.keys(), full.keys());
        QCOMPARE(empty.value("data").toObject().keys(), full.value("data").toObject().keys());
    }

    void sentOnText_data()
    {
        QTest::addColumn<QString>("sentOn");
        QTest::addColumn<QString>("shown");
        QTest::newRow("morning") << "2026-12-20T09:30:00" << "Dec 20, 2026 - 09.30 WIB";
        // Text that cannot be read as a date is shown unchanged instead of becoming an empty
        // label.
        QTest::newRow("not a date") << "kemarin" << "kemarin";
    }

    void sentOnText()
    {
        QFETCH(QString, sentOn);
        Messages m;
        m.sentOn = sentOn;
        QTEST(m.sentOnText(), "shown");
    }
};

QTEST_GUILESS_MAIN(TestNotificationModels)
#include "tst_notificationmodels.moc"
