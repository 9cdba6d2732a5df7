import QtQuick
import NeltoPos.Ui

// A round coloured button with a white line icon.
Rectangle {
    id: root
    property string icon: ""
    property color fill: Theme.accent
    property color iconColor: "white"
    property real iconSize: 20
    signal clicked()
    width: 40
    height: 40
    radius: width / 2
    color: area.pressed ? Qt.darker(fill, 1.15) : fill
    Icon { anchors.centerIn: parent; name: root.icon; size: root.iconSize; color: root.iconColor }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.clicked() }
}
