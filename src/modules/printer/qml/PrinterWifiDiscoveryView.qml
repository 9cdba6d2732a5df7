import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Printer

// "/printer_wifi_discovery": the found-address list (nothing searches for network printers, so it
// stays empty) over the port field, or, while a stored printer is edited, the select button.
Rectangle {
    id: page
    objectName: "printerWifiDiscoveryView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: PrinterScreens.controller()

    function back() {
        if (c.idSettingPrint === "")
            c.clearData()
        Navigator.close()
    }
    function select() {
        c.chooseType(c.choosedType)
        Navigator.close()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }

    AppBarModule {
        id: bar
        z: 1
        width: parent.width
        title: Tr.t("select") + " " + Tr.t("printer")
        onBackPressed: page.back()
    }

    ContainerWidget {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Column {
                    objectName: "addressesEmpty"
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 8
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 160
                        height: 120
                        source: Qt.resolvedUrl("assets/images/empty_list_printer_blue.png")
                        fillMode: Image.PreserveAspectFit
                    }
                    CustomText { width: parent.width; textAlign: Text.AlignHCenter; text: Tr.t("printer_not_found"); size: 16; weight: Font.Bold; color: Theme.darkText }
                    CustomText { width: parent.width; textAlign: Text.AlignHCenter; text: Tr.t("sub_printer_not_found"); size: 14; color: Theme.secondaryText }
                }
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.lightGrey }
            InputFieldCustom {
                objectName: "searchPortField"
                visible: page.c.choosedIp === ""
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                leftPadding: 16; rightPadding: 16
                hintText: Tr.t("search") + " PORT"
                prefixIcon: Component { CustomText { text: "PORT: "; size: 14; color: Theme.darkText } }
                inputMethodHints: Qt.ImhDigitsOnly
                text: String(page.c.portNumber)
                // An emptied field keeps the last whole number.
                onChanged: (t) => { const n = parseInt(t.replace(/[^0-9]/g, ""), 10); if (!isNaN(n)) page.c.portNumber = n }
            }
            ButtonCustom {
                objectName: "selectPrinterButton"
                visible: page.c.choosedIp !== ""
                Layout.fillWidth: true
                leftPadding: 16; rightPadding: 16; topPadding: 12; bottomPadding: 12
                text: Tr.t("select") + " " + Tr.t("printer")
                onClicked: page.select()
            }
        }
    }
}
