// The device side of the printer controller over the scripted connection manager (network
// printers through the real TCP transport to the fake network printer).
#include "core/config.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "modules/printer/controllers/printercontroller.h"
#include "wait.h"

#include <QTest>
#include <memory>

using Manager = PrinterConnectionManager;
using Device = PrinterDiscovery::Device;
Q_DECLARE_METATYPE(PrinterConnectionKind)
Q_DECLARE_METATYPE(Os)

namespace {

SelectedPrinter device(PrinterConnectionKind kind, const QString &name, const QString &ip, const QString &vendor = QString())
{
    SelectedPrinter d;
    d.namePrinter = name;
    d.ip = ip;
    d.vendorId = vendor;
    d.typePrinter = kind;
    return d;
}

QString failed(const QString &name)
{
    return Lang::t(QStringLiteral("failed_to_connect_to_printer"), name);
}

QString connectedText()
{
    return Lang::t(QStringLiteral("success_connect_printer"));
}

} // namespace

class TestPrinterController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeConnectionManager> fake;
    std::unique_ptr<PrinterController> c;
    QStringList warnings;
    QStringList successes;

    // The controller as the container hands it out: made, then started.
    void start()
    {
        c = std::make_unique<PrinterController>();
        c->onInit();
    }

    QCoro::Task<> choose(SelectedPrinter d)
    {
        co_await c->selectDevice(d);
    }

