/*
 * Checks how phone numbers are parsed, validated and grouped for a country given by its ISO code.
 * parseNumber() returns a map with the dial code, the national number and a valid flag.
 */
#include "ui/helpers/phonenumbers.h"

#include <QTest>

class TestPhoneNumbers : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("national");
        QTest::addColumn<bool>("valid");
        // The leading zero is for dialling inside the country, so it is missing from the national
        // number.
        QTest::newRow("national with leading zero") << "081234567890" << "ID" << "+62" << "81234567890" << true;
        // A number that starts with + names its own country, which wins over the ISO code passed.
        QTest::newRow("international overrides the chooser") << "+6581234567" << "ID" << "+65" << "81234567" << true;
        QTest::newRow("too short") << "0812" << "ID" << "+62" << QString() << false;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, iso);
        QFETCH(QString, dial);
        QFETCH(QString, national);
        QFETCH(bool, valid);
        const QVariantMap p = PhoneNumbers::parseNumber(text, iso);
        QCOMPARE(p.value("dialCode").toString(), dial);
        // A null QString in the table means that the number is not checked, as for the one that is
        // too short.
        if (!national.isNull())
            QCOMPARE(p.value("number").toString(), national);
        QCOMPARE(p.value("valid").toBool(), valid);
    }

    void emptyNumberFollowsAllowEmpty()
    {
        PhoneNumbers phones;
        QVERIFY(phones.isValid(QString(), QStringLiteral("ID"), true));
        QVERIFY(!phones.isValid(QString(), QStringLiteral("ID"), false));
    }

    void groupsWhileTyping()
    {
        const QString grouped = PhoneNumbers::format(QStringLiteral("081234567890"), QStringLiteral("ID"));
        QVERIFY2(grouped.contains(u' ') || grouped.contains(u'-'), qPrintable(grouped));
        // Where the breaks fall is left open; only the digits and their order must survive.
        QCOMPARE(QString(grouped).remove(u' ').remove(u'-'), QStringLiteral("081234567890"));
        QCOMPARE(PhoneNumbers::dialCodeOf(QStringLiteral("id")), QStringLiteral("+62"));
    }
};

QTEST_GUILESS_MAIN(TestPhoneNumbers)
#include "tst_phonenumbers.moc"
