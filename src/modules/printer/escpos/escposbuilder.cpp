#include "modules/printer/escpos/escposbuilder.h"

#include <algorithm>

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;
// Rows of an ESC * 33 picture: one band of 24 dots per printed line.
constexpr int kBandDots = 24;
// ESC t: the character table of WPC1252.
constexpr int kWpc1252 = 16;

// The pieces of one column's text, each at most width characters: a piece breaks after the last
// blank that fits, or inside a word longer than the column.
QList<QByteArray> wrapped(const QString &text, int width)
{
    QList<QByteArray> pieces;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QByteArray rest = EscPosBuilder::encode(paragraph);
        while (rest.size() > width) {
            const int blank = rest.lastIndexOf(' ', width);
            if (blank > 0) {
                // The blanks at the break belong to neither line, so a right-aligned piece ends flush.
                QByteArray piece = rest.left(blank);
                while (piece.endsWith(' '))
                    piece.chop(1);
                pieces.append(piece);
                rest = rest.mid(blank + 1);
                while (rest.startsWith(' '))
                    rest.remove(0, 1);
            } else {
                pieces.append(rest.left(width));
                rest = rest.mid(width);
            }
        }
        pieces.append(rest);
    }
    return pieces;
}

QByteArray placed(const QByteArray &piece, int width, EscPosBuilder::Align align)
{
    const int room = width - int(piece.size());
    const int before = align == EscPosBuilder::Align::Right ? room
                       : align == EscPosBuilder::Align::Center ? room / 2
                                                                : 0;
    return QByteArray(before, ' ') + piece + QByteArray(room - before, ' ');
}

bool isBlank(const QByteArray &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

EscPosBuilder::EscPosBuilder(Paper paper) : m_paper(paper)
{
    // ESC @ puts the printer back on its default table (PC437 on most); the text bytes are Latin-1,
    // which WPC1252 (table 16) prints letter for letter.
    m_bytes.append(ESC).append('@').append(ESC).append('t').append(char(kWpc1252));
}

EscPosBuilder::Paper EscPosBuilder::paperFor(const QString &paperSize)
{
    return paperSize == QStringLiteral("50 x 100 mm") ? Paper::Mm58 : Paper::Mm80;
}

int EscPosBuilder::charsPerLine() const
{
    return m_paper == Paper::Mm58 ? 32 : 48;
}

int EscPosBuilder::dotsPerLine() const
{
    return m_paper == Paper::Mm58 ? 384 : 576;
}

void EscPosBuilder::setAlign(Align align)
{
    if (align == m_align)
        return;
    m_align = align;
    const char n = align == Align::Center ? '1' : align == Align::Right ? '2' : '0';
    m_bytes.append(ESC).append('a').append(n);
}

void EscPosBuilder::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    m_bytes.append(ESC).append('E').append(char(bold ? 1 : 0));
}

void EscPosBuilder::line(const QByteArray &encoded)
{
    m_bytes.append(FS).append('.').append(encoded).append(LF);
}

void EscPosBuilder::text(const QString &text, Align align, bool bold)
{
    // A line break inside the text starts a new printed line in the same style.
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        setAlign(align);
        setBold(bold);
        line(encode(part));
    }
}

