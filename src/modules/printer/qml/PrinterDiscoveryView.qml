import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Printer

// "/printer_discovery": the devices a search of the chosen kind finds; choose one, connect it,
// print the test page and go back to the form with "done". Network printers are typed, on the
// desktop systems (Windows and Linux) only.
Rectangle {
    id: page
    objectName: "printerDiscoveryView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: PrinterScreens.controller()
    readonly property string os: Device.os
    readonly property bool isAndroid: os === "android"
    readonly property bool isWindows: os === "windows"
    readonly property bool showSwitches: c.connectionKind === "bluetooth" && isAndroid
    readonly property bool showTypedEntry: c.connectionKind === "network" && (isWindows || os === "linux")
    readonly property var chosen: c.selectedPrinter
    readonly property bool hasChosen: c.hasSelectedPrinter

    // The row is the chosen device: by name for a USB row on Windows, else by vendor id, or by address.
    function isChosen(device) {
        if (!hasChosen)
            return false
        const byVendor = device.type_printer === "usb" && isWindows
            ? device.name_printer === chosen.name_printer
            : device.vendor_id !== "" && device.vendor_id === chosen.vendor_id
        return byVendor || (device.ip !== "" && device.ip === chosen.ip)
    }
    function canTestPrint(device) { return hasChosen && device.ip === chosen.ip && c.isConnected }
    function showAddress() { return !isWindows && !(isAndroid && c.connectionKind === "usb") }
    function typedTestPrint() {
        if (ipField.text !== "")
            c.startSetIpAddress(ipField.text)
        PrinterScreens.testPrint()
    }

    // The search starts as the body first shows, even when the form's sheet started one just before.
    Component.onCompleted: c.scan()
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        objectName: "discoveryAppBar"
        z: 1
        width: parent.width
        title: Tr.t("select_printer")
        onBackPressed: Navigator.close()
        actions: [
            Rectangle {
                objectName: "discoveryRescan"
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: "#EBF5FB"
                Icon { anchors.centerIn: parent; name: "sync"; size: 20; color: Theme.accent }
                MouseArea { anchors.fill: parent; onClicked: page.c.scan() }
            }
        ]
    }

    Flickable {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: doneBar.visible ? doneBar.top : parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight + 24
        clip: true

        ContainerWidget {
            width: body.width
            height: content.implicitHeight + 24
            ColumnLayout {
                id: content
                width: parent.width
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 0
                    ButtonCustom {
                        objectName: "connectButton"
                        Layout.preferredWidth: 1
                        text: Tr.t("connect")
                        enabled: page.hasChosen && !page.c.isConnected
                        leftPadding: 16; rightPadding: 8
                        onClicked: page.c.startConnectDevice()
                    }
                    ButtonCustom {
                        objectName: "disconnectButton"
                        Layout.preferredWidth: 1
                        text: Tr.t("disconnect")
                        enabled: page.c.isConnected
                        leftPadding: 8; rightPadding: 16
                        onClicked: page.c.startDisconnect()
                    }
                }

                Repeater {
                    model: page.showSwitches ? [
                        { key: "bleLowEnergy", label: "This device supports ble (low energy)", on: page.c.bleMode },
                        { key: "reconnect", label: "reconnect", on: page.c.reconnect } ] : []
                    RowLayout {
                        required property var modelData
                        objectName: "switch " + modelData.key
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        CustomText { Layout.fillWidth: true; text: parent.modelData.label; size: 15; color: Theme.darkText }
                        Switch {
                            objectName: "switchControl"
                            focusPolicy: Qt.NoFocus
                            checked: parent.modelData.on
                            onToggled: page.c.onChange(parent.modelData.key, checked)
                        }
                    }
                }

                Repeater {
                    objectName: "deviceRows"
                    model: page.c.devices
                    Rectangle {
                        id: deviceRow
                        required property var modelData
                        required property int index
                        readonly property bool ticked: page.isChosen(modelData)
                        readonly property bool testable: page.canTestPrint(modelData)
                        objectName: "deviceRow " + modelData.name_printer
                        Layout.fillWidth: true
                        implicitHeight: 64
                        color: "white"
                        MouseArea { anchors.fill: parent; onClicked: page.c.startSelectDevice(deviceRow.modelData) }
                        Item {
                            id: lead
                            x: 16
                            width: 28
                            height: parent.height
                            Icon {
                                objectName: "deviceTick"
                                visible: deviceRow.ticked
                                anchors.centerIn: parent
                                name: "check"
                                color: Theme.success
                            }
                        }
                        Column {
                            anchors.left: lead.right
                            anchors.leftMargin: 12
                            anchors.right: testButton.visible ? testButton.left : parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            CustomText {
                                width: parent.width
                                text: deviceRow.modelData.name_printer
                                size: 16
                                color: Theme.darkText
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                            CustomText {
                                objectName: "deviceAddress"
                                visible: page.showAddress()
                                width: parent.width
                                text: deviceRow.modelData.ip
                                size: 13
                                color: Theme.secondaryText
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                        }
                        ButtonCustom {
                            id: testButton
                            objectName: "rowTestPrint"
                            visible: deviceRow.testable
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            minWidth: 120
                            minHeight: 36
                            leftPadding: 0; rightPadding: 16; topPadding: 0; bottomPadding: 0
                            outlined: true
                            textColor: Theme.primary
                            text: "Print test ticket"
                            onClicked: PrinterScreens.testPrint()
                        }
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
                    }
                }

                // Network printers are not searched for: their address is typed.
                ColumnLayout {
                    objectName: "typedEntry"
                    visible: page.showTypedEntry
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    spacing: 6
                    CustomText { Layout.leftMargin: 16; text: "Ip Address"; size: 13; color: Theme.secondaryText }
                    InputFieldCustom {
                        id: ipField
                        objectName: "ipField"
                        Layout.fillWidth: true
                        leftPadding: 16; rightPadding: 16
                        hintText: "Ip Address"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        prefixIcon: Component { PrinterGlyph { name: "wifi"; color: Theme.hint; size: 20 } }
                        text: page.c.ipText
                        onChanged: (t) => { page.c.ipText = t; page.c.startSetIpAddress(t) }
                    }
                    CustomText { Layout.leftMargin: 16; text: "Port"; size: 13; color: Theme.secondaryText }
                    InputFieldCustom {
                        id: portField
                        objectName: "portField"
                        Layout.fillWidth: true
                        leftPadding: 16; rightPadding: 16
                        hintText: "Port"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        prefixIcon: Component { PrinterGlyph { name: "number"; color: Theme.hint; size: 20 } }
                        text: page.c.portText
                        onChanged: (t) => { page.c.portText = t; page.c.startSetPort(t) }
                    }
                    ButtonCustom {
                        objectName: "typedTestPrint"
                        Layout.fillWidth: true
                        leftPadding: 16; rightPadding: 16; topPadding: 0; bottomPadding: 0
                        minHeight: 48
                        outlined: true
                        textColor: Theme.primary
                        text: "Print test ticket"
                        onClicked: page.typedTestPrint()
                    }
                }
            }
        }
    }

    SingleBottomButton {
        id: doneBar
        objectName: "doneBar"
        visible: page.c.isConnected
        anchors.bottom: parent.bottom
        width: parent.width
        text: Tr.t("done")
        onPressed: Navigator.close()
    }
}
