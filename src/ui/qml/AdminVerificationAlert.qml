import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The alert before an administrator's sign-in, over a controller that runs the check (checkout's
// or a supervisor check): Cancel closes it; Verify asks the controller for the sign-in dialog,
// and the alert stays until the check unlocks the guarded edit or it is cancelled. Its buttons
// answer nothing themselves (the route stays open under the dialog).
Popup {
    id: popup
    property var controller: null
    property string title
    property string message
    property string cancelText
    property string confirmText

    readonly property real areaWidth: parent ? parent.width : 720
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(520, areaWidth - 50)
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: AlertBody {
        objectName: "adminAlert"
        title: popup.title
        message: popup.message
        cancelText: popup.cancelText
        confirmText: popup.confirmText
        onCancel: popup.close()
        onConfirm: popup.controller.temporaryLogin()
    }
}
