#include "fixture.h"

#include <QTest>

class TestInputFormatters : public QObject
{
    Q_OBJECT

private slots:
    // Both separator settings must give the same result. For "12.345,5" the dots go first, leaving
    // 12345,5, and the single comma becomes the decimal point: 12345.5. With two commas neither
    // can be the decimal mark, so both are dropped and "1,2,3" reads as 123.
    void commaToDot_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        // A typed decimal comma keeps its value; "." is always the thousands mark.
        for (const QString &sep : QStringList{",", "."}) {
            QTest::addRow("displayed amount, sep %s", qPrintable(sep)) << sep << "Rp 1.250.000" << "1250000";
            QTest::addRow("decimal comma, sep %s", qPrintable(sep)) << sep << "12,5" << "12.5";
            QTest::addRow("dot is thousands, sep %s", qPrintable(sep)) << sep << "12.5" << "125";
            QTest::addRow("grouped with decimal, sep %s", qPrintable(sep)) << sep << "12.345,5" << "12345.5";
            QTest::addRow("displayed decimal, sep %s", qPrintable(sep)) << sep << "Rp 9.000,5" << "9000.5";
            QTest::addRow("two commas, sep %s", qPrintable(sep)) << sep << "1,2,3" << "123";
        }
        QTest::newRow("no setting loaded") << "" << "12,5" << "12.5";
        QTest::newRow("empty") << "" << "" << "";
    }

    void commaToDot()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        HelperFixture f;
        // The row without a separator leaves the settings alone, to cover a field used before they
        // are loaded.
        if (!separator.isEmpty()) {
            GFunction::cmpc()->setCompanySettings({{"format.number.decimal_separator", "string", separator}});
            GFunction::cmpc()->getDecimalSeparator();
        }
        QCOMPARE(GFunction::commaToDot(text), plain);
        QCOMPARE(GFunction::commaToDot(text).toDouble(), plain.toDouble());
    }

    // A percentage may not exceed 100. A refused edit brings back the old text with the caret
    // where it was, at its end: 105 returns to "10" with caret 2. An accepted edit keeps the caret
    // of the new text, even at 0.
    void discount_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newCaret");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caret");
        QTest::newRow("above 100 refused") << "10" << "105" << 3 << "10" << 2;
        QTest::newRow("100. becomes 100") << "100" << "100." << 4 << "100" << 3;
        QTest::newRow("empty accepted") << "5" << "" << 0 << "" << 0;
        QTest::newRow("decimal comma") << "12" << "12,5" << 4 << "12,5" << 4;
        QTest::newRow("caret at start stays") << "5" << "15" << 0 << "15" << 0;
        QTest::newRow("letters refused") << "5" << "5a" << 2 << "5" << 1;
    }

    void discount()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(int, newCaret);
        QFETCH(QString, shown);
        QFETCH(int, caret);
        HelperFixture f;
        const EditValue r =
            GFunction::inputFormatterDiscount(EditValue::caretAtEnd(oldText), EditValue::caretAt(newText, newCaret));
        QCOMPARE(r.text, shown);
        QCOMPARE(r.selectionEnd, caret);
    }

    // The thousands dots are set anew after each edit, so the caret is kept by its distance from
    // the end of the text. In "1123" with the caret at 1, three characters follow it; "1.123" is 5
    // long, so the caret lands at 5 - 3 = 2. A caret at 0 is the exception and stays there,
    // although the same sum would give 1 for "1234".
    void currency_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newCaret");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caret");
        QTest::newRow("1") << "" << "1" << 1 << "1" << 1;
        QTest::newRow("12345 typed") << "1.234" << "1.2345" << 6 << "12.345" << 6;
        QTest::newRow("a sixth digit") << "12.345" << "12.3456" << 7 << "123.456" << 7;
        QTest::newRow("a fourth digit in front") << "123" << "1123" << 1 << "1.123" << 2;
        QTest::newRow("comma after 12.345") << "12.345" << "12.345," << 7 << "12.345," << 7;
        QTest::newRow("comma at the start refused") << "12" << ",12" << 1 << "12" << 0;
        // The newly typed comma wins and the old one goes: "12,34,5" becomes "12,345". Four
        // characters followed the caret, so it lands at 6 - 4 = 2.
        QTest::newRow("a second comma moves the decimal") << "1.234,5" << "12,34,5" << 3 << "12,345" << 2;
        QTest::newRow("digit in the decimals") << "12.345,5" << "12.345,56" << 9 << "12.345,56" << 9;
        QTest::newRow("dot in the decimals refused") << "12.345,5" << "12.345,5." << 9 << "12.345,5" << 8;
        QTest::newRow("zeros stay") << "00" << "000" << 3 << "000" << 3;
        QTest::newRow("all removed") << "1" << "" << 0 << "" << 0;
        QTest::newRow("only a comma left") << "1," << "," << 1 << "" << 0;
        QTest::newRow("integer edit keeps decimals") << "1.234,5" << "1.2349,5" << 6 << "12.349,5" << 6;
        QTest::newRow("caret at 0, no comma") << "234" << "1234" << 0 << "1.234" << 0;
        QTest::newRow("caret at 0 with comma") << "34,5" << "1234,5" << 0 << "1.234,5" << 0;
        // A comma with nothing before it is dropped, so the former decimals 5000 become the whole
        // amount and are grouped.
        QTest::newRow("caret at 0, empty integer part") << ",5" << ",5000" << 0 << "5.000" << 0;
        QTest::newRow("a letter is refused") << "12" << "12a" << 3 << "12" << 2;
    }

    void currency()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(int, newCaret);
        QFETCH(QString, shown);
        QFETCH(int, caret);
        const EditValue r = GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText),
                                                                        EditValue::caretAt(newText, newCaret));
        QCOMPARE(r.text, shown);
        QCOMPARE(r.selectionEnd, caret);
    }

    // What the field shows reads back to the value the cashier meant.
    void typedAmountReadsBack()
    {
        HelperFixture f;
        EditValue v;
        // Types one character at a time and feeds each result back in, as a real field does:
        // "1.234" plus 5 arrives as "1.2345" and must be regrouped to "12.345" before the comma
        // follows.
        for (const QChar c : QStringLiteral("12345,5")) {
            const EditValue typed = EditValue::caretAtEnd(v.text + c);
            v = GFunction::inputFormatterCurrencyAndDecimal(v, typed);
        }
        QCOMPARE(v.text, QStringLiteral("12.345,5"));
        QCOMPARE(GFunction::commaToDot(v.text).toDouble(), 12345.5);
    }
};

QTEST_GUILESS_MAIN(TestInputFormatters)
#include "tst_inputformatters.moc"
