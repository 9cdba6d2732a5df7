import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// "/printer" over a store of its own: empty, or (roles=all) one printer of each role stored
// through the form's own save, so the rows are what the app stores.
Item {
    id: gallery
    property string roles: ""

    readonly property var c: PrinterScreens.controller()
    readonly property var printers: [
        { role: "cashier", device: { name_printer: "Counter RPP02N", ip: "86:67:7A:10:2F:01", type_printer: "bluetooth" } },
        { role: "kitchen", device: { name_printer: "Kitchen TM-T82", ip: "/dev/usb/lp0", vendor_id: "04b8", product_id: "0202", type_printer: "usb" } },
        { role: "cashier&kitchen", device: { name_printer: "Bar 192.168.1.50", ip: "192.168.1.50", port: "9100", type_printer: "network" } },
        { role: "label", device: { name_printer: "Label XP-365B", ip: "DC:0D:30:A1:44:9C", type_printer: "bluetooth" } },
    ]

    Component.onCompleted: {
        if (roles !== "all")
            return
        for (const p of printers) {
            c.startSelectDevice(p.device)
            c.nameText = p.device.name_printer
            c.chooseType(p.role)
            c.submitForm()
        }
    }

    PrinterView { anchors.fill: parent }
}
