import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The open-orders list: it opens on the orders in process, the swipe action by status, the
// tablet's pane toggle, the hand-off on phones (and the question before a cart with lines), the
// day headings.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; SalesOrderListBuilder { anchors.fill: parent } }

    function order(id, status, date, extra) {
        const o = { id: id, number: id.toUpperCase(), status: status, order_type: "take_away",
                    date: date || "2026-01-01", time: "10:00:00", department: { id: "d1" },
                    customer: { name: "Cust " + id },
                    line_items: [{ id: "l-" + id, line_number: 1, status: "open", quantity: 2,
                                   product: { id: "i1", name: "Tea", unit_price: 5000,
                                              catalog: { id: "c1", code: "T", name: "Tea" } } }] }
        for (const k in extra || {})
            o[k] = extra[k]
        return o
    }
    readonly property var fixture: [order("a", "on_process"), order("b", "canceled"), order("c", "open"),
                                    order("d", "booked"), order("e", "finished")]

    TestCase {
        name: "SalesOrderList"
        when: windowShown

        function ctl() { return Harness.controller() }
        function statusChoice(key) {
            const options = ctl().statusOptions
            for (let i = 0; i < options.length; ++i)
                if (options[i].key === key)
                    return options[i]
            return null
        }
        function openList(orders, cartHasLines, confirm) {
            verify(Harness.reset(orders, !!cartHasLines, confirm !== false))
            const page = createTemporaryObject(listPage, root)
            // Both opening reads (the first page and the filter's reset) are done.
            tryVerify(() => Harness.listQueries().length >= 2, 10000)
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "on_process" && ctl().orders.length === 1, 10000)
            return page
        }
        // The list filtered on one status, showing that order.
        function showStatus(key, id) {
            const reads = Harness.listQueries().length
            ctl().startChangeValueFilterTransaction("change_status", statusChoice(key))
            ctl().startChangeValueFilterTransaction("save_filter", "")
            // The reload has read the server's page, so the rows shown are its rows.
            tryVerify(() => Harness.listQueries().length > reads, 10000)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 1 && ctl().orders[0].id === id, 10000)
        }
        function init() { Device.setWindowSize(1280, 800) }
        function cleanup() { Harness.setDesktop(false) }

        function test_opensOnOrdersInProcess() {
            verify(Harness.reset(root.fixture))
            ctl().startChangeValueFilterTransaction("change_status", statusChoice("canceled"))
            ctl().startChangeValueFilterTransaction("save_filter", "")
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "canceled", 10000)
            const page = createTemporaryObject(listPage, root)
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "on_process", 10000)
            tryVerify(() => ctl().orders.length === 1 && ctl().orders[0].id === "a", 10000)
            verify(!ctl().isFiltered)
        }

        function test_swipeActionByStatus_data() {
            return [
                { tag: "on_process: cancel", key: "on_process", id: "a", edit: true, del: false },
                { tag: "canceled: delete", key: "canceled", id: "b", edit: false, del: true },
                { tag: "open: none", key: "open", id: "c", edit: false, del: false },
                { tag: "booked: none", key: "booked", id: "d", edit: false, del: false }
            ]
        }
        function test_swipeActionByStatus(data) {
            const page = openList(root.fixture)
            showStatus(data.key, data.id)
            const row = Find.named(page, "order_" + data.id)
            verify(row)
            compare(row.hasEdit, data.edit)
            compare(row.hasDelete, data.del)
        }

        function test_cancelAndDeleteFromTheRow_data() {
            return [
                { tag: "cancel an order in process", key: "on_process", id: "a", status: "canceled" },
                { tag: "delete a canceled order", key: "canceled", id: "b", status: "" }
            ]
        }
        function test_cancelAndDeleteFromTheRow(data) {
            const page = openList(root.fixture)
            showStatus(data.key, data.id)
            const row = Find.named(page, "order_" + data.id)
            // The pane's tile, as the user reaches it: "more" opens the pane.
            const tile = data.status === "" ? "swipe_delete" : "swipe_edit"
            mouseClick(Find.shown(row, "more"))
            tryVerify(() => row.position === -1 && Find.shown(row, tile))
            mouseClick(Find.shown(row, tile))
            if (data.status === "")
                tryVerify(() => !Harness.exists(data.id), 10000)
            else
                tryVerify(() => Harness.lineStatusCalls().some(c => c.indexOf("/orders/" + data.id) >= 0), 10000)
        }

        // A tablet shows the order in the pane; a second tap on it closes the pane.
        function test_tabletTapTogglesThePane() {
            const page = openList(root.fixture)
            const row = Find.shown(page, "customer")
            mouseClick(row)
            tryVerify(() => ctl().detail.id === "a")
            compare(Harness.current(), "")
            mouseClick(Find.shown(page, "customer"))
            tryVerify(() => ctl().detail.id === undefined || ctl().detail.id === "")
            compare(Harness.cart(), [])
        }

        function test_phoneAndDesktopHandOff_data() {
            return [
                { tag: "phone, empty cart", w: 390, h: 844, desktop: false, lines: false, confirm: true,
                  route: "/order_summary", cart: ["loading 1", "fill a"] },
                { tag: "desktop, empty cart", w: 1920, h: 1080, desktop: true, lines: false, confirm: true,
                  route: "/order_summary", cart: ["loading 1", "grid", "fill a"] },
                { tag: "phone, lines confirmed", w: 390, h: 844, desktop: false, lines: true, confirm: true,
                  route: "/order_summary", cart: ["confirm", "loading 1", "fill a"] },
                { tag: "phone, lines kept", w: 390, h: 844, desktop: false, lines: true, confirm: false,
                  route: "", cart: ["confirm"] }
            ]
        }
        function test_phoneAndDesktopHandOff(data) {
            Device.setWindowSize(data.w, data.h)
            Harness.setDesktop(data.desktop)
            const page = openList(root.fixture, data.lines, data.confirm)
            mouseClick(Find.shown(page, "customer"))
            tryVerify(() => Harness.cart().length === data.cart.length)
            compare(Harness.cart(), data.cart)
            compare(Harness.current(), data.route)
            if (data.route !== "") {
                compare(Harness.argument().from_sales_order_list, true)
                compare(Harness.argument().order.id, "a")
            }
            verify(!ctl().detail.id)
        }

        function test_dayHeadings() {
            const list = [order("a", "on_process", Harness.today()), order("b", "on_process", Harness.today()),
                          order("c", "on_process", "2025-12-24"), order("d", "on_process", "2025-12-24")]
            compare([0, 1, 2, 3].map(i => SalesOrderRows.dayHeader(list, i)), ["Today", "", "24 Dec 2025", ""])
        }
    }
}
