import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// How high a field of several lines is: minLines to maxLines, then it scrolls; an expanding
// field fills the height it is given, up to maxHeight.
Item {
    id: root
    width: 500
    height: 700

    InputFieldCustom { id: notes; width: 400; maxHeight: 1000; hintText: "Notes" }
    InputFieldCustom { id: expanding; y: 300; width: 400; expands: true; hintText: "Address" }
    FontMetrics { id: metrics; font: notes.field.font }
    // Groups the digits in threes with "." and keeps one "," for decimals, as the money fields do.
    InputFieldCustom {
        id: money
        y: 500
        width: 400
        inputFormatter: (oldText, newText) => {
            const parts = newText.replace(/[^0-9,]/g, "").split(",")
            let whole = ""
            for (let i = 0; i < parts[0].length; ++i)
                whole += (i > 0 && (parts[0].length - i) % 3 === 0 ? "." : "") + parts[0][i]
            return parts.length > 1 ? whole + "," + parts.slice(1).join("") : whole
        }
    }

    TestCase {
        name: "InputFieldCustom"
        when: windowShown

        // Lines the frame has room for, from its height (16 of padding above and below).
        function linesShown(field) {
            const frame = Find.named(field, "inputFrame")
            return Math.round((frame.height - 2 * 16) / metrics.height)
        }

        function init() {
            notes.text = ""
            notes.minLines = 1
            notes.maxLines = 1
        }

        // Keys typed one by one land after what the formatter kept, grouping marks included.
        function test_formatterKeepsTheCaretAfterTheTyped_data() {
            return [
                { tag: "a grouping mark inserted", keys: "12500", text: "12.500" },
                { tag: "decimals after grouping", keys: "12500,75", text: "12.500,75" },
                { tag: "a mark moving with the digits", keys: "1234567", text: "1.234.567" },
            ]
        }
        function test_formatterKeepsTheCaretAfterTheTyped(data) {
            money.text = ""
            const input = Find.named(money, "inputField")
            input.forceActiveFocus()
            for (let i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(money.text, data.text)
            compare(input.cursorPosition, data.text.length)
        }

        function test_height_data() {
            return [
                { tag: "empty, three lines at least", minLines: 3, maxLines: 5, text: "", lines: 3 },
                { tag: "grows with the text", minLines: 3, maxLines: 5, text: "a\nb\nc\nd", lines: 4 },
                { tag: "stops at the most", minLines: 1, maxLines: 3, text: "a\nb\nc\nd\ne\nf", lines: 3 },
                { tag: "a most below the least keeps the least", minLines: 2, maxLines: 1, text: "a\nb\nc", lines: 2 },
                { tag: "one line", minLines: 1, maxLines: 1, text: "a", lines: 1 },
            ]
        }
        function test_height(data) {
            notes.minLines = data.minLines
            notes.maxLines = data.maxLines
            notes.text = data.text
            compare(linesShown(notes), data.lines)
            compare(notes.field === Find.named(notes, "inputArea"), data.lines > 1)
        }

        // Typing past the most lines scrolls inside the frame, keeping the cursor in view.
        function test_typingPastTheMostScrolls() {
            notes.maxLines = 3
            const area = Find.named(notes, "inputArea")
            mouseClick(area)
            for (let i = 0; i < 6; ++i) {
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_Return)
            }
            keyClick(Qt.Key_B)
            compare(linesShown(notes), 3)
            compare(notes.text.split("\n").length, 7)
            const scroll = Find.named(notes, "inputAreaScroll")
            verify(scroll.contentHeight > scroll.height)
            tryVerify(() => scroll.contentY > 0)
        }

        // The frame fills the given height up to maxHeight (default 85), and never less than a line.
        function test_expands_data() {
            return [
                { tag: "within the most", height: 200, maxHeight: 400, frame: 200 },
                { tag: "capped by the most", height: 200, maxHeight: 85, frame: 85 },
                { tag: "less than a line", height: 20, maxHeight: 400, frame: -1 },
            ]
        }
        function test_expands(data) {
            expanding.maxHeight = data.maxHeight
            expanding.height = data.height
            const frame = Find.named(expanding, "inputFrame")
            if (data.frame > 0)
                compare(frame.height, data.frame)
            else
                compare(linesShown(expanding), 1)
            verify(expanding.field === Find.named(expanding, "inputArea"))
            expanding.height = Qt.binding(() => expanding.implicitHeight)
            compare(linesShown(expanding), 1) // unsized, it asks for one line
        }
    }
}
