import QtQuick
import NeltoPos.Ui

// The square check box of the checkout rows: shows `checked`, and a tap asks for the opposite
// through toggled(); the owner decides what it shows next.
Rectangle {
    id: box
    property bool checked: false
    signal toggled(bool on)
    width: 22
    height: 22
    radius: 4
    color: checked ? Theme.accent : "white"
    border.width: checked ? 0 : 2
    border.color: Theme.muted
    Icon {
        anchors.centerIn: parent
        visible: box.checked
        name: "check"
        color: "white"
        size: 16
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        onClicked: box.toggled(!box.checked)
    }
}
