import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The multi-price list and the add-multi-price form: the list's one button, the field messages,
// the unit panel behind the base-unit field, back with a panel open, and Save's row.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; ProductsMultiPriceView { anchors.fill: parent } }
    Component { id: createPage; ProductsMultiPriceCreateView { anchors.fill: parent } }

    TestCase {
        name: "MultiPriceCreate"
        when: windowShown

        function openCreate() {
            verify(Office.reset())
            Office.storeUnits([{ id: "u-1", name: "Pcs", is_base: true }, { id: "u-2", name: "Box", is_base: true }])
            Office.open("/home")
            Office.push("/multi_price_create")
            const page = createTemporaryObject(createPage, root)
            return page
        }
        function typeInto(field, text) {
            field.forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }

        function test_listOpensTheForm() {
            verify(Office.reset())
            Office.open("/multi_price")
            const page = createTemporaryObject(listPage, root)
            mouseClick(Find.named(page, "addMultiPriceButton"))
            tryCompare(Navigator, "currentName", "/multi_price_create")
        }

        function test_fromQuantity_data() {
            return [{ tag: "one passes", text: "1", error: "" },
                    { tag: "zero", text: "0", error: "From quantiry must grather then 1" },
                    { tag: "empty", text: "", error: "From quantiry is required" },
                    { tag: "not a number", text: "1e", error: "From quantiry must grather then 1" }]
        }
        function test_fromQuantity(data) {
            const page = openCreate()
            page.fromField.text = data.text
            page.fromField.validate()
            compare(page.fromField.errorText, data.error)
        }

        function test_emptyFormShowsEveryMessageAndStays() {
            const page = openCreate()
            page.toField.text = ""
            mouseClick(Find.named(page, "createSave"))
            compare(page.toField.errorText, "To quantity is required")
            compare(page.unitField.errorText, "Base unit is required")
            compare(page.classificationField.errorText, "Classification is required")
            compare(page.fromField.errorText, "")
            compare(Navigator.currentName, "/multi_price_create")
        }

        function test_baseUnitFieldOpensTheUnitPicker() {
            const page = openCreate()
            mouseClick(page.unitField)
            tryCompare(page.panelHost, "openFraction", 1)
            compare(page.panels.panelOpen, "productBaseUnit")
            tryVerify(() => Find.shown(page, "unitsListBuilder") !== null)
            const picker = Find.shown(page, "unitsListBuilder")
            tryVerify(() => picker.rows.length === 2)
            picker.tap(picker.rows.findIndex(u => u.name === "Box"))
            compare(page.unitField.text, "Box")
            tryCompare(page.panelHost, "isOpen", false)
        }

        function test_backWithAPanelOpenClosesThePanelOnly() {
            const page = openCreate()
            page._openProductBaseUnitTypeSheet()
            tryCompare(page.panelHost, "openFraction", 1)
            page.back()
            tryCompare(page.panelHost, "isOpen", false)
            compare(Navigator.currentName, "/multi_price_create")
            page.back()
            tryCompare(Navigator, "currentName", "/home")
        }

        function test_saveClosesWithTheRow() {
            const page = openCreate()
            typeInto(page.fromField, "5")
            page.selectUnit({ id: "u-1", name: "Pcs" })
            page.selectClassification({ id: "c-1", name: "Member", code: "M" })
            typeInto(page.priceField, "1250000")
            verify(page.priceField.text.endsWith("12.500,00"), page.priceField.text)
            mouseClick(Find.named(page, "createSave"))
            tryCompare(Office, "results", 1)
            const row = Office.lastResult
            compare(row.quantity.minimum, 5)
            compare(row.quantity.maximum, 999999999)
            compare(row.unit.id, "u-1")
            compare(row.customer_classification, { id: "c-1", name: "Member" })
            compare(row.price.type, "fixed_price")
            compare(row.price.amount, 12500)
        }
    }
}
