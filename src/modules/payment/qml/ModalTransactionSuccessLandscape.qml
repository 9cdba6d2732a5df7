import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The sale-success dialog of desktop systems and tablets: the paid total, the change or the
// receivable, preview, print, print label and a new transaction; F8, F9 and Enter on desktop.
Popup {
    id: dialog
    objectName: "modalTransactionSuccessLandscape"
    property bool isReceivableSale: false
    property real totalPaid: 0
    property real shownAmount: 0
    property var sale: ({})
    property bool hasLabelPrinter: false
    readonly property var controller: Controllers.get("PaymentController")
    readonly property bool printing: controller ? controller.isPrinting : false
    readonly property bool desktop: Device.desktopSystem

    function money(amount) {
        return KitRules.money(Number(amount || 0), KitRules.symbol, KitRules.digits)
    }
    // Each action is announced, then handed to the checkout controller.
    signal previewPressed()
    signal printPressed(string role)
    signal newTransactionPressed(bool fromButton)
    function preview() { previewPressed(); if (controller) controller.successPreview(true) }
    function print(role) { printPressed(role); if (controller) controller.startPrinterRequest(role) }
    function newTransaction(fromButton) {
        newTransactionPressed(fromButton)
        if (controller) controller.successNewTransaction(true, fromButton)
    }

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(560, (parent ? parent.width : 560) - 48)
    background: Rectangle { radius: 12; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Item {
        implicitHeight: column.implicitHeight
        // A tap anywhere else on the card starts the new transaction.
        MouseArea {
            objectName: "successCard"
            anchors.fill: parent
            onClicked: dialog.newTransaction(false)
        }
        Column {
            id: column
            width: parent.width
            topPadding: 28
            Row {
                x: 28
                width: parent.width - 56
                spacing: 24
                Image {
                    objectName: "successCheck"
                    source: Qt.resolvedUrl("assets/images/success-check.png")
                    width: 96; height: 96
                    sourceSize: Qt.size(192, 192)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    width: parent.width - 120
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Column {
                        visible: dialog.totalPaid > -1
                        width: parent.width
                        CustomText { text: "Total " + Tr.t("payment"); size: 14; color: Theme.secondaryText }
                        CustomText {
                            objectName: "totalPaidText"
                            text: dialog.money(dialog.totalPaid)
                            size: 22; weight: Font.Bold; color: Theme.darkText
                        }
                    }
                    Column {
                        visible: dialog.shownAmount !== 0
                        width: parent.width
                        spacing: 6
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                        CustomText {
                            objectName: "shownAmountLabel"
                            text: dialog.isReceivableSale ? Tr.t("receivable") : Tr.t("change")
                            size: 14; color: Theme.secondaryText
                        }
                        CustomText {
                            objectName: "shownAmountText"
                            text: dialog.money(dialog.shownAmount)
                            size: 28; weight: Font.Bold
                            color: dialog.isReceivableSale ? Theme.danger : Theme.success
                        }
                    }
                }
            }
            Item { width: 1; height: 20 }
            Row {
                id: actions
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                SuccessAction {
                    objectName: "previewButton"
                    glyph: "document"
                    label: (dialog.desktop ? "F8 " : "") + Tr.t("preview")
                    onClicked: dialog.preview()
                }
                SuccessAction {
                    objectName: "printButton"
                    glyph: "printer"
                    label: dialog.desktop ? "F9 " + Tr.t("print") : ""
                    busy: dialog.printing
                    onClicked: dialog.print("cashier")
                }
                SuccessAction {
                    objectName: "printLabelButton"
                    visible: dialog.hasLabelPrinter
                    glyph: "label"
                    label: Tr.t("print_label")
                    busy: dialog.printing
                    onClicked: dialog.print("label")
                }
            }
            Item { width: 1; height: 20 }
            Rectangle {
                objectName: "newTransactionButton"
                x: 28
                width: parent.width - 56
                height: 48
                radius: 6
                color: Theme.accent
                CustomText {
                    anchors.centerIn: parent
                    text: (dialog.desktop ? "[Enter] " : "") + Tr.t("make_new_transaction")
                    size: 16; weight: Font.Bold; color: "white"
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.newTransaction(true) }
            }
            Item { width: 1; height: 24 }
        }
        KeyBoardShortcuts {
            objectName: "previewKey"
            anchors.fill: parent
            keySet: [Qt.Key_F8]
            onShortcut: if (dialog.desktop) dialog.preview()
        }
        KeyBoardShortcuts {
            objectName: "printKey"
            anchors.fill: parent
            keySet: [Qt.Key_F9]
            onShortcut: if (dialog.desktop) dialog.print("cashier")
        }
        KeyBoardShortcuts {
            objectName: "enterKey"
            anchors.fill: parent
            keySet: [Qt.Key_Return]
            onShortcut: if (dialog.desktop) dialog.newTransaction(true)
        }
        KeyBoardShortcuts {
            objectName: "keypadEnterKey"
            anchors.fill: parent
            keySet: [Qt.Key_Enter]
            onShortcut: if (dialog.desktop) dialog.newTransaction(true)
        }
    }
}
