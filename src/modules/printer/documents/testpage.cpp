/*
 * Builds the test page in memory, reading the logo from a file or Qt resource before any text is
 * added.
 */
#include "modules/printer/documents/testpage.h"

#include <QFile>
#include <QImage>

#include <stdexcept>

namespace TestPage {

WritePrinterResult testPrintBle(const QString &logo)
{
    EscPosBuilder builder(EscPosBuilder::Paper::Mm80);
    QFile file(logo);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test page's logo is missing");
    const QByteArray data = file.readAll();
    // An empty file must be caught here, because decoding no data gives a null image and would
    // throw below.
    if (!data.isEmpty()) {
        const QImage picture = QImage::fromData(data);
        if (picture.isNull())
            throw std::runtime_error("the test page's logo cannot be decoded");
        builder.image(picture.scaledToWidth(230, Qt::SmoothTransformation));
        builder.feed(1);
    }
    builder.text(QStringLiteral("Hi, Your Printer is ready now :)"), EscPosBuilder::Align::Center);
    builder.feed(2);
    return {builder.bytes()};
}

void testPrint() {}

} // namespace TestPage
