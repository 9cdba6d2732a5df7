/*
 * Exercises the registration body along the routes by which it comes to be: read from JSON,
 * started from a sign-up form, and filled with a screen's default values. Test slots run on rows
 * from the slot of the same name ending in "_data", and most compare what toJson() writes with
 * literal JSON. The client credential and the accounting period depend on the date, so a hand-set
 * clock is installed once for the run. A test whose result depends on the date sets that clock
 * before it builds anything, because the clock keeps its time from one test to the next.
 */
#include "jsontext.h"

#include "core/clock.h"
#include "core/config.h"
#include "records/user/register.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Undefined is what a QJsonObject lookup gives for a missing key, and it is unequal to null. A row
// expecting it therefore fails if the key is written with a null value.
const QJsonValue kAbsent(QJsonValue::Undefined);

// The body every absent key reads to, written out whole.
const QByteArray kEmptyBody = R"({
    "user": {"first_name": "", "last_name": "", "email": "", "password": "", "mobile_phone": "", "client": ""},
    "company": {"name": "", "address1": "", "address2": "", "city": "", "country_name": "", "country_code": "",
                "phone": "", "email": "", "website": ""},
    "setup": {"is_use_default_coa": false, "business_type": 0, "currency_code": "", "language_code": "",
              "tax_code": "", "period": {"start": 0, "end": 0, "year": 0}},
    "date_format": {"time_zone": "", "short": "", "medium": "", "long": ""},
    "number_format": {"thousand_separator": "", "decimal_separator": "", "roundDigit": 0}
})";
} // namespace

