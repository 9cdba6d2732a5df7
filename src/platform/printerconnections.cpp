#include "platform/printerconnections.h"

#include "platform/linuxprinterconnections.h"

#include <QCoreApplication>

namespace {
PrinterConnectionManager *g_manager = nullptr;
}

PrinterConnectionManager *PrinterConnectionManager::instance()
{
    // Goes with the application object, so its sockets close while Qt is still up.
    static LinuxPrinterConnectionManager *system = new LinuxPrinterConnectionManager(QCoreApplication::instance());
    return g_manager ? g_manager : system;
}

void PrinterConnectionManager::setInstance(PrinterConnectionManager *manager)
{
    g_manager = manager;
}

QString statusName(PrinterConnectionManager::BluetoothStatus status)
{
    switch (status) {
    case PrinterConnectionManager::BluetoothStatus::none: return QStringLiteral("none");
    case PrinterConnectionManager::BluetoothStatus::connecting: return QStringLiteral("connecting");
    case PrinterConnectionManager::BluetoothStatus::connected: return QStringLiteral("connected");
    case PrinterConnectionManager::BluetoothStatus::disconnecting: return QStringLiteral("disconnecting");
    }
    return QString();
}

QString statusName(PrinterConnectionManager::LinkStatus status)
{
    return status == PrinterConnectionManager::LinkStatus::connected ? QStringLiteral("connected")
                                                                     : QStringLiteral("none");
}
