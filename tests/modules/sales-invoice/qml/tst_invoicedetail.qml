import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The sale detail over the real controller: its title by opener, the figures it shows, the
// order-type row by edition, the e-mail checks and the no-printer warning with its "Setting".
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; SalesInvoiceDetail { anchors.fill: parent } }

    readonly property var fullSale: ({
        id: "s1", number: "INV-7", date: "2026-03-05", time: "10:15:00", order_type: "dine_in",
        customer: { name: "Budi" }, description: "tanpa gula", total_amount: 47000, pos_payment_amount: 50000,
        final_discount: { input_type: "rate", rate: 10, amount: 5000 },
        others: [{ description: "", amount: 1500.75 }],
        line_items: [
            { line_number: 1, quantity: 2, unit_price: 25000, product: { name: "Kopi Susu" }, unit: { name: "Gelas" },
              discount: { type: "rate", rate: 10, amount: 5000 } },
            { line_number: 2, parent_line_number: 1, quantity: 1, unit_price: 3000, product: { name: "Extra Shot" } }],
        payments: [{ amount_origin: 47000, payment_method: { type: "cash", name: "Cash" } }]
    })

    TestCase {
        name: "InvoiceDetail"
        when: windowShown

        function show(sale, fromList) {
            Device.desktopSystem = true
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset(false))
            Harness.sales().changeValueObjectPrinter(sale)
            Harness.sales().isDetailTransaction = fromList
            const page = createTemporaryObject(detailPage, root)
            verify(page)
            waitForRendering(page)
            return page
        }
        function value(page, name) { return Find.named(page, name).value.trim() }
        function cleanup() {
            Snackbar.reset()
            Harness.setAppKey("")
        }

        function test_title_data() {
            return [
                { tag: "from the list", fromList: true, title: Tr.t("Detail") + " " + Tr.t("transaction") },
                { tag: "from checkout", fromList: false, title: Tr.t("preview") },
            ]
        }
        function test_title(data) {
            const page = show(root.fullSale, data.fromList)
            compare(Find.named(page, "detailAppBar").title, data.title)
        }

        function test_figures() {
            const page = show(root.fullSale, true)
            compare(Find.named(page, "under_discount").label, "Discount 10%")
            verify(value(page, "under_otherCost").endsWith("1,500"))
            verify(value(page, "payment_Cash").endsWith("50,000"))
            verify(value(page, "changeRow").endsWith("3,000"))
            compare(Find.named(page, "lineDiscount").value, "10.0 %")
            // No digital payment: no fee row.
            compare(Find.named(page, "under_fee"), null)
        }

        function test_feeRow() {
            const sale = Object.assign({}, root.fullSale, {
                total_amount: 100000, pos_payment_amount: 0,
                payments: [{ amount_origin: 100000, payment_method: { type: "qris", name: "QRIS",
                    digital_payment: { provider: { transaction_term: { qris: { charge_rate: 0.7 } } } } } }] })
            const page = show(sale, true)
            verify(Find.named(page, "under_fee").value.indexOf("700") >= 0)
            verify(!Find.named(page, "changeRow").visible)
        }

        function test_orderTypeByEdition_data() {
            return [
                { tag: "restaurant", key: "nelto-vemo-resto", shown: true },
                { tag: "retail", key: "nelto-vemo", shown: false },
            ]
        }
        function test_orderTypeByEdition(data) {
            Harness.setAppKey(data.key)
            const page = show(root.fullSale, true)
            compare(Find.named(page, "orderTypeRow").visible, data.shown)
            if (data.shown)
                compare(Find.named(page, "orderTypeRow").value, "Dine In")
        }

        function test_email_data() {
            return [
                { tag: "empty", address: "", text: "Email should not be empty" },
                { tag: "not an address", address: "budi@", text: "Email should be valid" },
            ]
        }
        function test_email(data) {
            const page = show(root.fullSale, true)
            Find.named(page, "emailField").text = data.address
            mouseClick(Find.named(page, "sendEmailButton"))
            tryVerify(() => Harness.snacks().indexOf(Tr.t(data.text)) >= 0)
        }

        // No cashier printer: the warning, whose "Setting" opens the printer form.
        function test_noPrinter() {
            const page = show(root.fullSale, true)
            Find.named(page, "printButton").clicked() // below the fold at this size
            tryVerify(() => Harness.snacks().some(t => t.indexOf(Tr.t("No Printer detected")) === 0), 5000)
            compare(Harness.lastActionLabel(), Tr.t("Setting"))
            Harness.runLastAction()
            tryVerify(() => Harness.current() === "/printer_create_view")
        }

        function test_zpictures() {
            const folder = Harness.env("POS_SHOT_DIR")
            if (folder === "")
                skip("POS_SHOT_DIR not set")
            for (const size of [[1920, 1080, true], [1280, 800, false], [390, 844, false]]) {
                root.width = size[0]
                root.height = size[1]
                Device.desktopSystem = size[2]
                const page = show(root.fullSale, true)
                Device.desktopSystem = size[2]
                waitForRendering(page)
                grabImage(root).save(folder + "/invoice-detail-" + size[0] + "x" + size[1] + ".png")
                page.destroy()
            }
            root.width = 1280
            root.height = 800
        }
    }
}
