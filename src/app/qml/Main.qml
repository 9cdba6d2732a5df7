import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: root
    title: "NeltoVEMO"
    minimumWidth: 600
    minimumHeight: 600
    width: 1280
    height: 800
    // Shown by the shell: maximised on desktop systems.
    visible: false
    color: "#FFFFFF"
    font.family: "Mulish"

    // Only the "exit" button of the guard ends the program.
    onClosing: (close) => {
        close.accepted = false
        exitDialog.open()
    }

    Item {
        anchors.fill: parent
        Column {
            anchors.centerIn: parent
            spacing: 12
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "NeltoVEMO"
                font.pixelSize: 40
                font.weight: Font.Bold
                color: "#2D98DA"
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: true
            }
        }
    }

    Popup {
        id: exitDialog
        objectName: "exitDialog"
        modal: true
        closePolicy: Popup.NoAutoClose
        anchors.centerIn: Overlay.overlay
        width: 420
        padding: 24
        background: Rectangle { radius: 12; color: "#FFFFFF" }

        ColumnLayout {
            width: parent.width
            spacing: 20
            Text {
                Layout.fillWidth: true
                text: lang.language, lang.text("exit_confirmation")
                wrapMode: Text.WordWrap
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: "#394D6F"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Button {
                    objectName: "stayButton"
                    Layout.fillWidth: true
                    text: lang.language, lang.text("stay_on_page")
                    flat: true
                    onClicked: exitDialog.close()
                    contentItem: Text { text: parent.text; color: "#2D98DA"; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
                    background: Rectangle { radius: 8; border.color: "#2D98DA"; color: "transparent"; implicitHeight: 40 }
                }
                Button {
                    objectName: "exitButton"
                    Layout.fillWidth: true
                    text: lang.language, lang.text("exit")
                    onClicked: application.exitApplication()
                    contentItem: Text { text: parent.text; color: "#FFFFFF"; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
                    background: Rectangle { radius: 8; color: "#2D98DA"; implicitHeight: 40 }
                }
            }
        }
    }
}
