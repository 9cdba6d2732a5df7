import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// Drags and flings over the sheets: each step moves the sheet or its list, a fling carries on
// after the release without snapping, and a sheet taken down to nothing closes.
Item {
    id: root
    width: 400
    height: 800

    DraggableSheet {
        id: sheet
        flickable: list
        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: 40
            property var tapped: []
            delegate: Rectangle {
                required property int index
                objectName: "sheetRow" + index
                width: ListView.view.width
                height: 50
                color: index % 2 ? "white" : "#EDEEF1"
                MouseArea { anchors.fill: parent; onClicked: list.tapped.push(parent.index) }
            }
        }
    }

    TestCase {
        name: "DraggableSheet"
        when: windowShown

        // Moves of `step` pixels; the drag starts at the first move past the drag distance.
        readonly property int step: 5
        readonly property int slop: (Math.floor(Qt.styleHints.startDragDistance / step) + 1) * step
        readonly property real h: root.height

        function init() {
            list.tapped = []
            sheet.open()
            tryVerify(() => sheet.opened)
            list.contentY = 0
            waitForRendering(root)
        }
        function cleanup() {
            sheet.close()
            tryVerify(() => !sheet.visible)
        }

        // A drag of dy (positive: down) from (200, y) in moves `ms` apart; `rest` holds still
        // before lifting, so nothing is thrown.
        function drag(y, dy, ms, rest) {
            const moves = Math.abs(dy) / step
            mousePress(root, 200, y)
            for (let i = 1; i <= moves; ++i)
                mouseMove(root, 200, y + Math.sign(dy) * step * i, ms)
            if (rest)
                mouseMove(root, 200, y + dy, 120)
            mouseRelease(root, 200, y + dy, Qt.LeftButton, Qt.NoModifier, rest ? 80 : 1)
        }

        function settle() { tryVerify(() => !sheet.extent.flinging && !list.flicking && !list.moving, 10000) }

        // Slow drags follow the finger: the sheet first, the list once the sheet is at its maximum,
        // a scrolled list back to its top before the sheet shrinks.
        function test_drag_data() {
            return [
                { tag: "down at the list top shrinks the sheet", scrolled: 0, dy: 100, size: 0.6 - (100 - 15) / 800, listY: 0 },
                { tag: "up grows the sheet, then scrolls the list", scrolled: 0, dy: -300, size: 0.9, listY: 300 - 15 - 240 },
                { tag: "down on a scrolled list scrolls it back first", scrolled: 100, dy: 150, size: 0.6 - (150 - 15 - 100) / 800, listY: 0 },
            ]
        }
        function test_drag(data) {
            verify(slop === 15, "the cases assume a drag distance of 10")
            list.contentY = data.scrolled
            drag(500, data.dy, 10, true)
            settle()
            fuzzyCompare(sheet.extent.current, data.size, 1e-6)
            fuzzyCompare(list.contentY, data.listY, step) // the step that meets the maximum may be spent on it
            verify(sheet.opened)
        }

        // Fast drags: after the release the sheet goes on moving and stops where the fling runs
        // out, or hands what is left to the list at its maximum; a scrolled list flings itself.
        function test_fling_data() {
            return [
                { tag: "down at the list top shrinks the sheet on", scrolled: 0, start: 0.6, dy: 40, sheet: "shrinks", list: "still" },
                { tag: "up grows the sheet on", scrolled: 0, start: 0.3, y: 700, dy: -40, sheet: "grows", list: "still" },
                { tag: "up past the maximum flings the list on", scrolled: 0, start: 0.6, dy: -120, sheet: "max", list: "down" },
                { tag: "up at the maximum flings the list", scrolled: 0, start: 0.9, dy: -60, sheet: "max", list: "down" },
                { tag: "down on a scrolled list flings the list", scrolled: 600, start: 0.6, dy: 40, sheet: "same", list: "up" },
            ]
        }
        function test_fling(data) {
            sheet.extent.current = data.start
            list.contentY = data.scrolled
            drag(data.y || 500, data.dy, 4, false) // about 1000 pixels a second
            const sizeAtRelease = sheet.extent.current
            const listAtRelease = list.contentY
            settle()
            const size = sheet.extent.current
            verify(sheet.opened)
            if (data.sheet === "shrinks" || data.sheet === "grows") {
                // Carried on well past the release, and resting short of either end: no snapping.
                const moved = (size - sizeAtRelease) * h
                verify(data.sheet === "shrinks" ? moved < -100 : moved > 100, "moved " + moved + " from " + sizeAtRelease)
                verify(size > 0.05 && size < 0.85, "rests at " + size)
            } else if (data.sheet === "max") {
                compare(size, 0.9)
            } else {
                compare(size, sizeAtRelease)
            }
            if (data.list === "still")
                compare(list.contentY, 0)
            else if (data.list === "down")
                verify(list.contentY > listAtRelease + 50, "list at " + list.contentY)
            else
                verify(list.contentY < listAtRelease - 50, "list at " + list.contentY)
        }

        // Taken down to nothing, by a slow drag or by a fling, the sheet closes.
        function test_downToNothingCloses_data() {
            return [
                { tag: "slow drag", dy: 600, ms: 10, rest: true },
                { tag: "fling", dy: 120, ms: 2, rest: false },
            ]
        }
        function test_downToNothingCloses(data) {
            drag(400, data.dy, data.ms, data.rest)
            tryVerify(() => !sheet.opened, 10000)
            compare(sheet.extent.current, 0)
        }

        // A touch while the sheet is flung stops it where it is.
        function test_pressCatchesFling() {
            sheet.extent.current = 0.3
            drag(600, -40, 10, false)
            verify(sheet.extent.flinging)
            mousePress(root, 200, 700)
            verify(!sheet.extent.flinging)
            const caught = sheet.extent.current
            wait(100)
            compare(sheet.extent.current, caught)
            mouseRelease(root, 200, 700)
        }

        // Touch screens drive the sheet the same way: a touch drag moves it, a touch tap is a tap.
        function test_touch() {
            let touch = touchEvent(root)
            touch.press(0, root, 200, 500).commit()
            for (let i = 1; i <= 20; ++i) {
                wait(10)
                touch.move(0, root, 200, 500 + step * i).commit()
            }
            touch.release(0, root, 200, 500 + step * 20).commit()
            verify(sheet.extent.current < 0.6 - 60 / h, "size " + sheet.extent.current)
            settle()
            touch = touchEvent(root)
            touch.press(0, root, 200, 700).commit()
            touch.release(0, root, 200, 700).commit()
            tryCompare(list.tapped, "length", 1)
            verify(sheet.opened)
        }

        // Taps are no drags: a row takes its tap and the sheet stays open.
        function test_tapReachesRow() {
            const row = Find.named(list, "sheetRow2")
            mouseClick(row)
            compare(list.tapped, [2])
            verify(sheet.opened)
            compare(sheet.extent.current, 0.6)
        }
    }

    Item {
        id: chooser
        width: root.width
        height: root.height
        visible: false
        CustomDragScrollSheet {
            id: scrollSheet
            anchors.fill: parent
            flickable: shortList
            property int scrolls: 0
            onScrolled: scrolls++
            ListView {
                id: shortList
                width: parent.width
                height: parent.height
                model: 3
                delegate: Rectangle { width: 400; height: 50; color: "#EDEEF1" }
            }
        }
    }

    TestCase {
        name: "CustomDragScrollSheet"
        when: windowShown

        function init() {
            chooser.visible = true
            scrollSheet.extent.current = 0.96
            shortList.contentY = 0
        }
        function cleanup() { chooser.visible = false }

        // A list shorter than the sheet still drags the sheet down, and a fling carries it on.
        function test_shortListDragsAndFlings() {
            mousePress(root, 200, 100)
            for (let i = 1; i <= 8; ++i)
                mouseMove(root, 200, 100 + 10 * i, 10)
            mouseRelease(root, 200, 180, Qt.LeftButton, Qt.NoModifier, 1)
            const atRelease = scrollSheet.extent.current
            verify(atRelease < 0.96)
            tryVerify(() => !scrollSheet.extent.flinging, 10000)
            verify(scrollSheet.extent.current < atRelease - 0.1)
        }

        // The scroll report follows every scroll step, also one made by code.
        function test_scrollIsReported() {
            scrollSheet.scrolls = 0
            shortList.contentY = 20
            shortList.contentY = 0
            compare(scrollSheet.scrolls, 2)
        }
    }
}
