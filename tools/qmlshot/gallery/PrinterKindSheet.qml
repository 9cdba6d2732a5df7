import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The sheet of the restaurant edition that asks where an open order prints, with the three
// choices the open-orders controller offers, over an empty screen.
Item {
    Rectangle { anchors.fill: parent; color: Theme.canvas }
    Timer { running: true; interval: 50; onTriggered: sheet.open() }
    DraggableSheet {
        id: sheet
        title: Tr.t("select_printer")
        initialSize: Device.landscape ? 0.45 : 0.35
        ChoosePrinterKind {
            width: parent ? parent.width : 0
            choices: [{ label: "Kitchen", role: "kitchen" }, { label: "Cashier", role: "cashier" },
                      { label: "Kitchen And Cashier", role: "cashier&kitchen" }]
        }
    }
}
