/*
 * Turns the raw bytes of a print job into a list of items, or stops at the first thing it can't
 * account for. A Reader walks the bytes once: step takes a byte and hands control bytes to
 * lineFeed, escape or group, which use up their own parameters and change the state that later
 * text relies on, such as alignment, bold and character table. Letters gather in a pending line
 * until it is printed, and picture bands gather until other content or a band of another width
 * follows, when flushImage joins them. The first error ends the loop, and the items read so far
 * stay in the result.
 */
#include "modules/printer/escpos/escposreader.h"

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;

// The letters of bytes 0x80 to 0xFF in PC437, the table a printer starts on.
constexpr char16_t kPc437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The letters of bytes 0x80 to 0x9F in WPC1252 (0 where it has none); from 0xA0 on it is Latin-1.
constexpr char16_t kWpc1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// ESC t numbers of the tables the reader knows.
constexpr int kTablePc437 = 0;
constexpr int kTableWpc1252 = 16;

EscPosItem itemOf(EscPosItem::Kind kind)
{
    EscPosItem item;
    item.kind = kind;
    return item;
}

class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    EscPosReading run()
    {
        // Each step consumes at least one byte, so the loop ends even on input it can't read.
        while (m_at < m_bytes.size() && m_reading.ok())
            step();
        // Letters without a closing line feed are an error, as is a band still waiting for one.
        // Bands already printed are complete, and the flush below makes them the last picture.
        if (m_reading.ok() && (!m_text.isEmpty() || m_bandPending))
            fail(m_bytes.size(), QStringLiteral("the job ends inside a line that never printed"));
        flushImage();
        return m_reading;
    }

