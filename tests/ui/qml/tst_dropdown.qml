import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The dropdown opens below its button, reports a choice and closes on a size change.
Item {
    id: root
    width: 800
    height: 700

    CustomDropdownButton {
        id: dropdown
        x: 200
        y: 100
        width: 300
        items: [{ "value": 1, "label": "Today" }, { "value": 7, "label": "Week" }, { "value": 30, "label": "Month" }]
        value: 99
        property var chosen: []
        onActivated: (v) => chosen.push(v)
    }

    TestCase {
        name: "CustomDropdownButton"
        when: windowShown

        function init() { dropdown.chosen = [] }

        // Opens the menu as a user does, and waits until it has come in.
        function openByClick() {
            mouseClick(dropdown)
            tryVerify(() => dropdown.menuOpen)
            return Find.named(root.Window.window.contentItem, "dropdownMenu")
        }
        function test_choiceIsReported() {
            compare(dropdown.selectedIndex, -1) // no item has the value: the first one shows
            const menu = openByClick()
            verify(menu !== null)
            const pos = menu.mapToItem(root, 0, 0)
            compare(Math.round(pos.y), 100 + 44) // the menu starts at the lower edge of a 44-high button
            const row = Find.named(menu, "dropdownRow1")
            tryVerify(() => row !== null && row.width > 0)
            mouseClick(row)
            compare(dropdown.chosen, [7])
            tryVerify(() => !dropdown.menuOpen)
        }

        function test_outsideTapChoosesNothing() {
            openByClick()
            mouseClick(root, 20, 680)
            tryVerify(() => !dropdown.menuOpen)
            compare(dropdown.chosen, [])
        }

        // The menu's animation at moments of it, for three rows (u = 0.5 / 4.5 = 1/9): the menu
        // fades in over [0, 0.25], its background grows from the first row (60) to the whole menu
        // (3 x 60 + 16) over [0.25, 0.5], row i fades in over [0.5 + (i + 1) / 9, + 1/6]. Closing,
        // the menu fades out over [0.75, 1] and its background stays whole.
        function test_animation_data() {
            const full = 3 * 60 + 16
            return [
                { tag: "opening 0.1", closing: false, t: 0.1, menu: 0.4, bottom: 60, rows: [0, 0, 0] },
                { tag: "opening 0.25", closing: false, t: 0.25, menu: 1, bottom: 60, rows: [0, 0, 0] },
                { tag: "opening 0.375", closing: false, t: 0.375, menu: 1, bottom: 60 + (full - 60) / 2, rows: [0, 0, 0] },
                { tag: "opening 0.5", closing: false, t: 0.5, menu: 1, bottom: full, rows: [0, 0, 0] },
                { tag: "opening 0.7", closing: false, t: 0.7, menu: 1, bottom: full, rows: [(0.7 - 0.5 - 1 / 9) * 6, 0, 0] },
                { tag: "opening 0.8", closing: false, t: 0.8, menu: 1, bottom: full, rows: [1, (0.8 - 0.5 - 2 / 9) * 6, 0] },
                { tag: "open", closing: false, t: 1, menu: 1, bottom: full, rows: [1, 1, 1] },
                { tag: "closing 0.9", closing: true, t: 0.9, menu: 0.6, bottom: full, rows: [1, 1, (0.9 - 0.5 - 3 / 9) * 6] },
                { tag: "closing 0.75", closing: true, t: 0.75, menu: 0, bottom: full, rows: [(0.75 - 0.5 - 1 / 9) * 6, (0.75 - 0.5 - 2 / 9) * 6, 0] },
            ]
        }
        function test_animation(data) {
            const menu = openByClick()
            if (data.closing)
                mouseClick(root, 20, 680) // the exit runs; the values below are read before its next frame
            dropdown.menuProgress = data.t
            fuzzyCompare(menu.parent.opacity, data.menu, 1e-9) // the popup's own item
            fuzzyCompare(Find.named(menu.parent, "dropdownBackground").bottomEdge, data.bottom, 1e-9)
            for (let i = 0; i < 3; ++i)
                fuzzyCompare(Find.named(menu, "dropdownEntry" + i).opacity, data.rows[i], 1e-9)
            dropdown.menuProgress = 1
            if (!data.closing)
                mouseClick(root, 20, 680)
            tryVerify(() => !menu.visible)
            compare(dropdown.chosen, [])
        }

        function test_resizeClosesTheMenu() {
            openByClick()
            root.Window.window.width = 820
            tryVerify(() => !dropdown.menuOpen)
            compare(dropdown.chosen, [])
        }
    }
}
