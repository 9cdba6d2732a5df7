import QtQuick

// Line icons drawn on a 24-unit grid; `name` picks the glyph.
Item {
    id: root
    property string name: "search"
    property color color: "#394D6F"
    property real size: 24
    property real strokeWidth: 2
    implicitWidth: size
    implicitHeight: size

    readonly property var paths: ({
        "search": "M 17 10.5 A 6.5 6.5 0 1 1 4 10.5 A 6.5 6.5 0 1 1 17 10.5 Z M 15.5 15.5 L 20 20",
        "close": "M 6 6 L 18 18 M 18 6 L 6 18",
        "check": "M 5 12.5 L 10 17.5 L 19 7",
        "arrow_back": "M 19 12 L 5 12 M 11 6 L 5 12 L 11 18",
        "arrow_down": "M 6 9 L 12 15 L 18 9",
        "arrow_right": "M 9 6 L 15 12 L 9 18",
        "add": "M 12 5 L 12 19 M 5 12 L 19 12",
        "delete": "M 5 7 L 19 7 M 10 7 L 10 4.5 L 14 4.5 L 14 7 M 7 7 L 8 20 L 16 20 L 17 7 M 10.5 11 L 10.5 16.5 M 13.5 11 L 13.5 16.5",
        "edit": "M 4 20 L 4.8 16 L 15.5 5.3 L 18.7 8.5 L 8 19.2 Z M 13.5 7.3 L 16.7 10.5",
        "camera": "M 3 8 L 3 19 L 21 19 L 21 8 L 16.5 8 L 15 5.5 L 9 5.5 L 7.5 8 Z M 15.5 13 A 3.5 3.5 0 1 1 8.5 13 A 3.5 3.5 0 1 1 15.5 13 Z",
        "image": "M 3.5 5 L 20.5 5 L 20.5 19 L 3.5 19 Z M 3.5 16 L 9 11 L 13 15 L 16 12.5 L 20.5 16.5 M 17 9 A 1.5 1.5 0 1 1 14 9 A 1.5 1.5 0 1 1 17 9 Z",
        "sync": "M 19 12 A 7 7 0 0 0 6.2 8 M 5 12 A 7 7 0 0 0 17.8 16 M 6.2 4.5 L 6.2 8 L 9.7 8 M 17.8 19.5 L 17.8 16 L 14.3 16",
        "settings": "M 15 12 A 3 3 0 1 1 9 12 A 3 3 0 1 1 15 12 Z M 12 2.5 L 12 5 M 12 19 L 12 21.5 M 2.5 12 L 5 12 M 19 12 L 21.5 12 M 5.3 5.3 L 7 7 M 17 17 L 18.7 18.7 M 5.3 18.7 L 7 17 M 17 7 L 18.7 5.3 M 19 12 A 7 7 0 1 1 5 12 A 7 7 0 1 1 19 12 Z",
        "filter": "M 4 7 L 20 7 M 7 12 L 17 12 M 10 17 L 14 17",
        "list": "M 4 6 L 20 6 M 4 12 L 20 12 M 4 18 L 20 18",
        "grid": "M 4 4 L 10 4 L 10 10 L 4 10 Z M 14 4 L 20 4 L 20 10 L 14 10 Z M 4 14 L 10 14 L 10 20 L 4 20 Z M 14 14 L 20 14 L 20 20 L 14 20 Z",
        "calendar": "M 4 6 L 20 6 L 20 20 L 4 20 Z M 4 10 L 20 10 M 8 3.5 L 8 7.5 M 16 3.5 L 16 7.5",
        "cloud_done": "M 7 18 A 4 4 0 0 1 6.5 10 A 5.5 5.5 0 0 1 17.2 9 A 4.5 4.5 0 0 1 17.5 18 Z M 9 13.5 L 11.2 15.7 L 15 11.8",
        "cloud_off": "M 7 18 A 4 4 0 0 1 6.5 10 A 5.5 5.5 0 0 1 17.2 9 A 4.5 4.5 0 0 1 17.5 18 Z M 3 3 L 21 21",
        "cloud_sync": "M 7 18 A 4 4 0 0 1 6.5 10 A 5.5 5.5 0 0 1 17.2 9 A 4.5 4.5 0 0 1 17.5 18 Z M 12 11 L 12 16 M 9.8 13.3 L 12 11 L 14.2 13.3",
        "box": "M 4 7 L 12 3 L 20 7 L 20 17 L 12 21 L 4 17 Z M 4 7 L 12 11 L 20 7 M 12 11 L 12 21",
        "bar": "M 8 12 L 16 12",
        "barcode": "M 4 5 L 4 19 M 7 5 L 7 19 M 10 5 L 10 19 M 14 5 L 14 19 M 17 5 L 17 19 M 20 5 L 20 19",
        "eye": "M 2 12 Q 12 3 22 12 Q 12 21 2 12 Z M 15 12 A 3 3 0 1 1 9 12 A 3 3 0 1 1 15 12 Z",
        "no_connection": "M 2 9 Q 12 0 22 9 M 5.5 12.5 Q 12 7 18.5 12.5 M 9 16 Q 12 13.5 15 16 M 12 19.5 L 12 19.6 M 3 3 L 21 21",
        "empty": "M 3 9 L 7 4 L 17 4 L 21 9 L 21 20 L 3 20 Z M 3 9 L 8.5 9 Q 9 12 12 12 Q 15 12 15.5 9 L 21 9",
        "logout": "M 14 4 L 5 4 L 5 20 L 14 20 M 10 12 L 21 12 M 17 8 L 21 12 L 17 16",
        "info": "M 21 12 A 9 9 0 1 1 3 12 A 9 9 0 1 1 21 12 Z M 12 11 L 12 17 M 12 7.5 L 12 7.6",
        "check_circle": "M 21 12 A 9 9 0 1 1 3 12 A 9 9 0 1 1 21 12 Z M 7.5 12.5 L 10.5 15.5 L 16.5 9",
        "mail": "M 3 6 L 21 6 L 21 18 L 3 18 Z M 3 6.5 L 12 13 L 21 6.5",
        "lock": "M 5 11 L 19 11 L 19 20 L 5 20 Z M 8 11 L 8 7.5 A 4 4 0 0 1 16 7.5 L 16 11 M 12 14.5 L 12 16.5",
        "link": "M 10 14 L 14 10 M 11 6.5 L 13 4.5 A 3.5 3.5 0 0 1 19.5 11 L 17.5 13 M 13 17.5 L 11 19.5 A 3.5 3.5 0 0 1 4.5 13 L 6.5 11",
        "key": "M 11 12 A 4 4 0 1 1 3 12 A 4 4 0 1 1 11 12 Z M 11 12 L 21 12 M 18 12 L 18 15.5 M 15 12 L 15 14.5",
        "eye_off": "M 2 12 Q 12 3 22 12 Q 12 21 2 12 Z M 15 12 A 3 3 0 1 1 9 12 A 3 3 0 1 1 15 12 Z M 4 4 L 20 20",
        "more_vert": "M 12 5 L 12 5.1 M 12 12 L 12 12.1 M 12 19 L 12 19.1"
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
    onStrokeWidthChanged: canvas.requestPaint()
    onSizeChanged: canvas.requestPaint()
}
