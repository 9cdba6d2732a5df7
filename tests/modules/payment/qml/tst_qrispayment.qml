import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find

// The digital-payment page: QRIS and virtual account, their totals with the fee, the fee row,
// the countdown on the test clock and the copied number.
Item {
    id: root
    width: 390
    height: 844

    Component { id: pageComponent; QrisPayment { anchors.fill: parent } }

    function sale(type, term) {
        return { id: "q1", number: "INV-Q1", total_amount: 100000, payment_status: "unpaid",
                 payments: [{ amount_origin: 100000, payment_method: {
                     type: type, name: type, account_number: "8808123456789", expired: "2026-03-05T11:05:09Z",
                     digital_payment: { provider: { transaction_term: term } } } }] }
    }

    TestCase {
        name: "QrisPayment"
        when: windowShown

        function openPage(s) {
            Device.desktopSystem = false
            Device.setWindowSize(390, 844)
            Harness.manualClock(true)
            Harness.setNow("2026-03-05T10:00:00Z")
            verify(Harness.reset())
            Harness.setQrisSale(s)
            const page = createTemporaryObject(pageComponent, root)
            verify(page)
            return page
        }
        function cleanup() { Harness.manualClock(false) }

        function test_totals_data() {
            return [
                { tag: "qris 0.7 %", type: "qris", term: { qris: { charge_rate: 0.7 } }, total: "Rp 100,700",
                  fee: "0.7%", qr: true },
                { tag: "virtual account 4,000", type: "virtual_account",
                  term: { virtual_account: { charge_amount: 4000 } }, total: "Rp 104,000", fee: "Rp 4,000", qr: false }
            ]
        }
        function test_totals(data) {
            const page = openPage(sale(data.type, data.term))
            compare(Find.named(page, "totalWithFee").text, data.total)
            verify(!Find.shown(page, "feeRows"))
            mouseClick(Find.named(page, "totalRow"))
            compare(Find.shown(page, "subtotalValue").text, "Rp 100,000")
            compare(Find.shown(page, "feeValue").text, data.fee)
            compare(!!Find.shown(page, "qrCode"), data.qr)
            compare(!!Find.shown(page, "transferCountdown"), !data.qr)
            if (data.qr)
                compare(Find.named(page, "qrCode").text, "8808123456789")
            else
                compare(Find.shown(page, "accountNumber").text, "8808123456789")
        }

        function test_countdownAndCopy() {
            const page = openPage(sale("virtual_account", { virtual_account: { charge_amount: 4000 } }))
            const countdown = Find.shown(page, "transferCountdown")
            compare(countdown.text, "1 hour(s) 05 minute(s) 09 second(s)")
            Harness.advance(1000)
            compare(countdown.text, "1 hour(s) 05 minute(s) 08 second(s)")
            Harness.advance(60000)
            compare(countdown.text, "1 hour(s) 04 minute(s) 08 second(s)")
            mouseClick(Find.shown(page, "copyButton"))
            compare(Harness.clipboard(), "8808123456789")
            compare(Harness.snacks(), ["Copied"])
        }
    }
}
