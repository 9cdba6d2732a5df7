import QtQuick

// The several-prices mark before a tile's or a row's price: a price tag with two lines, 16 by 16.
Canvas {
    property color color: "#2D98DA"
    implicitWidth: 16
    implicitHeight: 16
    antialiasing: true
    onColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const k = Math.min(width, height) / 24
        ctx.scale(k, k)
        ctx.lineWidth = 2
        ctx.lineJoin = "round"
        ctx.lineCap = "round"
        ctx.strokeStyle = color
        ctx.path = "M 3 4 L 11 4 L 21 14 L 14 21 L 4 11 Z M 8 8.5 L 8.1 8.5 M 10 14 L 14 10 M 13 17 L 17 13"
        ctx.stroke()
    }
}
