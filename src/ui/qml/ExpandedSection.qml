import QtQuick

// A section that opens and closes with a vertical size animation, anchored at its lower edge.
Item {
    id: root
    property bool expand: false
    property int duration: 300
    default property alias content: box.data
    property real progress: expand ? 1 : 0
    Behavior on progress { NumberAnimation { duration: root.duration; easing.type: Easing.OutCubic } }
    clip: true
    implicitWidth: box.childrenRect.width
    implicitHeight: box.childrenRect.height * progress
    visible: progress > 0
    Item {
        id: box
        width: root.width
        height: childrenRect.height
        y: root.height - height
    }
}
