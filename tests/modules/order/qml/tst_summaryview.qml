import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "SummaryLines.js" as Lines
import "../../../ui/qml/finder.js" as Find

// The order summary panel and its phone page over the one cart: the empty cart and the open-order
// badge, the rows with their figures, the totals and their rounding, the header by edition, the
// order-name line, Escape, and the tablet and phone buttons.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: panelComponent; SummaryOrder { anchors.fill: parent } }
    Component { id: pageComponent; SummaryOrderPortrait { anchors.fill: parent } }

    TestCase {
        name: "SummaryView"
        when: windowShown

        function init() { Harness.reset() }
        function summary(props) {
            const s = createTemporaryObject(panelComponent, root, props || {})
            verify(s)
            return s
        }
        function shown(item, name) { return Find.shown(item, name) }
        // The first row of the summary's list, once it is built.
        function firstRow(s) {
            const list = Find.named(s, "summaryList")
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).contentItem.item !== null)
            return list.itemAtIndex(0).contentItem.item
        }
        function coffeeCart() {
            Harness.setLines([Lines.line(1, null, "coffee", 2, 15000), Lines.line(2, 1, "sugar", 2, 1000),
                              Lines.line(3, null, "tea", 1, 8000)])
        }

        function test_emptyCart() {
            const s = summary()
            compare(Find.named(s, "itemCount").text, "0 Item")
            verify(shown(s, "summaryEmpty"))
            verify(!shown(s, "deleteAllIcon"))
            verify(!shown(s, "summaryFooter"))
            verify(shown(s, "openOrderButton"))
        }

        function test_openOrderBadge_data() {
            return [{ tag: "none: hidden", count: 0, text: "" }, { tag: "99", count: 99, text: "99" },
                    { tag: "100", count: 100, text: "99+" }]
        }
        function test_openOrderBadge(data) {
            const s = summary()
            Harness.setFigures({ "openOrderCount": data.count })
            const badge = Find.named(s, "openOrderBadge")
            compare(badge.visible, data.text !== "")
            if (data.text !== "")
                compare(Find.named(s, "openOrderBadgeText").text, data.text)
        }

        // Every line counts, child lines included; a row per parent line, with its figures.
        function test_rows() {
            const s = summary()
            coffeeCart()
            compare(Find.named(s, "itemCount").text, "3 Item")
            tryCompare(Find.named(s, "summaryList"), "count", 2)
            verify(shown(s, "deleteAllIcon"))
            verify(shown(s, "summaryFooter"))
            verify(!shown(s, "openOrderButton"))
            const row = firstRow(s)
            compare(Find.named(row, "rowName").text, "Entry coffee")
            compare(Find.named(row, "rowQuantity").text, "2 x 15.000")
            compare(Find.named(row, "rowGross").text, "Rp 30.000")
            compare(Find.named(row, "rowTotal").text, "Rp 32.000")
            compare(Find.named(row, "childName").text, "Item sugar")
            compare(Find.named(row, "childQuantity").text, "2 x 1.000")
            verify(!Find.shown(row, "rowVariants"))
            verify(!Find.shown(row, "rowDiscount"))
        }

        function test_rowMarks_data() {
            return [
                { tag: "rate discount", extra: { "discount": { "type": "rate", "rate": 12.5, "amount": 1250 } },
                  discount: "-12 %" },
                { tag: "amount discount", extra: { "discount": { "type": "amount", "rate": 50, "amount": 5000 } },
                  discount: "-Rp 5.000" },
                { tag: "rate 0 and amount 0", extra: { "discount": { "type": "rate", "rate": 0, "amount": 0 } },
                  discount: "" },
                { tag: "two variants", variants: "Large, Iced", discount: "" },
                { tag: "a reward", extra: { "isReward": true, "promoName": "Gratis Teh" }, reward: true, discount: "" }
            ]
        }
        function test_rowMarks(data) {
            const s = summary()
            const l = Lines.line(1, null, "tea", 1, 10000, data.extra)
            if (data.variants)
                l.product.variants = [{ "name": "Large" }, { "name": "Iced" }]
            Harness.setLines([l])
            const row = firstRow(s)
            compare(Find.named(row, "rowDiscount").visible, data.discount !== "")
            if (data.discount !== "")
                compare(Find.named(row, "rowDiscountText").text, data.discount)
            compare(Find.named(row, "rowVariants").visible, !!data.variants)
            if (data.variants)
                compare(Find.named(row, "rowVariants").text, data.variants)
            compare(Find.named(row, "rowReward").visible, !!data.reward)
            if (data.reward) {
                compare(Find.named(row, "rowPromoName").text, "Gratis Teh")
                compare(String(Find.named(row, "rowTotal").color), "#fa8231")
            }
        }

        // The total shows a whole number (halves away from zero); the other figures keep the digits.
        function test_totals_data() {
            return [
                { tag: "a half up", total: 12500.5, digits: 0, shown: "Rp 12,501" },
                { tag: "below a half", total: 12500.4, digits: 0, shown: "Rp 12,500" },
                { tag: "two digits", total: 12500.5, digits: 2, shown: "Rp 12,501.00", subTotal: "Rp 12,500.50" }
            ]
        }
        function test_totals(data) {
            Harness.setRoundDigits(data.digits)
            const s = summary()
            coffeeCart()
            Harness.setFigures({ "total": data.total, "subTotal": 12500.5, "totalTax": 0 })
            tryCompare(Find.named(s, "totalAmount"), "moneyText", data.shown)
            if (data.subTotal)
                tryCompare(Find.named(s, "subtotalAmount"), "moneyText", data.subTotal)
            verify(shown(s, "subtotalRow"))
            verify(!shown(s, "taxRow")) // a tax of 0 hides its row
        }

        function test_detailsToggle() {
            const s = summary()
            coffeeCart()
            Harness.setFigures({ "subTotal": 1000, "totalTax": 100 })
            verify(shown(s, "totalsBlock"))
            mouseClick(Find.named(s, "detailsChevron"))
            tryVerify(() => !shown(s, "totalsBlock"))
            verify(shown(s, "totalRow"))
            mouseClick(Find.named(s, "detailsChevron"))
            tryVerify(() => shown(s, "taxRow"))
        }

        // The amount is the part of the total the rate adds (10 % of 40,000 here).
        function test_serviceRow_data() {
            return [{ tag: "rate 0 hides it", rate: 0, total: "Rp 40,000" },
                    { tag: "rate 10", rate: 10, text: " ( 10% )", amount: "Rp 4,000", total: "Rp 44,000" }]
        }
        function test_serviceRow(data) {
            const s = summary()
            coffeeCart()
            Harness.setFigures({ "serviceChargeRate": data.rate })
            Harness.recompute()
            tryCompare(Find.named(s, "totalAmount"), "moneyText", data.total)
            compare(shown(s, "serviceRow") !== null, data.rate !== 0)
            if (data.text) {
                compare(Find.named(s, "serviceRate").text, data.text)
                tryCompare(Find.named(s, "serviceAmount"), "moneyText", data.amount)
            }
        }

        // The chip only in the restaurant edition; the customer field names the chosen customer.
        function test_header_data() {
            return [{ tag: "main edition", restaurant: false }, { tag: "restaurant edition", restaurant: true }]
        }
        function test_header(data) {
            Harness.setRestaurant(data.restaurant)
            const s = summary({ "showHeader": true })
            compare(shown(s, "orderTypeChip") !== null, data.restaurant)
            if (data.restaurant)
                compare(Find.named(s, "orderTypeChipText").text, "Dine In")
            Harness.chooseCustomer("Budi")
            tryCompare(Find.named(s, "customerName"), "text", "Budi")
            compare(String(Find.named(s, "customerField").border.color), String(Theme.accent))
        }

        // The customer field's first build puts the default customer on; a redraw does not again.
        function test_defaultCustomerOnce() {
            Harness.setDefaultCustomer("c9", "Umum")
            const s = summary({ "showHeader": true })
            tryCompare(Find.named(s, "customerName"), "text", "Umum")
            Harness.chooseCustomer("Budi")
            coffeeCart()
            Harness.setFigures({ "total": 1000 })
            compare(Harness.customerName(), "Budi")
            compare(Find.named(s, "customerName").text, "Budi")
        }

        function test_noHeaderOnThePage() {
            const s = summary({ "showHeader": false })
            verify(!shown(s, "customerField"))
        }

        function test_orderNameLine_data() {
            return [
                { tag: "take away", type: "take_away", name: "Take Away", line: "Take Away" },
                { tag: "free table", type: "free_table", name: "Free", line: "Free" },
                { tag: "dine in without a table", type: "dine_in", name: "", line: null }
            ]
        }
        function test_orderNameLine(data) {
            const s = summary()
            Harness.setOrder(data.type, data.name)
            compare(shown(s, "orderNameLine") !== null, data.line !== null)
            if (data.line !== null)
                compare(Find.named(s, "orderNameText").text, data.line)
        }

        // Left Meta + W opens the panel's own customer sheet, only while the customer field shows.
        function test_ownCustomerSheet_data() {
            return [{ tag: "with the header", header: true }, { tag: "without it", header: false }]
        }
        function test_ownCustomerSheet(data) {
            const s = summary({ "showHeader": data.header })
            if (data.header)
                tryVerify(() => Find.named(s, "customerSheetKeys").listening)
            Harness.press([KeyBoardShortcuts.MetaLeft, Qt.Key_W])
            if (data.header)
                tryVerify(() => s.customerSheet.opened)
            else
                verify(!s.customerSheet.visible)
            s.customerSheet.close()
        }

        function test_escapeGoesBack() {
            const s = summary()
            compare(Harness.current(), "/order")
            Harness.press([Qt.Key_Escape])
            compare(Harness.current(), "/home")
        }

        function test_tabletButtons() {
            const s = summary()
            coffeeCart()
            Harness.setFigures({ "total": 12500.5 })
            verify(shown(s, "saveOrderButton"))
            tryCompare(Find.named(s, "payTotal"), "moneyText", "Rp 12,501")
            verify(!shown(s, "addItemButton"))
        }

        // The page: the phone buttons, with their keys' names on a desktop system; from the
        // dashboard a desktop shows no Add Item.
        function test_phonePage_data() {
            return [
                { tag: "phone", device: "phone", dashboard: false, save: "Save Order", pay: "Pay", add: "+ Add Item" },
                { tag: "desktop", device: "desktop", dashboard: false, save: "F2 Save Order", pay: "F1 Pay", add: "F3 + Add Item" },
                { tag: "desktop from the dashboard", device: "desktop", dashboard: true, save: "F2 Save Order", pay: "F1 Pay",
                  add: null }
            ]
        }
        function test_phonePage(data) {
            Harness.setDevice(data.device)
            Navigator.go("/order_summary", { "isFromDashboard": data.dashboard })
            const page = createTemporaryObject(pageComponent, root)
            coffeeCart()
            tryVerify(() => shown(page, "payButton") !== null)
            compare(Find.named(page, "saveOrderButton").text, data.save)
            compare(Find.named(page, "payButton").text, data.pay)
            compare(shown(page, "addItemButton") !== null, data.add !== null)
            if (data.add !== null)
                compare(Find.named(page, "addItemButton").text, data.add)
        }

        // Add Item (or F3) goes back to the product area.
        function test_addItemGoesBack() {
            Harness.setDevice("phone")
            Navigator.go("/order_summary", {})
            const page = createTemporaryObject(pageComponent, root)
            coffeeCart()
            tryVerify(() => shown(page, "addItemButton") !== null)
            compare(Harness.current(), "/order_summary")
            Harness.press([Qt.Key_F3])
            compare(Harness.current(), "/order")
        }
    }
}
