import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Product

// The speed-dial add button: the main button turns into a tilted cross and its actions rise
// above it over 200 ms, each a label beside a round button; the first action sits nearest the
// main button. Fills its parent: while open the dim layer covers it, and a tap there closes it.
Item {
    id: root
    // The actions: {label, icon, action} (action: a function run when its round button is tapped).
    property var actions: []
    property bool open: false
    // How far the button is pushed down (the screen slides it out of sight while a list scrolls).
    property real slideOffset: 0
    // 0 closed, 1 open; the turn, the shift and the dimming follow it.
    property real progress: 0
    readonly property real turn: progress * 2.35
    readonly property real shift: 44 + (-14 - 44) * (1 - Math.pow(1 - progress, 3))
    readonly property real margin: 16

    signal actionRun(int index)

    function toggle() {
        open = !open
        anim.stop()
        anim.to = open ? 1 : 0
        anim.duration = 200 * Math.abs(anim.to - progress)
        anim.start()
    }
    function run(index) {
        const entry = actions[index]
        if (entry && typeof entry.action === "function")
            entry.action()
        actionRun(index)
        if (open)
            toggle()
    }

    NumberAnimation { id: anim; target: root; property: "progress" }

    BackgroundOverlay {
        objectName: "fabOverlay"
        visible: root.open
        x: 0
        y: 0
        width: root.width + root.margin
        height: root.height + root.margin
        value: root.progress
        MouseArea { anchors.fill: parent; onClicked: if (root.open) root.toggle() }
    }

    Item {
        id: dial
        anchors.right: parent.right
        anchors.rightMargin: root.margin
        y: root.height - root.margin - main.height + root.slideOffset
        width: 56
        height: 56

        Repeater {
            model: root.actions
            delegate: Row {
                required property var modelData
                required property int index
                // Counted from 1 for the action nearest the main button.
                readonly property int position: index + 1
                objectName: "fabAction_" + index
                anchors.right: parent.right
                anchors.rightMargin: 6
                layoutDirection: Qt.RightToLeft
                spacing: 12
                y: -position * 44 + root.shift * position
                visible: root.progress > 0
                z: -1
                Rectangle {
                    objectName: "fabActionButton"
                    width: 44
                    height: 44
                    radius: 22
                    color: "white"
                    border.color: Theme.divider
                    Icon { anchors.centerIn: parent; name: modelData.icon || "add"; color: Theme.primary; size: 22 }
                    MouseArea { anchors.fill: parent; onClicked: root.run(index) }
                }
                Rectangle {
                    objectName: "fabActionLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: root.progress
                    width: labelText.implicitWidth + 20
                    height: 30
                    radius: 6
                    color: "white"
                    // Takes the tap so that it does nothing (the dim layer behind would close the dial).
                    MouseArea { anchors.fill: parent }
                    CustomText {
                        id: labelText
                        objectName: "fabActionLabelText"
                        anchors.centerIn: parent
                        text: modelData.label || ""
                        size: 14
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                }
            }
        }

        Rectangle {
            id: main
            objectName: "fabMain"
            width: 56
            height: 56
            radius: 28
            color: Theme.primary
            Icon {
                anchors.centerIn: parent
                name: "add"
                color: "white"
                rotation: root.turn * 180 / Math.PI
            }
            MouseArea {
                id: mainArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.toggle()
            }
            ToolTip.visible: mainArea.containsMouse
            ToolTip.text: "Toggle"
        }
    }
}
