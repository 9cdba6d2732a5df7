#pragma once

#include "modules/printer/escpos/escposreader.h"

#include <QImage>
#include <QString>

// Draws a read job as the paper would show it: `dots` across (384 on 58 mm, 576 on 80 mm) on a
// grey surround, text in DejaVu Sans Mono on the printer's 12-dot grid, 30 dots a line, pictures in
// place; the drawer pulse and the cut are marked in the right margin, the cut with a red dashed line.
namespace EscPosRender {

constexpr int kCell = 12;   // dots a character of the normal font takes
constexpr int kLine = 30;   // dots a text line or a fed line takes (the default 1/6 inch)
constexpr int kMargin = 16; // grey left of, above and below the paper
constexpr int kMarks = 110; // the right margin's room for the marks

// A null image and the reason in *error when the font cannot be loaded.
QImage render(const EscPosReading &reading, int dots, QString *error);

} // namespace EscPosRender
