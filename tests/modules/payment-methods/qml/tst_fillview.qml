import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../promo/qml" as Shared

// On a tall desktop window a first page does not fill the list, so it cannot be scrolled to its
// end: the bank sheet and the method list ask for the next page until their rows fill the view,
// and no further.
Item {
    id: root
    width: 1920
    height: 1080

    Component { id: viewPage; PaymentMethodView { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    TestCase {
        name: "FillView"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear(); Device.setWindowSize(1920, 1080); Device.desktopSystem = true }
        function cleanup() { host.clear(); Device.setWindowSize(390, 844); Device.desktopSystem = false }
        function banks(n) {
            const out = []
            for (let i = 1; i <= n; ++i)
                out.push({ id: i, code: "B" + (100 + i), name: "Bank " + (100 + i), image_url: "" })
            return out
        }
        function methods(n) {
            const out = []
            for (let i = 1; i <= n; ++i)
                out.push({ id: "m" + i, type: "edc", name: "EDC " + (100 + i), is_active: true, restricted_departments: [] })
            return out
        }

        // Sixty-pixel bank rows and sixty-four-pixel method rows: ten fit, twenty overflow.
        function test_nextPageUntilFull_data() {
            return [
                { tag: "banks, two pages in all", list: "banks", total: 16, asks: 2, rows: 16 },
                { tag: "banks, stops once full", list: "banks", total: 40, asks: 2, rows: 20 },
                { tag: "banks, one page", list: "banks", total: 6, asks: 1, rows: 6 },
                { tag: "methods, two pages in all", list: "methods", total: 14, asks: 2, rows: 14 },
                { tag: "methods, stops once full", list: "methods", total: 40, asks: 2, rows: 20 }
            ]
        }
        function test_nextPageUntilFull(data) {
            let rows, sent, idle
            if (data.list === "banks") {
                verify(Harness.reset([], null, banks(data.total)))
                Harness.open("/payment_method/payment_edc_form")
                Navigator.goDialog("qrc:/qt/qml/NeltoPos/PaymentMethods/BankSheet.qml", {})
                tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
                rows = () => ctl().banks.length
                sent = () => Harness.sent("GET", "/global_banks").length
                idle = () => !ctl().isLoadingBank && !ctl().isLoadingMoreBank
            } else {
                verify(Harness.reset(methods(data.total), null, []))
                Harness.open("/payment_method_view")
                createTemporaryObject(viewPage, root)
                rows = () => ctl().paymentMethods.length
                sent = () => Harness.sent("GET", "/payment_methods").length
                idle = () => !ctl().isLoading && !ctl().isLoadingMore
            }
            // The seeded controller may already show every row: the pages asked for are what counts.
            tryVerify(() => sent() >= data.asks && rows() === data.rows && idle(), 10000)
            // A further page would be asked for at once; a short look finds one that should not be.
            wait(300)
            compare(sent(), data.asks)
            compare(rows(), data.rows)
        }
    }
}
