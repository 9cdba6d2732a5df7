import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find

// The side panels' rules as the screen shows them: the summary breakdown order, the receivable
// row and its warning, and the empty state leading to the payment-method screen and back.
Item {
    id: root
    width: 1280
    height: 900

    Component {
        id: checklistComponent
        FrameDouble {
            anchors.fill: parent
            isFromGetStarted: true
            Item { width: 1; height: 1500 }
            PaymentPanel { objectName: "paymentPanel" }
        }
    }
    Component {
        id: panelsComponent
        FrameDouble {
            anchors.fill: parent
            OtherInformationPanel { objectName: "otherPanel" }
            PaymentPanel { objectName: "paymentPanel" }
            SummaryBreakdown { objectName: "breakdown" }
        }
    }

    TestCase {
        name: "CheckoutPanels"
        when: windowShown
        property var frame: null
        readonly property var cashMethod: ({ id: "m-cash", type: "cash", name: "Tunai" })

        function init() {
            verify(Harness.reset())
            Harness.setDesktop(true)
        }
        function cleanup() {
            if (frame)
                frame.destroy()
            frame = null
        }
        function build() {
            frame = createTemporaryObject(panelsComponent, root)
            verify(frame)
            return frame
        }
        function texts(item) {
            const out = []
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName && c.objectName.indexOf("breakdown_") === 0)
                    out.push(c.objectName.substring(10))
            }
            return out
        }

        // The rows follow the final-discount type; each row shows only with its figure.
        function test_breakdownOrder_data() {
            return [
                { tag: "after taxes", type: "after_taxes", rate: "10", tax: 2000, order: ["tax", "service_fee", "discount"] },
                { tag: "before taxes", type: "before_taxes", rate: "10", tax: 2000, order: ["discount", "tax", "service_fee"] },
                { tag: "any other value", type: "", rate: "10", tax: 2000, order: ["discount", "tax", "service_fee"] },
                { tag: "rate 0 and no tax", type: "after_taxes", rate: "0", tax: 0, order: ["discount"] }
            ]
        }
        function test_breakdownOrder(data) {
            build()
            Harness.setFigures({ finalDiscountType: data.type, discount: "10", discountSymbol: "%",
                                 finalDiscountAmount: 20000, totalTax: data.tax, serviceRateText: data.rate,
                                 serviceCharge: 5000 })
            const breakdown = Find.named(frame, "breakdown")
            const order = breakdown.rows.map(r => r.key)
            compare(order, data.order)
            compare(texts(breakdown), data.order)
        }

        // Discount 10 % of 200,000: the typed text, " %", then the amount in brackets; in amount
        // mode the amount and the rate as a decimal number.
        function test_discountRowText_data() {
            return [
                { tag: "percent", symbol: "%", text: "10", amount: 20000, rate: 10, shown: "10 % (Rp 20,000)" },
                { tag: "amount", symbol: "Rp", text: "20000", amount: 20000, rate: 10, shown: "Rp 20,000  (10.0%)" }
            ]
        }
        function test_discountRowText(data) {
            build()
            Harness.setFigures({ discount: data.text, discountSymbol: data.symbol, finalDiscountAmount: data.amount,
                                 finalDiscountRate: data.rate })
            const value = Find.named(Find.named(frame, "breakdown_discount"), "breakdownValue")
            compare(value.text, data.shown)
        }

        // The receivable row: shown only when allowed; ticked only while something is still due;
        // a tap when fully paid warns; F8 does nothing while the pay button is pressed.
        function test_receivableRow_data() {
            return [
                { tag: "not allowed", allow: false, paid: 0, paying: false, shown: false, toggled: false, warned: false },
                { tag: "short, tap switches on", allow: true, paid: 30000, paying: false, shown: true, toggled: true, warned: false },
                { tag: "fully paid warns", allow: true, paid: 42000, paying: false, shown: true, toggled: false, warned: true }
            ]
        }
        function test_receivableRow(data) {
            build()
            Harness.setFigures({ methods: [cashMethod], total: 42000, cash: data.paid, cashTendered: data.paid,
                                 isAllowReceivable: data.allow })
            const row = Find.named(frame, "receivableRow")
            compare(row.visible, data.shown)
            if (!data.shown)
                return
            mouseClick(row, row.width - 20, row.height / 2)
            const ctl = Harness.controller()
            compare(ctl.isReceivable, data.toggled)
            compare(Find.named(row, "receivableBox").checked, data.toggled)
            compare(Harness.warnings().indexOf("Total amount pembayaran anda sudah lunas") >= 0, data.warned)
        }
        function test_receivableKey() {
            build()
            Harness.setFigures({ methods: [cashMethod], total: 42000, cash: 30000, isAllowReceivable: true, isPaying: true })
            const ctl = Harness.controller()
            ctl.pressReceivableKey()
            verify(!ctl.isReceivable)
            Harness.setFigures({ isPaying: false })
            ctl.pressReceivableKey()
            verify(ctl.isReceivable)
            // With the receivable on but fully paid, the box shows unticked.
            Harness.setFigures({ cash: 42000 })
            verify(!Find.named(frame, "receivableBox").checked)
        }

        // Without an active method the empty state leads to the payment-method screen; coming
        // back with a method activated shows the chips without reopening checkout.
        function test_emptyStateThenChips() {
            build()
            const empty = Find.named(frame, "emptyMethods")
            tryCompare(empty, "visible", true)
            verify(!Find.named(frame, "methodsPanel").visible)
            compare(Find.named(empty, "emptyPicture").status, Image.Ready)
            mouseClick(Find.named(empty, "activateNow"))
            tryVerify(() => Harness.current() === "/payment_method_view")
            Harness.addMethod({ id: "m-cash", type: "cash", name: "Tunai" })
            Harness.addMethod({ id: "m-edc", type: "edc", name: "BCA" })
            Harness.closeTop()
            tryVerify(() => Find.shown(frame, "typeChip_cash") !== null)
            verify(Find.shown(frame, "typeChip_edc") !== null)
            verify(!empty.visible)
            compare(Harness.current(), "")
        }

        // Chips read Cash, EDC, Other in the types' order; only the open one of those three
        // highlights; a chip tap clears every line and opens "edc" prefilled with the amount due.
        function test_chips() {
            Harness.addMethod({ id: "m-other", type: "other", name: "QR Statis" })
            Harness.addMethod({ id: "m-cash", type: "cash", name: "Tunai" })
            Harness.addMethod({ id: "m-edc", type: "edc", name: "BCA" })
            build()
            Harness.controller().startStartUp()
            tryVerify(() => Find.shown(frame, "typeChip_other") !== null)
            const labels = ["cash", "edc", "other"].map(t => Find.named(Find.named(frame, "typeChip_" + t), "chipLabel").text)
            compare(labels, ["Cash", "EDC", "Other"])
            Harness.setFigures({ total: 150000, cash: 50000, cashTendered: 50000 })
            // The row has placed its chips.
            tryVerify(() => Find.named(frame, "typeChip_other").x > Find.named(frame, "typeChip_edc").x)
            mouseClick(Find.named(frame, "typeChip_edc"))
            const ctl = Harness.controller()
            verify(!ctl.hasCashPayment)
            compare(ctl.cashTendered, 0)
            compare(frame.openPanelType, "edc")
            compare(frame.chosenType, "edc")
            const opened = frame.opened[frame.opened.length - 1]
            compare(opened.type, "edc")
            compare(opened.line.amount_origin, 150000)
            compare(opened.line.is_cash, false)
            verify(Find.named(frame, "typeChip_edc").highlighted)
            // The open chip again closes the panel.
            mouseClick(Find.named(frame, "typeChip_edc"))
            compare(frame.openPanelType, "")
            verify(!Find.named(frame, "typeChip_edc").highlighted)
        }

        // From the checklist on a phone, the add-new link's step starts itself after the screen
        // scrolls down; "Tutup" ends it, the second button also opens the payment-method screen.
        function test_addNewTourFromChecklist_data() {
            return [{ tag: "Tutup", button: "tourSecondaryButton", route: "" },
                    { tag: "add a method", button: "tourButton", route: "/payment_method_view" }]
        }
        function test_addNewTourFromChecklist(data) {
            Harness.setDesktop(false)
            Harness.setFigures({ methods: [cashMethod] })
            frame = createTemporaryObject(checklistComponent, root)
            tryVerify(() => frame.contentY > 0)
            const step = findTour()
            tryVerify(() => step.visible)
            compare(Find.named(step.contentItem, "tourTitle").text, "Metode Pembayaran")
            mouseClick(Find.named(step.contentItem, data.button))
            tryVerify(() => !step.visible)
            tryVerify(() => Harness.current() === data.route)
        }
        function findTour() {
            const panel = Find.named(frame, "paymentPanel")
            return panel.addNewTourStep
        }

        // The percent discount refuses a value above 100 as it is typed; the symbol box empties
        // the field and the discount; a claim's text shows in the field.
        function test_discountField() {
            build()
            const field = Find.named(frame, "discountField")
            verify(!field.readOnly)
            mouseClick(field)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            compare(field.text, "15")
            const ctl = Harness.controller()
            compare(ctl.discount, "15")
            mouseClick(Find.named(frame, "discountSymbolBox"))
            compare(ctl.discountSymbol, "Rp")
            compare(field.text, "")
            compare(ctl.discount, "")
            // Amount mode has no rule.
            mouseClick(field)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            compare(field.text, "250")
        }

        // Phones show the claimable promotions as chips (desktop does not); a used-up one says so
        // and takes no tap; the promotion tour step starts itself once and "Selesai" stores it.
        function test_promotionPanel() {
            Harness.setDesktop(false)
            Harness.setFigures({ methods: [cashMethod] })
            Harness.setPromos([{ id: "p", name: "Diskon 10%" }, { id: "q", name: "Habis", remaining: -1 }])
            build()
            const promoPanel = Find.named(frame, "promoPanel")
            tryVerify(() => promoPanel.visible)
            verify(Find.named(Find.named(frame, "promoChip_q"), "quotaExpired").visible)
            verify(!Find.named(Find.named(frame, "promoChip_p"), "quotaExpired").visible)
            const step = Find.named(frame, "paymentPanel").promoTourStep
            tryVerify(() => step.visible)
            compare(Find.named(step.contentItem, "tourTitle").text, "Promo Aktif")
            mouseClick(Find.named(step.contentItem, "tourButton"))
            tryVerify(() => !step.visible)
            verify(Harness.flag("isPanelPromoTourClosed"))
            // The used-up chip ignores a tap; the other is claimed.
            mouseClick(Find.named(Find.named(frame, "promoChip_q"), "promoChipBox"))
            mouseClick(Find.named(Find.named(frame, "promoChip_p"), "promoChipBox"))
            tryVerify(() => Harness.controller().promoChips[0].claimed)
            verify(!Harness.controller().promoChips[1].claimed)
            Harness.setDesktop(true)
            tryVerify(() => !promoPanel.visible)
        }

        // A row's edit clears every line, keeps its panel open and opens the editor with the
        // row's line; remove drops every line of that method.
        function test_lineRowActions_data() {
            return [{ tag: "edit", button: "editButton" }, { tag: "remove", button: "removeButton" }]
        }
        function test_lineRowActions(data) {
            build()
            const line = (id, bank, amount) => ({ is_cash: true, exchange_rate: 1, amount_origin: amount,
                                                  payment_method: { id: id, name: "EDC " + bank, type: "edc",
                                                                    bank_account: { bank: { code: bank } } } })
            Harness.setFigures({ methods: [cashMethod, { id: "m-bca", type: "edc", name: "EDC BCA" }], total: 150000,
                                 edc: [line("m-bca", "BCA", 50000), line("m-bni", "BNI", 30000)] })
            frame.openPanelType = "edc"
            tryVerify(() => Find.shown(frame, "lineRows") !== null)
            const rows = Find.named(frame, "lineRows")
            tryVerify(() => Harness.controller().edcPayments.length === 2)
            // The column has placed its rows.
            tryVerify(() => rows.children.length >= 2 && rows.children[1].y > rows.children[0].y)
            const first = Find.named(rows, "selectedMethodTile")
            compare(Find.named(first, "tileName").text, "EDC - BCA")
            mouseClick(Find.named(first, data.button))
            const ctl = Harness.controller()
            if (data.tag === "edit") {
                compare(ctl.edcPayments.length, 0)
                compare(frame.openPanelType, "edc")
                const opened = frame.opened[frame.opened.length - 1]
                compare(opened.type, "edc")
                compare(opened.line.payment_method.id, "m-bca")
                compare(opened.line.amount_origin, 50000)
            } else {
                compare(ctl.edcPayments.length, 1)
                compare(ctl.edcPayments[0].payment_method.id, "m-bni")
            }
        }
    }
}
