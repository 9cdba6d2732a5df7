import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The desktop order screen: the grid cart typed into by keys, F1's colours, the function keys'
// dialogs, the price's supervisor check with its fields emptied on close, and the cashier veil.
Item {
    id: root
    width: 1920
    height: 1080

    Component { id: viewComponent; OrderView { anchors.fill: parent } }

    TestCase {
        name: "DesktopOrder"
        when: windowShown

        function openView(w, h, rights, settings) {
            root.width = w
            root.height = h
            Harness.reset(w, h, rights || {}, settings || {})
            const view = createTemporaryObject(viewComponent, root)
            tryVerify(() => Find.shown(view, "orderDesktopListBuilder") !== null, 10000)
            tryVerify(() => Find.shown(view, "panelButtons") !== null, 10000)
            return view
        }
        function grid(view) { return Find.named(view, "orderDesktopListBuilder") }
        function panel(view) { return Find.named(view, "panelButtons") }
        function cellText(view, row, field) {
            const t = Find.shown(view, "gridText_" + row + "_" + field)
            return t ? t.text : null
        }
        // A person's keys, 200 ms apart on the clock (a scanner's come within a few ms), then Enter.
        function typeKeys(text) {
            for (let i = 0; i < text.length; ++i) {
                Harness.advance(200)
                keyClick(text[i])
            }
            Harness.advance(200)
            keyClick(Qt.Key_Return)
        }
        // Enter opens the cell's editor, the text typed into it and committed.
        function typeInto(text) {
            keyClick(Qt.Key_Return)
            typeKeys(text)
        }
        function shoot(view, name) {
            const dir = Harness.shotDir()
            if (dir === "")
                return
            waitForRendering(view)
            grabImage(view).save(dir + "/" + name + ".png")
        }

        // A loaded grid: only the entry row, the cursor in its PLU; a code typed there by keys
        // adds its row before the entry row with the cursor in the new line's quantity.
        function test_typeACodeIntoThePluCell() {
            const view = openView(1920, 1080)
            const g = grid(view)
            compare(g.rows.count, 1)
            compare(g.rows.currentRow, 0)
            compare(g.rows.currentCell, "plu")
            tryVerify(() => g.table.activeFocus)
            typeInto("TEA")
            tryCompare(g.rows, "count", 2)
            tryVerify(() => cellText(view, 0, "plu") === "TEA")
            tryVerify(() => cellText(view, 0, "product_name") === "Item tea")
            compare(g.rows.currentCell, "qty")
            // The quantity typed there, and the cursor back in the entry row's PLU.
            typeInto("3")
            tryCompare(g.rows, "currentRow", 1)
            compare(g.rows.currentCell, "plu")
            tryVerify(() => cellText(view, 0, "qty") === "3")
            shoot(view, "desktop-order-1920x1080")
        }

        // The cart emptied (a sale stored) while the cursor is in a line's quantity: back to the
        // entry row's PLU, ready for the next code.
        function test_anEmptiedCartPutsTheCursorInThePlu() {
            const view = openView(1920, 1080)
            const g = grid(view)
            tryVerify(() => g.table.activeFocus)
            typeInto("TEA")
            tryCompare(g.rows, "count", 2)
            compare(g.rows.currentCell, "qty")
            Harness.emptyCart()
            tryCompare(g.rows, "count", 1)
            compare(g.rows.currentRow, 0)
            compare(g.rows.currentCell, "plu")
        }

        // A line added to a long cart scrolled to its end leaves the rows in sight where they
        // were: none moves, not even by a fraction of a pixel (each such move draws them all again).
        function test_aLineAddedLeavesTheShownRowsInPlace_data() {
            return [ { tag: "1920x1080", w: 1920, h: 1080 }, { tag: "1366x768", w: 1366, h: 768 },
                     { tag: "1280x800", w: 1280, h: 800 } ]
        }
        function test_aLineAddedLeavesTheShownRowsInPlace(data) {
            const view = openView(data.w, data.h)
            const g = grid(view)
            Harness.addLines(40)
            tryCompare(g.rows, "count", 41)
            g.table.forceLayout()
            g.table.contentY = g.table.originY + g.table.contentHeight - g.table.height
            waitForRendering(view)
            const before = g.table.contentY
            const row = Find.shown(view, "gridCell_30_plu")
            verify(row !== null)
            const y = row.mapToItem(view, 0, 0).y
            Harness.addLines(1)
            tryCompare(g.rows, "count", 42)
            g.table.forceLayout()
            waitForRendering(view)
            compare(g.table.contentY, before)
            compare(row.mapToItem(view, 0, 0).y, y)
        }

        // The cursor's frame and the editor sit on the one cell the rows name, whichever keys moved them.
        function test_theFrameFollowsTheCursor_data() {
            return [ { tag: "up into a line", keys: [Qt.Key_Up], row: 1, cell: "plu" },
                     { tag: "up and right", keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Right], row: 0, cell: "product_name" },
                     { tag: "up, then down again", keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Down], row: 1, cell: "plu" },
                     { tag: "tab along the entry row", keys: [Qt.Key_Tab, Qt.Key_Tab], row: 2, cell: "qty" } ]
        }
        function test_theFrameFollowsTheCursor(data) {
            const view = openView(1920, 1080)
            const g = grid(view)
            Harness.addLines(2)
            tryCompare(g.rows, "count", 3)
            g.rows.setCurrent(2, "plu")
            tryVerify(() => g.table.activeFocus)
            for (const k of data.keys)
                keyClick(k)
            compare(g.rows.currentRow, data.row)
            compare(g.rows.currentCell, data.cell)
            const fields = ["plu", "product_name", "qty", "unit", "price", "discount", "total"]
            const framed = []
            for (let r = 0; r < 3; ++r) {
                for (const f of fields) {
                    const c = Find.shown(view, "gridCell_" + r + "_" + f)
                    if (c && c.current)
                        framed.push(r + "_" + f)
                    if (c)
                        compare(c.border.width, c.current ? 2 : 0)
                }
            }
            compare(framed, [data.row + "_" + data.cell])
            // Enter opens the editor in that cell alone (the product's name is not edited).
            keyClick(Qt.Key_Return)
            const editable = data.cell !== "product_name"
            tryCompare(g, "editingRow", editable ? data.row : -1)
            const edited = Find.shown(view, "gridCell_" + data.row + "_" + data.cell)
            compare(edited.editing, editable)
            compare(Find.shown(view, "gridEditor") !== null, editable)
            keyClick(Qt.Key_Escape)
            tryCompare(g, "editingRow", -1)
            verify(!edited.editing)
        }

        // F1 green with lines, grey without.
        function test_payColours_data() {
            return [
                { tag: "empty", lines: 0, colour: "#c9ced7" },
                { tag: "with lines", lines: 2, colour: "#20bf6b" },
            ]
        }
        function test_payColours(data) {
            const view = openView(1920, 1080)
            Harness.addLines(data.lines)
            const f1 = Find.named(view, "keyF1")
            tryCompare(f1, "grey", data.lines === 0)
            compare(String(f1.backgroundColor), data.colour)
            for (const name of ["keyF4", "keyF5", "keyF7"])
                compare(Find.named(view, name).grey, data.lines === 0)
        }

        // F5 on the entry row opens the question; "delete" warns "please_choose_product".
        // F8 with the grid's entry row asks "cancel_transaction" first.
        function test_voidAndSignOutQuestions() {
            const view = openView(1920, 1080)
            const p = panel(view)
            keyClick(Qt.Key_F5)
            tryCompare(p.deleteDialog, "opened", true)
            p.deleteDialog.confirm()
            compare(Snackbar.bottom.text, "Please select a product")
            keyClick(Qt.Key_F8)
            tryCompare(p.cancelDialog, "opened", true)
            compare(p.cancelDialog.title, "Cancel Transaction")
            p.cancelDialog.cancel()
            compare(Harness.stack(), ["/order"])
        }

        // The questions answered by keys sent at typing speed: while one is open it has the keys
        // (Tab leaves the grid's cursor where it was), Enter answers yes and Escape no, and then
        // the grid has the keys again with its cursor in the entry row's PLU, not editing. At
        // 1280x800 the card has the tablet layout's buttons.
        function test_questionsByKeys_data() {
            return [
                { tag: "F7, Enter", w: 1920, h: 1080, key: Qt.Key_F7, dialog: "clearDialog", answer: Qt.Key_Return, lines: 0 },
                { tag: "F7, Escape", w: 1920, h: 1080, key: Qt.Key_F7, dialog: "clearDialog", answer: Qt.Key_Escape, lines: 1 },
                { tag: "F7, Enter, 1280x800", w: 1280, h: 800, key: Qt.Key_F7, dialog: "clearDialog", answer: Qt.Key_Return, lines: 0 },
                { tag: "F7, Escape, 1280x800", w: 1280, h: 800, key: Qt.Key_F7, dialog: "clearDialog", answer: Qt.Key_Escape, lines: 1 },
                { tag: "F5, Escape", w: 1920, h: 1080, key: Qt.Key_F5, dialog: "deleteDialog", answer: Qt.Key_Escape, lines: 1 },
                { tag: "F8, Escape", w: 1920, h: 1080, key: Qt.Key_F8, dialog: "cancelDialog", answer: Qt.Key_Escape, lines: 1 },
            ]
        }
        function test_questionsByKeys(data) {
            const view = openView(data.w, data.h)
            const g = grid(view)
            tryVerify(() => g.table.activeFocus)
            typeInto("TEA")
            // A line in the cart, the cursor back in the entry row's PLU (where a question leaves it).
            tryCompare(g.rows, "count", 2)
            g.rows.setCurrent(1, "plu")
            compare(g.rows.currentRow, 1)
            compare(g.rows.currentCell, "plu")
            const dialog = panel(view)[data.dialog]
            keyClick(data.key)
            keyClick(Qt.Key_Tab)
            compare(dialog.opened, true)
            compare(g.rows.currentCell, "plu")
            keyClick(data.answer)
            tryCompare(dialog, "visible", false)
            tryVerify(() => Harness.cartLines() === data.lines)
            compare(Harness.stack(), ["/order"])
            verify(g.table.activeFocus)
            compare(g.editingRow, -1)
            compare(g.rows.currentRow, g.rows.count - 1)
            compare(g.rows.currentCell, "plu")
        }

        // The customer sheet driven at typing speed: F2, a name, arrows and Enter without a pause.
        // The search box has the keys from the opening, Enter chooses the highlighted customer of
        // what the name finds and closes the sheet, the grid has the keys again, and the next
        // opening starts from an empty search with the highlight on the first row.
        function test_customerByKeys_data() {
            return [
                { tag: "the first found", moves: [], chosen: "c2" },
                { tag: "down to the next", moves: [Qt.Key_Down], chosen: "c3" },
                { tag: "down and back up", moves: [Qt.Key_Down, Qt.Key_Up], chosen: "c2" },
            ]
        }
        function test_customerByKeys(data) {
            const view = openView(1920, 1080)
            Harness.storeCustomers([
                { id: "c1", name: "Ani", code: "C1", is_customer: true, is_active: true },
                { id: "c2", name: "Budi Santoso", code: "C2", is_customer: true, is_active: true },
                { id: "c3", name: "Budiman", code: "C3", is_customer: true, is_active: true },
                { id: "c4", name: "Citra", code: "C4", is_customer: true, is_active: true },
            ])
            const g = grid(view)
            tryVerify(() => g.table.activeFocus)
            const sheet = view.customerSheet
            keyClick(Qt.Key_F2)
            for (const c of "budi")
                keyClick(c)
            for (const k of data.moves)
                keyClick(k)
            keyClick(Qt.Key_Return)
            compare(Harness.chosenCustomer(), data.chosen)
            tryCompare(sheet, "visible", false)
            verify(g.table.activeFocus)
            compare(g.editingRow, -1)
            compare(g.rows.count, 1)

            // The next sale's opening.
            keyClick(Qt.Key_F2)
            compare(sheet.opened, true)
            compare(sheet.list.containerList.searchText, "")
            tryVerify(() => Find.shown(sheet.contentItem, "contactRow Ani") !== null)
            verify(Find.shown(sheet.contentItem, "contactRow Citra") !== null)
            compare(ContactScreens.contacts().highlightIndex, 0)
            keyClick(Qt.Key_Return)
            compare(Harness.chosenCustomer(), "c1")
            tryCompare(sheet, "visible", false)
            verify(g.table.activeFocus)
        }

        // The mode button switches a row between "%" and the currency.
        function test_symbolButton() {
            const view = openView(1920, 1080)
            Harness.addLines(1)
            const g = grid(view)
            tryVerify(() => Find.shown(view, "gridSymbol_0") !== null)
            const button = Find.shown(view, "gridSymbol_0")
            compare(g.rows.row(0).discount_symbol, "%")
            mouseClick(button)
            tryVerify(() => g.rows.row(0).discount_symbol !== "%")
        }

        // While the discount is typed, the row's mode button stays beside the editor, showing the
        // kind being typed; a tap there switches it, and 5000 typed as an amount takes 5,000 off
        // the 10,000 line.
        function test_discountKindWhileTyping() {
            const view = openView(1920, 1080)
            Harness.addLines(1)
            const g = grid(view)
            g.rows.setCurrent(0, "discount")
            g.focusGrid()
            keyClick(Qt.Key_Return)
            tryCompare(g, "editingField", "discount")
            const editor = Find.shown(view, "gridEditor")
            verify(editor !== null)
            tryVerify(() => Find.shown(view, "gridSymbol_0") !== null)
            const button = Find.shown(view, "gridSymbol_0")
            compare(Find.shown(view, "gridSymbol_0_text").text, "%")
            verify(button.mapToItem(view, button.width, 0).x <= editor.mapToItem(view, 0, 0).x)
            mouseClick(button)
            tryVerify(() => g.rows.row(0).discount_symbol === "Rp")
            const currency = "Rp"
            tryCompare(Find.shown(view, "gridSymbol_0_text"), "text", currency)
            compare(g.editingField, "discount")
            typeKeys("5000")
            tryCompare(g, "editingRow", -1)
            tryVerify(() => Harness.lineDiscount(0) === 5000)
            tryVerify(() => cellText(view, 0, "discount") === "5000")
            compare(Find.shown(view, "gridSymbol_0_text").text, currency)
            compare(g.rows.row(0).total, 5000)
        }

        // With "authenticated_price" on, a typed price waits for the administrator: cancelling the
        // request or the sign-in leaves the old price, and the fields are empty when it opens again.
        // Both dialogs keep their own width.
        function test_guardedPriceCancelled() {
            const view = openView(1920, 1080, { "sales.invoices.price.list": true, "sales.invoices.price.edit": true })
            Harness.addLines(1)
            Harness.setGuardedPrice(true)
            const g = grid(view)
            g.rows.setCurrent(0, "price")
            g.focusGrid()
            typeInto("15000")
            const alert = g.priceAlert
            tryCompare(alert, "opened", true)
            // A card of its own width in the window, not squeezed to its zero-sized host.
            compare(alert.width, 520)
            compare(Harness.linePrice(0), 10000)
            alert.close()
            tryCompare(alert, "opened", false)
            compare(Harness.linePrice(0), 10000)
            // Again, this time on to the sign-in, typed into and cancelled.
            g.rows.setCurrent(0, "price")
            g.focusGrid()
            typeInto("15000")
            tryCompare(alert, "opened", true)
            g.supervisor.temporaryLogin()
            const signIn = g.priceSignIn
            tryCompare(signIn, "opened", true)
            compare(signIn.width, 420)
            compare(alert.opened, false)
            const email = Find.named(signIn.contentItem, "adminEmailField")
            email.text = "super@toko.test"
            signIn.close()
            tryCompare(signIn, "opened", false)
            compare(Harness.linePrice(0), 10000)
            compare(g.rows.row(0).price, 10000)
            signIn.open()
            tryCompare(signIn, "opened", true)
            compare(email.text, "")
            signIn.close()
        }

        // F1 on a discounted cart asks first; the sign-in opens over the request, which shows
        // again when the sign-in is cancelled.
        function test_discountedPayAsksFirst() {
            const view = openView(1920, 1080)
            Harness.addLines(1)
            Harness.setGuardedDiscount()
            const p = panel(view)
            keyClick(Qt.Key_F1)
            tryCompare(p.discountAlert, "opened", true)
            p.supervisor.temporaryLogin()
            tryCompare(p.discountSignIn, "opened", true)
            compare(p.discountAlert.opened, true)
            p.discountSignIn.close()
            tryCompare(p.discountSignIn, "opened", false)
            compare(p.discountAlert.opened, true)
            compare(Harness.stack(), ["/order"])
            p.discountAlert.close()
        }

        // Without the price rights the cell shows nothing and does not open.
        function test_priceHiddenWithoutTheRight() {
            const view = openView(1920, 1080)
            Harness.addLines(1)
            const g = grid(view)
            tryVerify(() => cellText(view, 0, "price") === "")
            g.rows.setCurrent(0, "price")
            g.focusGrid()
            keyClick(Qt.Key_Return)
            compare(g.editingRow, -1)
            compare(Snackbar.bottom.text, Tr.t("dont_have_permission"))
        }

        // The veil while cash management is on and no shift is open; a tap drops it.
        function test_cashierVeil() {
            const view = openView(1920, 1080)
            Harness.setCashier(true, true)
            verify(Find.shown(view, "orderCashManagement") === null)
            Harness.setCashier(true, false)
            tryVerify(() => Find.shown(view, "orderCashManagement") !== null)
            shoot(view, "desktop-order-cashier-veil")
            mouseClick(Find.named(view, "orderCashManagement"), 100, 100)
            tryVerify(() => Find.shown(view, "orderCashManagement") === null)
        }

        // The screen at the other desktop sizes.
        function test_sizes_data() {
            return [ { tag: "1280x800", w: 1280, h: 800 }, { tag: "1366x768", w: 1366, h: 768 } ]
        }
        function test_sizes(data) {
            const view = openView(data.w, data.h)
            Harness.addLines(3)
            const g = grid(view)
            verify(g.width > 0 && g.height > 0)
            verify(panel(view).height > 0)
            shoot(view, "desktop-order-" + data.tag)
        }
    }
}
