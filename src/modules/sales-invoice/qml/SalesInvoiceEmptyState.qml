import QtQuick
import NeltoPos.Ui

// The completed-sales list without a sale: the kit's empty picture with the list's own texts.
Column {
    id: root
    objectName: "invoiceEmptyState"
    property string text: ""
    signal tryAgain()
    spacing: 0
    topPadding: 20
    bottomPadding: 20
    readonly property real textWidth: Math.max(0, Math.min(width - 40, 420))

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 96
        source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Item { width: 1; height: 25 }
    CustomText {
        objectName: "emptyTitle"
        width: root.textWidth
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.t("empty_transactions")
        weight: Font.Bold
        size: 16
        textAlign: Text.AlignHCenter
        color: Theme.darkText
    }
    Item { width: 1; height: 6 }
    CustomText {
        objectName: "emptyText"
        width: root.textWidth
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        size: 14
        textAlign: Text.AlignHCenter
        color: Theme.secondaryText
    }
    TextButton {
        objectName: "emptyTryAgain"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.t("try_again")
        onClicked: root.tryAgain()
    }
}