private slots:
    void initTestCase()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Warning ? warnings : successes).append(s.text);
        });
    }

    void init()
    {
        fake = std::make_unique<FakeConnectionManager>();
        fake->bluetoothDevices = {{"BT-58", "AA:BB:CC:00:00:01", "", ""}};
        fake->bleDevices = {{"BLE-58", "AA:BB:CC:00:00:02", "", ""}};
        fake->usbDevices = {{"TM-T82", "/dev/usb/lp0", "04b8", "0202"}};
        PrinterConnectionManager::setInstance(fake.get());
        warnings.clear();
        successes.clear();
    }

    void cleanup()
    {
        c.reset();
        PrinterConnectionManager::setInstance(nullptr);
        fake.reset();
        PlatformType::setOsOverride(std::nullopt);
    }

    void firstSearch_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("search");
        QTest::addColumn<SelectedPrinter>("found");
        SelectedPrinter bt = device(PrinterConnectionKind::bluetooth, "BT-58", "AA:BB:CC:00:00:01");
        SelectedPrinter usb = device(PrinterConnectionKind::usb, "TM-T82", "/dev/usb/lp0", "04b8");
        usb.productId = "0202";
        QTest::newRow("windows: usb") << Os::windows << "discover usb" << usb;
        QTest::newRow("linux: bluetooth") << Os::linux << "discover bluetooth" << bt;
        QTest::newRow("android: bluetooth") << Os::android << "discover bluetooth" << bt;
    }
    void firstSearch()
    {
        QFETCH(Os, os);
        QFETCH(QString, search);
        QFETCH(SelectedPrinter, found);
        PlatformType::setOsOverride(os);
        start();
        QCOMPARE(c->portText(), QStringLiteral("9100"));
        c->scan();
        QCOMPARE(fake->log, QStringList{search});
        QTRY_COMPARE(c->devices().size(), 1);
        QCOMPARE(c->devices().first().toJson(), found.toJson());
    }

    void changes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("selectionKept");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("bleMode");
        QTest::addColumn<bool>("reconnect");
        QTest::newRow("kind usb") << "typePrinter" << QVariant("usb") << QStringList{"discover usb"} << false << "usb" << false << false;
        QTest::newRow("kind unknown") << "typePrinter" << QVariant("wifi") << QStringList() << true << "bluetooth" << true << false;
        QTest::newRow("low energy") << "bleLowEnergy" << QVariant(true) << QStringList{"discover bluetooth ble"} << false << "bluetooth" << true << false;
        QTest::newRow("reconnect") << "reconnect" << QVariant(true) << QStringList() << true << "bluetooth" << true << true;
        QTest::newRow("other key") << "colour" << QVariant(true) << QStringList() << true << "bluetooth" << true << false;
    }
    void changes()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QStringList, log);
        QFETCH(bool, selectionKept);
        QFETCH(QString, kind);
        QFETCH(bool, bleMode);
        QFETCH(bool, reconnect);
        PlatformType::setOsOverride(Os::linux);
        start();
        c->onChange("bleLowEnergy", true);
        waitTask(choose(device(PrinterConnectionKind::bluetooth, "BLE-58", "AA:BB:CC:00:00:02")));
        fake->log.clear();

        c->onChange(key, value);
        QCOMPARE(fake->log, log);
        QCOMPARE(c->hasSelectedPrinter(), selectionKept);
        QCOMPARE(c->property("connectionKind").toString(), kind);
        QCOMPARE(c->bleMode(), bleMode);
        QCOMPARE(c->reconnect(), reconnect);
        if (!log.isEmpty()) {
            // The new search's devices carry the kind and the low-energy flag they were found with.
            QTRY_COMPARE(c->devices().size(), 1);
            QCOMPARE(toString(c->devices().first().typePrinter), kind);
            QCOMPARE(c->devices().first().isBle, bleMode);
        }
    }

    void selectDevice_data()
    {
        QTest::addColumn<SelectedPrinter>("first");
        QTest::addColumn<SelectedPrinter>("second");
        QTest::addColumn<QStringList>("log");
        const auto bt1 = device(PrinterConnectionKind::bluetooth, "P1", "AA:01");
        const auto bt2 = device(PrinterConnectionKind::bluetooth, "P2", "AA:02");
        const auto usb1 = device(PrinterConnectionKind::usb, "U1", "", "04b8");
        const auto usb2 = device(PrinterConnectionKind::usb, "U2", "", "0fe6");
        QTest::newRow("the same again") << bt1 << bt1 << QStringList();
        QTest::newRow("another address") << bt1 << bt2 << QStringList{"disconnect bluetooth"};
        QTest::newRow("usb of another vendor") << usb1 << usb2 << QStringList{"disconnect usb"};
        QTest::newRow("usb of the same vendor") << usb1 << device(PrinterConnectionKind::usb, "U3", "", "04b8") << QStringList();
    }
    void selectDevice()
    {
        QFETCH(SelectedPrinter, first);
        QFETCH(SelectedPrinter, second);
        QFETCH(QStringList, log);
        start();
        waitTask(choose(first));
        QCOMPARE(c->selectedPrinter()->toJson(), first.toJson());
        waitTask(choose(second));
        // A second choice always leaves none chosen; another device closes the first one's link.
        QVERIFY(!c->hasSelectedPrinter());
        QCOMPARE(fake->log, log);
        QVERIFY(warnings.isEmpty());
    }

    void typedNetworkPrinter()
    {
        start();
        waitTask(choose(device(PrinterConnectionKind::bluetooth, "P1", "AA:01")));
        waitTask(c->setIpAddress("192.168.1.20"));
        QCOMPARE(fake->log, QStringList{"disconnect bluetooth"});
        auto selected = *c->selectedPrinter();
        QCOMPARE(toString(selected.typePrinter), QStringLiteral("network"));
        QCOMPARE(selected.namePrinter, QStringLiteral("192.168.1.20"));
        QCOMPARE(selected.ip, QStringLiteral("192.168.1.20"));
        QCOMPARE(selected.port, QStringLiteral("9100"));

        waitTask(c->setPort(QString()));
        QCOMPARE(c->port(), QStringLiteral("9100"));
        waitTask(c->setPort("9101"));
        selected = *c->selectedPrinter();
        QCOMPARE(selected.namePrinter, QStringLiteral("9101"));
        QCOMPARE(selected.ip, QStringLiteral("192.168.1.20"));
        QCOMPARE(selected.port, QStringLiteral("9101"));
        QCOMPARE(fake->log.size(), 1); // the same address: nothing else closed
    }

    void storedPortNotUsed()
    {
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        start();
        waitTask(c->setIpAddress(printer.address()));
        waitTask(c->setPort("9101"));
        QVERIFY(waitTask(c->connectDevice()));
        QCOMPARE(fake->log.last(), QStringLiteral("connect network %1:9100 timeout=5000").arg(printer.address()));
        QVERIFY(c->isConnected());
        QTRY_COMPARE(printer.connections().size(), 1);
        QCOMPARE(c->nameText(), QStringLiteral("9101"));
    }

    void successShown_data()
    {
        QTest::addColumn<PrinterConnectionKind>("kind");
        QTest::addColumn<int>("shown");
        QTest::newRow("bluetooth: once") << PrinterConnectionKind::bluetooth << 1;
        QTest::newRow("usb: every time") << PrinterConnectionKind::usb << 2;
        QTest::newRow("network: every time") << PrinterConnectionKind::network << 2;
    }
    void successShown()
    {
        QFETCH(PrinterConnectionKind, kind);
        QFETCH(int, shown);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        start();
        c->onInit(); // a print runs it again: still one listener per stream
        waitTask(choose(device(kind, "P1", kind == PrinterConnectionKind::network ? printer.address() : "AA:01", "04b8")));
        QVERIFY(waitTask(c->connectDevice()));
        // The system reports the link once more (a network printer is connected again).
        if (kind == PrinterConnectionKind::bluetooth)
            fake->reportBluetooth(Manager::BluetoothStatus::connected);
        else if (kind == PrinterConnectionKind::usb)
            fake->reportUsb(Manager::LinkStatus::connected);
        else
            QVERIFY(waitTask(c->connectDevice()));
        QCOMPARE(successes, QStringList(shown, connectedText()));
        QVERIFY(c->isConnected());
        // Reconnecting closes the live link first, which is no failure to show.
        QCOMPARE(warnings, QStringList());
    }

    void failedConnect_data()
    {
        QTest::addColumn<PrinterConnectionKind>("kind");
        QTest::newRow("bluetooth") << PrinterConnectionKind::bluetooth;
        QTest::newRow("usb") << PrinterConnectionKind::usb;
        QTest::newRow("network refused") << PrinterConnectionKind::network;
    }
    void failedConnect()
    {
        QFETCH(PrinterConnectionKind, kind);
        FakeNetworkPrinter printer(FakeNetworkPrinter::Mode::refuse);
        QVERIFY(printer.isReady());
        fake->connectSucceeds = false;
        start();
        waitTask(choose(device(kind, "Kasir 1", kind == PrinterConnectionKind::network ? printer.address() : "AA:01", "04b8")));
        QCOMPARE(waitTask(c->connectDevice()), false);
        QVERIFY(!c->isConnected());
        QCOMPARE(warnings, QStringList{failed("Kasir 1")});
        QCOMPARE(successes, QStringList());
        // Nothing goes out over the failed link.
        QCOMPARE(waitTask(fake->send(PrinterController::kindOf(kind), "job")), false);
        QVERIFY(fake->sent.isEmpty());
    }

    void lostLink_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("name");
        QTest::newRow("a device chosen") << true << "Kasir 1";
        QTest::newRow("none chosen") << false << "";
    }
    void lostLink()
    {
        QFETCH(bool, selected);
        QFETCH(QString, name);
        start();
        if (selected) {
            waitTask(choose(device(PrinterConnectionKind::bluetooth, "Kasir 1", "AA:01")));
            QVERIFY(waitTask(c->connectDevice()));
        }
        fake->reportBluetooth(Manager::BluetoothStatus::none);
        fake->reportUsb(Manager::LinkStatus::none);
        QCOMPARE(warnings, QStringList(2, failed(name)));
        QVERIFY(!c->isConnected());
    }

    void bluetoothRequest()
    {
        start();
        c->onChange("reconnect", true);
        SelectedPrinter ble = device(PrinterConnectionKind::bluetooth, "BLE-58", "AA:02");
        ble.isBle = true;
        waitTask(choose(ble));
        QVERIFY(waitTask(c->connectDevice()));
        QCOMPARE(fake->log.last(), QStringLiteral("connect bluetooth AA:02 name=BLE-58 ble=1 auto=1"));
    }

    void disconnectAndNothingChosen()
    {
        start();
        QCOMPARE(waitTask(c->connectDevice()), false);
        QVERIFY(fake->log.isEmpty());

        waitTask(choose(device(PrinterConnectionKind::usb, "U1", "", "04b8")));
        QVERIFY(waitTask(c->connectDevice()));
        waitTask(c->disconnect());
        QCOMPARE(fake->log.last(), QStringLiteral("disconnect usb"));
        QVERIFY(!c->hasSelectedPrinter());
        QVERIFY(!c->isConnected());
        QCOMPARE(warnings, QStringList()); // closed on purpose
    }

    void closedEndsListening()
    {
        start();
        c->onClose();
        fake->reportUsb(Manager::LinkStatus::connected);
        QVERIFY(successes.isEmpty());
        QCOMPARE(c->portText(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPrinterController)
#include "tst_printercontroller.moc"
