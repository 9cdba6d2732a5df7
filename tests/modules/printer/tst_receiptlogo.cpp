// The receipt's logo: sized from the picture's dimensions to the logo width and at most 300 dots of
// paper, its aspect kept; its copy in the temporary folder never writes through a planted link.
#include "documentfixture.h"
#include "escposdecoder.h"
#include "wait.h"

#include "modules/printer/documents/writebleprinter.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

const QByteArray sale = R"({"number":"INV-001","date":"2026-03-05","time":"14:30:15",
    "line_items":[{"line_number":1,"quantity":1,"unit_price":50000,"product":{"name":"Nasi"}}]})";

// Points the temporary folder at a folder of the test for its lifetime.
struct TempFolder
{
    QString path;
    QByteArray old = qgetenv("TMPDIR");
    bool hadOld = qEnvironmentVariableIsSet("TMPDIR");

    explicit TempFolder(const QString &p) : path(p)
    {
        QDir().mkpath(path);
        qputenv("TMPDIR", path.toUtf8());
    }
    ~TempFolder()
    {
        if (hadOld)
            qputenv("TMPDIR", old);
        else
            qunsetenv("TMPDIR");
    }
};

// The printed logo of a receipt whose stored picture is the given file; null when none printed.
QImage printedLogo(const QString &file, const QString &paper)
{
    Preferences::instance()->setString("image_url", file);
    storeHeader(R"("setting":{"is_print_profile_image":true})");
    const WritePrinterResult r = waitTask(WriteBlePrinter::completeReceiptClassic(printerOf(paper), invoiceOf(sale)));
    const EscPosReading reading = readEscPos(r.bytes);
    if (!reading.ok()) {
        qWarning() << reading.error;
        return {};
    }
    for (const EscPosItem &item : reading.items)
        if (item.kind == EscPosItem::Kind::Image)
            return item.image;
    return {};
}

// The smallest rectangle holding the picture's dark dots.
QRect inked(const QImage &dots)
{
    QRect box;
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            if (qGray(dots.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestReceiptLogo : public QObject
{
    Q_OBJECT

private slots:
    void sized_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("drawn"); // the black picture's dots on the paper
        QTest::newRow("ordinary, 80 mm") << "80 x 10 mm" << QSize(1000, 500) << QSize(250, 125);
        QTest::newRow("small ones still grow to the logo width") << "50 x 100 mm" << QSize(100, 50) << QSize(200, 100);
        QTest::newRow("tall: at most 288 dots, narrower") << "80 x 10 mm" << QSize(2000, 10000) << QSize(57, 288);
        QTest::newRow("a strip 25 x 10000") << "80 x 10 mm" << QSize(25, 10000) << QSize(1, 288);
        QTest::newRow("a strip 10 x 20000") << "50 x 100 mm" << QSize(10, 20000) << QSize(1, 288);
        QTest::newRow("wide, 58 mm") << "50 x 100 mm" << QSize(5000, 1000) << QSize(200, 40);
        QTest::newRow("very wide keeps one dot") << "80 x 10 mm" << QSize(20000, 25) << QSize(250, 1);
    }
    void sized()
    {
        QFETCH(QString, paper);
        QFETCH(QSize, picture);
        QFETCH(QSize, drawn);
        DocumentFixture f;
        const TempFolder tmp(f.dir.filePath("tmp"));
        QImage black(picture, QImage::Format_RGB32);
        black.fill(Qt::black);
        const QString file = f.dir.filePath("logo.png");
        QVERIFY(black.save(file));

        const QImage dots = printedLogo(file, paper);
        QVERIFY(!dots.isNull());
        QVERIFY2(dots.height() <= 300, qPrintable(QString::number(dots.height())));
        QVERIFY(dots.width() <= (paper == "50 x 100 mm" ? 384 : 576));
        QCOMPARE(inked(dots), QRect(QPoint(0, 0), drawn));
        QCOMPARE(dots.height(), (drawn.height() + 23) / 24 * 24);
    }

    // A link planted where a guessable copy would go is left alone; the logo prints all the same
    // and no copy stays behind.
    void copyNeverFollowsALink()
    {
        DocumentFixture f;
        const TempFolder tmp(f.dir.filePath("tmp"));
        const QString victim = f.dir.filePath("victim.txt");
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
        v.close();
        QVERIFY(QFile::link(victim, QDir(tmp.path).filePath("receipt-logo.png")));
        QImage black(100, 50, QImage::Format_RGB32);
        black.fill(Qt::black);
        const QString file = f.dir.filePath("logo.png");
        QVERIFY(black.save(file));

        QVERIFY(!printedLogo(file, "80 x 10 mm").isNull());
        QVERIFY(v.open(QIODevice::ReadOnly));
        QCOMPARE(v.readAll(), QByteArray("keep me"));
        QCOMPARE(QDir(tmp.path).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"receipt-logo.png"});
    }
};

QTEST_MAIN(TestReceiptLogo)
#include "tst_receiptlogo.moc"
