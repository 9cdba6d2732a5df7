import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The split-bill sheet over the one cart, opened as the summary and the function-key bar open it:
// the amount shown for choices, steps and typing, the quantity field's rules, the split action's
// checks and its two ways to payment, and what the cart holds after a paid, unpaid or closed split.
Item {
    id: root
    width: Number(Harness.env("POS_SHOT_WIDTH") || 1280)
    height: Number(Harness.env("POS_SHOT_HEIGHT") || 800)

    Rectangle { anchors.fill: parent; color: Theme.canvas }
    SplitPromoHost { id: host }
    SnackbarHost { anchors.fill: parent }

    TestCase {
        name: "SplitBill"
        when: windowShown
        property var asked: 0

        function cart() { return Controllers.get("OrdersController") }

        function init() {
            Snackbar.reset()
            host.clear()
            Harness.reset(root.width >= 1920 ? "desktop" : (root.width > root.height ? "tablet" : "phone"))
            asked = 0
        }
        function cleanup() {
            host.clear()
            Snackbar.reset()
        }
        // The sheet as its openers show it, with their customer action.
        function open(lines) {
            Harness.cart(lines)
            Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/ShowMenuSplitBill.qml", { customerAction: function() { ++asked } })
            tryVerify(() => host.topDialog && host.topDialog.objectName === "splitBillSheet" && host.topDialog.opened)
            return host.topDialog
        }
        function row(sheet, i) {
            const r = Find.named(sheet.contentItem, "splitRow" + i)
            verify(r, "row " + i)
            return r
        }
        function tap(item) {
            verify(item)
            mouseClick(item)
        }
        function amount(sheet) {
            return Find.named(sheet.contentItem, "splitAmount").text
        }
        function shot(name) {
            const folder = Harness.env("POS_SHOT_DIR")
            if (folder === "")
                return
            wait(400)
            grabImage(root.Window.window.contentItem).save(folder + "/" + name + "-" + root.width + "x" + root.height + ".png")
        }
        readonly property var fiveAndTwo: [{ item: "a", name: "Nasi Goreng", qty: 5, price: 5000 },
                                           { parent: 0, item: "egg", name: "Telur", qty: 5, price: 3000 },
                                           { item: "b", name: "Es Teh", qty: 4, price: 2000 }]

        // Typing shows price x quantity over the chosen rows at once (add-ons left out); a step
        // shows every chosen row's total with its add-ons.
        function test_amountShown_data() {
            return [
                { tag: "typing 3 beside a chosen line at 1", field: "3", step: "", expected: 17000 },
                { tag: "minus on one of two chosen rows", field: "", step: "minus", expected: 4 * 8000 + 2000 }
            ]
        }
        function test_amountShown(data) {
            const sheet = open(fiveAndTwo)
            shot("split-open")
            const a = row(sheet, 0), b = row(sheet, 1)
            tap(Find.named(b, "splitCheck"))
            tap(Find.named(a, "splitCheck"))
            // Row b down to 1.
            for (let i = 0; i < 3; ++i)
                tap(Find.named(b, "splitMinus"))
            compare(cart().splitQuantityControllers[1], "1")
            if (data.field !== "") {
                const field = Find.named(a, "splitQuantity")
                field.forceActiveFocus()
                field.selectAll()
                keyClick(Qt.Key_Backspace)
                keyClick(Qt.Key_3)
                compare(field.text, "3")
            } else {
                tap(Find.named(a, "splitMinus"))
                compare(cart().splitQuantityControllers[0], "4")
            }
            compare(amount(sheet), PromoPanels.money(data.expected))
            shot("split-chosen")
        }

        // The field takes whole numbers from 1 to the line's quantity or nothing; a line of 1 is
        // read-only and both its steps look inactive.
        function test_quantityField() {
            const sheet = open([{ item: "a", name: "Nasi Goreng", qty: 5, price: 5000 },
                                { item: "b", name: "Es Teh", qty: 1, price: 2000 }])
            const field = Find.named(row(sheet, 0), "splitQuantity")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_7)
            compare(field.text, "5", "above the line's quantity")
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            keyClick(Qt.Key_0)
            compare(field.text, "", "0 is refused")
            keyClick(Qt.Key_Minus)
            compare(field.text, "")
            keyClick(Qt.Key_2)
            compare(cart().splitQuantityControllers[0], "2")
            const single = row(sheet, 1)
            verify(Find.named(single, "splitQuantity").readOnly)
            tap(Find.named(single, "splitCheck"))
            verify(single.chosen)
            verify(!Find.named(single, "splitMinus").active)
            verify(!Find.named(single, "splitPlus").active)
            compare(amount(sheet), PromoPanels.money(2000))
        }

        // An empty field of any row stops the split, chosen or not.
        function test_anEmptyFieldStopsTheSplit() {
            const sheet = open(fiveAndTwo)
            tap(Find.named(row(sheet, 0), "splitCheck"))
            const field = Find.named(row(sheet, 1), "splitQuantity")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            tap(Find.shown(sheet.contentItem, "bottomSave"))
            tryCompare(Snackbar.bottom, "text", Harness.tr("please_input_qty"))
            verify(sheet.opened)
            compare(Harness.current(), "/order")
            compare(Harness.lines(), ["1:ax5", "2^1:eggx5", "3:bx4"])
        }

        // Without a kitchen printer the sheet stays open under the payment screen; paying 2 of 5
        // leaves 3, an unpaid payment leaves the cart as it was.
        function test_toPayment_data() {
            return [
                { tag: "paid", paid: true, after: ["1:ax3", "2^1:eggx3", "3:bx4"] },
                { tag: "left unpaid", paid: false, after: ["1:ax5", "2^1:eggx5", "3:bx4"] }
            ]
        }
        function test_toPayment(data) {
            const sheet = open(fiveAndTwo)
            const a = row(sheet, 0)
            tap(Find.named(a, "splitCheck"))
            for (let i = 0; i < 3; ++i)
                tap(Find.named(a, "splitMinus"))
            compare(amount(sheet), PromoPanels.money(2 * 8000))
            tap(Find.shown(sheet.contentItem, "bottomSave"))
            tryVerify(() => Harness.current() === "/payment", 10000, "no payment screen")
            compare(Harness.argument().from_sales_order_list, false)
            verify(host.entries.some(e => e.popup === sheet), "the sheet stays under the payment screen")
            if (data.paid)
                Harness.payTheSplit()
            else
                Harness.closeTop()
            tryVerify(() => Harness.current() !== "/payment")
            tryVerify(() => Harness.lines().join() === data.after.join(), 10000, Harness.lines().join())
            compare(asked, 0)
        }

        // With a kitchen printer the sheet closes before the kitchen dialog opens.
        function test_withAKitchenPrinter() {
            Harness.addKitchenPrinter()
            const sheet = open(fiveAndTwo)
            tap(Find.named(row(sheet, 0), "splitCheck"))
            tap(Find.shown(sheet.contentItem, "bottomSave"))
            tryVerify(() => host.events.indexOf("open " + Harness.tr("print_order_kitchen")) >= 0)
            const closed = host.events.indexOf("close splitBillSheet")
            verify(closed >= 0 && closed < host.events.indexOf("open " + Harness.tr("print_order_kitchen")),
                   host.events.join(", "))
        }

        // Without a customer the opener's customer action runs.
        function test_withoutACustomer() {
            Harness.chooseNoCustomer()
            const sheet = open(fiveAndTwo)
            tap(Find.shown(sheet.contentItem, "bottomSave"))
            tryCompare(this, "asked", 1)
            compare(Harness.current(), "/order")
        }

        // The close icon keeps the split state; the next opening resets it.
        function test_closing() {
            let sheet = open(fiveAndTwo)
            tap(Find.named(row(sheet, 0), "splitCheck"))
            tap(Find.named(sheet.contentItem, "splitClose"))
            tryVerify(() => !sheet.visible)
            compare(cart().splitMarks[0], "a")
            compare(Harness.lines(), ["1:ax5", "2^1:eggx5", "3:bx4"])
            host.clear()
            sheet = open(fiveAndTwo)
            compare(cart().splitMarks[0], "")
            compare(amount(sheet), PromoPanels.money(0))
        }
    }
}
