import QtQuick
import "IconPaths.js" as IconPaths

// Line icons on a 24-unit grid, stroked in `color`; `name` picks the glyph of the generated table
// (scripts/icons.list says which glyph of the icon set each name draws).
Item {
    id: root
    property string name: "search"
    property color color: "#394D6F"
    property real size: 24
    property real strokeWidth: 2
    implicitWidth: size
    implicitHeight: size

    readonly property var paths: IconPaths.paths
    // An empty name draws nothing on purpose; an unknown one is a caller's mistake.
    onNameChanged: {
        if (name !== "" && paths[name] === undefined)
            console.warn("Icon: no glyph named \"" + name + "\"")
        canvas.requestPaint()
    }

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
    onColorChanged: canvas.requestPaint()
    onStrokeWidthChanged: canvas.requestPaint()
    onSizeChanged: canvas.requestPaint()
}
