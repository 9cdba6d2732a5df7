import QtQuick

// The portrait order screen's own line icons (held orders, customer, basket) on a 24-unit grid.
Item {
    id: root
    property string name: "receipt"
    property color color: "#394D6F"
    property real size: 24
    implicitWidth: size
    implicitHeight: size

    readonly property var paths: ({
        "receipt": "M 6 3 L 18 3 L 18 21 L 15.5 19.5 L 13.5 21 L 12 19.5 L 10.5 21 L 8.5 19.5 L 6 21 Z M 9 8 L 15 8 M 9 12 L 15 12 M 9 16 L 13 16",
        "face": "M 21 12 A 9 9 0 1 1 3 12 A 9 9 0 1 1 21 12 Z M 9 10 L 9 10.1 M 15 10 L 15 10.1 M 8.5 14.5 Q 12 17.5 15.5 14.5",
        "basket": "M 3 9 L 21 9 L 19 20 L 5 20 Z M 8 9 L 11 4 M 16 9 L 13 4 M 9 13 L 9 16.5 M 12 13 L 12 16.5 M 15 13 L 15 16.5"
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
            ctx.lineWidth = 2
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
