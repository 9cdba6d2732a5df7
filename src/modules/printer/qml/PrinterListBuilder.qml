import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The printers stored on this device with their role, connection and address; a swipe deletes or
// edits one. It needs no network, so it never shows the offline state; any page may hold it.
Item {
    id: root
    objectName: "printerListBuilder"
    implicitWidth: 500
    implicitHeight: 600

    readonly property var c: PrinterScreens.controller()
    readonly property var rows: c.printerSettings
    readonly property alias containerList: list

    // The avatar's colour by the stored role: kitchen, label, cashier&kitchen, blue for the rest.
    function avatarColor(type) {
        if (type === "kitchen")
            return "#F7B731"
        if (type === "label")
            return "#20BF6B"
        if (type === "cashier&kitchen")
            return "#A46E3D"
        return "#2D98DA"
    }
    // The avatar's picture: cashier, kitchen, cashier&kitchen, the label picture for the rest.
    function avatarPicture(type) {
        const names = { "cashier": "cashier_print", "kitchen": "kitchen_print", "cashier&kitchen": "kitchen_cashier" }
        return Qt.resolvedUrl("assets/images/" + (names[type] || "label_print") + ".png")
    }
    function connectionIcon(kind) {
        return kind === "network" ? "wifi" : (kind === "usb" ? "usb" : "bluetooth")
    }
    function printerAt(index) { return rows[index] || ({ selected_printer: {} }) }

    function sliderOf(item) {
        let s = item
        while (s && s.swipe === undefined)
            s = s.parent
        return s
    }
    // A tap closes the row's actions while the last tap or swipe left actions open, else opens them.
    function toggleActions(item) {
        const slider = sliderOf(item)
        if (c.slidablePrinterList) {
            if (slider)
                slider.swipe.close()
            c.onChange("slidablePrinterList", false)
        } else {
            if (slider)
                slider.swipe.open()
            c.onChange("slidablePrinterList", true)
        }
    }
    function remove(index) { c.removePrinter(printerAt(index)) }
    function edit(index) { c.editPrinter(printerAt(index)) }

    Component.onCompleted: c.get()

    ContainerList {
        id: list
        objectName: "printerContainer"
        anchors.fill: parent
        itemCount: root.rows.length
        showSearch: false
        ignoreOffline: true
        isLoading: root.c.isLoading
        hasDelete: true
        hasEdit: true
        emptyImage: emptyPrinters
        onLoadMore: {}
        onRefresh: root.c.get()
        onDeleteTapped: (index) => root.remove(index)
        onEditTapped: (index) => root.edit(index)
        onRowOpened: root.c.onChange("slidablePrinterList", true)
        onRowClosed: root.c.onChange("slidablePrinterList", false)
        rowDelegate: printerRow
    }

    Component {
        id: emptyPrinters
        Column {
            objectName: "printerEmptyState"
            spacing: 8
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 120
                source: Qt.resolvedUrl("assets/images/no-printer-blue.png")
                fillMode: Image.PreserveAspectFit
            }
            CustomText { width: parent.width; textAlign: Text.AlignHCenter; text: Tr.t("empty_list_printer"); size: 16; weight: Font.Bold; color: Theme.primary }
            CustomText { width: parent.width; textAlign: Text.AlignHCenter; text: Tr.t("sub_empty_list_printer"); size: 14; color: Theme.secondaryText }
            TextButton { objectName: "printerTryAgain"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("try_again"); onClicked: root.c.get() }
        }
    }

    Component {
        id: printerRow
        Rectangle {
            id: row
            readonly property var printer: root.printerAt(index)
            readonly property var device: printer.selected_printer || ({})
            readonly property string kind: device.type_printer || "bluetooth"
            readonly property string avatarColor: root.avatarColor(printer.type)
            readonly property string picture: root.avatarPicture(printer.type)
            readonly property string subtitle: kind === "usb" ? (device.vendor_id || "") : (device.ip || "")
            objectName: "printerRow " + (device.name_printer || "")
            width: parent ? parent.width : 0
            implicitHeight: 72
            color: "white"
            MouseArea { anchors.fill: parent; onClicked: root.toggleActions(row) }
            Rectangle {
                id: avatar
                objectName: "printerAvatar"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 22
                color: row.avatarColor
                Image {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    source: row.picture
                    sourceSize: Qt.size(56, 56)
                    fillMode: Image.PreserveAspectFit
                }
            }
            Column {
                anchors.left: avatar.right
                anchors.leftMargin: 16
                anchors.right: dots.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                CustomText {
                    width: parent.width
                    text: row.device.name_printer || ""
                    size: 16
                    weight: Font.Bold
                    color: Theme.darkText
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Row {
                    spacing: 6
                    PrinterGlyph { objectName: "connectionIcon " + name; name: root.connectionIcon(row.kind); size: 16; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    CustomText { objectName: "printerSubtitle"; text: row.subtitle; size: 13; color: Theme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Icon {
                id: dots
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "more_vert"
                color: Theme.hint
            }
        }
    }
}
