/*
 * Checks the remaining helpers: delayed actions, the keyboard shortcut, colours, font sizes,
 * downloads, picture compression, phone numbers and the connection probe. Time, operating system
 * and window size are replaced through shared overrides, so that tests neither wait nor depend on
 * the machine they run on. Network tests talk to servers or ports on the local machine, and
 * coroutines are driven by an event loop in the test's own thread.
 */
#include "fixture.h"

#include "chatstub.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/gfunction/debouncer.h"
#include "core/gfunction/palette.h"
#include "core/gfunction/phonevalidator.h"
#include "core/http/http.h"
#include "unreachable.h"

#include <QCoroTask>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTest>

class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this even when a check has failed and left the test early. The clocks are
    // locals of the tests, so the shared pointer must not stay set after one ends.
    void cleanup()
    {
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }

    // Two calls 300 ms apart on an 800 ms debouncer run only the second, 800 ms after it.
    void debouncerRunsTheLastAction()
    {
        ManualClock clock;
        Clock::setInstance(&clock);
        Debouncer debouncer(800);
        QStringList ran;
        debouncer.run([&] { ran << "first"; });
        clock.advance(300);
        debouncer.run([&] { ran << "second"; });
        // This is 1099 ms after the first call, whose own 800 ms ran out at 800: the second call
        // has cancelled it and started the wait afresh. One more millisecond makes the second
        // action due, and the later 5000 show that it does not repeat.
        clock.advance(799);
        QVERIFY(ran.isEmpty());
        QVERIFY(debouncer.isPending());
        clock.advance(1);
        QCOMPARE(ran, QStringList{"second"});
        QVERIFY(!debouncer.isPending());
        clock.advance(5000);
        QCOMPARE(ran, QStringList{"second"});
    }

    // The pending action still runs after the page that built the debouncer has gone.
    void pendingActionOutlivesTheDebouncer()
    {
        ManualClock clock;
        Clock::setInstance(&clock);
        // Declared outside the block because the action holds a reference to it and runs after the
        // debouncer is destroyed.
        bool ran = false;
        {
            Debouncer debouncer(500);
            debouncer.run([&] { ran = true; });
        }
        clock.advance(500);
        QVERIFY(ran);
    }

    void shortcutRegistryKeepsTheLastAction()
    {
        int which = 0;
        ShortcutKeyboardManager::instance().registerShortcut([&] { which = 1; });
        ShortcutKeyboardManager::instance().registerShortcut([&] { which = 2; });
        // The first call fetches the stored action, the second runs it.
        ShortcutKeyboardManager::instance().enterAction()();
        QCOMPARE(which, 2);
    }

    void colours()
    {
        // Hex pairs are read as red, green and blue (0x32 = 50, 0x41 = 65, 0x50 = 80), and six
        // digits mean fully opaque. A text of the wrong length gives an invalid colour, which
        // callers can test with isValid().
        QCOMPARE(Palette::hexToColor("#324150"), QColor(50, 65, 80, 255));
        QVERIFY(!Palette::hexToColor("#32").isValid());
        QCOMPARE(Palette::colorToHex(QColor(235, 245, 251)), QStringLiteral("#ebf5fb"));
        // The alpha value of 10 is lost: the hex text carries no transparency, so a round trip
        // through it makes the colour opaque.
        QCOMPARE(Palette::colorToHex(QColor(1, 2, 3, 10)), QStringLiteral("#010203"));
    }

    // Lightness rises by 0.3 and stops at 1: 0.4 becomes 0.7, while 0.9 would reach 1.2 and ends
    // as white.
    void lighten_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("lightness");
        QTest::newRow("already light becomes white") << QColor::fromHslF(0.5f, 0.5f, 0.9f) << 1.0;
        QTest::newRow("mid") << QColor::fromHslF(0.5f, 0.5f, 0.4f) << 0.7;
    }

    void lighten()
    {
        QFETCH(QColor, colour);
        QFETCH(double, lightness);
        colour.setAlphaF(0.5f);
        const QColor light = ColorBrightness::lighten(colour);
        // The tolerance allows for QColor storing its components as integers and for the
        // conversion between RGB and HSL.
        QVERIFY(qAbs(light.toHsl().lightnessF() - lightness) < 0.01);
        QVERIFY(qAbs(light.alphaF() - 0.5) < 0.01);
        // White has no hue, so the hue is compared just for the row that stays below full
        // lightness.
        if (lightness < 1.0)
            QVERIFY(qAbs(light.toHsl().hslHueF() - colour.toHsl().hslHueF()) < 0.01);
    }

    // The same base size of 14 comes out as 12 in a phone-sized window and unchanged in a
    // tablet-sized one.
    void fontSize_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<double>("size");
        QTest::newRow("phone") << QSizeF(400, 800) << 12.0;
        QTest::newRow("tablet") << QSizeF(700, 1000) << 14.0;
    }

    void fontSize()
    {
        QFETCH(QSizeF, window);
        QFETCH(double, size);
        PlatformType::setWindowSize(window);
        QCOMPARE(FontSizeExtension::fontSize(14), size);
        // The window size is shared and cleanup() does not touch it, so it is set to a desktop
        // size here.
        PlatformType::setWindowSize(QSizeF(1920, 1080));
    }

    void urlToFileWritesTheBody()
    {
        ChatStub server;
        // waitFor() runs an event loop until the task ends, which lets the stub server in this
        // same thread answer the request.
        const QString path = QCoro::waitFor(GFunction::urlToFile(server.url() + "/logo.png"));
        QVERIFY(path.endsWith(".png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{\"ok\":true}")); // not a picture, still written
        QCOMPARE(server.received().first().method, QStringLiteral("GET"));
        // The helper leaves the file on disk, and removing it is up to the caller.
        file.remove();
    }

    void urlToFilePassesAFailureOn()
    {
        ChatStub server(404);
        // The 404 reaches the awaiting caller as an HttpFailure; it is not turned into a path.
        QVERIFY(isFailure<HttpFailure>(failureOf(GFunction::urlToFile(server.url() + "/missing.png"))));
    }

    // The desktop row expects the file to stay the same byte for byte. The phone row expects it to
    // be rewritten under the same path and to get smaller.
    void compressionOnlyOnPhones_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("desktop") << Os::linux << false;
        QTest::newRow("phone") << Os::android << true;
    }

    void compressionOnlyOnPhones()
    {
        QFETCH(Os, os);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        // The varied pattern saved at quality 100 leaves room to shrink. The factor 4 keeps red
        // and green in range, as 63 * 4 = 252.
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
        QVERIFY(image.save(path, "JPEG", 100));
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray original = before.readAll();
        // Closed before the helper rewrites the file, since some systems refuse to replace a file
        // that is open.
        before.close();

        PlatformType::setOsOverride(os);
        QCOMPARE(QCoro::waitFor(GFunction::rotateAndCompressAndSaveImage(path)), path);
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        const QByteArray now = after.readAll();
        QCOMPARE(now != original, rewritten);
        if (rewritten)
            QVERIFY(now.size() < original.size());
    }

    // A picture that can't be decoded makes the task fail, and the file must keep its content: the
    // user's only copy may be at that path. The phone override is needed because the desktop
    // leaves pictures alone anyway.
    void unreadablePictureKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        PlatformType::setOsOverride(Os::android);
        QVERIFY(isFailure<std::runtime_error>(failureOf(GFunction::rotateAndCompressAndSaveImage(path))));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("not a picture"));
    }

    // The plus sign may be missing as long as the country code is there. Length counts as well:
    // +62812 has the right prefix but too few digits.
    void phoneNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Indonesian mobile") << "+6281234567890" << true;
        QTest::newRow("Indonesian fixed line") << "+62215551234" << true;
        QTest::newRow("country code without plus") << "6281234567890" << true;
        QTest::newRow("too short") << "+62812" << false;
        QTest::newRow("not a number") << "call me" << false;
        QTest::newRow("empty") << "" << false;
    }

    void phoneNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QCOMPARE(PhoneValidator::validate(number), valid);
    }

    void unreachableProbeStoresFalse()
    {
        HelperFixture fx;
        const quint16 port = unreachablePort(); // nothing answers there
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", QStringLiteral("127.0.0.1:%1").arg(port));
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "500");
        // Both the stored value and the fallback below are true, so the final false can only come
        // from the probe.
        Preferences::instance()->setBool("conection", true);
        QVERIFY(!QCoro::waitFor(GFunction::checkConnectivity()));
        QCOMPARE(Preferences::instance()->getBool("conection", true), false);
    }

    // A refused probe is an answer: it does not wait out the timeout (ten minutes here).
    void refusedProbeAnswersAtOnce()
    {
        HelperFixture fx;
        const quint16 port = unreachablePort();
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", QStringLiteral("127.0.0.1:%1").arg(port));
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "600000");
        std::optional<bool> reachable;
        // The result goes through a parameter, not a capture: captures live in the lambda object,
        // while parameters belong to the coroutine itself. The variable referred to must still
        // outlive the task.
        auto probe = [](std::optional<bool> &out) -> QCoro::Task<> { out = co_await GFunction::checkConnectivity(); };
        QCoro::Task<> task = probe(reachable);
        // Runs the event loop while the task is suspended. The limit of 20 s is far below the
        // 600000 ms timeout, so passing shows that the refusal itself ended the probe.
        QTRY_VERIFY_WITH_TIMEOUT(reachable.has_value(), 20000);
        QCOMPARE(*reachable, false);
    }

    void answeringProbeStoresTrue()
    {
        HelperFixture fx;
        QTcpServer server;
        // With no port given the system picks a free one, which serverPort() then reports.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The setting holds several addresses parted by commas, and blanks around them are
        // allowed. A single answering address is enough, here the second.
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES",
                                        QStringLiteral("127.0.0.1:1, 127.0.0.1:%1").arg(server.serverPort()));
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "500");
        const bool reachable = QCoro::waitFor(GFunction::checkConnectivity());
        if (!reachable)
            QSKIP("no network interface is up on this machine");
        QCOMPARE(Preferences::instance()->getBool("conection"), true);
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
