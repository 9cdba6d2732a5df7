// The ESC/POS builder: paper widths, the bytes of each command, the Latin-1 text, rows on the
// twelve-column grid with wrapping, and pictures, read back through the decoder.
#include "modules/printer/escpos/escposbuilder.h"

#include "escposdecoder.h"

#include <QPainter>
#include <QTest>

#include <functional>

using Align = EscPosBuilder::Align;
using Column = EscPosBuilder::Column;
using Paper = EscPosBuilder::Paper;
using Script = std::function<void(EscPosBuilder &)>;
// Lets QVariant carry these types, which addColumn and QFETCH need to hand a lambda or a column
// from a data row to its test.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(EscPosBuilder::Column)

namespace {

// Builds the bytes one by one from ints, so a 0 stays in the array; a plain string literal turned
// into a QByteArray would end there.
QByteArray raw(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// ESC @ and the choice of table 16 open the expected bytes of every case in bytes_data, since a
// new builder already holds them before a call is made.
const QByteArray kStart = raw({0x1B, '@', 0x1B, 't', 16});
// FS . stands before each line of text, even when the style is unchanged.
const QByteArray kText = raw({0x1C, '.'});

QString spaces(int n)
{
    return QString(n, u' ');
}

} // namespace

// Qt Test calls each slot once per row that its _data slot adds. The bytes test compares raw
// output, so it pins the exact order of commands; row and image decode the job first and check
// what lands on paper.
class TestEscPosBuilder : public QObject
{
    Q_OBJECT

private slots:
    // The match is exact: a capital X or a leading blank is enough to miss the narrow paper, and
    // anything unmatched, the empty string included, gets 48 characters.
    void paperFor_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("chars");
        QTest::newRow("58 mm") << "50 x 100 mm" << 32;
        QTest::newRow("the form's 80 mm") << "80 x 10 mm" << 48;
        QTest::newRow("empty") << "" << 48;
        QTest::newRow("capitals") << "50 X 100 MM" << 48;
        QTest::newRow("padded") << " 50 x 100 mm" << 48;
    }
    void paperFor()
    {
        QFETCH(QString, size);
        QFETCH(int, chars);
        const EscPosBuilder builder(EscPosBuilder::paperFor(size));
        QCOMPARE(builder.charsPerLine(), chars);
        QCOMPARE(builder.paper(), chars == 32 ? Paper::Mm58 : Paper::Mm80);
    }

