import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// The bundle sheet over the form's route and the product sheet over the local catalogue: what
// enables Save, the typed quantities, the remove marks, a new bundle and an edited one, and the
// catalogue rows with their paging.
Item {
    id: root
    width: 390
    height: 844

    readonly property string bundleSheetPage: "qrc:/qt/qml/NeltoPos/Promo/BundleSheet.qml"
    readonly property var catalogue: [
        { id: "e1", name: "Kopi Susu", items: [{ id: "k1", name: "Kopi Susu Panas", price: 18000 },
                                               { id: "k2", name: "Kopi Susu Dingin", price: 20000 },
                                               { id: "k3", name: "Kopi Susu Gula Aren", price: 22500 }] },
        { id: "e2", name: "Paket Hemat", is_package: true, items: [{ id: "p1", name: "Paket Hemat", price: 35000 }] },
        { id: "e3", name: "Teh Manis", items: [{ id: "t1", name: "Teh Manis", price: 8000 }] }]

    DialogHost { id: dialogs }
    Component { id: productSheet; ProductSheet {} }

    TestCase {
        name: "BundleSheet"
        when: windowShown

        function form() { return PromoScreens.formController() }
        // The "by_product" form's route with the sheet opened over it.
        function openSheet(groups) {
            dialogs.clear()
            verify(Harness.reset([]))
            Harness.storeEntries(root.catalogue)
            Harness.open("by_product", "Buy A free B")
            // Each bundle through its own sheet, as the submit closes the top route.
            for (const g of (groups || [])) {
                Navigator.goDialog(root.bundleSheetPage, {})
                tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
                g.forEach((row, i) => {
                    if (i > 0) form().onAddingBundleProduct()
                    form().onSelectProducts(i, { id: row.id, name: row.name, unit: { id: "u-pcs", name: "pcs" } })
                    form().setRowText("bundleQty", i, String(row.qty))
                    form().onChangeQtyRestrictedProducts(i, row.qty)
                })
                form().onSubmitRestrictedProduct()
                tryVerify(() => dialogs.topDialog === null)
            }
            Navigator.goDialog(root.bundleSheetPage, {})
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            return dialogs.topDialog
        }
        function editSheet(groups, index) {
            openSheet(groups)
            dialogs.topDialog.handleCancel()
            tryVerify(() => dialogs.topDialog === null)
            const group = form().requiredProducts[index]
            form().onSelectEditRestrictedProduct(index, group.id || "", group.products)
            Navigator.goDialog(root.bundleSheetPage, {})
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            return dialogs.topDialog
        }
        function shown(sheet, name) { return Find.shown(sheet.contentItem, name) }
        function typeQty(sheet, row, text) {
            const f = shown(sheet, "bundleQty " + row)
            mouseClick(f.field)
            f.field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const ch of text)
                keyClick(ch)
            return f
        }
        function chooseThroughSheet(sheet, row, itemName) {
            mouseClick(shown(sheet, "bundleName " + row).field)
            tryVerify(() => sheet.openPicker !== null && sheet.openPicker.opened)
            const picker = sheet.openPicker
            tryVerify(() => Find.shown(picker.contentItem, "productSheetRow " + itemName) !== null)
            waitForRendering(picker.contentItem)
            mouseClick(Find.shown(picker.contentItem, "productSheetRow " + itemName))
            tryVerify(() => sheet.openPicker === null)
        }
        function groupsOf() {
            return form().requiredProducts.map(g => g.products.map(p => p.product.id + "x" + p.minimum_quantity).join("+"))
        }

        // A new sheet: one empty row, no remove mark, Save grey and without effect; an item and
        // a typed 2 enable it, and it adds the bundle and closes (the product sheet's choice
        // closes only the product sheet).
        function test_newBundle() {
            const sheet = openSheet()
            compare(sheet.rowCount, 1)
            verify(shown(sheet, "bundleRemove 0") === null)
            compare(String(shown(sheet, "bundleSave").backgroundColor), String(Theme.lightGrey))
            mouseClick(shown(sheet, "bundleSave"))
            verify(sheet.opened)
            compare(groupsOf(), [])

            chooseThroughSheet(sheet, 0, "Teh Manis")
            verify(sheet.opened)
            compare(shown(sheet, "bundleName 0").text, "Teh Manis")
            verify(!sheet.isEnableSubmit)
            typeQty(sheet, 0, "2")
            verify(sheet.isEnableSubmit)
            compare(String(shown(sheet, "bundleSave").backgroundColor), String(Theme.accent))
            mouseClick(shown(sheet, "bundleSave"))
            tryVerify(() => dialogs.topDialog === null)
            compare(groupsOf(), ["t1x2"])
            compare(Harness.stack(), ["/promo_data_form_view"])
            // The sheet's rows are back to one empty row.
            compare(form().bundleNameControllers, [""])
        }

        // The quantity is read without its grouping points; an emptied field passes 0.
        function test_typedQuantity_data() {
            return [
                { tag: "thousand", typed: "1000", shown: "1.000", passed: 1000 },
                { tag: "two", typed: "2", shown: "2", passed: 2 },
                { tag: "emptied", typed: "", shown: "", passed: 0 },
                { tag: "letters refused", typed: "1a", shown: "1", passed: 1 },
            ]
        }
        function test_typedQuantity(data) {
            const sheet = openSheet()
            typeQty(sheet, 0, "7")
            compare(form().bundleProducts[0].minimum_quantity, 7)
            const f = typeQty(sheet, 0, data.typed)
            compare(f.text, data.shown)
            compare(form().bundleProducts[0].minimum_quantity, data.passed)
            compare(sheet.isEnableSubmit, false)
        }

        // Two rows carry remove marks; removing one hides them again. Save looks at the first
        // row only, and the row without an item is dropped.
        function test_rowsAndFirstRow() {
            const sheet = openSheet()
            chooseThroughSheet(sheet, 0, "Kopi Susu Panas")
            typeQty(sheet, 0, "3")
            mouseClick(shown(sheet, "bundleAddRow"))
            tryCompare(sheet, "rowCount", 2)
            verify(shown(sheet, "bundleRemove 0") !== null)
            verify(shown(sheet, "bundleRemove 1") !== null)
            verify(sheet.isEnableSubmit)
            mouseClick(shown(sheet, "bundleRemove 1"))
            tryCompare(sheet, "rowCount", 1)
            verify(shown(sheet, "bundleRemove 0") === null)
            mouseClick(shown(sheet, "bundleAddRow"))
            tryCompare(sheet, "rowCount", 2)
            mouseClick(shown(sheet, "bundleSave"))
            tryVerify(() => dialogs.topDialog === null)
            compare(groupsOf(), ["k1x3"])
        }

        // Opened on bundle 1, Save stores the rows into that bundle and leaves the others.
        function test_editStoresIntoItsBundle() {
            const groups = [[{ id: "k1", name: "Kopi Susu Panas", qty: 1 }], [{ id: "t1", name: "Teh Manis", qty: 2 }]]
            const sheet = editSheet(groups, 1)
            verify(sheet.isEdit)
            compare(sheet.rowCount, 2)
            compare(shown(sheet, "bundleName 0").text, "Teh Manis")
            compare(shown(sheet, "bundleQty 0").text, "2")
            typeQty(sheet, 0, "5")
            mouseClick(shown(sheet, "bundleSave"))
            tryVerify(() => dialogs.topDialog === null)
            compare(groupsOf(), ["k1x1", "t1x5"])
        }

        // Cancelling an edit leaves the bundle as it was, whatever was changed in the sheet.
        function test_cancelledEditChangesNothing_data() {
            return [
                { tag: "by the cancel button", button: "bundleCancel" },
                { tag: "by the close mark", button: "bundleSheetClose" },
            ]
        }
        function test_cancelledEditChangesNothing(data) {
            const groups = [[{ id: "k1", name: "Kopi Susu Panas", qty: 1 }, { id: "k2", name: "Kopi Susu Dingin", qty: 4 }]]
            const sheet = editSheet(groups, 0)
            typeQty(sheet, 0, "9")
            chooseThroughSheet(sheet, 1, "Teh Manis")
            mouseClick(shown(sheet, "bundleRemove 0"))
            mouseClick(shown(sheet, data.button))
            tryVerify(() => dialogs.topDialog === null)
            compare(groupsOf(), ["k1x1+k2x4"])
            compare(Harness.stack(), ["/promo_data_form_view"])
        }
    }

    TestCase {
        name: "ProductSheet"
        when: windowShown

        function open(entries, seeded) {
            dialogs.clear()
            verify(Harness.reset([]))
            if (entries)
                Harness.storeEntries(entries)
            if (seeded)
                Harness.seedEntries(seeded)
            const chosen = []
            const sheet = createTemporaryObject(productSheet, root)
            sheet.picked.connect((item) => chosen.push(item))
            sheet.open()
            tryVerify(() => sheet.opened && !sheet.ctl.isLoading)
            return { sheet: sheet, chosen: chosen }
        }

        // One row per sellable item, each with the entry's initials, its own name and price; a
        // package entry's rows carry the package mark.
        function test_rowsPerItem() {
            const s = open(root.catalogue).sheet
            tryVerify(() => Find.shown(s.contentItem, "productSheetRow Kopi Susu Gula Aren") !== null)
            for (const name of ["Kopi Susu Panas", "Kopi Susu Dingin", "Kopi Susu Gula Aren"]) {
                const row = Find.shown(s.contentItem, "productSheetRow " + name)
                compare(Find.named(row, "productInitials").text, "KS")
                compare(Find.named(row, "productSheetName").text, name)
                verify(!Find.named(row, "packageMark").visible)
            }
            compare(Find.named(Find.shown(s.contentItem, "productSheetRow Kopi Susu Gula Aren"), "productSheetPrice").text,
                    "Rp 22,500")
            verify(Find.named(Find.shown(s.contentItem, "productSheetRow Paket Hemat"), "packageMark").visible)
        }

        // A tapped row is handed over, then the sheet closes.
        function test_choose() {
            const o = open(root.catalogue)
            tryVerify(() => Find.shown(o.sheet.contentItem, "productSheetRow Kopi Susu Dingin") !== null)
            waitForRendering(o.sheet.contentItem)
            mouseClick(Find.shown(o.sheet.contentItem, "productSheetRow Kopi Susu Dingin"))
            tryVerify(() => !o.sheet.visible)
            compare(o.chosen.length, 1)
            compare([o.chosen[0].id, o.chosen[0].name, o.chosen[0].unit.id], ["k2", "Kopi Susu Dingin", "u-pcs"])
        }

        // Items named by their variant alone are listed, and handed over, with their product's name.
        function test_variantItemsNamedWithTheirProduct_data() {
            return [
                { tag: "a size", item: "Large", shown: "Es Kopi Large" },
                { tag: "a weight", item: "5 kg", shown: "Es Kopi 5 kg" },
                { tag: "already named in full", item: "Es Kopi Regular", shown: "Es Kopi Regular" }
            ]
        }
        function test_variantItemsNamedWithTheirProduct(data) {
            const o = open([{ id: "e9", name: "Es Kopi", items: [{ id: "v1", name: data.item, price: 20000 }] }])
            tryVerify(() => Find.shown(o.sheet.contentItem, "productSheetRow " + data.shown) !== null)
            const row = Find.shown(o.sheet.contentItem, "productSheetRow " + data.shown)
            compare(Find.named(row, "productSheetName").text, data.shown)
            waitForRendering(o.sheet.contentItem)
            mouseClick(row)
            tryVerify(() => !o.sheet.visible)
            compare([o.chosen[0].id, o.chosen[0].name], ["v1", data.shown])
        }

        // Ten entries a page: 25 load 10, 20, 25, then nothing more; a search shows only what
        // matches, and emptying it shows page 1 again.
        function test_pagesAndSearch() {
            const s = open(null, 25).sheet
            compare(s.heldCount, 10)
            s.loadMore()
            tryCompare(s, "heldCount", 20)
            s.loadMore()
            tryCompare(s, "heldCount", 25)
            s.loadMore()
            wait(50)
            compare(s.heldCount, 25)
            s.list.searchText = "Produk 2"
            s.search("Produk 2")
            tryVerify(() => !s.ctl.isLoading && s.heldCount === 6)
            s.search("")
            tryVerify(() => !s.ctl.isLoading && s.heldCount === 10)
        }
    }
}
