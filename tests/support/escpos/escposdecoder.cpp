/*
 * Turns the items read from a print job into short strings for comparison. describe() writes one
 * item and transcript() applies it to the whole list, while texts() goes around it and keeps only
 * the printed words.
 */
#include "escposdecoder.h"

namespace {

QChar alignLetter(EscPosBuilder::Align align)
{
    switch (align) {
    case EscPosBuilder::Align::Center:
        return QLatin1Char('C');
    case EscPosBuilder::Align::Right:
        return QLatin1Char('R');
    case EscPosBuilder::Align::Left:
        break;
    }
    // Left alignment ends up here, as would a value outside the enum.
    return QLatin1Char('L');
}

} // namespace

namespace EscPosDecoder {

QString describe(const EscPosItem &item)
{
    switch (item.kind) {
    case EscPosItem::Kind::Text:
        return QString(alignLetter(item.align)) + (item.bold ? u'B' : u'-') + u' ' + item.text;
    case EscPosItem::Kind::Image:
        return QStringLiteral("image %1x%2 %3")
            .arg(item.image.width())
            .arg(item.image.height())
            .arg(alignLetter(item.align));
    case EscPosItem::Kind::Feed:
        return QStringLiteral("feed %1").arg(item.lines);
    case EscPosItem::Kind::Drawer:
        return QStringLiteral("drawer");
    case EscPosItem::Kind::Cut:
        return QStringLiteral("cut");
    }
    // An unnamed kind gives an empty entry, so a transcript still has one entry per item.
    return {};
}

QStringList transcript(const QList<EscPosItem> &items)
{
    QStringList out;
    for (const EscPosItem &item : items)
        out.append(describe(item));
    return out;
}

QStringList texts(const QList<EscPosItem> &items)
{
    QStringList out;
    for (const EscPosItem &item : items) {
        if (item.kind != EscPosItem::Kind::Text || item.text.trimmed().isEmpty())
            continue;
        QString text = item.text;
        // Only spaces at the end go; indentation is part of the layout, so "  Total  " becomes "
        // Total".
        while (text.endsWith(u' '))
            text.chop(1);
        out.append(text);
    }
    return out;
}

} // namespace EscPosDecoder
