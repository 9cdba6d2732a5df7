import QtQuick
import NeltoPos.Ui

// The centred, width-limited page body: at most 768 wide in landscape and 500 in portrait.
Item {
    id: root
    default property alias content: box.data
    property real maxWidth: Device.landscape ? 768 : 500
    property color color: "transparent"
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    readonly property alias contentItem: box

    implicitWidth: Math.min(maxWidth, 200)

    Rectangle {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.maxWidth)
        height: root.height
        color: root.color
        Item {
            id: box
            x: root.leftPadding
            y: root.topPadding
            width: frame.width - root.leftPadding - root.rightPadding
            height: frame.height - root.topPadding - root.bottomPadding
        }
    }
}
