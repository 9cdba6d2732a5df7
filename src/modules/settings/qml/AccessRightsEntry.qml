import QtQuick
import NeltoPos.Ui

// One entry of the user-management pages: its text, a chevron at the end and a divider under it.
Item {
    id: entry
    property string text
    signal tapped()

    width: parent ? parent.width : 0
    height: 64

    Rectangle { anchors.fill: parent; color: tap.pressed ? Theme.canvas : "white" }
    CustomText {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: chevron.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: entry.text
        color: Theme.darkText
        size: 16
        maxLines: 1
        elide: Text.ElideRight
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_right"
        color: Theme.darkText
        size: 20
    }
    Rectangle {
        objectName: "divider"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: entry.tapped()
    }
}
