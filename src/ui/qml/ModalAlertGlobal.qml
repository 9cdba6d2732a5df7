import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The confirmation dialog: open() it; the caller closes it in onCancel/onConfirm. Back is refused.
Popup {
    id: popup
    property string title
    property string message
    // "danger" turns the heading (and, stacked, the buttons) red.
    property string type: ""
    property string cancelText
    property string confirmText
    property bool isLoading: false

    signal cancel()
    signal confirm()

    readonly property bool tabletLayout: Device.deviceType === "tablet"
    readonly property real sideMargin: tabletLayout ? 50 : 25
    readonly property real areaWidth: parent ? parent.width : 720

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
        title: popup.title
        message: popup.message
        danger: popup.type === "danger"
        cancelText: popup.cancelText
        confirmText: popup.confirmText
        isLoading: popup.isLoading
        showSpinner: true
        onCancel: popup.cancel()
        onConfirm: popup.confirm()
    }
}
