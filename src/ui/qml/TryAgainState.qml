import QtQuick
import NeltoPos.Ui

// The placeholder of an empty list while the device is offline.
Item {
    id: root
    signal tryAgain()
    implicitHeight: column.implicitHeight + 20
    readonly property real textWidth: Math.max(0, Math.min(root.width - 40, 420))
    Column {
        id: column
        y: 20
        width: root.width
        Image {
            objectName: "offlinePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 96
            // Drawn in the accent blue it is tinted with.
            source: Qt.resolvedUrl("assets/images/ic_no_connection.png")
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Item { width: 1; height: 25 }
        // Long titles wrap on narrow lists instead of running past the edges.
        CustomText { width: root.textWidth; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("no_connection"); weight: Font.Bold; size: 16; textAlign: Text.AlignHCenter; color: Theme.darkText }
        Item { width: 1; height: 6 }
        CustomText { width: root.textWidth; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("no_connection_desc"); size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
        TextButton { objectName: "offlineTryAgain"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("try_again"); onClicked: root.tryAgain() }
    }
}
