import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// The form's block by kind on the real form controller: which fields each kind shows, the
// discount type and its cap, the "by_quantity" rows, the groups box and the reward rows.
Item {
    id: root
    width: 390
    height: 844

    Component { id: formPage; PromoDataFormView { anchors.fill: parent } }
    DialogHost { id: dialogs }

    TestCase {
        name: "PromoKindFields"
        when: windowShown

        function form() { return PromoScreens.formController() }
        function open(kind) {
            dialogs.clear()
            verify(Harness.reset([]))
            PromoScreens.controller().isPromoDataFormTourClosed = true
            PromoScreens.controller().isPromoTermAndCondTourClosed = true
            Harness.open(kind, "Promo")
            const page = createTemporaryObject(formPage, root)
            tryVerify(() => page.views !== null && Find.shown(page, "nameField") !== null)
            return page
        }
        // Scrolls the item into view, lays it out and clicks it.
        function tap(page, item) {
            const s = page.views.scroller
            s.contentY = Math.max(0, Math.min(item.mapToItem(s.contentItem, 0, 0).y - 80, s.contentHeight - s.height))
            waitForRendering(page)
            mouseClick(item)
        }
        function typeInto(page, field, text) {
            tap(page, field.field)
            field.field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const ch of text)
                keyClick(ch)
        }
        function item(name) { return { id: "i-" + name, name: name, unit: { id: "u-pcs", name: "pcs", code: "pcs" } } }

        // Which blocks each kind shows.
        function test_blocksByKind_data() {
            return [
                { tag: "special", kind: "special", shown: ["specialDiscountFormField"] },
                { tag: "by_amount", kind: "by_amount", shown: ["specialDiscountFormField", "discountByAmountField"] },
                { tag: "by_quantity", kind: "by_quantity", shown: ["specialDiscountFormField", "discountByQtyField"] },
                { tag: "by_product", kind: "by_product", shown: ["discountByBundleField", "discountByProductField"] },
                { tag: "other", kind: "by_weather", shown: [] },
            ]
        }
        function test_blocksByKind(data) {
            const page = open(data.kind)
            for (const block of ["specialDiscountFormField", "discountByAmountField", "discountByQtyField",
                                 "discountByBundleField", "discountByProductField"])
                compare(Find.shown(page, block) !== null, data.shown.indexOf(block) >= 0, block)
        }

        // The type shows "%" or the currency; a percentage above 100 is refused as typed, an
        // amount is not.
        function test_discountType_data() {
            return [
                { tag: "rate", type: "rate", label: "%", typed: "150", kept: "15" },
                { tag: "rate 100", type: "rate", label: "%", typed: "100", kept: "100" },
                { tag: "rate with decimals", type: "rate", label: "%", typed: "12,5", kept: "12,5" },
                { tag: "amount", type: "amount", label: "Rp", typed: "150000", kept: "150.000" },
            ]
        }
        function test_discountType(data) {
            const page = open("special")
            form().onChange("discRateType", data.type)
            const dropdown = Find.shown(page, "discountTypeDropdown")
            compare(dropdown.items[dropdown.selectedIndex].label, data.label)
            const field = Find.shown(page, "discountField")
            typeInto(page, field, data.typed)
            compare(field.text, data.kept)
            compare(form().discountController, data.kept)
        }

        // "by_quantity": 1000 typed shows 1.000 and hands 1000 over, an emptied field 0; one row
        // has no delete mark, two rows have one each, and a row is added only while the rows are
        // filled.
        function test_quantityRows() {
            const page = open("by_quantity")
            verify(Find.shown(page, "requiredDelete 0") === null)
            const qty = Find.shown(page, "requiredQty 0")
            typeInto(page, qty, "1000")
            compare(qty.text, "1.000")
            compare(form().requiredProducts[0].products[0].minimum_quantity, 1000)
            // Emptied, the row holds 0 and the required check flags it.
            typeInto(page, qty, "")
            compare(form().requiredProducts[0].products[0].minimum_quantity, 0)
            tap(page, Find.shown(page, "requiredAdd"))
            compare(qty.errorText, Harness.tr("field_required"))
            typeInto(page, qty, "3")
            tap(page, Find.shown(page, "requiredAdd"))
            compare(form().requiredNameControllers.length, 1)
            compare(Find.shown(page, "requiredName 0").errorText, Harness.tr("field_required"))
            form().onSelect("product", item("Kopi"), 0)
            compare(Find.shown(page, "requiredName 0").text, "Kopi")
            tap(page, Find.shown(page, "requiredAdd"))
            tryCompare(form().requiredNameControllers, "length", 2)
            verify(Find.shown(page, "requiredDelete 0") !== null)
            verify(Find.shown(page, "requiredDelete 1") !== null)
            tap(page, Find.shown(page, "requiredDelete 1"))
            tryCompare(form().requiredNameControllers, "length", 1)
            verify(Find.shown(page, "requiredDelete 0") === null)
        }

        // The groups box: "choose_product" until a group exists, then "add product"; a group
        // reads each product with its quantity; Clear All empties it.
        function test_groupsBox() {
            const page = open("by_product")
            const button = Find.shown(page, "bundleChoose")
            compare(button.text, Harness.tr("choose_product"))
            tap(page, button)
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            form().onSelectProducts(0, item("Kopi"))
            dialogs.topDialog.changeQty(0, "2")
            form().onAddingBundleProduct()
            form().onSelectProducts(1, item("Teh"))
            dialogs.topDialog.changeQty(1, "1")
            dialogs.topDialog.handleSubmit()
            tryVerify(() => dialogs.topDialog === null)
            compare(Find.named(Find.shown(page, "bundleChip 0"), "bundleChipText").text, "Kopi (2), Teh (1)")
            compare(button.text, Harness.tr("add") + " " + Harness.tr("product"))
            tap(page, Find.shown(page, "bundleClearAll"))
            compare(form().requiredProducts.length, 0)
            verify(Find.shown(page, "bundleChip 0") === null)
        }

        // The unit beside a reward's discount switches the row: from "%" to money with the text
        // typed ("0" when empty), and back. A percentage above 100 is refused as typed.
        function test_rewardUnit_data() {
            return [
                { tag: "empty to money", typed: "", type: "amount", amount: 0 },
                { tag: "50 to money", typed: "50", type: "amount", amount: 50 },
            ]
        }
        function test_rewardUnit(data) {
            const page = open("by_product")
            const discount = Find.shown(page, "rewardDiscount 0")
            if (data.typed !== "")
                typeInto(page, discount, data.typed)
            compare(Find.named(discount, "rewardUnitText").text, "%")
            tap(page, Find.named(discount, "rewardUnit 0"))
            compare(form().rewardProducts[0].discountType, data.type)
            compare(form().rewardProducts[0].amount, data.amount)
            compare(Find.named(discount, "rewardUnitText").text, "Rp")
            tap(page, Find.named(discount, "rewardUnit 0"))
            compare(form().rewardProducts[0].discountType, "rate")
        }
        function test_rewardRateCap() {
            const page = open("by_product")
            const discount = Find.shown(page, "rewardDiscount 0")
            typeInto(page, discount, "250")
            compare(discount.text, "25")
        }

        // One reward row has no delete mark, two have one each; an emptied reward field says it
        // is required at once.
        function test_rewardRows() {
            const page = open("by_product")
            verify(Find.shown(page, "rewardDelete 0") === null)
            const qty = Find.shown(page, "rewardQty 0")
            typeInto(page, qty, "2")
            typeInto(page, qty, "")
            compare(qty.errorText, Harness.tr("field_required"))
            form().onSelectDiscountedProduct(0, item("Roti"))
            typeInto(page, qty, "2")
            typeInto(page, Find.shown(page, "rewardDiscount 0"), "10")
            tap(page, Find.shown(page, "rewardAdd"))
            tryCompare(form().rewardNameControllers, "length", 2)
            verify(Find.shown(page, "rewardDelete 0") !== null)
            verify(Find.shown(page, "rewardDelete 1") !== null)
        }

        // The maximum field shows only while the box is ticked; the text beside it ticks and
        // unticks it too.
        function test_maxRewards() {
            const page = open("by_product")
            verify(Find.shown(page, "maxQtyField") === null)
            tap(page, Find.shown(page, "maxQtyToggleText"))
            verify(form().isMaxQtyEnabled)
            verify(Find.shown(page, "maxQtyCheck").checked)
            verify(Find.shown(page, "maxQtyField") !== null)
            tap(page, Find.shown(page, "maxQtyCheck"))
            verify(!form().isMaxQtyEnabled)
            verify(Find.shown(page, "maxQtyField") === null)
        }
    }
}
