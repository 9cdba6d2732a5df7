import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Accounting
import "../../../ui/qml/finder.js" as Find

// "/accounts" and the account list: where the rows come from, the letter bands, the arrow keys
// and Enter, and what a desktop user who is no administrator may do.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var allRights: ({ "data_stores.accounts.create": true, "data_stores.accounts.edit": true,
                                        "data_stores.accounts.delete": true })

    Component { id: accountsPage; AccountsView { anchors.fill: parent } }
    Component { id: bareList; AccountsList { anchors.fill: parent } }

    function account(id, name, extra) {
        return Object.assign({ id: id, name: name, code: "1-" + id, is_cash: true, is_active: true }, extra || {})
    }
    function numbered(n) {
        const out = []
        for (let i = 1; i <= n; ++i)
            out.push(account("a" + (i < 10 ? "0" : "") + i, "Account " + (i < 10 ? "0" : "") + i))
        return out
    }

    TestCase {
        name: "AccountList"
        when: windowShown

        function openScreen(accounts, options) {
            const o = Object.assign({ device: "desktop", admin: true, rights: root.allRights }, options || {})
            Office.reset(accounts, [], o.device, o.admin, o.rights)
            if (o.local)
                Office.storeLocal(o.local)
            if (o.online === false)
                Office.setOnline(false)
            Office.open("/accounts")
            const page = createTemporaryObject(accountsPage, root)
            return page
        }
        function rowNamed(page, name) { return Find.shown(page, "accountRow " + name) }
        // The letter band drawn above row i, or "" without one.
        function bandAbove(page, i) {
            const slider = Find.named(page, "row" + i)
            const band = slider.parent.children[0].item
            return band ? band.headerText : ""
        }
        function press(key) {
            keyClick(key)
            wait(0)
        }

        function test_firstLoad_data() {
            return [
                { tag: "online: the server's rows", online: true, shown: "Bank BCA", hidden: "Kas Kecil", reads: 1 },
                { tag: "offline: the local table's rows", online: false, shown: "Kas Kecil", hidden: "Bank BCA", reads: 0 },
            ]
        }
        function test_firstLoad(data) {
            const page = openScreen([account("s1", "Bank BCA")],
                                    { online: data.online, local: [account("l1", "Kas Kecil")] })
            tryVerify(() => rowNamed(page, data.shown) !== null, 10000)
            verify(rowNamed(page, data.hidden) === null)
            compare(Office.requests("GET", "/accounts").length, data.reads)
        }

        // Initials compare upper-cased: "Bank" and "bank" share one band.
        function test_letterBands() {
            const page = openScreen([account("a1", "Bank BCA"), account("a2", "bank mandiri"), account("a3", "Cash")])
            tryVerify(() => rowNamed(page, "Cash") !== null, 10000)
            compare(bandAbove(page, 0), "B")
            compare(bandAbove(page, 1), "")
            compare(bandAbove(page, 2), "C")
        }

        function test_arrowKeysHighlightAndScroll() {
            const page = openScreen(numbered(20))
            tryVerify(() => rowNamed(page, "Account 01") !== null, 10000)
            const ctl = AccountScreens.accounts()
            const view = Find.named(page, "accountsList").scroller
            // The highlight is only shown once an arrow key was used; the first Down marks row 1.
            verify(!rowNamed(page, "Account 01").highlighted)
            press(Qt.Key_Down)
            compare(ctl.highlightedIndex, 1)
            verify(rowNamed(page, "Account 02").highlighted)
            verify(!rowNamed(page, "Account 01").highlighted)
            for (let i = 0; i < 5; ++i)
                press(Qt.Key_Down)
            compare(ctl.highlightedIndex, 6)
            tryCompare(view, "contentY", 6 * 100 - Device.windowHeight / 2 + 100)
            press(Qt.Key_Up)
            tryCompare(view, "contentY", 5 * 100 - Device.windowHeight / 2)
        }

        function test_desktopActions_data() {
            return [
                { tag: "desktop administrator", device: "desktop", admin: true, actions: true },
                { tag: "desktop user", device: "desktop", admin: false, actions: false },
                { tag: "phone user", device: "phone", admin: false, actions: true },
            ]
        }
        function test_desktopActions(data) {
            const page = openScreen([account("a1", "Bank BCA")], { device: data.device, admin: data.admin })
            tryVerify(() => rowNamed(page, "Bank BCA") !== null, 10000)
            compare(Find.named(page, "row0").slidable, data.actions)
            compare(Find.shown(page, "moreButton") !== null, data.actions)
            compare(Find.shown(page, "createButton") !== null, data.actions)
            // The screen's own add button stays, under its right.
            verify(Find.shown(page, "addAccountButton") !== null)
        }

        function test_createNeedsTheRight_data() {
            return [
                { tag: "add button", button: "addAccountButton", granted: true },
                { tag: "add button refused", button: "addAccountButton", granted: false },
                { tag: "list's create button", button: "createButton", granted: true },
                { tag: "list's create button refused", button: "createButton", granted: false },
            ]
        }
        function test_createNeedsTheRight(data) {
            const page = openScreen([account("a1", "Bank BCA")],
                                    { rights: { "data_stores.accounts.create": data.granted } })
            tryVerify(() => rowNamed(page, "Bank BCA") !== null, 10000)
            mouseClick(Find.shown(page, data.button))
            compare(Navigator.currentName, data.granted ? "/add_account" : "/accounts")
            if (!data.granted)
                compare(Office.bottomSnackbar(), Tr.t("dont_have_permission"))
        }

        // Enter chooses the highlighted row for a host that takes a choice; a highlight left past
        // the rows of a narrower search, or a host without a choice, does nothing.
        function test_enter_data() {
            return [
                { tag: "highlighted row", downs: 1, search: "", chooses: true, chosen: "bank mandiri" },
                { tag: "past the rows of a narrower search", downs: 2, search: "Cash", chooses: true, chosen: "" },
                { tag: "no choice on the list screen", downs: 1, search: "", chooses: false, chosen: "" },
            ]
        }
        function test_enter(data) {
            Office.reset([account("a1", "Bank BCA"), account("a2", "bank mandiri"), account("a3", "Cash")], [],
                         "desktop", true, root.allRights)
            const chosen = []
            const props = data.chooses ? { pressItem: (a) => chosen.push(a) } : {}
            const list = createTemporaryObject(bareList, root, props)
            tryVerify(() => Find.shown(list, "accountRow Cash") !== null, 10000)
            for (let i = 0; i < data.downs; ++i)
                press(Qt.Key_Down)
            if (data.search !== "") {
                list.containerList.searchText = data.search
                list.containerList.search(data.search)
                tryVerify(() => list.ctl.rowCount === 1 && !list.ctl.isLoading, 10000)
                compare(Office.requests("GET", "/accounts").pop().query.indexOf("search[name]=Cash") >= 0, true)
            }
            press(Qt.Key_Return)
            compare(chosen.map(a => a.name), data.chosen === "" ? [] : [data.chosen])
            compare(list.ctl.highlightedIndex, data.downs) // never reset by a reload
        }
    }
}
