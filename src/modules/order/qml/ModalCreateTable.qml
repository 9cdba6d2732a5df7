import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The create or edit sheet of a floor-plan table: its name, seats and "Bisa Digunakan". The form
// is the controller's; Save sends it for the sheet's row and column.
Popup {
    id: sheet
    objectName: "tableCreateSheet"
    property int row: 1
    property int column: 1
    readonly property var plan: Controllers.get("TableManagementController")

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(760, parent ? parent.width : 760)
    x: ((parent ? parent.width : width) - width) / 2
    y: (parent ? parent.height : 600) - height
    padding: 24
    topPadding: 28
    background: Rectangle { color: "white"; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }

    contentItem: ColumnLayout {
        spacing: 12
        TapHandler { onTapped: sheet.forceActiveFocus() }
        CustomText {
            Layout.fillWidth: true
            text: "Tambah Meja"
            size: 18
            weight: Font.Bold
            textAlign: Text.AlignHCenter
        }
        CustomText { text: "Nama Meja"; size: 14; weight: Font.DemiBold }
        InputFieldCustom {
            id: nameField
            objectName: "tableNameField"
            Layout.fillWidth: true
            hintText: "e.g Meja No 1"
            capitalizeWords: true
            text: sheet.plan ? sheet.plan.nameField : ""
            onChanged: (value) => { if (sheet.plan) sheet.plan.nameField = value }
            onSubmitted: seatField.forceActiveFocus()
        }
        CustomText { text: "Jumlah Kursi"; size: 14; weight: Font.DemiBold }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            InputFieldCustom {
                id: seatField
                objectName: "tableSeatField"
                Layout.fillWidth: true
                text: sheet.plan ? sheet.plan.seatField : "0"
                inputMethodHints: Qt.ImhDigitsOnly
                textAlign: TextInput.AlignRight
                onChanged: (value) => { if (sheet.plan) sheet.plan.seatField = value }
            }
            Rectangle {
                objectName: "tableSeatMinus"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 8
                color: "#EDEEF1"
                CustomText { anchors.centerIn: parent; text: "−"; size: 20; weight: Font.Bold }
                TapHandler { onTapped: sheet.plan.minusQuantity() }
            }
            Rectangle {
                objectName: "tableSeatPlus"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 8
                color: "#2D98DA"
                Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 20 }
                TapHandler { onTapped: sheet.plan.plusQuantity() }
            }
        }
        CheckBox {
            objectName: "tableActiveBox"
            text: "Bisa Digunakan"
            checked: sheet.plan ? sheet.plan.isActiveTable : true
            onToggled: sheet.plan.setActiveTable(checked)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Item { Layout.fillWidth: true }
            ButtonCustom {
                objectName: "tableCancel"
                minWidth: 140
                outlined: true
                text: Tr.t("cancel")
                onClicked: sheet.close()
            }
            ButtonCustom {
                objectName: "tableSave"
                minWidth: 140
                text: Tr.t("save")
                isLoading: sheet.plan ? sheet.plan.isSubmitting : false
                onClicked: {
                    if (sheet.plan && !sheet.plan.isSubmitting)
                        sheet.plan.startCreateTableRequest(sheet.row, sheet.column)
                }
            }
        }
    }
}
