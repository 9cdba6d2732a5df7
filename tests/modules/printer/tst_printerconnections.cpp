// The system's printer transports: TCP against the fake network printer, USB against a folder
// laid out like the kernel's.
#include "fakenetworkprinter.h"
#include "platform/linuxprinterconnections.h"
#include "wait.h"

#include <QBluetoothLocalDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Manager = PrinterConnectionManager;
// Lets the printer mode be a column of the networkConnect table.
Q_DECLARE_METATYPE(FakeNetworkPrinter::Mode)

class TestPrinterConnections : public QObject
{
    Q_OBJECT

    static QCoro::Task<bool> connectTo(LinuxPrinterConnectionManager &m, QString address, std::chrono::milliseconds timeout)
    {
        // The request is a local of this coroutine, so it stays alive until the connection attempt
        // has ended. The manager is held by reference and must outlive the task. The port is left
        // as the request has it by default.
        Manager::NetworkRequest request;
        request.address = address;
        request.timeout = timeout;
        const bool ok = co_await m.connectNetwork(request);
        co_return ok;
    }

    // The name is the same in each call and only the ids vary, so a failed connection in
    // usbPrinter() is due to the ids.
    static QCoro::Task<bool> connectUsb(LinuxPrinterConnectionManager &m, QString vendor, QString product)
    {
        Manager::UsbRequest request;
        request.name = QStringLiteral("EPSON TM-T82");
        request.vendorId = vendor;
        request.productId = product;
        const bool ok = co_await m.connectUsb(request);
        co_return ok;
    }

    // A folder laid out like sysfs and /dev/usb: one printer lp0 whose device node is a pipe.
    static bool makeUsbPrinter(const QString &root)
    {
        // The id files lie in the device's folder, while class/lp0/device links to the interface
        // folder below it, as in sysfs. A manager that follows the link has to go up one level to
        // find them.
        QDir dir(root);
        const QString usb = QStringLiteral("devices/usb1/1-1");
        if (!dir.mkpath(usb + QStringLiteral("/1-1:1.0")) || !dir.mkpath(QStringLiteral("class/lp0")) || !dir.mkpath(QStringLiteral("dev")))
            return false;
        // The values end in a line break, as the kernel writes them. usbPrinter() expects them
        // without it.
        const QList<std::pair<QString, QByteArray>> files = {
            {"idVendor", "04b8\n"}, {"idProduct", "0e15\n"}, {"manufacturer", "EPSON\n"}, {"product", "TM-T82\n"}};
        for (const auto &[name, text] : files) {
            QFile f(root + u'/' + usb + u'/' + name);
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
                return false;
        }
        // The pipe stands in for the device node: what the manager writes to it can be read back
        // at the other end. The helper answers false if the link or the pipe cannot be made.
        return QFile::link(root + u'/' + usb + QStringLiteral("/1-1:1.0"), root + QStringLiteral("/class/lp0/device"))
            && ::mkfifo(QFile::encodeName(root + QStringLiteral("/dev/lp0")).constData(), 0600) == 0;
    }

private slots:
    void networkConnect_data()
    {
        QTest::addColumn<FakeNetworkPrinter::Mode>("mode");
        QTest::addColumn<int>("answerDelayMs");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("atMostMs");
        QTest::newRow("accepted") << FakeNetworkPrinter::Mode::accept << 0 << 5000 << true << 2000;
        QTest::newRow("refused at once") << FakeNetworkPrinter::Mode::refuse << 0 << 5000 << false << 2000;
        // The answer would come after 5000 ms but the time-out is 300 ms. The bound of 2000 ms
        // proves that the manager gives up by itself and does not wait for the answer.
        QTest::newRow("answer after the time-out") << FakeNetworkPrinter::Mode::answerLate << 5000 << 300 << false << 2000;
        QTest::newRow("answer within the time-out") << FakeNetworkPrinter::Mode::answerLate << 300 << 4000 << true << 4000;
    }
    void networkConnect()
    {
        QFETCH(FakeNetworkPrinter::Mode, mode);
        QFETCH(int, answerDelayMs);
        QFETCH(int, timeoutMs);
        QFETCH(bool, connected);
        QFETCH(int, atMostMs);
        FakeNetworkPrinter printer(mode);
        // Set before connecting, so that it applies to the only attempt of the row.
        printer.setAnswerDelay(std::chrono::milliseconds(answerDelayMs));
        QVERIFY(printer.isReady());
        LinuxPrinterConnectionManager m;
        QSignalSpy statuses(&m, &Manager::networkStatusChanged);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(waitTask(connectTo(m, printer.address(), std::chrono::milliseconds(timeoutMs))), connected);
        // On failure the message shows the milliseconds that were measured.
        QVERIFY2(clock.elapsed() < atMostMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m.networkStatus(), connected ? Manager::LinkStatus::connected : Manager::LinkStatus::none);
        // A failed attempt must be silent: the status was none before and stays so, hence no
        // signal.
        QCOMPARE(statuses.size(), connected ? 1 : 0);
        // Nothing goes out without a live connection.
        if (!connected)
            QCOMPARE(waitTask(m.send(Manager::Kind::network, "job")), false);
    }

