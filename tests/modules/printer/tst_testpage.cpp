// The test page: on 80 mm whatever the printer's paper, the logo, the line, two feeds and no cut;
// its logo file decides whether the picture prints or the page fails.
#include "modules/printer/documents/testpage.h"

#include "escposdecoder.h"

#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

class TestTestPage : public QObject
{
    Q_OBJECT

private slots:
    void page()
    {
        const WritePrinterResult page = TestPage::testPrintBle();
        ESCPOS_DECODE(items, page.bytes);
        // The shipped logo is 460 x 300: 230 x 150 printed, in seven 24-dot bands.
        QCOMPARE(EscPosDecoder::transcript(items),
                 (QStringList{"image 230x168 C", "feed 1", "C- Hi, Your Printer is ready now :)", "feed 2"}));
    }

    void logoFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("transcript");
        QTest::newRow("empty prints without it")
            << QByteArray() << false << QStringList{"C- Hi, Your Printer is ready now :)", "feed 2"};
        QTest::newRow("not a picture") << QByteArray("not a jpeg") << true << QStringList{};
    }
    void logoFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fails);
        QFETCH(QStringList, transcript);
        QTemporaryDir dir;
        QFile file(dir.filePath("logo.jpeg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, TestPage::testPrintBle(file.fileName()));
            return;
        }
        ESCPOS_DECODE(items, TestPage::testPrintBle(file.fileName()).bytes);
        QCOMPARE(EscPosDecoder::transcript(items), transcript);
    }

    void missingLogo()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TestPage::testPrintBle(QStringLiteral(":/printer/none.jpeg")));
    }
};

QTEST_MAIN(TestTestPage)
#include "tst_testpage.moc"
