import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The sheet body that asks which printers an order goes to: one row per choice ({label, role}),
// as the open-orders controller offers them; a tap hands the role to choose().
Column {
    id: list
    objectName: "choosePrinterKind"
    property var choices: []
    signal choose(string role)

    Repeater {
        model: list.choices
        Rectangle {
            id: entry
            required property var modelData
            objectName: "printerKind " + modelData.role
            width: list.width
            height: 60
            color: tap.pressed ? Theme.canvas : "white"
            PrinterGlyph {
                id: glyph
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "print"
                color: Theme.accent
            }
            CustomText {
                anchors.left: glyph.right
                anchors.leftMargin: 16
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                text: entry.modelData.label
                size: 16
                weight: Font.Bold
                color: Theme.darkText
            }
            Icon {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_right"
                size: 20
                color: Theme.muted
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 20
                width: parent.width - 40
                height: 1
                color: Theme.divider
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: list.choose(entry.modelData.role)
            }
        }
    }
}
