import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The device search over qmlshot's scripted printers (--printers): a Bluetooth search, the first
// device chosen and connected, so the tick, the row's test print and "done" show; kind=network:
// the typed entry of the desktop systems.
Item {
    property string kind: "bluetooth"
    readonly property var c: PrinterScreens.controller()
    Component.onCompleted: if (kind === "network") c.onChange("typePrinter", "network")
    Timer {
        running: true
        interval: 100
        onTriggered: {
            if (c.devices.length === 0)
                return
            c.startSelectDevice(c.devices[0])
            c.startConnectDevice()
        }
    }
    PrinterDiscoveryView { anchors.fill: parent }
}
