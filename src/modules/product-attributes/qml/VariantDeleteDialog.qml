import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The question before a variant type is deleted, shown as a navigator dialog. It stays open while
// the deletion runs: the controller closes it once the server answered (a refusal too); cancel
// closes it at once.
Popup {
    id: popup
    objectName: "variantDeleteDialog"
    property var controller: null
    // The type as its JSON map.
    property var type: ({})
    readonly property bool busy: controller ? controller.isDeleting : false
    readonly property bool tabletLayout: Device.deviceType === "tablet"
    readonly property real sideMargin: tabletLayout ? 50 : 25
    readonly property real areaWidth: parent ? parent.width : 720

    // Not named confirm/cancel: the window's dialog host would answer (and close) on those.
    function pressConfirm() {
        if (!busy && controller)
            controller.startDelete(type)
    }
    function pressCancel() {
        if (!busy)
            Navigator.close()
    }

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    topMargin: 70
    bottomMargin: 70
    width: Math.min(720, areaWidth - 2 * sideMargin)
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: AlertBody {
        keyDialog: popup
        title: Tr.t("delete") + " " + (popup.type.name || "")
        message: Tr.t("delete_confirmation")
        danger: true
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        isLoading: popup.busy
        showSpinner: true
        onCancel: popup.pressCancel()
        onConfirm: popup.pressConfirm()
    }
}
