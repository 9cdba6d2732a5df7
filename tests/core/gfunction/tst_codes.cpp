/*
 * Checks the helpers that make codes and those that turn names, routes and addresses into display
 * text. Random results can't be compared with a fixed value, so those tests check length, alphabet
 * and prefix, and for UUIDs also form and uniqueness. The other tests are tables of inputs and
 * exact outputs, where the edge rows fix what happens on empty, blank and null input. No test here
 * needs preferences or a network.
 */
#include "core/gfunction/gfunction.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// Both cases of every letter and all ten digits.
const QString kMixed = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890");
// A local type for the key lookup; the value tells apart two entries that share a key.
struct Setting
{
    QString key;
    QString value;
};
} // namespace

class TestCodes : public QObject
{
    Q_OBJECT

private slots:
    void orderCode_data()
    {
        QTest::addColumn<QString>("outletCode");
        QTest::addColumn<QString>("prefix");
        // An empty outlet code still gets the dash, so the whole code is six characters long.
        QTest::newRow("empty") << "" << "-";
        // Leading spaces are skipped and only the first word is kept, which gives "OUT01-" and
        // then five random characters.
        QTest::newRow("leading spaces, two words") << "   OUT01 Central" << "OUT01-";
        QTest::newRow("one word") << "JKT" << "JKT-";
    }

    void orderCode()
    {
        QFETCH(QString, outletCode);
        QFETCH(QString, prefix);
        const QString code = GFunction::getOrderCode(outletCode);
        QVERIFY2(code.startsWith(prefix), qPrintable(code));
        const QString tail = code.mid(prefix.size());
        // The random part is five characters whatever the prefix.
        QCOMPARE(tail.size(), 5);
        for (const QChar c : tail)
            QVERIFY2(kMixed.contains(c), qPrintable(code)); // hex digits are part of the mixed alphabet too
    }

    void uuidIsVersionOne()
    {
        // The 1 that opens the third group is the UUID version, and the 8, 9, a or b that opens
        // the fourth is the standard variant. Capitals don't match.
        static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString id = GFunction::generateCodeUUID();
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // The set drops duplicates, so 200 entries mean that no id came up twice.
        QCOMPARE(seen.size(), 200);
    }

