// The renderer places what the job prints: paper width by the paper, text in its aligned cells, bold
// heavier, pictures centred in place, feeds as blank lines and the cut marked where it happens.
#include "modules/printer/escpos/escposbuilder.h"

#include "render.h"

#include <QTest>

using namespace EscPosRender;
using Align = EscPosBuilder::Align;

namespace {

// Dark pixels inside a rectangle of the rendered page.
int ink(const QImage &page, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(page.pixel(x, y)) < 100;
    return count;
}

// The page rectangle of a line of the paper, counted from the top in text lines.
QRect lineArea(int line, int dots)
{
    return QRect(kMargin, kMargin + line * kLine, dots, kLine);
}

} // namespace

class TestEscPosRender : public QObject
{
    Q_OBJECT

private slots:
    void paperWidth_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("dots");
        QTest::newRow("58 mm") << 58 << 384;
        QTest::newRow("80 mm") << 80 << 576;
    }
    void paperWidth()
    {
        QFETCH(int, paper);
        QFETCH(int, dots);
        EscPosBuilder builder(paper == 58 ? EscPosBuilder::Paper::Mm58 : EscPosBuilder::Paper::Mm80);
        builder.text("x", Align::Right, true);
        builder.ruleLine();
        QString error;
        const QImage page = render(readEscPos(builder.bytes()), dots, &error);
        QVERIFY2(!page.isNull(), qPrintable(error));
        QCOMPARE(page.size(), QSize(kMargin + dots + kMarks, 2 * kMargin + 2 * kLine));
        // The right-aligned character sits in the last cell, the cell before it stays empty.
        const QRect first = lineArea(0, dots);
        QVERIFY(ink(page, QRect(first.right() - kCell + 1, first.top(), kCell, kLine)) > 0);
        QVERIFY(ink(page, QRect(first.right() - 2 * kCell + 1, first.top(), kCell, kLine)) == 0);
        // The rule line's dots reach both edges of the paper.
        const QRect rule = lineArea(1, dots);
        QVERIFY(ink(page, QRect(rule.left(), rule.top(), kCell, kLine)) > 0);
        QVERIFY(ink(page, QRect(rule.right() - kCell + 1, rule.top(), kCell, kLine)) > 0);
    }

    void wholeJob()
    {
        EscPosBuilder builder(EscPosBuilder::Paper::Mm58);
        builder.text("MMMM", Align::Left, true);
        builder.text("MMMM");
        QImage square(24, 24, QImage::Format_RGB32);
        square.fill(Qt::black);
        builder.image(square);
        builder.feed(1);
        builder.drawer();
        builder.cut();
        QString error;
        const QImage page = render(readEscPos(builder.bytes()), 384, &error);
        QVERIFY2(!page.isNull(), qPrintable(error));
        // Two lines, a band of 24 dots, one fed line and the cut's five line feeds.
        const int paperHeight = 2 * kLine + 24 + kLine + 5 * kLine;
        QCOMPARE(page.height(), 2 * kMargin + paperHeight);

        QVERIFY(ink(page, lineArea(0, 384)) > ink(page, lineArea(1, 384)));

        const int squareLeft = kMargin + (384 - 24) / 2;
        const int squareTop = kMargin + 2 * kLine;
        QCOMPARE(ink(page, QRect(squareLeft, squareTop, 24, 24)), 24 * 24);
        QCOMPARE(ink(page, QRect(squareLeft - 4, squareTop, 4, 24)), 0);

        const int cutY = kMargin + paperHeight;
        int red = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, cutY);
            red += qRed(pixel) > 150 && qGreen(pixel) < 80;
        }
        QVERIFY(red > page.width() / 3);
        // The drawer pulse is marked in the right margin, above the fed lines, not on the paper.
        QVERIFY(ink(page, QRect(kMargin + 384 + 1, kMargin, kMarks - 1, cutY - 5 * kLine - kMargin)) > 0);
    }
};

QTEST_MAIN(TestEscPosRender)
#include "tst_escposrender.moc"
