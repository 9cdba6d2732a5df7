#pragma once

#include <QColor>
#include <QString>

// The palette's colour texts ("#RRGGBB") and colours.
namespace Palette {
// The opaque colour of the six hexadecimal digits after "#"; invalid text gives an invalid colour.
QColor hexToColor(const QString &hex);
// "#" and the six lower-case hexadecimal digits of red, green and blue (alpha dropped).
QString colorToHex(const QColor &color);
} // namespace Palette

namespace ColorBrightness {
// The colour with its HSL lightness raised by 0.3 (at most 1.0); hue, saturation and alpha kept.
QColor lighten(const QColor &color);
} // namespace ColorBrightness

namespace FontSizeExtension {
// Phone-sized screens draw text 2 points smaller.
double fontSize(double size);
} // namespace FontSizeExtension