    void randomCodes_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("alphabet");
        QTest::newRow("promo") << 0 << 12 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QTest::newRow("random") << 1 << 6 << kMixed;
        // Nine digits from 1 to 9. A zero anywhere in the code fails the row.
        QTest::newRow("number, no zero") << 2 << 9 << "123456789";
    }

    void randomCodes()
    {
        QFETCH(int, which);
        QFETCH(int, length);
        QFETCH(QString, alphabet);
        // One code could miss a wrong character by luck, so each generator is run fifty times.
        for (int i = 0; i < 50; ++i) {
            const QString code = which == 0 ? GFunction::generatePromoCode()
                                 : which == 1 ? GFunction::getRandomCode()
                                              : GFunction::getNumberCode();
            QCOMPARE(code.size(), length);
            for (const QChar c : code)
                QVERIFY2(alphabet.contains(c), qPrintable(code));
        }
    }

    void isNullBlank_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("blank");
        QTest::newRow("null") << QVariant() << true;
        QTest::newRow("three spaces") << QVariant("   ") << true;
        QTest::newRow("text") << QVariant(" a ") << false;
        // Zero and false are real values, not blanks, so a plain truth test would get these two
        // rows wrong.
        QTest::newRow("zero") << QVariant(0) << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("empty list") << QVariant(QVariantList{}) << true;
        QTest::newRow("list") << QVariant(QVariantList{1}) << false;
        QTest::newRow("empty map") << QVariant(QVariantMap{}) << true;
        QTest::newRow("empty JSON array") << QVariant(QJsonArray{}) << true;
        // The variant itself is valid and holds a JSON null, so checking only for an invalid
        // variant would miss it.
        QTest::newRow("JSON null") << QVariant(QJsonValue(QJsonValue::Null)) << true;
    }

    void isNullBlank()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, blank);
        QCOMPARE(GFunction::isNullBlank(value), blank);
    }

    void listHelpers()
    {
        const QList<Setting> settings{{"a", "1"}, {"b", "2"}, {"a", "3"}};
        // Two entries have the key a; the first one wins, so the value is 1 and not 3.
        QCOMPARE(GFunction::getArrayByKey(settings, "a")->value, QStringLiteral("1"));
        // An unknown key gives a result that tests as false, so callers must check it before
        // reading the value.
        QVERIFY(!GFunction::getArrayByKey(settings, "c"));

        QList<QPair<int, QString>> items{{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {2, "e"}};
        // The list is changed in place and returned by reference, which the address comparison
        // checks.
        QList<QPair<int, QString>> &same = Unique::unique(items, [](const auto &p) { return p.first; });
        QCOMPARE(&same, &items);
        // The keys run 1, 2, 1, 3, 2. The first entry for each key stays, so c and e go and the
        // order is kept.
        QCOMPARE(items, (QList<QPair<int, QString>>{{1, "a"}, {2, "b"}, {3, "d"}}));
    }

    void charName_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("initials");
        // At most three initials are taken, and their case is left as typed.
        QTest::newRow("four words") << std::optional<QString>("budi santoso wijaya kusuma") << "bsw";
        QTest::newRow("one word") << std::optional<QString>("Budi") << "B";
        // Splitting at each space leaves an empty word in the middle, which must not count as a
        // word or add a character.
        QTest::newRow("double spaces") << std::optional<QString>("Ani  Rahma") << "AR";
        QTest::newRow("empty") << std::optional<QString>("") << "";
        // A missing name gives a dash, while an empty one gives an empty string.
        QTest::newRow("null") << std::optional<QString>() << "-";
    }

    void charName()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, initials);
        QCOMPARE(GFunction::setCharName(name), initials);
    }

    void charColor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("colour");
        QTest::newRow("e") << "eko" << "#E57D1E";
        // Same colour as the row above, from another letter in the other case.
        QTest::newRow("A") << "Adi" << "#E57D1E";
        QTest::newRow("k") << "kiki" << "#8539AC";
        QTest::newRow("P") << "Putri" << "#3296DC";
        QTest::newRow("u") << "umar" << "#26C56A";
        QTest::newRow("z") << "zaki" << "#324150";
        // A name that starts with a digit and an empty name get the same colour as z.
        QTest::newRow("digit") << "7eleven" << "#324150";
        QTest::newRow("empty") << "" << "#324150";
    }

    void charColor()
    {
        QFETCH(QString, name);
        QFETCH(QString, colour);
        QCOMPARE(GFunction::setCharColor(name), colour);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cap underscore") << "cap" << "PRODUCT_catalogs" << "Product Catalogs";
        // Blank input comes back unchanged and isn't trimmed.
        QTest::newRow("cap blank stays") << "cap" << "   " << "   ";
        QTest::newRow("cap empty") << "cap" << "" << "";
        QTest::newRow("route") << "route" << "/sales_invoices" << "Sales Invoices";
        // Only the last segment of a route makes the title.
        QTest::newRow("nested route") << "route" << "/product/product_detail_view" << "Product Detail View";
        // The query is cut off first, then the last segment is made into a title.
        QTest::newRow("path with query") << "path" << "/vemo/product_catalogs?page=1&per_page=20" << "Product Catalogs";
        // Without a query the last segment is returned as it stands, with no capital.
        QTest::newRow("path without query") << "path" << "/api/v2/units" << "units";
        // Every character that isn't a digit is dropped, so 1, 250 and 9 run together as 12509.
        QTest::newRow("only numbers") << "digits" << "Rp 1.250,-a9" << "12509";
        QTest::newRow("first char") << "first" << "Budi" << "B";
        QTest::newRow("first char of empty") << "first" << "" << "";
    }

    void titles()
    {
        QFETCH(QString, which);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // A name other than the four listed falls through to firstChar, so a misspelt one in the
        // table would test the wrong helper.
        const QString got = which == u"cap"     ? GFunction::formatCapUnderscore(input)
                            : which == u"route" ? GFunction::formatRoute(input)
                            : which == u"path"  ? GFunction::getRealPathURL(input)
                            : which == u"digits" ? GFunction::getOnlyNumbers(input)
                                                 : GFunction::firstChar(input);
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestCodes)
#include "tst_codes.moc"
