import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The question before a customer is deleted. Delete keeps the dialog open, its button busy,
// until the controller closes it with the server's answer; cancel closes it.
ModalAlertGlobal {
    id: dialog
    objectName: "contactDeleteDialog"
    property var contact: ({})
    property bool busy: false

    type: "danger"
    title: Tr.t("delete") + " " + (contact.name || "")
    message: Tr.t("delete_confirmation")
    cancelText: Tr.t("cancel")
    confirmText: Tr.t("delete")
    isLoading: busy
    onCancel: if (!busy) Navigator.close()
    onConfirm: {
        if (busy)
            return
        busy = true
        ContactScreens.contacts().startRemove(contact)
    }
}
