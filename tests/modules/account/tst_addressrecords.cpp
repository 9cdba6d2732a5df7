/*
 * Checks how the address, courier, payment type and bank account records read JSON and write it
 * back. Data rows name a record by text, and rewrite() turns that name into a fromJson() and
 * toJson() pair, so one test body serves several types. Complete objects must come back unchanged,
 * while sparse or oddly typed ones are judged by a single path of the output. The payment type is
 * the strict one: a wrong JSON type there must raise JsonTypeError with the key. The cases share
 * constants but no changing state, so their order does not matter.
 */
#include "jsontext.h"

#include "records/user/address.h"
#include "records/user/bankaccount.h"
#include "records/user/courier.h"
#include "records/user/paymenttype.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Reads json as the named record and writes it back.
QJsonObject rewrite(const QString &record, const QJsonObject &json)
{
    // Names are compared exactly, so a new record needs its own branch here before a data row can
    // use it.
    if (record == u"Address")
        return account::Address::fromJson(json).toJson();
    if (record == u"GlobalCourier")
        return account::GlobalCourier::fromJson(json).toJson();
    if (record == u"Courier")
        return account::Courier::fromJson(json).toJson();
    if (record == u"Etd")
        return account::Etd::fromJson(json).toJson();
    if (record == u"PaymentType")
        return account::PaymentType::fromJson(json).toJson();
    if (record == u"BankAccount")
        return account::BankAccount::fromJson(json).toJson();
    if (record == u"BankAccountForm")
        return account::BankAccountForm::fromJson(json).toJson();
    if (record == u"BankDetail")
        return account::BankDetail::fromJson(json).toJson();
    // An unknown name ends the whole run, so a mistyped row cannot pass as an empty object.
    // qFatal() does not return, which is why no return statement follows.
    qFatal("no record %s", qPrintable(record));
}

// These three constants are fragments without outer braces: a row splices them into its object and
// supplies the commas between them. Here "updated" has no user, so the round trip also demands
// that a stamp read without a user is written without that key.
const QByteArray kStamps = R"( "created": {"time": "2026-03-01T08:00:00Z", "user": {"id": "u-1", "name": "Sari", "email": "sari@toko.test"}},
    "updated": {"time": "2026-03-02T09:30:00Z"})";
// All six country fields are non-empty, so a field lost on the way would come back as its empty
// default and be noticed.
const QByteArray kCountry = R"( "country": {"code": "ID", "name": "Indonesia", "alpha2code": "ID", "currency": "IDR",
    "thousand_separator": ".", "decimal_separator": ","})";
// The bank's id is a number, while the bank account that contains it has a text id.
const QByteArray kBank = R"( "bank": {"id": 14, "code": "BCA", "name": "Bank Central Asia", "image_url": "img.test/bca.png"})";
} // namespace

class TestAddressRecords : public QObject
{
    Q_OBJECT
private slots:
    // A record given every key with a value other than its default writes back exactly what it read.
    void everyKeyRoundTrips_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");