private:
    // Keeps only the first error, as one step may report twice: ESC a 7 inside a text line reports
    // the misplaced command and not the bad value.
    void fail(qsizetype at, const QString &what)
    {
        if (m_reading.ok())
            m_reading.error = QStringLiteral("%1 at byte %2").arg(what).arg(at);
    }

    // The parameter bytes of the command at m_at, or false when the job ends before them.
    bool take(int count, QByteArray *into)
    {
        // Nothing is consumed when too few bytes remain: with 10 bytes and m_at at 9, asking for 2
        // gives 11 > 10 and fails.
        if (m_at + count > m_bytes.size()) {
            fail(m_at, QStringLiteral("a command cut short"));
            return false;
        }
        *into = m_bytes.mid(m_at, count);
        m_at += count;
        return true;
    }

    void step()
    {
        // Kept so that errors name the offset of the command itself and not of its parameters.
        const qsizetype start = m_at;
        const char c = m_bytes.at(m_at++);
        if (c == LF)
            return lineFeed();
        if (c == ESC)
            return escape(start);
        if (c == GS)
            return group(start);
        // FS is accepted only with a dot after it, and then leaves no item and no change of state.
        if (c == FS) {
            QByteArray n;
            if (take(1, &n) && n.at(0) != '.')
                fail(start, QStringLiteral("unknown command FS %1").arg(int(uchar(n.at(0)))));
            return;
        }
        // The cast matters where char is signed: byte 0xE9 would otherwise be negative, fall below
        // 0x20 and be refused as a control byte.
        if (uchar(c) < 0x20 || c == 0x7F) {
            fail(start, QStringLiteral("unknown control byte %1").arg(int(uchar(c))));
            return;
        }
        // The line feed after a band prints the band only, so a letter accepted here would miss
        // its own line end.
        if (m_bandPending) {
            fail(start, QStringLiteral("text inside a picture"));
            return;
        }
        const QChar letter = letterOf(uchar(c));
        // Some table slots are empty, such as byte 0x81 under table 16.
        if (letter.isNull()) {
            fail(start, QStringLiteral("byte %1 has no letter in table %2").arg(int(uchar(c))).arg(m_table));
            return;
        }
        // A finished picture becomes an item before the text below it, which keeps the items in
        // paper order.
        flushImage();
        m_text.append(letter);
        m_boldAt.append(m_bold);
    }

    // What a text byte prints as under the selected table; null where the table has no letter.
    QChar letterOf(uchar c) const
    {
        if (c < 0x80)
            return QChar(c);
        // Byte 0xE9 is entry 105 of the PC437 table, a capital theta; under table 16 it lies above
        // 0xA0 and is its own code point, é.
        if (m_table == kTablePc437)
            return QChar(kPc437[c - 0x80]);
        return c < 0xA0 ? QChar(kWpc1252[c - 0x80]) : QChar(c);
    }

    void lineFeed()
    {
        // The printed band stays in m_bands so that the next one can join it from below. Any other
        // line feed makes a Text item, an empty one for a blank line.
        if (m_bandPending) {
            m_bandPending = false;
            return;
        }
        flushImage();
        EscPosItem item = itemOf(EscPosItem::Kind::Text);
        item.text = m_text;
        item.align = m_align;
        item.boldAt = m_boldAt;
        item.bold = m_boldAt.contains(true);
        m_reading.items.append(item);
        m_text.clear();
        m_boldAt.clear();
    }

    void escape(qsizetype start)
    {
        QByteArray command;
        if (!take(1, &command))
            return;
        QByteArray n;
        switch (command.at(0)) {
        case '@':
            // A failed check does not return here; the error it records ends the run once this
            // step is done.
            requireLineStart(start);
            m_align = EscPosBuilder::Align::Left;
            m_bold = false;
            m_table = kTablePc437;
            return;
        case 't':
            if (!take(1, &n))
                return;
            if (uchar(n.at(0)) != kTablePc437 && uchar(n.at(0)) != kTableWpc1252) {
                fail(start, QStringLiteral("ESC t with %1").arg(int(uchar(n.at(0)))));
                return;
            }
            m_table = uchar(n.at(0));
            return;
        case 'a':
            if (!take(1, &n))
                return;
            requireLineStart(start);
            // The raw number and its ASCII digit mean the same: bytes 1 and 0x31 both centre.
            switch (n.at(0)) {
            case 0: case '0': m_align = EscPosBuilder::Align::Left; return;
            case 1: case '1': m_align = EscPosBuilder::Align::Center; return;
            case 2: case '2': m_align = EscPosBuilder::Align::Right; return;
            default: fail(start, QStringLiteral("ESC a with %1").arg(int(uchar(n.at(0))))); return;
            }
        case 'E':
            // Only the lowest bit counts, so 1 and 3 switch bold on, 0 and 2 off.
            if (take(1, &n))
                m_bold = n.at(0) & 1;
            return;
        case 'd':
            if (!take(1, &n))
                return;
            printPending();
            m_reading.items.append(itemOf(EscPosItem::Kind::Feed));
            m_reading.items.last().lines = uchar(n.at(0));
            return;
        // The line spacing is read and dropped, since items carry none. Neither ESC 3 nor ESC 2
        // flushes the bands, so a spacing change does not split a picture.
        case '3':
            take(1, &n);
            return;
        case '2':
            return;
        case '*':
            return band(start);
        case 'p':
            if (!take(3, &n))
                return;
            // These are three ASCII digits; the raw bytes 0, 3, 0 are refused.
            if (n != QByteArrayLiteral("030")) {
                fail(start, QStringLiteral("a drawer pulse other than ESC p \"0\" \"3\" \"0\""));
                return;
            }
            // A finished picture goes before the pulse, while letters still pending stay in the
            // line and become an item after it.
            flushImage();
            m_reading.items.append(itemOf(EscPosItem::Kind::Drawer));
            return;
        default:
            fail(start, QStringLiteral("unknown command ESC %1").arg(int(uchar(command.at(0)))));
        }
    }

    void group(qsizetype start)
    {
        QByteArray command;
        if (!take(2, &command))
            return;
        if (command != QByteArrayLiteral("V0")) {
            fail(start, QStringLiteral("unknown command GS %1 %2")
                            .arg(int(uchar(command.at(0))))
                            .arg(int(uchar(command.at(1)))));
            return;
        }
        requireLineStart(start);
        flushImage();
        m_reading.items.append(itemOf(EscPosItem::Kind::Cut));
    }

    // One ESC * 33 band: 24 dots high, three bytes a column, printed by the line feed after it.
    void band(qsizetype start)
    {
        QByteArray head;
        if (!take(3, &head))
            return;
        if (head.at(0) != 33) {
            fail(start, QStringLiteral("ESC * mode %1").arg(int(uchar(head.at(0)))));
            return;
        }
        if (!m_text.isEmpty()) {
            fail(start, QStringLiteral("a picture inside a text line"));
            return;
        }
        // The width comes low byte first: 0x40 0x02 is 64 + 2 * 256 = 576 columns, followed by
        // 1728 bytes of dots.
        const int width = uchar(head.at(1)) | (uchar(head.at(2)) << 8);
        QByteArray dots;
        if (!take(width * 3, &dots))
            return;
        // flushImage takes the first band's width for the whole picture, so a band of another
        // width starts a new one.
        if (!m_bands.isEmpty() && m_bands.last().width() != width)
            flushImage();
        QImage bandImage(width, 24, QImage::Format_Grayscale8);
        bandImage.fill(255);
        // A column runs from top to bottom with the highest bit uppermost. The dot at x 2, y 10 is
        // in byte 2 * 3 + 10 / 8 = 7 under mask 0x80 >> 2 = 0x20.
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 24; ++y)
                if (uchar(dots.at(x * 3 + y / 8)) & (0x80 >> (y % 8)))
                    bandImage.setPixel(x, y, qRgb(0, 0, 0));
        // The first band fixes the alignment for the picture, so a later ESC a can't move it.
        if (m_bands.isEmpty())
            m_imageAlign = m_align;
        m_bands.append(bandImage);
        m_bandPending = true;
    }

    void flushImage()
    {
        if (m_bands.isEmpty())
            return;
        // Grayscale8 holds one byte a pixel, so the width is also the byte count of a row. Row 5
        // of the third band lands on row 2 * 24 + 5 = 53.
        QImage joined(m_bands.first().width(), 24 * int(m_bands.size()), QImage::Format_Grayscale8);
        for (int i = 0; i < m_bands.size(); ++i)
            for (int y = 0; y < 24; ++y)
                memcpy(joined.scanLine(i * 24 + y), m_bands[i].constScanLine(y), joined.width());
        EscPosItem item = itemOf(EscPosItem::Kind::Image);
        item.align = m_imageAlign;
        item.image = joined;
        m_reading.items.append(item);
        m_bands.clear();
    }

    // ESC d prints what waits in the line, then feeds.
    void printPending()
    {
        // The feed prints a waiting band as a line feed would; with the mark left set, the next
        // letter would be refused as text inside a picture.
        m_bandPending = false;
        flushImage();
        if (!m_text.isEmpty())
            lineFeed();
    }

    // Alignment, reset and cut act at the start of a line; mid-line they mean a builder fault.
    void requireLineStart(qsizetype start)
    {
        if (!m_text.isEmpty())
            fail(start, QStringLiteral("a line-start command inside a text line"));
    }

    // Only a reference, so the job's bytes must outlive the reader; readEscPos runs it within one
    // expression.
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    EscPosReading m_reading;
    QString m_text;
    QList<bool> m_boldAt;
    EscPosBuilder::Align m_align = EscPosBuilder::Align::Left;
    bool m_bold = false;
    // The character table of ESC t; ESC @ and the job's start leave the printer on PC437.
    int m_table = kTablePc437;
    // The bands of the open picture from top to bottom, equally wide; empty when no picture is
    // open.
    QList<QImage> m_bands;
    EscPosBuilder::Align m_imageAlign = EscPosBuilder::Align::Left;
    // True from a band until the line feed or ESC d that prints it.
    bool m_bandPending = false;
};

} // namespace

EscPosReading readEscPos(const QByteArray &bytes)
{
    return Reader(bytes).run();
}
