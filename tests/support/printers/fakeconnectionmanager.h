#pragma once

#include "platform/linuxprinterconnections.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A connection manager with scripted Bluetooth and USB devices and answers, and a log of every
// call. Network calls go through the real TCP transport (point them at a FakeNetworkPrinter).
class FakeConnectionManager : public PrinterConnectionManager
{
    Q_OBJECT
public:
    explicit FakeConnectionManager(QObject *parent = nullptr);

    // What a search of each kind finds ("ble" for a low-energy search).
    QList<PrinterDiscovery::Device> bluetoothDevices;
    QList<PrinterDiscovery::Device> bleDevices;
    QList<PrinterDiscovery::Device> usbDevices;
    // Whether a Bluetooth or USB connection attempt succeeds.
    bool connectSucceeds = true;

    // One line per call: "discover usb", "discover bluetooth ble", "connect bluetooth AA:BB name=P
    // ble=0 auto=1", "connect usb name=P vendor=04b8 product=0202", "connect network
    // 127.0.0.5:9100 timeout=5000", "disconnect usb", "send usb 12".
    QStringList log;
    QList<BluetoothRequest> bluetoothRequests;
    QList<UsbRequest> usbRequests;
    QList<NetworkRequest> networkRequests;
    // The bytes each kind was sent over a live connection.
    QHash<Kind, QByteArray> sent;
    // Network sends that have ended (the printer acknowledged every byte, or the link failed).
    int networkSendsEnded = 0;
    // Searches still running (not deleted by their caller).
    int runningDiscoveries() const;

    // Reports a status as the system would (a link lost, a printer coming back).
    void reportBluetooth(BluetoothStatus status);
    void reportUsb(LinkStatus status);

    std::unique_ptr<PrinterDiscovery> discover(Kind kind, bool lowEnergy) override;
    QCoro::Task<bool> connectBluetooth(BluetoothRequest request) override;
    QCoro::Task<bool> connectUsb(UsbRequest request) override;
    QCoro::Task<bool> connectNetwork(NetworkRequest request) override;
    QCoro::Task<> disconnect(Kind kind) override;
    QCoro::Task<bool> send(Kind kind, QByteArray bytes) override;

    BluetoothStatus bluetoothStatus() const override { return m_bt; }
    LinkStatus usbStatus() const override { return m_usb; }
    LinkStatus networkStatus() const override { return m_tcp.networkStatus(); }

    LinuxPrinterConnectionManager &network() { return m_tcp; }

private:
    void setBluetooth(BluetoothStatus status);
    void setUsb(LinkStatus status);

    BluetoothStatus m_bt = BluetoothStatus::none;
    LinkStatus m_usb = LinkStatus::none;
    LinuxPrinterConnectionManager m_tcp;
    QList<QPointer<PrinterDiscovery>> m_discoveries;
};
