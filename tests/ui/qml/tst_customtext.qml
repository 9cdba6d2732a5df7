import QtQuick
import QtTest
import NeltoPos.Ui

// The text's decoration lines as drawn: where they sit, their colour, style and thickness.
Item {
    id: root
    width: 500
    height: 200

    Rectangle {
        id: frame
        width: 400
        height: 120
        color: "white"
        CustomText {
            id: sample
            x: 20
            y: 30
            text: "Mum Mum" // no descenders: below the baseY only a line can be red
            size: 40
            color: "black"
        }
    }
    FontMetrics { id: metrics; font: sample.font }

    TestCase {
        name: "CustomText"
        when: windowShown

        readonly property real baseY: sample.y + sample.topPadding + metrics.ascent
        readonly property real lineWidth: Math.max(1, metrics.lineWidth)

        function isRed(c) { return c.r > 0.75 && c.g < 0.45 && c.b < 0.55 }
        // Runs of red pixels down the column x: [{top, bottom}].
        function bands(img, x) {
            const out = []
            for (let y = 0; y < frame.height; ++y) {
                if (!isRed(img.pixel(x, y)))
                    continue
                if (out.length && out[out.length - 1].bottom === y - 1)
                    out[out.length - 1].bottom = y
                else
                    out.push({ top: y, bottom: y })
            }
            return out
        }

        // Runs check(image) on fresh grabs until it finds nothing wrong (the lines are painted on
        // a later frame than the change); fails with what was last wrong.
        function expectDrawn(check) {
            let problem = ""
            for (let i = 0; i < 40; ++i) {
                problem = check(grabImage(frame))
                if (problem === "")
                    return
                wait(50)
            }
            fail(problem)
        }

        function cleanup() {
            sample.decoration = CustomText.None
            sample.decorationStyle = CustomText.Solid
            sample.decorationThickness = 1
            sample.color = "black"
            sample.decorationColor = Qt.binding(() => sample.color)
        }

        function test_lines_data() {
            return [
                { tag: "underline", decoration: CustomText.Underline, where: "below", bands: 1, thickness: 1 },
                { tag: "thick underline", decoration: CustomText.Underline, where: "below", bands: 1, thickness: 3 },
                { tag: "overline", decoration: CustomText.Overline, where: "above", bands: 1, thickness: 1 },
                { tag: "line through", decoration: CustomText.LineThrough, where: "through", bands: 1, thickness: 1 },
                { tag: "double underline", decoration: CustomText.Underline, style: CustomText.Double, where: "below", bands: 2, thickness: 1 },
                { tag: "under and over", decoration: CustomText.Underline | CustomText.Overline, where: "both", bands: 2, thickness: 1 },
                { tag: "none", decoration: CustomText.None, where: "", bands: 0, thickness: 1 },
            ]
        }
        function test_lines(data) {
            sample.decorationColor = "#EB3B5A"
            sample.decoration = data.decoration
            sample.decorationStyle = data.style === undefined ? CustomText.Solid : data.style
            sample.decorationThickness = data.thickness
            expectDrawn((img) => {
                // The lines run under the whole text, at its start and at its end.
                for (const x of [sample.x + 10, sample.x + sample.contentWidth / 2, sample.x + sample.contentWidth - 3]) {
                    const found = bands(img, Math.round(x))
                    if (found.length !== data.bands)
                        return "bands at " + x + ": " + JSON.stringify(found)
                    for (const b of found) {
                        const middle = (b.top + b.bottom) / 2
                        if (data.where === "below" && !(middle > baseY && middle < baseY + metrics.descent + 4 * lineWidth))
                            return "not below the text: " + middle
                        if (data.where === "above" && !(middle < baseY - metrics.ascent / 2))
                            return "not above the text: " + middle
                        if (data.where === "through" && !(middle < baseY && middle > baseY - metrics.ascent))
                            return "not through the text: " + middle
                        if (Math.abs(b.bottom - b.top + 1 - data.thickness * lineWidth) > 1.5)
                            return "thickness " + (b.bottom - b.top + 1)
                    }
                }
                if (isRed(img.pixel(sample.x + sample.contentWidth + 8, Math.round(baseY + 3))))
                    return "a line past the text"
                return ""
            })
        }

        // Broken styles leave gaps along the line; the wavy one rises and falls.
        function test_styles_data() {
            return [
                { tag: "dashed", style: CustomText.Dashed },
                { tag: "dotted", style: CustomText.Dotted },
                { tag: "wavy", style: CustomText.Wavy },
            ]
        }
        function test_styles(data) {
            sample.decorationColor = "#EB3B5A"
            sample.decoration = CustomText.Underline
            sample.decorationStyle = data.style
            sample.decorationThickness = 2
            expectDrawn((img) => {
                let gaps = 0, wasRed = false, highest = 1e9, lowest = -1
                for (let x = sample.x + 2; x < sample.x + sample.contentWidth - 2; ++x) {
                    const found = bands(img, x).filter((b) => b.top > baseY)
                    const red = found.length > 0
                    if (wasRed && !red)
                        ++gaps
                    wasRed = red
                    if (red) {
                        highest = Math.min(highest, found[0].top)
                        lowest = Math.max(lowest, found[0].top)
                    }
                }
                if (lowest < 0)
                    return "no line"
                if (data.style === CustomText.Wavy)
                    return gaps === 0 && lowest - highest >= 3 ? "" : gaps + " gaps, wave from " + highest + " to " + lowest
                return gaps >= 5 && lowest - highest <= 1 ? "" : gaps + " gaps, from " + highest + " to " + lowest
            })
        }

        // Without a colour of its own the line takes the text's.
        function test_colourFollowsText() {
            const underlined = (img) => bands(img, sample.x + 10).some((b) => b.top > baseY)
            sample.color = "#EB3B5A"
            sample.decoration = CustomText.Underline
            expectDrawn((img) => underlined(img) ? "" : "no red line")
            sample.color = "black"
            expectDrawn((img) => underlined(img) ? "the line stayed red" : "")
        }
    }
}
