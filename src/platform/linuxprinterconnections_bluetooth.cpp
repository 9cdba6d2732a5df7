#include "platform/linuxprinterconnections.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QTimer>
#include <qcorosignal.h>

using namespace std::chrono_literals;

namespace {

// A BlueZ search; it finishes at once when the machine has no adapter.
class BluetoothDiscovery : public PrinterDiscovery
{
public:
    explicit BluetoothDiscovery(bool lowEnergy)
    {
        if (QBluetoothLocalDevice::allDevices().isEmpty()) {
            QTimer::singleShot(0, this, [this] { emit finished(); });
            return;
        }
        m_agent = new QBluetoothDeviceDiscoveryAgent(this);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, [this](const QBluetoothDeviceInfo &info) {
            Device d;
            d.name = info.name();
            d.address = info.address().toString();
            emit found(d);
        });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &PrinterDiscovery::finished);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &PrinterDiscovery::finished);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, [this] {
            qWarning().noquote() << "bluetooth discovery:" << m_agent->errorString();
            emit finished();
        });
        m_agent->start(lowEnergy ? QBluetoothDeviceDiscoveryAgent::LowEnergyMethod
                                 : QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    }
    ~BluetoothDiscovery() override
    {
        if (m_agent)
            m_agent->stop();
    }

private:
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
};

bool hasAdapter()
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

QCoro::Task<bool> waitOrTimeout(PrinterOutcome *outcome, std::chrono::milliseconds timeout)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, outcome, [outcome] { outcome->settle(false); });
    timer.start(timeout);
    if (!outcome->isSettled())
        co_await qCoro(outcome, &PrinterOutcome::settled);
    const bool value = outcome->value();
    co_return value;
}

constexpr auto connectTimeout = 15s;

} // namespace

std::unique_ptr<PrinterDiscovery> LinuxPrinterConnectionManager::discoverBluetooth(bool lowEnergy)
{
    return std::make_unique<BluetoothDiscovery>(lowEnergy);
}

