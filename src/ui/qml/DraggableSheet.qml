import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The bottom sheet of the pickers: a white panel with rounded top corners, handle and title, that
// can be dragged between minSize and maxSize (fractions of the height). Put the content inside;
// a content list set as `flickable` drags the sheet while it is at its top.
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
    onAvailableHeightChanged: extent.layout(sheetHeight)

    function unfocus() {
        const w = sheet.parent ? sheet.parent.Window.window : null
        if (w) w.contentItem.forceActiveFocus()
    }

    // A drag step on the sheet (positive: finger down); the sheet closes at nothing.
    function dragBy(dy, listScrolled) {
        const took = extent.drag(dy, listScrolled)
        if (took && extent.atMin && minSize === 0)
            close()
        return took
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
            DragHandler {
                target: null
                xAxis.enabled: false
                property real last: 0
                onActiveChanged: last = 0
                onTranslationChanged: { sheet.dragBy(translation.y - last, false); last = translation.y }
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

    // The content list drags the sheet while it is at its top (or the sheet is below its maximum).
    Connections {
        target: sheet.flickable
        function onContentYChanged() {
            const f = sheet.flickable
            const over = f.contentY - f.originY
            if (f.dragging && (over < 0 || !extent.atMax)) {
                if (sheet.dragBy(-over, false))
                    f.contentY = f.originY
            }
        }
    }
}
