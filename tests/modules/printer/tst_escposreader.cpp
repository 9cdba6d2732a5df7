// Reading jobs back: a job of every command gives the paper in order, and anything the builder
// never writes, or a job cut short, is refused with the offset of the fault.
#include "modules/printer/escpos/escposbuilder.h"

#include "escposdecoder.h"

#include <QTest>

using Align = EscPosBuilder::Align;

class TestEscPosReader : public QObject
{
    Q_OBJECT

private slots:
    // The order of calls matters, as alignment carries over: the rule line stays centred after
    // "Toko" but loses its bold, and the row returns to left, so the five feeds of the cut read as
    // empty left lines. The 30-row logo fills two bands, hence 48.
    void wholeJob()
    {
        EscPosBuilder builder(EscPosBuilder::Paper::Mm58);
        QImage logo(50, 30, QImage::Format_RGB32);
        logo.fill(Qt::black);
        builder.image(logo);
        builder.feed(1);
        builder.text("Toko", Align::Center, true);
        builder.ruleLine();
        QVERIFY(builder.row({{6, "Total"}, {6, "9", Align::Right, true}}));
        builder.drawer();
        builder.cut();

        ESCPOS_DECODE(items, builder.bytes());
        QCOMPARE(EscPosDecoder::transcript(items),
                 (QStringList{"image 50x48 C", "feed 1", "CB Toko", "C- " + QString(32, u'.'),
                              "LB Total" + QString(26, u' ') + "9", "drawer", "L- ", "L- ", "L- ", "L- ",
                              "L- ", "cut"}));
        // Unlike the transcript, texts leaves out the empty lines along with pictures, feeds,
        // drawer and cut.
        QCOMPARE(EscPosDecoder::texts(items), (QStringList{"Toko", QString(32, u'.'), "Total" + QString(26, u' ') + "9"}));
    }

    // The offset is that of the command's first byte when the command itself is refused, but for
    // one cut short it is where the incomplete argument begins.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("code table other than PC437 and WPC1252") << QByteArray("\x1bt\x02") << "ESC t with 2 at byte 0";
        QTest::newRow("code table cut short") << QByteArray("\x1bt") << "a command cut short at byte 2";
        QTest::newRow("a byte WPC1252 has no letter for") << QByteArray("\x1bt\x10\x81\n") << "byte 129 has no letter in table 16 at byte 3";
        QTest::newRow("text size") << QByteArray("ab\n\x1d!\x11") << "unknown command GS 33 17 at byte 3";
        QTest::newRow("partial cut") << QByteArray("\x1dV1") << "unknown command GS 86 49 at byte 0";
        QTest::newRow("Kanji on") << QByteArray("\x1c&") << "unknown command FS 38 at byte 0";
        QTest::newRow("bell") << QByteArray("a\x07\n") << "unknown control byte 7 at byte 1";
        // The literal is split because "a" is a hex digit and would be swallowed by the \x1b
        // escape.
        QTest::newRow("alignment 3") << QByteArray("\x1b" "a3") << "ESC a with 51 at byte 0";
        QTest::newRow("feed cut short") << QByteArray("\x1b" "d") << "a command cut short at byte 2";
        // The length is given because the data holds a zero byte, where the array would otherwise
        // end. Two columns need 6 bytes after the 5-byte header and one is there, hence offset 5.
        QTest::newRow("picture cut short") << QByteArray("\x1b*!\x02\x00\x01", 6) << "a command cut short at byte 5";
        QTest::newRow("single density picture") << QByteArray("\x1b*\x00\x01\x00", 5) << "ESC * mode 0 at byte 0";
        QTest::newRow("other drawer pulse") << QByteArray("\x1bp\x00\x19\xfa", 5)
                                            << "a drawer pulse other than ESC p \"0\" \"3\" \"0\" at byte 0";
        // Text reaches the paper only with its line feed, so the error points at the end of the
        // job, byte 4.
        QTest::newRow("text never printed") << QByteArray("\x1c.Hi") << "the job ends inside a line that never printed at byte 4";
        // Alignment is accepted only at the start of a line, whereas bold may change within one.
        QTest::newRow("alignment mid-line") << QByteArray("Hi\x1b" "a1\n") << "a line-start command inside a text line at byte 2";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const EscPosReading reading = readEscPos(bytes);
        QCOMPARE(reading.error, error);
    }
};

QTEST_MAIN(TestEscPosReader)
#include "tst_escposreader.moc"
