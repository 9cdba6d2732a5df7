import QtQuick
import NeltoPos.Ui

// The text of labels, titles and values: Mulish, 16.8 in landscape and 14 in portrait unless sized.
// `decoration` (flags) draws lines under, over or through every laid-out line in decorationStyle,
// decorationColor (the text colour unless given) and decorationThickness (times the font's line width).
Text {
    id: label

    enum Decoration { None = 0, Underline = 1, Overline = 2, LineThrough = 4 }
    enum DecorationStyle { Solid, Double, Dotted, Dashed, Wavy }

    property real size: Device.landscape ? 16.8 : 14
    property int weight: Font.Normal
    property int textAlign: Text.AlignLeft
    property int maxLines: 0
    property bool italic: false
    property int decoration: CustomText.None
    property int decorationStyle: CustomText.Solid
    property real decorationThickness: 1
    property color decorationColor: color

    color: "black"
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    font.italic: italic
    horizontalAlignment: textAlign
    wrapMode: Text.Wrap
    maximumLineCount: maxLines > 0 ? maxLines : 2147483647

    // Only decorated texts listen to the layout, so plain ones stay cheap.
    // Unsized, so the painter keeps its margin around the text (a wavy or thick line may stick out).
    Loader {
        active: label.decoration !== CustomText.None
        sourceComponent: Canvas {
            id: painter
            objectName: "textDecoration"
            readonly property real thickness: Math.max(1, metrics.lineWidth) * label.decorationThickness
            readonly property real waveAmplitude: 1.5 * thickness
            readonly property real margin: 4 + 4 * thickness
            // The laid-out lines: {x, y, width} in the text's layout.
            property var lines: []
            property var pending: []

            x: -margin
            y: -margin
            width: label.width + 2 * margin
            height: label.height + 2 * margin

            FontMetrics { id: metrics; font: label.font }
            Connections {
                target: label
                function onLineLaidOut(line) {
                    if (line.number === 0)
                        painter.pending = []
                    painter.pending[line.number] = { x: line.x, y: line.y, width: line.implicitWidth }
                    Qt.callLater(painter.publish)
                }
                function onDecorationChanged() { painter.requestPaint() }
                function onDecorationStyleChanged() { painter.requestPaint() }
                function onDecorationColorChanged() { painter.requestPaint() }
            }
            onAvailableChanged: if (available) requestPaint()
            onThicknessChanged: requestPaint()
            onWidthChanged: requestPaint()
            Component.onCompleted: label.forceLayout()

            function publish() {
                lines = pending.slice()
                requestPaint()
            }

            // Where a line of `width` starts, by the text's alignment.
            function startOf(lineX, width) {
                const room = label.width - label.leftPadding - label.rightPadding
                if (label.horizontalAlignment === Text.AlignRight)
                    return lineX + room - width
                if (label.horizontalAlignment === Text.AlignHCenter)
                    return lineX + (room - width) / 2
                return lineX
            }

            function stroke(ctx, x0, x1, y) {
                const t = thickness
                switch (label.decorationStyle) {
                case CustomText.Dotted:
                    for (let x = x0; x < x1; x += 2 * t) {
                        ctx.moveTo(x, y)
                        ctx.lineTo(Math.min(x + t, x1), y)
                    }
                    break
                case CustomText.Dashed:
                    for (let x = x0; x < x1; x += 6 * t) {
                        ctx.moveTo(x, y)
                        ctx.lineTo(Math.min(x + 4 * t, x1), y)
                    }
                    break
                case CustomText.Wavy: {
                    const half = 3 * t
                    const amplitude = waveAmplitude
                    ctx.moveTo(x0, y)
                    let up = true
                    for (let x = x0; x < x1; x += half) {
                        const end = Math.min(x + half, x1)
                        ctx.quadraticCurveTo((x + end) / 2, y + (up ? -2 : 2) * amplitude, end, y)
                        up = !up
                    }
                    break
                }
                default:
                    ctx.moveTo(x0, y)
                    ctx.lineTo(x1, y)
                }
            }

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = label.decorationColor
                ctx.lineWidth = thickness
                ctx.lineCap = "butt"
                ctx.beginPath()
                const t = thickness
                // Double lines add their second line away from the text (through: around the first).
                const kinds = [
                    { flag: CustomText.Underline, at: metrics.underlinePosition + t / 2, second: 2 * t },
                    { flag: CustomText.Overline, at: -metrics.overlinePosition - t / 2, second: -2 * t },
                    { flag: CustomText.LineThrough, at: -metrics.strikeOutPosition, second: 2 * t },
                ]
                for (const line of lines) {
                    if (!line || line.width <= 0)
                        continue
                    const x0 = margin + label.leftPadding + startOf(line.x, line.width)
                    const baseline = margin + label.topPadding + line.y + metrics.ascent
                    for (const kind of kinds) {
                        if (!(label.decoration & kind.flag))
                            continue
                        let y = baseline + kind.at
                        if (label.decorationStyle === CustomText.Double && kind.flag === CustomText.LineThrough)
                            y -= t
                        // A wave keeps clear of the text: its crests sit where a straight line would.
                        if (label.decorationStyle === CustomText.Wavy && kind.flag !== CustomText.LineThrough)
                            y += (kind.flag === CustomText.Underline ? 1 : -1) * waveAmplitude
                        stroke(ctx, x0, x0 + line.width, y)
                        if (label.decorationStyle === CustomText.Double)
                            stroke(ctx, x0, x0 + line.width, y + kind.second)
                    }
                }
                ctx.stroke()
            }
        }
    }
}
