import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// One information row of the product detail: a title above its value. A value that is a web
// address is drawn in link colour and opens with the system when tapped.
Column {
    id: root
    property string title: ""
    property string value: ""
    property real titleSize: 14
    property real valueSize: 14
    property color titleColor: Theme.darkText
    property color valueColor: Theme.secondaryText
    readonly property bool isUrl: ProductDetailRules.isUrl(value)

    spacing: 4

    CustomText {
        objectName: "expandedTitle"
        width: root.width
        text: root.title
        size: root.titleSize
        color: root.titleColor
        weight: Font.DemiBold
    }
    CustomText {
        objectName: "expandedValue"
        width: root.width
        text: root.value
        size: root.valueSize
        color: root.isUrl ? Theme.accent : root.valueColor
        decoration: root.isUrl ? CustomText.Underline : CustomText.None
        MouseArea {
            objectName: "expandedLink"
            anchors.fill: parent
            enabled: root.isUrl
            cursorShape: root.isUrl ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: ProductDetailRules.openLink(root.value)
        }
    }
}
