import QtQuick
import NeltoPos.Ui

// A titled tile that expands to show its content on a rounded grey panel.
Rectangle {
    id: root
    property string title
    property color titleColor: Theme.accent
    property real titleSize: 14
    property int titleWeight: Font.ExtraBold
    property real tilePadding: 16
    property real childrenPadding: 16
    property color backgroundColor: "white"
    property color panelColor: Theme.canvas
    property bool initiallyExpanded: false
    property bool expanded: initiallyExpanded
    default property alias children_: panelBox.data
    signal expansionChanged(bool expanded)

    color: expanded ? backgroundColor : "transparent"
    implicitHeight: header.height + section.height
    implicitWidth: 320

    Item {
        id: header
        width: parent.width
        height: titleText.implicitHeight + 16 + 2 * 8
        CustomText {
            id: titleText
            x: root.tilePadding
            width: parent.width - 2 * root.tilePadding - 28
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: root.titleColor
            size: root.titleSize
            weight: root.titleWeight
        }
        Icon {
            anchors.right: parent.right; anchors.rightMargin: root.tilePadding
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_down"; color: root.titleColor
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea { anchors.fill: parent; onClicked: { root.expanded = !root.expanded; root.expansionChanged(root.expanded) } }
    }
    ExpandedSection {
        id: section
        anchors.top: header.bottom
        width: parent.width
        expand: root.expanded
        duration: 200
        Item {
            width: section.width
            height: panel.height + 2 * root.childrenPadding
            Rectangle {
                id: panel
                x: root.childrenPadding; y: root.childrenPadding
                width: parent.width - 2 * root.childrenPadding
                height: panelBox.childrenRect.height + 40
                radius: 12
                color: root.panelColor
                Column { id: panelBox; x: 20; y: 20; width: parent.width - 40 }
            }
        }
    }
}
