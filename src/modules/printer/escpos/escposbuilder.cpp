#include "modules/printer/escpos/escposbuilder.h"

EscPosBuilder::EscPosBuilder(Paper paper) : m_paper(paper) {}

EscPosBuilder::Paper EscPosBuilder::paperFor(const QString &paperSize)
{
    return paperSize == QStringLiteral("50 x 100 mm") ? Paper::Mm58 : Paper::Mm80;
}

int EscPosBuilder::charsPerLine() const
{
    return m_paper == Paper::Mm58 ? 32 : 48;
}

void EscPosBuilder::text(const QString &, Align, bool) {}
bool EscPosBuilder::row(const QList<Column> &) { return false; }
void EscPosBuilder::ruleLine() {}
void EscPosBuilder::feed(int) {}
void EscPosBuilder::image(const QImage &) {}
void EscPosBuilder::drawer() {}
void EscPosBuilder::cut() {}
QByteArray EscPosBuilder::encode(const QString &text) { return text.toLatin1(); }
