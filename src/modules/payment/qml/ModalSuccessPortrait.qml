import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The sale-success dialog of phones: the paid total, the change or the receivable (a receivable
// shows with its minus sign), preview, print and a new transaction. No keys, no label print.
Popup {
    id: dialog
    objectName: "modalSuccessPortrait"
    property bool isReceivableSale: false
    property real totalPaid: 0
    property real shownAmount: 0
    property var sale: ({})
    readonly property var controller: Controllers.get("PaymentController")
    readonly property bool printing: controller ? controller.isPrinting : false

    signal previewPressed()
    signal printPressed(string role)
    signal newTransactionPressed(bool fromButton)
    function preview() { previewPressed(); if (controller) controller.successPreview(false) }
    function print(role) { printPressed(role); if (controller) controller.startPrinterRequest(role) }
    function newTransaction(fromButton) {
        newTransactionPressed(fromButton)
        if (controller) controller.successNewTransaction(false, fromButton)
    }

    function money(amount) {
        const value = Number(amount || 0)
        const text = KitRules.money(Math.abs(value), KitRules.symbol, KitRules.digits)
        return value < 0 ? "-" + text : text
    }

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(340, (parent ? parent.width : 340) - 32)
    background: Rectangle { radius: 12; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Item {
        implicitHeight: column.implicitHeight
        MouseArea {
            objectName: "successCard"
            anchors.fill: parent
            onClicked: dialog.newTransaction(false)
        }
        Column {
            id: column
            width: parent.width
            topPadding: 20
            spacing: 8
            CustomText {
                width: parent.width
                text: Tr.t("success")
                textAlign: Text.AlignHCenter
                size: 18; weight: Font.Bold; color: Theme.darkText
            }
            Image {
                objectName: "successCheck"
                anchors.horizontalCenter: parent.horizontalCenter
                source: Qt.resolvedUrl("assets/images/success-check.png")
                width: 88; height: 88
                sourceSize: Qt.size(176, 176)
            }
            Column {
                visible: dialog.totalPaid !== 0
                width: parent.width
                CustomText {
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: "Total " + Tr.t("payment"); size: 14; color: Theme.secondaryText
                }
                CustomText {
                    objectName: "totalPaidText"
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: dialog.money(dialog.totalPaid)
                    size: 20; weight: Font.Bold; color: Theme.darkText
                }
            }
            Column {
                visible: dialog.shownAmount !== 0
                width: parent.width
                CustomText {
                    objectName: "shownAmountLabel"
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: dialog.isReceivableSale ? Tr.t("receivable") : Tr.t("change")
                    size: 14; color: Theme.secondaryText
                }
                CustomText {
                    objectName: "shownAmountText"
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: dialog.money(dialog.shownAmount)
                    size: 24; weight: Font.Bold
                    color: dialog.isReceivableSale ? Theme.danger : Theme.success
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                SuccessAction {
                    objectName: "previewButton"
                    glyph: "document"
                    label: Tr.t("preview")
                    onClicked: dialog.preview()
                }
                SuccessAction {
                    objectName: "printButton"
                    glyph: "printer"
                    label: Tr.t("print")
                    busy: dialog.printing
                    onClicked: dialog.print("cashier")
                }
            }
            Rectangle {
                objectName: "newTransactionButton"
                x: 20
                width: parent.width - 40
                height: 46
                radius: 6
                color: Theme.accent
                CustomText {
                    anchors.centerIn: parent
                    text: Tr.t("make_new_transaction")
                    size: 15; weight: Font.Bold; color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.newTransaction(true)
                }
            }
            Item { width: 1; height: 12 }
        }
    }
}
