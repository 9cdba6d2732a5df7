import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The variations list over the shared variant controller: the count and the all-variations row,
// Apply's two-active rule, "Add Variant", the price fields, "Set " and the tooltip.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; ProductVariationList { anchors.fill: parent } }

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
        name: "VariationList"
        when: windowShown

        function init() { root.dialogs = [] }
        function openList(names) {
            verify(Office.reset())
            Office.open("/product/products_variations_list", "Shirt")
            Office.variations(names)
            const page = createTemporaryObject(listPage, root)
            return page
        }
        function row(page, index) { return Find.named(page, "variationRow" + index) }
        function typeInto(field, text) {
            field.forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }

        function test_countAndAllVariationsRow_data() {
            return [{ tag: "one", names: ["Red"], shown: false },
                    { tag: "two", names: ["Red", "Blue"], shown: true }]
        }
        function test_countAndAllVariationsRow(data) {
            const page = openList(data.names)
            verify(Find.named(page, "variationTitle").text.indexOf("(" + data.names.length + ")") > 0)
            compare(Find.named(page, "allVariationsRow").visible, data.shown)
            compare(page.ctl.productNameText, "Shirt")
            // Rows alternate grey and white from the first.
            compare(String(row(page, 0).color), "#f5f7f8")
            if (data.names.length > 1)
                compare(String(row(page, 1).color), "#ffffff")
        }

        function test_applyNeedsTwoActive_data() {
            return [{ tag: "one variation", names: ["Red"], off: -1, closes: false },
                    { tag: "two, one off", names: ["Red", "Blue"], off: 1, closes: false },
                    { tag: "two active", names: ["Red", "Blue"], off: -1, closes: true }]
        }
        function test_applyNeedsTwoActive(data) {
            verify(Office.reset())
            Office.open("/home")
            Office.push("/product/products_variations_list")
            Office.variations(data.names)
            const page = createTemporaryObject(listPage, root)
            if (data.off >= 0)
                mouseClick(Find.named(row(page, data.off), "variationSwitch"))
            mouseClick(Find.named(Find.named(page, "variationButtons"), "bottomSave"))
            if (data.closes) {
                tryCompare(Office, "results", 1)
                compare(Office.lastResult.variantFormData.length, 2)
                compare(Office.lastResult.variantFormData[1].name, "Blue")
            } else {
                tryCompare(Snackbar.bottom, "text", "Aktifkan minimal 2 varian")
                compare(Office.results, 0)
                compare(Office.stack(), ["/home", "/product/products_variations_list"])
            }
        }

        function test_addVariant_data() {
            return [{ tag: "used product", used: true, below: "/home", stack: ["/home", "/product/products_variations_list"] },
                    { tag: "opens the choice", used: false, below: "/home",
                      stack: ["/home", "/product/products_variations_list", "/product/products_variants_selection"] },
                    { tag: "back to the choice below", used: false, below: "/product/products_variants_selection",
                      stack: ["/product/products_variants_selection"] }]
        }
        function test_addVariant(data) {
            verify(Office.reset())
            Office.open(data.below)
            Office.push("/product/products_variations_list")
            Office.variations(["Red", "Blue"])
            Office.markProductUsed(data.used)
            const page = createTemporaryObject(listPage, root)
            mouseClick(Find.named(page, "addVariantButton"))
            tryVerify(() => JSON.stringify(Office.stack()) === JSON.stringify(data.stack), 5000, JSON.stringify(Office.stack()))
            if (data.used)
                tryCompare(Snackbar.bottom, "text", "Produk ini sudah di pakai untuk transaksi")
        }

        function test_typedPriceReachesTheVariation() {
            const page = openList(["Red", "Blue"])
            const field = Find.named(row(page, 1), "variationPriceField")
            typeInto(field, "15000")
            compare(field.text, "15.000")
            compare(Office.variationAmount(1), 15000)
            compare(Office.variationAmount(0), 0)
        }

        function test_setCopiesThePriceToEveryVariation() {
            const page = openList(["Red", "Blue", "Green"])
            typeInto(page.allPriceField, "12500")
            mouseClick(Find.named(page, "setAllPriceButton"))
            for (let i = 0; i < 3; ++i) {
                tryCompare(Find.named(row(page, i), "variationPriceField"), "text", "12.500")
                compare(Office.variationAmount(i), 12500)
            }
        }

        function test_setCopiesTheRowsOfAllVariations() {
            const page = openList(["Red", "Blue"])
            typeInto(page.allPriceField, "10000")
            // The rows of all variations, as their sheet saves them.
            const c = page.ctl
            c.beginMultiPrice(-1)
            c.addMultiPrice()
            c.changeMultiPriceRow("selling_price", "9.000", 0)
            c.saveMultiPrice(-1, false)
            c.finishMultiPrice(-1, true, true)
            tryCompare(page.allPriceField, "readOnly", true)
            compare(page.allPriceField.text, "9.000 - 10.000")
            verify(String(Find.named(page, "allMultiPriceIcon").source).endsWith("multi_price.png"))
            mouseClick(Find.named(page, "setAllPriceButton"))
            for (let i = 0; i < 2; ++i) {
                const field = Find.named(row(page, i), "variationPriceField")
                tryCompare(field, "readOnly", true)
                compare(field.text, "9.000 - 10.000")
                compare(Office.variationRows(i), 1)
                verify(String(Find.named(row(page, i), "variationMultiPriceIcon").source).endsWith("multi_price.png"))
            }
        }

        function test_tooltipShowsForThreeSeconds() {
            const page = openList(["Red", "Blue"])
            const tip = Find.named(page, "priceTooltip")
            compare(tip.visible, false)
            mouseClick(Find.named(page, "allInfoIcon"))
            compare(tip.visible, true)
            Office.advance(2999)
            compare(tip.visible, true)
            Office.advance(1)
            compare(tip.visible, false)
            // Typing hides it at once.
            mouseClick(Find.named(page, "allInfoIcon"))
            typeInto(page.allPriceField, "1")
            compare(tip.visible, false)
        }

        function test_variationSheetClosedOtherwiseThanBySaveCancels() {
            const page = openList(["Red", "Blue"])
            mouseClick(Find.named(row(page, 1), "variationMultiPriceBox"))
            tryCompare(root.dialogs, "length", 1)
            const sheet = root.dialogs[0]
            compare(sheet.indexVariation, 1)
            compare(Find.named(sheet.form, "sheetTitle").text, "Blue")
            compare(sheet.form.isMultiPriceMode, true)
            page.ctl.addMultiPrice()
            compare(sheet.form.rowCount, 1)
            // Closed by the route (a tap beside it, back): the working row goes and so does the mode.
            Navigator.close()
            tryCompare(root.dialogs, "length", 0)
            compare(page.ctl.sheetRows.length, 0)
            compare(page.variationAt(1).isMultiPrice, false)
            compare(Office.variationRows(1), 0)
        }

        function test_variationSheetSaveKeepsTheRows() {
            const page = openList(["Red", "Blue"])
            typeInto(Find.named(row(page, 0), "variationPriceField"), "20000")
            mouseClick(Find.named(row(page, 0), "variationMultiPriceBox"))
            tryCompare(root.dialogs, "length", 1)
            const sheet = root.dialogs[0]
            page.ctl.addMultiPrice()
            page.ctl.changeMultiPriceRow("selling_price", "18.000", 0)
            page.ctl.chooseMultiPrice("classification", { id: "c-1", name: "Member" }, 0)
            page.ctl.chooseMultiPrice("outlet", { id: "d-1", name: "Outlet A" }, 0)
            sheet.form.save()
            tryCompare(root.dialogs, "length", 0)
            compare(Office.variationRows(0), 1)
            const field = Find.named(row(page, 0), "variationPriceField")
            tryCompare(field, "readOnly", true)
            compare(field.text, "18.000 - 20.000")
        }
    }
}
