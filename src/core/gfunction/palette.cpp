#include "core/gfunction/palette.h"

#include "core/config.h"

namespace Palette {

QColor hexToColor(const QString &hex)
{
    bool ok = false;
    const uint rgb = hex.mid(1, 6).toUInt(&ok, 16);
    if (!ok || hex.size() < 7)
        return QColor();
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

QString colorToHex(const QColor &color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}

} // namespace Palette

namespace ColorBrightness {

QColor lighten(const QColor &color)
{
    const QColor hsl = color.toHsl();
    const float lightness = std::min(1.0f, hsl.lightnessF() + 0.3f);
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF()).toRgb();
}

} // namespace ColorBrightness

namespace FontSizeExtension {

double fontSize(double size)
{
    return PlatformType::deviceType() == DeviceType::phone ? size - 2 : size;
}

} // namespace FontSizeExtension
