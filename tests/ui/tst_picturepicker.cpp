/*
 * Drives a PicturePicker with files of exact byte sizes and with a fake camera, and checks which
 * of its signals follow. Gallery cases hand a path straight to reviewPath(); camera cases go
 * through startCamera() and takePicture() and wait for the answer in the event loop. One camera
 * and one temporary folder serve the whole run, so the camera is reset before each test. The cache
 * location is moved into that folder before the first picker exists, which keeps shots out of the
 * user's real cache.
 */
#include "ui/helpers/picturepicker.h"

#include "core/config.h"
#include "core/lang.h"
#include "platform/camera.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The picker hands over pictures up to 2,000,000 bytes; on desktop systems larger ones stay large
// (no compression) and are refused with the source's own message.
class TestPicturePicker : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // The size is part of the name, so asking twice for the same size rewrites the same file. The
    // content is filler: these tests depend on the byte count, not on a readable image.
    QString fileOf(qint64 bytes)
    {
        const QString path = dir.filePath(QStringLiteral("pic-%1.jpg").arg(bytes));
        QFile f(path);
        // Without the file a later check would fail for a misleading reason, so the whole run is
        // aborted here.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(QByteArray(bytes, 'x'));
        // The local QFile closes and flushes as the function returns, so the caller's picker sees
        // the full size on disk.
        return path;
    }

    FakeCamera camera;

