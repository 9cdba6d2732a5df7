import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The order detail's pull and the order filter page's reset.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; SalesOrderDetailView { anchors.fill: parent } }
    Component { id: filterPage; SalesOrderFilterView { anchors.fill: parent } }

    function order(status) {
        return { id: "o1", number: "O1", status: status, order_type: "dine_in", date: "2026-01-01",
                 department: { id: "d1" },
                 line_items: [{ id: "x", line_number: 1, status: "open", quantity: 1,
                                product: { id: "i-x", name: "Item x", unit_price: 1000 } }] }
    }

    TestCase {
        name: "SalesOrderPages"
        when: windowShown

        function ctl() { return Harness.controller() }

        // A pull reads the shown order again from the server; the cart is left alone.
        function test_pullReadsTheOrderAgain() {
            verify(Harness.reset([order("on_process")]))
            Harness.setOrderDetail(order("on_process"))
            Harness.open("/sales_order_detail")
            const page = createTemporaryObject(detailPage, root)
            const status = Find.named(Find.named(page, "status"), "value")
            compare(status.text, "On Process")
            Harness.changeAtOffice("o1", { status: "awaiting_payment" })
            const body = Find.named(page, "detailBody")
            mouseDrag(body, body.width / 2, 40, 0, 400, Qt.LeftButton, Qt.NoModifier, 10)
            tryCompare(status, "text", "Awaiting Payment", 10000)
            compare(Harness.cart(), [])
            compare(Harness.current(), "/sales_order_detail")
        }

        // Reset closes the filter page, not the page under it too.
        function test_resetClosesOnlyTheFilterPage() {
            verify(Harness.reset([order("on_process")]))
            Harness.open("/sales_invoices")
            Harness.open("/sales_order_filter")
            const page = createTemporaryObject(filterPage, root)
            mouseClick(Find.shown(page, "reset"))
            tryVerify(() => Harness.current() === "/sales_invoices")
            compare(Harness.stack(), ["/sales_invoices"])
            compare(ctl().statusController, Tr.t("all"))
        }
    }
}
