import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The first download's progress: 280 by 280, closed only by "Background sync" or the download's end.
Item {
    id: root
    property string progressLine: ""
    signal backgroundSync()

    Rectangle { anchors.fill: parent; color: "#80000000" }
    MouseArea { anchors.fill: parent } // the barrier does not close it
    Rectangle {
        anchors.centerIn: parent
        width: 280
        height: 280
        radius: 12
        color: "white"
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 18
            CustomText {
                width: parent.width
                text: Tr.t("syncronize_progress_desc")
                weight: Font.Bold
                textAlign: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; width: 32; height: 32; running: true }
            CustomText { width: parent.width; text: root.progressLine; textAlign: Text.AlignHCenter; size: 13; color: Theme.secondaryText }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 40
                radius: 8
                color: Theme.accent
                CustomText { anchors.centerIn: parent; text: "Background sync"; color: "white"; weight: Font.Bold }
                MouseArea { anchors.fill: parent; onClicked: root.backgroundSync() }
            }
        }
    }
}
