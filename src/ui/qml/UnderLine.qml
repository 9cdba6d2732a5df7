import QtQuick

// The grey handle line at the top of a sheet: 45 long over a 40-wide area, 2 wide, round ends.
Canvas {
    property color color: "#C9CED7"
    property real strokeWidth: 2
    implicitWidth: 40
    implicitHeight: strokeWidth
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = color
        ctx.lineWidth = strokeWidth
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.moveTo(45, strokeWidth / 2)
        ctx.lineTo(0, strokeWidth / 2)
        ctx.stroke()
    }
    width: 45 + strokeWidth
}
