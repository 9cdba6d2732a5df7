import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "SummaryLines.js" as Lines
import "../../promo/qml" as Shared
import "../../../ui/qml/finder.js" as Find

// The dialogs around the order summary, opened as the app opens them (routes of the navigator,
// built by a host as the window does): the order-type chooser, the order-name dialog, the
// delete-all question, and the desktop payment card.
Item {
    id: root
    width: 1280
    height: 800

    Shared.DialogHost { id: host }
    Component { id: panelComponent; SummaryOrder { anchors.fill: parent } }
    Component { id: cardComponent; SummaryPayment { width: 400 } }

    TestCase {
        name: "SummaryDialogs"
        when: windowShown

        function init() {
            host.clear()
            Harness.reset()
        }
        function cleanup() { host.clear() }
        function summary() {
            const s = createTemporaryObject(panelComponent, root)
            verify(s)
            return s
        }
        function cart() { return Harness.cart() }
        function topPage() { return host.topDialog }
        function openChooser(s) {
            s.modalChooseOrderType()
            tryVerify(() => topPage() !== null && Find.named(topPage().contentItem, "orderTypeList") !== null)
            const list = Find.named(topPage().contentItem, "orderTypeList")
            tryVerify(() => list.count === 0 || list.itemAtIndex(list.count - 1) !== null)
            return list
        }
        function choices(list) {
            const out = []
            for (let i = 0; i < list.count; ++i)
                out.push(list.itemAtIndex(i).objectName)
            return out
        }

        // Only the outlet's enabled types, in the fixed order.
        function test_chooserRows_data() {
            return [
                { tag: "two", enabled: ["take_away", "dine_in"], rows: ["orderType_dine_in", "orderType_take_away"] },
                { tag: "all", enabled: ["delivery", "reservation", "free_table", "take_away", "dine_in"],
                  rows: ["orderType_dine_in", "orderType_take_away", "orderType_free_table", "orderType_reservation",
                         "orderType_delivery"] }
            ]
        }
        function test_chooserRows(data) {
            Harness.setOrderTypes(data.enabled)
            const list = openChooser(summary())
            compare(choices(list), data.rows)
        }

        // Take away with lines: the question first; "cancel" leaves cart, type and chooser.
        function test_cancelledChange() {
            const s = summary()
            Harness.setOrderTypes(["dine_in", "take_away"])
            Harness.setLines([Lines.line(1, null, "coffee", 1, 15000)])
            const list = openChooser(s)
            const chooser = topPage()
            mouseClick(list.itemAtIndex(1))
            tryVerify(() => topPage() !== chooser) // the question
            Navigator.answer(host.entries[host.entries.length - 1].id, false)
            tryVerify(() => topPage() === chooser)
            compare(cart().orderType, "dine_in")
            compare(cart().items.length, 1)
        }

        // Take away: the chooser closes, the placeholder shows in the line, the name dialog opens;
        // an empty name is refused there, a typed one is kept.
        function test_takeAwayName() {
            const s = summary()
            Harness.setOrderTypes(["dine_in", "take_away"])
            const list = openChooser(s)
            mouseClick(list.itemAtIndex(1))
            tryVerify(() => topPage() !== null && topPage().title === "Take Away")
            const dialog = topPage()
            compare(host.dialogs.length, 1) // the chooser is gone
            compare(dialog.labelInput, "Order Name")
            compare(dialog.hintText, "e.g John's Order")
            compare(Find.named(s, "orderNameText").text, "Take Away")
            dialog.submit()
            const field = dialog.input
            compare(field.errorText, "This field is required")
            compare(topPage(), dialog)
            compare(cart().orderName, "Take Away")
            dialog.text = "Budi"
            dialog.changed("Budi")
            dialog.submit()
            tryVerify(() => topPage() === null)
            compare(cart().orderName, "Budi")
            tryCompare(Find.named(s, "orderNameText"), "text", "Budi")
        }

        // Free table: its own texts; closed without a name, the placeholder stays and the input is
        // empty when the line opens the dialog again.
        function test_freeTableName() {
            const s = summary()
            Harness.setOrderTypes(["free_table"])
            const list = openChooser(s)
            mouseClick(list.itemAtIndex(0))
            tryVerify(() => topPage() !== null && topPage().title === "Free Table")
            compare(topPage().labelInput, "Table Name")
            compare(topPage().hintText, "e.g John's Table")
            topPage().text = "Meja"
            topPage().changed("Meja")
            tryVerify(() => topPage().opened)
            const dialog = topPage()
            dialog.close()
            tryVerify(() => topPage() === null && !dialog.visible) // its veil is gone too
            compare(cart().orderName, "Free")
            const line = Find.named(s, "orderNameLine")
            tryVerify(() => line.visible && line.height > 0) // laid out once the type shows it
            mouseClick(line)
            tryVerify(() => topPage() !== null)
            compare(topPage().text, "")
        }

        // Dine in from the list view: the product area turns to the floor plan.
        function test_dineInShowsTheFloorPlan() {
            const s = summary()
            Harness.setOrderTypes(["dine_in", "reservation"])
            const list = openChooser(s)
            mouseClick(list.itemAtIndex(1))
            tryVerify(() => topPage() === null)
            compare(cart().orderType, "reservation")
            compare(cart().productView, "Grid")
            compare(Harness.current(), "/order")
            openChooser(s)
            mouseClick(Find.named(topPage().contentItem, "orderTypeList").itemAtIndex(0))
            tryVerify(() => topPage() === null)
            compare(cart().orderType, "dine_in")
            compare(cart().productView, "Table")
        }

        // Cancel leaves the cart; Delete empties it and closes the question.
        function test_deleteAll() {
            const s = summary()
            Harness.setLines([Lines.line(1, null, "coffee", 1, 15000), Lines.line(2, null, "tea", 1, 8000)])
            mouseClick(Find.named(s, "deleteAllIcon"))
            const dialog = s.deleteDialog
            tryVerify(() => dialog.opened)
            compare(Find.named(dialog.contentItem, "deleteAllTitle").text, "Delete Selected Product")
            mouseClick(Find.named(dialog.contentItem, "deleteAllCancel"))
            tryVerify(() => !dialog.visible)
            compare(cart().items.length, 2)
            mouseClick(Find.named(s, "deleteAllIcon"))
            tryVerify(() => dialog.opened)
            mouseClick(Find.named(dialog.contentItem, "deleteAllConfirm"))
            tryVerify(() => !dialog.visible)
            compare(cart().items.length, 0)
            verify(Find.shown(s, "openOrderButton"))
        }

        // On a desktop system the question holds the keys: Tab stays in it, Enter empties the
        // cart, Escape leaves it, and the keys go back to the panel that had them.
        function test_deleteAllByKeys_data() {
            return [
                { tag: "Enter", key: Qt.Key_Return, left: 0 },
                { tag: "Escape", key: Qt.Key_Escape, left: 2 },
            ]
        }
        function test_deleteAllByKeys(data) {
            const wasDesktop = Device.desktopSystem
            Device.desktopSystem = true
            const s = summary()
            Harness.setLines([Lines.line(1, null, "coffee", 1, 15000), Lines.line(2, null, "tea", 1, 8000)])
            s.forceActiveFocus()
            mouseClick(Find.named(s, "deleteAllIcon"))
            const dialog = s.deleteDialog
            tryVerify(() => dialog.opened)
            keyClick(Qt.Key_Tab)
            keyClick(data.key)
            const closed = !dialog.visible
            const left = cart().items.length
            const focused = s.activeFocus
            Device.desktopSystem = wasDesktop
            verify(closed)
            compare(left, data.left)
            verify(focused)
        }

        // Every row shows, also at 0; the discount is the lines' and the checkout's final one; the
        // total price is whole, halves away from zero.
        function test_paymentCard() {
            Harness.setDevice("desktop")
            Harness.setRoundDigits(2)
            const card = createTemporaryObject(cardComponent, root)
            for (const name of ["subTotalAmount", "discountAmount", "totalTaxAmount", "totalPriceAmount"]) {
                verify(Find.shown(card, name), name)
                compare(Find.named(card, name).moneyText, "Rp 0.00")
            }
            Harness.setLines([Lines.line(1, null, "coffee", 1, 20000,
                                         { "discount": { "type": "amount", "rate": 10, "amount": 2000 } })])
            Harness.setCheckoutDiscount(1000)
            tryCompare(Find.named(card, "discountAmount"), "moneyText", "Rp 3,000.00")
            Harness.setFigures({ "total": 45499.5, "subTotal": 45499.5 })
            tryCompare(Find.named(card, "totalPriceAmount"), "moneyText", "Rp 45,500.00")
            tryCompare(Find.named(card, "subTotalAmount"), "moneyText", "Rp 45,499.50")
        }

        // The service charge the total holds has its row while the outlet charges one; the rows
        // then add up to the total.
        function test_paymentCardServiceCharge_data() {
            return [{ tag: "no service charge", rate: 0, total: "Rp 15,000.00" },
                    { tag: "5 % on 15,000", rate: 5, service: "Rp 750.00", total: "Rp 15,750.00" }]
        }
        function test_paymentCardServiceCharge(data) {
            Harness.setDevice("desktop")
            Harness.setRoundDigits(2)
            const card = createTemporaryObject(cardComponent, root)
            Harness.setFigures({ "serviceChargeRate": data.rate })
            Harness.setLines([Lines.line(1, null, "coffee", 1, 15000)])
            Harness.recompute()
            tryCompare(Find.named(card, "totalPriceAmount"), "moneyText", data.total)
            compare(Find.shown(card, "serviceRow") !== null, data.rate !== 0)
            for (const name of ["subTotalAmount", "discountAmount", "totalTaxAmount"])
                verify(Find.shown(card, name), name)
            tryCompare(Find.named(card, "subTotalAmount"), "moneyText", "Rp 15,000.00")
            if (data.service) {
                tryCompare(Find.named(card, "serviceAmount"), "moneyText", data.service)
                compare(Find.named(card, "serviceRate").text, " ( 5% )")
            }
        }
    }
}
