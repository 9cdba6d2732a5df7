import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The completed-sales list over the real controller: the day groups of each mode and the unposted
// banner, the search wait, Enter on the highlighted sale, the next page's conditions, deletion.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; SalesInvoiceListBuilder { anchors.fill: parent } }
    Component { id: unpostedView; SalesInvoicesUnpostedView { anchors.fill: parent } }

    function sale(id, number, date, time) {
        return { id: id, number: number, date: date, time: time, total_amount: 10000,
                 customer: { name: "Budi " + number },
                 line_items: [{ line_number: 1, quantity: 1, unit_price: 10000, product: { name: "Kopi" } }] }
    }

    TestCase {
        name: "InvoiceList"
        when: windowShown

        function open(online, server, desktop, collections) {
            Device.desktopSystem = desktop === undefined ? true : desktop
            Device.setWindowSize(root.width, root.height)
            Harness.manualClock(true)
            Harness.setNow("2026-03-05T12:00:00")
            verify(Harness.reset(online, server || [], collections || {}))
            verify(Harness.sales()) // registered, as the routes do before the page
        }
        function show(component, props) {
            const page = createTemporaryObject(component, root, props || {})
            verify(page)
            tryVerify(() => !Harness.sales().isLoading, 5000)
            waitForRendering(page)
            return page
        }
        // The page's key wrappers listen once the page is wholly on screen.
        function keysListen(page) {
            const wrappers = []
            const walk = item => {
                if (typeof item.listening === "boolean")
                    wrappers.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(page)
            verify(wrappers.length > 0)
            tryVerify(() => wrappers.every(w => w.listening), 5000)
        }
        function rowShown(page, number) { return Find.shown(page, "invoiceRow_" + number) !== null }
        function headers(page) {
            const out = []
            collect(page, out)
            return out
        }
        function collect(item, out) {
            if (!item)
                return
            if (item.objectName === "dayHeader" && item.visible)
                out.push(item.title)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i], out)
            if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
                collect(item.contentItem, out)
        }
        function localDays() {
            Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), true)
            Harness.addLocal(root.sale("a2", "A2", "2026-03-05", "09:00:00"), false)
            Harness.addLocal(root.sale("b1", "B1", "2026-03-04", "11:00:00"), false, "stok habis")
            Harness.addLocal(root.sale("c1", "C1", "2026-03-03", "08:00:00"), true)
        }

        function cleanup() {
            Harness.manualClock(false)
            root.width = 1280
            root.height = 800
        }

        // Outside unposted mode a day of only unposted sales has neither header nor rows; the
        // banner counts them, and its link shows only them (with their marks) and hides them again.
        function test_daysAndBanner() {
            open(false)
            localDays()
            const page = show(listPage)
            compare(headers(page), ["Today", "03 Mar 2026"])
            verify(rowShown(page, "A1"))
            verify(rowShown(page, "C1"))
            verify(!rowShown(page, "A2"))
            verify(!rowShown(page, "B1"))
            compare(Find.shown(page, "unpostedCountText").text, "2 Transaksi belum terposting")
            const link = Find.shown(page, "unpostedLink")
            compare(Find.named(link, "unpostedLinkText").text, "Lihat Detail")

            mouseClick(link)
            tryCompare(Harness.sales(), "isUnpostedOnly", true)
            waitForRendering(page)
            compare(headers(page), ["Today", "04 Mar 2026"])
            verify(rowShown(page, "A2") && rowShown(page, "B1"))
            verify(!rowShown(page, "A1"))
            compare(Find.named(link, "unpostedLinkText").text, "Sembunyikan")
            const a2 = Find.shown(page, "invoiceRow_A2")
            const b1 = Find.shown(page, "invoiceRow_B1")
            verify(Find.shown(a2, "cloudOff") !== null && Find.shown(a2, "exclamation") === null)
            verify(Find.shown(b1, "exclamation") !== null && Find.shown(b1, "cloudOff") === null)
            compare(Find.shown(b1, "rowError").text, "stok habis")

            mouseClick(link)
            tryCompare(Harness.sales(), "isUnpostedOnly", false)
            waitForRendering(page)
            verify(rowShown(page, "A1") && !rowShown(page, "A2"))
        }

        // One search, 500 ms after the last key.
        function test_searchWaits() {
            open(false)
            localDays()
            const page = show(listPage)
            const list = Find.named(page, "invoiceList")
            list.search("C") // as the field sends each typed text
            Harness.advance(300)
            list.search("C1")
            Harness.advance(499)
            wait(0)
            compare(Harness.sales().invoices.length, 4)
            Harness.advance(1)
            tryCompare(Harness.sales().invoices, "length", 1, 5000)
            compare(Harness.sales().invoices[0].number, "C1")
        }

        // Enter opens the sale at the highlighted position of the shown list, across the days.
        function test_enterOpensHighlighted_data() {
            return [
                { tag: "first", downs: 0, number: "A1" },
                { tag: "second day", downs: 1, number: "C1" },
                { tag: "stops at the last", downs: 5, number: "C1" },
            ]
        }
        function test_enterOpensHighlighted(data) {
            open(false)
            Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), true)
            Harness.addLocal(root.sale("c1", "C1", "2026-03-03", "08:00:00"), true)
            const page = show(listPage)
            keysListen(page)
            for (let i = 0; i < data.downs; ++i)
                Harness.press(Qt.Key_Down)
            Harness.press(Qt.Key_Return)
            tryVerify(() => Harness.current() === "/sales_invoice_detail")
            compare(Harness.currentArgument().number, data.number)
            compare(Harness.sales().selectedInvoice.number, data.number)
            verify(Harness.sales().isDetailTransaction)
        }

        function test_enterOnAnEmptyListOpensNothing() {
            open(false)
            const page = show(listPage)
            keysListen(page)
            Harness.press(Qt.Key_Return)
            wait(0)
            compare(Harness.current(), "/home")
        }

        // A next page only online, after a server page with a "next" link, outside unposted mode.
        function test_nextPage_data() {
            return [
                { tag: "online with a next link", online: true, unposted: false, count: 12, asked: true },
                { tag: "no next link", online: true, unposted: false, count: 5, asked: false },
                { tag: "unposted page", online: true, unposted: true, count: 12, asked: false },
                { tag: "offline", online: false, unposted: false, count: 12, asked: false },
            ]
        }
        function test_nextPage(data) {
            const server = []
            for (let i = 0; i < data.count; ++i)
                server.push(Object.assign(root.sale("s" + i, "S" + i, "2026-03-05", "10:00:00"), { status: "approved", department: { id: "o1" } }))
            open(data.online, server)
            const page = show(listPage, { isUnposted: data.unposted, openTime: "2026-03-01T00:00:00" })
            const before = Harness.requests("GET", "/sales_invoices")
            page.nextPage()
            // A next page starts at once: it marks the list as loading more before it asks.
            compare(Harness.sales().isLoadingMore, data.asked)
            if (data.asked)
                tryVerify(() => Harness.requests("GET", "/sales_invoices") > before, 5000)
        }

        // With the right the sale goes; without it the forbidden alert offers the sign-in, where a
        // five-character password sends nothing.
        function test_delete() {
            open(false)
            // Never uploaded: a deletion removes only the local row.
            Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), false)
            Harness.addLocal(root.sale("c1", "C1", "2026-03-03", "08:00:00"), false)
            Harness.grantDelete(true)
            let page = show(listPage)
            page.handleDelete(Harness.sales().invoices[0])
            const confirm = page.deleteDialogs.confirmDialog
            tryCompare(confirm, "opened", true)
            confirm.confirm()
            tryCompare(Harness.sales().invoices, "length", 1, 5000)
            compare(Harness.sales().invoices[0].number, "C1")

            Harness.grantDelete(false)
            page.handleDelete(Harness.sales().invoices[0])
            tryCompare(confirm, "opened", true)
            confirm.confirm()
            const forbidden = page.deleteDialogs.forbiddenDialog
            tryCompare(forbidden, "opened", true)
            compare(forbidden.title, Tr.t("delete_forbidden_title") + " C1")
            forbidden.confirm()
            const signIn = page.deleteDialogs.signInDialog
            tryCompare(signIn, "opened", true)
            const email = Find.named(signIn.contentItem, "adminEmailField")
            const password = Find.named(signIn.contentItem, "adminPasswordField")
            email.text = "super@toko.test"
            password.text = "12345"
            const sent = Harness.requests("GET", "/me")
            mouseClick(Find.shown(signIn.contentItem, "adminLoginAndDelete"))
            // A sign-in starts at once (the dialog turns busy before it asks): none started.
            verify(!signIn.busy)
            compare(Harness.requests("GET", "/me"), sent)
            verify(signIn.opened)
            compare(Harness.sales().invoices.length, 1)
            signIn.close()
            tryCompare(signIn, "opened", false)
            compare(email.text, "")
            forbidden.close()
        }

        // The unposted page: the shift's unposted sales after its open time, no banner.
        function test_unpostedPage() {
            open(false)
            Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), false)
            Harness.addLocal(root.sale("a2", "A2", "2026-03-05", "07:00:00"), false)
            Harness.addLocal(root.sale("a3", "A3", "2026-03-05", "11:00:00"), true)
            const list = createTemporaryObject(listPage, root, { isUnposted: true, openTime: "2026-03-05T08:00:00" })
            tryVerify(() => !Harness.sales().isLoading, 5000)
            waitForRendering(list)
            verify(rowShown(list, "A1"))
            verify(!rowShown(list, "A2"))
            verify(!rowShown(list, "A3"))
            compare(Find.shown(list, "unpostedBanner"), null)
        }

        // A held order paid here whose finishing write the server refused waits among the unposted
        // sales with the server's words, on the shift's page and behind the ordinary list's banner.
        function test_refusedPaidOrderShown() {
            open(false)
            Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), true)
            Harness.addRefusedPaidOrder(root.sale("o1", "PO-1", "2026-03-04", "19:00:00"), "The table is being used")
            const list = createTemporaryObject(listPage, root, { isUnposted: true, openTime: "2026-03-05T08:00:00" })
            tryVerify(() => !Harness.sales().isLoading, 5000)
            waitForRendering(list)
            const row = Find.shown(list, "invoiceRow_PO-1")
            verify(row)
            compare(Find.shown(row, "rowError").text, "The table is being used")
            verify(!rowShown(list, "A1"))
            list.destroy()
            const page = show(listPage)
            compare(Find.shown(page, "unpostedCountText").text, "1 Transaksi belum terposting")
        }

        // The unposted page as the cashier sheet opens it: titled as not yet posted.
        function test_unpostedPageTitle() {
            open(false)
            Harness.open("/sales_invoices_unposted_view", "2026-03-05T08:00:00")
            const view = createTemporaryObject(unpostedView, root)
            tryVerify(() => !Harness.sales().isLoading, 5000)
            compare(Find.named(view, "unpostedAppBar").title, Tr.t("transaction_has_not_been_posted"))
        }

        // A server sale as the office keeps it, approved at the outlet.
        function serverSale(id, number) {
            return Object.assign(root.sale(id, number, "2026-03-05", "10:00:00"), { status: "approved", department: { id: "o1" } })
        }
        // The grouped list under the page.
        function stickyList(item) {
            if (!item)
                return null
            if (item.dragEnded !== undefined && item.groupedList !== undefined && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = stickyList(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        function pullDown(page) {
            const view = stickyList(page)
            verify(view)
            const x = view.width / 2
            mousePress(view, x, 10)
            for (let y = 30; y <= 290; y += 20)
                mouseMove(view, x, y, 10)
            mouseRelease(view, x, 290)
        }

        // Pulled down, the list reads its sales again: the server's page, or the shift's unposted sales.
        function test_pullToRefresh_data() {
            return [
                { tag: "completed sales", unposted: false },
                { tag: "unposted page", unposted: true },
            ]
        }
        function test_pullToRefresh(data) {
            let page
            if (data.unposted) {
                open(false)
                Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), false)
                page = show(listPage, { isUnposted: true, openTime: "2026-03-05T08:00:00" })
                verify(rowShown(page, "A1"))
                Harness.addLocal(root.sale("a2", "A2", "2026-03-05", "11:00:00"), false)
            } else {
                open(true, [serverSale("s1", "S1")])
                page = show(listPage)
                verify(rowShown(page, "S1"))
                Harness.addServerSale(serverSale("s2", "S2"))
            }
            const added = data.unposted ? "A2" : "S2"
            verify(!rowShown(page, added))
            pullDown(page)
            tryVerify(() => rowShown(page, added), 5000)
        }

        // No sale: the list's own empty text, not the catalogue's.
        function test_emptyText_data() {
            return [
                { tag: "completed sales", unposted: false, text: "desc_empty_transactions" },
                { tag: "unposted page", unposted: true, text: "desc_empty_unposted_transactions" },
            ]
        }
        function test_emptyText(data) {
            open(true)
            const page = show(listPage, { isUnposted: data.unposted, openTime: "2026-03-05T08:00:00" })
            const empty = Find.shown(page, "invoiceEmptyState")
            verify(empty)
            compare(Find.named(empty, "emptyTitle").text, Tr.t("empty_transactions"))
            compare(Find.named(empty, "emptyText").text, Tr.t(data.text))
            compare(Find.shown(page, "emptyState"), null)
        }

        // A row names the customer of a sale read from the server, and of one stored back from the
        // server's answer (by id) through the device's contacts.
        function test_rowCustomer_data() {
            return [
                { tag: "from the server", online: true },
                { tag: "stored by id", online: false },
            ]
        }
        function test_rowCustomer(data) {
            const posted = Object.assign(serverSale("s1", "S1"), { customer: { id: "c1" } })
            open(data.online, data.online ? [posted] : [], true,
                 { contacts: [{ id: "c1", name: "Budi Santoso", is_customer: true }] })
            if (!data.online) {
                Harness.storeContact({ id: "c1", name: "Budi Santoso", is_customer: true })
                Harness.addLocal(posted, true)
            }
            const page = show(listPage)
            const row = Find.shown(page, "invoiceRow_S1")
            verify(row)
            compare(Find.named(row, "rowCustomer").text, "Budi Santoso")
        }

        // On a phone the row's "more" opens its delete pane (half the row) and closes it again,
        // without opening the sale.
        function test_moreOpensPane() {
            root.width = 390
            root.height = 844
            open(false, [], false)
            Harness.addLocal(root.sale("a1", "A1", "2026-03-05", "10:00:00"), true)
            const page = show(listPage)
            const row = Find.shown(page, "invoiceRow_A1")
            const content = Find.named(row, "rowContent")
            compare(row.paneWidth, row.width / 2)
            mouseClick(Find.shown(row, "moreButton"))
            tryVerify(() => content.x === -row.paneWidth)
            compare(Harness.current(), "/home")
            // The amount stays in sight beside the pane.
            const total = Find.named(row, "rowTotal")
            verify(total.mapToItem(row, total.width, 0).x <= row.width - row.paneWidth + 1)
            mouseClick(Find.shown(row, "moreButton"))
            tryVerify(() => content.x === 0)
            compare(Harness.current(), "/home")
        }

        // Pictures when POS_SHOT_DIR names a folder: the list with its banner, the unposted mode,
        // the sign-in dialog; desktop, tablet (Android) and phone.
        function test_zpictures() {
            const folder = Harness.env("POS_SHOT_DIR")
            if (folder === "")
                skip("POS_SHOT_DIR not set")
            for (const size of [[1920, 1080, true], [1280, 800, false], [390, 844, false]]) {
                root.width = size[0]
                root.height = size[1]
                open(false, [], size[2])
                localDays()
                const page = show(listPage)
                const tag = size[0] + "x" + size[1]
                grabImage(root).save(folder + "/invoices-list-" + tag + ".png")
                const a1 = Find.shown(page, "invoiceRow_A1")
                const more = Find.shown(a1, "moreButton")
                if (more) {
                    mouseClick(more)
                    tryVerify(() => Find.named(a1, "rowContent").x === -a1.paneWidth)
                    grabImage(root).save(folder + "/invoices-rowpane-" + tag + ".png")
                    mouseClick(more)
                }
                mouseClick(Find.shown(page, "unpostedLink"))
                tryCompare(Harness.sales(), "isUnpostedOnly", true)
                waitForRendering(page)
                grabImage(root).save(folder + "/invoices-unposted-" + tag + ".png")
                Harness.grantDelete(false)
                const signIn = page.deleteDialogs.signInDialog
                signIn.open()
                tryCompare(signIn, "opened", true)
                waitForRendering(root)
                grabImage(root).save(folder + "/invoices-signin-" + tag + ".png")
                signIn.close()
                tryCompare(signIn, "opened", false)
                page.destroy()
                // The unposted page of a shift opened on 4 March, reached as the cashier sheet opens it.
                Harness.open("/sales_invoices_unposted_view", "2026-03-04T00:00:00")
                const view = createTemporaryObject(unpostedView, root)
                tryVerify(() => !Harness.sales().isLoading, 5000)
                waitForRendering(view)
                grabImage(root).save(folder + "/invoices-unposted-page-" + tag + ".png")
                view.destroy()
                // No sale at all, online: the list's own empty text.
                open(true, [], size[2])
                const empty = show(listPage)
                grabImage(root).save(folder + "/invoices-empty-" + tag + ".png")
                empty.destroy()
            }
            root.width = 1280
            root.height = 800
        }
    }
}
