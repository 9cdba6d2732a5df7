// escposrender [--paper 58|80] JOB.bin OUT.png: draws an ESC/POS job as the paper would show it,
// 384 dots across on 58 mm or 576 on 80 mm, text in DejaVu Sans Mono on the printer's 12-dot grid,
// pictures in place; the drawer pulse and the cut are marked in the right margin.
#include "modules/printer/escpos/escposreader.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kCell = 12;      // dots a character of the normal font takes
constexpr int kLine = 30;      // dots a text line or a fed line takes (the default 1/6 inch)
constexpr int kMargin = 16;    // grey around the paper
constexpr int kMarks = 110;    // the right margin's room for the marks
const char *const kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct Placed
{
    const EscPosItem *item = nullptr;
    QString text; // Text: one printed line (a long line wraps like the printer does)
    int from = 0; // Text: where this line starts in the item's text, for its bold
    int y = 0;
    int height = 0;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "escposrender: %s\n", qPrintable(message));
    return 1;
}

QString loadFont(const QString &file)
{
    const int id = QFontDatabase::addApplicationFont(QLatin1String(kFontDir) + file);
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

int offsetFor(EscPosBuilder::Align align, int width, int dots)
{
    switch (align) {
    case EscPosBuilder::Align::Center:
        return (dots - width) / 2;
    case EscPosBuilder::Align::Right:
        return dots - width;
    case EscPosBuilder::Align::Left:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws an ESC/POS job as a PNG."));
    parser.addHelpOption();
    const QCommandLineOption paperOption(QStringLiteral("paper"), QStringLiteral("58 or 80 (mm)"),
                                         QStringLiteral("mm"), QStringLiteral("80"));
    parser.addOption(paperOption);
    parser.addPositionalArgument(QStringLiteral("job"), QStringLiteral("the ESC/POS bytes"));
    parser.addPositionalArgument(QStringLiteral("png"), QStringLiteral("the picture to write"));
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);
    const QString paper = parser.value(paperOption);
    if (paper != QLatin1String("58") && paper != QLatin1String("80"))
        return fail(QStringLiteral("--paper is 58 or 80"));
    const int dots = paper == QLatin1String("58") ? 384 : 576;
    const int chars = dots / kCell;

    QFile job(parser.positionalArguments().at(0));
    if (!job.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(job.fileName()));
    const EscPosReading reading = readEscPos(job.readAll());
    if (!reading.ok())
        return fail(reading.error);

    const QString regular = loadFont(QStringLiteral("DejaVuSansMono.ttf"));
    const QString bold = loadFont(QStringLiteral("DejaVuSansMono-Bold.ttf"));
    if (regular.isEmpty() || bold.isEmpty())
        return fail(QStringLiteral("DejaVu Sans Mono is missing under %1 (fonts-dejavu-core; run scripts/setup)")
                        .arg(QLatin1String(kFontDir)));

    QList<Placed> placed;
    int y = 0;
    for (const EscPosItem &item : reading.items) {
        switch (item.kind) {
        case EscPosItem::Kind::Text: {
            int from = 0;
            do {
                placed.append({&item, item.text.mid(from, chars), from, y, kLine});
                y += kLine;
                from += chars;
            } while (from < item.text.size());
            break;
        }
        case EscPosItem::Kind::Image:
            placed.append({&item, {}, 0, y, item.image.height()});
            y += item.image.height();
            break;
        case EscPosItem::Kind::Feed:
            y += item.lines * kLine;
            break;
        case EscPosItem::Kind::Drawer:
        case EscPosItem::Kind::Cut:
            placed.append({&item, {}, 0, y, 0});
            break;
        }
    }
    const int paperHeight = std::max(y, kLine);

    QImage out(kMargin + dots + kMarks, kMargin * 2 + paperHeight, QImage::Format_RGB32);
    out.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter painter(&out);
    painter.fillRect(kMargin, kMargin, dots, paperHeight, Qt::white);
    QFont normalFont(regular);
    normalFont.setPixelSize(20);
    QFont boldFont(bold);
    boldFont.setPixelSize(20);
    boldFont.setBold(true);
    QFont markFont(regular);
    markFont.setPixelSize(13);

    for (const Placed &p : placed) {
        const int top = kMargin + p.y;
        switch (p.item->kind) {
        case EscPosItem::Kind::Text: {
            const int left = kMargin + offsetFor(p.item->align, int(p.text.size()) * kCell, dots);
            for (int i = 0; i < p.text.size(); ++i) {
                const bool isBold = p.item->boldAt.value(p.from + i);
                painter.setFont(isBold ? boldFont : normalFont);
                painter.setPen(Qt::black);
                painter.drawText(QRect(left + i * kCell, top, kCell, kLine), Qt::AlignCenter, p.text.mid(i, 1));
            }
            break;
        }
        case EscPosItem::Kind::Image: {
            const QImage &dotsImage = p.item->image;
            const int left = kMargin + offsetFor(p.item->align, dotsImage.width(), dots);
            painter.drawImage(left, top, dotsImage);
            break;
        }
        case EscPosItem::Kind::Cut: {
            QPen pen(QColor(0xc0, 0x20, 0x20), 2, Qt::DashLine);
            painter.setPen(pen);
            painter.drawLine(0, top, out.width(), top);
            painter.setFont(markFont);
            painter.drawText(QRect(kMargin + dots + 8, top - 18, kMarks - 8, 16), Qt::AlignLeft, QStringLiteral("cut"));
            break;
        }
        case EscPosItem::Kind::Drawer:
            painter.setPen(QColor(0x30, 0x30, 0x90));
            painter.setFont(markFont);
            painter.drawText(QRect(kMargin + dots + 8, top - 18, kMarks - 8, 16), Qt::AlignLeft,
                             QStringLiteral("drawer pulse"));
            break;
        case EscPosItem::Kind::Feed:
            break;
        }
    }
    painter.end();
    if (!out.save(parser.positionalArguments().at(1), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(parser.positionalArguments().at(1)));
    return 0;
}
