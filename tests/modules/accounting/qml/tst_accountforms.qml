import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Accounting
import "../../../ui/qml/finder.js" as Find

// The create and edit forms with their sub-classification sheet, the deletion question and the
// detail screen, each saving through the shared controller to the stand-in back office.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var allRights: ({ "data_stores.accounts.create": true, "data_stores.accounts.edit": true,
                                        "data_stores.accounts.delete": true })
    readonly property var subs: [{ id: "sc-1100", code: 1100, name: "Kas", alias_name: "Cash", is_cash: true },
                                 { id: "sc-1200", code: 1200, name: "Bank", is_cash: true }]
    readonly property var bank: ({ id: "b-1", name: "Bank BCA", code: "110000001", is_cash: false,
                                   alias_name: "BCA 123", is_active: false,
                                   subclassification: { id: "sc-1200", code: 1200, name: "Bank" } })

    Component { id: accountsPage; AccountsView { anchors.fill: parent } }
    Component { id: createPage; AccountCreateView { anchors.fill: parent } }
    Component { id: editPage; AccountEditView { anchors.fill: parent } }
    Component { id: detailPage; AccountDetailView { anchors.fill: parent } }
    Component { id: subSheet; SubClassificationSheet {} }
    Component { id: deleteDialog; AccountDeleteDialog {} }

    TestCase {
        name: "AccountForms"
        when: windowShown

        function cleanup() { Office.releaseTime() }
        function reset(accounts) {
            Office.reset(accounts || [], root.subs, "desktop", true, root.allRights)
        }
        // The list screen with its rows read; its controller is the one the forms share.
        function openList(accounts) {
            reset(accounts)
            Office.open("/accounts")
            const page = createTemporaryObject(accountsPage, root)
            tryVerify(() => AccountScreens.accounts().rowCount === accounts.length && !AccountScreens.accounts().isLoading, 10000)
            return page
        }
        // The sheet the form asked for, as the window shows it; the tapped row is its answer.
        function chooseInSheet(name) {
            const sheet = createTemporaryObject(subSheet, root)
            sheet.open()
            tryVerify(() => Find.shown(sheet.contentItem, "subClassificationRow " + name) !== null, 10000)
            mouseClick(Find.shown(sheet.contentItem, "subClassificationRow " + name))
            // The window takes the answered sheet down.
            sheet.destroy()
        }
        function field(page, name) { return Find.named(page, name) }
        // The first row's swipe pane opened with its more button, then one of its actions.
        function rowAction(list, kind) {
            mouseClick(Find.shown(list, "moreButton"))
            tryCompare(Find.named(list, "row0"), "position", -1)
            mouseClick(Find.shown(list, "swipe_" + kind))
        }

        function test_createPostsTheAccount() {
            openList([])
            Navigator.go("/add_account")
            const page = createTemporaryObject(createPage, root)
            compare(Find.named(page, "accountFormBar").title, Tr.t("add") + " " + Tr.t("payment_method"))
            mouseClick(field(page, "typeField"))
            compare(Office.stack().length, 3) // the sheet over the form
            chooseInSheet("Kas")
            tryCompare(field(page, "typeField"), "text", "Kas")
            page.nameText = "Petty cash"
            mouseClick(Find.named(page, "saveButton"))
            tryVerify(() => Office.requests("POST", "/accounts").length === 1, 10000)
            const body = Office.requests("POST", "/accounts")[0].body
            compare(body.name, "Petty cash")
            compare(body.is_cash, true)
            compare(body.is_active, true)
            compare(body.id, "")
            compare(body.alias_name, "")
            verify(/^[1-9]{9}$/.test(body.code))
            compare(body.subclassification.id, "sc-1100")
            compare(body.subclassification.code, 1100)
            compare(body.subclassification.name, "")
            compare(JSON.stringify(body.deleted), "{}")
            // Accepted: the form closes and the list is read again.
            tryCompare(Navigator, "currentName", "/accounts")
        }

        function test_emptyFieldsAreRequired_data() {
            return [
                { tag: "nothing given", sub: "", name: "" },
                { tag: "no sub-classification", sub: "", name: "Petty cash" },
                { tag: "no name", sub: "Kas", name: "" },
            ]
        }
        function test_emptyFieldsAreRequired(data) {
            openList([])
            Navigator.go("/add_account")
            const page = createTemporaryObject(createPage, root)
            AccountScreens.accounts().chooseSubClassification(data.sub === "" ? ({}) : root.subs[0])
            page.nameText = data.name
            mouseClick(Find.named(page, "saveButton"))
            compare(field(page, "typeField").errorText !== "", data.sub === "")
            compare(field(page, "nameField").errorText !== "", data.name === "")
            // Nothing may reach the office: a request would arrive a moment later.
            wait(100)
            compare(Office.requests("POST", "/accounts").length, 0)
            compare(Navigator.currentName, "/add_account")
        }

        // A bank account opened from the list keeps its cash flag, alias and switch state.
        function test_editSendsTheAccountsOwnValues() {
            const list = openList([root.bank])
            rowAction(list, "edit")
            compare(Navigator.currentName, "/edit_account")
            const page = createTemporaryObject(editPage, root)
            compare(Find.named(page, "activeSwitch").checked, false)
            compare(field(page, "typeField").text, "Bank")
            compare(field(page, "nameField").text, "Bank BCA")
            mouseClick(Find.named(page, "saveButton"))
            tryVerify(() => Office.requests("PUT", "/accounts").length === 1, 10000)
            const put = Office.requests("PUT", "/accounts")[0]
            compare(put.path, "/accounts/b-1")
            compare(put.body.is_cash, false)
            compare(put.body.alias_name, "BCA 123")
            compare(put.body.is_active, false)
            compare(put.body.code, "110000001")
            compare(put.body.subclassification.id, "sc-1200")
            compare(put.body.subclassification.code, 1200)
            tryCompare(Navigator, "currentName", "/accounts")
        }

        function test_deleteAsksThenNamesTheAccount() {
            const list = openList([root.bank])
            rowAction(list, "delete")
            compare(Office.stack().length, 2) // the question over the list
            const dialog = createTemporaryObject(deleteDialog, root, { account: root.bank })
            dialog.open()
            tryVerify(() => dialog.opened)
            compare(Find.named(dialog.contentItem, "alertTitle").text, Tr.t("delete") + " Bank BCA")
            dialog.contentItem.confirm()
            tryVerify(() => Office.requests("DELETE", "/accounts").length === 1, 10000)
            compare(Office.requests("DELETE", "/accounts")[0].path, "/accounts/b-1")
            tryCompare(Navigator, "currentName", "/accounts")
            // The question closes once the deletion's answer is in, which a loaded machine takes a while to read.
            tryVerify(() => Office.stack().length === 1, 10000)
            compare(Office.topSnackbar(), "\"Bank BCA\" " + Tr.t("delete_success"))
        }

        // The picker asks for 20 rows first, then one search of the last text typed within 500 ms.
        function test_subClassificationPickerPages() {
            reset([])
            Office.open("/add_account")
            const sheet = createTemporaryObject(subSheet, root)
            sheet.open()
            tryVerify(() => Find.shown(sheet.contentItem, "subClassificationRow Bank") !== null, 10000)
            const first = Office.requests("GET", "/account_subclassifications")
            compare(first.length, 1)
            verify(first[0].query.indexOf("per_page=20") >= 0)
            const container = Find.named(sheet.contentItem, "subClassificationsContainer")
            Office.holdTime()
            container.search("ka")
            Office.advance(200)
            container.search("kas")
            Office.advance(700)
            tryVerify(() => Office.requests("GET", "/account_subclassifications").length >= 2, 10000)
            const asked = Office.requests("GET", "/account_subclassifications")
            compare(asked.length, 2)
            verify(asked[1].query.indexOf("per_page=10") >= 0)
            verify(asked[1].query.indexOf("search[name]=kas") >= 0)
        }

        // The end of the list reads the linked page while fewer rows are held than the count.
        function test_subClassificationPickerReadsOn() {
            const many = []
            for (let i = 10; i < 35; ++i)
                many.push({ id: "sc-" + i, code: 1100, name: "Kas " + i, is_cash: true })
            Office.reset([], many, "desktop", true, root.allRights)
            Office.open("/add_account")
            const list = createTemporaryObject(subSheet, root).contentItem
            const ctl = AccountScreens.subClassifications()
            tryVerify(() => ctl.subClassifications.length === 20, 10000)
            const container = Find.named(list, "subClassificationsContainer")
            container.loadMore()
            tryVerify(() => ctl.subClassifications.length === 25 && !ctl.isLoadingMore, 10000)
            container.loadMore()
            wait(200)
            compare(Office.requests("GET", "/account_subclassifications").length, 2)
        }

        function test_detail_data() {
            return [
                { tag: "an account", account: root.bank, loading: false },
                { tag: "no identifier", account: { id: " ", name: "Ghost" }, loading: true },
            ]
        }
        function test_detail(data) {
            reset([])
            Office.open("/detail_payment_method", data.account)
            const page = createTemporaryObject(detailPage, root)
            compare(Find.shown(page, "detailLoading") !== null, data.loading)
            compare(Find.shown(page, "accountDetail") !== null, !data.loading)
            if (!data.loading) {
                compare(Find.named(page, "detailName").text, "Bank BCA")
                compare(Find.named(page, "detailStatus").text, Tr.t("not_active"))
                compare(Find.named(page, "detail_code").text, "110000001")
                compare(Find.named(page, "detail_sub_classification").text, "Bank")
            }
        }
    }
}
