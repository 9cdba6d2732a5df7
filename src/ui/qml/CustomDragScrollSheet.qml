import QtQuick
import NeltoPos.Ui

// A draggable sheet with fixed sizes that reports every scroll step of its list (`scrolled`).
// The content is inside; set `flickable` to the content's list. Drags and flings on the list move
// the sheet first and the list once the sheet is at an end (or the list is scrolled away from its top).
Item {
    id: root
    property real initialSize: 0.96
    property real minSize: 0
    property real maxSize: 0.96
    property bool expand: false
    property Flickable flickable: null
    default property alias content: dragArea.data
    readonly property alias extent: extent
    signal scrolled(Flickable flickable)

    SheetExtent { id: extent; minSize: root.minSize; maxSize: root.maxSize; initialSize: root.initialSize }
    onHeightChanged: extent.layout(height)
    Component.onCompleted: extent.layout(height)

    Item {
        id: box
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: root.expand ? root.height : extent.current * root.height
        SheetDragArea {
            id: dragArea
            anchors.fill: parent
            extent: root.extent
            flickable: root.flickable
        }
    }

    Connections {
        target: root.flickable
        function onContentYChanged() { root.scrolled(root.flickable) }
    }
}
