#include "modules/printer/escpos/escposreader.h"

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;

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
        while (m_at < m_bytes.size() && m_reading.ok())
            step();
        if (m_reading.ok() && (!m_text.isEmpty() || m_bandPending))
            fail(m_bytes.size(), QStringLiteral("the job ends inside a line that never printed"));
        flushImage();
        return m_reading;
    }

private:
    void fail(qsizetype at, const QString &what)
    {
        if (m_reading.ok())
            m_reading.error = QStringLiteral("%1 at byte %2").arg(what).arg(at);
    }

    // The parameter bytes of the command at m_at, or false when the job ends before them.
    bool take(int count, QByteArray *into)
    {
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
        const qsizetype start = m_at;
        const char c = m_bytes.at(m_at++);
        if (c == LF)
            return lineFeed();
        if (c == ESC)
            return escape(start);
        if (c == GS)
            return group(start);
        if (c == FS) {
            QByteArray n;
            if (take(1, &n) && n.at(0) != '.')
                fail(start, QStringLiteral("unknown command FS %1").arg(int(uchar(n.at(0)))));
            return;
        }
        if (uchar(c) < 0x20 || c == 0x7F) {
            fail(start, QStringLiteral("unknown control byte %1").arg(int(uchar(c))));
            return;
        }
        if (m_bandPending) {
            fail(start, QStringLiteral("text inside a picture"));
            return;
        }
        flushImage();
        m_text.append(QChar(uchar(c)));
        m_boldAt.append(m_bold);
    }

    void lineFeed()
    {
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
            requireLineStart(start);
            m_align = EscPosBuilder::Align::Left;
            m_bold = false;
            return;
        case 'a':
            if (!take(1, &n))
                return;
            requireLineStart(start);
            switch (n.at(0)) {
            case 0: case '0': m_align = EscPosBuilder::Align::Left; return;
            case 1: case '1': m_align = EscPosBuilder::Align::Center; return;
            case 2: case '2': m_align = EscPosBuilder::Align::Right; return;
            default: fail(start, QStringLiteral("ESC a with %1").arg(int(uchar(n.at(0))))); return;
            }
        case 'E':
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
            if (n != QByteArrayLiteral("030")) {
                fail(start, QStringLiteral("a drawer pulse other than ESC p \"0\" \"3\" \"0\""));
                return;
            }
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
        const int width = uchar(head.at(1)) | (uchar(head.at(2)) << 8);
        QByteArray dots;
        if (!take(width * 3, &dots))
            return;
        if (!m_bands.isEmpty() && m_bands.last().width() != width)
            flushImage();
        QImage bandImage(width, 24, QImage::Format_Grayscale8);
        bandImage.fill(255);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 24; ++y)
                if (uchar(dots.at(x * 3 + y / 8)) & (0x80 >> (y % 8)))
                    bandImage.setPixel(x, y, qRgb(0, 0, 0));
        if (m_bands.isEmpty())
            m_imageAlign = m_align;
        m_bands.append(bandImage);
        m_bandPending = true;
    }

    void flushImage()
    {
        if (m_bands.isEmpty())
            return;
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

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    EscPosReading m_reading;
    QString m_text;
    QList<bool> m_boldAt;
    EscPosBuilder::Align m_align = EscPosBuilder::Align::Left;
    bool m_bold = false;
    QList<QImage> m_bands;
    EscPosBuilder::Align m_imageAlign = EscPosBuilder::Align::Left;
    bool m_bandPending = false;
};

} // namespace

EscPosReading readEscPos(const QByteArray &bytes)
{
    return Reader(bytes).run();
}