void LinuxPrinterConnectionManager::closeBluetooth()
{
    if (QBluetoothSocket *socket = m_rfcomm) {
        m_rfcomm = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (QLowEnergyService *service = m_bleService) {
        m_bleService = nullptr;
        service->deleteLater();
    }
    if (QLowEnergyController *controller = m_ble) {
        m_ble = nullptr;
        controller->disconnect(this);
        controller->disconnectFromDevice();
        controller->deleteLater();
    }
    m_bleCharacteristic.clear();
    m_btRequest = BluetoothRequest();
    setBluetoothStatus(BluetoothStatus::none);
}

void LinuxPrinterConnectionManager::bluetoothLost()
{
    const BluetoothRequest request = m_btRequest;
    closeBluetooth();
    if (!request.autoConnect)
        return;
    QTimer::singleShot(1s, this, [this, request] {
        if (m_btStatus == BluetoothStatus::none && !m_rfcomm && !m_ble) {
            auto attempt = connectBluetooth(request); // runs on; its outcome shows in the status
        }
    });
}

QCoro::Task<bool> LinuxPrinterConnectionManager::connectBluetooth(BluetoothRequest request)
{
    closeBluetooth();
    const QBluetoothAddress address(request.address);
    if (address.isNull() || !hasAdapter())
        co_return false;
    if (request.isBle)
        co_return co_await connectLowEnergy(std::move(request));
    co_return co_await connectClassic(std::move(request));
}

QCoro::Task<bool> LinuxPrinterConnectionManager::connectClassic(BluetoothRequest request)
{
    QPointer<LinuxPrinterConnectionManager> self(this);
    QPointer<QBluetoothSocket> socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
    m_rfcomm = socket;
    PrinterOutcome outcome;
    QObject::connect(socket, &QBluetoothSocket::connected, &outcome, [&outcome] { outcome.settle(true); });
    QObject::connect(socket, &QBluetoothSocket::errorOccurred, &outcome, [&outcome] { outcome.settle(false); });
    QObject::connect(socket, &QObject::destroyed, &outcome, [&outcome] { outcome.settle(false); });
    setBluetoothStatus(BluetoothStatus::connecting);
    const QBluetoothUuid serialPort(QBluetoothUuid::ServiceClassUuid::SerialPort);
    socket->connectToService(QBluetoothAddress(request.address), serialPort);
    const bool connected = co_await waitOrTimeout(&outcome, connectTimeout);
    if (!self || !socket || socket != m_rfcomm)
        co_return false;
    if (!connected) {
        closeBluetooth();
        co_return false;
    }
    QObject::connect(socket, &QBluetoothSocket::disconnected, this, &LinuxPrinterConnectionManager::bluetoothLost);
    QObject::connect(socket, &QBluetoothSocket::errorOccurred, this, &LinuxPrinterConnectionManager::bluetoothLost);
    m_btRequest = request;
    setBluetoothStatus(BluetoothStatus::connected);
    co_return true;
}

QCoro::Task<bool> LinuxPrinterConnectionManager::connectLowEnergy(BluetoothRequest request)
{
    QPointer<LinuxPrinterConnectionManager> self(this);
    QBluetoothDeviceInfo info(QBluetoothAddress(request.address), request.name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    QPointer<QLowEnergyController> controller = QLowEnergyController::createCentral(info, this);
    m_ble = controller;
    setBluetoothStatus(BluetoothStatus::connecting);

    // Connected and its services listed.
    PrinterOutcome listed;
    QObject::connect(controller, &QLowEnergyController::connected, &listed, [controller] { controller->discoverServices(); });
    QObject::connect(controller, &QLowEnergyController::discoveryFinished, &listed, [&listed] { listed.settle(true); });
    QObject::connect(controller, &QLowEnergyController::errorOccurred, &listed, [&listed] { listed.settle(false); });
    QObject::connect(controller, &QLowEnergyController::disconnected, &listed, [&listed] { listed.settle(false); });
    QObject::connect(controller, &QObject::destroyed, &listed, [&listed] { listed.settle(false); });
    controller->connectToDevice();
    const bool ok = co_await waitOrTimeout(&listed, connectTimeout);
    if (!self || !controller || controller != m_ble)
        co_return false;
    if (!ok) {
        closeBluetooth();
        co_return false;
    }

    // The first service with a characteristic that takes writes carries the job.
    const QList<QBluetoothUuid> uuids = controller->services();
    for (const QBluetoothUuid &uuid : uuids) {
        QPointer<QLowEnergyService> service = controller->createServiceObject(uuid, this);
        if (!service)
            continue;
        PrinterOutcome detailed;
        QObject::connect(service, &QLowEnergyService::stateChanged, &detailed, [&detailed](QLowEnergyService::ServiceState s) {
            if (s == QLowEnergyService::RemoteServiceDiscovered)
                detailed.settle(true);
        });
        QObject::connect(service, &QLowEnergyService::errorOccurred, &detailed, [&detailed] { detailed.settle(false); });
        QObject::connect(service, &QObject::destroyed, &detailed, [&detailed] { detailed.settle(false); });
        service->discoverDetails();
        const bool found = co_await waitOrTimeout(&detailed, connectTimeout);
        if (!self || !controller || controller != m_ble) {
            if (service)
                service->deleteLater();
            co_return false;
        }
        if (!found || !service) {
            if (service)
                service->deleteLater();
            continue;
        }
        const auto characteristics = service->characteristics();
        for (const auto &c : characteristics) {
            const auto props = c.properties();
            if (props & (QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse)) {
                m_bleService = service;
                m_bleCharacteristic = c.uuid().toString();
                m_bleWithResponse = props & QLowEnergyCharacteristic::Write;
                break;
            }
        }
        if (m_bleService)
            break;
        service->deleteLater();
    }
    if (!m_bleService) {
        qWarning().noquote() << "bluetooth printer" << request.name << "offers no writable characteristic";
        closeBluetooth();
        co_return false;
    }
    QObject::connect(controller, &QLowEnergyController::disconnected, this, &LinuxPrinterConnectionManager::bluetoothLost);
    m_btRequest = request;
    setBluetoothStatus(BluetoothStatus::connected);
    co_return true;
}

QCoro::Task<bool> LinuxPrinterConnectionManager::sendBluetooth(QByteArray bytes)
{
    QPointer<LinuxPrinterConnectionManager> self(this);
    if (m_btStatus != BluetoothStatus::connected)
        co_return false;

    if (QPointer<QBluetoothSocket> socket = m_rfcomm) {
        PrinterOutcome outcome;
        QObject::connect(socket, &QBluetoothSocket::errorOccurred, &outcome, [&outcome] { outcome.settle(false); });
        QObject::connect(socket, &QBluetoothSocket::bytesWritten, &outcome, [&outcome, socket] {
            if (socket && socket->bytesToWrite() == 0)
                outcome.settle(true);
        });
        QObject::connect(socket, &QObject::destroyed, &outcome, [&outcome] { outcome.settle(false); });
        if (socket->write(bytes) != bytes.size())
            outcome.settle(false);
        const bool sent = co_await waitOrTimeout(&outcome, m_sendTimeout);
        co_return sent;
    }

    QPointer<QLowEnergyService> service = m_bleService;
    QPointer<QLowEnergyController> controller = m_ble;
    if (!service || !controller)
        co_return false;
    const auto characteristic = service->characteristic(QBluetoothUuid(m_bleCharacteristic));
    // One write carries at most what the link's packet holds (its MTU less the 3-byte header).
    const int chunk = std::max(20, controller->mtu() - 3);
    const bool withResponse = m_bleWithResponse;
    for (qsizetype offset = 0; offset < bytes.size(); offset += chunk) {
        const QByteArray part = bytes.mid(offset, chunk);
        PrinterOutcome written;
        QObject::connect(service, &QLowEnergyService::characteristicWritten, &written, [&written] { written.settle(true); });
        QObject::connect(service, &QLowEnergyService::errorOccurred, &written, [&written] { written.settle(false); });
        QObject::connect(service, &QObject::destroyed, &written, [&written] { written.settle(false); });
        if (withResponse) {
            service->writeCharacteristic(characteristic, part, QLowEnergyService::WriteWithResponse);
        } else {
            service->writeCharacteristic(characteristic, part, QLowEnergyService::WriteWithoutResponse);
            // No answer comes for these: a short pause keeps the printer's buffer from overflowing.
            QTimer::singleShot(20ms, &written, [&written] { written.settle(true); });
        }
        const bool ok = co_await waitOrTimeout(&written, m_sendTimeout);
        if (!self || !ok || service != m_bleService)
            co_return false;
    }
    co_return true;
}
