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
    Component { id: phoneBox; Item { width: 390; height: 844 } }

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

        function show(sale, fromList, online) {
            Device.desktopSystem = true
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset(!!online))
            return showAgain(sale, fromList)
        }
        // The page over the office and store as they are.
        function showAgain(sale, fromList) {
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
            Harness.fakeShare(false)
        }

        // The sale's day and time under the company's name.
        function test_dateLine() {
            const page = show(root.fullSale, true)
            compare(Find.named(page, "dateRow").text, "05 March 2026 - 10:15")
        }

        // The amounts carry the company's currency symbol, read after the page was drawn.
        function test_currencySymbol() {
            const page = show(root.fullSale, true)
            tryCompare(Find.named(page, "payment_Cash"), "value", "Rp 50,000")
            compare(value(page, "changeRow"), "Rp 3,000")
            verify(value(page, "totalRow").indexOf("Rp ") === 0, value(page, "totalRow"))
        }

        // A demo cash sale as the client posted it: customer, item, unit and method by id only.
        function postedSale() {
            return { id: "s9", number: "INV-9", date: "2026-03-05", time: "10:15:00", status: "approved",
                     department: { id: "o1" }, customer: { id: "c1" }, total_amount: 4440, pos_payment_amount: 5000,
                     line_items: [{ line_number: 1, quantity: 2, unit_price: 2220, product: { id: "p1", unit: { id: "u1" } } }],
                     payments: [{ is_cash: true, amount_origin: 4440, amount: 4440, payment_method: { id: "pm1" } }] }
        }
        function contact() { return { id: "c1", name: "Budi", is_customer: true } }
        function cashMethod() {
            return { id: "pm1", code: "CASH", name: "Tunai", type: "cash", is_cash: true, is_active: true,
                     created: { time: "2026-01-05T08:00:00Z" }, updated: { time: "2026-01-05T08:00:00Z" } }
        }

        // Read from the server (which names what the ids stand for) or from the device's copy of the
        // server's answer (completed from the stored contact and method): named, counted as cash,
        // the tendered amount and the change as checkout showed them.
        function test_saleByIds_data() {
            return [
                { tag: "from the server", online: true, line: "Air Mineral", quantity: "2 botol x 2.220" },
                { tag: "stored by id", online: false, line: "", quantity: "" },
            ]
        }
        function test_saleByIds(data) {
            Device.desktopSystem = true
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset(data.online, data.online ? [postedSale()] : [], {
                contacts: [contact()],
                units: [{ id: "u1", name: "botol" }],
                payment_methods: [cashMethod()],
                "vemo/product_catalogs": [{ id: "cat1", name: "Air Mineral", products: [
                    { id: "p1", name: "Air Mineral", unit: { id: "u1", name: "botol" } }] }]
            }))
            const sales = Harness.sales()
            let sale = postedSale()
            if (data.online) {
                sales.loadFirstPage()
                // Online the list draws the server's page as it came.
                tryVerify(() => !sales.isLoading && sales.groupedInvoices.length === 1, 5000)
                sale = sales.groupedInvoices[0].items[0]
            } else {
                Harness.storeContact(contact())
                Harness.storePaymentMethod(cashMethod())
            }
            const page = showAgain(sale, true)
            compare(value(page, "customerRow"), "Budi")
            if (data.line !== "") {
                compare(Find.named(page, "lineName").label, data.line)
                compare(Find.named(page, "lineQuantity").label, data.quantity)
            }
            tryCompare(Find.named(page, "payment_Cash"), "value", "Rp 5,000")
            compare(value(page, "changeRow"), "Rp 560")
        }

        // Online, the floating button and "Share As Screenshot" hand the receipt's picture on with
        // the sale's subject and text; offline the floating button is hidden.
        function test_share_data() {
            return [
                { tag: "floating button", button: "shareFab", online: true },
                { tag: "Share As Screenshot", button: "shareScreenshotButton", online: true },
                { tag: "floating button offline", button: "shareFab", online: false },
            ]
        }
        function test_share(data) {
            Harness.fakeShare(true)
            const page = show(root.fullSale, true, data.online)
            const button = Find.named(page, data.button)
            tryCompare(button, "visible", data.online)
            if (!data.online)
                return
            if (data.button === "shareFab")
                mouseClick(button)
            else
                button.clicked() // below the fold at this size
            tryVerify(() => Harness.lastShare().count === 1, 5000)
            const shared = Harness.lastShare()
            compare(shared.subject, "Receipt INV-7")
            compare(shared.text, "For Budi")
            verify(shared.pictureBytes > 0)
        }

        // Scrolled to its end, the page's last button lies clear of the floating share button.
        function test_printButtonClearOfTheShareButton() {
            Device.desktopSystem = false
            Device.setWindowSize(390, 844)
            verify(Harness.reset(true))
            Harness.sales().changeValueObjectPrinter(root.fullSale)
            Harness.sales().isDetailTransaction = true
            const box = createTemporaryObject(phoneBox, root)
            const page = createTemporaryObject(detailPage, box)
            waitForRendering(page)
            const fab = Find.named(page, "shareFab")
            tryCompare(fab, "visible", true)
            const scroll = Find.named(page, "detailScroll")
            scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
            const print = Find.named(page, "printButton")
            const bottom = print.mapToItem(page, 0, print.height).y
            const fabTop = fab.mapToItem(page, 0, 0).y
            verify(bottom <= fabTop, "the print button ends at " + bottom + ", the share button starts at " + fabTop)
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
                const page = show(root.fullSale, true, true) // online: with the share button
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
