import QtQuick
import NeltoPos.Ui

// One row of a reference picker: its title, a check mark in the primary colour when it is the
// chosen one, and a tap.
Rectangle {
    id: row
    property string title: ""
    property bool marked: false
    signal tapped()

    objectName: "referenceRow " + title
    width: parent ? parent.width : 0
    implicitHeight: 56
    color: tap.pressed ? Theme.canvas : "white"
    CustomText {
        x: 20
        width: parent.width - 76
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        color: Theme.darkText
        size: 16
        maxLines: 1
        elide: Text.ElideRight
    }
    Icon {
        objectName: "referenceMark"
        visible: row.marked
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        name: "check"
        color: Theme.primary
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: row.tapped() }
}