bool EscPosBuilder::row(const QList<Column> &columns)
{
    int total = 0;
    for (const Column &column : columns) {
        if (column.width < 1 || column.width > 12)
            return false;
        total += column.width;
    }
    if (total != 12)
        return false;

    const int chars = charsPerLine();
    QList<int> spans;
    QList<QList<QByteArray>> pieces;
    int start = 0;
    int lines = 0;
    for (const Column &column : columns) {
        const int end = start + column.width;
        spans.append(end * chars / 12 - start * chars / 12);
        pieces.append(wrapped(column.text, spans.last()));
        lines = std::max(lines, int(pieces.last().size()));
        start = end;
    }

    for (int i = 0; i < lines; ++i) {
        QList<QByteArray> segments;
        for (int c = 0; c < columns.size(); ++c) {
            const QByteArray piece = i < pieces[c].size() ? pieces[c][i] : QByteArray();
            segments.append(placed(piece, spans[c], columns[c].align));
        }
        while (!segments.isEmpty() && isBlank(segments.last()))
            segments.removeLast();
        if (!segments.isEmpty()) {
            QByteArray &last = segments.last();
            while (last.endsWith(' '))
                last.chop(1);
        }

        setAlign(Align::Left);
        m_bytes.append(FS).append('.');
        for (int c = 0; c < segments.size(); ++c) {
            // Blanks print alike in either weight, so bold changes only where a column has text.
            if (!isBlank(segments[c]))
                setBold(columns[c].bold);
            m_bytes.append(segments[c]);
        }
        m_bytes.append(LF);
    }
    return true;
}

void EscPosBuilder::ruleLine()
{
    // The dots fill the line, so the alignment in force does not move them.
    setBold(false);
    line(QByteArray(charsPerLine(), '.'));
}

void EscPosBuilder::feed(int lines)
{
    m_bytes.append(ESC).append('d').append(char(std::clamp(lines, 0, 255)));
}

void EscPosBuilder::image(const QImage &picture)
{
    if (picture.isNull())
        return;
    QImage source = picture.width() > dotsPerLine()
                        ? picture.scaledToWidth(dotsPerLine(), Qt::SmoothTransformation)
                        : picture;
    source = source.convertToFormat(QImage::Format_ARGB32);
    const int width = source.width();
    const int height = source.height();

    // Transparent parts count as the paper's white; a dot prints where the picture is dark.
    QList<QByteArray> dark(height, QByteArray(width, 0));
    for (int y = 0; y < height; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(pixels[x]);
            const int grey = (qGray(pixels[x]) * alpha + 255 * (255 - alpha)) / 255;
            dark[y][x] = grey < 128 ? 1 : 0;
        }
    }

    setAlign(Align::Center);
    m_bytes.append(ESC).append('3').append(char(kBandDots));
    for (int top = 0; top < height; top += kBandDots) {
        m_bytes.append(ESC).append('*').append(char(33)).append(char(width & 0xFF)).append(char(width >> 8));
        for (int x = 0; x < width; ++x) {
            for (int part = 0; part < 3; ++part) {
                unsigned char bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int y = top + part * 8 + bit;
                    if (y < height && dark[y][x])
                        bits |= 0x80 >> bit;
                }
                m_bytes.append(char(bits));
            }
        }
        m_bytes.append(LF);
    }
    m_bytes.append(ESC).append('2');
}

void EscPosBuilder::drawer()
{
    m_bytes.append(ESC).append('p').append('0').append('3').append('0');
}

void EscPosBuilder::cut()
{
    m_bytes.append(QByteArray(5, LF)).append(GS).append('V').append('0');
}

namespace {
// The characters WPC1252 keeps at 0x80..0x9F where Latin-1 has control codes; anything else
// outside Latin-1 is not in the table and prints as "?".
char wpc1252Extra(char32_t c)
{
    static constexpr char16_t high[32] = {
        u'\u20AC', 0,        u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,        u'\u017D', 0,
        0,        u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0,        u'\u017E', u'\u0178',
    };
    if (c >= 0x100 && c <= 0xFFFF) {
        for (int i = 0; i < 32; ++i) {
            if (high[i] == c)
                return char(0x80 + i);
        }
    }
    return '?';
}
} // namespace

QByteArray EscPosBuilder::encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        switch (c) {
        case U'\u2019':
        case U'\u00B4':
            c = U'\'';
            break;
        case U'\u00BB':
            c = U'"';
            break;
        case U'\u2022':
            c = U'.';
            break;
        default:
            break;
        }
        // Control codes would reach the printer as commands; they print as "?" like foreign letters.
        const bool printable = (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
        out.append(printable ? char(c) : wpc1252Extra(c));
    }
    return out;
}
