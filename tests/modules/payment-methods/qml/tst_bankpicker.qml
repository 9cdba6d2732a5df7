import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// The bank sheet: the first page with an empty search on every opening, one search 500 ms after
// the last key, pages as the list scrolls, the chosen bank highlighted, and a closed sheet that
// empties its search and keeps the chosen bank.
Item {
    id: root
    width: 390
    height: 844

    Shared.DialogHost { id: host }
    readonly property string sheetUrl: "qrc:/qt/qml/NeltoPos/PaymentMethods/BankSheet.qml"

    function banks(n) {
        const out = []
        for (let i = 1; i <= n; ++i) {
            const d = (i < 10 ? "0" : "") + i
            out.push({ id: i, code: "B" + d, name: "Bank " + d, image_url: i === 2 ? "qrc:/none.png" : "" })
        }
        return out
    }

    TestCase {
        name: "BankPicker"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear(); Device.setWindowSize(390, 844) }
        function cleanup() { host.clear(); Harness.manualClock(false) }
        function openSheet(n) {
            verify(Harness.reset([], null, banks(n)))
            Harness.open("/payment_method/payment_edc_form")
            Navigator.goDialog(root.sheetUrl, {})
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            tryVerify(() => !ctl().isLoadingBank && ctl().banks.length > 0, 10000)
            tryVerify(() => rowPlaced(host.topDialog.picker, 0), 10000)
            return host.topDialog
        }
        function sent() { return Harness.sent("GET", "/global_banks") }
        // A row is made and placed at the list's next polish; clicked before, the click lands on nothing.
        function rowPlaced(picker, i) {
            const row = Find.named(picker, "bankRow" + i)
            return row !== null && row.width > 0 && row.height > 0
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

        function test_searchWaitsForTheLastKey() {
            const sheet = openSheet(3)
            compare(sent(), ["/global_banks?sort[name]=-1&search[name,code]="])
            Harness.manualClock(true)
            const field = Find.named(sheet.picker, "searchField")
            field.forceActiveFocus()
            keyClick(Qt.Key_B)
            Harness.advance(300)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_0)
            Harness.advance(499)
            // Nothing is due yet; a search sent early would reach the office within the wait.
            wait(50)
            compare(sent().length, 1)
            Harness.advance(1)
            tryVerify(() => sent().length === 2, 10000)
            compare(sent()[1], "/global_banks?sort[name]=-1&search[name,code]=B%200")
        }

        function test_pagesAsTheListScrolls() {
            const sheet = openSheet(25)
            const rows = Find.named(sheet.picker, "listRows")
            for (const held of [20, 25]) {
                const before = ctl().banks.length
                scrollUntil(rows, () => ctl().banks.length !== before || ctl().isLoadingMoreBank)
                tryCompare(ctl().banks, "length", held, 10000)
            }
            // At the count the end asks for nothing; one asked anyway would be sent within the wait.
            scrollUntil(rows, () => rows.atYEnd && !ctl().isLoadingMoreBank)
            wait(200)
            compare(sent().length, 3)
        }

        // The chosen bank is highlighted; a logo shows only for a bank with a picture address.
        function test_rows() {
            const sheet = openSheet(3)
            ctl().setBankAccountJson({ id: 3, code: "B03", name: "Bank 03", image_url: "" })
            // The choice closed the sheet; reopened, it highlights the bank.
            tryVerify(() => host.topDialog === null, 10000)
            Navigator.goDialog(root.sheetUrl, {})
            tryVerify(() => host.topDialog !== null && !ctl().isLoadingBank, 10000)
            const picker = host.topDialog.picker
            tryVerify(() => rowPlaced(picker, 0) && rowPlaced(picker, 1) && rowPlaced(picker, 2), 10000)
            for (let i = 0; i < 3; ++i) {
                const row = Find.named(picker, "bankRow" + i)
                compare(row.highlighted, row.bank.id === 3, "row " + i)
                compare(Find.named(row, "bankLogo").visible, row.bank.id === 2, "logo " + i)
            }
        }

        // Closing in any way empties the search; without a choice the chosen bank stays.
        function test_closingKeepsTheChosenBank() {
            const sheet = openSheet(3)
            const field = Find.named(sheet.picker, "searchField")
            field.forceActiveFocus()
            keyClick(Qt.Key_B)
            compare(ctl().bankSearchController, "B")
            tryVerify(() => rowPlaced(sheet.picker, 1), 10000)
            mouseClick(Find.named(sheet.picker, "bankRow1"))
            tryVerify(() => host.topDialog === null, 10000)
            compare(ctl().bankSearchController, "")
            compare(ctl().selectedBank.id, 2)
            compare(ctl().bankNameController, "Bank 02")

            Navigator.goDialog(root.sheetUrl, {})
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            const again = host.topDialog
            Find.named(again.picker, "searchField").forceActiveFocus()
            keyClick(Qt.Key_X)
            again.close()
            tryVerify(() => host.topDialog === null, 10000)
            compare(ctl().bankSearchController, "")
            compare(ctl().selectedBank.id, 2)
            compare(ctl().bankNameController, "Bank 02")
        }
    }
}
