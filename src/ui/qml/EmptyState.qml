import QtQuick
import NeltoPos.Ui

// The placeholder of an empty list: the empty-box picture, the texts and a try-again button.
Flickable {
    id: root
    signal tryAgain()
    // The line under the title: what the list would hold (products unless the list says).
    property string hint: Tr.t("please_click_add_product")
    contentHeight: column.implicitHeight + 20
    implicitHeight: column.implicitHeight + 20
    readonly property real textWidth: Math.max(0, Math.min(root.width - 40, 420))
    Column {
        id: column
        y: 20
        width: root.width
        spacing: 0
        Image {
            objectName: "emptyPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 96
            source: Qt.resolvedUrl("assets/images/empty_data.png")
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Item { width: 1; height: 25 }
        CustomText { width: root.textWidth; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("empty_data"); weight: Font.Bold; size: 16; textAlign: Text.AlignHCenter; color: Theme.darkText }
        Item { width: 1; height: 6 }
        CustomText { width: root.textWidth; anchors.horizontalCenter: parent.horizontalCenter; objectName: "emptyHint"; text: root.hint; size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
        TextButton { objectName: "emptyTryAgain"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("try_again"); onClicked: root.tryAgain() }
    }
}