private slots:
    void initTestCase()
    {
        // Must come before anything asks for the cache location. shotsFolderLinkIsRefused() works
        // out the shots folder through QStandardPaths and relies on this value too.
        qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
        PlatformType::setOsOverride(Os::linux);
        PlatformCamera::setInstance(&camera);
    }
    void cleanupTestCase()
    {
        // Both overrides are global. The camera in particular is a member of this object and must
        // not stay registered after the object is gone.
        PlatformType::setOsOverride(std::nullopt);
        PlatformCamera::setInstance(nullptr);
    }
    void init() { camera.reset(); }

    void review_data()
    {
        // An empty refusal means the picture must be accepted. The limit is inclusive: 2000000
        // bytes pass and 2000001 are refused. The qint64() and int() casts are needed because a
        // row's values must have exactly the column's type.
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
        // The source travels through the table as a plain int and becomes the enum again here. It
        // decides the wording of the refusal: the same 2000001 bytes give one text for the gallery
        // and another for the camera.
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

    // A path with no file behind it is reported through failed(), not passed on through picked().
    void missingFileFails()
    {
        PicturePicker picker;
        QSignalSpy picked(&picker, &PicturePicker::picked);
        QSignalSpy failed(&picker, &PicturePicker::failed);
        picker.reviewPath(dir.filePath(QStringLiteral("gone.jpg")), PicturePicker::Gallery);
        QCOMPARE(picked.size(), 0);
        QCOMPARE(failed.size(), 1);
    }

    // A shot goes through the same review as a gallery file, after the picker says it is in.
    void cameraShotIsReviewed_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("picked");
        QTest::newRow("within the limit") << qint64(1500) << true;
        QTest::newRow("over the limit") << qint64(2000001) << false;
    }
    void cameraShotIsReviewed()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, picked);
        camera.setShotBytes(bytes);
        PicturePicker picker;
        QVERIFY(picker.hasCamera());
        // Both outcomes write to one list, so their order can be checked as well as their number.
        // 1500 bytes give "shot", "picked"; 2000001 bytes give "shot", "Image size exceeds 2MB".
        QStringList order;
        connect(&picker, &PicturePicker::shotTaken, this, [&] { order << QStringLiteral("shot"); });
        connect(&picker, &PicturePicker::picked, this, [&](const QString &path) {
            // Noted before the checks below, because a failing QCOMPARE or QVERIFY returns from
            // this lambda only. The wait for two entries then still ends, and the failure is
            // recorded all the same.
            order << QStringLiteral("picked");
            QCOMPARE(QFileInfo(path).size(), bytes);
            // Taken into a folder of this user's own, not the shared temporary folder.
            QVERIFY(QFileInfo(path).absolutePath() != QDir::tempPath());
            const QFileDevice::Permissions folder = QFileInfo(QFileInfo(path).absolutePath()).permissions();
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
            // The mask keeps only the group and other bits. A folder with mode 0700 leaves nothing
            // and passes; 0755 leaves read and execute bits and fails.
            QCOMPARE(folder & others, QFileDevice::Permissions());
        });
        connect(&picker, &PicturePicker::refused, this, [&](const QString &, const QString &message) {
            order << message;
        });
        picker.startCamera(nullptr);
        QVERIFY(camera.running());
        picker.takePicture();
        // The shot may arrive later through the event loop, so this waits for both entries instead
        // of reading the list at once.
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order.first(), QStringLiteral("shot"));
        QCOMPARE(order.last(), picked ? QStringLiteral("picked") : QStringLiteral("Image size exceeds 2MB"));
        picker.stopCamera();
        QVERIFY(!camera.running());
    }

    // A camera error is handed on as it came; a shot nobody asked this picker for is not its own.
    void cameraFailureAndStrayShots()
    {
        PicturePicker picker;
        QSignalSpy failed(&picker, &PicturePicker::cameraFailed);
        QSignalSpy picked(&picker, &PicturePicker::picked);
        // The camera was never started, so this has to give an error right away: the next line
        // checks without waiting.
        picker.takePicture(); // not started
        QCOMPARE(failed.size(), 1);
        picker.startCamera(nullptr);
        camera.failNextShot(QStringLiteral("device busy"));
        picker.takePicture();
        // The count runs on from the first failure, so the refused shot is number two and last()
        // is its message.
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(failed.last().first().toString(), QStringLiteral("device busy"));
        // Ten bytes are well within the limit, so a picker that took this shot for its own would
        // emit picked(). The size cannot be what keeps it quiet.
        emit camera.captured(fileOf(10)); // not asked for
        QCOMPARE(picked.size(), 0);
        {
            // The inner block ends this picker's life while the first one still exists, so the
            // check after it sees the effect of this destructor alone.
            PicturePicker other;
            other.startCamera(nullptr); // the camera is the other picker's now
            QVERIFY(camera.running());
        }
        QVERIFY(!camera.running()); // a picker going away stops the camera it started
    }

    // The shots folder replaced by a link (to a folder anyone may write, or to one not there yet):
    // no shot is asked of the camera, nothing lands where the link points, and the picker says so.
    void shotsFolderLinkIsRefused_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to an open folder") << true;
        QTest::newRow("link to a missing folder") << false;
    }
    void shotsFolderLinkIsRefused()
    {
        QFETCH(bool, targetExists);
        const QString shots = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/shots");
        // Creating a link needs its parent folder to exist, while the shots name itself must be
        // free. The real folder left by an earlier camera test is therefore removed next.
        QVERIFY(QDir().mkpath(QFileInfo(shots).path()));
        QDir(shots).removeRecursively();
        QTemporaryDir open;
        QVERIFY(open.isValid());
        const QString target = open.filePath(QStringLiteral("drop"));
        if (targetExists) {
            QVERIFY(QDir().mkdir(target));
            // Sets read, write and execute for owner, user, group and others, so nothing about the
            // target itself would stop a shot from landing there.
            QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x7777)));
        }
        QVERIFY(QFile::link(target, shots));
        PicturePicker picker;
        QSignalSpy failed(&picker, &PicturePicker::cameraFailed);
        QSignalSpy shot(&picker, &PicturePicker::shotTaken);
        picker.startCamera(nullptr);
        picker.takePicture();
        // All findings are collected and the link removed before the first check. A failing check
        // returns at once and would otherwise leave the link in place for later tests.
        const bool wasLink = QFileInfo(shots).isSymLink();
        // For the row without a target this also gives an empty list, unless the picker created
        // the folder through the link and wrote into it.
        const QStringList landed = QDir(target).entryList(QDir::Files);
        QFile::remove(shots);
        QVERIFY(wasLink);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), Lang::t(QStringLiteral("camera_folder_refused")));
        QCOMPARE(landed, QStringList());
        QCOMPARE(shot.size(), 0);
    }

    void noCamera()
    {
        // Presence is changed first and asked of a new picker afterwards, so the answer cannot
        // come from an earlier state.
        camera.setPresent(false);
        QVERIFY(!PicturePicker().hasCamera());
    }
};

QTEST_MAIN(TestPicturePicker)
#include "tst_picturepicker.moc"
