import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The package form as a user meets it: the create and edit titles and lines, the quantity field,
// the add-on box's guard and chips, the product picker's search, rows and choice, and the add-on
// panel's pending choice, with the real controllers over the stand-in back office.
Item {
    id: root
    width: 1280
    height: 800

    // A product without variants with two add-on groups, a product with two variations, a package
    // and an add-on group (the picker lists neither the group nor anything deleted).
    readonly property var burger: ({ id: "c-burger", code: "BRG", name: "Burger",
        products: [{ id: "v-burger", name: "Burger", unit: { id: "u-pcs", name: "Pcs" },
                     catalog: { id: "c-burger", code: "BRG", name: "Burger" } }],
        add_ons: [{ catalog: { id: "g-top", code: "TOP", name: "Topping" },
                    options: [{ id: "o-cheese", name: "Cheese" }, { id: "o-egg", name: "Egg" }] },
                  { catalog: { id: "g-sauce", code: "SC", name: "Sauce" }, options: [{ id: "o-chili", name: "Chili" }] }] })
    readonly property var tea: ({ id: "c-tea", code: "TEA", name: "Tea",
        variants: [{ id: "t-size", name: "Size" }],
        products: [{ id: "v-tea-s", name: "Tea Small", unit: { id: "u-cup", name: "Cup" }, catalog: { id: "c-tea", code: "TEA", name: "Tea" } },
                   { id: "v-tea-l", name: "Tea Large", unit: { id: "u-cup", name: "Cup" }, catalog: { id: "c-tea", code: "TEA", name: "Tea" } }] })
    readonly property var teaCake: ({ id: "c-cake", code: "CAK", name: "Tea Cake",
        products: [{ id: "v-cake", name: "Tea Cake", unit: { id: "u-pcs", name: "Pcs" }, catalog: { id: "c-cake", code: "CAK", name: "Tea Cake" } }] })
    readonly property var sauce: ({ id: "g-sauce", name: "Sauce", is_add_on: true, products: [{ id: "o-chili", name: "Chili" }] })
    readonly property var stored: ({ id: "c-pkg", code: "PKG-01", name: "Lunch Set", is_package: true,
        products: [{ id: "v-pkg", name: "Lunch Set", unit_price: 25000, is_active: true, is_salable: true,
                     category: { id: "k-food", name: "Food" } }],
        packages: [{ catalog: { id: "c-burger", name: "Burger", products: [],
                                add_ons: [{ catalog: { id: "g-top", code: "TOP", name: "Topping" },
                                            options: [{ id: "o-cheese", name: "Cheese", is_selected: true },
                                                      { id: "o-egg", name: "Egg", is_selected: true }] }] },
                     unit: { id: "u-pcs", name: "Pcs" }, quantity: 2 },
                   { catalog: { id: "c-tea", name: "Tea", products: [{ id: "v-tea-l", name: "Tea Large", is_selected: true }] },
                     unit: { id: "u-cup", name: "Cup" }, quantity: 1 }] })

    Component { id: formPage; PackageFormView { anchors.fill: parent } }

    // The window's dialog host as the app has it: navigator dialogs are built over the page.
    property var routes: []
    property var dialogs: []
    function topDialog() { return dialogs.length > 0 ? dialogs[dialogs.length - 1] : null }
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            const entry = { id: id, popup: null }
            if (dialog) {
                const component = Qt.createComponent(page)
                if (component.status !== Component.Ready)
                    console.warn("dialog not built:", component.errorString())
                const popup = component.createObject(root, properties)
                entry.popup = popup
                popup.closed.connect(() => { if (root.dialogs.indexOf(popup) >= 0) Navigator.answer(id) })
                popup.open()
                root.dialogs.push(popup)
            }
            root.routes.push(entry)
        }
        function onPagesPopped(count) {
            for (let i = 0; i < count && root.routes.length > 0; ++i) {
                const entry = root.routes.pop()
                if (entry.popup) {
                    root.dialogs.splice(root.dialogs.indexOf(entry.popup), 1)
                    entry.popup.close()
                    entry.popup.destroy()
                }
            }
        }
        function onPagesRemovedBelowTop(count) { root.routes.splice(root.routes.length - 1 - count, count) }
    }

    TestCase {
        name: "PackageFormScreen"
        when: windowShown

        function init() {
            root.routes = []
            root.dialogs = []
        }
        // Sheets a case left open go with it.
        function cleanup() {
            for (const popup of root.dialogs) {
                popup.close()
                popup.destroy()
            }
            root.dialogs = []
            Device.setWindowSize(1280, 800)
        }

        function openForm(argument) {
            verify(Office.reset([root.burger, root.tea, root.teaCake, root.sauce]))
            Office.open("/package_form_view", argument)
            const page = createTemporaryObject(formPage, root)
            verify(page.controller)
            return page
        }
        function line(page, i) { return Find.shown(page, "packageLine" + i) }
        function typeInto(field, text) {
            field.forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }
        function title(page) { return Find.named(page, "packageFormAppBar").title }
        // The picker's queries: each reading of page 1 resets its model twice (emptied, then filled).
        function openPicker(page, i) {
            mouseClick(Find.shown(line(page, i), "lineProductField"))
            tryVerify(() => root.topDialog() !== null && root.topDialog().objectName === "productListBuilder")
            const picker = root.topDialog()
            // The first page is read once the sheet is shown.
            tryVerify(() => picker.model.count > 0 && !picker.loading)
            return picker
        }
        function rowNames(picker) {
            const out = []
            for (let i = 0; i < picker.model.count; ++i)
                out.push(picker.model.get(i).name)
            return out
        }

        function test_createStartsEmpty() {
            const page = openForm()
            compare(title(page), Tr.t("create_package"))
            compare(line(page, 0), null)
            verify(Find.shown(page, "addProductButton") !== null)
            mouseClick(Find.shown(page, "addProductButton"))
            tryVerify(() => line(page, 0) !== null)
            compare(Find.shown(line(page, 0), "addOnHint").text, "Select Add On")
        }

        function test_editShowsTheStoredLines() {
            const page = openForm(root.stored)
            compare(title(page), Tr.t("edit_package"))
            compare(Find.named(page, "packageNameField").text, "Lunch Set")
            tryCompare(Find.named(line(page, 0), "lineProductField"), "text", "Burger")
            compare(Find.named(line(page, 1), "lineProductField").text, "Tea Large")
            compare(Find.named(line(page, 1), "lineUnitField").text, "Cup")
            verify(Find.shown(line(page, 0), "addOnChip Cheese") !== null)
            verify(Find.shown(line(page, 0), "addOnChip Egg") !== null)
            compare(line(page, 2), null)
        }

        function test_emptiedQuantityStoresZero() {
            const page = openForm(root.stored)
            const qty = Find.named(line(page, 0), "lineQtyField")
            typeInto(qty, "1200")
            compare(qty.text, "1.200")
            compare(page.controller.listPackages[0].qty, "1.200")
            keyClick(Qt.Key_Backspace); keyClick(Qt.Key_Backspace); keyClick(Qt.Key_Backspace); keyClick(Qt.Key_Backspace)
            compare(qty.text, "")
            compare(page.controller.listPackages[0].qty, "0")
        }

        function test_chipCloseRemovesOnlyThatAddOn() {
            const page = openForm(root.stored)
            mouseClick(Find.shown(Find.shown(line(page, 0), "addOnChip Cheese"), "chipClose"))
            tryVerify(() => Find.shown(line(page, 0), "addOnChip Cheese") === null)
            verify(Find.shown(line(page, 0), "addOnChip Egg") !== null)
            compare(page.controller.pendingAddOns[0].length, 1)
        }

        function test_addOnsNeedAProductFirst() {
            const page = openForm()
            mouseClick(Find.shown(page, "addProductButton"))
            tryVerify(() => line(page, 0) !== null)
            mouseClick(Find.shown(line(page, 0), "lineAddOnBox"))
            compare(Office.snacks(), ["Anda harus memilih produk terlebih dahulu"])
            compare(root.topDialog(), null)
        }

        function test_pickerListsEntriesByNameAndOnlyItemsOfVariantsChoose() {
            const page = openForm()
            mouseClick(Find.shown(page, "addProductButton"))
            tryVerify(() => line(page, 0) !== null)
            const picker = openPicker(page, 0)
            // Add-on groups are no products; the entries come by name.
            compare(rowNames(picker), ["Burger", "Tea", "Tea Cake"])
            verify(Find.shown(picker.contentItem, "productChosen") === null)
            // The entry with variants lists its items and cannot be chosen itself.
            const teaEntry = Find.shown(picker.contentItem, "pickerEntry Tea")
            verify(Find.shown(teaEntry, "itemRow Tea Small") !== null)
            mouseClick(Find.shown(teaEntry, "productRow"))
            compare(root.topDialog(), picker)
            mouseClick(Find.shown(teaEntry, "itemRow Tea Large"))
            tryCompare(root, "dialogs", [])
            tryCompare(Find.named(line(page, 0), "lineProductField"), "text", "Tea Large")
            compare(Find.named(line(page, 0), "lineUnitField").text, "Cup")
            compare(page.controller.listPackages[0].product.variant.id, "v-tea-l")
            compare(page.controller.listPackages[0].product.product.id, "c-tea")
            // Opened again, the chosen item carries the mark.
            const again = openPicker(page, 0)
            const marked = Find.shown(Find.shown(again.contentItem, "itemRow Tea Large"), "itemChosen")
            verify(marked !== null)
            verify(Find.shown(Find.shown(again.contentItem, "itemRow Tea Small"), "itemChosen") === null)
        }

        function test_threeKeysWithinAPauseRunOneQuery() {
            const page = openForm()
            mouseClick(Find.shown(page, "addProductButton"))
            tryVerify(() => line(page, 0) !== null)
            const picker = openPicker(page, 0)
            const resets = createTemporaryObject(spyComponent, root, { target: picker.model })
            const field = Find.shown(picker.contentItem, "productSearchField")
            field.forceActiveFocus()
            keyClick("c"); Office.advance(200)
            keyClick("a"); Office.advance(200)
            keyClick("k")
            Office.advance(499)
            compare(resets.count, 0)
            Office.advance(1)
            compare(resets.count, 2)
            tryCompare(picker, "loading", false)
            compare(rowNames(picker), ["Tea Cake"])
            compare(page.controller.searchText, "cak")
            // The close mark empties the search and reads page 1 again after the pause.
            mouseClick(Find.shown(picker.contentItem, "clearSearch"))
            compare(field.text, "")
            Office.advance(500)
            tryCompare(picker.model, "count", 3)
            // The search is emptied when the sheet closes.
            field.forceActiveFocus()
            keyClick("b")
            picker.close()
            tryCompare(root, "dialogs", [])
            tryCompare(page.controller, "searchText", "")
        }

        function test_addOnPanelKeepsOnlyWhatIsSaved() {
            const page = openForm()
            mouseClick(Find.shown(page, "addProductButton"))
            tryVerify(() => line(page, 0) !== null)
            const picker = openPicker(page, 0)
            mouseClick(Find.shown(picker.contentItem, "productRow"))
            tryCompare(root, "dialogs", [])
            tryCompare(Find.named(line(page, 0), "lineProductField"), "text", "Burger")

            mouseClick(Find.shown(line(page, 0), "lineAddOnBox"))
            tryVerify(() => root.topDialog() !== null && root.topDialog().objectName === "packageAddOnPanel")
            let panel = root.topDialog()
            tryVerify(() => Find.shown(panel.contentItem, "addOnOption Cheese") !== null)
            compare(Find.shown(panel.contentItem, "panelComponentName").text, "Burger")
            mouseClick(Find.shown(panel.contentItem, "addOnOption Cheese"))
            mouseClick(Find.shown(panel.contentItem, "addOnOption Chili"))
            mouseClick(Find.shown(panel.contentItem, "addOnLater"))
            tryCompare(root, "dialogs", [])
            compare(Find.shown(line(page, 0), "addOnHint").text, "Select Add On")
            tryVerify(() => page.controller.pendingAddOns[0].length === 0)

            mouseClick(Find.shown(line(page, 0), "lineAddOnBox"))
            tryVerify(() => root.topDialog() !== null && root.topDialog().objectName === "packageAddOnPanel")
            panel = root.topDialog()
            // The groups are loaded again for every opening.
            tryVerify(() => Office.gets("/vemo/product_catalogs/c-burger") === 2 && !page.controller.isLoadingAddOn)
            tryVerify(() => Find.shown(panel.contentItem, "addOnOption Egg") !== null)
            // Tapped twice, an option is unchosen; the group's tick chooses all of it.
            mouseClick(Find.shown(panel.contentItem, "addOnOption Egg"))
            mouseClick(Find.shown(panel.contentItem, "addOnOption Egg"))
            mouseClick(Find.shown(Find.shown(panel.contentItem, "addOnGroup Topping"), "groupTick"))
            mouseClick(Find.shown(panel.contentItem, "addOnSave"))
            tryCompare(root, "dialogs", [])
            tryVerify(() => Find.shown(line(page, 0), "addOnChip Cheese") !== null)
            verify(Find.shown(line(page, 0), "addOnChip Egg") !== null)
            compare(Find.shown(line(page, 0), "addOnChip Chili"), null)
        }

        // Once the sheet saved rows, the price field shows the range and takes no input.
        function test_savedMultiPricesShowTheRange() {
            const page = openForm()
            const price = Find.named(page, "packagePriceField")
            typeInto(price, "10000")
            compare(page.controller.price, "10.000")
            verify(!price.readOnly)
            page.controller.initialMultiPriceForm()
            page.controller.addMultiPrice()
            const rows = page.controller.multiPrice
            rows.chooseClassification(0, { id: "cc-1", name: "Member" })
            rows.chooseOutlet(0, { id: "o-1", name: "Central" })
            rows.changeRow("selling_price", "8.000", 0)
            verify(page.controller.onSaveMultiPrice(true))
            tryCompare(price, "text", "8.000 - 10.000")
            verify(price.readOnly)
            verify(Find.named(page, "multiPriceMark").source.toString().endsWith("/multi_price.png"))
        }

        // A tablet lays a line out in one row; a phone stacks the fields under their captions.
        function test_lineLayoutFollowsTheDevice_data() {
            return [{ tag: "tablet", width: 1280, height: 800, row: true },
                    { tag: "phone", width: 390, height: 844, row: false }]
        }
        function test_lineLayoutFollowsTheDevice(data) {
            Device.setWindowSize(data.width, data.height)
            const page = openForm(root.stored)
            const first = line(page, 0)
            const product = Find.shown(first, "lineProductField")
            const unit = Find.shown(first, "lineUnitField")
            const qty = Find.shown(first, "lineQtyField")
            verify(product.width > 0 && unit.width > 0 && qty.width > 0)
            const p = product.mapToItem(first, 0, 0)
            const u = unit.mapToItem(first, 0, 0)
            const q = qty.mapToItem(first, 0, 0)
            verify(q.x > u.x)
            compare(Math.round(u.y) === Math.round(p.y), data.row)
            compare(Math.round(q.y), Math.round(u.y))
            compare(Find.shown(page, "packageLinesHead") !== null, data.row)
        }
    }

    Component { id: spyComponent; SignalSpy { signalName: "modelReset" } }
}
