import QtQuick

// The circular progress indicator of the kit.
Item {
    id: root
    property color color: Theme.primary
    property color trackColor: "transparent"
    property real lineWidth: 2
    property bool running: visible
    implicitWidth: 25
    implicitHeight: 25

    Canvas {
        id: arc
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = (Math.min(width, height) - root.lineWidth) / 2
            ctx.lineWidth = root.lineWidth
            if (root.trackColor.a > 0) {
                ctx.strokeStyle = root.trackColor
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                ctx.stroke()
            }
            ctx.strokeStyle = root.color
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0; to: 360; duration: 1000
            loops: Animation.Infinite
            running: root.running
        }
    }
    onColorChanged: arc.requestPaint()
    onTrackColorChanged: arc.requestPaint()
}
