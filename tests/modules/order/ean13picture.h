#pragma once
// An EAN-13 drawn by ZXing's writer, as the bytes of the PNG a camera shot would hold.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <string>

inline QByteArray ean13Png(const std::string &code)
{
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::EAN13).setMargin(10).encode(code, 400, 150);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            image.setPixel(x, y, bits.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return png;
}
