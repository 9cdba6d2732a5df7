import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The chosen-variants screen and the variation form over the product form's controller: the price
// the form shows and writes back, the leave guard of a product with one item, and the deletes.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var red: ({ id: "i-1", name: "Shirt Red", unit_price: 15000.75 })
    readonly property var blue: ({ id: "i-2", name: "Shirt Blue", unit_price: 12000 })

    Component { id: selectedPage; ProductsVariantsSelected { anchors.fill: parent } }
    Component { id: formPage; ProductsVariantsFormView { anchors.fill: parent } }

    // The window's dialog host: navigator dialogs are built over the pages and go with their route.
    property var dialogs: []
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            if (!dialog)
                return
            const component = Qt.createComponent(page)
            const popup = component.createObject(root, properties)
            if (!popup)
                console.warn(component.errorString())
            // Closed by itself (its own Save or Cancel): the route closes too, as the window does it.
            popup.closed.connect(() => { if (root.dialogs.indexOf(popup) >= 0) Navigator.answer(id) })
            popup.open()
            root.dialogs.push(popup)
        }
        function onPagesPopped(count) {
            for (let i = 0; i < count && root.dialogs.length > 0; ++i) {
                const popup = root.dialogs.pop()
                if (popup.opened)
                    popup.close()
                popup.destroy()
            }
        }
    }

    TestCase {
        name: "ChosenVariants"
        when: windowShown

        function init() { root.dialogs = [] }
        function openSelected(items, storedId) {
            const entries = storedId ? [{ id: storedId, name: "Shirt", products: items }] : []
            verify(Office.reset({ "vemo/product_catalogs": entries }))
            Office.open("/home")
            Office.push("/product/products_variants_selected")
            const form = Office.formItems(items, storedId || "")
            const page = createTemporaryObject(selectedPage, root)
            return page
        }
        function openForm(argument) {
            verify(Office.reset())
            Office.open("/home")
            const form = Office.formItems([root.red, root.blue], "p-1")
            Office.push("/variant/products_variants_form_view", argument)
            return createTemporaryObject(formPage, root)
        }
        function typeInto(field, text) {
            field.forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }
        function stackIs(names) { return JSON.stringify(Office.stack()) === JSON.stringify(names) }

        function test_formShowsTheWholePriceAndTheName() {
            const page = openForm({ index: 0, data: root.red })
            compare(page.priceField.text, "15000")
            compare(page.nameField.text, "Shirt Red")
            compare(page.nameField.readOnly, true)
        }

        function test_formSavesThePriceIntoTheItem_data() {
            return [{ tag: "grouped with a decimal", text: "15.000,5", price: 15000.5 },
                    { tag: "after the currency", text: "Rp 12.500", price: 12500 }]
        }
        function test_formSavesThePriceIntoTheItem(data) {
            const page = openForm({ index: 1, data: root.blue })
            page.priceField.text = data.text
            mouseClick(Find.named(Find.named(page, "variationFormButtons"), "bottomSave"))
            tryVerify(() => stackIs(["/home"]))
            const item = page.ctl.itemAt(1)
            compare(item.unit_price, data.price)
            compare(item.unit_price_gross, data.price)
            compare(page.ctl.itemAt(0).unit_price, 15000.75)
            compare(page.ctl.variationIndex, -1)
        }

        function test_formWithoutAnItemOnlyValidates() {
            const page = openForm(undefined)
            mouseClick(Find.named(Find.named(page, "variationFormButtons"), "bottomSave"))
            compare(page.priceField.errorText, "This field is required")
            page.priceField.text = "1000"
            page.nameField.text = "Shirt Red"
            mouseClick(Find.named(Find.named(page, "variationFormButtons"), "bottomSave"))
            compare(Navigator.currentName, "/variant/products_variants_form_view")
            compare(page.ctl.itemAt(0).unit_price, 15000.75)
        }

        function test_oneItemCannotBeLeft() {
            const page = openSelected([root.red], "p-1")
            compare(Find.shown(page, "appBarBack"), null)
            mouseClick(Find.named(page, "selectedDone"))
            tryCompare(Snackbar.bottom, "text", "Varian harus lebih dari satu")
            compare(page.handleBack(), false)
            compare(Navigator.currentName, "/product/products_variants_selected")
        }

        function test_twoItemsLeave() {
            const page = openSelected([root.red, root.blue], "p-1")
            tryVerify(() => Find.shown(page, "selectedItem Shirt Blue") !== null)
            mouseClick(Find.named(page, "selectedDone"))
            tryVerify(() => stackIs(["/home"]))
        }

        function test_theOnlyItemOfAStoredProductStays() {
            const page = openSelected([root.red], "p-1")
            page._handleDelete(0, page.itemAt(0))
            tryVerify(() => (Snackbar.bottom.text || "").indexOf("\"Shirt Red\" can not be deleted") === 0)
            compare(root.dialogs.length, 0)
            compare(page.count, 1)
        }

        function test_theOnlyItemOfANewProductGoes() {
            const page = openSelected([{ name: "Shirt Red", unit_price: 1000 }])
            page._handleDelete(0, page.itemAt(0))
            tryCompare(root.dialogs, "length", 1)
            root.dialogs[0].pressConfirm()
            tryCompare(page, "count", 0)
            compare(Find.named(page, "emptyItems").visible, true)
            compare(Find.named(page, "selectedDone").visible, false)
        }

        function test_aStoredItemGoesOnceTheServerDeletedIt() {
            const page = openSelected([root.red, root.blue], "p-1")
            page._handleDelete(1, page.itemAt(1))
            tryCompare(root.dialogs, "length", 1)
            root.dialogs[0].pressConfirm()
            tryCompare(page, "count", 1)
            compare(Office.requests("DELETE", "/products/i-2").length, 1)
            compare(page.itemAt(0).name, "Shirt Red")
        }

        function test_editOpensTheFormWithTheItem() {
            const page = openSelected([root.red, root.blue], "p-1")
            page.edit(1)
            tryCompare(Navigator, "currentName", "/variant/products_variants_form_view")
            compare(Navigator.currentArgument.index, 1)
            compare(Navigator.currentArgument.data.name, "Shirt Blue")
        }
    }
}
