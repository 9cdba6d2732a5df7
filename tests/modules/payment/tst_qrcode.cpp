// The QR code of the digital-payment page: what is drawn decodes to the text it was given.
#include "modules/payment/qrcodeitem.h"

// Draws texts as QR codes and reads the pictures back with ZXing, a separate decoder, so a code
// passes only if a scanner could recover the text. The same decoding helper serves the directly
// rendered image and the grab of a QML window. The define must precede the ZXing header, because
// it makes the result's text a std::string, which the helper converts.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The QML module is linked in statically, so its plugin has to be named here for the import in the
// window test to resolve.
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

namespace {

QString decoded(const QImage &picture)
{
    // The view only points at the pixels, so the grey copy must stay alive until decoding ends.
    // The row length is passed because QImage pads rows to four bytes: 87 pixels take 88 bytes.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace

class TestQrCode : public QObject
{
    Q_OBJECT
private slots:
    void decodesToItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("qris payload")
            << "00020101021226670016COM.NOBUBANK.WWW01189360050300000898240214344419610690560303UMI51440014ID.CO.QRIS"
               "5204541153033605406100700.005802ID5910Kedai Nelto6007Jakarta6304A1B2";
        QTest::newRow("short number") << "8808123456789";
    }
    void decodesToItsText()
    {
        QFETCH(QString, text);
        const QImage picture = QrCodeItem::render(text, 3);
        QVERIFY(!picture.isNull());
        QCOMPARE(decoded(picture), text);
    }

    void nothingToDraw()
    {
        QVERIFY(QrCodeItem::render(QString()).isNull());
    }

    // The item on a window, as the page shows it, scaled to its size.
    void drawnItemDecodes()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport NeltoPos.Payment\n"
                          "Window { width: 320; height: 320; visible: true; color: \"white\"\n"
                          "  QrCode { objectName: \"qr\"; anchors.centerIn: parent; width: 260; height: 260;"
                          " text: \"8808123456789\" } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // An exposed window may not have painted the code yet, so it is grabbed and decoded again
        // until the text matches or the time runs out.
        QTRY_COMPARE(decoded(window->grabWindow()), QStringLiteral("8808123456789"));
    }
};

QTEST_MAIN(TestQrCode)
#include "tst_qrcode.moc"
