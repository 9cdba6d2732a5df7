import QtQuick
import NeltoPos.Ui

// A shortcut: a round coloured icon with its label under it.
Item {
    id: root
    property string icon: ""
    property color fill: Theme.accent
    property string label: ""
    signal clicked()
    implicitWidth: 96
    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: area.pressed ? Theme.lightGrey : "white"
    }
    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 8
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            radius: 22
            color: root.fill
            Icon { anchors.centerIn: parent; name: root.icon; size: 22; color: "white" }
        }
        CustomText {
            width: parent.width
            text: root.label
            textAlign: Text.AlignHCenter
            color: Theme.darkText
            size: 12
            weight: Font.DemiBold
            maxLines: 2
            elide: Text.ElideRight
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.clicked() }
}
