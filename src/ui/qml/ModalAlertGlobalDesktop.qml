import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The confirmation dialog of the order screen: in the tablet layout Escape cancels and Enter
// confirms while it is fully visible, and on desktop systems in every layout (the card takes the
// keys). Back is refused; the caller closes it.
Popup {
    id: popup
    property string title
    property string message
    property string cancelText
    property string confirmText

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
        danger: false
        cancelText: popup.cancelText
        confirmText: popup.confirmText
        shortcuts: popup.opened && popup.tabletLayout
        onCancel: popup.cancel()
        onConfirm: popup.confirm()
    }
}
