#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

// One running search for printers of one kind; devices arrive through found() until it is
// finished or deleted (deleting it ends the search).
class PrinterDiscovery : public QObject
{
    Q_OBJECT
public:
    struct Device
    {
        QString name;
        QString address; // the Bluetooth address, or the device path of a USB printer
        QString vendorId;
        QString productId;
        bool operator==(const Device &) const = default;
    };

    using QObject::QObject;

signals:
    void found(const PrinterDiscovery::Device &device);
    // No more devices will arrive (also when the search could not start).
    void finished();
};
Q_DECLARE_METATYPE(PrinterDiscovery::Device)

// The receipt printers' transports: Bluetooth (classic serial port or low energy), USB and TCP.
// There is one connection per kind; connecting a kind replaces its earlier connection.
class PrinterConnectionManager : public QObject
{
    Q_OBJECT
public:
    enum class Kind { bluetooth, usb, network };
    Q_ENUM(Kind)
    enum class BluetoothStatus { none, connecting, connected, disconnecting };
    Q_ENUM(BluetoothStatus)
    enum class LinkStatus { none, connected };
    Q_ENUM(LinkStatus)

    struct BluetoothRequest
    {
        QString address;
        QString name;
        bool isBle = false;
        bool autoConnect = false;
    };
    struct UsbRequest
    {
        QString name;
        QString vendorId;
        QString productId;
    };
    struct NetworkRequest
    {
        QString address;
        quint16 port = 9100;
        std::chrono::milliseconds timeout{5000};
    };

    using QObject::QObject;

    // The one shared manager; the system's own unless a test installed another.
    static PrinterConnectionManager *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(PrinterConnectionManager *manager);

    // Starts a search; the caller owns the result. Network printers are typed, never searched.
    virtual std::unique_ptr<PrinterDiscovery> discover(Kind kind, bool lowEnergy) = 0;

    // Each completes when the attempt is over and tells whether the printer is now connected.
    virtual QCoro::Task<bool> connectBluetooth(BluetoothRequest request) = 0;
    virtual QCoro::Task<bool> connectUsb(UsbRequest request) = 0;
    virtual QCoro::Task<bool> connectNetwork(NetworkRequest request) = 0;
    // Closes the connection of the kind, if any.
    virtual QCoro::Task<> disconnect(Kind kind) = 0;
    // Completes once the printer has the bytes; false without a live connection of the kind or
    // when the link fails before every byte went out.
    virtual QCoro::Task<bool> send(Kind kind, QByteArray bytes) = 0;

    virtual BluetoothStatus bluetoothStatus() const = 0;
    virtual LinkStatus usbStatus() const = 0;
    virtual LinkStatus networkStatus() const = 0;

signals:
    // Each reports a change of its kind's connection.
    void bluetoothStatusChanged(PrinterConnectionManager::BluetoothStatus status);
    void usbStatusChanged(PrinterConnectionManager::LinkStatus status);
    void networkStatusChanged(PrinterConnectionManager::LinkStatus status);
};

QString statusName(PrinterConnectionManager::BluetoothStatus status);
QString statusName(PrinterConnectionManager::LinkStatus status);
