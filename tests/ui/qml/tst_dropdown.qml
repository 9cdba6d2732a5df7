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

        function test_choiceIsReported() {
            compare(dropdown.selectedIndex, -1) // no item has the value: the first one shows
            dropdown.openMenu()
            tryVerify(() => dropdown.menuOpen)
            const menu = Find.named(root.Window.window.contentItem, "dropdownMenu")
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
            dropdown.openMenu()
            tryVerify(() => dropdown.menuOpen)
            mouseClick(root, 20, 680)
            tryVerify(() => !dropdown.menuOpen)
            compare(dropdown.chosen, [])
        }

        function test_resizeClosesTheMenu() {
            dropdown.openMenu()
            tryVerify(() => dropdown.menuOpen)
            root.Window.window.width = 820
            tryVerify(() => !dropdown.menuOpen)
            compare(dropdown.chosen, [])
        }
    }
}
