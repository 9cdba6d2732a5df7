import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The product form screen over its real controller: the variant area by the entry it holds, the
// price row once multi-prices exist, the tooltip's timing on the test clock, the camera scan of
// the code, the required fields, and the back action that closes only an open sheet.
Item {
    id: root
    width: 1280
    height: 800

    DialogHost { id: host; anchors.fill: parent }
    Component { id: formPage; ProductsFormView { anchors.fill: parent } }

    readonly property var pcs: ({ id: "u-1", code: "pcs", name: "Pcs", is_base: true, is_active: true })
    readonly property var drinks: ({ id: "c-1", name: "Drinks" })
    readonly property var size: ({ id: "vt-1", name: "Size" })
    function option(id, name) { return { id: id, code: name + "-X", name: name, category: root.size } }
    function item(id, name, price, options, prices) {
        return { id: id, code: "C" + id, name: name, unit_price: price, unit_price_gross: price, is_active: true,
                 is_salable: true, unit: root.pcs, category: root.drinks, variants: options || [],
                 selling_prices: prices || [] }
    }
    function priceRow(id, amount) {
        return { id: id, customer_classification: { id: "g-1", name: "Member" },
                 department: { id: "o-1", name: "Pusat" }, currency: { id: "IDR" },
                 price: { amount: amount, type: "fixed_price", rate: 0 },
                 quantity: { minimum: 1, maximum: 999999999 }, unit: root.pcs }
    }
    function entry(items, types) {
        return { id: "p-1", code: "TEA", name: "Tea", category: root.drinks, unit: root.pcs, products: items,
                 variants: types || [] }
    }
    readonly property var small: option("o-s", "Small")
    readonly property var large: option("o-l", "Large")
    readonly property var sizeType: ({ category: root.size, options: [root.small, root.large] })

    TestCase {
        name: "ProductForm"
        when: windowShown

        function init() {
            Harness.reset()
            host.clear()
            Harness.setWindow(1280, 800, false)
            Harness.store([root.pcs], [root.drinks], [])
            Harness.setCamera(true, "")
        }

        function open(argument) {
            Harness.openRoute("/product/products_form_view", argument === undefined ? null : argument)
            const page = createTemporaryObject(formPage, root)
            verify(page.ctl !== null)
            return page
        }
        function shown(page, name) { return Find.shown(page, name) }
        // Clicks once a frame is drawn, so the layouts have placed the item where the click goes.
        function click(item) {
            grabImage(root)
            mouseClick(item)
        }
        function dialogs() { return host.routes.filter((r) => r.popup !== null).length }
        function openDialog() {
            tryVerify(() => host.topDialog() !== null && host.topDialog().opened)
            return host.topDialog()
        }

        function test_aNewProductStartsWithTheDefaultUnit() {
            const page = open()
            compare(page.title, Tr.t("add") + " " + Tr.t("product"))
            tryCompare(Find.named(page, "baseUnitField"), "text", "Pcs")
            verify(shown(page, "variantSwitch") !== null)
            verify(!shown(page, "variantSwitch").checked)
        }

        function test_anArgumentThatIsNoProductCreates() {
            const page = open("a text")
            compare(page.title, Tr.t("add") + " " + Tr.t("product"))
            tryCompare(Find.named(page, "baseUnitField"), "text", "Pcs")
        }

        function test_theVariantAreaFollowsTheItems_data() {
            return [
                { tag: "no variants: switch off and the price row", items: () => [root.item("i-1", "Tea", 15000)],
                  switchShown: true, switchOn: false, priceRow: true, list: false, button: "" },
                { tag: "one item with options: switch on and add_variant",
                  items: () => [root.item("i-1", "Tea Small", 15000, [root.small])],
                  switchShown: true, switchOn: true, priceRow: false, list: false, button: "add_variant" },
                { tag: "two items: no switch, the rows and edit_variant",
                  items: () => [root.item("i-1", "Tea Small", 15000, [root.small]),
                                root.item("i-2", "Tea Large", 20000, [root.large])],
                  switchShown: false, switchOn: true, priceRow: false, list: true, button: "edit_variant" },
            ]
        }
        function test_theVariantAreaFollowsTheItems(data) {
            const items = data.items()
            const page = open(root.entry(items, items[0].variants.length > 0 ? [root.sizeType] : []))
            compare(page.title, Tr.t("edit") + " " + Tr.t("product"))
            compare(shown(page, "variantSwitch") !== null, data.switchShown)
            if (data.switchShown)
                compare(shown(page, "variantSwitch").checked, data.switchOn)
            tryCompare(Find.named(page, "productPriceRow"), "visible", data.priceRow)
            compare(shown(page, "variationList") !== null, data.list)
            if (data.button !== "")
                tryCompare(shown(page, "variantButton"), "text", Tr.t(data.button))
            if (data.list) {
                compare(Find.named(Find.named(page, "variationRow0"), "variationName").text, " Small")
                compare(Find.named(Find.named(page, "variationRow1"), "variationName").text, " Large")
                verify(Find.named(page, "rangePrice").text.indexOf(" - ") > 0)
            }
        }

        function test_multiPricesMakeThePriceARange() {
            const page = open(root.entry([root.item("i-1", "Tea", 10000, [], [root.priceRow("r-1", 12000),
                                                                                root.priceRow("r-2", 9000)])]))
            const price = Find.named(page, "priceField")
            tryCompare(price, "text", "9.000 - 12.000")
            verify(price.readOnly)
            verify(Find.named(page, "multiPriceIcon").source.toString().indexOf("multi_price.png") >= 0)
        }

        function test_withoutMultiPricesThePriceIsTyped() {
            const page = open()
            const price = Find.named(page, "priceField")
            verify(!price.readOnly)
            verify(Find.named(page, "multiPriceIcon").source.toString().indexOf("add_multiprice.png") >= 0)
        }

        function test_theTooltipShowsThreeSecondsAndTheMarkTwo() {
            const page = open()
            const box = Find.named(page, "multiPriceBox")
            const idle = box.border.color.toString()
            click(Find.named(page, "infoButton"))
            verify(page.ctl.isToolTipShown)
            verify(Find.named(page, "productPriceRow").tipShown)
            verify(box.border.color.toString() !== idle)
            Harness.advance(1999)
            verify(page.ctl.isToolTipShown)
            Harness.advance(1)
            verify(!page.ctl.isToolTipShown)
            compare(box.border.color.toString(), idle)
            verify(Find.named(page, "productPriceRow").tipShown)
            Harness.advance(1000)
            verify(!Find.named(page, "productPriceRow").tipShown)
        }

        function test_theCameraScanFillsTheCode_data() {
            return [
                { tag: "a scanned code", camera: true, answer: "8991234", code: "8991234", scans: 1 },
                { tag: "cancelled keeps the code", camera: true, answer: "-1", code: "TEA", scans: 1 },
                { tag: "a failed scan keeps the code", camera: true, answer: "error", code: "TEA", scans: 1 },
                { tag: "no camera: the alert and the code kept", camera: false, answer: "x", code: "TEA", scans: 0 },
            ]
        }
        function test_theCameraScanFillsTheCode(data) {
            Harness.setCamera(data.camera, data.answer)
            const page = open(root.entry([root.item("i-1", "Tea", 15000)]))
            click(Find.named(page, "tabProductOther"))
            tryCompare(Find.named(page, "codeField"), "text", "TEA")
            click(Find.named(page, "barcodeButton"))
            if (!data.camera) {
                const alert = openDialog()
                compare(alert.message, Tr.t("camera_not_found"))
                compare(alert.confirmText, Tr.t("re_scan"))
                alert.confirm()
                tryVerify(() => dialogs() === 0)
            }
            tryCompare(Find.named(page, "codeField"), "text", data.code)
            compare(Harness.scans(), data.scans)
        }

        function test_saveShowsTheRequiredMessages() {
            const page = open()
            tryCompare(Find.named(page, "baseUnitField"), "text", "Pcs")
            click(Find.named(page, "bottomSave"))
            compare(Find.named(Find.named(page, "nameField"), "inputError").text, Tr.t("field_required"))
            compare(Find.named(Find.named(page, "categoryField"), "inputError").text, Tr.t("field_required"))
            verify(!Find.named(Find.named(page, "baseUnitField"), "inputError").visible)
        }

        function test_backWithTheSheetOpenClosesOnlyTheSheet() {
            const page = open(root.entry([root.item("i-1", "Tea", 15000)]))
            click(Find.named(page, "multiPriceButton"))
            const sheet = openDialog()
            compare(sheet.objectName, "productMultiPriceSheet")
            page.ctl.multiPrice.addRow()
            compare(page.ctl.multiPrice.rowCount, 1)
            page.leave()
            tryVerify(() => dialogs() === 0)
            // The sheet's rows went with it; the form stays as it was.
            compare(page.ctl.multiPrice.rowCount, 0)
            verify(!page.ctl.hasSellingPrices)
            compare(Harness.openRoutes(), 1)
        }

        function test_backWithoutASheetAsksFirst() {
            const page = open()
            page.leave()
            const question = openDialog()
            compare(question.title, Tr.t("confirm_unsaved"))
            compare(Harness.openRoutes(), 2)
        }
    }
}
