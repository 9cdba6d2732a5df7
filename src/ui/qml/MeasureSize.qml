import QtQuick

// Reports the laid-out size of its content whenever it changes (never twice the same size).
Item {
    id: root
    default property alias content: box.data
    property size lastSize: Qt.size(-1, -1)
    signal sizeReported(size size)
    implicitWidth: box.childrenRect.width
    implicitHeight: box.childrenRect.height
    Item { id: box; anchors.fill: parent }
    function check() {
        const s = Qt.size(box.childrenRect.width, box.childrenRect.height)
        if (s.width !== lastSize.width || s.height !== lastSize.height) {
            lastSize = s
            sizeReported(s)
        }
    }
    Connections {
        target: box
        function onChildrenRectChanged() { Qt.callLater(root.check) }
    }
    Component.onCompleted: Qt.callLater(check)
}
