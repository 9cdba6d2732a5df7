import QtQuick
import NeltoPos.Ui

// The sync icon: one anticlockwise turn every 2 seconds while syncing, still and smaller otherwise.
Rectangle {
    id: root
    property bool isSyncing: false
    implicitWidth: 44
    implicitHeight: 44
    radius: width / 2
    color: Theme.pillBlue
    Icon {
        id: icon
        anchors.centerIn: parent
        name: "sync"
        color: Theme.accent
        size: root.isSyncing ? 24 : 20
        rotation: root.isSyncing ? -360 * turn.value : 0
    }
    // Runs from creation to disposal; the icon follows it only while syncing.
    NumberAnimation {
        id: turn
        property real value: 0
        target: turn
        property: "value"
        from: 0; to: 1
        duration: 2000
        loops: Animation.Infinite
        running: root.isSyncing // an idle bar must not keep the window redrawing
    }
}
