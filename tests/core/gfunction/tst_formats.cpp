/*
 * Checks the text helpers for money, numbers and dates, and the company settings some of them
 * depend on. Currency and separators come from the CompanyFormat that GFunction::cmpc() returns;
 * stored values are loaded in the background, so those tests change a setting, let the fixture
 * settle and then look at the text. Dates depend on two more pieces of shared state, the current
 * language and the replaceable Clock. Slots ending in _data supply the rows for the test of the
 * same name.
 */
#include "fixture.h"

#include "core/clock.h"
#include "core/lang.h"

#include <QSignalSpy>
#include <QTest>

class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    // One decimal at most is kept, and a zero decimal is dropped. So 1234567.89 becomes
    // 1.234.567,9, while 999.96 rounds to 1000.0 and shows as 1.000, with the carry reaching the
    // thousands mark. The code picks the marks: IDR groups with dots, USD with commas. A minus
    // sign stands after the symbol, as in "Rp -2.500,5".
    void currency_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("IDR, one decimal kept") << "IDR" << "Rp" << 1234567.89 << "Rp 1.234.567,9";
        QTest::newRow("IDR whole") << "IDR" << "Rp" << 1000.0 << "Rp 1.000";
        QTest::newRow("IDR zero") << "IDR" << "Rp" << 0.0 << "Rp 0";
        QTest::newRow("IDR negative") << "IDR" << "Rp" << -2500.5 << "Rp -2.500,5";
        QTest::newRow("IDR rounds at the kept digit") << "IDR" << "Rp" << 999.96 << "Rp 1.000";
        QTest::newRow("USD") << "USD" << "$" << 1234.5 << "$ 1,234.5";
        QTest::newRow("USD millions") << "USD" << "$" << 1000000.0 << "$ 1,000,000";
    }

    void currency()
    {
        QFETCH(QString, code);
        QFETCH(QString, symbol);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        HelperFixture f;
        f.setCurrency(code, symbol);
        QCOMPARE(GFunction::formatCurrency(amount), expected);
        QCOMPARE(GFunction::getCurrencySymbol(), symbol);
    }

    // A changed stored currency is read in the background: the first call shows the previous load.
    void currencyChangeShowsFromTheNextCall()
    {
        HelperFixture f;
        GFunction::cmpc(); // made before the change: a format made later starts from the stored currency
        Preferences::instance()->setString("currency", "{\"code\":\"IDR\",\"symbol\":\"Rp\"}");
        // Nothing is loaded yet: the leading blank is the gap after an empty symbol, and the
        // grouping is still a comma. The new currency appears only once settle() has let the read
        // finish.
        QCOMPARE(GFunction::formatCurrency(1000), QStringLiteral(" 1,000"));
        f.settle();
        QCOMPARE(GFunction::formatCurrency(1000), QStringLiteral("Rp 1.000"));
    }

    // A stored currency without a code is ignored as a whole. Its "$" is not taken over either, so
    // symbol and marks stay a matching pair, and no change is signalled.
    void currencyWithoutCodeKeepsThePrevious()
    {
        HelperFixture f;
        f.setCurrency("IDR", "Rp");
        // Attached after setCurrency(), so that the IDR load is not counted.
        QSignalSpy changed(GFunction::cmpc(), &CompanyFormat::currencyChanged);
        Preferences::instance()->setString("currency", "{\"symbol\":\"$\"}");
        GFunction::cmpc()->getCurrency();
        // The read has to finish before the checks, or they would pass simply because nothing had
        // happened yet.
        f.settle();
        QCOMPARE(GFunction::formatCurrency(1000), QStringLiteral("Rp 1.000"));
        QCOMPARE(changed.count(), 0);
    }

    // 0.25 is exact in binary and so a true half: it must give 0,3, where rounding half to even
    // would give 0,2. The same rows check the variant with a symbol, which is "Rp " followed by
    // the plain text.
    void withoutSymbol_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("plain");
        QTest::newRow("1500") << 1500.0 << "1.500";
        QTest::newRow("1500.5") << 1500.5 << "1.500,5";
        QTest::newRow("half rounds away from zero") << 0.25 << "0,3";
    }

    void withoutSymbol()
    {
        QFETCH(double, amount);
        QFETCH(QString, plain);
        QCOMPARE(GFunction::formatCurrencyWithoutSymbol(amount), plain);
        QCOMPARE(GFunction::formatCurrencyOnlyCurrency(amount), QStringLiteral("Rp ") + plain);
    }

    // Here the number of decimals is fixed, not trimmed: 12500 with 2 digits keeps its ",00". The
    // locale argument picks the marks, independent of the company currency. A null or blank value
    // counts as 0. The minus goes before the symbol ("-Rp 1.500"), unlike formatCurrency(), which
    // puts it after.
    void numberFormat_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en, 2 digits") << QVariant(12500) << "Rp " << 2 << "en" << "Rp 12,500.00";
        QTest::newRow("id, 2 digits") << QVariant(12500) << "Rp " << 2 << "id" << "Rp 12.500,00";
        QTest::newRow("defaults") << QVariant(1234567.4) << "" << 0 << "id" << "1.234.567";
        QTest::newRow("null") << QVariant() << "" << 0 << "id" << "0";
        QTest::newRow("blank text") << QVariant("  ") << "" << 0 << "id" << "0";
        // The double nearest to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00. The expected 1.01 means that the decimal digits as written decide.
        QTest::newRow("rounds 1.005 up") << QVariant(1.005) << "" << 2 << "en" << "1.01";
        QTest::newRow("negative") << QVariant(-1500) << "Rp " << 0 << "id" << "-Rp 1.500";
    }

    void numberFormat()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, symbol);
        QFETCH(int, digits);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(GFunction::numberFormat(value, symbol, digits, locale), expected);
    }

    void numberFormatOfPlainNumbers()
    {
        QCOMPARE(GFunction::numberFormat(12500, "Rp ", 2, "en"), QStringLiteral("Rp 12,500.00"));
        QCOMPARE(GFunction::numberFormat(std::nullopt), QStringLiteral("0"));
        // No digits are asked for, so 2.5 rounds to a whole number, and the half goes up to 3 and
        // not to the even 2.
        QCOMPARE(GFunction::numberFormat(2.5), QStringLiteral("3"));
    }

    // The round digit is read out of free text: "digits: 2" and "3x" both hold a usable number,
    // and an empty value gives 0. When a key occurs twice the later entry counts, so 3 beats 2 and
    // "," beats ".".
    void roundDigitAndSeparator()
    {
        HelperFixture f;
        CompanyFormat *c = GFunction::cmpc();
        QCOMPARE(GFunction::getRoundDigit(), 0);
        QVERIFY(!c->decimalSeparator());
        c->setCompanySettings({{"format.number.round_digit", "string", "digits: 2"},
                               {"format.number.decimal_separator", "string", "."},
                               {"format.number.round_digit", "string", "3x"},
                               {"format.number.decimal_separator", "string", ","}});
        QCOMPARE(GFunction::getRoundDigit(), 3); // the last entry wins
        // getDecimalSeparator() loads the separator from the settings, and decimalSeparator()
        // returns what was loaded. Clearing the settings and loading again leaves the earlier
        // value in place, as the end of this test shows.
        c->getDecimalSeparator();
        QCOMPARE(c->decimalSeparator(), std::optional<QString>(","));
        c->setCompanySettings({{"format.number.round_digit", "string", ""}});
        QCOMPARE(GFunction::getRoundDigit(), 0);
        c->setCompanySettings({});
        c->getDecimalSeparator();
        QCOMPARE(c->decimalSeparator(), std::optional<QString>(",")); // no entry: unchanged
    }

    // The helpers share the controller a screen registered first.
    void cmpcIsTheRegisteredController()
    {
        HelperFixture f;
        auto *registered = Container::instance().put(new CompanyFormat);
        QCOMPARE(GFunction::cmpc(), registered);
    }

    // The month is moved and the day number kept; days that do not exist run on into the next
    // month. 31 Jan 2025 + 1 is "31 Feb", three days past the 28th, so 3 March; in leap year 2024
    // it is two days past the 29th, so 2 March. QDate::addMonths() would stop at the end of
    // February, so it can't replace this. Without a count the text is empty.
    void incrementMonth_data()
    {
        QTest::addColumn<std::optional<int>>("months");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("31 Jan + 1 runs into March") << std::optional<int>(1) << QDate(2025, 1, 31) << "3 Mar 2025";
        QTest::newRow("leap year") << std::optional<int>(1) << QDate(2024, 1, 31) << "2 Mar 2024";
        QTest::newRow("over the year end") << std::optional<int>(2) << QDate(2025, 11, 15) << "15 Jan 2026";
        QTest::newRow("twelve months") << std::optional<int>(12) << QDate(2025, 8, 1) << "1 Agu 2026";
        QTest::newRow("31 Mar + 1") << std::optional<int>(1) << QDate(2025, 3, 31) << "1 Mei 2025";
        QTest::newRow("no count") << std::optional<int>() << QDate(2025, 1, 31) << "";
    }

    void incrementMonth()
    {
        QFETCH(std::optional<int>, months);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(GFunction::incrementMonth(months, date), expected);
    }

    void increaseDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month end") << "2024-01-31" << "2024-02-01";
        // A time part is accepted in the input but dropped from the result.
        QTest::newRow("year end") << "2024-12-31T10:00:00" << "2025-01-01";
        QTest::newRow("leap day") << "2024-02-28" << "2024-02-29";
    }

    void increaseDay()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(GFunction::increaseDay(text), expected);
    }

    // A text that can't be read throws FormatError and does not yield an invalid QDate, so callers
    // must be ready to catch.
    void wrongDateTextsFail()
    {
        QVERIFY_THROWS_EXCEPTION(FormatError, GFunction::parseDateDash("31/01/2024"));
        QVERIFY_THROWS_EXCEPTION(FormatError, GFunction::increaseDay("tomorrow"));
        QVERIFY_THROWS_EXCEPTION(FormatError, GFunction::convertDate("", "yyyy"));
        QCOMPARE(GFunction::parseDateDash("2024-02-29"), QDate(2024, 2, 29));
        QCOMPARE(GFunction::formatDateDash(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    }

    void formatDateFollowsTheLanguage()
    {
        Lang::instance()->setLanguage("id");
        QCOMPARE(GFunction::formatDate(QDate(2025, 8, 17), "dd MMMM yyyy"), QStringLiteral("17 Agustus 2025"));
        Lang::instance()->setLanguage("en");
        QCOMPARE(GFunction::formatDate(QDate(2025, 8, 17), "dd MMMM yyyy"), QStringLiteral("17 August 2025"));
        // "yMMMd" names the wanted parts and leaves order and punctuation to the language, whereas
        // the patterns above are followed literally.
        QCOMPARE(GFunction::formatDate(QDate(2025, 8, 17), "yMMMd"), QStringLiteral("Aug 17, 2025"));
        // "hh" with the day half is the 12-hour clock, the half in capitals.
        const QDateTime afternoon(QDate(2025, 8, 17), QTime(14, 5));
        QCOMPARE(GFunction::formatDate(afternoon, "dd MMM yyyy - hh.mm a"), QStringLiteral("17 Aug 2025 - 02.05 PM"));
        // Quoted text is copied unchanged, and "HH" stays on the 24-hour clock even though the day
        // half is shown too.
        QCOMPARE(GFunction::formatDate(afternoon, "HH:mm 'at' a"), QStringLiteral("14:05 at PM"));
        // "E" is the weekday, in full from four letters on.
        QCOMPARE(GFunction::formatDate(afternoon, "EEEE, d MMMM y hh.mm a"), QStringLiteral("Sunday, 17 August 2025 02.05 PM"));
        QCOMPARE(GFunction::formatDate(afternoon, "EEE d/M"), QStringLiteral("Sun 17/8"));
        Lang::instance()->setLanguage("id");
        QCOMPARE(GFunction::formatDate(afternoon, "EEEE, d MMMM y"), QStringLiteral("Minggu, 17 Agustus 2025"));
        // The language is shared by the whole process, so the last choice made here carries over
        // to the tests that follow.
        Lang::instance()->setLanguage("en");
    }

    void convertDateToLocalTime()
    {
        const QDateTime utc(QDate(2025, 3, 5), QTime(23, 30), Qt::UTC);
        // Built from the machine's own time zone, since a fixed text would hold in one zone only.
        // At UTC+7, for example, 23:30 on 5 March is already 06:30 on 6 March.
        const QString expected = QLocale(QLocale::English).toString(utc.toLocalTime(), "dd MMM yyyy HH:mm");
        QCOMPARE(GFunction::convertDate("2025-03-05T23:30:00Z", "dd MMM yyyy HH:mm"), expected);
    }

    void todayAndNow()
    {
        ManualClock clock(QDateTime(QDate(2025, 3, 5), QTime(10, 20, 7)));
        Clock::setInstance(&clock);
        QCOMPARE(GFunction::getDateNow(), QStringLiteral("2025-03-05"));
        QCOMPARE(GFunction::getTimeNow(), QStringLiteral("10:20:07"));
        QVERIFY(GFunction::isDateNow("2025-03-05"));
        QVERIFY(!GFunction::isDateNow("2025-03-04"));
        QVERIFY(!GFunction::isDateNow("2025-03-05 10:20:07")); // a time part is never today
        // The number is put together from the clock and so repeats for the same time: day 5, month
        // 3, year 2025 and second 07 give 53202507.
        QCOMPARE(GFunction::getRandomNumber(), QStringLiteral("53202507"));
        // The clock is a local object, so it is taken out before it goes out of scope.
        Clock::setInstance(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
