import QtQuick
import NeltoPos.Ui

// A round search button for app-bar actions.
Rectangle {
    signal tapped()
    implicitWidth: 40
    implicitHeight: 40
    radius: 20
    color: area.pressed ? Theme.lightGrey : Theme.canvas
    Icon { anchors.centerIn: parent; name: "search"; size: 20; color: Theme.subtle }
    MouseArea { id: area; anchors.fill: parent; onClicked: parent.tapped() }
}
