import QtQuick
import NeltoPos.Ui

// A section of the promotion detail: a bold title that collapses and expands its children, open
// whenever the page is built.
Column {
    id: tile
    property string title
    property bool expanded: true
    default property alias content: body.data
    width: parent ? parent.width : 390
    spacing: 0

    Item {
        objectName: "sectionTitle " + tile.title
        width: tile.width
        height: heading.implicitHeight + 24
        CustomText {
            id: heading
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 68
            text: tile.title
            size: Device.isPhone ? 14 : 16
            color: Theme.darkText
            weight: Font.Bold
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_down"
            color: Theme.darkText
            rotation: tile.expanded ? 180 : 0
        }
        MouseArea { anchors.fill: parent; onClicked: tile.expanded = !tile.expanded }
    }
    Column {
        id: body
        objectName: "sectionBody " + tile.title
        x: 20
        width: tile.width - 40
        visible: tile.expanded
        spacing: 8
        bottomPadding: 12
    }
}