    void networkJobsArrive()
    {
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        LinuxPrinterConnectionManager m;
        QVERIFY(waitTask(connectTo(m, printer.address(), 5s)));
        // The hex escape ends at the @, which is no hex digit, so the first byte is ESC.
        QVERIFY(waitTask(m.send(Manager::Kind::network, "\x1b@first\n")));
        // Uses the connection of the first job, so both jobs arrive as one stream of bytes.
        QVERIFY(waitTask(m.send(Manager::Kind::network, "second\n")));
        QTRY_COMPARE(printer.received(), QByteArray("\x1b@first\nsecond\n"));
        // A new connection replaces the earlier one; each keeps its own bytes.
        QVERIFY(waitTask(connectTo(m, printer.address(), 5s)));
        QVERIFY(waitTask(m.send(Manager::Kind::network, "third\n")));
        QTRY_COMPARE(printer.connections(), (QList<QByteArray>{"\x1b@first\nsecond\n", "third\n"}));

        waitTask(m.disconnect(Manager::Kind::network));
        QCOMPARE(m.networkStatus(), Manager::LinkStatus::none);
        QCOMPARE(waitTask(m.send(Manager::Kind::network, "late\n")), false);
    }

    void networkDropMidJob()
    {
        FakeNetworkPrinter printer(FakeNetworkPrinter::Mode::dropMidJob);
        QVERIFY(printer.isReady());
        LinuxPrinterConnectionManager m;
        QVERIFY(waitTask(connectTo(m, printer.address(), 5s)));
        // Created after connecting, so the one signal counted below is the loss of the link and
        // not its start.
        QSignalSpy statuses(&m, &Manager::networkStatusChanged);
        // More than the system's buffers hold, so the reset comes before the job is through.
        const QByteArray job(16 * 1024 * 1024, 'x');
        // The send has to come back with false and must not hang when the printer resets the
        // connection.
        QCOMPARE(waitTask(m.send(Manager::Kind::network, job)), false);
        QVERIFY(printer.received().size() < job.size());
        // The status may change only after the send has returned, so it is waited for.
        QTRY_COMPARE(m.networkStatus(), Manager::LinkStatus::none);
        QCOMPARE(statuses.size(), 1);
    }

