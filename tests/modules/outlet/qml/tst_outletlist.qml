import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The outlet list: the all-outlets entry and paging, letter bands that ignore case, taps and Enter
// held back while a choice runs, and a deletion that reloads page 1 even when refused.
Item {
    id: root
    width: 1280
    height: 400

    Component {
        id: listView
        OutletsListBuilder {
            anchors.fill: parent
            controller: Controllers.get("OutletsController")
            property var pressed: []
            onPressItem: (outlet) => pressed.push(outlet.id)
        }
    }

    TestCase {
        name: "OutletList"
        when: windowShown

        function init() { Snackbar.reset() }

        function openList(outlets, options) {
            Office.reset(outlets)
            const list = createTemporaryObject(listView, root, options || {})
            list.forceActiveFocus()
            return list
        }
        function rows(list) { return Find.named(list, "listRows") }
        function bands(list) {
            const view = rows(list)
            const out = []
            for (let i = 0; i < view.count; ++i) {
                const header = view.itemAtIndex(i).children[0].item
                out.push(header ? header.headerText : "")
            }
            return out
        }

        function test_allOutletsEntryThenPaging() {
            const list = openList(Office.numbered(11), { showAllData: true })
            const view = rows(list)
            tryCompare(view, "count", 11)
            compare(list.rowAt(0).id, "")
            compare(list.rowAt(0).name, Tr.t("all_outlet"))
            compare(list.rowAt(10).name, "Outlet 10")
            waitForRendering(list)
            // The list learns its rows' heights as it scrolls: go to the end until it stays there.
            tryVerify(() => { view.positionViewAtEnd(); return view.count === 12 })
            compare(list.rowAt(11).name, "Outlet 11")
            compare(Office.requests("GET", "/departments").length, 2)
            // Everything is loaded: the end asks nothing more.
            view.positionViewAtBeginning()
            view.positionViewAtEnd()
            wait(200)
            compare(Office.requests("GET", "/departments").length, 2)
        }

        function test_letterBandsIgnoreCase() {
            const list = openList([{ id: "o-1", name: "Anggrek" }, { id: "o-2", name: "apel" },
                                   { id: "o-3", name: "bandung" }])
            tryCompare(rows(list), "count", 3)
            compare(bands(list), ["A", "", "B"])
        }

        // A choice running holds taps and Enter back; Enter takes the highlighted row.
        function test_choosingHoldsInputBack_data() {
            return [{ tag: "tap", byKey: false }, { tag: "Enter", byKey: true }]
        }
        function test_choosingHoldsInputBack(data) {
            const list = openList(Office.numbered(3))
            tryCompare(rows(list), "count", 3)
            const press = () => data.byKey ? keyClick(Qt.Key_Return) : mouseClick(Find.shown(list, "outletRow Outlet 02"))
            if (data.byKey)
                keyClick(Qt.Key_Down)
            list.controller.onChangeLoadingChooseOutlet(true)
            press()
            compare(list.pressed, [])
            list.controller.onChangeLoadingChooseOutlet(false)
            press()
            compare(list.pressed, ["o-02"])
        }

        function test_enterOnEmptyListDoesNothing() {
            const list = openList([])
            tryCompare(list.controller, "isLoading", false)
            keyClick(Qt.Key_Return)
            compare(list.pressed, [])
        }

        function test_arrowDownOnLastRowStaysAndAsksMore() {
            const list = openList(Office.numbered(11))
            tryCompare(rows(list), "count", 10)
            for (let i = 0; i < 12; ++i)
                keyClick(Qt.Key_Down)
            tryCompare(rows(list), "count", 11)
            verify(list.controller.highlightIndex <= 10)
            verify(list.controller.isHighlight)
        }

        function test_refusedDeletionStillReloads() {
            const list = openList(Office.numbered(2), { fromMorePage: true })
            tryCompare(rows(list), "count", 2)
            verify(Find.shown(list, "moreButton") !== null)
            Office.failNext("DELETE", "/departments/o-01", 403, "Not allowed")
            list.pendingDelete = list.rowAt(0)
            list.deleteDialog.open()
            list.deleteDialog.confirm()
            tryVerify(() => Office.requests("DELETE", "/departments/o-01").length === 1)
            tryVerify(() => Office.requests("GET", "/departments").length === 2)
            compare(Snackbar.top.text, "Not allowed")
            compare(rows(list).count, 2)
        }
    }
}
