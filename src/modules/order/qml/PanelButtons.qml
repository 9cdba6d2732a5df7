import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The desktop order screen's function keys: two rows of four keys, F1 at the right over both.
// Each key is its button and its function key's shortcut at once.
Rectangle {
    id: panel
    objectName: "panelButtons"
    // The order screen's customer chooser.
    property var customerAction: null
    readonly property var orders: Controllers.get("OrdersController")
    readonly property var contacts: Controllers.get("ContactsController")
    readonly property bool empty: !orders || orders.lineCount === 0
    readonly property alias actions: bar
    readonly property alias supervisor: supervisor
    readonly property alias deleteDialog: deleteDialog
    readonly property alias clearDialog: clearDialog
    readonly property alias cancelDialog: cancelDialog
    readonly property alias discountAlert: discountDialogs.alert
    readonly property alias discountSignIn: discountDialogs.signIn
    readonly property string separator: " | "
    color: "white"
    // The frame divides the height: the keys take what they are given.
    implicitWidth: 0
    implicitHeight: 0

    function runCustomerAction() {
        if (typeof customerAction === "function")
            customerAction()
    }
    function openSplitBill() {
        Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/ShowMenuSplitBill.qml", { customerAction: panel.runCustomerAction })
    }
    function logoutPressed() {
        if (bar.asksCancelBeforeLogout())
            cancelDialog.open()
        else
            bar.logout()
    }

    PanelButtonsActions {
        id: bar
        onCustomerActionRequested: panel.runCustomerAction()
        onDiscountCheckRequested: panel.discountAlert.open()
        onSplitBillRequested: panel.openSplitBill()
    }
    SupervisorCheck {
        id: supervisor
        onSignInRequested: panel.discountSignIn.open()
        onApproved: {
            panel.discountSignIn.close()
            panel.discountAlert.close()
            bar.payApproved()
        }
        onRefused: panel.discountSignIn.close()
    }

    Component.onCompleted: bar.start()

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            columns: 4
            rowSpacing: 12
            columnSpacing: 12

            PanelKey {
                objectName: "keyF2"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F2
                text: "F2 " + Tr.t("select_customer")
                      + (panel.contacts && panel.contacts.choosedCustomer && panel.contacts.choosedCustomer.id
                         ? panel.separator + (panel.contacts.choosedCustomer.name || "") : "")
                onActivated: panel.runCustomerAction()
            }
            PanelKey {
                objectName: "keyF3"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F3
                text: "F3 " + Tr.t("product_list")
                onActivated: bar.goToProduct()
            }
            PanelKey {
                objectName: "keyF4"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F4
                grey: panel.empty
                text: "F4 Hold"
                onActivated: bar.hold()
            }
            PanelKey {
                objectName: "keyF5"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F5
                grey: panel.empty
                text: "F5 Void Item"
                onActivated: {
                    deleteDialog.title = Tr.t("delete") + " " + bar.currentProductName()
                    deleteDialog.open()
                }
            }
            PanelKey {
                objectName: "keyF6"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F6
                text: "F6 " + Tr.t("history")
                onActivated: bar.goToTransactionList()
            }
            PanelKey {
                objectName: "keyF7"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F7
                grey: panel.empty
                text: "F7 Clear All"
                onActivated: if (!panel.empty) clearDialog.open()
            }
            PanelKey {
                objectName: "keyF8"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F8
                text: "F8 Logout POS"
                onActivated: panel.logoutPressed()
            }
            PanelKey {
                objectName: "keyF9"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F9
                text: panel.orders && panel.orders.isCashierOpen
                      ? "F9 " + Tr.t("close_cashier") + panel.separator + panel.orders.userName
                      : "F9 " + Tr.t("open_cashier")
                onActivated: bar.cashier()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 8
            PanelKey {
                objectName: "keyF1"
                Layout.fillWidth: true
                Layout.fillHeight: true
                functionKey: Qt.Key_F1
                filled: true
                grey: panel.empty
                text: "F1 " + Tr.t("pay")
                onActivated: bar.pay()
            }
            PanelKey {
                objectName: "splitBillKey"
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                grey: panel.empty
                fontSize: 13
                text: Tr.t("split_bill")
                onActivated: if (!panel.empty) bar.startIsItemsExist("split")
            }
        }
    }

    ModalAlertGlobalDesktop {
        id: deleteDialog
        objectName: "voidItemDialog"
        message: Tr.t("delete_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: close()
        onConfirm: {
            close()
            bar.voidItem()
        }
    }
    ModalAlertGlobalDesktop {
        id: clearDialog
        objectName: "clearAllDialog"
        title: "Clear All"
        message: Tr.t("cancel_transaction_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("clear")
        onCancel: close()
        onConfirm: {
            bar.clearAll()
            close()
        }
    }
    ModalAlertGlobalDesktop {
        id: cancelDialog
        objectName: "logoutCancelDialog"
        title: Tr.t("cancel_transaction")
        message: Tr.t("cancel_transaction_confirmation")
        cancelText: Tr.t("cancel_leave_button")
        confirmText: Tr.t("confirm_leave_button")
        onCancel: close()
        onConfirm: {
            close()
            bar.cancelThenLogout()
        }
    }
    // The request stays under the sign-in; the sign-in closed without approval shows it again.
    SupervisorDialogs {
        id: discountDialogs
        check: supervisor
        messageKey: "edit_discount_verification"
        onSignInClosed: supervisor.cancel()
    }
}
