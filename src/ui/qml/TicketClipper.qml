import QtQuick

// The outline of a ticket: rounded corners and a notch on each side at 60 % of the height.
Canvas {
    id: root
    property color color: "#EDEEF1"
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const w = width, h = height, c = 0.6 * h, r = 8
        // A notch is an arc of radius 8 over a chord of 14.4; its centre lies outside the edge.
        const off = Math.sqrt(r * r - 7.2 * 7.2), a = Math.atan2(7.2, off)
        ctx.strokeStyle = color
        ctx.lineWidth = 1
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.moveTo(8, 0)
        ctx.lineTo(w - 8, 0)
        ctx.arcTo(w, 0, w, 8, r)
        ctx.lineTo(w, c - 14.4)
        // Notches bite into the shape (anticlockwise).
        ctx.arc(w + off, c - 7.2, r, Math.PI + a, Math.PI - a, true)
        ctx.lineTo(w, h - 8)
        ctx.arcTo(w, h, w - 8, h, r)
        ctx.lineTo(8, h)
        ctx.arcTo(0, h, 0, h - 8, r)
        ctx.lineTo(0, c)
        ctx.arc(-off, c - 7.2, r, a, -a, true)
        ctx.lineTo(0, 8)
        ctx.arcTo(0, 0, 8, 0, r)
        ctx.stroke()
    }
}
