import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Accounting
import "../../../ui/qml/finder.js" as Find

// What the tax and warehouse pickers share over a local table of 25 rows: ten rows a page by name,
// further pages while scrolled to the end and never beyond the count, a search by name or code
// read once 500 ms after the last key (its further pages keep it), and the tapped record handed
// to the caller.
Item {
    id: root
    width: 390
    height: 844

    Component { id: taxSheet; TaxListBuilder {} }
    Component { id: warehouseSheet; WarehouseListBuilder {} }

    readonly property var pickers: [
        { tag: "taxes", sheet: taxSheet, list: "taxList", row: "taxRow ", word: "Pajak", id: "t-",
          totalKey: "totalTaxes", changed: "taxListChanged" },
        { tag: "warehouses", sheet: warehouseSheet, list: "warehouseList", row: "warehouseRow ", word: "Gudang", id: "w-",
          totalKey: "totalWarehouses", changed: "warehouseListChanged" }
    ]

    function eachPicker(cases) {
        const out = []
        for (const p of pickers)
            for (const c of cases)
                out.push(Object.assign({}, p, c, { tag: p.tag + ": " + c.tag }))
        return out
    }

    TestCase {
        name: "TaxWarehousePickers"
        when: windowShown

        function init() { Harness.seed(25); Harness.resetNavigator() }
        function cleanup() { Harness.releaseTime() }
        // Runs the calls Qt.callLater queued so far (the end of the list asks for more that way).
        function flushLater() {
            let ran = false
            Qt.callLater(() => { ran = true })
            tryVerify(() => ran, 5000)
        }

        function open(data, properties) {
            const sheet = createTemporaryObject(data.sheet, root, properties || {})
            sheet.open()
            tryCompare(sheet, "opened", true)
            tryCompare(Find.named(sheet.contentItem, "listRows"), "count", 10)
            return sheet
        }
        function watch(target, signal) {
            spy.target = null
            spy.signalName = signal
            spy.target = target
            spy.clear()
            return spy
        }
        function names(sheet) { return sheet.rows.map(r => r.name) }
        function type(sheet, text) {
            Find.named(sheet.contentItem, "searchField").field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
        }

        function test_pagesOnToTheCount_data() { return pickers }
        function test_pagesOnToTheCount(data) {
            const sheet = open(data)
            compare(sheet.controller[data.totalKey], 25)
            compare(names(sheet).slice(0, 3), [data.word + " 01", data.word + " 02", data.word + " 03"])
            const rows = Find.named(sheet.contentItem, "listRows")
            const held = []
            sheet.rowsChanged.connect(() => { if (held[held.length - 1] !== sheet.rows.length) held.push(sheet.rows.length) })
            tryVerify(() => { rows.positionViewAtEnd(); return rows.count === 25 })
            compare(held, [10, 20, 25])
            compare(names(sheet)[24], data.word + " 25")
            // Everything counted is held: the end of the list reads nothing more.
            const reads = watch(sheet.controller, data.changed)
            rows.positionViewAtEnd()
            Find.named(sheet.contentItem, data.list).loadMore()
            flushLater()
            compare(reads.count, 0)
        }

        function test_searchesByNameOrCode_data() {
            return eachPicker([
                { tag: "a number in names and codes", text: "2", total: 8, pages: [8] },
                { tag: "a code, any case", text: "genap", total: 12, pages: [10, 12] },
                { tag: "nothing", text: "zz", total: 0, pages: [0] }
            ])
        }
        function test_searchesByNameOrCode(data) {
            const sheet = open(data)
            const reads = watch(sheet.controller, data.changed)
            Harness.holdTime()
            type(sheet, data.text)
            Harness.advance(300)
            compare(reads.count, 0, "read before the 500 ms")
            Harness.advance(200)
            tryVerify(() => reads.count > 0, 10000)
            Harness.advance(600)
            // One read (its busy flag set and cleared) for the whole burst of keys.
            compare(reads.count, 2)
            compare(sheet.rows.length, data.pages[0])
            compare(sheet.controller[data.totalKey], data.total)
            const rows = Find.named(sheet.contentItem, "listRows")
            if (data.pages.length > 1)
                tryVerify(() => { rows.positionViewAtEnd(); return sheet.rows.length === data.pages[1] })
            for (const r of sheet.rows)
                verify((r.name + " " + r.code).toLowerCase().indexOf(data.text) >= 0, r.name + " " + r.code)
            compare(Find.named(sheet.contentItem, "emptyState").visible, data.total === 0)
        }

        function test_tapGoesToTheCaller_data() { return pickers }
        function test_tapGoesToTheCaller(data) {
            const sheet = open(data, { answersRoute: false })
            const taps = watch(sheet, "tap")
            mouseClick(Find.named(sheet.contentItem, data.row + data.word + " 03"))
            compare(taps.count, 1)
            compare(taps.signalArguments[0][0].id, data.id + "03")
            compare(taps.signalArguments[0][0].name, data.word + " 03")
            // The picker neither closes itself nor closes a route of its caller.
            compare(sheet.opened, true)
            compare(Harness.navigatorDepth(), 0)
        }

        // Pull to refresh reads the whole table again, whatever was searched.
        function test_warehouseRefreshReadsEverything() {
            const sheet = open(pickers[1])
            type(sheet, "genap")
            tryCompare(sheet.controller, "totalWarehouses", 12, 10000)
            Find.named(sheet.contentItem, "warehouseList").refresh()
            compare(sheet.controller.totalWarehouses, 25)
            compare(sheet.rows.length, 10)
        }
    }

    SignalSpy { id: spy }
}
