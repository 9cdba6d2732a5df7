import QtQuick
import NeltoPos.Ui

// The round settings button of the transaction bar.
Rectangle {
    signal clicked()
    implicitWidth: 36
    implicitHeight: 36
    radius: 18
    color: Theme.pillBlue
    Icon { anchors.centerIn: parent; size: 20; name: "settings"; color: Theme.accent }
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
}
