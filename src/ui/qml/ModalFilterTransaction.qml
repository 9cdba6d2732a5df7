import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The filter card of the transaction lists: transaction date and status, reset, cancel, apply.
// It closes itself on every button and on a tap outside the card.
Popup {
    id: sheet
    property string dateText: ""
    property string statusText: ""
    property date selectedDate: new Date()
    signal dateSelected(date date)
    signal statusPressed()
    signal reset()
    signal apply()

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    padding: 0
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Item {
        MouseArea { anchors.fill: parent; onClicked: sheet.close() }
        Rectangle {
            objectName: "filterCard"
            anchors.centerIn: parent
            width: Math.min(800, parent.width - 60)
            height: Math.min(640, parent.height - 100, card.implicitHeight + 48)
            radius: 20
            color: "white"
            MouseArea { anchors.fill: parent }
            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: 24
                spacing: 10
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    CustomText { anchors.centerIn: parent; text: Tr.t("filter_transaction"); size: 20; weight: Font.Bold; color: Theme.darkText }
                    Icon {
                        objectName: "filterClose"
                        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                        name: "close"; color: Theme.darkText
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.close() }
                    }
                }
                CustomText { text: Tr.t("transaction_date"); size: 14; weight: Font.DemiBold; color: Theme.darkText }
                InputFieldCustom {
                    objectName: "filterDate"
                    Layout.fillWidth: true
                    leftPadding: 0; rightPadding: 0
                    readOnly: true
                    text: sheet.dateText
                    hintText: Tr.t("select_date")
                    suffixIcon: Component { Icon { name: "calendar"; color: Theme.darkText } }
                    onTapped: { datePicker.selectedDate = sheet.selectedDate; datePicker.open() }
                }
                CustomText { text: Tr.t("transaction_status"); size: 14; weight: Font.DemiBold; color: Theme.darkText }
                InputFieldCustom {
                    objectName: "filterStatus"
                    Layout.fillWidth: true
                    leftPadding: 0; rightPadding: 0
                    readOnly: true
                    text: sheet.statusText
                    hintText: Tr.t("select_transaction_status")
                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                    onTapped: sheet.statusPressed()
                }
                Item { Layout.fillHeight: true; Layout.preferredHeight: 12 }
                GridLayout {
                    Layout.fillWidth: true
                    columns: Device.isTablet ? 4 : 1
                    columnSpacing: 12
                    rowSpacing: 12
                    ButtonCustom {
                        objectName: "filterReset"
                        Layout.maximumWidth: Device.isTablet ? 200 : 100000
                        text: Tr.t("reset"); outlined: true; borderColor: Theme.danger; textColor: Theme.danger
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48
                        onClicked: { sheet.close(); sheet.reset() }
                    }
                    Item { visible: Device.isTablet; Layout.fillWidth: true }
                    ButtonCustom {
                        objectName: "filterCancel"
                        Layout.maximumWidth: Device.isTablet ? 200 : 100000
                        text: Tr.t("cancel"); outlined: true; borderColor: Theme.accent; textColor: Theme.accent
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48
                        onClicked: sheet.close()
                    }
                    ButtonCustom {
                        objectName: "filterApply"
                        Layout.maximumWidth: Device.isTablet ? 200 : 100000
                        text: Tr.t("apply_filter")
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48
                        onClicked: { sheet.close(); sheet.apply() }
                    }
                }
            }
        }
    }
    DatePickerPopup {
        id: datePicker
        onPicked: (d) => sheet.dateSelected(d)
    }
}
