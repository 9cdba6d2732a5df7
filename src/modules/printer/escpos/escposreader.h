#pragma once

#include "modules/printer/escpos/escposbuilder.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Reads an ESC/POS job of the commands EscPosBuilder writes back into what the paper shows: text
// lines with their alignment and bold (their bytes read through the character table ESC t selected,
// PC437 until then), pictures, feeds, the drawer pulse and the cut. Used by the
// tests to check documents and by the renderer to draw them; any other command is an error.
struct EscPosItem
{
    enum class Kind { Text, Image, Feed, Drawer, Cut };

    Kind kind = Kind::Text;
    // Text: the printed characters as the selected table shows them, one line without its line feed.
    QString text;
    // Text and Image: the alignment in force when the line or picture printed.
    EscPosBuilder::Align align = EscPosBuilder::Align::Left;
    // Text: true when any character printed bold; boldAt has one entry per character.
    bool bold = false;
    QList<bool> boldAt;
    // Image: the dots, black on white, all bands of one picture joined.
    QImage image;
    // Feed: the lines of ESC d.
    int lines = 0;
};

struct EscPosReading
{
    QList<EscPosItem> items;
    // Empty when every byte was understood; otherwise what failed and at which offset.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

EscPosReading readEscPos(const QByteArray &bytes);
