import QtQuick
import NeltoPos.Ui

// The placeholder of an empty list while the device is offline.
Item {
    id: root
    signal tryAgain()
    implicitHeight: column.implicitHeight + 20
    Column {
        id: column
        y: 20
        width: root.width
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "no_connection"; size: 86; strokeWidth: 1.2; color: Theme.accent }
        Item { width: 1; height: 25 }
        CustomText { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("no_connection"); weight: Font.Bold; size: 16; color: Theme.darkText }
        Item { width: 1; height: 6 }
        CustomText { width: Math.min(root.width - 40, 420); anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("no_connection_desc"); size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
        TextButton { objectName: "offlineTryAgain"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("try_again"); onClicked: root.tryAgain() }
    }
}
