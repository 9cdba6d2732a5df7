import QtQuick
import NeltoPos.Ui

// A draggable sheet with fixed sizes that reports every scroll step of its list (`scrolled`).
// The content is inside; set `flickable` to the content's list.
Item {
    id: root
    property real initialSize: 0.96
    property real minSize: 0
    property real maxSize: 0.96
    property bool expand: false
    property Flickable flickable: null
    default property alias content: box.data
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
    }

    Connections {
        target: root.flickable
        function onContentYChanged() {
            const f = root.flickable
            const over = f.contentY - f.originY
            // At the top, a downward drag shrinks the sheet instead of scrolling the list.
            if (f.dragging && over < 0 && extent.drag(-over, false))
                f.contentY = f.originY
            root.scrolled(f)
        }
    }
}
