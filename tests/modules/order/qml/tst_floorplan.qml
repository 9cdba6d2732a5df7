import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The floor plan: which view a device gets, the tiles by table state and floor, what a tap on a
// tile does in each view, and the option and create sheets' rows and fields.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: bodyComponent; TableBody { anchors.fill: parent } }
    Component { id: optionComponent; ModalOption {} }
    Component { id: createComponent; ModalCreateTable {} }

    function table(id, name, active, available, floor) {
        return { id: id, name: name, code: "F1:" + id, seat_count: 4, top: 1, left: 1, is_active: active,
                 is_available: available, floor: { code: floor === undefined ? 1 : floor } }
    }

    TestCase {
        name: "FloorPlan"
        when: windowShown

        property var picked: []
        function pick(available, name, code, id) { picked.push({ available: available, id: id }) }

        function openBody(tablet, tables, positions) {
            verify(Harness.reset(tablet))
            picked = []
            const body = createTemporaryObject(bodyComponent, root, {
                tables: tables, occupiedPositions: positions, floorCode: 1,
                selectionAction: (a, n, c, i) => pick(a, n, c, i) })
            tryVerify(() => !Harness.planLoading(), 10000)
            wait(0)
            return body
        }

        function test_viewByDevice_data() {
            return [ { tag: "tablet", tablet: true, view: "tableManagementLandscape" },
                     { tag: "phone", tablet: false, view: "tableManagementMobile" } ]
        }
        function test_viewByDevice(data) {
            const body = openBody(data.tablet, [], [])
            verify(Find.named(body, data.view) !== null)
            // An empty list: the grid view says so, the list view shows an empty grid.
            const empty = Find.named(body, "tablesEmpty")
            compare(empty !== null && empty.visible, data.tablet)
        }

        function test_tapsByState_data() {
            return [
                { tag: "free table, tablet", tablet: true, t: table("a", "A", true, true), picked: [true] },
                { tag: "table with guests, tablet", tablet: true, t: table("a", "A", true, false), picked: [false] },
                { tag: "inactive table, tablet", tablet: true, t: table("a", "A", false, true), picked: [] },
                { tag: "free table, phone", tablet: false, t: table("a", "A", true, true), picked: [true] },
            ]
        }
        function test_tapsByState(data) {
            const body = openBody(data.tablet, [data.t], [0])
            let tile = null
            // The grid lays its tiles out after the body is shown.
            tryVerify(() => (tile = Find.shown(body, "tableTile A")) !== null)
            mouseClick(tile)
            compare(picked.map(p => p.available), data.picked)
        }

        function test_seatedTableShowsItsPicture() {
            const body = openBody(true, [table("a", "A", true, false), table("b", "B", true, true)], [0, 1])
            verify(Find.shown(body, "tablePictureSeated") !== null)
            verify(Find.shown(body, "tablePicture") !== null)
        }

        function test_otherFloorsTakeNoRoomNorTaps() {
            const body = openBody(true, [table("x", "X", true, true, 2), table("a", "A", true, true)], [0, 1])
            const other = Find.named(body, "tableTile X")
            verify(other === null || !other.visible || other.width <= 0)
            let tile = null
            tryVerify(() => (tile = Find.shown(body, "tableTile A")) !== null)
            mouseClick(tile)
            compare(picked.map(p => p.id), ["a"])
        }

        // The list view: an inactive placed table opens its option sheet, an empty place the
        // create sheet, labelled with the code it would get.
        function test_phoneEditsInactiveAndEmptyPlaces() {
            const tables = [table("a", "A", false, true)]
            for (let i = 1; i < 8; ++i)
                tables.push(table("e" + i, "E" + i, false, true))
            const body = openBody(false, tables, [0])
            Harness.placeTables([table("a", "A", false, true)])
            const view = Find.named(body, "tableManagementMobile")
            view.tap(0)
            compare(Harness.depth(), 1)
            Navigator.close()
            view.tap(7)
            compare(Harness.depth(), 1)
            Navigator.close()
            compare(picked.length, 0)
            const plan = Controllers.get("TableManagementController")
            compare(plan.slotLabel(7), "F1:C-2")
        }

        function test_optionSheetHidesDeleteForGuests_data() {
            return [ { tag: "free", available: true, deletable: true },
                     { tag: "with guests", available: false, deletable: false } ]
        }
        function test_optionSheetHidesDeleteForGuests(data) {
            verify(Harness.reset(true))
            Harness.placeTables([table("a", "A", true, data.available)])
            const sheet = createTemporaryObject(optionComponent, root, { slot: 0 })
            compare(sheet.deletable, data.deletable)
            compare(sheet.active, true)
        }

        function test_createSheetStartsEmpty() {
            verify(Harness.reset(true))
            const plan = Controllers.get("TableManagementController")
            plan.resetTableForm()
            const sheet = createTemporaryObject(createComponent, root, { row: 2, column: 3 })
            sheet.open()
            tryVerify(() => sheet.opened)
            compare(Find.named(sheet.contentItem, "tableNameField").text, "")
            compare(Find.named(sheet.contentItem, "tableSeatField").text, "0")
            compare(Find.named(sheet.contentItem, "tableActiveBox").checked, true)
            sheet.close()
        }
    }
}