class TestRegisterBody : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected credentials below are built from these two values: the id, a colon, two
        // digits of month, two digits of year, then the secret. Changing either one here changes
        // those rows and the "client" text in stepTwoBuildsThePersonsPart().
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_ID"), QStringLiteral("pos-app"));
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_SECRET"), QStringLiteral("s3cr3t"));
        Config::reload();
        Config::setEnvironment(Environment::prod);
        // The clock receives the address of a member, so it may be used only while this test
        // object lives; cleanupTestCase() takes it out again.
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void splitFullName_data()
    {
        // The split is at the first blank, which is dropped; whatever follows goes unchanged into
        // the last name.
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");

        QTest::newRow("one word") << "Ana" << "Ana" << "";
        QTest::newRow("three words") << "Ana Maria Lopez" << "Ana" << "Maria Lopez";
        // Here the first blank is at index 0, and splitting there would leave the first name
        // empty. The whole text, with its blank, is expected as the first name instead.
        QTest::newRow("leading blank keeps the whole text") << " Ana Maria" << " Ana Maria" << "";
        QTest::newRow("trailing blank") << "Ana " << "Ana" << "";
        // The blank at index 3 is the one removed. The second blank and the trailing one stay,
        // which gives " Maria " and shows that nothing is trimmed.
        QTest::newRow("later blanks stay in the last name") << "Ana  Maria " << "Ana" << " Maria ";
        QTest::newRow("empty") << "" << "" << "";
    }
    void splitFullName()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        const UserRegister::Names names = UserRegister::splitFullName(fullName);
        QCOMPARE(names.firstName, firstName);
        QCOMPARE(names.lastName, lastName);
    }

    void clientCredential_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("credential");

        // Month 07 and year 25 give "0725". The day and the hour do not enter the credential.
        QTest::newRow("July 2025") << QDateTime(QDate(2025, 7, 9), QTime(10, 0)) << "pos-app:0725s3cr3t";
        // This row and the next are one second apart, across a month's end: the credential turns
        // from "0126" to "0226" at midnight.
        QTest::newRow("last day of January") << QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)) << "pos-app:0126s3cr3t";
        QTest::newRow("first moment of February") << QDateTime(QDate(2026, 2, 1), QTime(0, 0)) << "pos-app:0226s3cr3t";
        // Month 12 and year 30 give "1230", which fixes the order as month before year.
        QTest::newRow("December") << QDateTime(QDate(2030, 12, 1), QTime(8, 0)) << "pos-app:1230s3cr3t";
    }
    void clientCredential()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, credential);
        // The credential is worked out from the clock's present time, so the time has to be set
        // before the call.
        m_clock.setNow(now);
        QCOMPARE(UserRegister::clientCredential(), credential);
    }

    void stepTwoBuildsThePersonsPart()
    {
        // The 20th gives the same "0725" as the 9th in the table above, since the credential
        // changes by month.
        m_clock.setNow(QDateTime(QDate(2025, 7, 20), QTime(12, 0)));
        const UserRegister user = UserRegister::fromSignup("Ana Maria Lopez", "ana@toko.test", "rahasia", "+628123456789");
        QCOMPARE(user.toJson(), parse(R"({"first_name": "Ana", "last_name": "Maria Lopez", "email": "ana@toko.test",
            "password": "rahasia", "mobile_phone": "+628123456789", "client": "pos-app:0725s3cr3t"})"));
    }

    // What a read body writes back, by path; absent and null keys come back as their defaults.
    void readThenWrite_data()
    {
        // The path uses slashes and may name a whole section or a single value; the expected value
        // is compared with what stands there after reading and writing.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("expected");

        QTest::newRow("no setup") << QByteArray("{}") << "setup" << at(parse(kEmptyBody), "setup");
        QTest::newRow("null setup") << QByteArray(R"({"setup": null})") << "setup" << at(parse(kEmptyBody), "setup");
        // The section is present but its inner object is not, so the defaults have to be filled in
        // at the second level too.
        QTest::newRow("setup without period")
            << QByteArray(R"({"setup": {"business_type": 4}})") << "setup/period"
            << QJsonValue(QJsonObject{{"start", 0}, {"end", 0}, {"year", 0}});
        QTest::newRow("separators without digits: 0 digits")
            << QByteArray(R"({"number_format": {"thousand_separator": ".", "decimal_separator": ","}})")
            << "number_format" << QJsonValue(QJsonObject{{"thousand_separator", "."}, {"decimal_separator", ","}, {"roundDigit", 0}});
        // This key is spelled in camel case among snake-case neighbours, and the spelling is part
        // of the format.
        QTest::newRow("roundDigit read in camel case") << QByteArray(R"({"number_format": {"roundDigit": 2}})")
                                                       << "number_format/roundDigit" << QJsonValue(2);
        // The written body is searched under the snake-case name, which has to be missing from it.
        QTest::newRow("snake-case digits are not the key")
            << QByteArray(R"({"number_format": {"round_digit": 2}})") << "number_format/round_digit" << kAbsent;
        QTest::newRow("null text reads empty") << QByteArray(R"({"user": {"email": null}})") << "user/email" << QJsonValue("");
        QTest::newRow("null integer reads 0") << QByteArray(R"({"setup": {"period": {"year": null}}})") << "setup/period/year"
                                              << QJsonValue(0);
        QTest::newRow("null truth value reads false") << QByteArray(R"({"setup": {"is_use_default_coa": null}})")
                                                      << "setup/is_use_default_coa" << QJsonValue(false);
        // JSON has a single number type, so 3.0 is the integer 3. The counterpart is 1.5, which
        // wrongTypeIsRefused() expects to be turned down.
        QTest::newRow("whole real counts as integer") << QByteArray(R"({"setup": {"business_type": 3.0}})")
                                                      << "setup/business_type" << QJsonValue(3);
        QTest::newRow("unknown keys dropped") << QByteArray(R"({"user": {"nickname": "an"}})") << "user/nickname" << kAbsent;
    }
    void readThenWrite()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, expected);
        // One trip through both directions: text to JSON, JSON to Register, Register back to JSON,
        // then the lookup by path.
        QCOMPARE(at(Register::fromJson(parse(input)).toJson(), path), expected);
    }

    void writesEveryKey_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        QTest::newRow("empty object") << QByteArray("{}") << kEmptyBody;
        QTest::newRow("empty parts") << QByteArray(R"({"user": {}, "company": {}, "setup": {"period": {}},
            "date_format": {}, "number_format": {}})") << kEmptyBody;
        // Every value here differs from its default, so a key lost in reading or in writing would
        // come back as a default and break the comparison.
        const QByteArray full = R"({
            "user": {"first_name": "Ana", "last_name": "Lopez", "email": "ana@toko.test", "password": "rahasia",
                     "mobile_phone": "+628123", "client": "pos-app:0725s3cr3t"},
            "company": {"name": "Toko Ana", "address1": "Jl. Merdeka 1", "address2": "Blok B", "city": "Bandung",
                        "country_name": "Indonesia", "country_code": "ID", "phone": "022123", "email": "ana@toko.test",
                        "website": "toko.test"},
            "setup": {"is_use_default_coa": true, "business_type": 7, "currency_code": "IDR", "language_code": "id",
                      "tax_code": "ID", "period": {"start": 7, "end": 12, "year": 2025}},
            "date_format": {"time_zone": "Asia/Jakarta", "short": "m/d/Y", "medium": "j-M-Y", "long": "j F Y"},
            "number_format": {"thousand_separator": ".", "decimal_separator": ",", "roundDigit": 2}
        })";
        QTest::newRow("every key given") << full << full;
    }
    void writesEveryKey()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        // Whole objects are compared, so a superfluous key fails as surely as a missing one. The
        // order of keys does not matter to QJsonObject.
        QCOMPARE(Register::fromJson(parse(input)).toJson(), parse(written));
    }

    // A value of the wrong JSON type refuses the whole body, naming the key where it sits.
    void wrongTypeIsRefused_data()
    {
        // The key is a dotted path from the top of the body, such as "setup.period.start", and
        // "expected" is the wording the exception uses for the type it wanted.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("part as text") << QByteArray(R"({"user": "ana"})") << "user" << "object";
        QTest::newRow("part as array") << QByteArray(R"({"number_format": []})") << "number_format" << "object";
        QTest::newRow("number for a text") << QByteArray(R"({"user": {"mobile_phone": 628123}})") << "user.mobile_phone"
                                           << "text";
        QTest::newRow("truth value for a text") << QByteArray(R"({"date_format": {"short": true}})") << "date_format.short"
                                                << "text";
        QTest::newRow("text for an integer") << QByteArray(R"({"setup": {"business_type": "7"}})") << "setup.business_type"
                                             << "integer";
        // 1.5 has no whole value and is refused instead of being rounded or cut to 1.
        QTest::newRow("fraction for an integer") << QByteArray(R"({"number_format": {"roundDigit": 1.5}})")
                                                 << "number_format.roundDigit" << "integer";
        // Numbers are not taken for truth values: 1 is refused, and so is the text "true" in the
        // next row.
        QTest::newRow("number for a truth value") << QByteArray(R"({"setup": {"is_use_default_coa": 1}})")
                                                  << "setup.is_use_default_coa" << "truth value";
        QTest::newRow("text for a truth value") << QByteArray(R"({"setup": {"is_use_default_coa": "true"}})")
                                                << "setup.is_use_default_coa" << "truth value";
        QTest::newRow("deep in the period") << QByteArray(R"({"setup": {"period": {"start": "7"}}})") << "setup.period.start"
                                            << "integer";
        QTest::newRow("period as number") << QByteArray(R"({"setup": {"period": 7}})") << "setup.period" << "object";
    }
    void wrongTypeIsRefused()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        try {
            Register::fromJson(parse(input));
            // QFAIL records the failure and leaves the slot, so a body that is read without
            // complaint cannot pass merely because the catch block was skipped.
            QFAIL("the body was read");
        } catch (const JsonTypeError &e) {
            QCOMPARE(e.key(), key);
            QCOMPARE(e.expected(), expected);
        }
    }

    // The starting values of the two screens that complete the body, by path.
    void builderDefaults_data()
    {
        // Both screens share one table, with a column of expected values for each, so the places
        // where they differ stand side by side.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("createCompany");
        QTest::addColumn<QJsonValue>("step3");

        QTest::newRow("person kept") << "user/first_name" << QJsonValue("Ana") << QJsonValue("Ana");
        QTest::newRow("company name empty") << "company/name" << QJsonValue("") << QJsonValue("");
        QTest::newRow("company e-mail is the person's") << "company/email" << QJsonValue("ana@toko.test")
                                                         << QJsonValue("ana@toko.test");
        QTest::newRow("country name") << "company/country_name" << QJsonValue("Indonesia") << QJsonValue("Indonesia");
        // One of the two differences between the screens: the create-company form starts with the
        // dialling code "+62", step 3 with the country code "ID".
        QTest::newRow("country code") << "company/country_code" << QJsonValue("+62") << QJsonValue("ID");
        QTest::newRow("address unfilled") << "company/address1" << QJsonValue("") << QJsonValue("");
        QTest::newRow("default chart of accounts") << "setup/is_use_default_coa" << QJsonValue(true) << QJsonValue(true);
        QTest::newRow("no business type yet") << "setup/business_type" << QJsonValue(0) << QJsonValue(0);
        QTest::newRow("currency") << "setup/currency_code" << QJsonValue("IDR") << QJsonValue("IDR");
        QTest::newRow("language") << "setup/language_code" << QJsonValue("id") << QJsonValue("id");
        // The other difference is letter case alone, "id" against "ID"; the comparison is
        // case-sensitive.
        QTest::newRow("tax code") << "setup/tax_code" << QJsonValue("id") << QJsonValue("ID");
        // With the clock at 31 July 2025, the period starts in month 7, ends in month 12 and
        // belongs to 2025.
        const QJsonValue period(QJsonObject{{"start", 7}, {"end", 12}, {"year", 2025}});
        QTest::newRow("period from the opening month") << "setup/period" << period << period;
        const QJsonValue dates(QJsonObject{{"time_zone", "Asia/Jakarta"}, {"short", "m/d/Y"}, {"medium", "j-M-Y"},
                                           {"long", "j F Y"}});
        QTest::newRow("date formats") << "date_format" << dates << dates;
        const QJsonValue numbers(QJsonObject{{"thousand_separator", "."}, {"decimal_separator", ","}, {"roundDigit", 2}});
        QTest::newRow("number format") << "number_format" << numbers << numbers;
    }
    void builderDefaults()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, createCompany);
        QFETCH(QJsonValue, step3);
        // Half an hour before August begins, so the period must still open in month 7. The time is
        // set before defaults() is called, as the period is taken from it.
        m_clock.setNow(QDateTime(QDate(2025, 7, 31), QTime(23, 30)));
        const UserRegister user = UserRegister::fromSignup("Ana", "ana@toko.test", "rahasia", "+628123");
        QCOMPARE(at(Register::defaults(SignupForm::CreateCompany, user).toJson(), path), createCompany);
        QCOMPARE(at(Register::defaults(SignupForm::Step3, user).toJson(), path), step3);
    }

private:
    ManualClock m_clock;
};

// The guiless main makes a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file itself.
QTEST_GUILESS_MAIN(TestRegisterBody)
#include "tst_registerbody.moc"
