import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The printer form: a kitchen printer on a typed network device with its category chips, one
// category left out; show=sheet: the empty form with the connection-kind sheet open.
Item {
    property string show: ""
    readonly property var c: PrinterScreens.controller()

    Component.onCompleted: {
        if (show === "sheet")
            return
        c.startSelectDevice({ name_printer: "Kitchen TM-T82", ip: "192.168.1.50", port: "9100", type_printer: "network" })
        c.nameText = "Kitchen TM-T82"
        c.chooseType("kitchen")
    }
    PrinterCreateView { id: view; anchors.fill: parent }
    Timer {
        running: true
        interval: 50
        onTriggered: {
            if (show === "sheet")
                view.form.showDialogPrinterType()
            else if (c.productCategories.length > 2)
                c.toggleCategory(c.productCategories[2])
        }
    }
}
