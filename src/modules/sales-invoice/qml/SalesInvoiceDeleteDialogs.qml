import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// A sale's deletion: the confirmation; for a user without the delete right the forbidden alert
// and, above it, an administrator's sign-in that deletes once the administrator is accepted.
Item {
    id: dialogs
    property var controller: null
    property var sale: null
    readonly property string number: sale && sale.number ? sale.number : ""
    anchors.fill: parent
    readonly property alias confirmDialog: confirm
    readonly property alias forbiddenDialog: forbidden
    readonly property alias signInDialog: signIn

    function open() { confirm.open() }

    InvoiceDeleteCheck {
        id: check
        sale: dialogs.sale || ({})
        onDeleted: { signIn.close(); forbidden.close() }
        onRefused: signIn.close()
    }

    ModalAlertGlobal {
        id: confirm
        objectName: "deleteConfirm"
        type: "danger"
        title: Tr.t("delete") + " " + dialogs.number
        message: Tr.t("delete_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: close()
        onConfirm: {
            close()
            if (AccessRights.granted("sales.invoices.delete"))
                dialogs.controller.deleteSale(dialogs.sale)
            else
                forbidden.open()
        }
    }
    ModalAlertGlobal {
        id: forbidden
        objectName: "deleteForbidden"
        type: "danger"
        title: Tr.t("delete_forbidden_title") + " " + dialogs.number
        message: Tr.t("delete_forbidden_sub_title")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("login_as_admin")
        onCancel: close()
        onConfirm: signIn.open()
    }
    AdminDeleteSignIn {
        id: signIn
        controller: check
    }
}
