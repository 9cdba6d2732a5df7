#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The ESC/POS commands the receipts, tickets, reports and the test page are written with: text lines
// and twelve-column rows in the printer's normal font, rule lines, feeds, pictures, the drawer pulse
// and the cut. Text goes out as Latin-1 under the WPC1252 table; alignment and bold are sent only
// when they change.
class EscPosBuilder
{
public:
    enum class Paper { Mm58, Mm80 };
    enum class Align { Left, Center, Right };

    // One column of a row: its share of the line in twelfths, its text and its style.
    struct Column
    {
        int width = 12;
        QString text;
        Align align = Align::Left;
        bool bold = false;
    };

    // The job opens with ESC @, so the printer starts from its default profile (left, not bold),
    // then selects WPC1252 with ESC t 16.
    explicit EscPosBuilder(Paper paper);

    // Only "50 x 100 mm", exactly, is 58 mm paper; every other size prints at 80 mm.
    static Paper paperFor(const QString &paperSize);
    Paper paper() const { return m_paper; }
    // Characters of the normal font on one line: 32 on 58 mm, 48 on 80 mm.
    int charsPerLine() const;

    void text(const QString &text, Align align = Align::Left, bool bold = false);
    // Columns side by side; a text longer than its column goes on in the same column on the next
    // printed lines. Refused (false, nothing written) unless the widths add up to 12.
    // Column i spans characters [start*chars/12, end*chars/12) of its twelfths (rounded down), so
    // the columns fill the line exactly; on 58 mm 8 and 4 give 21 and 11 characters. A row prints
    // left-aligned (the columns place their texts with blanks, trailing blanks dropped) and each
    // column's bold is switched where its text starts.
    bool row(const QList<Column> &columns);
    // A full line of ".".
    void ruleLine();
    void feed(int lines);
    // The picture centred, in 24-dot double-density bit-image columns; the caller sizes it.
    void image(const QImage &picture);
    // The pulse that opens a cash drawer on pin 2.
    void drawer();
    // Five line feeds, then a full cut.
    void cut();

    const QByteArray &bytes() const { return m_bytes; }

    // WPC1252 bytes of a text after the printer's replacements ("’" and "´" to "'", "»" to '"',
    // "•" to "."); a character the table has no place for, or a control code, prints as "?".
    static QByteArray encode(const QString &text);

private:
    // Dots across the printable width: 384 on 58 mm, 576 on 80 mm.
    int dotsPerLine() const;
    void setAlign(Align align);
    void setBold(bool bold);
    void line(const QByteArray &encoded);

    Paper m_paper;
    QByteArray m_bytes;
    // What the printer was last told; ESC @ leaves it left and not bold.
    Align m_align = Align::Left;
    bool m_bold = false;
};

// What every builder returns: the whole job, in printing order.
struct WritePrinterResult
{
    QByteArray bytes;
};
