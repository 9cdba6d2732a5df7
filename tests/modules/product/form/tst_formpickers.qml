import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The forms' picker sheets: a tap answers the route with the choice when the opener gave no
// handler (a C++ opener awaiting the sheet), and goes only to the handler when it gave one (the
// handler closes the sheet): never both, so no second close takes the page below with it.
Item {
    id: root
    width: 1280
    height: 800

    DialogHost { id: host; anchors.fill: parent }

    readonly property string pages: "qrc:/qt/qml/NeltoPos/Product/"
    readonly property var pcs: ({ id: "u-1", code: "PCS", name: "Pcs", is_base: true, is_active: true })
    readonly property var drinks: ({ id: "c-1", name: "Drinks", is_active: true, is_salable: true,
                                     is_tracked_as_inventory: true, is_add_on: false })
    readonly property var vat: ({ id: "t-1", code: "VAT", name: "VAT 11", rate: 11 })

    TestCase {
        name: "FormPickers"
        when: windowShown

        function init() {
            Harness.reset()
            host.clear()
            Harness.setWindow(1280, 800, true)
            Harness.store([root.pcs], [root.drinks], [root.vat])
        }
        function cleanup() { Harness.reset() }

        function sheet() {
            tryVerify(() => host.topDialog() !== null && host.topDialog().opened)
            return host.topDialog()
        }
        function tapRow(name) {
            const s = sheet()
            tryVerify(() => Find.shown(s, name) !== null)
            // A frame drawn first, so the list has placed the row where the click goes.
            grabImage(root)
            mouseClick(Find.shown(s, name))
        }

        function test_aTapAnswersTheRouteOrTheHandler_data() {
            const rows = [
                { file: "FormCategorySheet.qml", row: "categoryRow Drinks", field: "name", value: "Drinks" },
                { file: "FormUnitSheet.qml", row: "unitRow Pcs", field: "name", value: "Pcs" },
                { file: "FormTaxSheet.qml", row: "taxRow VAT 11", field: "rate", value: 11 },
                { file: "PriceMethodSheet.qml", row: "priceMethod discount", field: "type", value: "discount" },
            ]
            const out = []
            for (const r of rows) {
                out.push(Object.assign({ tag: r.file + " without a handler", handler: false }, r))
                out.push(Object.assign({ tag: r.file + " with a handler", handler: true }, r))
            }
            return out
        }
        function test_aTapAnswersTheRouteOrTheHandler(data) {
            const handed = []
            const props = data.handler ? { selectHandler: (choice) => handed.push(choice) } : {}
            Harness.openForResult(root.pages + data.file, props)
            tapRow(data.row)
            if (data.handler) {
                compare(handed.length, 1)
                compare(handed[0][data.field], data.value)
                // The handler decides when the sheet closes.
                verify(!Harness.answered())
                compare(host.routes.length, 1)
            } else {
                tryVerify(() => Harness.answered())
                compare(Harness.result()[data.field], data.value)
                compare(host.routes.length, 0)
            }
        }

        function test_theCreateButtonAnswersCreate_data() {
            return [
                { tag: "category", file: "FormCategorySheet.qml", list: "categoryList" },
                { tag: "unit", file: "FormUnitSheet.qml", list: "unitList" },
            ]
        }
        function test_theCreateButtonAnswersCreate(data) {
            Harness.openForResult(root.pages + data.file, {})
            const s = sheet()
            tryVerify(() => Find.shown(s, "createButton") !== null)
            grabImage(root)
            mouseClick(Find.shown(s, "createButton"))
            tryVerify(() => Harness.answered())
            compare(Harness.result(), "create")
        }

        function test_theMethodInUseIsHighlighted() {
            Harness.openForResult(root.pages + "PriceMethodSheet.qml", { currentType: "markdown_from_standar_price" })
            const s = sheet()
            compare(Find.named(s, "sheetTitle").text, "Select Price Method")
            const current = Find.named(s, "priceMethod markdown_from_standar_price")
            const other = Find.named(s, "priceMethod fixed_price")
            verify(current.color !== other.color)
            verify(current.current)
            verify(!other.current)
        }

        function test_theTaxInUseIsChecked() {
            Harness.openForResult(root.pages + "FormTaxSheet.qml", { currentName: "VAT 11" })
            const s = sheet()
            tryVerify(() => Find.shown(s, "taxRow VAT 11") !== null)
            verify(Find.shown(Find.shown(s, "taxRow VAT 11"), "taxChosen") !== null)
        }
    }
}
