import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"

// "/payment" on a desktop system: the start-up with the cash panel, the pay button and its rule,
// the arrows and Enter over the payment types, Escape, and the card-terminal dialog that Enter
// opens (prefill, cap, required fields, the write).
Item {
    id: root
    width: 1920
    height: 1080

    Component { id: page; PaymentView { anchors.fill: parent } }
    Component { id: embedded; ModalMethodsNew { width: 400 } }
    DialogHost { id: dialogs }
    CheckoutData { id: pm }

    TestCase {
        name: "CheckoutFrame"
        when: windowShown

        function cleanup() { dialogs.clear() }

        // The screen after its start-up: the methods stored, a cart of one line of amount.
        function openScreen(methods, amount) {
            Harness.device("desktop")
            verify(Harness.reset(methods, amount))
            Harness.open()
            const view = createTemporaryObject(page, root)
            tryVerify(() => view.isStarted, 10000)
            Harness.advance(250)
            Harness.advance(800)
            tryCompare(view.controller, "total", amount, 3000)
            return view
        }
        function payButton(view) { return Find.named(view, "payButton") }
        // The cash panel's embedded editor, or one of the cases' own while no panel shows it.
        function cashEditor(view) {
            const shown = Find.shown(view, "modalMethodsNew")
            return shown ? shown : createTemporaryObject(embedded, root)
        }
        function editorDialog() { return dialogs.topDialog }

        function test_desktopStartOpensCashAndPayStaysGreyUntilCovered() {
            const view = openScreen([pm.cash, pm.bca], 100000)
            tryCompare(view, "openPanelType", "cash", 3000)
            compare(view.chosenType, "cash")
            const button = payButton(view)
            compare(button.text, "F1 " + Harness.tr("pay_now"))
            verify(Qt.colorEqual(button.backgroundColor, "#A5AEBD"))
            // The panel's cash editor takes the typed amount at once.
            const field = Find.shown(view, "cashAmountField")
            verify(field)
            field.forceActiveFocus()
            for (const k of [Qt.Key_9, Qt.Key_9, Qt.Key_9, Qt.Key_9, Qt.Key_9])
                keyClick(k)
            compare(view.controller.cashPayment.amount_origin, 99999)
            verify(Qt.colorEqual(button.backgroundColor, "#A5AEBD"))
            for (let i = 0; i < 6; ++i)
                keyClick(Qt.Key_Backspace)
            for (const k of [Qt.Key_1, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0])
                keyClick(k)
            compare(field.text, "100.000")
            verify(Qt.colorEqual(button.backgroundColor, "#2D98DA"))
            compare(button.text, "F1 " + Harness.tr("pay_now"))
        }

        // The cash and the pay key typed at full speed as the screen opens, before its start-up has
        // ended: every digit reaches the cash field in order and the pay key comes after them, so
        // the sale holds what was handed over and its change. The start-up's step on its clock is
        // held back until every key has come, so the keys meet the screen still starting.
        function test_keysTypedAsTheScreenOpensReachTheCashField() {
            Harness.device("desktop")
            verify(Harness.reset([pm.cash], 119620))
            Harness.open()
            const view = createTemporaryObject(page, root)
            Harness.queueKeys(view, [Qt.Key_1, Qt.Key_5, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_F1])
            tryVerify(() => view.heldKeys.length === 7, 5000)
            verify(!view.controller.screenReady)
            compare(Harness.storedSales().length, 0)
            tryVerify(() => view.isStarted, 10000)
            Harness.advance(250)
            Harness.advance(800)
            tryVerify(() => Harness.storedSales().length === 1, 10000)
            const sale = Harness.storedSales()[0]
            compare(sale.pos_payment_amount, 150000)
            compare(sale.payments.length, 1)
            compare(sale.payments[0].amount_origin, 119620)
            compare(sale.pos_payment_amount - sale.payments[0].amount_origin, 30380)
            compare(view.controller.change(), 30380)
        }

        // Offline (the receivable setting unreadable) the start-up still runs to its end, keeping
        // the stored setting.
        function test_startUpRunsOnWhenTheServerFails() {
            Harness.device("desktop")
            verify(Harness.reset([pm.cash], 100000))
            Harness.storeFlag("pos.is_allow_receivable", true)
            Harness.fault("GET", "/company_settings", 500)
            Harness.open()
            const view = createTemporaryObject(page, root)
            tryVerify(() => view.isStarted, 10000)
            compare(view.openPanelType, "cash")
            verify(view.controller.isAllowReceivable)
            Harness.advance(1000)
            compare(view.controller.total, 100000)
        }

        // A grey button, or F1, only marks the payment as started; while kitchen tickets are sent
        // the button takes no press, F1 still acts.
        function test_payPressOnAGreyButton_data() {
            return [{ tag: "press", key: false, sending: false, paying: true },
                    { tag: "F1", key: true, sending: false, paying: true },
                    { tag: "press while sending", key: false, sending: true, paying: false },
                    { tag: "F1 while sending", key: true, sending: true, paying: true }]
        }
        function test_payPressOnAGreyButton(data) {
            const view = openScreen([pm.cash], 100000)
            view.orders.isPrinting = data.sending
            compare(payButton(view).isLoading, data.sending)
            if (data.key)
                Harness.press(Qt.Key_F1)
            else
                mouseClick(payButton(view))
            compare(view.controller.isPaying, data.paying)
            compare(view.controller.lastSale, ({}))
            view.orders.isPrinting = false
        }

        function test_arrowsStayWithinTheTypes() {
            const view = openScreen([pm.qr, pm.cash, pm.bca], 100000)
            compare(view.controller.paymentTypes, ["cash", "edc", "other"])
            view.controller.focusedField = ""
            Harness.press(Qt.Key_Left)
            compare(view.controller.highlightedType, 0)
            for (let i = 0; i < 5; ++i)
                Harness.press(Qt.Key_Right)
            compare(view.controller.highlightedType, 2)
            Harness.press(Qt.Key_Return)
            compare(view.chosenType, "other")
            compare(view.openPanelType, "other")
            tryVerify(() => editorDialog() !== null)
            compare(editorDialog().type, "other")
        }

        // Enter is for the type only while no checkout or editor field holds the focus and the pay
        // button has not been pressed.
        function test_enterIgnoredWhileAFieldIsFocused_data() {
            return [{ tag: "note", handle: "note" }, { tag: "cash amount", handle: "cashAmount" },
                    { tag: "card reference", handle: "edcReference" }, { tag: "admin password", handle: "adminPassword" },
                    { tag: "paying", handle: "", paying: true },
                    { tag: "the panel's note field", handle: "", field: "noteField" },
                    { tag: "the panel's other-cost field", handle: "", field: "otherCostField" }]
        }
        function test_enterIgnoredWhileAFieldIsFocused(data) {
            const view = openScreen([pm.cash, pm.bca], 100000)
            tryCompare(view, "openPanelType", "cash", 3000)
            Harness.press(Qt.Key_Right)
            view.controller.focusedField = data.handle
            view.controller.isPaying = !!data.paying
            if (data.field)
                Find.shown(view, data.field).forceActiveFocus()
            Harness.press(Qt.Key_Return)
            compare(view.chosenType, "cash")
            compare(editorDialog(), null)
        }

        function test_enterOnCardTerminalOpensTheDialogWithTheAmountDue() {
            const view = openScreen([pm.cash, pm.bca, pm.mandiri], 150000)
            view.controller.handleAddCashMethod(50000)
            view.controller.focusedField = ""
            Harness.press(Qt.Key_Right)
            Harness.press(Qt.Key_Return)
            tryVerify(() => editorDialog() !== null)
            const dialog = editorDialog()
            verify(!view.controller.hasCashPayment)
            compare(Find.named(dialog.contentItem, "modalMethodsTitle").text, "EDC")
            const amount = Find.named(dialog.contentItem, "edcAmountField")
            const reference = Find.named(dialog.contentItem, "edcReferenceField")
            compare(amount.text, "150.000")
            compare(reference.text, "")

            // A digit that would make 1.500.000 is refused; emptying the field is taken.
            amount.forceActiveFocus()
            amount.field.cursorPosition = amount.field.text.length
            keyClick(Qt.Key_0)
            compare(amount.text, "150.000")
            compare(amount.field.text, "150.000")
            for (let i = 0; i < 7; ++i)
                keyClick(Qt.Key_Backspace)
            compare(amount.text, "")

            // Add with both fields empty: each says it is required, nothing is written.
            mouseClick(Find.named(dialog.contentItem, "modalMethodsAdd"))
            compare(Find.named(reference, "inputError").text, Harness.tr("field_required"))
            compare(Find.named(amount, "inputError").text, Harness.tr("field_required"))
            compare(view.controller.edcPayments.length, 0)
            verify(dialog.opened)

            // A terminal, a reference and an amount: the line is written and the dialog closes.
            mouseClick(Find.named(dialog.contentItem, "edcTile m-mdr"))
            reference.forceActiveFocus()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_2)
            amount.forceActiveFocus()
            for (const k of [Qt.Key_1, Qt.Key_5, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0])
                keyClick(k)
            compare(amount.text, "150.000")
            Harness.press(Qt.Key_Return)
            tryVerify(() => editorDialog() === null)
            compare(view.controller.edcPayments.length, 1)
            const line = view.controller.edcPayments[0]
            compare(line.payment_method.id, "m-mdr")
            compare(line.payment_method.bank_account.bank.code, "MANDIRI")
            compare(line.account.id, "a-mdr")
            compare(line.amount_origin, 150000)
            compare(line.description, "42")
            compare(line.is_cash, true)
            verify(Qt.colorEqual(payButton(view).backgroundColor, "#2D98DA"))
        }

        // The arrows choose the terminals in the dialog, also while a field has the caret.
        function test_arrowsChooseTerminals() {
            const view = openScreen([pm.bca, pm.mandiri], 80000)
            view.chooseType("edc")
            tryVerify(() => editorDialog() !== null)
            const dialog = editorDialog()
            Harness.press(Qt.Key_Right)
            compare(dialog.chosenMethod.id, "m-mdr")
            Harness.press(Qt.Key_Right)
            compare(dialog.chosenMethod.id, "m-mdr")
            Harness.press(Qt.Key_Left)
            compare(dialog.chosenMethod.id, "m-bca")
        }

        // The other type: Add on the picker moves on even without a method; the second Add writes
        // only with a method chosen.
        function test_otherTakesTwoSteps() {
            const view = openScreen([pm.cash, pm.qr], 70000)
            view.chooseType("other")
            tryVerify(() => editorDialog() !== null)
            const dialog = editorDialog()
            const add = Find.named(dialog.contentItem, "modalMethodsAdd")
            compare(Find.named(dialog.contentItem, "otherAmountField").text, "70.000")
            mouseClick(add)
            verify(dialog.isOtherForm)
            mouseClick(add)
            compare(view.controller.otherPayments.length, 0)
            verify(dialog.opened)
            dialog.chosenMethod = view.controller.typeMethods[0]
            mouseClick(add)
            tryVerify(() => editorDialog() === null)
            compare(view.controller.otherPayments.length, 1)
            compare(view.controller.otherPayments[0].amount_origin, 70000)
            compare(view.controller.otherPayments[0].payment_method.name, "QR Toko")
        }

        // Choosing the open type again closes its panel and opens nothing.
        function test_enterTwiceOnTheSameType() {
            const view = openScreen([pm.cash, pm.qr], 70000)
            view.controller.focusedField = ""
            Harness.press(Qt.Key_Right)
            Harness.press(Qt.Key_Return)
            tryVerify(() => editorDialog() !== null)
            editorDialog().close()
            tryVerify(() => editorDialog() === null)
            Harness.press(Qt.Key_Return)
            compare(view.openPanelType, "")
            compare(editorDialog(), null)
        }

        // Escape leaves the screen with the cart kept, but not while the cashier types in a
        // payment-line editor (the panel's cash field is focused for real).
        function test_escape_data() {
            return [{ tag: "cash field", handle: "cashAmount", leaves: false },
                    { tag: "card reference", handle: "edcReference", leaves: false },
                    { tag: "card amount", handle: "edcAmount", leaves: false },
                    { tag: "note field", handle: "note", leaves: true },
                    { tag: "no focus", handle: "", leaves: true },
                    { tag: "paying", handle: "", paying: true, leaves: false }]
        }
        function test_escape(data) {
            const view = openScreen([pm.cash], 100000)
            view.controller.isPaying = !!data.paying
            if (data.handle === "cashAmount") {
                Find.named(cashEditor(view), "cashAmountField").forceActiveFocus()
                compare(view.controller.focusedField, "cashAmount")
            } else {
                view.controller.focusedField = data.handle
            }
            const depth = Harness.depth()
            Harness.press(Qt.Key_Escape)
            if (!data.leaves) {
                compare(Harness.depth(), depth)
                return
            }
            tryVerify(() => Harness.depth() === depth - 1, 10000)
            compare(view.orders.items.length, 1)
            // The navigator's window would take the page away with its route.
            view.destroy()
        }

        // The pay button's label and colour with the receivable setting and switch, 60,000 paid of
        // 100,000.
        function test_receivableButton_data() {
            return [{ tag: "allowed, switched on", allow: true, on: true, blue: true, key: "save_as_receivable" },
                    { tag: "allowed, switched off", allow: true, on: false, blue: false, key: "pay_now" },
                    { tag: "not allowed, switched on", allow: false, on: true, blue: false, key: "save_as_receivable" }]
        }
        function test_receivableButton(data) {
            Harness.device("desktop")
            verify(Harness.reset([pm.cash], 100000, data.allow))
            Harness.open()
            const view = createTemporaryObject(page, root)
            tryVerify(() => view.isStarted, 10000)
            Harness.advance(1050)
            // The company's setting comes with the server's answer; checkout does not wait for it.
            tryCompare(view.controller, "isAllowReceivable", data.allow, 10000)
            view.controller.handleAddCashMethod(60000)
            view.controller.onChangeReceivableTransaction(data.on)
            const button = payButton(view)
            verify(Qt.colorEqual(button.backgroundColor, data.blue ? "#2D98DA" : "#A5AEBD"))
            compare(button.text, "F1 " + Harness.tr(data.key))
        }

        // The embedded editor writes cash at once (capped at the amount due, the tendered amount
        // kept) and quick cash by button and arrows; clearing writes nothing.
        function test_embeddedCashEditor() {
            const view = openScreen([pm.cash], 75000)
            const editor = cashEditor(view)
            const field = Find.named(editor, "cashAmountField")
            field.forceActiveFocus()
            for (const k of [Qt.Key_1, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0])
                keyClick(k)
            compare(field.text, "100.000")
            compare(view.controller.cashPayment.amount_origin, 75000)
            compare(view.controller.cashTendered, 100000)
            compare(view.controller.cashPayment.payment_method.id, "m-cash")
            mouseClick(Find.named(field, "cashClear"))
            compare(field.text, "")
            compare(view.controller.cashPayment.amount_origin, 75000)
            const amounts = view.controller.quickCashAmounts
            verify(amounts.length > 1)
            mouseClick(Find.shown(editor, "quickCash " + amounts[1]))
            compare(view.controller.cashTendered, amounts[1])
            compare(field.text, "")
            verify(Qt.colorEqual(Find.named(editor, "quickCash " + amounts[1]).color, "#EBF5FB"))
        }

        // With 7500, 10000, 20000 and 50000 offered, the arrows apply the amounts one by one from
        // the second, stopping at the ends.
        function test_quickCashArrows() {
            const view = openScreen([pm.cash], 7500)
            compare(view.controller.quickCashAmounts, [7500, 10000, 20000, 50000])
            cashEditor(view)
            view.controller.focusedField = ""
            const applied = []
            for (const key of [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Left]) {
                Harness.press(key)
                applied.push(view.controller.cashTendered)
            }
            compare(applied, [10000, 20000, 50000, 50000, 20000])
            compare(view.controller.cashPayment.amount_origin, 7500)
        }
    }
}
