import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The connection-kind sheet's body: network, USB and Bluetooth, each passing its key to choose().
// Windows has no Bluetooth printers here and iOS no USB ones.
Column {
    id: list
    objectName: "chooseTypePrinterConnection"
    signal choose(string kind)
    readonly property alias count: rows.count

    readonly property var entries: [
        { name: "WIFI/LAN", sub: "connect_wifi_or_wlan", on_pressed: "wifi", icon: "wifi" },
        { name: "USB", sub: "connect_usb", on_pressed: "usb", icon: "usb" },
        { name: "Bluetooth", sub: "connect_bluetooth", on_pressed: "ble", icon: "bluetooth" },
    ]
    function offered(entry) {
        if (entry.name === "Bluetooth" && Device.os === "windows")
            return false
        if (entry.name === "USB" && Device.os === "ios")
            return false
        return true
    }

    Repeater {
        id: rows
        model: list.entries.filter(list.offered)
        Rectangle {
            id: entry
            required property var modelData
            objectName: "connectionKind " + modelData.name
            width: list.width
            height: 72
            color: tap.pressed ? Theme.canvas : "white"
            PrinterGlyph {
                id: glyph
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                name: entry.modelData.icon
                color: Theme.accent
            }
            Column {
                anchors.left: glyph.right
                anchors.leftMargin: 16
                anchors.right: chevron.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                CustomText {
                    width: parent.width
                    text: entry.modelData.name
                    size: 16
                    weight: Font.Bold
                    color: Theme.darkText
                }
                CustomText {
                    width: parent.width
                    text: Tr.t(entry.modelData.sub)
                    size: 13
                    color: Theme.secondaryText
                }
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
            Rectangle { anchors.bottom: parent.bottom; x: 20; width: parent.width - 40; height: 1; color: Theme.divider }
            MouseArea { id: tap; anchors.fill: parent; onClicked: list.choose(entry.modelData.on_pressed) }
        }
    }
}
