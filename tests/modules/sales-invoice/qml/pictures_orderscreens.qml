import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// Not a test: draws the open-orders list, the saved transactions with the filter sheet open and
// an order detail into the folder given as POS_SHOT_DIR, at POS_SHOT_WIDTH x POS_SHOT_HEIGHT.
Item {
    id: root
    width: Number(Harness.env("POS_SHOT_WIDTH") || 390)
    height: Number(Harness.env("POS_SHOT_HEIGHT") || 844)
    readonly property string folder: Harness.env("POS_SHOT_DIR")
    readonly property string size: root.width + "x" + root.height

    Component { id: listPage; SalesOrderListBuilder { anchors.fill: parent } }
    Component { id: savedPage; CartInvoiceView { anchors.fill: parent } }
    Component { id: detailPage; SalesOrderDetailView { anchors.fill: parent } }

    function order(id, status, date, name, extra) {
        const o = { id: id, number: "SO-2026-" + id, status: status, order_type: "take_away", date: date,
                    time: "10:00:00", department: { id: "d1" }, customer: { name: name },
                    line_items: [{ id: "l1" + id, line_number: 1, status: "open", quantity: 2,
                                   product: { id: "i1", name: "Es Teh Manis", unit_price: 8000 } },
                                 { id: "l2" + id, line_number: 2, status: "on_process", quantity: 1,
                                   product: { id: "i2", name: "Nasi Goreng Spesial", unit_price: 32000 } },
                                 { id: "l3" + id, line_number: 3, status: "awaiting_reserved", quantity: 1, is_take_away: true,
                                   product: { id: "i3", name: "Ayam Bakar", unit_price: 45000 } },
                                 { id: "l4" + id, line_number: 4, status: "canceled", quantity: 1,
                                   product: { id: "i4", name: "Jus Alpukat", unit_price: 18000 } }] }
        for (const k in extra || {})
            o[k] = extra[k]
        return o
    }
    readonly property var fixture: [
        order("001", "on_process", Harness.today(), "Budi Santoso"),
        order("002", "on_process", Harness.today(), ""),
        order("003", "on_process", "2025-12-24", "Sari Dewi"),
        order("004", "on_process", "2025-12-24", "Andi", { dine_in_time: { start: "2026-01-02T18:00:00", end: "2026-01-02T20:00:00" },
                                                            dine_in_tables: [{ id: "t1", name: "Meja 7", seat_count: 4 }] })
    ]

    TestCase {
        name: "OrderScreenPictures"
        when: windowShown
        function ctl() { return Harness.controller() }
        function shot(item, name) {
            const path = root.folder + "/" + name + "-" + root.size + ".png"
            const image = grabImage(root)
            image.save(path)
        }
        function test_pictures() {
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset(root.fixture))
            // The desktop form at full HD; POS_SHOT_APPKEY draws another edition.
            Harness.setDesktop(root.width >= 1920)
            Harness.setAppKey(Harness.env("POS_SHOT_APPKEY"))
            // Two orders saved on this device: one waiting, one the server refused.
            Harness.storeLocal(order("005", "on_process", "2025-12-24", "Rina", { description: "Meja 2" }))
            Harness.storeLocal(order("006", "on_process", "2025-12-24", "Joko", { error_message: "stok habis" }))
            Harness.holdUploads()
            let page = createTemporaryObject(listPage, root)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 6, 10000)
            tryVerify(() => Find.shown(page, "order_001") !== null)
            waitForRendering(root)
            shot(page, "orderlist")
            page.destroy()

            Harness.open("/sales_invoices")
            Harness.await("/cart_invoice_view")
            page = createTemporaryObject(savedPage, root)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 6, 10000)
            waitForRendering(root)
            shot(page, "savedtransactions")
            Find.named(page, "orderList").filterPressed()
            waitForRendering(root)
            shot(page, "savedtransactions-filter")
            page.destroy()

            Harness.setOrderDetail(root.fixture[3])
            page = createTemporaryObject(detailPage, root)
            tryVerify(() => ctl().orderDetail.id === "004")
            Find.named(page, "line1").swipe.open()
            tryVerify(() => Find.named(page, "line1").isOpen)
            shot(page, "orderdetail")
            Harness.setDesktop(false)
            Harness.setAppKey("")
        }
    }
}
