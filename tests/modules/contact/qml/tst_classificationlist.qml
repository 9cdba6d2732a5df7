import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The searchable group picker: the first page by name under case-blind letter bands, one search
// request for a burst of keys, paging only with a scroll controller, the choice handed back, a
// created group reloading the page, and the empty and offline states' try again.
Item {
    id: root
    width: 390
    height: 844

    property var chosen: null
    Component {
        id: pickerComponent
        ContactClassificationListBuilder { width: 390; height: 1100; onChosen: (group) => root.chosen = group }
    }

    TestCase {
        name: "ClassificationList"
        when: windowShown

        // Twelve groups of mixed case, stored out of name order.
        readonly property var names: ["Anggur", "apel", "Beras", "buah", "Cabai", "cengkeh", "Durian", "Emas",
                                      "Gold", "grosir", "Harian", "Istimewa"]
        function groups(count) {
            const out = []
            for (let i = count - 1; i >= 0; --i)
                out.push({ id: "g-" + i, name: i < names.length ? names[i] : "Zona " + (100 + i), isActive: true })
            return out
        }
        function listQueries() {
            return Harness.queries("GET", "/contact_classifications").map(q => decodeURIComponent(q))
        }
        function collect(item, name, out) {
            if (!item)
                return out
            if (item.objectName === name && item.visible)
                out.push(item)
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i)
                collect(kids[i], name, out)
            return out
        }
        // The texts of the visible items of that name, top to bottom.
        function texts(picker, name) {
            return collect(picker, name, [])
                .map(i => ({ y: i.mapToItem(picker, 0, 0).y, text: i.text !== undefined ? i.text : i.headerText }))
                .sort((a, b) => a.y - b.y).map(e => e.text)
        }
        // The view settles its height estimate as rows come into sight: go to the end until it stays.
        function scrollToEnd(view) {
            for (let i = 0; i < 6; ++i) {
                view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
                wait(50)
            }
        }
        function open(count, properties, online) {
            verify(Harness.startOffice(groups(count)))
            Harness.setOnline(online === undefined || online)
            return createTemporaryObject(pickerComponent, root, properties || {})
        }
        function cleanup() {
            root.chosen = null
            Harness.setOnline(true)
        }

        function test_firstPageByNameUnderLetterBands() {
            const picker = open(12)
            tryVerify(() => texts(picker, "classificationName").length === 10)
            const asked = listQueries()
            compare(asked.length, 1)
            verify(asked[0].startsWith("page=1&per_page=10&search[name]=&"), asked[0])
            verify(asked[0].endsWith("&isort[name]=1"), asked[0])
            compare(texts(picker, "classificationName"),
                    ["Anggur", "apel", "Beras", "buah", "Cabai", "cengkeh", "Durian", "Emas", "Gold", "grosir"])
            compare(texts(picker, "letterHeader"), ["A", "B", "C", "D", "E", "G"])
        }

        function test_tapHandsTheGroup() {
            const picker = open(12)
            tryVerify(() => Find.named(picker, "classificationRow Beras") !== null)
            mouseClick(Find.named(picker, "classificationRow Beras"))
            verify(root.chosen !== null)
            compare(root.chosen.id, "g-2")
            compare(root.chosen.name, "Beras")
        }

        // Keys typed in a burst make one request with the whole text, after the wait; a picker
        // leaving the screen takes its pending search with it.
        function test_burstOfKeysSearchesOnce() {
            const picker = open(12, { searchInterval: 800 })
            tryVerify(() => texts(picker, "classificationName").length === 10)
            picker.searchField.forceActiveFocus()
            for (const key of [Qt.Key_G, Qt.Key_R, Qt.Key_O])
                keyClick(key)
            wait(400)
            compare(listQueries().length, 1)
            tryVerify(() => listQueries().length === 2, 10000)
            verify(listQueries()[1].includes("search[name]=Gro&"), listQueries()[1])
            tryVerify(() => texts(picker, "classificationName").length === 1)
            compare(texts(picker, "classificationName"), ["grosir"])
            wait(1000)
            compare(listQueries().length, 2)

            keyClick(Qt.Key_Backspace)
            picker.destroy()
            wait(1200)
            compare(listQueries().length, 2)
        }

        // 25 groups, ten a page: with a scroll controller the end of the list brings pages 2 and 3,
        // and once all 25 are held it asks nothing more.
        function test_pagingOnlyWithAScrollController_data() {
            return [
                { tag: "with a scroll controller", controller: true, rows: 25, requests: 3 },
                { tag: "without one", controller: false, rows: 10, requests: 1 },
            ]
        }
        function test_pagingOnlyWithAScrollController(data) {
            const picker = open(25)
            picker.height = 300
            if (data.controller)
                picker.scrollController = picker.scroller
            tryVerify(() => picker.rows.length === 10)
            for (let i = 0; i < 4; ++i) {
                scrollToEnd(picker.scroller)
                tryVerify(() => !picker.c.isLoadingMore)
            }
            compare(picker.rows.length, data.rows)
            compare(listQueries().length, data.requests)
        }

        // Whoever opened the group form, the created group shows on the reloaded first page.
        function test_createdGroupReloads() {
            const picker = open(12)
            tryVerify(() => picker.rows.length === 10)
            Harness.push("/contact_classification_create")
            tryVerify(() => Harness.currentRoute() === "/contact_classification_create")
            picker.c.name = "Aaa Baru"
            picker.c.startCreate()
            tryVerify(() => Harness.result() === "created")
            tryVerify(() => texts(picker, "classificationName")[0] === "Aaa Baru", 10000)
            compare(listQueries().length, 2)
        }

        function test_noRowsOffersTryAgain_data() {
            return [
                { tag: "online: the empty state", online: true, state: "emptyState", button: "emptyTryAgain" },
                { tag: "offline: the no-connection state", online: false, state: "tryAgainState", button: "offlineTryAgain" },
            ]
        }
        function test_noRowsOffersTryAgain(data) {
            const picker = open(0, {}, data.online)
            tryVerify(() => Find.shown(picker, data.state) !== null)
            tryVerify(() => listQueries().length === 1)
            mouseClick(Find.shown(picker, data.button))
            tryVerify(() => listQueries().length === 2)
            verify(listQueries()[1].startsWith("page=1&per_page=10&search[name]=&"))
        }
    }
}
