import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.SalesInvoice
import "../../../ui/qml/finder.js" as Find

// The open-orders rows and sheets: "more" through the controller's remembered row, the
// restaurant edition's order type, the kit icons the controller names, the empty list, the
// status sheet, the filter sheet's dismissal and the search's single reload.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; SalesOrderListBuilder { anchors.fill: parent } }
    Icon { id: probe; visible: false; name: "" }

    function order(id, status, extra) {
        const o = { id: id, number: id.toUpperCase(), status: status, order_type: "take_away",
                    date: "2026-01-01", time: "10:00:00", department: { id: "d1" },
                    customer: { name: "Cust " + id }, line_items: [] }
        for (const k in extra || {})
            o[k] = extra[k]
        return o
    }

    TestCase {
        name: "SalesOrderRows"
        when: windowShown

        function ctl() { return Harness.controller() }
        function openList(orders, count, appKey) {
            verify(Harness.reset(orders))
            Harness.setAppKey(appKey || "")
            const page = createTemporaryObject(listPage, root)
            // Both opening reads (the first page and the filter's reset) are done.
            tryVerify(() => Harness.listQueries().length >= 2, 10000)
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "on_process" && ctl().orders.length === count, 10000)
            return page
        }
        function statusChoice(key) {
            const options = ctl().statusOptions
            for (let i = 0; i < options.length; ++i)
                if (options[i].key === key)
                    return options[i]
            return null
        }
        function cleanup() {
            Harness.setDesktop(false)
            Harness.manualClock(false)
            Harness.setAppKey("")
        }

        // "More" opens a row and the controller remembers it; closing the pane forgets it, and
        // another row's "more" takes over while the first closes.
        function test_moreButtonGoesThroughTheController() {
            const page = openList([order("a", "on_process"), order("b", "on_process")], 2)
            const a = Find.named(page, "order_a")
            const b = Find.named(page, "order_b")
            mouseClick(Find.shown(a, "more"))
            tryVerify(() => a.position === -1)
            compare(ctl().slidedOrderId, "a")
            mouseClick(Find.shown(a, "customer"))
            tryVerify(() => a.position === 0)
            compare(ctl().slidedOrderId, "")
            compare(ctl().detail.id, undefined)
            mouseClick(Find.shown(a, "more"))
            tryVerify(() => a.position === -1)
            mouseClick(Find.shown(b, "more"))
            tryVerify(() => b.position === -1 && a.position === 0)
            compare(ctl().slidedOrderId, "b")
        }

        function test_restaurantOrderType_data() {
            return [
                { tag: "restaurant, dine in", key: "nelto-vemo-resto", type: "dine_in", shown: true,
                  text: "Dine In (T1)", glyph: "restaurant" },
                { tag: "restaurant, take away", key: "nelto-vemo-resto", type: "take_away", shown: true,
                  text: "Take Away (T1)", glyph: "delivery" },
                { tag: "restaurant, free table", key: "nelto-vemo-resto", type: "free_table", shown: true,
                  text: "Free Table (F9)", glyph: "deck" },
                { tag: "shop", key: "", type: "dine_in", shown: false }
            ]
        }
        function test_restaurantOrderType(data) {
            const page = openList([order("a", "on_process", { order_type: data.type, dine_in_table_code: "F9",
                                                               dine_in_tables: [{ id: "t1", name: "T1" }] })], 1, data.key)
            const row = Find.named(page, "order_a")
            compare(Find.named(row, "orderTypeIcon").visible, data.shown)
            compare(Find.named(row, "orderType").visible, data.shown)
            if (!data.shown)
                return
            compare(Find.named(row, "orderType").text, data.text)
            compare(Find.named(row, "orderTypeGlyph").name, data.glyph)
        }

        // Every icon the order controller names is one the kit draws.
        function test_controllerIconsAreKitIcons() {
            verify(Harness.reset([]))
            const names = []
            for (const t of ["dine_in", "take_away", "free_table", "reservation", ""])
                names.push(ctl().getCircleIcon(t).icon)
            for (const s of ["open", "on_process", "awaiting_reserved"])
                names.push(ctl().customWidgetEditByStatus(s).icon)
            for (const n of names)
                verify(probe.paths[n] !== undefined, "no kit icon \"" + n + "\"")
        }

        function test_emptyList() {
            verify(Harness.reset([]))
            const list = createTemporaryObject(listPage, root)
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === "on_process", 10000)
            tryVerify(() => Find.shown(list, "ordersEmptyState"))
            compare(Find.shown(list, "emptyText").text, Tr.t("empty_transactions"))
            verify(!Find.shown(list, "emptyState"))
        }

        // Status choices centred, large, the pending one blue; a tap closes and picks it.
        function test_statusSheet() {
            const page = openList([order("a", "on_process")], 1)
            page.filterSheet.open()
            page.filterSheet.statusPressed()
            const sheet = page.statusSheet
            tryVerify(() => sheet.opened)
            verify(!Find.shown(sheet.contentItem, "sheetTitle"))
            const pending = Find.named(Find.named(sheet.contentItem, "status_on_process"), "statusText")
            const other = Find.named(Find.named(sheet.contentItem, "status_canceled"), "statusText")
            compare(String(pending.color), "#2d98da")
            compare(other.size, 20)
            compare(other.horizontalAlignment, Text.AlignHCenter)
            verify(String(other.color) !== "#2d98da")
            const target = Find.named(sheet.contentItem, "status_canceled")
            const first = Find.named(sheet.contentItem, "status_all_status")
            tryVerify(() => target.y > first.y)
            mouseClick(target)
            tryVerify(() => !sheet.visible)
            tryCompare(ctl(), "pendingStatus", "canceled")
            compare(ctl().statusFilterController, Tr.t("canceled"))
        }

        // Choices not applied are dropped when the sheet closes; applied ones stay.
        function test_filterSheetClosing_data() {
            return [
                { tag: "closed without applying", apply: false, status: "on_process", text: "processed" },
                { tag: "applied", apply: true, status: "canceled", text: "canceled" }
            ]
        }
        function test_filterSheetClosing(data) {
            const page = openList([order("a", "on_process"), order("b", "canceled")], 1)
            const filter = page.filterSheet
            filter.open()
            tryVerify(() => filter.opened)
            ctl().startChangeValueFilterTransaction("change_status", statusChoice("canceled"))
            tryCompare(ctl(), "pendingStatus", "canceled")
            if (data.apply)
                filter.apply()
            else
                filter.close()
            tryVerify(() => !filter.visible)
            tryCompare(ctl(), "pendingStatus", data.status)
            compare(ctl().statusFilterController, Tr.t(data.text))
            tryVerify(() => !ctl().isLoading && ctl().statusFilter === data.status, 10000)
            filter.open()
            tryVerify(() => filter.opened)
            compare(filter.statusText, Tr.t(data.text))
            compare(filter.dateText, "")
            filter.close()
        }

        // The highlight starts again from the first row; Down and Enter hand over the next order.
        function test_keyboard() {
            Harness.setDesktop(true)
            let page = openList([order("a", "on_process"), order("b", "on_process", { time: "09:00:00" })], 2)
            ctl().highlightNextItem()
            compare(ctl().highlightIndex, 1)
            page.destroy()
            // Opened again on the same controller.
            const reads = Harness.listQueries().length
            page = createTemporaryObject(listPage, root)
            tryVerify(() => Harness.listQueries().length >= reads + 2, 10000)
            tryVerify(() => !ctl().isLoading && ctl().orders.length === 2, 10000)
            compare(ctl().highlightIndex, 0)
            // Enter reaches the list through the search box, which takes the focus shortly.
            const field = Find.named(Find.named(page, "orderList").searchField, "inputField")
            tryVerify(() => field.activeFocus, 5000)
            keyClick(Qt.Key_Down)
            compare(ctl().highlightIndex, 1)
            verify(Find.named(Find.named(page, "order_b"), "rowBackground").color === Qt.color("#EBF5FB"))
            keyClick(Qt.Key_Return)
            tryVerify(() => Harness.current() === "/order_summary")
            compare(Harness.argument().order.id, "b")
        }

        // On a desktop system the search box takes the focus 800 ms after the list opens.
        function test_searchFocusLater() {
            Harness.setDesktop(true)
            verify(Harness.reset([order("a", "on_process")]))
            Harness.manualClock(true)
            const page = createTemporaryObject(listPage, root)
            const field = Find.named(Find.named(page, "orderList").searchField, "inputField")
            Harness.advance(799)
            wait(0)
            verify(!field.activeFocus)
            Harness.advance(1)
            tryVerify(() => field.activeFocus)
        }

        // Three quick keys: one reload, 500 ms after the last, searching the whole text.
        function test_searchStartsOneReload() {
            const page = openList([order("a", "on_process"), order("b", "on_process")], 2)
            Harness.manualClock(true)
            const list = Find.named(page, "orderList")
            const reads = Harness.listQueries().length
            list.search("C")
            Harness.advance(200)
            list.search("Cu")
            Harness.advance(200)
            list.search("Cust b")
            Harness.advance(499)
            wait(0)
            compare(Harness.listQueries().length, reads)
            Harness.advance(1)
            tryVerify(() => Harness.listQueries().length === reads + 1, 5000)
            verify(Harness.listQueries()[reads].indexOf("Cust b") >= 0, Harness.listQueries()[reads])
            Harness.advance(1000)
            wait(0)
            compare(Harness.listQueries().length, reads + 1)
        }
    }
}
