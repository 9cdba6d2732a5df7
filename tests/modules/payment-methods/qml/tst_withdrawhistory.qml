import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find

// "/payment_method/withdraw_history": the summary card or nothing, rows of both kinds that open
// to their details, paging as the list scrolls, and the fixed detail page.
Item {
    id: root
    width: 390
    height: 844

    Component { id: historyPage; WithdrawHistory { anchors.fill: parent } }
    Component { id: detailPage; WithdrawHistoryDetail { anchors.fill: parent } }

    readonly property var withdrawal: ({
        id: "w1", type: "withdrawal", status: "paid", amount: 200000,
        withdrawal: { number: "WD/0004/D1A7C", withdrawal_amount: 200000, charge_amount: 5000, transferred_amount: 195000,
                      bank_account: { number: "3344789918", name: "Budi", bank: { code: "BCA", name: "Bank Central Asia" } } }
    })
    function payment(i) {
        return { id: "p" + (i < 10 ? "0" : "") + i, type: "payment", status: "paid", amount: 99300,
                 order: { number: "TD-" + i, total_amount: 100000, admin_charge_amount: 700, account_number: "ID01",
                          account_number_name: "TOKO" } }
    }
    function payments(n) {
        const out = []
        for (let i = 1; i <= n; ++i)
            out.push(payment(i))
        return out
    }

    TestCase {
        name: "WithdrawHistory"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function openHistory(collections) {
            verify(Harness.reset(collections))
            Harness.open("/payment_method/withdraw_history")
            const page = createTemporaryObject(historyPage, root)
            tryVerify(() => !ctl().isLoadingMutation && !ctl().isLoadingMutationSummary
                      && Harness.sent("GET", "/digital_payment_mutations").length === 1, 10000)
            // The rows are made and placed at the list's next polish.
            waitForItemPolished(Find.named(page.list, "listRows"))
            return page
        }
        // Scrolls to the end of the rows, again as the rows made on the way lengthen the list,
        // until f() holds.
        function scrollUntil(rows, f) {
            tryVerify(() => {
                if (f())
                    return true
                rows.contentY = rows.originY + rows.contentHeight - rows.height
                return false
            }, 10000)
        }

        function test_summaryCard() {
            const page = openHistory({ digital_payment_mutation_summary: [{ begining_balance: 1000000, mutation: 250000, ending_balance: 1250000 }] })
            verify(Find.named(page, "summaryCard").visible)
            compare(Find.named(page, "mutationSummaryRow").value, "-Rp 250,000")
            compare(Find.named(page, "endingRow").value, "Rp 1,250,000")
            compare(Find.named(page, "beginningRow").value, "Rp 1,000,000")
        }

        function test_noSummaryLeavesTheListShowing() {
            const page = openHistory({ digital_payment_mutations: payments(2) })
            verify(!Find.named(page, "summaryCard").visible)
            compare(Find.named(page, "summaryArea").height, 0)
            verify(Find.shown(page, "mutationRow transaction TD-1"))
        }

        // Closed at first; the date line opens the account, the amount taken and the fee.
        function test_rowsOpenToTheirDetails_data() {
            return [{ tag: "withdrawal", name: "mutationRow withdrawal WD/0004/", amount: " - Rp 195,000",
                      account: "BCA - Bank Central Asia (3344789918) (Budi)", taken: "Rp 200,000", fee: "Rp 5,000", status: "paid" },
                    { tag: "transaction", name: "mutationRow transaction TD-1", amount: " + Rp 99,300",
                      account: "TOKO (ID01)", taken: "Rp 100,000", fee: "Rp 700", status: "" }]
        }
        function test_rowsOpenToTheirDetails(data) {
            const page = openHistory({ digital_payment_mutations: [root.withdrawal, payment(1)] })
            const row = Find.shown(page, data.name)
            verify(row)
            compare(Find.named(row, "rowAmount").text, data.amount)
            compare(Find.named(row, "rowStatus").visible, data.tag === "withdrawal")
            if (data.tag === "withdrawal") {
                compare(Find.named(row, "rowStatus").text, data.status)
                verify(Qt.colorEqual(Find.named(row, "rowStatus").color, "#03A9F4"))
            }
            verify(!Find.named(row, "rowDetails").visible)
            waitForItemPolished(Find.named(row, "rowDate").parent)
            mouseClick(Find.named(row, "rowDate"))
            tryVerify(() => Find.named(row, "rowDetails").visible && Find.named(row, "rowDetails").height > 30)
            compare(Find.named(row, "rowAccount").text, data.account)
            compare(Find.named(row, "rowTaken").value, data.taken)
            compare(Find.named(row, "rowFee").value, data.fee)
        }

        // 25 movements read 10, 20, 25 as the list scrolls, then nothing more.
        function test_pagesAsTheListScrolls() {
            const page = openHistory({ digital_payment_mutations: payments(25) })
            compare(ctl().mutationRows.length, 10)
            const rows = Find.named(page.list, "listRows")
            for (const held of [20, 25]) {
                const before = ctl().mutationRows.length
                scrollUntil(rows, () => ctl().mutationRows.length !== before || ctl().isLoadingMoreMutation)
                tryCompare(ctl().mutationRows, "length", held, 10000)
            }
            // At the count the end asks for nothing; a page asked anyway would be sent within the wait.
            scrollUntil(rows, () => rows.atYEnd && !ctl().isLoadingMoreMutation)
            wait(200)
            compare(Harness.sent("GET", "/digital_payment_mutations").length, 3)
        }

        function test_theDetailIsAFixedSample() {
            verify(Harness.reset({}))
            Harness.open("/payment_method/withdraw_history_detail")
            const page = createTemporaryObject(detailPage, root)
            compare(Find.named(page, "sampleWithdrawAmount").text, "Rp 1,000,000")
            compare(Find.named(page, "sampleServiceFee").text, "Rp 5,000")
        }
    }
}
