import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Product

// The frame of the multi-price sheet: a dialog 20 from the screen edges holding a white box (at
// least 900 wide where the screen allows, 120 from the sides on tablets) with the one
// MultiPriceForm it frames. Opened as a dialog route from a small page of the opener's own that
// binds the form to its controller (see the head of MultiPriceForm.qml):
//
//   // ProductMultiPriceSheet.qml
//   MultiPriceFormView { MultiPriceForm { ... } }
//   // the opener
//   Navigator.goDialog(Qt.resolvedUrl("ProductMultiPriceSheet.qml"), {})
//
// Parameter: form (the default property): the MultiPriceForm.
// Leaving the sheet any other way than by Save counts as Cancel (the form's onCancelSheet runs):
// a tap beside the box, Escape or the system back, and the route being closed by someone else
// (a controller's back action). So no blank row stays behind to be submitted.
Popup {
    id: view
    objectName: "multiPriceFormView"
    default property MultiPriceForm form: null

    readonly property real areaWidth: parent ? parent.width : 1280
    readonly property real areaHeight: parent ? parent.height : 800
    readonly property real keyboard: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    readonly property real sideMargin: Device.deviceType === "tablet" ? 120 : 0
    readonly property real boxWidth: {
        const room = areaWidth - 40 - 2 * sideMargin
        return Math.max(0, Math.min(room, Math.max(900, room * 0.6)))
    }
    readonly property real boxHeight: form ? Math.min(form.implicitHeight, areaHeight - 40 - keyboard) : 200
    // The navigator's depth while this route is open; a close that leaves it shallower came from
    // the route being closed, not from a page pushed over the sheet (which hides it for a while).
    property int openDepth: -1

    parent: Overlay.overlay
    modal: true
    focus: true
    x: 0
    y: 0
    width: areaWidth
    height: areaHeight
    padding: 0
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    // Every way out goes through the form, so it can count as Cancel.
    closePolicy: Popup.NoAutoClose

    function place() {
        if (form && box) {
            form.parent = box
            form.anchors.fill = box
        }
    }
    onFormChanged: place()
    Component.onCompleted: place()
    onOpened: openDepth = Navigator.depth
    onClosed: {
        if (form && !form.finished && openDepth >= 0 && Navigator.depth < openDepth) {
            form.finished = true
            form.call(form.onCancelSheet)
        }
    }

    Connections {
        target: view.form
        function onCloseRequested() { view.close() }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: (event) => { event.accepted = true; if (view.form) view.form.cancel() }
        Keys.onBackPressed: (event) => { event.accepted = true; if (view.form) view.form.cancel() }

        // A tap beside the box.
        MouseArea {
            objectName: "barrier"
            anchors.fill: parent
            onClicked: if (view.form) view.form.cancel()
        }

        Rectangle {
            id: box
            objectName: "multiPriceBox"
            x: (parent.width - width) / 2
            y: Math.max(20, (view.areaHeight - view.keyboard - height) / 2)
            width: view.boxWidth
            height: view.boxHeight
            radius: 10
            color: "white"
            clip: true
            // A tap on the box outside a field ends the typing.
            MouseArea {
                anchors.fill: parent
                onClicked: box.forceActiveFocus()
            }
        }
    }
}