        // Ids come in two kinds: text for the address, category and business, numbers for the
        // subdistrict, city and province. The comparison respects JSON types, so an id 31 written
        // back as "31" fails.
        QTest::newRow("address") << "Address" << (R"({"id": "a-1", "type": "origin", "name": "Gudang",
            "postal_code": "40115", "sender_name": "Toko Ana", "contact_person": "Ana", "mobile_phone": "+62812",
            "complete_address": "Jl. Merdeka 1", "recipient_name": "Budi", "is_primary": true, "latitude": -6.9147,
            "longitude": 107.6098, "subdistrict": {"id": 31, "name": "Sumur Bandung"},
            "city": {"id": 23, "type": "Kota", "name": "Bandung"}, "category": {"id": "c-1", "name": "Rumah"},
            "business": {"id": "b-1", "name": "Kantor"}, "province": {"id": 9, "name": "Jawa Barat"}, )"
                                                  + kCountry + ", " + kStamps + "}");
        // The spelling "avalaible" is the one the courier reads and writes. With the usual
        // spelling the flags would be ignored, written back as false under the other key, and the
        // row would fail.
        QTest::newRow("delivery service") << "GlobalCourier" << (R"({"id": 3, "code": "reg", "name": "Reguler",
            "description": "2-3 hari", "is_active": true, "courier": {"id": 1, "code": "jne", "name": "JNE",
            "image_url": "img.test/jne.png", "is_delivery_cost_estimation_avalaible": true,
            "is_delivery_tracking_avalaible": true}, )" + kCountry + ", " + kStamps + R"(, "max_distance": 40,
            "max_weight": 30000, "etd": {"min": 2, "max": 3}, "cost": 18000})");
        QTest::newRow("payment type") << "PaymentType" << (R"({"id": 5, "code": "qris", "name": "QRIS",
            "description": "Scan to pay", "image_url": "img.test/qris.png", "is_auto_confirmation": true,
            "is_available": true, )" + kStamps + "}");
        QTest::newRow("bank account") << "BankAccount" << (R"({"id": "ba-1", "number": "1234567890", "name": "Ana Lopez",
            "description": "Rekening utama", "is_primary": true, "is_active": true, )" + kBank + ", " + kStamps + "}");
        // Same content as the bank account row but without "id"; a form that wrote an id would no
        // longer equal its input.
        QTest::newRow("bank account form") << "BankAccountForm" << (R"({"number": "1234567890", "name": "Ana Lopez",
            "description": "Rekening utama", "is_primary": true, "is_active": true, )" + kBank + ", " + kStamps + "}");
    }
    void everyKeyRoundTrips()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        // Both sides are parsed objects, so spacing and key order in the raw text do not count. A
        // missing key, an extra key or a changed value type does.
        QCOMPARE(rewrite(record, parse(json)), parse(json));
    }

    // What a read record writes back, by path: the defaults of absent parts and the lenient reads.
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        // The expected value is a JSON value and not text, so a row checks the type as well: the
        // number 1 and the text "1" differ.
        QTest::addColumn<QJsonValue>("expected");

        // An absent country is written as a full object of empty strings, neither left out nor
        // null. The two rows below require the same result for a missing key and for an explicit
        // null.
        const QJsonValue noCountry(QJsonObject{{"code", ""}, {"name", ""}, {"alpha2code", ""}, {"currency", ""},
                                               {"thousand_separator", ""}, {"decimal_separator", ""}});
        QTest::newRow("address without country") << "Address" << QByteArray("{}") << "country" << noCountry;
        QTest::newRow("address with null country") << "Address" << QByteArray(R"({"country": null})") << "country"
                                                   << noCountry;
        QTest::newRow("address without city") << "Address" << QByteArray("{}") << "city"
                                              << QJsonValue(QJsonObject{{"id", 0}, {"type", ""}, {"name", ""}});
        // A number sent as text is accepted and normalised: "-6.2" goes in, the number -6.2 comes
        // out.
        QTest::newRow("address latitude as text") << "Address" << QByteArray(R"({"latitude": "-6.2"})") << "latitude"
                                                  << QJsonValue(-6.2);
        // An object in place of a flag is read as false and raises no error.
        QTest::newRow("address flag of the wrong kind") << "Address" << QByteArray(R"({"is_primary": {}})") << "is_primary"
                                                        << QJsonValue(false);
        QTest::newRow("service without etd") << "GlobalCourier" << QByteArray(R"({"id": 3})") << "etd"
                                             << QJsonValue(QJsonObject{{"min", 0}, {"max", 0}});
        QTest::newRow("service without courier")
            << "GlobalCourier" << QByteArray("{}") << "courier"
            << QJsonValue(QJsonObject{{"id", 0}, {"code", ""}, {"name", ""}, {"image_url", ""},
                                      {"is_delivery_cost_estimation_avalaible", false},
                                      {"is_delivery_tracking_avalaible", false}});
        // The key in the input has the usual spelling, which the record does not know, so its true
        // is dropped and the flag keeps its default false.
        QTest::newRow("courier reads only the wire spelling")
            << "Courier" << QByteArray(R"({"is_delivery_tracking_available": true})") << "is_delivery_tracking_avalaible"
            << QJsonValue(false);
        QTest::newRow("etd as text") << "Etd" << QByteArray(R"({"min": "1", "max": 2})") << "min" << QJsonValue(1);
        const QJsonValue noBank(QJsonObject{{"id", 0}, {"code", ""}, {"name", ""}, {"image_url", ""}});
        QTest::newRow("bank account without bank") << "BankAccount" << QByteArray(R"({"id": "ba-1"})") << "bank" << noBank;
        QTest::newRow("bank account form without bank") << "BankAccountForm" << QByteArray("{}") << "bank" << noBank;
        // Undefined is how QJsonValue marks a key that is not there: the id in the input must be
        // dropped, not written as empty text.
        QTest::newRow("bank account form has no id") << "BankAccountForm" << QByteArray(R"({"id": "ba-1"})") << "id"
                                                     << QJsonValue(QJsonValue::Undefined);
        // Null counts as absent even for the strict payment type and gives the default 0.
        QTest::newRow("payment type with null id") << "PaymentType" << QByteArray(R"({"id": null})") << "id" << QJsonValue(0);
        // A real number without a fraction is still a valid id, so 5.0 becomes 5; 5.5 is among the
        // refused inputs further down.
        QTest::newRow("payment type whole real id") << "PaymentType" << QByteArray(R"({"id": 5.0})") << "id" << QJsonValue(5);
    }
    void readAndWrite()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, expected);
        // Only the value at the path is compared, so a row says nothing about the other keys the
        // record writes.
        QCOMPARE(at(rewrite(record, parse(input)), path), expected);
    }

    void wholeLatitudeReadsAsReal()
    {
        // Coordinates sent as whole numbers must not be lost or defaulted: 7 has to arrive as 7.0
        // and -110 as -110.0.
        const account::Address address = account::Address::fromJson(parse(R"({"latitude": 7, "longitude": -110})"));
        QCOMPARE(address.latitude, 7.0);
        QCOMPARE(address.longitude, -110.0);
    }

    // Unlike its neighbours, the payment type refuses a value of the wrong JSON type.
    void paymentTypeRefusesWrongTypes_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");

        // Text that looks like a number is refused here, whereas the "etd as text" row accepts "1"
        // for min.
        QTest::newRow("id as text") << QByteArray(R"({"id": "5"})") << "id";
        QTest::newRow("id with a fraction") << QByteArray(R"({"id": 5.5})") << "id";
        QTest::newRow("code as number") << QByteArray(R"({"code": 12})") << "code";
        QTest::newRow("flag as text") << QByteArray(R"({"is_available": "true"})") << "is_available";
        // A stamp has to be an object, and the error names the outer key "created".
        QTest::newRow("stamp as text") << QByteArray(R"({"created": "2026-03-01"})") << "created";
    }
    void paymentTypeRefusesWrongTypes()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        try {
            // The result is dropped because only the exception matters. Reaching the next line
            // means that the wrong type was accepted.
            account::PaymentType::fromJson(parse(input));
            QFAIL("the payment type was read");
        } catch (const JsonTypeError &e) {
            // The key is checked too, so an error raised for some other field does not pass.
            QCOMPARE(e.key(), key);
        }
    }
};

// Reading and writing records needs no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestAddressRecords)
#include "tst_addressrecords.moc"
