import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// "/sales_invoices": the tabs by form factor, the app bar and drawer, Escape, the order pane's
// rows and amount due, its action buttons by status, and the line sheet's state changes.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: pageComponent; SalesInvoiceView { anchors.fill: parent } }

    function line(n, state, price, qty, more) {
        const l = { id: "l" + n, line_number: n, status: state, quantity: qty || 1,
                    unit: { id: "u1", name: "Pcs" },
                    product: { id: "p" + n, name: "Item " + n, unit_price: price } }
        for (const k in (more || {}))
            l[k] = more[k]
        return l
    }
    function order(id, status, more) {
        const o = { id: id, number: id.toUpperCase(), status: status, order_type: "dine_in", date: "2026-01-05",
                    time: "10:00:00", customer: { id: "c1", name: "Budi" }, department: { id: "d1" },
                    seller: { id: "u1" }, line_items: [line(1, "open", 10000, 2)] }
        for (const k in (more || {}))
            o[k] = more[k]
        return o
    }

    TestCase {
        name: "TransactionScreen"
        when: windowShown

        function cleanup() {
            Harness.form("desktop")
            Harness.setRestaurant(false)
            root.width = 1280
            root.height = 800
        }

        // The pane's shown texts that are broken over lines or cut short.
        function brokenTexts(item, out) {
            if (!item || !item.visible)
                return out
            if (item.lineCount !== undefined && item.text !== undefined && item.text !== ""
                    && (item.lineCount > 1 || item.truncated))
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                brokenTexts(item.children[i], out)
            return out
        }

        // On a phone the half-width pane shows every label, value and price whole.
        function test_phonePaneKeepsTextsWhole() {
            root.width = 390
            root.height = 844
            const page = open("phone", false)
            Harness.setRestaurant(true)
            const pane = choose(page, order("o1", "on_process", {
                number: "SO-0012", customer: { id: "c1", name: "Budi Santoso" },
                line_items: [line(1, "on_process", 25000, 2, { product: { id: "p1", name: "Nasi Goreng Spesial", unit_price: 25000 },
                                                               unit: { id: "u1", name: "Porsi" } }),
                             line(2, "open", 5000, 1, { parent_line_number: 1, product: { id: "p2", name: "Telur Ceplok", unit_price: 5000 } }),
                             line(3, "finished", 3000, 1, { product: { id: "p3", name: "Kerupuk", unit_price: 3000 } })] }))
            compare(pane.width, 195)
            waitForRendering(pane)
            compare(brokenTexts(pane, []), [])
            compare(value(pane, "paneReference"), "INV#SO-0012")
            compare(Find.named(Find.named(pane, "paneLine0"), "lineOwnTotal").text, "Rp 50,000")
        }

        function open(kind, fromOrderScreen) {
            Harness.form(kind)
            verify(Harness.reset([]))
            if (fromOrderScreen)
                Controllers.get("SalesInvoiceController").isFromOrderScreen = true
            const page = createTemporaryObject(pageComponent, root)
            verify(page)
            settle()
            return page
        }
        // The completed sales the opening asked for have arrived.
        function settle() {
            const invoices = Controllers.get("SalesInvoiceController")
            tryVerify(() => Harness.requests("GET", "/sales_invoices") > 0 && !invoices.isLoading)
        }
        // The lists done loading (the completed sales' load empties the pane), then the order chosen.
        function choose(page, o) {
            const orders = Controllers.get("SalesOrderController")
            const invoices = Controllers.get("SalesInvoiceController")
            orders.startInitialData()
            tryVerify(() => !orders.isLoading && !invoices.isLoading && Harness.requests("GET", "/sales_invoices") > 0)
            Harness.choose(o)
            const pane = Find.named(page, "orderPane")
            tryVerify(() => pane.visible && pane.offset === 0)
            return pane
        }
        function value(pane, name) {
            return Find.named(Find.named(pane, name), "value").text
        }

        function test_tabs_data() {
            return [
                { tag: "desktop", kind: "desktop", first: "Pending", shown: 0 },
                { tag: "tablet", kind: "tablet", first: Tr.t("order"), shown: 1 },
                { tag: "phone", kind: "phone", first: Tr.t("order"), shown: 1 },
            ]
        }
        function test_tabs(data) {
            const page = open(data.kind, false)
            compare(Find.named(page, "ordersTab").text, data.first)
            compare(Find.named(page, "salesTab").text, Tr.t("done"))
            compare(page.tabBar.currentIndex, data.shown)
            const pages = Find.named(page, "transactionPages")
            compare(pages.currentIndex, data.shown)
            const sales = Find.named(page, "salesListStandIn")
            verify(sales)
            compare(sales.isUnposted, false)
            compare(sales.openTime, "")
            mouseClick(Find.named(page, data.shown === 0 ? "salesTab" : "ordersTab"))
            compare(pages.currentIndex, 1 - data.shown)
        }

        function test_appBar_data() {
            return [
                { tag: "desktop", kind: "desktop", fromOrder: false, back: true, menu: false, drawer: true },
                { tag: "tablet", kind: "tablet", fromOrder: false, back: false, menu: true, drawer: true },
                { tag: "desktop from the order screen", kind: "desktop", fromOrder: true, back: false, menu: false, drawer: false },
                { tag: "tablet from the order screen", kind: "tablet", fromOrder: true, back: false, menu: false, drawer: false },
            ]
        }
        function test_appBar(data) {
            const page = open(data.kind, data.fromOrder)
            const bar = Find.named(page, "transactionAppBar")
            compare(Find.shown(bar, "appBarBack") !== null, data.back)
            compare(Find.shown(bar, "drawerButton") !== null, data.menu)
            compare(Find.named(page, "drawerFrame") !== null, data.drawer)
            if (data.back) {
                mouseClick(Find.shown(bar, "appBarBack"))
                compare(Harness.current(), "/home")
            }
        }

        function test_escapeCloses_data() {
            return [{ tag: "from the order screen", fromOrder: true }, { tag: "from the drawer", fromOrder: false }]
        }
        function test_escapeCloses(data) {
            open("desktop", data.fromOrder)
            compare(Harness.current(), "/sales_invoices")
            keyClick(Qt.Key_Escape)
            tryVerify(() => Harness.current() === "/home")
        }

        function test_openingAsksForCashier_data() {
            return [
                { tag: "cash management off", on: false, status: "finished", sheets: 0 },
                { tag: "shift finished", on: true, status: "finished", sheets: 1 },
                { tag: "shift in process", on: true, status: "on_process", sheets: 0 },
            ]
        }
        function test_openingAsksForCashier(data) {
            Harness.form("desktop")
            verify(Harness.reset([]))
            Harness.setCash(data.on, data.status)
            verify(createTemporaryObject(pageComponent, root))
            compare(Harness.cashierSheets(), data.sheets)
            settle()
        }

        function test_paneRows_data() {
            const tea = line(1, "open", 10000, 2, { description: "less sugar" })
            const ice = line(2, "open", 2000, 1, { parent_line_number: 1 })
            const taxed = line(1, "open", 10000, 2, { taxes: [{ id: "t1", name: "PPN", rate: 10 }] })
            return [
                { tag: "plain", o: order("o1", "open", { line_items: [tea, ice] }), restaurant: false,
                  count: "1 Item", lineTotal: "Rp 22,000", subtotal: "Rp 22,000", tax: "", dp: "", due: "Rp 22,000" },
                { tag: "paid down payment", o: order("o1", "open", { down_payment: { status: "paid", amount: 5000 } }),
                  restaurant: false, count: "1 Item", lineTotal: "Rp 20,000", subtotal: "Rp 20,000", tax: "",
                  dp: "Rp 5,000", due: "Rp 15,000" },
                { tag: "unpaid down payment", o: order("o1", "open", { down_payment: { status: "unpaid", amount: 5000 } }),
                  restaurant: false, count: "1 Item", lineTotal: "Rp 20,000", subtotal: "Rp 20,000", tax: "", dp: "",
                  due: "Rp 20,000" },
                { tag: "subtotal 0 with a down payment", o: order("o1", "open", { line_items: [],
                  down_payment: { status: "paid", amount: 5000 } }), restaurant: false, count: "", lineTotal: "",
                  subtotal: "Rp 0", tax: "", dp: "Rp 5,000", due: "Rp 0" },
                { tag: "taxed", o: order("o1", "open", { line_items: [taxed] }), restaurant: false, count: "1 Item",
                  lineTotal: "Rp 20,000", subtotal: "Rp 20,000", tax: "Rp 2,000", dp: "", due: "Rp 22,000" },
                { tag: "restaurant", o: order("o1", "open"), restaurant: true, count: "1 Item", lineTotal: "Rp 20,000",
                  subtotal: "Rp 20,000", tax: "", dp: "", due: "Rp 20,000" },
            ]
        }
        function test_paneRows(data) {
            const page = open("tablet", false)
            Harness.setRestaurant(data.restaurant)
            const pane = choose(page, data.o)
            compare(pane.width, page.width / 2)
            compare(value(pane, "paneReference"), "INV#O1")
            compare(Find.named(pane, "paneOrderType").visible, data.restaurant)
            if (data.restaurant)
                verify(value(pane, "paneOrderType").startsWith("Dine In"))
            compare(value(pane, "paneDate"), "Budi")
            compare(Find.named(pane, "paneItemCount").visible, data.count !== "")
            if (data.count !== "") {
                compare(value(pane, "paneItemCount"), data.count)
                compare(Find.named(Find.named(pane, "paneLine0"), "value").text, data.lineTotal)
            }
            compare(value(pane, "paneSubtotal"), data.subtotal)
            compare(Find.named(pane, "paneTax").visible, data.tax !== "")
            if (data.tax !== "")
                compare(value(pane, "paneTax"), data.tax)
            compare(Find.named(pane, "paneService").visible, false)
            compare(Find.named(pane, "paneDownPayment").visible, data.dp !== "")
            if (data.dp !== "")
                compare(value(pane, "paneDownPayment"), data.dp)
            compare(value(pane, "paneDue"), data.due)
        }

        function test_paneActions_data() {
            return [
                { tag: "open", status: "open", booked: false, print: true, main: "Konfirmasi Sekarang" },
                { tag: "on_process", status: "on_process", booked: false, print: true, main: "Bayar Sekarang" },
                { tag: "finished", status: "finished", booked: false, print: true, main: "" },
                { tag: "booked", status: "booked", booked: true, print: false, main: "" },
                { tag: "canceled", status: "canceled", booked: false, print: false, main: "" },
            ]
        }
        function test_paneActions(data) {
            const page = open("tablet", false)
            const pane = choose(page, order("o1", data.status))
            compare(Find.shown(pane, "editReservationButton") !== null, data.booked)
            compare(Find.shown(pane, "addOrdersButton") !== null, data.booked)
            if (data.booked)
                compare(Find.named(pane, "editReservationButton").enabled, false)
            compare(Find.shown(pane, "printBillButton") !== null, data.print)
            const main = Find.shown(pane, "mainActionButton")
            compare(main !== null, data.main !== "")
            if (main)
                compare(main.text, data.main)
        }

        // While the order's confirmation runs its button shows the ring in place of its label.
        function test_mainButtonBusy() {
            Harness.form("tablet")
            verify(Harness.reset([order("o1", "open")]))
            const page = createTemporaryObject(pageComponent, root)
            settle()
            const pane = choose(page, order("o1", "open"))
            Harness.hold("PATCH", "/orders/o1", 300)
            const main = Find.named(pane, "mainActionButton")
            mouseClick(main)
            tryVerify(() => Find.named(pane, "mainActionBusy").visible)
            compare(main.text, "")
            tryVerify(() => Harness.requests("PATCH", "/orders/o1") === 1 && !Find.named(pane, "mainActionBusy").visible)
            const orders = Controllers.get("SalesOrderController")
            tryVerify(() => !orders.isLoading)
        }

        function test_paneSlidesOut() {
            const page = open("tablet", false)
            const pane = choose(page, order("o1", "open"))
            Harness.clearChoice()
            tryVerify(() => !pane.visible && pane.width === 0)
        }

        function test_lineSheet_data() {
            return [
                { tag: "open", state: "open", opens: true, advance: "Proses", next: "on_process", cancel: true, restaurant: false },
                { tag: "on_process", state: "on_process", opens: true, advance: "Siap Sajikan", next: "awaiting_reserved",
                  cancel: true, restaurant: true },
                { tag: "awaiting_reserved", state: "awaiting_reserved", opens: true, advance: "Disajikan", next: "finished",
                  cancel: false, restaurant: false },
                { tag: "finished", state: "finished", opens: false },
                { tag: "canceled", state: "canceled", opens: false },
            ]
        }
        function test_lineSheet(data) {
            const page = open("tablet", false)
            Harness.setRestaurant(data.restaurant === true)
            const pane = choose(page, order("o1", "on_process", { line_items: [line(1, data.state, 10000, 2),
                                                                              line(2, "open", 2000, 1, { parent_line_number: 1 })] }))
            const sheet = page.lineSheet
            mouseClick(Find.named(Find.named(pane, "paneLine0"), "lineMore"))
            if (!data.opens) {
                verify(!sheet.opened && !sheet.visible)
                return
            }
            tryVerify(() => sheet.opened)
            compare(Find.named(sheet.contentItem, "moreMenuTitle").text, "Item 1 (2 Item)")
            compare(Find.named(sheet.contentItem, "moreMenuAddOns").text, "Add On : Item 2")
            const cancel = Find.named(sheet.contentItem, "moreMenuCancel")
            compare(cancel.visible, data.cancel)
            if (data.cancel)
                compare(cancel.contentItem.text, Tr.t(data.restaurant ? "cancel_menu" : "cancel_product"))
            const advance = Find.named(sheet.contentItem, "moreMenuAdvance")
            compare(advance.contentItem.text, data.advance)
            mouseClick(advance)
            tryVerify(() => !sheet.visible)
            tryVerify(() => Harness.lineChanges().indexOf("o1/l1=" + data.next) >= 0)
        }

        // Escape closes an open line sheet and leaves the page open.
        function test_escapeClosesTheSheetFirst() {
            const page = open("desktop", false)
            const pane = choose(page, order("o1", "open"))
            mouseClick(Find.named(Find.named(pane, "paneLine0"), "lineMore"))
            tryVerify(() => page.lineSheet.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !page.lineSheet.visible)
            compare(Harness.current(), "/sales_invoices")
            keyClick(Qt.Key_Escape)
            tryVerify(() => Harness.current() === "/home")
        }

        function test_lineSheetCancels() {
            const page = open("tablet", false)
            const pane = choose(page, order("o1", "open"))
            mouseClick(Find.named(Find.named(pane, "paneLine0"), "lineMore"))
            tryVerify(() => page.lineSheet.opened)
            mouseClick(Find.named(page.lineSheet.contentItem, "moreMenuCancel"))
            tryVerify(() => Harness.lineChanges().indexOf("o1/l1=canceled") >= 0)
        }
    }
}
