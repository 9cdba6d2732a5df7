#include "modules/printer/printerroutes.h"

#include "modules/printer/controllers/printercontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerPrinterRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Printer/") + QLatin1String(file));
    };
    // Every printer screen shares the one controller: the device chosen here is the form's.
    const auto shared = [](const QVariant &) { PrinterController::to(); };
    navigator.addRoute(QStringLiteral("/printer"), page("PrinterView.qml"), shared);
    navigator.addRoute(QStringLiteral("/printer_discovery"), page("PrinterDiscoveryView.qml"), shared);
    navigator.addRoute(QStringLiteral("/printer_wifi_discovery"), page("PrinterWifiDiscoveryView.qml"), shared);
    // Reachable by name only; they search nothing.
    navigator.addRoute(QStringLiteral("/printer_ble_discovery"), page("PrinterBleDiscoveryView.qml"), shared);
    navigator.addRoute(QStringLiteral("/printer_ble_clasic_discovery"), page("PrinterBleClasicDiscoveryView.qml"), shared);
    // The form creating or editing one stored printer.
    navigator.addRoute(PrinterController::formRoute, page("PrinterCreateView.qml"), shared);
}
