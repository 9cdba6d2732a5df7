import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The cashier sheet: the opening balance opens a shift; with isClose and an open shift the
// counted balance closes it. A view over the dashboard controller, which holds the shift, the
// typed balance and the submit.
ModalInput {
    id: sheet
    objectName: "modalCashierManagement"
    property bool isClose: false
    property var controller: Controllers.get("DashboardsController")
    readonly property bool closing: controller ? controller.isCashierOpen && isClose : false

    title: Tr.t(closing ? "input_final_balance" : "input_initial_balance")
    subtitle: Tr.t(closing ? "subtitle_final_balance" : "subtitle_starting_balance")
    titleButton: Tr.t(closing ? "save_final_balance" : "save_initial_balance")
    hintText: "Rp 0"
    formTextAlign: TextInput.AlignRight
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    isLoading: controller ? controller.isSubmittingCashier : false
    loadingColor: "white"
    inputFormatter: function (oldText, newText) { return controller ? controller.editCashAmount(oldText, newText) : newText }
    child: isClose ? closingPanel : null

    Component.onCompleted: {
        sheet.text = ""
        if (controller)
            controller.initCashierSheet(isClose)
    }
    onSubmit: {
        if (!controller)
            return
        if (!controller.submitCashier(isClose))
            sheet.validate()
    }
    // A pre-filled or emptied balance reaches the field.
    Connections {
        target: sheet.controller
        ignoreUnknownSignals: true
        function onModalCashierDashboard() {
            if (sheet.text !== sheet.controller.cashAmount)
                sheet.text = sheet.controller.cashAmount
        }
        function onCloseCashierSheet() { Navigator.close() }
    }
    // While the field has the focus, Enter belongs to it and not to the dashboard's start selling.
    Binding { target: sheet.controller; property: "cashFocus"; value: sheet.input.activeFocus; when: !!sheet.controller; restoreMode: Binding.RestoreNone }
    Component.onDestruction: if (sheet.controller) sheet.controller.cashFocus = false
    // Desktop systems: the field takes the focus once the sheet has settled.
    Timer { interval: 800; running: Device.desktopSystem; onTriggered: sheet.input.forceActiveFocus() }

    Component {
        id: closingPanel
        Item {
            implicitHeight: sheet.controller && sheet.controller.isLoadingCashier ? 72
                          : (sheet.closing ? panel.implicitHeight + 16 : 0)
            Spinner {
                visible: sheet.controller && sheet.controller.isLoadingCashier
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                color: Theme.primary
            }
            Rectangle {
                id: panel
                objectName: "cashierClosingPanel"
                visible: sheet.closing && !(sheet.controller && sheet.controller.isLoadingCashier)
                x: 32
                y: 16
                width: parent.width - 64
                implicitHeight: rows.implicitHeight + 32
                radius: 10
                color: "#F2F2F2"
                ColumnLayout {
                    id: rows
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    Repeater {
                        model: sheet.controller ? [
                            { label: "balance_details", value: "", bold: true },
                            { label: "initial_balance", value: sheet.controller.initialBalance, bold: false },
                            { label: "cash_sale", value: sheet.controller.cashSale, bold: false },
                            { label: "final_balance_system", value: sheet.controller.finalBalanceSystem, bold: true },
                            { label: "balance_difference", value: sheet.controller.balanceDifference, bold: true }
                        ] : []
                        RowLayout {
                            Layout.fillWidth: true
                            CustomText {
                                Layout.fillWidth: true
                                text: Tr.t(modelData.label)
                                wrapMode: Text.NoWrap
                                weight: modelData.bold ? Font.Bold : Font.Normal
                            }
                            CustomText {
                                objectName: "cashier_" + modelData.label
                                text: modelData.value
                                wrapMode: Text.NoWrap
                                weight: modelData.bold ? Font.Bold : Font.Normal
                            }
                        }
                    }
                    RowLayout {
                        objectName: "cashierUnsentRow"
                        visible: sheet.controller && sheet.controller.unsyncInvoiceNumbers.length > 0
                        Layout.fillWidth: true
                        Icon { name: "info"; color: Theme.primary }
                        CustomText {
                            Layout.fillWidth: true
                            text: Tr.t("transaction_not_posted_yet", [String(sheet.controller ? sheet.controller.unsyncInvoiceNumbers.length : 0)])
                            wrapMode: Text.WordWrap
                        }
                        TextButton {
                            objectName: "cashierPreview"
                            text: Tr.t("preview")
                            onClicked: sheet.controller.previewUnposted()
                        }
                    }
                }
            }
        }
    }
}
