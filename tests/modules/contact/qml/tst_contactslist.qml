import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The customer list in its two modes and "/contacts": the picker's keys, the letter bands, the
// browse search's one request, the phone row button, the row actions' rights, the delete and
// the screen's search mode and create button.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var allRights: ({ "data_stores.contacts.create": true, "data_stores.contacts.edit": true,
                                        "data_stores.contacts.delete": true })

    Component { id: listComponent; ContactsListBuilder { anchors.fill: parent } }
    // Short, so that the keyboard's scroll offsets lie inside the list.
    Component { id: shortList; ContactsListBuilder { width: 390; height: 150 } }
    Component { id: screenComponent; ContactsView { anchors.fill: parent } }
    Component { id: deleteDialog; ContactDeleteDialog {} }
    Component { id: pickSheet; ContactsPickSheet {} }
    Component { id: fakeTimer; Debounce { interval: 500 } }

    function customer(id, name) {
        return { id: id, name: name, code: id.toUpperCase(), is_customer: true, is_active: true }
    }
    function numbered(prefix, n) {
        const out = []
        for (let i = 1; i <= n; ++i)
            out.push(customer(prefix + i, "Toko " + (i < 10 ? "0" : "") + i))
        return out
    }

    TestCase {
        name: "ContactsList"
        when: windowShown

        // Signing in to a fresh office registers a new customer book: asked for each time.
        function ctl() { return ContactScreens.contacts() }

        function init() {
            Device.desktopSystem = true
            Device.setWindowSize(1280, 800)
            Snackbar.reset()
            while (ctl().highlightIndex > 0)
                ctl().highlightPreviousItem()
            ctl().isHighlight = false
            ctl().setOpenSlideId("")
        }
        function cleanup() { Harness.manualClock(false) }

        // A list over the office's customers (browse) or the local table's (pick).
        function openList(props, server, local, rights, component) {
            verify(Harness.startOfficeWithContacts(server || []))
            Harness.storeLocal(local || [])
            Harness.grant(rights || root.allRights)
            Harness.open("/contacts", null)
            return createTemporaryObject(component || listComponent, root, props || {})
        }
        function rowNamed(item, name) { return Find.shown(item, "contactRow " + name) }
        function bandAbove(item, i) {
            const band = Find.named(item, "row" + i).parent.children[0].item
            return band ? band.headerText : null
        }
        function press(key) {
            keyClick(key)
            wait(0)
        }

        // With no customer to show, the empty state speaks of customers (the order screen's
        // picker and the customer book alike), not of products.
        function test_emptyStateNamesCustomers_data() {
            return [
                { tag: "picker", props: { isLocal: true } },
                { tag: "customer book", props: {} },
            ]
        }
        function test_emptyStateNamesCustomers(data) {
            Harness.setOnline(true)
            const list = openList(data.props, [], [])
            tryVerify(() => Find.shown(list, "emptyState") !== null, 10000)
            const hint = Find.named(Find.shown(list, "emptyState"), "emptyHint")
            verify(hint, "no hint line")
            compare(hint.text, Tr.t("please_click_add_customer"))
            verify(hint.text !== Tr.t("please_click_add_product"))
        }

        // The picker: Down on the last loaded row keeps the index, scrolls there and reads the
        // next local page; Up stops at the first row.
        function test_pickArrowKeys() {
            const list = openList({ isLocal: true }, [], numbered("l", 25), null, shortList)
            tryVerify(() => list.rows.length === 10, 10000)
            for (let i = 0; i < 9; ++i)
                ctl().highlightNextItem(list.rows.length)
            compare(ctl().highlightIndex, 9)
            press(Qt.Key_Down)
            compare(ctl().highlightIndex, 9)
            verify(ctl().isHighlight)
            tryVerify(() => list.rows.length === 20, 10000)
            const view = list.scrollController
            verify(view.contentHeight - view.height > 9 * 100 - Device.windowHeight / 2 + 100)
            tryCompare(view, "contentY", 9 * 100 - Device.windowHeight / 2 + 100)
            tryVerify(() => rowNamed(list, "Toko 10") !== null && rowNamed(list, "Toko 10").highlighted)
            for (let i = 0; i < 12; ++i)
                press(Qt.Key_Up)
            compare(ctl().highlightIndex, 0)
            tryCompare(view, "contentY", 0)
        }

        // Enter before any arrow chooses the row at the highlight index though none is drawn
        // highlighted; on an empty list it does nothing.
        function test_pickEnter_data() {
            return [
                { tag: "three rows", local: [customer("l1", "Ani"), customer("l2", "Budi"), customer("l3", "Citra")],
                  chosen: ["Ani"] },
                { tag: "no rows", local: [], chosen: [] },
            ]
        }
        function test_pickEnter(data) {
            const list = openList({ isLocal: true }, [], data.local)
            const chosen = []
            list.chosen.connect((contact) => chosen.push(contact.name))
            tryVerify(() => list.rows.length === data.local.length && !ctl().isLoading, 10000)
            wait(50)
            if (data.local.length > 0)
                verify(!rowNamed(list, "Ani").highlighted)
            press(Qt.Key_Return)
            compare(chosen, data.chosen)
            compare(ctl().highlightIndex, 0)
        }

        // Bands go by the upper-cased initial; an empty name still opens the first band, empty.
        function test_lettersIgnoreCase() {
            const list = openList({}, [customer("s1", "Andi"), customer("s2", "ani"), customer("s3", "budi"),
                                       customer("s4", "Citra"), customer("s5", "")])
            tryVerify(() => rowNamed(list, "Citra") !== null, 10000)
            const names = list.rows.map(r => r.name)
            compare(names, ["", "Andi", "ani", "budi", "Citra"])
            compare([0, 1, 2, 3, 4].map(i => bandAbove(list, i)), [" ", "A", null, "B", "C"])
        }

        // Keys typed within 500 ms make one request for the last text, when the timer fires;
        // while it runs the list shows its loading state, not the old rows.
        function test_browseSearchSendsOneRequest() {
            Harness.manualClock(true)
            const timer = createTemporaryObject(fakeTimer, root)
            const list = openList({ debounce: timer }, [customer("s1", "Andi"), customer("s2", "Budi")])
            tryVerify(() => rowNamed(list, "Budi") !== null, 10000)
            compare(Harness.contactQueries().length, 1)
            verify(Harness.contactQueries()[0].indexOf("isort[name]=1") >= 0)
            const field = list.containerList.searchField
            mouseClick(field)
            for (const key of [Qt.Key_B, Qt.Key_U, Qt.Key_D])
                press(key)
            compare(list.containerList.searchText.toLowerCase(), "bud")
            Harness.advance(499)
            wait(50)
            compare(Harness.contactQueries().length, 1)
            verify(rowNamed(list, "Andi") !== null)
            Harness.slowNext("GET", "/contacts", 400)
            Harness.advance(1)
            compare(list.containerList.area, "loading")
            compare(list.rows.length, 0) // the old page is gone, not only covered
            verify(rowNamed(list, "Andi") === null)
            tryVerify(() => Harness.contactQueries().length === 2, 10000)
            tryVerify(() => !ctl().isLoading, 10000)
            const query = Harness.contactQueries()[1]
            verify(query.toLowerCase().indexOf("bud") >= 0, query)
            verify(query.indexOf("isort") < 0, query)
            compare(list.rows.map(r => r.name), ["Budi"])
            wait(50)
            compare(Harness.contactQueries().length, 2)
        }

        // Near the end the next server page follows while the page holds fewer rows than its
        // count; pull-to-refresh reads the first page by name again.
        function test_browsePagingAndRefresh() {
            const list = openList({}, numbered("s", 15))
            tryVerify(() => list.rows.length === 10 && !ctl().isLoading, 10000)
            list.containerList.loadMore()
            tryVerify(() => list.rows.length === 15 && !ctl().isLoadingMore, 10000)
            list.containerList.loadMore()
            wait(100)
            compare(Harness.contactQueries().length, 2)
            list.containerList.refresh()
            tryVerify(() => Harness.contactQueries().length === 3, 10000)
            verify(Harness.contactQueries()[2].indexOf("page=1") >= 0 && Harness.contactQueries()[2].endsWith("isort[name]=1"),
                   Harness.contactQueries()[2])
        }

        // A phone row's button: with a row remembered, any row's button closes its own pane and
        // forgets; the next tap opens.
        function test_phoneRowButton() {
            Device.desktopSystem = false
            Device.setWindowSize(390, 844)
            const list = openList({}, [customer("a", "Ani"), customer("b", "Budi")])
            tryVerify(() => rowNamed(list, "Budi") !== null, 10000)
            const buttonOf = (i) => Find.shown(Find.named(list, "row" + i), "slideButton")
            verify(Find.shown(list, "menuButton") === null)
            mouseClick(buttonOf(0))
            compare(ctl().openSlideId, "a")
            tryCompare(Find.named(list, "row0"), "position", -1)
            mouseClick(buttonOf(1))
            compare(ctl().openSlideId, "")
            compare(Find.named(list, "row1").position, 0)
            mouseClick(buttonOf(1))
            compare(ctl().openSlideId, "b")
            tryCompare(Find.named(list, "row1"), "position", -1)
        }

        // The row menu's entries and the swipe actions ask their rights; refused, they only warn.
        function test_rowActionRights_data() {
            const warn = Tr.t("dont_have_permission")
            return [
                { tag: "menu delete refused", way: "menu", entry: 1, rights: { "data_stores.contacts.edit": true },
                  depth: 1, warning: warn },
                { tag: "menu edit refused", way: "menu", entry: 0, rights: { "data_stores.contacts.delete": true },
                  depth: 1, warning: warn },
                { tag: "swipe delete refused", way: "swipe", entry: "delete", rights: {}, depth: 1, warning: warn },
                { tag: "menu delete asks", way: "menu", entry: 1, rights: root.allRights, depth: 2, warning: "" },
                { tag: "menu edit opens the form", way: "menu", entry: 0, rights: root.allRights, depth: 2,
                  route: "/edit_contact", warning: "" },
            ]
        }
        function test_rowActionRights(data) {
            const list = openList({}, [customer("a", "Ani")], [], data.rights)
            tryVerify(() => rowNamed(list, "Ani") !== null, 10000)
            if (data.way === "menu") {
                const button = Find.shown(list, "menuButton")
                mouseClick(button)
                let menu = null
                for (let i = 0; i < button.data.length; ++i)
                    if (button.data[i].objectName === "rowMenu")
                        menu = button.data[i]
                tryVerify(() => menu.opened)
                mouseClick(menu.itemAt(data.entry))
            } else {
                Find.named(list, "row0").swipe.open()
                tryVerify(() => Find.shown(list, "swipe_" + data.entry) !== null)
                mouseClick(Find.shown(list, "swipe_" + data.entry))
            }
            tryCompare(Navigator, "depth", data.depth)
            if (data.route)
                compare(Navigator.currentName, data.route)
            compare(Snackbar.bottom.text || "", data.warning)
            compare(Harness.bodies("DELETE", "/contacts/a").length, 0)
        }

        // Confirmed, the dialog stays while the server works, then the first 20 come back
        // without the name sort and the name shows in double quotes.
        function test_confirmedDelete() {
            const list = openList({}, [customer("a", "Ani"), customer("b", "Budi")])
            tryVerify(() => rowNamed(list, "Ani") !== null, 10000)
            list.askDelete(list.rows[0])
            compare(Navigator.depth, 2)
            const dialog = createTemporaryObject(deleteDialog, root, { contact: list.rows[0] })
            dialog.open()
            tryVerify(() => dialog.opened)
            compare(Find.named(dialog.contentItem, "alertTitle").text, Tr.t("delete") + " Ani")
            Harness.slowNext("DELETE", "/contacts/a", 300)
            dialog.contentItem.confirm()
            verify(dialog.isLoading)
            wait(100)
            compare(Navigator.depth, 2)
            tryCompare(Navigator, "depth", 1, 5000)
            tryVerify(() => Harness.contactQueries().length === 2, 10000)
            const reload = Harness.contactQueries()[1]
            verify(reload.indexOf("per_page=20") >= 0 || reload.indexOf("limit=20") >= 0, reload)
            verify(reload.indexOf("isort") < 0, reload)
            compare(Snackbar.top.text, "\"Ani\" " + Tr.t("delete_success"))
            tryVerify(() => !ctl().isLoading && list.rows.length === 1, 10000)
        }

        // "/contacts": the app-bar search shares the list's text; back clears it and leaves search
        // mode, and only then leaves the screen.
        function test_screenSearchModeAndBack() {
            verify(Harness.startOfficeWithContacts([customer("a", "Ani"), customer("b", "Budi")]))
            Harness.grant(root.allRights)
            Harness.open("/detail_contact", customer("x", "X"))
            Navigator.go("/contacts")
            const page = createTemporaryObject(screenComponent, root)
            tryVerify(() => rowNamed(page, "Budi") !== null, 10000)
            verify(Find.shown(page, "contactsSearchField") === null)
            mouseClick(Find.shown(page, "contactsSearchIcon"))
            verify(ctl().isSearch)
            const field = Find.shown(page, "contactsSearchField")
            verify(field)
            verify(Find.shown(page, "contactsSearchIcon") === null)
            field.changed("bu")
            compare(page.list.containerList.searchText, "bu")
            verify(page.searchTimer.pending)
            mouseClick(Find.shown(page, "appBarBack"))
            verify(!ctl().isSearch)
            compare(page.list.containerList.searchText, "")
            compare(Navigator.currentName, "/contacts")
            tryVerify(() => Harness.contactQueries().length === 2, 10000)
            verify(Harness.contactQueries()[1].indexOf("isort") < 0)
            mouseClick(Find.shown(page, "appBarBack"))
            compare(Navigator.currentName, "/detail_contact")
        }

        // The pick sheet hands a tapped row on; its create button closes the sheet before the
        // customer form opens.
        function test_pickSheet() {
            verify(Harness.startOfficeWithContacts([]))
            Harness.storeLocal([customer("l1", "Ani"), customer("l2", "Budi")])
            Harness.open("/contacts", null)
            const sheet = createTemporaryObject(pickSheet, root)
            const chosen = []
            sheet.chosen.connect((contact) => chosen.push(contact.name))
            sheet.open()
            tryVerify(() => sheet.opened && rowNamed(sheet.contentItem, "Budi") !== null, 10000)
            compare(Find.named(sheet.contentItem, "sheetTitle").text, Tr.t("select") + " " + Tr.t("customer"))
            mouseClick(rowNamed(sheet.contentItem, "Budi"))
            compare(chosen, ["Budi"])
            let routeWhenClosing = ""
            sheet.aboutToHide.connect(() => routeWhenClosing = Navigator.currentName)
            mouseClick(Find.shown(sheet.contentItem, "createButton"))
            compare(routeWhenClosing, "/contacts")
            compare(Navigator.currentName, "/add_contact")
            tryVerify(() => !sheet.visible)
        }

        function test_createButtonNeedsTheRight_data() {
            return [
                { tag: "granted", rights: root.allRights, route: "/add_contact", warning: "" },
                { tag: "refused", rights: {}, route: "/contacts", warning: Tr.t("dont_have_permission") },
            ]
        }
        function test_createButtonNeedsTheRight(data) {
            verify(Harness.startOfficeWithContacts([customer("a", "Ani")]))
            Harness.grant(data.rights)
            Harness.open("/contacts", null)
            const page = createTemporaryObject(screenComponent, root)
            tryVerify(() => rowNamed(page, "Ani") !== null, 10000)
            const button = Find.shown(page, "addContactButton")
            verify(button)
            mouseClick(button)
            compare(Navigator.currentName, data.route)
            compare(Snackbar.bottom.text || "", data.warning)
        }
    }
}
