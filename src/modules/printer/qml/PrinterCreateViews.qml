import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Printer

// The printer form: the device (chosen through the connection-kind sheet and the device search),
// its name, role, paper size and, for a kitchen role, the categories it prints. Every value lives
// on the shared printer controller; "next" stores the printer and closes with "success".
Rectangle {
    id: form
    objectName: "printerCreateViews"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: PrinterScreens.controller()
    readonly property bool hasDevice: c.hasSelectedPrinter
    readonly property bool kitchenRole: c.choosedType.indexOf("kitchen") >= 0
    readonly property bool anyTicked: c.chosenCategories.some(e => e !== null && e !== undefined)
    readonly property bool showNext: hasDevice && !(kitchenRole && !anyTicked)
    readonly property bool portrait: height >= width
    // The row the form's tour points at (shown while no device is chosen).
    readonly property alias tourTarget: noDeviceRow
    readonly property alias connectionSheet: connectionSheet
    readonly property alias roleSheet: roleSheet
    readonly property alias leaveDialog: leaveDialog

    // Every entry is looked at: a binding on it follows every change of the ticks.
    function _isSelectedCategory(id) {
        let found = false
        for (const entry of c.chosenCategories) {
            if (entry && entry.id === id)
                found = true
        }
        return found
    }
    function showDialogPrinterType() { connectionSheet.open() }
    function showDialogChoose() { roleSheet.open() }
    function _savePrinterSetting() {
        if (c.submitForm())
            Navigator.close("success")
    }
    function _handleBack() {
        if (!hasDevice) {
            Navigator.close()
            return
        }
        leaveDialog.open()
    }
    function chooseConnection(key) {
        const kind = key === "ble" ? "bluetooth" : key === "usb" ? "usb" : "network"
        c.onChange("typePrinter", kind)
        connectionSheet.close()
        // The sheet slides away before the search opens.
        discoveryDelay.restart()
    }
    function chooseRole(role) {
        c.chooseType(role)
        roleSheet.close()
    }

    Component.onCompleted: c.getProductCategory()

    Timer {
        id: discoveryDelay
        interval: 1000
        // Not once the form has been left in the meantime.
        onTriggered: if (Navigator.currentName === "/printer_create_view") Navigator.go("/printer_discovery")
    }

    AppBarModule {
        id: bar
        objectName: "printerFormAppBar"
        z: 1
        width: parent.width
        title: Tr.t(form.c.idSettingPrint === "" ? "add_printer" : "edit_printer")
        onBackPressed: form._handleBack()
    }

    Flickable {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        contentHeight: content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ContainerWidget {
            width: body.width
            height: content.implicitHeight + 32
            ColumnLayout {
                id: content
                y: 16
                width: parent.width
                spacing: 8

                // No device yet: the row that opens the connection-kind sheet.
                Rectangle {
                    id: noDeviceRow
                    objectName: "noDeviceRow"
                    visible: !form.hasDevice
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: 72
                    radius: 12
                    color: noDeviceTap.pressed ? Theme.lightGrey : Theme.canvas
                    PrinterGlyph {
                        id: noDeviceGlyph
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "print"
                        color: Theme.accent
                    }
                    Column {
                        anchors.left: noDeviceGlyph.right
                        anchors.leftMargin: 16
                        anchors.right: noDeviceArrow.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        CustomText { width: parent.width; text: Tr.t("printer"); size: 16; weight: Font.Bold; color: Theme.darkText }
                        CustomText { width: parent.width; text: Tr.t("no_printer_selected"); size: 13; color: Theme.secondaryText }
                    }
                    Icon {
                        id: noDeviceArrow
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow_right"
                        color: Theme.muted
                    }
                    MouseArea { id: noDeviceTap; anchors.fill: parent; onClicked: form.showDialogPrinterType() }
                }

                // A device chosen: its name field and address; the arrow opens the device search.
                Rectangle {
                    objectName: "deviceRow"
                    visible: form.hasDevice
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: deviceColumn.implicitHeight + 16
                    radius: 12
                    color: Theme.canvas
                    Column {
                        id: deviceColumn
                        y: 8
                        anchors.left: parent.left
                        anchors.right: deviceArrow.left
                        anchors.rightMargin: 8
                        InputFieldCustom {
                            id: nameField
                            objectName: "printerNameField"
                            width: parent.width
                            leftPadding: 0; rightPadding: 0
                            outlined: false
                            fillColor: "transparent"
                            borderColor: "transparent"
                            hintText: Tr.t("printer_name")
                            text: form.c.nameText
                            onChanged: (t) => form.c.nameText = t
                        }
                        CustomText {
                            objectName: "deviceAddress"
                            x: 16
                            width: parent.width - 16
                            bottomPadding: 8
                            text: form.c.selectedPrinter.ip || ""
                            size: 12
                            color: Theme.secondaryText
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                    }
                    Item {
                        id: deviceArrow
                        objectName: "deviceSearchArrow"
                        anchors.right: parent.right
                        width: 56
                        height: parent.height
                        Icon { anchors.centerIn: parent; name: "arrow_right"; color: Theme.accent }
                        MouseArea { anchors.fill: parent; onClicked: Navigator.go("/printer_discovery") }
                    }
                }

                // The role, as stored (not translated), while a device is chosen.
                Rectangle {
                    objectName: "roleRow"
                    visible: form.hasDevice
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: 56
                    radius: 12
                    color: roleTap.pressed ? Theme.lightGrey : Theme.canvas
                    PrinterGlyph {
                        id: roleGlyph
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "print"
                        color: Theme.accent
                    }
                    CustomText {
                        objectName: "roleText"
                        anchors.left: roleGlyph.right
                        anchors.leftMargin: 16
                        anchors.right: roleArrow.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: form.c.choosedType.toUpperCase()
                        size: 15
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                    Icon {
                        id: roleArrow
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow_down"
                        color: Theme.muted
                    }
                    MouseArea { id: roleTap; anchors.fill: parent; onClicked: form.showDialogChoose() }
                }

                // The paper size: the current one, expanded to every size the role prints on.
                Rectangle {
                    id: paperRow
                    objectName: "paperSizeRow"
                    property bool expanded: false
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: paperColumn.implicitHeight
                    radius: 12
                    color: Theme.canvas
                    opacity: form.c.choosedType === "" ? 0.5 : 1
                    Column {
                        id: paperColumn
                        width: parent.width
                        Item {
                            objectName: "paperSizeHeader"
                            width: parent.width
                            height: Math.max(64, paperTitles.implicitHeight + 20)
                            Column {
                                id: paperTitles
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: paperValue.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                CustomText { width: parent.width; text: Tr.t("paper_size"); size: 15; weight: Font.Bold; color: Theme.darkText }
                                CustomText { width: parent.width; text: Tr.t("select_paper_size"); size: 12; color: Theme.secondaryText }
                            }
                            CustomText {
                                id: paperValue
                                objectName: "paperSizeValue"
                                anchors.right: paperArrow.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: form.c.paperSize
                                size: 14
                                weight: Font.DemiBold
                                color: Theme.accent
                                wrapMode: Text.NoWrap
                            }
                            Icon {
                                id: paperArrow
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: "arrow_down"
                                color: Theme.muted
                                rotation: paperRow.expanded ? 180 : 0
                                Behavior on rotation { NumberAnimation { duration: 200 } }
                            }
                            MouseArea { anchors.fill: parent; onClicked: paperRow.expanded = !paperRow.expanded }
                        }
                        Repeater {
                            model: paperRow.expanded ? form.c.paperSizes : []
                            Rectangle {
                                id: sizeRow
                                required property string modelData
                                objectName: "paperSize " + modelData
                                width: paperColumn.width
                                height: 48
                                color: "transparent"
                                Rectangle { x: 16; width: parent.width - 32; height: 1; color: Theme.divider }
                                CustomText {
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: sizeRow.modelData
                                    size: 14
                                    color: Theme.darkText
                                }
                                Icon {
                                    objectName: "paperSizeTick"
                                    visible: sizeRow.modelData === form.c.paperSize
                                    anchors.right: parent.right
                                    anchors.rightMargin: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "check"
                                    color: Theme.accent
                                }
                                MouseArea { anchors.fill: parent; onClicked: form.c.setPaperSize(sizeRow.modelData) }
                            }
                        }
                    }
                }

                // The categories a kitchen printer prints: light blue when ticked.
                ColumnLayout {
                    objectName: "categorySection"
                    visible: form.kitchenRole
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 8
                    spacing: 12
                    CustomText {
                        Layout.fillWidth: true
                        text: "Kategori Produk"
                        size: 15
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: form.c.productCategories
                            Rectangle {
                                id: chip
                                required property var modelData
                                readonly property bool ticked: form._isSelectedCategory(modelData.id)
                                objectName: "categoryChip " + modelData.name
                                width: chipText.implicitWidth + 28
                                height: 36
                                radius: 18
                                color: ticked ? "#EBF5FB" : Theme.lightGrey
                                CustomText {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: chip.modelData.name
                                    size: 14
                                    weight: Font.DemiBold
                                    color: chip.ticked ? Theme.accent : Theme.secondaryText
                                    wrapMode: Text.NoWrap
                                }
                                MouseArea { anchors.fill: parent; onClicked: form.c.toggleCategory(chip.modelData) }
                            }
                        }
                    }
                }
            }
        }
    }

    BottomButton {
        id: bottomBar
        objectName: "printerFormBottom"
        anchors.bottom: parent.bottom
        width: parent.width
        hasCancelAction: true
        saveText: Tr.t("next")
        showSave: form.showNext
        onCancel: form._handleBack()
        onSave: form._savePrinterSetting()
    }

    DraggableSheet {
        id: connectionSheet
        objectName: "connectionSheet"
        title: Tr.t("select_printer_connection")
        initialSize: form.portrait ? 0.4 : 0.6
        ChooseTypePrinterConnection {
            width: parent ? parent.width : 0
            onChoose: (key) => form.chooseConnection(key)
        }
    }

    DraggableSheet {
        id: roleSheet
        objectName: "roleSheet"
        title: Tr.t("select_type_printer")
        ChooseTypePrinter {
            width: parent ? parent.width : 0
            showLabel: !form.hasDevice
            onChoose: (role) => form.chooseRole(role)
        }
    }

    ModalAlertGlobal {
        id: leaveDialog
        objectName: "leaveDialog"
        title: Tr.t("confirm_unsaved")
        message: Tr.t("confirm_navigation")
        cancelText: Tr.t("leave_page")
        confirmText: Tr.t("stay_on_page")
        onCancel: {
            const ctl = form.c
            close()
            Navigator.close()
            ctl.clearData()
        }
        onConfirm: close()
    }
}
