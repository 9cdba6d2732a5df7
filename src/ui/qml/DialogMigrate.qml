import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The please-wait dialog shown while the server migrates the company's data (step current/last).
Popup {
    id: popup
    property int current: 0
    property int last: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: 280
    height: 280
    background: Rectangle { radius: 8; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    contentItem: Item {
        CustomText {
            id: message
            x: 20; y: 20
            width: parent.width - 40
            text: "Mohon tunggu, proses migrasi data sedang berlangsung."
            weight: Font.Bold
            size: 14
            textAlign: Text.AlignHCenter
            color: Theme.darkText
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            y: message.y + message.height + (steps.y - message.y - message.height - height) / 2
            width: 30; height: 30; lineWidth: 2
        }
        Row {
            id: steps
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            CustomText { objectName: "migrateCurrent"; text: String(popup.current); color: "#919598"; size: 12 }
            CustomText { objectName: "migrateLast"; text: "/" + popup.last; color: Theme.accent; size: 12 }
        }
    }
}