    void bytes_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("a job starts from the default profile") << Script([](EscPosBuilder &) {}) << kStart;
        QTest::newRow("left plain text needs no style")
            << Script([](EscPosBuilder &b) { b.text("Hi"); }) << kStart + kText + "Hi\n";
        // Traced: A sends centre and bold, B nothing, C only the alignment, D only bold off. E
        // relies on the default arguments, left and plain, so it sends the alignment alone.
        QTest::newRow("style only when it changes")
            << Script([](EscPosBuilder &b) {
                   b.text("A", Align::Center, true);
                   b.text("B", Align::Center, true);
                   b.text("C", Align::Right, true);
                   b.text("D", Align::Right, false);
                   b.text("E");
               })
            << kStart + raw({0x1B, 'a', '1', 0x1B, 'E', 1}) + kText + "A\n" + kText + "B\n"
                   + raw({0x1B, 'a', '2'}) + kText + "C\n" + raw({0x1B, 'E', 0}) + kText + "D\n"
                   + raw({0x1B, 'a', '0'}) + kText + "E\n";
        // The break starts a new text line with its own FS . while the alignment is sent once for
        // both.
        QTest::newRow("a line break in a text is a second line")
            << Script([](EscPosBuilder &b) { b.text("A\nB", Align::Center); })
            << kStart + raw({0x1B, 'a', '1'}) + kText + "A\n" + kText + "B\n";
        QTest::newRow("feed") << Script([](EscPosBuilder &b) { b.feed(2); }) << kStart + raw({0x1B, 'd', 2});
        // The count travels in one byte, so it is clamped first. Cut down to a byte unclamped, 300
        // would feed 44 lines, and -1 would feed 255.
        QTest::newRow("feed above 255") << Script([](EscPosBuilder &b) { b.feed(300); })
                                        << kStart + raw({0x1B, 'd', 255});
        QTest::newRow("feed below 0") << Script([](EscPosBuilder &b) { b.feed(-1); })
                                      << kStart + raw({0x1B, 'd', 0});
        // The arguments are the characters 0, 3 and 0, bytes 48, 51 and 48, not the numbers.
        QTest::newRow("drawer pulse, its digits as characters")
            << Script([](EscPosBuilder &b) { b.drawer(); }) << kStart + raw({0x1B, 'p', '0', '3', '0'});
        QTest::newRow("cut after five feeds")
            << Script([](EscPosBuilder &b) { b.cut(); }) << kStart + "\n\n\n\n\n" + raw({0x1D, 'V', '0'});
        // Bold left on by the text before is switched off ahead of the dots, and 32 dots fill the
        // 58 mm line.
        QTest::newRow("rule line is plain")
            << Script([](EscPosBuilder &b) {
                   b.text("T", Align::Left, true);
                   b.ruleLine();
               })
            << kStart + raw({0x1B, 'E', 1}) + kText + "T\n" + raw({0x1B, 'E', 0}) + kText
                   + QByteArray(32, '.') + "\n";
        // Six twelfths of 32 are 16 characters: A plus 15 blanks, then B after (16 - 1) / 2 = 7
        // blanks, its 8 trailing ones left out. The row pads its columns itself, so it first goes
        // back to left alignment; bold changes inside the line without a second FS .
        QTest::newRow("row: bold switched per column, trailing blanks dropped")
            << Script([](EscPosBuilder &b) {
                   b.text("T", Align::Center);
                   b.row({{6, "A", Align::Left, true}, {6, "B", Align::Center, false}});
               })
            << kStart + raw({0x1B, 'a', '1'}) + kText + "T\n" + raw({0x1B, 'a', '0'}) + kText
                   + raw({0x1B, 'E', 1}) + "A" + QByteArray(15, ' ') + raw({0x1B, 'E', 0})
                   + QByteArray(7, ' ') + "B\n";
        // Line spacing is set to 24 dots so that bands join without a gap, and ESC 2 puts it back
        // for the text that follows. The width 2 goes low byte first, then three bytes per dot
        // column: the black dot at the top is the highest bit of the first byte, and the 23 rows
        // below the picture are padded with white.
        QTest::newRow("picture: centred, 24-dot bands, spacing restored")
            << Script([](EscPosBuilder &b) {
                   QImage dot(2, 1, QImage::Format_RGB32);
                   dot.fill(Qt::white);
                   dot.setPixel(0, 0, qRgb(0, 0, 0));
                   b.image(dot);
               })
            << kStart + raw({0x1B, 'a', '1', 0x1B, '3', 24, 0x1B, '*', 33, 2, 0, 0x80, 0, 0, 0, 0, 0, '\n',
                             0x1B, '2'});
    }
    void bytes()
    {
        QFETCH(Script, script);
        QFETCH(QByteArray, expected);
        // The narrow paper fixes the 32-character widths that the rule line and row cases expect.
        EscPosBuilder builder(Paper::Mm58);
        script(builder);
        QCOMPARE(builder.bytes(), expected);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        // These signs become plain ASCII although some of them, such as » and ´, exist in Latin-1.
        QTest::newRow("printer's replacements") << u"It’s ´a´ »b» • c"_qs << QByteArray("It's 'a' \"b\" . c");
        QTest::newRow("Latin-1 letters stay") << u"Café Señor"_qs << QByteArray("Caf\xe9 Se\xf1or");
        // The literal is split after \x80 because the digit 5 would otherwise be read as part of
        // the hex escape.
        QTest::newRow("WPC1252 above Latin-1's controls") << u"€5 – “ok” — …"_qs
                                                          << QByteArray("\x80" "5 \x96 \x93ok\x94 \x97 \x85");
        // ’ and • are absent because the replacements above turn them into ASCII first.
        QTest::newRow("every other WPC1252 sign") << u"‚ƒ„†‡ˆ‰Š‹ŒŽ‘˜™š›œžŸ"_qs
                                                  << QByteArray("\x82\x83\x84\x86\x87\x88\x89\x8a\x8b\x8c\x8e"
                                                                "\x91\x98\x99\x9a\x9b\x9c\x9e\x9f");
        QTest::newRow("outside the table") << u"Ā ₹ ─ ✓"_qs << QByteArray("? ? ? ?");
        // U+0080 and U+0093 share their numbers with the bytes for € and “, so copying them
        // through would print those signs.
        QTest::newRow("Latin-1's controls are no WPC1252 signs") << u"a\u0080\u0093b"_qs << QByteArray("a??b");
        // The emoji is two UTF-16 units in the QString; the pair must be taken together or two
        // question marks would come out.
        QTest::newRow("one ? for a character beyond 16 bits") << u"a😀b"_qs << QByteArray("a?b");
        // An ESC inside a text would start a command, here ESC d, and make the printer take the
        // following character as a feed count.
        QTest::newRow("control codes never reach the printer") << u"a\x1b" "d\tb"_qs << QByteArray("a?d?b");
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(EscPosBuilder::encode(text), expected);
    }

    // A column ends at its running total of twelfths times the line length, divided by 12 and
    // rounded down. On 58 mm, 8 and 4 end at 21 and 32, giving widths of 21 and 11.
    void row_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QList<Column>>("columns");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("label and amount, 80 mm")
            << 80 << QList<Column>{{6, "Subtotal"}, {6, "50.000", Align::Right}}
            << QStringList{"Subtotal" + spaces(34) + "50.000"};
        QTest::newRow("total 3 and 9, 58 mm")
            << 58 << QList<Column>{{3, "Total"}, {9, "55.000", Align::Right}}
            << QStringList{"Total" + spaces(21) + "55.000"};
        QTest::newRow("kitchen line wraps at a blank inside its column, 58 mm")
            << 58 << QList<Column>{{8, "Nasi Goreng Spesial Pedas"}, {4, "2x", Align::Right}}
            << QStringList{"Nasi Goreng Spesial" + spaces(11) + "2x", "Pedas"};
        // Both columns are 24 wide. The first right-hand piece is exactly 24 characters and still
        // fits, so only "harga" moves down, after 15 + 9 + 19 characters.
        QTest::newRow("both columns wrap, the right one stays right")
            << 80
            << QList<Column>{{6, "Diskon akhir untuk pelanggan setia"}, {6, "1.000.000 (10%) potongan harga", Align::Right}}
            << QStringList{"Diskon akhir untuk" + spaces(6) + "1.000.000 (10%) potongan",
                           "pelanggan setia" + spaces(9) + spaces(19) + "harga"};
        // The right column is 11 wide and the text 13, so it breaks at the double blank and both
        // blanks go; "manis" then ends at character 32.
        QTest::newRow("blanks at a break are dropped, a right piece ends flush")
            << 58 << QList<Column>{{8, "x"}, {4, "Es teh  manis", Align::Right}}
            << QStringList{"x" + spaces(25) + "Es teh", spaces(27) + "manis"};
        QTest::newRow("a word longer than the line is split")
            << 58 << QList<Column>{{12, QString(40, u'x')}} << QStringList{QString(32, u'x'), QString(8, u'x')};
        QTest::newRow("centred full line")
            << 80 << QList<Column>{{12, "Hi", Align::Center}} << QStringList{spaces(23) + "Hi"};
        // The ends fall at 10, 21 and 32, so the widths are 10, 11 and 11. Rounding each width by
        // itself would give 30 and leave two characters unused.
        QTest::newRow("twelfths rounded down fill 58 mm exactly")
            << 58 << QList<Column>{{4, "a", Align::Right}, {4, "b", Align::Right}, {4, "c", Align::Right}}
            << QStringList{spaces(9) + "a" + spaces(10) + "b" + spaces(10) + "c"};
        QTest::newRow("an empty row is a blank line") << 80 << QList<Column>{{12, ""}} << QStringList{""};
        // The second line has nothing in the right column, so it stops after "b" without padding.
        QTest::newRow("line breaks inside a column")
            << 80 << QList<Column>{{6, "a\nb"}, {6, "c", Align::Right}}
            << QStringList{"a" + spaces(46) + "c", "b"};
    }
    void row()
    {
        QFETCH(int, paper);
        QFETCH(QList<Column>, columns);
        QFETCH(QStringList, lines);
        EscPosBuilder builder(paper == 58 ? Paper::Mm58 : Paper::Mm80);
        QVERIFY(builder.row(columns));
        ESCPOS_DECODE(items, builder.bytes());
        QStringList printed;
        for (const EscPosItem &item : items) {
            QCOMPARE(item.kind, EscPosItem::Kind::Text);
            QCOMPARE(item.align, Align::Left);
            // A longer line would be broken by the printer itself and upset the columns.
            QVERIFY2(item.text.size() <= builder.charsPerLine(), qPrintable(item.text));
            printed.append(item.text);
        }
        QCOMPARE(printed, lines);
    }

    // The last two cases do add up to 12, so checking the sum is not enough: each width must also
    // be above zero.
    void rowRefused_data()
    {
        QTest::addColumn<QList<Column>>("columns");
        QTest::newRow("short of 12") << QList<Column>{{6, "a"}, {5, "b"}};
        QTest::newRow("beyond 12") << QList<Column>{{6, "a"}, {7, "b"}};
        QTest::newRow("no columns") << QList<Column>{};
        QTest::newRow("a column of 0") << QList<Column>{{0, "a"}, {12, "b"}};
        QTest::newRow("a negative column") << QList<Column>{{13, "a"}, {-1, "b"}};
    }
    void rowRefused()
    {
        QFETCH(QList<Column>, columns);
        EscPosBuilder builder(Paper::Mm80);
        // Centred text leaves a style that a row would have to change, so a row refused only after
        // sending its alignment would show up in the bytes.
        builder.text("before", Align::Center);
        const QByteArray before = builder.bytes();
        QVERIFY(!builder.row(columns));
        QCOMPARE(builder.bytes(), before);
    }

    void rowBoldPerColumn()
    {
        EscPosBuilder builder(Paper::Mm80);
        QVERIFY(builder.row({{6, "Total", Align::Left, true}, {6, "55.000", Align::Right, false}}));
        ESCPOS_DECODE(items, builder.bytes());
        QCOMPARE(items.size(), 1);
        const EscPosItem &line = items.first();
        // The line counts as bold when just one column is; boldAt tells the characters apart.
        QVERIFY(line.bold);
        QCOMPARE(line.boldAt.first(), true);
        QCOMPARE(line.boldAt.last(), false);
        QCOMPARE(line.text.size(), 48);
    }

    // "drawn" is the size after shrinking to 576 or 384 dots, "printed" the height rounded up to
    // whole 24-dot bands. For 500 x 50 on 58 mm, 50 * 384 / 500 gives 38, which takes two bands,
    // 48.
    void image_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QSize>("printed");
        QTest::newRow("logo of the test page") << 80 << QSize(230, 100) << QSize(230, 100) << QSize(230, 120);
        QTest::newRow("whole bands") << 58 << QSize(200, 48) << QSize(200, 48) << QSize(200, 48);
        QTest::newRow("wider than 80 mm shrinks to it")
            << 80 << QSize(1000, 1000) << QSize(576, 576) << QSize(576, 576);
        QTest::newRow("wider than 58 mm shrinks to it") << 58 << QSize(500, 50) << QSize(384, 38) << QSize(384, 48);
    }
    void image()
    {
        QFETCH(int, paper);
        QFETCH(QSize, picture);
        QFETCH(QSize, drawn);
        QFETCH(QSize, printed);
        // Left half black, right half transparent.
        QImage source(picture, QImage::Format_ARGB32);
        // A new QImage has undefined pixels. Transparent is black with zero alpha, so the picture
        // must be laid on white or its right half would print black.
        source.fill(Qt::transparent);
        QPainter painter(&source);
        painter.fillRect(0, 0, picture.width() / 2, picture.height(), Qt::black);
        painter.end();

        EscPosBuilder builder(paper == 58 ? Paper::Mm58 : Paper::Mm80);
        builder.image(source);
        // The text after the picture shows that centring does not carry over to it.
        builder.text("after");
        ESCPOS_DECODE(items, builder.bytes());
        QCOMPARE(EscPosDecoder::transcript(items),
                 (QStringList{QStringLiteral("image %1x%2 C").arg(printed.width()).arg(printed.height()),
                              "L- after"}));
        const QImage &dots = items.first().image;
        // The samples keep two dots away from the middle, where shrinking may blur the edge.
        const int middle = drawn.width() / 2;
        QCOMPARE(qGray(dots.pixel(0, 0)), 0);
        QCOMPARE(qGray(dots.pixel(middle - 2, drawn.height() - 1)), 0);
        QCOMPARE(qGray(dots.pixel(middle + 2, 0)), 255);
        QCOMPARE(qGray(dots.pixel(drawn.width() - 1, drawn.height() - 1)), 255);
        // The first row below the drawing exists only when the last band is padded; for whole
        // bands that pixel would lie outside the image.
        if (drawn.height() < printed.height())
            QCOMPARE(qGray(dots.pixel(0, drawn.height())), 255);
    }
};

QTEST_MAIN(TestEscPosBuilder)
#include "tst_escposbuilder.moc"
