import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Accounting
import "../../../ui/qml/finder.js" as Find

// The tax picker's own rows: the rate as a percentage, taxes whose stamps came as lists listed
// like any other, the check mark on the tax named in the cart's tax field, and the chosen tax
// answering the transaction settings, which wait on the sheet.
Item {
    id: root
    width: 390
    height: 844

    Component { id: taxSheet; TaxListBuilder {} }
    property var pushed: null
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) { root.pushed = { page: page, properties: properties } }
    }

    TestCase {
        name: "TaxPicker"
        when: windowShown

        function init() { Harness.resetNavigator(); root.pushed = null }

        function open(rows, properties) {
            const sheet = createTemporaryObject(taxSheet, root, properties || {})
            sheet.open()
            tryCompare(Find.named(sheet.contentItem, "listRows"), "count", rows)
            return sheet
        }
        function row(sheet, name) { return Find.named(sheet.contentItem, "taxRow " + name) }

        // Stamps sent as empty lists read as default stamps on the way in; the rates show as percent.
        function test_downloadedTaxesShowTheirRates() {
            verify(Harness.download([
                { id: "t-ppn", name: "PPN", code: "PPN", rate: 11, created: [], updated: [], deleted: [] },
                { id: "t-pb1", name: "PB1", code: "PB1", rate: 10, created: { time: "2026-01-02T03:04:05" } },
                { id: "t-free", name: "Bebas", code: "B0", rate: 0, created: [] }
            ]))
            const sheet = open(3)
            compare(sheet.rows.map(r => r.name), ["Bebas", "PB1", "PPN"])
            compare(Find.named(row(sheet, "PPN"), "taxRate").text, "11%")
            compare(Find.named(row(sheet, "PB1"), "taxRate").text, "10%")
            compare(Find.named(row(sheet, "Bebas"), "taxRate").text, "0%")
            compare(Find.named(row(sheet, "PPN"), "taxName").text, "PPN")
        }

        function test_checkMarkOnTheCartsTax_data() {
            return [
                { tag: "an empty field marks nothing", field: "", marked: [] },
                { tag: "the named tax", field: "Pajak 03", marked: ["Pajak 03"] },
                { tag: "a part of a name is no match", field: "Pajak", marked: [] },
                { tag: "a name in other case is no match", field: "pajak 02", marked: [] }
            ]
        }
        function test_checkMarkOnTheCartsTax(data) {
            Harness.seed(5)
            TaxWarehousePickers.cart().taxText = data.field
            const sheet = open(5)
            const marked = sheet.rows.map(r => r.name).filter(n => Find.named(row(sheet, n), "taxChosen").visible)
            compare(marked, data.marked)
        }

        // The mark moves as soon as the cart changes its field, without reading the list again.
        function test_checkMarkFollowsTheCart() {
            Harness.seed(5)
            const cart = TaxWarehousePickers.cart()
            cart.taxText = "Pajak 02"
            const sheet = open(5)
            reads.target = sheet.controller
            reads.clear()
            verify(Find.named(row(sheet, "Pajak 02"), "taxChosen").visible)
            cart.taxText = "Pajak 04"
            verify(!Find.named(row(sheet, "Pajak 02"), "taxChosen").visible)
            verify(Find.named(row(sheet, "Pajak 04"), "taxChosen").visible)
            cart.taxText = ""
            verify(!Find.named(row(sheet, "Pajak 04"), "taxChosen").visible)
            compare(reads.count, 0)
        }

        // Opened as the settings open it: titled by them, the tapped tax answers the waiting caller.
        function test_settingsGetTheTappedTax() {
            Harness.seed(5)
            Harness.openSettingsTaxSheet()
            tryVerify(() => root.pushed !== null)
            compare(Harness.navigatorDepth(), 1)
            const component = Qt.createComponent(root.pushed.page)
            compare(component.status, Component.Ready, component.errorString())
            const sheet = createTemporaryObject(component, root, root.pushed.properties)
            sheet.open()
            compare(Find.named(sheet.contentItem, "sheetTitle").text, "Select Tax")
            tryCompare(Find.named(sheet.contentItem, "listRows"), "count", 5)
            mouseClick(row(sheet, "Pajak 03"))
            tryVerify(() => Harness.answer !== undefined && Harness.answer.name === "Pajak 03", 10000)
            compare(Harness.answer.id, "t-03")
            compare(Harness.answer.rate, 3)
            compare(Harness.navigatorDepth(), 0)
        }
    }

    SignalSpy { id: reads; signalName: "taxListChanged" }
}
