/*
 * Lays a read job out on paper and paints it in two passes. The first walks the items from top to
 * bottom, gives each printed line, picture and mark a vertical position and so finds the paper's
 * height. The image can be created only then, and the second pass paints the placed entries into
 * it. Both passes measure in printer dots, one pixel to a dot.
 */
#include "render.h"

#include <QFontDatabase>
#include <QPainter>

namespace EscPosRender {
namespace {

const char *const kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct Placed
{
    // Points into the caller's reading, so it is valid only while that list stays unchanged, as it
    // does during render().
    const EscPosItem *item = nullptr;
    QString text; // Text: one printed line (a long line wraps like the printer does)
    int from = 0; // Text: where this line starts in the item's text, for its bold
    int y = 0;
};

// Gives the family name the font file registers, or an empty string when it cannot be loaded.
QString loadFont(const QString &file)
{
    const int id = QFontDatabase::addApplicationFont(QLatin1String(kFontDir) + file);
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

// Left edge of something `width` dots wide: 10 characters are 120 dots, so on 384 dots they start
// at 132 when centred, at 264 when right-aligned and at 0 otherwise.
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

QImage render(const EscPosReading &reading, int dots, QString *error)
{
    const QString regular = loadFont(QStringLiteral("DejaVuSansMono.ttf"));
    const QString bold = loadFont(QStringLiteral("DejaVuSansMono-Bold.ttf"));
    if (regular.isEmpty() || bold.isEmpty()) {
        *error = QStringLiteral("DejaVu Sans Mono is missing under %1 (fonts-dejavu-core; run scripts/setup)")
                     .arg(QLatin1String(kFontDir));
        return {};
    }
    const int chars = dots / kCell;

    QList<Placed> placed;
    int y = 0;
    for (const EscPosItem &item : reading.items) {
        switch (item.kind) {
        case EscPosItem::Kind::Text: {
            int from = 0;
            // The body runs at least once, so an empty text still takes one blank line. With 48
            // characters a line, 70 characters give pieces from 0 and 48 and move y by 60, while
            // exactly 48 give one piece.
            do {
                placed.append({&item, item.text.mid(from, chars), from, y});
                y += kLine;
                from += chars;
            } while (from < item.text.size());
            break;
        }
        case EscPosItem::Kind::Image:
            placed.append({&item, {}, 0, y});
            y += item.image.height();
            break;
        case EscPosItem::Kind::Feed:
            y += item.lines * kLine;
            break;
        case EscPosItem::Kind::Drawer:
        case EscPosItem::Kind::Cut:
            // Marks take no height: what follows starts at the same y.
            placed.append({&item, {}, 0, y});
            break;
        }
    }
    // A job that prints nothing, such as a lone drawer pulse, still gets one line of paper.
    const int paperHeight = std::max(y, kLine);

    QImage out(kMargin + dots + kMarks, kMargin * 2 + paperHeight, QImage::Format_RGB32);
    out.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter painter(&out);
    painter.fillRect(kMargin, kMargin, dots, paperHeight, Qt::white);
    QFont normalFont(regular);
    // The font's characters are about 0.6 of its size wide, so 20 pixels fit the 12-dot cell.
    normalFont.setPixelSize(20);
    QFont boldFont(bold);
    boldFont.setPixelSize(20);
    boldFont.setBold(true);
    QFont markFont(regular);
    markFont.setPixelSize(13);
    // Relative to a mark's y: the label ends 2 dots above it, clear of the cut line.
    const QRect markRoom(kMargin + dots + 8, -18, kMarks - 8, 16);

    for (const Placed &p : placed) {
        const int top = kMargin + p.y;
        switch (p.item->kind) {
        case EscPosItem::Kind::Text: {
            const int left = kMargin + offsetFor(p.item->align, int(p.text.size()) * kCell, dots);
            painter.setPen(Qt::black);
            for (int i = 0; i < p.text.size(); ++i) {
                // boldAt counts from the start of the item's text, not of the wrapped line:
                // character 2 of a piece from 48 is looked up at 50. Drawing each character in its
                // own cell keeps columns aligned in both weights.
                painter.setFont(p.item->boldAt.value(p.from + i) ? boldFont : normalFont);
                painter.drawText(QRect(left + i * kCell, top, kCell, kLine), Qt::AlignCenter, p.text.mid(i, 1));
            }
            break;
        }
        case EscPosItem::Kind::Image:
            painter.drawImage(kMargin + offsetFor(p.item->align, p.item->image.width(), dots), top, p.item->image);
            break;
        case EscPosItem::Kind::Cut:
            painter.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2, Qt::DashLine));
            painter.drawLine(0, top, out.width(), top);
            painter.setFont(markFont);
            painter.drawText(markRoom.translated(0, top), Qt::AlignLeft, QStringLiteral("cut"));
            break;
        case EscPosItem::Kind::Drawer:
            painter.setPen(QColor(0x30, 0x30, 0x90));
            painter.setFont(markFont);
            painter.drawText(markRoom.translated(0, top), Qt::AlignLeft, QStringLiteral("drawer pulse"));
            break;
        // Feeds only moved y in the first pass and are never placed.
        case EscPosItem::Kind::Feed:
            break;
        }
    }
    return out;
}

} // namespace EscPosRender
