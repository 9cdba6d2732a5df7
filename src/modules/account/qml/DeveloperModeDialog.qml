import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// "Mode Developer": where a developer signs in. The sign-in screen opens it behind the
// developer e-mail and code; each choice closes it.
Popup {
    id: popup
    // "PROD Token", "DEV" or "Kora", as the choices read.
    signal chosen(string choice)

    readonly property var choices: ["PROD Token", "DEV", "Kora"]

    modal: true
    anchors.centerIn: Overlay.overlay
    width: 280
    padding: 20
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    background: Rectangle { radius: 8; color: "white" }

    contentItem: Column {
        spacing: 6
        CustomText {
            objectName: "developerTitle"
            width: parent.width
            text: "Mode Developer"
            color: Theme.darkText
            size: 18
            weight: Font.Bold
            textAlign: Text.AlignHCenter
        }
        CustomText {
            width: parent.width
            bottomPadding: 8
            text: "Mau akses lewat mana?"
            color: Theme.secondaryText
            size: 14
            textAlign: Text.AlignHCenter
        }
        Repeater {
            model: popup.choices
            ButtonCustom {
                required property string modelData
                objectName: "developerChoice " + modelData
                width: parent.width
                leftPadding: 0
                rightPadding: 0
                topPadding: 4
                bottomPadding: 4
                minHeight: 48
                outlined: true
                borderColor: Theme.primary
                textColor: Theme.primary
                text: modelData
                onClicked: {
                    popup.close()
                    popup.chosen(modelData)
                }
            }
        }
    }
}
