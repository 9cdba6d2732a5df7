#include "ui/helpers/picturepicker.h"

#include "core/config.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The picker hands over pictures up to 2,000,000 bytes; on desktop systems larger ones stay large
// (no compression) and are refused with the source's own message.
class TestPicturePicker : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString fileOf(qint64 bytes)
    {
        const QString path = dir.filePath(QStringLiteral("pic-%1.jpg").arg(bytes));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(QByteArray(bytes, 'x'));
        return path;
    }

private slots:
    void initTestCase() { PlatformType::setOsOverride(Os::linux); }
    void cleanupTestCase() { PlatformType::setOsOverride(std::nullopt); }

    void review_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("gallery at the limit") << qint64(2000000) << int(PicturePicker::Gallery) << QString();
        QTest::newRow("gallery over the limit") << qint64(2000001) << int(PicturePicker::Gallery) << "Ukuran gambar melebihi 2MB";
        QTest::newRow("camera over the limit") << qint64(2000001) << int(PicturePicker::Camera) << "Image size exceeds 2MB";
    }
    void review()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, source);
        QFETCH(QString, refusal);
        PicturePicker picker;
        QSignalSpy picked(&picker, &PicturePicker::picked);
        QSignalSpy refused(&picker, &PicturePicker::refused);
        const QString path = fileOf(bytes);
        picker.reviewPath(path, PicturePicker::Source(source));
        if (refusal.isEmpty()) {
            QCOMPARE(picked.size(), 1);
            QCOMPARE(picked.first().first().toString(), path);
            QCOMPARE(refused.size(), 0);
        } else {
            QCOMPARE(picked.size(), 0);
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused.first().at(0).toString(), QStringLiteral("Warning!"));
            QCOMPARE(refused.first().at(1).toString(), refusal);
        }
    }

    void missingFileFails()
    {
        PicturePicker picker;
        QSignalSpy picked(&picker, &PicturePicker::picked);
        QSignalSpy failed(&picker, &PicturePicker::failed);
        picker.reviewPath(dir.filePath(QStringLiteral("gone.jpg")), PicturePicker::Gallery);
        QCOMPARE(picked.size(), 0);
        QCOMPARE(failed.size(), 1);
    }
};

QTEST_MAIN(TestPicturePicker)
#include "tst_picturepicker.moc"
