#pragma once

#include "platform/printerconnections.h"

#include <QPointer>
#include <QString>

class QTcpSocket;
class QBluetoothSocket;
class QLowEnergyController;
class QLowEnergyService;

// Settles once with a truth value; coroutines await settled() after checking isSettled().
class PrinterOutcome : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool isSettled() const { return m_settled; }
    bool value() const { return m_value; }
    void settle(bool value);

signals:
    void settled(bool value);

private:
    bool m_settled = false;
    bool m_value = false;
};

// The printer transports of a Linux desktop: TCP sockets, the kernel's USB printer devices
// (/dev/usb/lp*, described in sysfs) and BlueZ through Qt Bluetooth.
class LinuxPrinterConnectionManager : public PrinterConnectionManager
{
    Q_OBJECT
public:
    explicit LinuxPrinterConnectionManager(QObject *parent = nullptr);
    ~LinuxPrinterConnectionManager() override;

    std::unique_ptr<PrinterDiscovery> discover(Kind kind, bool lowEnergy) override;
    QCoro::Task<bool> connectBluetooth(BluetoothRequest request) override;
    QCoro::Task<bool> connectUsb(UsbRequest request) override;
    QCoro::Task<bool> connectNetwork(NetworkRequest request) override;
    QCoro::Task<> disconnect(Kind kind) override;
    QCoro::Task<bool> send(Kind kind, QByteArray bytes) override;

    BluetoothStatus bluetoothStatus() const override { return m_btStatus; }
    LinkStatus usbStatus() const override { return m_usbStatus; }
    LinkStatus networkStatus() const override { return m_tcpStatus; }

    // How long one job may take to reach the printer before its send fails.
    void setSendTimeout(std::chrono::milliseconds timeout) { m_sendTimeout = timeout; }
    // Where USB printers are looked for: the sysfs class folder and the device folder
    // (/sys/class/usbmisc and /dev/usb; tests point them at a folder of their own).
    void setUsbFolders(const QString &sysClass, const QString &devices);

private:
    void setBluetoothStatus(BluetoothStatus status);
    void setUsbStatus(LinkStatus status);
    void setNetworkStatus(LinkStatus status);
    void closeNetwork();
    void closeUsb();
    void closeBluetooth();
    // A link that went away on its own; with auto-connect asked, it is tried again once.
    void bluetoothLost();
    std::unique_ptr<PrinterDiscovery> discoverBluetooth(bool lowEnergy);
    QCoro::Task<bool> sendNetwork(QByteArray bytes);
    QCoro::Task<bool> sendUsb(QByteArray bytes);
    QCoro::Task<bool> sendBluetooth(QByteArray bytes);
    QCoro::Task<bool> connectClassic(BluetoothRequest request);
    QCoro::Task<bool> connectLowEnergy(BluetoothRequest request);

    std::chrono::milliseconds m_sendTimeout{30000};

    QPointer<QTcpSocket> m_tcp;
    LinkStatus m_tcpStatus = LinkStatus::none;

    QString m_usbSysClass = QStringLiteral("/sys/class/usbmisc");
    QString m_usbDevices = QStringLiteral("/dev/usb");
    int m_usbFd = -1;
    LinkStatus m_usbStatus = LinkStatus::none;

    QPointer<QBluetoothSocket> m_rfcomm;
    QPointer<QLowEnergyController> m_ble;
    QPointer<QLowEnergyService> m_bleService;
    QString m_bleCharacteristic; // uuid of the writable characteristic
    bool m_bleWithResponse = false;
    BluetoothRequest m_btRequest; // of the live link
    BluetoothStatus m_btStatus = BluetoothStatus::none;
};
