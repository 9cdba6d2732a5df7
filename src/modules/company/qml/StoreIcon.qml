import QtQuick

// A shop front in the kit's line style: awning, walls and door.
Item {
    id: root
    property color color: "#2D98DA"
    property real size: 24
    property real strokeWidth: 2
    implicitWidth: size
    implicitHeight: size

    Canvas {
        id: canvas
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const k = Math.min(width, height) / 24
            ctx.scale(k, k)
            ctx.lineWidth = root.strokeWidth
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = root.color
            ctx.path = "M 4 4 L 20 4 L 21.5 9 Q 21.5 11 19.25 11 Q 17 11 16.75 9 Q 16.5 11 14.25 11 Q 12 11 12 9 "
                     + "Q 12 11 9.75 11 Q 7.5 11 7.25 9 Q 7 11 4.75 11 Q 2.5 11 2.5 9 Z "
                     + "M 4.5 11 L 4.5 20 L 19.5 20 L 19.5 11 M 10 20 L 10 15 L 14 15 L 14 20"
            ctx.stroke()
        }
    }
    onColorChanged: canvas.requestPaint()
    onSizeChanged: canvas.requestPaint()
}
