import QtQuick
import NeltoPos.Ui

// The question before a table of the floor plan is deleted; deleting closes it and the option
// sheet beneath it, a failure leaves it open.
ModalAlertGlobal {
    id: dialog
    objectName: "tableDeleteDialog"
    property int slot: -1
    property string tableName: ""
    readonly property var plan: Controllers.get("TableManagementController")
    type: "danger"
    title: Tr.t("delete") + " " + tableName
    message: Tr.t("delete_confirmation")
    cancelText: Tr.t("cancel")
    confirmText: Tr.t("delete")
    isLoading: plan ? plan.isDeleting : false
    onCancel: close()
    onConfirm: {
        if (plan && !plan.isDeleting)
            plan.startDeleteTable(slot)
    }
}
