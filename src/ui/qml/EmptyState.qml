import QtQuick
import NeltoPos.Ui

// The placeholder of an empty list ("assets/images/empty_data.png" when shipped).
Flickable {
    id: root
    signal tryAgain()
    contentHeight: column.implicitHeight + 20
    implicitHeight: column.implicitHeight + 20
    Column {
        id: column
        y: 20
        width: root.width
        spacing: 0
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "empty"; size: 86; strokeWidth: 1.2; color: Theme.muted }
        Item { width: 1; height: 25 }
        CustomText { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("empty_data"); weight: Font.Bold; size: 16; color: Theme.darkText }
        Item { width: 1; height: 6 }
        CustomText { width: Math.min(root.width - 40, 420); anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("please_click_add_product"); size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
        TextButton { objectName: "emptyTryAgain"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("try_again"); onClicked: root.tryAgain() }
    }
}
