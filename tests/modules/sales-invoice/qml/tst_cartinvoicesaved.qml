import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The saved transactions' rows and upload: the colour of a row not uploaded yet, its marks and
// texts, the upload after the first list and the refresh that waits for it, the "more" button
// and the swipe tiles.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: viewPage; CartInvoiceView { anchors.fill: parent } }

    function order(id, status, extra) {
        const o = { id: id, number: id.toUpperCase(), status: status, order_type: "take_away", date: "2026-01-01",
                    time: "10:00:00", department: { id: "d1" }, customer: { name: "Cust " + id }, line_items: [] }
        for (const k in extra || {})
            o[k] = extra[k]
        return o
    }
    readonly property var fixture: [order("a", "on_process", { description: "Meja 3" }), order("b", "canceled"),
                                    order("c", "open")]

    TestCase {
        name: "CartInvoiceSaved"
        when: windowShown

        function ctl() { return Harness.controller() }
        function statusChoice(key) {
            const options = ctl().statusOptions
            for (let i = 0; i < options.length; ++i)
                if (options[i].key === key)
                    return options[i]
            return null
        }
        // The page over the office's orders and these orders saved on this device.
        function openView(local, count) {
            verify(Harness.reset(root.fixture))
            for (const o of local || [])
                Harness.storeLocal(o)
            Harness.open("/sales_invoices")
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            // Both opening reads (the first page and the filter's reset) are done.
            tryVerify(() => Harness.listQueries().length >= 2, 10000)
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "on_process" && ctl().orders.length === (count || 1), 10000)
            return page
        }
        function showAll() {
            ctl().startChangeValueFilterTransaction("change_status", statusChoice("all_status"))
            ctl().startChangeValueFilterTransaction("save_filter", "")
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 3, 10000)
        }
        function cleanup() {
            Harness.releaseUploads()
            Harness.setConnected(true)
        }

        // Offline the saved transactions are the local orders: no next page is read.
        function test_nextPageOnlyOnline_data() {
            return [{ tag: "online", online: true }, { tag: "offline", online: false }]
        }
        function test_nextPageOnlyOnline(data) {
            const orders = []
            for (let i = 0; i < 12; ++i)
                orders.push(order("n" + i, "on_process"))
            verify(Harness.reset(orders))
            Harness.open("/sales_invoices")
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            tryVerify(() => Harness.listQueries().length >= 2, 10000)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 10 && ctl().hasNextPage, 10000)
            Harness.setConnected(data.online)
            Find.named(page, "salesOrderList").loadMoreRule()
            // A next page starts at once: it marks the list as loading more before it asks.
            compare(ctl().isLoadingMore, data.online)
            if (data.online)
                tryVerify(() => !ctl().isLoadingMore && ctl().orders.length === 12, 10000)
        }

        function test_rowsByUpload_data() {
            return [
                { tag: "uploaded", id: "a", color: "#ffffff", mark: "" },
                { tag: "not uploaded", id: "l1", color: "#eff2f5", mark: "cloudOff" },
                { tag: "refused", id: "l2", color: "#eff2f5", mark: "exclamation", error: "stok habis" }
            ]
        }
        function test_rowsByUpload(data) {
            const page = openView([order("l1", "on_process", { date: "2025-12-31" }),
                                   order("l2", "on_process", { date: "2025-12-30", error_message: "stok habis" })], 3)
            const row = Find.named(page, "order_" + data.id)
            verify(row)
            compare(String(Find.named(row, "rowBackground").color), data.color)
            compare(Find.named(row, "unsynced").visible, data.mark !== "")
            if (data.mark !== "") {
                compare(Find.named(row, "unsynced").width, 25)
                verify(Find.shown(row, data.mark))
            }
            const error = Find.shown(row, "errorMessage")
            compare(error ? error.text : "", data.error || "")
        }

        // The description goes before the date; a blank one leaves the date alone.
        function test_descriptionAndDate_data() {
            return [
                { tag: "with a description", description: "Meja 3", shown: "Meja 3 - 01 Jan 2026" },
                { tag: "blank description", description: "  ", shown: "01 Jan 2026" }
            ]
        }
        function test_descriptionAndDate(data) {
            verify(Harness.reset([order("a", "on_process", { description: data.description })]))
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 1, 10000)
            compare(Find.named(Find.named(page, "order_a"), "dayText").text, data.shown)
        }

        // The row's amount: the lines not canceled, with the service charge's rate.
        function test_rowAmount_data() {
            const charge = (amount) => [{ description: "ServiceCharge", amount: amount, exchange_rate: 5 }]
            return [
                { tag: "no charges", others: [], amount: 10000 },
                { tag: "service charge of 5 %", others: charge(500), amount: 10500 },
                { tag: "service charge of amount 0", others: charge(0), amount: 10000 }
            ]
        }
        function test_rowAmount(data) {
            const line = (id, status, price) => ({ id: id, line_number: 1, status: status, quantity: 1,
                                                   product: { id: "i" + id, name: "Item " + id, unit_price: price } })
            verify(Harness.reset([order("a", "on_process", { others: data.others,
                                                             line_items: [line("x", "open", 10000), line("y", "canceled", 7000)] })]))
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 1, 10000)
            tryVerify(() => Find.shown(page, "order_a"))
            compare(Find.named(Find.named(page, "order_a"), "amount").text, SalesOrderRows.money(data.amount))
        }

        // The day band reads the translated "today".
        function test_todayBandIsTranslated() {
            verify(Harness.reset([order("a", "on_process", { date: Harness.today() })]))
            Harness.setLanguage("id")
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 1, 10000)
            tryVerify(() => Find.shown(page, "order_a"))
            compare(Find.shown(page, "dayBand").text, "Hari Ini")
        }

        // The first list is shown before the upload of the device's orders ends.
        function test_firstListStartsTheUpload() {
            verify(Harness.reset(root.fixture))
            Harness.storeLocal(order("l1", "on_process"))
            Harness.holdUploads()
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            tryVerify(() => Harness.uploaded().indexOf("l1") >= 0, 10000)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 2, 10000)
        }

        // A pull reloads at once and keeps its spinner until the upload is done.
        function test_refreshWaitsForTheUpload() {
            const page = openView([order("l1", "on_process")], 2)
            tryVerify(() => Harness.uploaded().length === 1, 10000)
            const list = Find.named(page, "orderList")
            const reads = Harness.listQueries().length
            Harness.holdUploads()
            list.refresh()
            tryVerify(() => Harness.uploaded().length === 2, 10000)
            tryVerify(() => Harness.listQueries().length === reads + 1, 10000)
            verify(list.refreshing)
            Harness.releaseUploads()
            tryVerify(() => !list.refreshing)
        }

        // "More" opens the row and remembers it; while one is remembered, "more" only closes.
        function test_moreButton() {
            const page = openView()
            showAll()
            const a = Find.named(page, "order_a")
            const c = Find.named(page, "order_c")
            mouseClick(Find.shown(a, "more"))
            tryVerify(() => a.position === -1)
            compare(ctl().slidedOrderId, "a")
            mouseClick(Find.shown(c, "more"))
            tryVerify(() => a.position === 0)
            compare(c.position, 0)
            compare(ctl().slidedOrderId, "")
            mouseClick(Find.shown(c, "more"))
            tryVerify(() => c.position === -1)
            compare(ctl().slidedOrderId, "c")
        }

        // The tiles of the pane opened by "more": cancel for any order not canceled, delete for a
        // canceled one; the remembered row is forgotten.
        function test_swipeTiles_data() {
            return [
                { tag: "cancel an order in process", id: "a", tile: "swipe_edit", sent: "canceled" },
                { tag: "cancel an open order", id: "c", tile: "swipe_edit", sent: "canceled" },
                { tag: "delete a canceled order", id: "b", tile: "swipe_delete", sent: "" }
            ]
        }
        function test_swipeTiles(data) {
            const page = openView()
            showAll()
            const row = Find.named(page, "order_" + data.id)
            mouseClick(Find.shown(row, "more"))
            tryVerify(() => row.position === -1 && Find.shown(row, data.tile))
            mouseClick(Find.shown(row, data.tile))
            if (data.sent === "") {
                tryVerify(() => !Harness.exists(data.id), 10000)
            } else {
                tryVerify(() => Harness.lineStatusCalls().some(c => c.indexOf("/orders/" + data.id) >= 0), 10000)
                compare(Harness.status(data.id), data.sent)
            }
            compare(ctl().slidedOrderId, "")
        }
    }
}
