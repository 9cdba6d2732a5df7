import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Promo

// The question before a promotion is deleted. Delete keeps it open, its button busy while the
// form controller deletes (which closes it); cancel closes it.
Popup {
    id: dialog
    objectName: "promoDeleteDialog"
    property var promo: ({})
    property string type: ""
    readonly property var form: PromoScreens.formController()
    readonly property bool busy: form ? form.isDeleting : false

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(720, (parent ? parent.width : 720) - (Device.isTablet ? 100 : 50))
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: AlertBody {
        keyDialog: dialog
        title: Tr.t("delete") + " " + (dialog.promo.name || "")
        message: Tr.t("delete_confirmation")
        danger: true
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        isLoading: dialog.busy
        showSpinner: true
        onCancel: if (!dialog.busy) Navigator.close()
        onConfirm: if (!dialog.busy) PromoScreens.controller().startConfirmDelete(dialog.promo, dialog.type)
    }
}
