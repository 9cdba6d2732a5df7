import QtQuick
import NeltoPos.Ui

// One action of the success dialogs: a line glyph ("document", "printer", "label"), an optional
// label and a spinner while busy.
Rectangle {
    id: action
    property string glyph: "document"
    property string label: ""
    property bool busy: false
    signal clicked()

    readonly property var paths: ({
        "document": "M 6 3 L 14 3 L 19 8 L 19 21 L 6 21 Z M 14 3 L 14 8 L 19 8 M 9 12 L 16 12 M 9 16 L 16 16",
        "printer": "M 7 9 L 7 3 L 17 3 L 17 9 M 7 17 L 4 17 L 4 9 L 20 9 L 20 17 L 17 17 M 7 14 L 17 14 L 17 21 L 7 21 Z",
        "label": "M 3 12 L 11 4 L 20 4 L 20 13 L 12 21 Z M 16 8 L 16.1 8"
    })

    implicitWidth: content.implicitWidth + 28
    implicitHeight: 44
    radius: 6
    color: "white"
    border.color: Theme.accent
    border.width: 1

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Canvas {
            id: canvas
            width: 22; height: 22
            anchors.verticalCenter: parent.verticalCenter
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.scale(width / 24, height / 24)
                ctx.lineWidth = 1.8
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.strokeStyle = Theme.accent
                ctx.path = action.paths[action.glyph] || ""
                ctx.stroke()
            }
        }
        CustomText {
            visible: action.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: action.label
            size: 14; weight: Font.DemiBold; color: Theme.accent
            wrapMode: Text.NoWrap
        }
        Spinner {
            objectName: "busySpinner"
            visible: action.busy
            width: 16; height: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea { anchors.fill: parent; onClicked: action.clicked() }
    onGlyphChanged: canvas.requestPaint()
}
