import QtQuick
import NeltoPos.Ui

// The scrolling page body: a centred box at least as high as the view, 16 of padding.
Flickable {
    id: root
    default property alias content: box.data
    property real maxWidth: Device.landscape ? 768 : 500
    property color color: "transparent"
    property real padding: 16
    property real margin: 0
    // false freezes it (the never-scrollable behaviour).
    property bool scrollable: true
    readonly property alias contentBox: box

    interactive: scrollable
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds
    contentWidth: width
    contentHeight: Math.max(height, frame.height + 2 * margin)

    Rectangle {
        id: frame
        x: (root.width - width) / 2
        y: root.margin
        width: Math.min(root.width - 2 * root.margin, root.maxWidth)
        height: Math.max(root.height - 2 * root.margin, box.childrenRect.height + 2 * root.padding)
        color: root.color
        Item {
            id: box
            x: root.padding
            y: root.padding
            width: frame.width - 2 * root.padding
            height: frame.height - 2 * root.padding
        }
    }
}
