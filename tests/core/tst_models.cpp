/*
 * Checks how the JSON readers and the model structs built on them treat good, missing and wrongly
 * typed input, and what the structs write back. Each test turns a short text into a QJsonObject,
 * passes it to a fromJson or Json reader, and compares the resulting fields or the toJson output.
 * The tests share no state, so their order does not matter.
 */
#include "core/json.h"
#include "core/models/common.h"

#include <QJsonDocument>
#include <QTest>
#include <QVariant>

namespace {
// JSON written with single quotes, to keep the fixtures readable.
QJsonObject obj(const char *text)
{
    // Every single quote is replaced, so a fixture value cannot contain an apostrophe. Text that
    // fails to parse gives an empty object, which means a mistyped fixture behaves just like "{}"
    // and may quietly pass a test about defaults.
    return QJsonDocument::fromJson(QByteArray(text).replace('\'', '"')).object();
}

// Smallest element type for ListEnvelope: one field with the fromJson and toJson pair, so the
// envelope tests do not depend on a real model.
struct Row
{
    QString id;
    static Row fromJson(const QJsonObject &o) { return Row{Json::text(o, QStringLiteral("id"))}; }
    QJsonObject toJson() const { return {{QStringLiteral("id"), id}}; }
};
} // namespace

class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void errorReading_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("code as text") << "{'error':{'code':'400','message':'Bad'}}" << qint64(400) << "Bad";
        QTest::newRow("text statusCode") << "{'error':{'statusCode':'401'}}" << qint64(401) << "";
        // statusCode counts only when it is text: '401' gives 401, while the bare number 401
        // leaves the code at 0. The code member is accepted both ways, as the '400' and 500 rows
        // show.
        QTest::newRow("numeric statusCode ignored") << "{'error':{'statusCode':401}}" << qint64(0) << "";
        QTest::newRow("text statusCode wins") << "{'error':{'code':400,'statusCode':'422'}}" << qint64(422) << "";
        QTest::newRow("no error member") << "{'message':'x'}" << qint64(0) << "";
        // An unreadable code becomes 0 without losing the message beside it; the next row shows
        // the reverse, a bad message leaving the code intact.
        QTest::newRow("code not a number") << "{'error':{'code':'abc','message':'m'}}" << qint64(0) << "m";
        QTest::newRow("message of wrong kind") << "{'error':{'code':500,'message':[1]}}" << qint64(500) << "";
    }

    void errorReading()
    {
        QFETCH(QString, body);
        QFETCH(qint64, code);
        QFETCH(QString, message);
        const FetchError e = FetchError::fromJson(obj(body.toUtf8().constData()));
        QCOMPARE(e.error.code, code);
        QCOMPARE(e.error.message, message);
        QVERIFY(e.error.detail.isEmpty());
        const QJsonObject written = e.toJson().value("error").toObject();
        // QJsonObject returns its keys sorted, so the expected list must be alphabetical. detail
        // is written even though it is empty.
        QCOMPARE(written.keys(), (QStringList{"code", "detail", "message"}));
    }

    // One value under "v", read by each reader; an invalid QVariant is "unset". The flag reader's
    // default is true, so a value it does not understand shows as true.
    void readersOfOneValue_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("integer");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QVariant>("strictFlag");
        QTest::addColumn<bool>("object");
        const QVariant unset;
        // A bare number is true for the flag reader only when it is 1, so 12 gives false here. The
        // strict reader takes real JSON booleans alone and stays unset.
        QTest::newRow("whole number") << "{'v':12}" << QVariant("12") << QVariant(12LL) << QVariant(12.0) << false << unset << false;
        // The integer reader drops the fraction instead of refusing the value: 12.5 reads as 12.
        QTest::newRow("fraction") << "{'v':12.5}" << QVariant("12.5") << QVariant(12LL) << QVariant(12.5) << false << unset << false;
        QTest::newRow("one") << "{'v':1}" << QVariant("1") << QVariant(1LL) << QVariant(1.0) << true << unset << false;
        // The text reader keeps the surrounding spaces while the number readers ignore them. As a
        // flag this text is true, unlike the bare numbers 12 and 12.5.
        QTest::newRow("number as text") << "{'v':' 7.5 '}" << QVariant(" 7.5 ") << QVariant(7LL) << QVariant(7.5) << true << unset << false;
        QTest::newRow("word") << "{'v':'abc'}" << QVariant("abc") << unset << unset << true << unset << false;
        // Empty text is a value for the text reader but unset for the number readers. It reads as
        // false, not as the flag default of true.
        QTest::newRow("empty text") << "{'v':''}" << QVariant("") << unset << unset << false << unset << false;
        QTest::newRow("true") << "{'v':true}" << QVariant("true") << unset << unset << true << QVariant(true) << false;
        QTest::newRow("false") << "{'v':false}" << QVariant("false") << unset << unset << false << QVariant(false) << false;
        QTest::newRow("true as text") << "{'v':'true'}" << QVariant("true") << unset << unset << true << unset << false;
        QTest::newRow("zero as text") << "{'v':'0'}" << QVariant("0") << QVariant(0LL) << QVariant(0.0) << false << unset << false;
        QTest::newRow("null") << "{'v':null}" << unset << unset << unset << true << unset << false;
        QTest::newRow("missing") << "{}" << unset << unset << unset << true << unset << false;
        QTest::newRow("object") << "{'v':{'id':'x'}}" << unset << unset << unset << true << unset << true;
        QTest::newRow("list") << "{'v':[1]}" << unset << unset << unset << true << unset << false;
    }

    void readersOfOneValue()
    {
        QFETCH(QString, json);
        QFETCH(QVariant, text);
        QFETCH(QVariant, integer);
        QFETCH(QVariant, number);
        QFETCH(bool, flag);
        QFETCH(QVariant, strictFlag);
        QFETCH(bool, object);
        const QJsonObject o = obj(json.toUtf8().constData());
        // Turns any of the optional results into a QVariant, with an invalid one for an empty
        // optional, so one comparison covers both the value and its absence.
        const auto asVariant = [](const auto &v) { return v ? QVariant::fromValue(*v) : QVariant(); };
        QCOMPARE(asVariant(Json::optText(o, "v")), text);
        // The fallback "-" may appear only where optText is unset. For the empty text row the
        // result must stay "", which shows that empty does not count as missing.
        QCOMPARE(Json::text(o, "v", QStringLiteral("-")), text.isValid() ? text.toString() : QStringLiteral("-"));
        QCOMPARE(asVariant(Json::optInteger(o, "v")), integer);
        QCOMPARE(asVariant(Json::optNumber(o, "v")), number);
        QCOMPARE(Json::boolean(o, "v", true), flag);
        QCOMPARE(asVariant(Json::optStrictBool(o, "v")), strictFlag);
        QCOMPARE(Json::optObject(o, "v").has_value(), object);
        // Json::object gives an empty object when there is none to read. This equality holds
        // because the only object row has a member; a row with {'v':{}} would have object true and
        // still be empty.
        QCOMPARE(Json::object(o, "v").isEmpty(), !object);
    }

    void envelopeDefaults()
    {
        using Page = ListEnvelope<Row>;
        // An empty body still yields a usable page: count 0, no rows, and paging values left unset
        // rather than set to 0.
        const Page empty = Page::fromJson(obj("{}"));
        QCOMPARE(empty.count, 0);
        QVERIFY(empty.results.isEmpty());
        QVERIFY(!empty.pageContext.page && !empty.pageContext.perPage && !empty.pageContext.totalPages);
        QVERIFY(!empty.links.next);

        const Page p = Page::fromJson(obj("{'count':3,'links':{'next':'http://x/?page=2'},'page_context':{'page':1,'per_page':2,'total_pages':2},'results':[{'id':'a'},{'id':'b'}]}"));
        QCOMPARE(p.count, 3);
        QCOMPARE(p.results.size(), 2);
        QCOMPARE(p.results.at(1).id, QStringLiteral("b"));
        QCOMPARE(p.pageContext.totalPages.value(), 2);
        QCOMPARE(p.links.next.value(), QStringLiteral("http://x/?page=2"));
        // Only next was given, yet all four links are written, with the absent ones as null.
        const QJsonObject links = p.toJson().value("links").toObject();
        QVERIFY(links.value("previous").isNull());
        QCOMPARE(links.size(), 4);
    }

    // Each envelope reads its own page-count key and no other.
    void pageCountKey()
    {
        const QJsonObject body = obj("{'page_context':{'page':1,'total_pages':5}}");
        QCOMPARE((ListEnvelope<Row, PageCountKey::TotalPages>::fromJson(body).pageContext.totalPages.value()), 5);
        // The same body holds total_pages, so the envelope keyed on TotalPage finds nothing and
        // leaves its count unset instead of borrowing the 5.
        QVERIFY(!(ListEnvelope<Row, PageCountKey::TotalPage>::fromJson(body).pageContext.totalPages));
        const QJsonObject written = ListEnvelope<Row, PageCountKey::TotalPage>::fromJson(body).toJson();
        QVERIFY(written.value("page_context").toObject().contains("total_page"));

        // Unlike the envelopes, PageContext knows both spellings and keeps them apart: total_page
        // 7 does not fill totalPages, which is written as null.
        const PageContext shared = PageContext::fromJson(obj("{'page':2,'total_page':7}"));
        QCOMPARE(shared.totalPage.value(), 7);
        QVERIFY(!shared.totalPages);
        QCOMPARE(shared.toJson().size(), 4);
        QVERIFY(shared.toJson().value("total_pages").isNull());
    }

    void stamps()
    {
        // With no input, Deleted writes an empty object, with no null members. Created below
        // differs: it writes a user with three null members even when the input has no user.
        QCOMPARE(Deleted::fromJson(obj("{}")).toJson(), QJsonObject());
        QCOMPARE(Deleted::fromJson(obj("{'time':'2026-01-01'}")).toJson().value("time").toString(),
                 QStringLiteral("2026-01-01"));
        const QJsonObject created = Created::fromJson(obj("{'time':'t'}")).toJson();
        const QJsonObject user = created.value("user").toObject();
        QCOMPARE(user.size(), 3);
        QVERIFY(user.value("id").isNull() && user.value("name").isNull() && user.value("email").isNull());
        // A missing time is held as an empty string here, not as an unset value.
        QCOMPARE(Updated::fromJson(obj("{}")).time.value(), QString());
    }

    void discountAndQuantity()
    {
        const Discount d = Discount::fromJson(obj("{'type':'amount','amount':50}"));
        QCOMPARE(d.rate, 0.0);
        QCOMPARE(d.amount, 50.0);
        const QJsonObject w = d.toJson();
        QCOMPARE(w.size(), 3);
        QCOMPARE(w.value("rate").toDouble(-1), 0.0);
        // Numbers sent as text are accepted, so '12.5' gives 12.5.
        QCOMPARE(Discount::fromJson(obj("{'rate':'12.5'}")).rate, 12.5);
        const Quantity q = Quantity::fromJson(obj("{'available':3,'on_hand':2.5}"));
        QCOMPARE(q.available, 3.0);
        QCOMPARE(q.onHand, 2.5);
        QCOMPARE(q.onHold, 0.0);
        QCOMPARE(q.toJson().keys(), (QStringList{"available", "on_hand", "on_hold"}));
    }

    void idCodeName()
    {
        // code keeps the kind it arrived in: the number 7 can be read as an integer, and 'A1'
        // below is written back as text. Missing members are written as null.
        const IdCodeNameGeneral n = IdCodeNameGeneral::fromJson(obj("{'id':'1','code':7}"));
        QCOMPARE(n.code.toInt(), 7);
        QVERIFY(n.toJson().value("name").isNull());
        QVERIFY(IdCodeNameGeneral::fromJson(obj("{}")).toJson().value("code").isNull());
        QCOMPARE(IdCodeNameGeneral::fromJson(obj("{'code':'A1'}")).toJson().value("code").toString(),
                 QStringLiteral("A1"));
    }

    void fetchSuccess()
    {
        const FetchSuccess s = FetchSuccess::fromJson(obj("{'code':'200','message':'deleted'}"));
        // The code arrives as the text '200' and is held as a number.
        QCOMPARE(s.code, 200);
        QCOMPARE(s.message, QStringLiteral("deleted"));
    }
};

QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
