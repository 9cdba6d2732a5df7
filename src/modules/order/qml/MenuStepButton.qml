import QtQuick
import NeltoPos.Ui

// A round step button of the menu, drawing its plus or minus sign; grey while inactive.
Rectangle {
    id: button
    property real size: 40
    property bool minusSign: false
    property bool active: true
    signal clicked()
    width: size
    height: size
    radius: 6
    color: !active ? Theme.lightGrey : (tap.pressed ? Qt.darker(Theme.primary, 1.15) : Theme.primary)
    Rectangle { anchors.centerIn: parent; width: button.size * 0.4; height: 2.5; radius: 1; color: button.active ? "white" : Theme.muted }
    Rectangle {
        visible: !button.minusSign
        anchors.centerIn: parent
        width: 2.5; height: button.size * 0.4; radius: 1
        color: button.active ? "white" : Theme.muted
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: button.clicked() }
}
