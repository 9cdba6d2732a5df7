import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The order detail: the reservation block, the tables' fallbacks, a line's kitchen step and
// cancel by its state, the total without canceled lines, the pay button, leaving the page.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; SalesOrderDetailView { anchors.fill: parent } }

    function line(id, status, price) {
        return { id: id, line_number: 1, status: status, quantity: 1,
                 product: { id: "i-" + id, name: "Item " + id, unit_price: price || 1000 } }
    }
    function order(status, lines, extra) {
        const o = { id: "o1", number: "O1", status: status, order_type: "dine_in", date: "2026-01-01",
                    department: { id: "d1" }, line_items: lines }
        for (const k in extra || {})
            o[k] = extra[k]
        return o
    }

    TestCase {
        name: "SalesOrderDetail"
        when: windowShown

        function ctl() { return Harness.controller() }
        function openDetail(o) {
            verify(Harness.reset([o]))
            Harness.setOrderDetail(o)
            const page = createTemporaryObject(detailPage, root)
            tryVerify(() => ctl().orderDetail.id === o.id)
            return page
        }

        function test_reservationBlock_data() {
            return [
                { tag: "no start: hidden", time: { start: "", end: "" }, tables: [], shown: false, people: "0 People", table: "-" },
                { tag: "no tables", time: { start: "2026-01-01T10:00:00", end: "2026-01-01T11:00:00" }, tables: [],
                  shown: true, people: "0 People", table: "-" },
                { tag: "a table", time: { start: "2026-01-01T10:00:00", end: "2026-01-01T11:00:00" },
                  tables: [{ id: "t1", name: "T1", seat_count: 4 }], shown: true, people: "4 People", table: "T1" }
            ]
        }
        function test_reservationBlock(data) {
            const page = openDetail(order("on_process", [line("x", "open")], { dine_in_time: data.time, dine_in_tables: data.tables }))
            compare(Find.named(page, "reservation").visible, data.shown)
            compare(Find.named(Find.named(page, "people"), "value").text, data.people)
            compare(Find.named(Find.named(page, "table"), "value").text, data.table)
        }

        // One kitchen step per action; cancel only while open or in process.
        function test_lineActions_data() {
            return [
                { tag: "open", status: "open", next: "on_process", cancel: true },
                { tag: "on_process", status: "on_process", next: "awaiting_reserved", cancel: true },
                { tag: "awaiting_reserved", status: "awaiting_reserved", next: "finished", cancel: false },
                { tag: "finished", status: "finished", next: "", cancel: false }
            ]
        }
        function test_lineActions(data) {
            const page = openDetail(order("on_process", [line("x", data.status)]))
            const row = Find.named(page, "line0")
            compare(row.next, data.next)
            compare(row.hasEdit, data.next !== "")
            compare(row.hasDelete, data.cancel)
            if (data.next === "")
                return
            row.swipe.open()
            tryVerify(() => row.position === -1 && Find.shown(row, "swipe_edit"))
            mouseClick(Find.shown(row, "swipe_edit"))
            tryVerify(() => Harness.lineStatusCalls().length === 1, 10000)
            verify(Harness.lineStatusCalls()[0].indexOf(data.next) >= 0, Harness.lineStatusCalls()[0])
        }

        // The price and state of every line end at one right edge, beside the chevron, however long
        // the product's name.
        function test_linePricesAlignRight() {
            const named = line("a", "open", 32000)
            named.product.name = "Nasi Goreng Spesial Dengan Telur"
            const page = openDetail(order("on_process", [named, line("b", "open", 18000)]))
            const edge = (n) => {
                const price = Find.named(Find.named(page, "line" + n), "linePrice")
                return price.mapToItem(page, price.width, 0).x
            }
            tryVerify(() => edge(0) > 0)
            compare(edge(0), edge(1))
            verify(edge(0) > page.width - 80, "the prices end at " + edge(0) + " of " + page.width)
        }

        function test_totalLeavesOutCanceledLines() {
            const page = openDetail(order("on_process", [line("x", "open", 1000), line("y", "canceled", 5000)]))
            compare(Find.named(Find.named(page, "total"), "value").text, SalesOrderRows.money(1000))
        }

        function test_payButton_data() {
            return [
                { tag: "canceled: none", status: "canceled", pay: false },
                { tag: "awaiting payment", status: "awaiting_payment", pay: true },
                { tag: "booked: none", status: "booked", pay: false },
                { tag: "paid: none", status: "paid", pay: false }
            ]
        }
        function test_payButton(data) {
            const page = openDetail(order(data.status, [line("x", "open")]))
            const pay = Find.named(page, "pay")
            compare(pay.visible, data.pay)
            compare(pay.text, Tr.t("pay"))
        }

        function test_leavingThePage_data() {
            return [
                { tag: "from an opened message", below: "/deep_linking_loading_order", after: ["/deep_linking_loading_order", "/sales_invoices"] },
                { tag: "from the list", below: "/sales_invoices", after: ["/sales_invoices"] }
            ]
        }
        function test_leavingThePage(data) {
            const o = order("on_process", [line("x", "open")])
            const page = openDetail(o)
            Harness.open(data.below)
            Harness.open("/sales_order_detail")
            compare(Harness.current(), "/sales_order_detail")
            page.handleBack()
            compare(Harness.stack(), data.after)
        }
    }
}
