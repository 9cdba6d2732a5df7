import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Accounting
import "../../../ui/qml/finder.js" as Find

// The account picker as the transaction settings open it: a sheet titled by its caller whose
// answer is the chosen account; its create button closes it before the form opens.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: pickerSheet; AccountsListBuilder {} }

    TestCase {
        name: "AccountPicker"
        when: windowShown

        // The sheet the navigator was asked for, built as the window builds it.
        function openPicker() {
            Office.reset([{ id: "a1", name: "Kas", code: "1-10001", is_cash: true, is_active: true },
                          { id: "a2", name: "Bank BCA", code: "1-10002", is_cash: false, is_active: true }], [],
                         "desktop", true, { "data_stores.accounts.create": true })
            Office.open("/accounts")
            Office.askForAnAccount()
            compare(Office.stack().length, 2)
            const sheet = createTemporaryObject(pickerSheet, root, { title: "select_account" })
            sheet.open()
            tryVerify(() => Find.shown(sheet.contentItem, "accountRow Bank BCA") !== null, 10000)
            return sheet
        }

        function test_theChosenAccountIsTheAnswer_data() {
            return [{ tag: "tap", enter: false }, { tag: "Enter on the highlighted row", enter: true }]
        }
        function test_theChosenAccountIsTheAnswer(data) {
            const sheet = openPicker()
            compare(Find.named(sheet.contentItem, "sheetTitle").text, "select_account")
            if (data.enter) {
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(Find.shown(sheet.contentItem, "accountRow Bank BCA"))
            }
            tryVerify(() => Office.answered())
            compare(Office.answer().id, "a2")
            compare(Office.answer().name, "Bank BCA")
            compare(Office.stack().length, 1)
        }

        function test_createClosesTheSheetFirst() {
            const sheet = openPicker()
            mouseClick(Find.shown(sheet.contentItem, "createButton"))
            tryVerify(() => Office.answered())
            compare(Office.stack(), ["/accounts", "/add_account"])
        }
    }
}
