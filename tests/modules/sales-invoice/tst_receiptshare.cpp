// Sharing a receipt: the picture is written whole as "screenshot.png" (replacing the previous one,
// kept when nothing is written) and handed on with the receipt's subject and text.
#include "modules/sales-invoice/screens/invoicedetailfigures.h"

#include "platform/share.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestReceiptShare : public QObject
{
    Q_OBJECT

private slots:
    void writeScreenshot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("written");
        QTest::newRow("replaces the previous picture") << QByteArray(300000, 'x') << true;
        QTest::newRow("nothing to write keeps it") << QByteArray() << false;
    }
    void writeScreenshot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("documents"); // made when missing
        QVERIFY(!PlatformShare::writeScreenshot(folder, "old").isEmpty());
        const QString path = PlatformShare::writeScreenshot(folder, bytes);
        QCOMPARE(!path.isEmpty(), written);
        QFile file(QDir(folder).filePath("screenshot.png"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written ? bytes : QByteArray("old"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"screenshot.png"});
    }

    void shareReceipt()
    {
        FakeShare fake;
        PlatformShare::setInstance(&fake);
        InvoiceDetailFigures figures;
        QImage picture(20, 30, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QVERIFY(figures.shareReceipt(picture, "INV-7", "Budi"));
        QCOMPARE(fake.lastSubject, QStringLiteral("Receipt INV-7"));
        QCOMPARE(fake.lastText, QStringLiteral("For Budi"));
        QCOMPARE(QImage::fromData(fake.lastPicture, "PNG").size(), QSize(20, 30));
        // A capture without a picture shares nothing.
        QVERIFY(!figures.shareReceipt(QImage(), "INV-7", "Budi"));
        QCOMPARE(fake.count, 1);
        PlatformShare::setInstance(nullptr);
    }
};

QTEST_MAIN(TestReceiptShare)
#include "tst_receiptshare.moc"