    void usbPrinter()
    {
        QTemporaryDir root;
        QVERIFY(makeUsbPrinter(root.path()));
        LinuxPrinterConnectionManager m;
        // Has to come before the search, which would otherwise look at the machine's own printers.
        m.setUsbFolders(root.filePath("class"), root.filePath("dev"));

        // The spies can be attached only once the search object exists, so its results have to
        // come later, from the event loop.
        auto discovery = m.discover(Manager::Kind::usb, false);
        QSignalSpy found(discovery.get(), &PrinterDiscovery::found);
        QSignalSpy finished(discovery.get(), &PrinterDiscovery::finished);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(found.size(), 1);
        // The name is made of the manufacturer and product files joined by a space, and the
        // address is the path of the device node.
        const PrinterDiscovery::Device expected{"EPSON TM-T82", root.filePath("dev/lp0"), "04b8", "0e15"};
        QCOMPARE(found.first().first().value<PrinterDiscovery::Device>(), expected);

        QCOMPARE(waitTask(connectUsb(m, "04b8", "0202")), false); // no printer of those ids
        QCOMPARE(waitTask(m.send(Manager::Kind::usb, "job")), false);

        // The printer's side reads as the host writes; a job larger than the pipe holds only
        // gets through when writing waits without holding the event loop.
        const int reader = ::open(QFile::encodeName(root.filePath("dev/lp0")).constData(), O_RDONLY | O_NONBLOCK);
        // The reading end is opened before the manager connects, because opening a pipe for
        // writing waits, or fails in non-blocking mode, while nobody has it open for reading.
        QVERIFY(reader >= 0);
        QByteArray printed;
        QSocketNotifier readable(reader, QSocketNotifier::Read);
        connect(&readable, &QSocketNotifier::activated, this, [&] {
            char buffer[4096];
            // Takes at most 4096 bytes per call, and the notifier fires again while more is
            // waiting. A result of zero or less, for an end of file or nothing to read, adds
            // nothing.
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0)
                printed.append(buffer, n);
        });
        // The files hold the ids in lower case, so this connects only if the comparison ignores
        // case.
        QVERIFY(waitTask(connectUsb(m, "04B8", "0E15")));
        QCOMPARE(m.usbStatus(), Manager::LinkStatus::connected);
        // Half a mebibyte, well above the 64 KiB that a Linux pipe holds by default.
        QByteArray job(512 * 1024, '\0');
        // The pattern repeats every 251 bytes, which does not divide the 4096-byte reads: byte
        // 4096 has the value 80, not 0. A lost or swapped block therefore changes the content.
        for (qsizetype i = 0; i < job.size(); ++i)
            job[i] = char(i % 251);
        QVERIFY(waitTask(m.send(Manager::Kind::usb, job)));
        // The send may be done while the last bytes are still in the pipe, so the event loop runs
        // until the reader has them all. The content is compared after that.
        QTRY_COMPARE(printed.size(), job.size());
        QCOMPARE(printed, job);

        waitTask(m.disconnect(Manager::Kind::usb));
        QCOMPARE(m.usbStatus(), Manager::LinkStatus::none);
        QCOMPARE(waitTask(m.send(Manager::Kind::usb, "late")), false);
        ::close(reader);
    }

    void bluetoothWithoutAdapter()
    {
        // The results below hold only where there is no adapter, so the test is skipped on other
        // machines.
        if (!QBluetoothLocalDevice::allDevices().isEmpty())
            QSKIP("this machine has a Bluetooth adapter");
        // Every call answers, none crashes.
        LinuxPrinterConnectionManager m;
        auto discovery = m.discover(Manager::Kind::bluetooth, true);
        // The search must report its end even though it cannot start on any adapter; a caller
        // waiting for that signal would otherwise wait forever.
        QSignalSpy finished(discovery.get(), &PrinterDiscovery::finished);
        Manager::BluetoothRequest request;
        request.address = QStringLiteral("00:11:22:33:44:55");
        QCOMPARE(waitTask(m.connectBluetooth(request)), false);
        QCOMPARE(waitTask(m.send(Manager::Kind::bluetooth, "job")), false);
        QTRY_COMPARE(finished.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPrinterConnections)
#include "tst_printerconnections.moc"
