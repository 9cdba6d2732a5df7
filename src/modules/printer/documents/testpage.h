#pragma once

#include "modules/printer/escpos/escposbuilder.h"

#include <QString>

// The page a printer prints to show it is reachable: the logo and one friendly line.
namespace TestPage {

// Always 80 mm: the logo 230 dots wide and a feed, the line centred, two feeds, no cut. An empty
// logo file prints without it; a missing or unreadable one throws std::runtime_error.
WritePrinterResult testPrintBle(const QString &logo = QStringLiteral(":/printer/logoprint.jpeg"));

// The network test print sends nothing and completes at once.
void testPrint();

} // namespace TestPage
