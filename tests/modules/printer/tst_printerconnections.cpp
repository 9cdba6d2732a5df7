// The system's printer transports: TCP against the fake network printer, USB against a folder
// laid out like the kernel's.
#include "fakenetworkprinter.h"
#include "platform/linuxprinterconnections.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Manager = PrinterConnectionManager;
Q_DECLARE_METATYPE(FakeNetworkPrinter::Mode)

class TestPrinterConnections : public QObject
{
    Q_OBJECT

    static QCoro::Task<bool> connectTo(LinuxPrinterConnectionManager &m, QString address, std::chrono::milliseconds timeout)
    {
        Manager::NetworkRequest request;
        request.address = address;
        request.timeout = timeout;
        const bool ok = co_await m.connectNetwork(request);
        co_return ok;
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
        printer.setAnswerDelay(std::chrono::milliseconds(answerDelayMs));
        QVERIFY(printer.isReady());
        LinuxPrinterConnectionManager m;
        QSignalSpy statuses(&m, &Manager::networkStatusChanged);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(waitTask(connectTo(m, printer.address(), std::chrono::milliseconds(timeoutMs))), connected);
        QVERIFY2(clock.elapsed() < atMostMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m.networkStatus(), connected ? Manager::LinkStatus::connected : Manager::LinkStatus::none);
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
        QVERIFY(waitTask(m.send(Manager::Kind::network, "\x1b@first\n")));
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
        QSignalSpy statuses(&m, &Manager::networkStatusChanged);
        // More than the system's buffers hold, so the reset comes before the job is through.
        const QByteArray job(16 * 1024 * 1024, 'x');
        QCOMPARE(waitTask(m.send(Manager::Kind::network, job)), false);
        QVERIFY(printer.received().size() < job.size());
        QTRY_COMPARE(m.networkStatus(), Manager::LinkStatus::none);
        QCOMPARE(statuses.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPrinterConnections)
#include "tst_printerconnections.moc"
