import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The question before an item of the product in the form is deleted, shown as a navigator dialog:
// delete starts the removal and closes the question without waiting for it.
Popup {
    id: popup
    objectName: "selectedItemDeleteDialog"
    property var controller: null
    property int index: -1
    property var item: ({})
    readonly property bool tabletLayout: Device.deviceType === "tablet"
    readonly property real sideMargin: tabletLayout ? 50 : 25
    readonly property real areaWidth: parent ? parent.width : 720

    // Not named confirm/cancel: the window's dialog host would answer (and close) on those.
    function pressConfirm() {
        const c = controller
        const at = index
        Navigator.close()
        if (c)
            c.startRemoveProductVariantsSelected(at)
    }
    function pressCancel() { Navigator.close() }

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
        title: Tr.t("delete") + " " + (popup.item.name || "")
        message: Tr.t("delete_confirmation")
        danger: true
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: popup.pressCancel()
        onConfirm: popup.pressConfirm()
    }
}
