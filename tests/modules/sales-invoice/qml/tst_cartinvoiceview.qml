import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The saved transactions: always on the orders in process, a tap returns the order (a canceled
// one does nothing), back returns none and the cart reads its settings again, swipe by status.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: viewPage; CartInvoiceView { anchors.fill: parent } }

    function order(id, status) {
        return { id: id, number: id.toUpperCase(), status: status, order_type: "take_away", date: "2026-01-01",
                 time: "10:00:00", department: { id: "d1" }, customer: { name: "Cust " + id }, line_items: [] }
    }
    readonly property var fixture: [order("a", "on_process"), order("b", "canceled"), order("c", "open")]

    TestCase {
        name: "CartInvoiceView"
        when: windowShown

        function ctl() { return Harness.controller() }
        function statusChoice(key) {
            const options = ctl().statusOptions
            for (let i = 0; i < options.length; ++i)
                if (options[i].key === key)
                    return options[i]
            return null
        }
        function openView(withCanceledFilter) {
            verify(Harness.reset(root.fixture))
            if (withCanceledFilter) {
                ctl().startChangeValueFilterTransaction("change_status", statusChoice("canceled"))
                ctl().startChangeValueFilterTransaction("save_filter", "")
                tryVerify(() => !ctl().isLoading && ctl().statusFilter === "canceled", 10000)
            }
            Harness.open("/sales_invoices")
            Harness.await("/cart_invoice_view")
            const page = createTemporaryObject(viewPage, root)
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "on_process" && ctl().orders.length === 1, 10000)
            return page
        }
        function showAll() {
            ctl().startChangeValueFilterTransaction("change_status", statusChoice("all_status"))
            ctl().startChangeValueFilterTransaction("save_filter", "")
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 3, 10000)
        }

        function test_opensOnOrdersInProcess() {
            openView(true)
            compare(ctl().orders[0].id, "a")
        }

        function test_tapReturnsTheOrder() {
            const page = openView(false)
            mouseClick(Find.shown(page, "customer"))
            tryVerify(() => Harness.closed())
            compare(Harness.closedWith().id, "a")
            compare(Harness.cart(), [])
        }

        function test_canceledRowDoesNothing() {
            const page = openView(false)
            showAll()
            const row = Find.named(page, "order_b")
            mouseClick(Find.named(row, "customer"))
            verify(!Harness.closed())
            compare(Harness.current(), "/cart_invoice_view")
        }

        function test_backReturnsNoneAndReloadsSettings() {
            const page = openView(false)
            Find.named(page, "appBar").backPressed()
            tryVerify(() => Harness.closed())
            compare(Harness.closedWith(), undefined)
            compare(Harness.cart(), ["prefs"])
        }

        function test_swipeByStatus_data() {
            return [
                { tag: "in process: cancel", id: "a", edit: true, del: false },
                { tag: "open: cancel", id: "c", edit: true, del: false },
                { tag: "canceled: delete", id: "b", edit: false, del: true }
            ]
        }
        function test_swipeByStatus(data) {
            const page = openView(false)
            showAll()
            const row = Find.named(page, "order_" + data.id)
            compare(row.hasEdit, data.edit)
            compare(row.hasDelete, data.del)
        }
    }
}
