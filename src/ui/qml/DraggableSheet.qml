import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The bottom sheet of the pickers: a white panel with rounded top corners, handle and title, that
// can be dragged between minSize and maxSize (fractions of the height) and flung; dragged or flung
// down to nothing it closes. Put the content inside; a content list set as `flickable` drags the
// sheet until the sheet reaches its maximum, then scrolls.
Popup {
    id: sheet
    property string title: ""
    property real initialSize: 0.6
    property real minSize: 0
    property real maxSize: 0.9
    property bool closeOnTap: true
    property bool hideTitle: false
    property bool hideHandle: false
    property int titleAlignment: Text.AlignLeft
    property Flickable flickable: null
    default property alias content: body.data
    readonly property alias extent: extent
    readonly property real sheetHeight: parent ? parent.height : 600

    parent: Overlay.overlay
    modal: true
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: sheetHeight
    padding: 0
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    SheetExtent {
        id: extent
        minSize: sheet.minSize
        maxSize: sheet.maxSize
        initialSize: sheet.initialSize
    }
    onAboutToShow: { extent.layout(sheetHeight); extent.current = initialSize }
    onAboutToHide: extent.stopFling()
    onAvailableHeightChanged: extent.layout(sheetHeight)
    Connections {
        target: extent
        function onChanged() {
            if (sheet.opened && sheet.minSize === 0 && extent.atMin)
                sheet.close()
        }
    }

    function unfocus() {
        const w = sheet.parent ? sheet.parent.Window.window : null
        if (w) w.contentItem.forceActiveFocus()
    }

    contentItem: Item {
        // A tap outside the panel closes the sheet as the barrier does.
        MouseArea { anchors.fill: parent; onClicked: sheet.close() }
        Rectangle {
            id: panel
            objectName: "sheetPanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: extent.current * sheet.sheetHeight
            color: "white"
            radius: 40
            // Square bottom corners.
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 40; color: "white" }
            SheetDragArea {
                objectName: "sheetDragArea"
                anchors.fill: parent
                extent: sheet.extent
                flickable: sheet.flickable
                // A tap that no control takes: close (when asked) and end editing.
                MouseArea {
                    anchors.fill: parent
                    onClicked: { if (sheet.closeOnTap) sheet.close(); sheet.unfocus() }
                }
                Column {
                    id: head
                    width: parent.width
                    Item {
                        visible: !sheet.hideHandle
                        width: parent.width
                        height: 16 + 2
                        UnderLine { anchors.horizontalCenter: parent.horizontalCenter; y: 16 }
                    }
                    CustomText {
                        objectName: "sheetTitle"
                        visible: !sheet.hideTitle
                        width: parent.width
                        leftPadding: 20; topPadding: 6; bottomPadding: 5; rightPadding: 20
                        text: sheet.title !== "" ? sheet.title : Tr.t("select_data")
                        color: Theme.primary
                        size: 16.8
                        weight: Font.Bold
                        textAlign: sheet.titleAlignment
                    }
                }
                Item {
                    id: body
                    anchors.top: head.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    clip: true
                }
            }
        }
    }
}
