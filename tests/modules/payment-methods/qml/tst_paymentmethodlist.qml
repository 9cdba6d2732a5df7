import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// "/payment_method_view": groups by type (upper case, "_" as blanks), the provider's fee lines,
// the group plus, the restricted row's texts and colour, the ways into the forms and the list's
// load-more guard.
Item {
    id: root
    width: 390
    height: 844

    Component { id: viewPage; PaymentMethodView { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    function method(id, type, name, extra) {
        const m = { id: id, type: type, name: name, is_active: true, restricted_departments: [] }
        for (const k in (extra || {}))
            m[k] = extra[k]
        return m
    }
    readonly property var account: ({
        id: "dp1", company: { name: "Toko", email: "a@toko.test" },
        provider: { id: 1, code: "XND", name: "Provider",
                    transaction_term: { qris: { charge_rate: 0.7, max_amount: 5000000, min_amount: 1500 },
                                        virtual_account: { charge_amount: 4500, max_amount: 0, min_amount: 10000 },
                                        retail_outlet: { charge_amount: 5000 } } },
        balance: 100000 })
    // One row of each kind, two neighbours differing only in letter case, one without a type.
    readonly property var mixed: [
        method("m1", "cash", "Tunai"),
        method("m2", "EDC", "EDC BCA", { bank_account: { number: "1", name: "A", bank: { id: 1, name: "BCA" } } }),
        method("m3", "edc", "EDC BNI"),
        method("m4", "other", "Gopay"),
        method("m5", "qris", "QRIS"),
        method("m6", "virtual_account", "VA BCA"),
        method("m7", "retail_outlet", "Alfamart"),
        method("m8", "", "Untyped")
    ]

    TestCase {
        name: "PaymentMethodList"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear(); Device.setWindowSize(390, 844) }
        function cleanup() { host.clear() }
        function openList(rows, withAccount) {
            verify(Harness.reset(rows, withAccount ? root.account : null, []))
            Harness.open("/payment_method_view")
            const page = createTemporaryObject(viewPage, root)
            // The list's own first reads are answered first; the case's rows then stand as given.
            // The first answer may bring the next page's ask before a poll sees a single one.
            tryVerify(() => Harness.sent("GET", "/payment_methods").length >= 1, 10000)
            tryVerify(() => Harness.received("/payment_methods") >= 1 && Harness.received("/digital_payments") === 1, 10000)
            // A first page short of the view asks for the next one from a deferred call: that call
            // runs before this one, and the page it asked for is awaited too.
            let settled = false
            Qt.callLater(() => settled = true)
            tryVerify(() => settled)
            tryVerify(() => !ctl().isLoadingMore
                            && Harness.received("/payment_methods") === Harness.sent("GET", "/payment_methods").length, 10000)
            Harness.seed(rows, rows.length, null, withAccount ? root.account : null)
            const list = Find.named(page, "listRows")
            if (list)
                waitForItemPolished(list)
            return page
        }
        function rowBox(page, i) {
            const slider = Find.named(page, "row" + i)
            return slider ? slider.parent : null
        }

        function test_groupHeaders_data() {
            return [
                { tag: "cash", row: 0, heading: "CASH", plus: false, fee: "" },
                { tag: "EDC: no plus, not exact", row: 1, heading: "EDC", plus: false, fee: "" },
                { tag: "edc after EDC: same group", row: 2, heading: null },
                { tag: "other: plus", row: 3, heading: "OTHER", plus: true, fee: "" },
                { tag: "qris", row: 4, heading: "QRIS", plus: false,
                  fee: "Biaya layananan 0.7% per transaksi, Nilai transaksi maksimal Rp 5,000,000" },
                { tag: "virtual account", row: 5, heading: "VIRTUAL ACCOUNT", plus: false, fee: "Biaya layananan Rp 4,500" },
                { tag: "retail outlet", row: 6, heading: "RETAIL OUTLET", plus: false, fee: "Biaya layananan Rp 5,000" },
                { tag: "no type: no header", row: 7, heading: null }
            ]
        }
        function test_groupHeaders(data) {
            const page = openList(root.mixed, true)
            const box = rowBox(page, data.row)
            verify(box, "row " + data.row)
            const heading = Find.shown(box, "groupHeading")
            if (data.heading === null) {
                compare(heading, null)
                return
            }
            compare(heading.text, data.heading)
            compare(!!Find.shown(box, "groupPlus"), data.plus)
            const fee = Find.shown(box, "feeLine")
            compare(fee ? fee.text : "", data.fee)
        }

        // Without an account the digital groups show no fee line.
        function test_noAccountNoFeeLines() {
            const page = openList(root.mixed, false)
            for (const i of [4, 5, 6])
                compare(Find.shown(rowBox(page, i), "feeLine"), null)
        }

        // Grey only for a restricted method that is off; the outlets under "Only available for:".
        function test_restrictedRows_data() {
            const outlets = [{ id: "o1", code: "A", name: "Outlet Satu" }, { id: "o2", code: "B", name: "Outlet Dua" }]
            return [
                { tag: "restricted, off", active: false, outlets: outlets, grey: true },
                { tag: "restricted, on", active: true, outlets: outlets, grey: false },
                { tag: "unrestricted, off", active: false, outlets: [], grey: false }
            ]
        }
        function test_restrictedRows(data) {
            const page = openList([method("m1", "edc", "EDC BCA", { is_active: data.active, restricted_departments: data.outlets })], false)
            const box = rowBox(page, 0)
            const title = Find.named(box, "methodTitle")
            compare(Qt.colorEqual(title.color, "#A5AEBD"), data.grey)
            compare(Qt.colorEqual(title.color, Theme.primary), !data.grey)
            const label = Find.shown(box, "restrictedLabel")
            if (data.outlets.length === 0) {
                compare(label, null)
                return
            }
            compare(label.text, "Only available for:")
            compare(Find.shown(box, "restrictedOutlets").text, "Outlet Satu, Outlet Dua")
        }

        // The floating button and the group plus open an empty form (even after a switch left an
        // id behind); an "other" row opens its own form.
        function test_waysIntoTheForms_data() {
            return [
                { tag: "floating button", target: "addMethodButton", row: -1, route: "/payment_method/payment_edc_form" },
                { tag: "other plus", target: "groupPlus", row: 3, route: "/payment_method/upload_qr_code" },
                { tag: "other row", target: "", row: 3, route: "/payment_method/upload_qr_code" }
            ]
        }
        function test_waysIntoTheForms(data) {
            const page = openList(root.mixed, true)
            const item = data.target === "" ? Find.named(page, "row" + data.row)
                       : (data.row < 0 ? Find.named(page, data.target) : Find.shown(rowBox(page, data.row), data.target))
            verify(item)
            mouseClick(item)
            tryVerify(() => Harness.current() === data.route, 10000)
            if (data.target !== "")
                compare(ctl().selectedMethodId, "")
        }

        // A moved switch shows the row's state: on at once for a plain switch (and sent), unchanged
        // while the form a method still needs opens instead.
        function test_switches_data() {
            return [
                { tag: "qris: switched", row: method("s1", "qris", "QRIS", { is_active: false, department: { id: "o1" } }),
                  checked: true, route: "/payment_method_view", puts: 1 },
                { tag: "edc without a bank account: its form", row: method("s1", "edc", "EDC Baru", { is_active: false }),
                  checked: false, route: "/payment_method/payment_edc_form", puts: 0 },
                { tag: "other without a picture: its form", row: method("s1", "other", "OVO", { is_active: false }),
                  checked: false, route: "/payment_method/upload_qr_code", puts: 0 }
            ]
        }
        function test_switches(data) {
            const page = openList([data.row], false)
            const toggle = Find.named(rowBox(page, 0), "methodSwitch")
            compare(toggle.checked, false)
            mouseClick(toggle)
            tryVerify(() => Harness.current() === data.route, 10000)
            compare(toggle.checked, data.checked)
            // A sent switch is over once its answer is in; without one nothing is to come, and a
            // late switch would show within the wait.
            tryVerify(() => Harness.sent("PUT", "/payment_methods/s1").length === data.puts && !ctl().isSwitching, 10000)
            if (data.puts === 0)
                wait(100)
            compare(toggle.checked, data.checked)
        }

        // The floating button slides away while the list is scrolled towards its end.
        function test_addButtonHidesWhileScrolling() {
            const rows = []
            for (let i = 1; i <= 20; ++i)
                rows.push(method("m" + i, "edc", "EDC " + i))
            const page = openList(rows, false)
            const button = Find.named(page, "addMethodButton")
            const restY = button.y
            const list = Find.named(page, "listRows")
            list.contentY = list.originY + 200
            tryVerify(() => button.y >= restY + 119, 10000)
            list.contentY = list.originY + 100
            tryVerify(() => Math.abs(button.y - restY) < 1, 10000)
        }

        // At the list's end: nothing when the rows reach the count (a next link notwithstanding)
        // or without a next link; the next page otherwise.
        function test_loadMoreGuard_data() {
            return [
                { tag: "rows reach the count", count: 10, next: true, asks: 0 },
                { tag: "no next link", count: 30, next: false, asks: 0 },
                { tag: "more to read", count: 30, next: true, asks: 1 }
            ]
        }
        function test_loadMoreGuard(data) {
            const rows = []
            for (let i = 1; i <= 10; ++i)
                rows.push(method("m" + i, "edc", "EDC " + i))
            openList(rows, false)
            const next = data.next ? Harness.apiUrl() + "/payment_methods?page=2" : null
            Harness.seed(rows, data.count, next, null)
            PaymentMethodScreens.loadMoreIfDue()
            // A page asked for is over once its answer is in; without one nothing is to come, and a
            // page asked anyway would be sent within the wait.
            if (data.asks > 0)
                tryVerify(() => Harness.received("/payment_methods") === 1 + data.asks && !ctl().isLoadingMore, 10000)
            else
                wait(200)
            compare(Harness.sent("GET", "/payment_methods").length, 1 + data.asks)
            compare(ctl().isLoadingMore, false)
        }
    }
}
