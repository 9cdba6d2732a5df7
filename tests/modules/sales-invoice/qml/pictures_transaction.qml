import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// Not a test: draws the transaction screen on its first tab and with an order in the pane into
// the folder given as TRANSACTION_PICTURES, at TRANSACTION_PICTURE_WIDTH x _HEIGHT (1920 wide is a
// desktop system, the other sizes Android).
Item {
    id: root
    width: Number(Harness.env("TRANSACTION_PICTURE_WIDTH") || 1280)
    height: Number(Harness.env("TRANSACTION_PICTURE_HEIGHT") || 800)
    readonly property string folder: Harness.env("TRANSACTION_PICTURES")
    readonly property string size: root.width + "x" + root.height

    Component { id: pageComponent; SalesInvoiceView { anchors.fill: parent } }

    function line(n, name, state, price, qty, more) {
        const l = { id: "l" + n, line_number: n, status: state, quantity: qty, unit: { id: "u1", name: "Porsi" },
                    product: { id: "p" + n, name: name, unit_price: price } }
        for (const k in (more || {}))
            l[k] = more[k]
        return l
    }

    TestCase {
        name: "TransactionPictures"
        when: windowShown

        function shot(name) {
            wait(400)
            grabImage(root.Window.window.contentItem).save(root.folder + "/" + name + "-" + root.size + ".png")
        }
        function test_pictures() {
            Harness.form(root.width >= 1920 ? "desktop" : (root.width < 600 ? "phone" : "tablet"))
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset([]))
            Harness.setRestaurant(true)
            const page = createTemporaryObject(pageComponent, root)
            const orders = Controllers.get("SalesOrderController")
            orders.startInitialData()
            tryVerify(() => !orders.isLoading && Harness.requests("GET", "/sales_invoices") > 0
                            && !Controllers.get("SalesInvoiceController").isLoading)
            page.tabBar.currentIndex = 0
            shot("transaction-pending")
            Harness.choose({ id: "o1", number: "SO-0012", status: "on_process", order_type: "dine_in", date: "2026-01-05",
                             time: "10:00:00", customer: { id: "c1", name: "Budi Santoso" }, department: { id: "d1" },
                             seller: { id: "u1" }, down_payment: { status: "paid", amount: 10000 },
                             line_items: [line(1, "Nasi Goreng Spesial", "on_process", 25000, 2, { description: "Tidak pedas" }),
                                          line(2, "Telur Ceplok", "open", 5000, 1, { parent_line_number: 1 }),
                                          line(3, "Es Teh Manis", "awaiting_reserved", 8000, 2),
                                          line(4, "Kerupuk", "finished", 3000, 1)] })
            tryVerify(() => Find.named(page, "orderPane").offset === 0)
            shot("transaction-pane")
            mouseClick(Find.named(Find.named(page, "paneLine0"), "lineMore"))
            tryVerify(() => page.lineSheet.opened)
            shot("transaction-linesheet")
        }
    }
}
