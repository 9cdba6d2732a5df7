import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Accounting

// The question before an account is deleted. Delete starts the deletion and leaves the dialog
// to the controller, which closes it once the server answered; cancel closes it.
Popup {
    id: popup
    objectName: "accountDeleteDialog"
    property var account: ({})
    readonly property real areaWidth: parent ? parent.width : 720

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(720, areaWidth - 2 * (Device.deviceType === "tablet" ? 50 : 25))
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: AlertBody {
        keyDialog: popup
        title: Tr.t("delete") + " " + (popup.account.name || "")
        message: Tr.t("delete_confirmation")
        danger: true
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: Navigator.close()
        onConfirm: AccountScreens.accounts().startRemove(popup.account)
    }
}
