#pragma once

#include "modules/printer/escpos/escposreader.h"

#include <QStringList>

// Print jobs as the tests compare them: one entry per item of the paper, in order.
//   text line   "<L|C|R><B|-> <text>"   e.g. "CB Total", "L- " for a blank line
//   picture     "image <width>x<height> <L|C|R>" (the height is whole 24-dot bands)
//   others      "feed <n>", "drawer", "cut"
namespace EscPosDecoder {

QString describe(const EscPosItem &item);
QStringList transcript(const QList<EscPosItem> &items);
// Only the text of the lines that show something, trailing blanks dropped.
QStringList texts(const QList<EscPosItem> &items);

} // namespace EscPosDecoder

// Decodes bytes into a QList<EscPosItem> named items, failing the test on an unreadable job.
#define ESCPOS_DECODE(items, bytes)                                                                \
    const EscPosReading items##Reading = readEscPos(bytes);                                        \
    QVERIFY2(items##Reading.ok(), qPrintable(items##Reading.error));                               \
    const QList<EscPosItem> &items = items##Reading.items
