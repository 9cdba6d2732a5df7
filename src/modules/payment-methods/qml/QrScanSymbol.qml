import QtQuick
import NeltoPos.Ui

// The placeholder of a missing QR picture: a QR code inside the four corners of a scanner frame.
Item {
    id: root
    property color color: Theme.hint
    property real size: 120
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
            ctx.lineWidth = 1.4
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = root.color
            ctx.fillStyle = root.color
            ctx.path = "M 2 7 L 2 2 L 7 2 M 17 2 L 22 2 L 22 7 M 22 17 L 22 22 L 17 22 M 7 22 L 2 22 L 2 17"
            ctx.stroke()
            ctx.beginPath()
            ctx.rect(6, 6, 5, 5); ctx.rect(13, 6, 5, 5); ctx.rect(6, 13, 5, 5)
            ctx.stroke()
            ctx.fillRect(7.75, 7.75, 1.5, 1.5); ctx.fillRect(14.75, 7.75, 1.5, 1.5); ctx.fillRect(7.75, 14.75, 1.5, 1.5)
            ctx.fillRect(13, 13, 2, 2); ctx.fillRect(16, 13, 2, 2); ctx.fillRect(13, 16, 2, 2); ctx.fillRect(16, 16, 2, 2)
        }
    }
    onColorChanged: canvas.requestPaint()
    onSizeChanged: canvas.requestPaint()
}
