/*
 * Checks the text field controller that keeps an amount masked while it is typed: dots between
 * thousands, a chosen decimal separator, an optional symbol in front. The static mask() and
 * numberOf() are tested first as the two directions between number and text. The later cases drive
 * a controller through setText(), updateValue() and edit(), which rewrite its text and keep the
 * last accepted number. Each case builds its own controller, since that number decides what a
 * refused value falls back to.
 */
#include "ui/helpers/moneymask.h"

#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

class TestMoneyMask : public QObject
{
    Q_OBJECT
private slots:
    void mask_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("thousands with decimals") << 4321.5 << 2 << "," << "4.321,50";
        // Rounded to the precision, not cut: .219 becomes 22 hundredths.
        QTest::newRow("millions, rounded") << 1000000.219 << 2 << "," << "1.000.000,22";
        QTest::newRow("below one") << 0.05 << 2 << "," << "0,05";
        // With precision 0 nothing follows the whole part, and the separator is left empty.
        QTest::newRow("whole millions") << 1000000.0 << 0 << "" << "1.000.000";
        QTest::newRow("whole thousands") << 12500.0 << 0 << "" << "12.500";
        QTest::newRow("three digits, no separator") << 999.0 << 0 << "" << "999";
    }
    void mask()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(MoneyMaskedTextController::mask(value, precision, separator), expected);
    }

    void numberValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("precision");
        QTest::addColumn<double>("expected");
        // Symbol, dots and comma drop out and the last two digits are the decimals: 432150 becomes
        // 4321.50.
        QTest::newRow("masked with symbol") << "Rp 4.321,50" << 2 << 4321.5;
        QTest::newRow("empty") << "" << 2 << 0.0;
        // A single digit is read as whole units and not as hundredths, so this gives 5 and not
        // 0.05.
        QTest::newRow("one digit") << "5" << 2 << 5.0;
        QTest::newRow("symbol only") << "Rp " << 2 << 0.0;
        QTest::newRow("whole") << "Rp 4.321" << 0 << 4321.0;
        QTest::newRow("whole, empty") << "" << 0 << 0.0;
    }
    void numberValue()
    {
        QFETCH(QString, text);
        QFETCH(int, precision);
        QFETCH(double, expected);
        QCOMPARE(MoneyMaskedTextController::numberOf(text, precision), expected);
    }

    // Text set from code is rewritten at once; the cursor ends at the end.
    void setTextRewrites_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sales report whole number") << "Rp " << 0 << "" << "4321" << "Rp 4.321";
        // The state after typing 3 behind "Rp0,05": the digits 0053 with two decimals make 0,53.
        QTest::newRow("typed digit shifts in") << "Rp" << 2 << "," << "Rp0,053" << "Rp0,53";
        // A symbol of blanks only counts as none, so the text starts with the number.
        QTest::newRow("blank symbol is left out") << "  " << 2 << "," << "432150" << "4.321,50";
    }
    void setTextRewrites()
    {
        QFETCH(QString, symbol);
        QFETCH(int, precision);
        QFETCH(QString, separator);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        MoneyMaskedTextController c(separator, symbol, precision);
        c.setText(input);
        QCOMPARE(c.text(), expected);
        QCOMPARE(c.cursorPosition(), int(expected.size()));
    }

    void zeroLeavesTextAlone()
    {
        MoneyMaskedTextController c(QStringLiteral(","), QStringLiteral("Rp"), 2);
        QCOMPARE(c.text(), QString()); // construction runs updateValue(0)
        // Text without digits has the value zero, and zero writes nothing: "Rp" does not turn into
        // "Rp0,00".
        c.setText(QStringLiteral("Rp"));
        QCOMPARE(c.text(), QStringLiteral("Rp"));
        QCOMPARE(c.numberValue(), 0.0);
        c.updateValue(0);
        QCOMPARE(c.text(), QStringLiteral("Rp"));
    }

    // A whole part of 13 characters or more brings the previous number back.
    void twelveCharacterLimit()
    {
        MoneyMaskedTextController c(QStringLiteral(","), QString(), 2);
        // The dots do not count towards the limit: this whole part is shown with 15 characters and
        // still passes.
        c.updateValue(999999999999.0); // 12 characters
        QCOMPARE(c.text(), QStringLiteral("999.999.999.999,00"));
        c.updateValue(1234567890123.0); // 13 characters
        QCOMPARE(c.text(), QStringLiteral("999.999.999.999,00"));
        // The stored number stays with the old text, so the two agree after a refusal.
        QCOMPARE(c.lastValue(), 999999999999.0);
    }

    void rightSymbolWithDigitIsRefused()
    {
        try {
            MoneyMaskedTextController c(QStringLiteral(","), QStringLiteral("Rp"), 2, QStringLiteral("x1"));
            // Reached only if the constructor does not throw. QFAIL records the failure and leaves
            // the function, and the handler below takes nothing but std::invalid_argument.
            QFAIL("construction should fail");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("rightSymbol must not have numbers."));
        }
    }

    // Typing into an empty field: each digit shifts in from the right, the first one included.
    void typingShiftsDigitsIn()
    {
        MoneyMaskedTextController c(QStringLiteral(","), QStringLiteral("Rp"), 2);
        QSignalSpy changes(&c, &MoneyMaskedTextController::valueChanged);
        const QStringList expected{QStringLiteral("Rp0,01"), QStringLiteral("Rp0,12"), QStringLiteral("Rp1,23"),
                                   QStringLiteral("Rp12,34")};
        QString typed;
        for (int i = 0; i < 4; ++i) {
            // Passes the whole text as the field would hold it after the key press. The first
            // round passes just "1" and gets 0,01, unlike numberOf(), which reads a lone digit as
            // whole units; the second passes "Rp0,012" and gets 0,12.
            c.edit(c.text() + QString::number(i + 1));
            QCOMPARE(c.text(), expected.at(i));
        }
        QCOMPARE(c.numberValue(), 12.34);
        // The signal's second argument is the number.
        QCOMPARE(changes.last().at(1).toDouble(), 12.34);
        // The remaining digits 123 are masked anew, so the comma moves left: 1,23.
        c.edit(QStringLiteral("Rp12,3")); // backspace shifts back
        QCOMPARE(c.text(), QStringLiteral("Rp1,23"));
    }
};

QTEST_GUILESS_MAIN(TestMoneyMask)
#include "tst_moneymask.moc"
