/*
 * Reads JSON as a business, country, currency or language record, writes it back and compares the
 * outcome. The data rows name the record as text, and rewrite() turns that name into the type
 * whose fromJson() and toJson() run. One table gives each record a full set of keys and expects
 * the same object back; the other leaves keys out or gives them odd values and looks at a single
 * path. Nothing is kept between cases, so rows can be added or moved freely.
 */
#include "jsontext.h"

#include "records/reference/business.h"
#include "records/reference/country.h"
#include "records/reference/currency.h"
#include "records/reference/language.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Reads json as the named record and writes it back.
QJsonObject rewrite(const QString &record, const QJsonObject &json)
{
    if (record == u"Business")
        return Business::fromJson(json).toJson();
    if (record == u"Country")
        return Country::fromJson(json).toJson();
    if (record == u"Currency")
        return Currency::fromJson(json).toJson();
    if (record == u"Language")
        return Language::fromJson(json).toJson();
    // Stops the whole run, so a misspelled record name in a row cannot pass as an empty object. It
    // does not return, which is why no value follows it.
    qFatal("no record %s", qPrintable(record));
}

// An explicit null. QJsonValue holds it unequal to Undefined, which is what QJsonObject gives for
// a key it lacks.
const QJsonValue kNull(QJsonValue::Null);
} // namespace

class TestReferenceRecords : public QObject
{
    Q_OBJECT
private slots:
    // A record given every key writes back exactly what it read, camel-case keys included.
    void everyKeyRoundTrips_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("business") << "Business" << QByteArray(R"({"consumer": "vemo", "created_at": "2025-01-02",
            "id": "bs-1", "name": "Kafe", "sort_number": 3, "type": {"id": 12, "name": "Cafe", "language": "en"},
            "updated_at": "2025-02-03"})");
        QTest::newRow("country") << "Country" << QByteArray(R"({"code": "+62", "name": "Indonesia", "alpha2code": "ID",
            "currency": "IDR", "thousand_separator": ".", "decimal_separator": ","})");
        // decimalDigits has to come back as 0: a currency without digits writes null, so taking 0
        // for "absent" would fail here.
        QTest::newRow("currency") << "Currency" << QByteArray(R"({"id": "cur-idr", "name": "Indonesian Rupiah",
            "symbol": "Rp", "label": "IDR - Rupiah", "symbolNative": "Rp", "decimalDigits": 0, "code": "IDR",
            "value": "1", "labelBak": "Rupiah", "namePlural": "Indonesian rupiahs"})");
        QTest::newRow("language") << "Language" << QByteArray(R"({"language": "id", "name": "Bahasa Indonesia"})");
    }
    void everyKeyRoundTrips()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        // Whole objects are compared, so a lost key fails as well as an added one; spacing and key
        // order in the text play no part.
        QCOMPARE(rewrite(record, parse(json)), parse(json));
    }

    // What a read record writes back, by path: defaults of absent keys, and the lenient reads.
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        // A QJsonValue lets a row expect an object, a number, text or null, and keeps 0, "" and
        // null apart.
        QTest::addColumn<QJsonValue>("expected");

        // A business always writes a type object: absent, null and plain text all end in these
        // defaults.
        const QJsonValue noType(QJsonObject{{"id", 0}, {"name", ""}, {"language", ""}});
        QTest::newRow("business without type") << "Business" << QByteArray(R"({"id": "bs-1"})") << "type" << noType;
        QTest::newRow("business with null type") << "Business" << QByteArray(R"({"type": null})") << "type" << noType;
        QTest::newRow("business type of the wrong kind") << "Business" << QByteArray(R"({"type": "cafe"})") << "type"
                                                         << noType;
        QTest::newRow("business without sort number") << "Business" << QByteArray("{}") << "sort_number" << QJsonValue(0);
        QTest::newRow("country without thousand separator")
            << "Country" << QByteArray(R"({"code": "+62", "decimal_separator": ","})") << "thousand_separator"
            << QJsonValue("");
        // Absent digits stay null, unlike the sort number above, which falls back to 0.
        QTest::newRow("currency without digits") << "Currency" << QByteArray(R"({"code": "IDR"})") << "decimalDigits" << kNull;
        // Digits are also taken from text: "2" becomes the number 2, while "two" in the next row
        // gives null and not 0.
        QTest::newRow("currency digits as text") << "Currency" << QByteArray(R"({"decimalDigits": "2"})") << "decimalDigits"
                                                 << QJsonValue(2);
        QTest::newRow("currency digits of the wrong kind") << "Currency" << QByteArray(R"({"decimalDigits": "two"})")
                                                           << "decimalDigits" << kNull;
        QTest::newRow("currency null code") << "Currency" << QByteArray(R"({"code": null})") << "code" << kNull;
        QTest::newRow("currency snake-case key is not read")
            << "Currency" << QByteArray(R"({"symbol_native": "Rp"})") << "symbolNative" << kNull;
        // A language falls back to empty text where a currency would write null.
        QTest::newRow("language without name") << "Language" << QByteArray(R"({"language": "en"})") << "name"
                                               << QJsonValue("");
    }
    void readAndWrite()
    {
        QFETCH(QString, record);
        QFETCH(QString, path);
        QFETCH(QByteArray, input);
        QFETCH(QJsonValue, expected);
        QCOMPARE(at(rewrite(record, parse(input)), path), expected);
    }

    void emptyCurrencyWritesTenNulls()
    {
        // Comparing the whole object proves that the ten keys are written even when nothing was
        // read.
        QCOMPARE(Currency::fromJson(QJsonObject()).toJson(),
                 (QJsonObject{{"id", kNull}, {"name", kNull}, {"symbol", kNull}, {"label", kNull}, {"symbolNative", kNull},
                              {"decimalDigits", kNull}, {"code", kNull}, {"value", kNull}, {"labelBak", kNull},
                              {"namePlural", kNull}}));
    }
};

QTEST_GUILESS_MAIN(TestReferenceRecords)
#include "tst_referencerecords.moc"
