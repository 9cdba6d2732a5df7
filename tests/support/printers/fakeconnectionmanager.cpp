/*
 * Plays the printer connections: Bluetooth and USB answer from scripted lists and a flag, while
 * network calls go to a real TCP manager. Searches, connects, disconnects and sends write their
 * log line before doing anything else. The scripted links live in two status fields, which
 * connecting and disconnecting change and send() reads to decide whether bytes get through.
 */
#include "fakeconnectionmanager.h"

#include <QTimer>

namespace {
QString kindName(PrinterConnectionManager::Kind kind)
{
    switch (kind) {
    case PrinterConnectionManager::Kind::bluetooth: return QStringLiteral("bluetooth");
    case PrinterConnectionManager::Kind::usb: return QStringLiteral("usb");
    case PrinterConnectionManager::Kind::network: return QStringLiteral("network");
    }
    return QString();
}
} // namespace

FakeConnectionManager::FakeConnectionManager(QObject *parent)
    : PrinterConnectionManager(parent)
{
    // Passes the TCP manager's signal on, so listeners need to know only this object.
    QObject::connect(&m_tcp, &PrinterConnectionManager::networkStatusChanged, this,
                     &PrinterConnectionManager::networkStatusChanged);
}

int FakeConnectionManager::runningDiscoveries() const
{
    int running = 0;
    // The pointers turn null when a search is deleted, so a finished search its caller still holds
    // counts as running.
    for (const auto &d : m_discoveries)
        running += d ? 1 : 0;
    return running;
}

void FakeConnectionManager::reportBluetooth(BluetoothStatus status)
{
    // Stored before the signal, so a slot that asks for the status sees the new one. The signal
    // goes out even if nothing changed.
    m_bt = status;
    emit bluetoothStatusChanged(status);
}

void FakeConnectionManager::reportUsb(LinkStatus status)
{
    m_usb = status;
    emit usbStatusChanged(status);
}

void FakeConnectionManager::setBluetooth(BluetoothStatus status)
{
    // Staying in the same state is silent, for example when an idle link is disconnected.
    if (status != m_bt)
        reportBluetooth(status);
}

void FakeConnectionManager::setUsb(LinkStatus status)
{
    if (status != m_usb)
        reportUsb(status);
}

std::unique_ptr<PrinterDiscovery> FakeConnectionManager::discover(Kind kind, bool lowEnergy)
{
    log << QStringLiteral("discover ") + kindName(kind) + (kind == Kind::bluetooth && lowEnergy ? QStringLiteral(" ble") : QString());
    // Remains empty for a network search.
    QList<PrinterDiscovery::Device> devices;
    if (kind == Kind::usb)
        devices = usbDevices;
    else if (kind == Kind::bluetooth)
        devices = lowEnergy ? bleDevices : bluetoothDevices;
    auto discovery = std::make_unique<PrinterDiscovery>();
    m_discoveries.append(discovery.get());
    // Waits for the event loop, which gives the caller time to connect to the signals. With the
    // search as context, deleting it cancels the call, so d cannot dangle; the device list is a
    // copy.
    QTimer::singleShot(0, discovery.get(), [d = discovery.get(), devices] {
        for (const auto &device : devices)
            emit d->found(device);
        emit d->finished();
    });
    return discovery;
}

QCoro::Task<bool> FakeConnectionManager::connectBluetooth(BluetoothRequest request)
{
    log << QStringLiteral("connect bluetooth %1 name=%2 ble=%3 auto=%4")
               .arg(request.address, request.name)
               .arg(int(request.isBle))
               .arg(int(request.autoConnect));
    bluetoothRequests.append(request);
    setBluetooth(BluetoothStatus::connecting);
    // Read after the "connecting" signal, so a slot can still change the outcome. A failure ends
    // in none, even if the link was up before.
    const bool ok = connectSucceeds;
    setBluetooth(ok ? BluetoothStatus::connected : BluetoothStatus::none);
    co_return ok;
}

QCoro::Task<bool> FakeConnectionManager::connectUsb(UsbRequest request)
{
    log << QStringLiteral("connect usb name=%1 vendor=%2 product=%3").arg(request.name, request.vendorId, request.productId);
    usbRequests.append(request);
    // USB has no connecting step, so a repeated success signals nothing.
    const bool ok = connectSucceeds;
    setUsb(ok ? LinkStatus::connected : LinkStatus::none);
    co_return ok;
}

QCoro::Task<bool> FakeConnectionManager::connectNetwork(NetworkRequest request)
{
    log << QStringLiteral("connect network %1:%2 timeout=%3").arg(request.address).arg(request.port).arg(request.timeout.count());
    networkRequests.append(request);
    // The real transport decides here; connectSucceeds has no say.
    const bool ok = co_await m_tcp.connectNetwork(request);
    co_return ok;
}

QCoro::Task<> FakeConnectionManager::disconnect(Kind kind)
{
    log << QStringLiteral("disconnect ") + kindName(kind);
    if (kind == Kind::bluetooth)
        setBluetooth(BluetoothStatus::none);
    else if (kind == Kind::usb)
        setUsb(LinkStatus::none);
    else
        co_await m_tcp.disconnect(kind);
}

QCoro::Task<bool> FakeConnectionManager::send(Kind kind, QByteArray bytes)
{
    log << QStringLiteral("send %1 %2").arg(kindName(kind)).arg(bytes.size());
    if (kind == Kind::network) {
        const bool ok = co_await m_tcp.send(kind, bytes);
        // Counted after the wait whatever the result, so a test can wait for a failed send too.
        ++networkSendsEnded;
        co_return ok;
    }
    const bool live = kind == Kind::bluetooth ? m_bt == BluetoothStatus::connected : m_usb == LinkStatus::connected;
    // Bytes add up over sends: "ab" then "c" leaves "abc". On a dead link only the log shows the
    // attempt.
    if (live)
        sent[kind] += bytes;
    co_return live;
}
