import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// A dialog whose body stays centred in the part of the screen the on-screen keyboard leaves free,
// and scrolls when it does not fit.
Popup {
    id: dialog
    default property alias content: bodyBox.data
    readonly property real keyboard: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    readonly property real areaHeight: parent ? parent.height : 600
    readonly property real bodyHeight: bodyBox.childrenRect.height
    readonly property real inset: Math.max(20, (areaHeight - keyboard - bodyHeight) / 2)

    parent: Overlay.overlay
    modal: true
    padding: 0
    x: 20
    width: (parent ? parent.width : 400) - 40
    y: Math.min(inset, Math.max(20, areaHeight - keyboard - 20 - bodyHeight))
    height: Math.min(bodyHeight, areaHeight - keyboard - 40)
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    contentItem: Flickable {
        contentHeight: dialog.bodyHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Item { id: bodyBox; width: parent.width }
    }
}
