import QtQuick

// The printer screens' line icons the kit lacks (wifi, bluetooth, usb, print, number), drawn as
// the kit's icons are, on a 24-unit grid.
Item {
    id: root
    property string name: "print"
    property color color: "#394D6F"
    property real size: 24
    property real strokeWidth: 2
    implicitWidth: size
    implicitHeight: size

    readonly property var paths: ({
        "wifi": "M 2.5 9 Q 12 1 21.5 9 M 5.8 12.5 Q 12 7 18.2 12.5 M 9 16 Q 12 13.5 15 16 M 12 19.5 L 12 19.6",
        "bluetooth": "M 7 7.5 L 17 16.5 L 12 21 L 12 3 L 17 7.5 L 7 16.5",
        "usb": "M 12 3 L 12 19 M 9.5 5.5 L 12 3 L 14.5 5.5 M 12 14 L 7 11 L 7 8 M 12 16.5 L 17 13.5 L 17 10.5 M 10.5 19 A 1.5 1.5 0 1 0 13.5 19 A 1.5 1.5 0 1 0 10.5 19 Z",
        "print": "M 7 9 L 7 3.5 L 17 3.5 L 17 9 M 7 17 L 4 17 L 4 10 Q 4 9 5 9 L 19 9 Q 20 9 20 10 L 20 17 L 17 17 M 7 14 L 17 14 L 17 20.5 L 7 20.5 Z",
        "number": "M 9 4 L 7 20 M 17 4 L 15 20 M 4.5 9 L 20 9 M 4 15 L 19.5 15"
    })

    Canvas {
        id: canvas
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const p = root.paths[root.name]
            if (!p)
                return
            const k = Math.min(width, height) / 24
            ctx.scale(k, k)
            ctx.lineWidth = root.strokeWidth
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = root.color
            ctx.path = p
            ctx.stroke()
        }
    }
    onNameChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
    onSizeChanged: canvas.requestPaint()
}
