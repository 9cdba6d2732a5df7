import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find
import "fixtures.js" as F
import "qrc:/qt/qml/NeltoPos/Product/productrows.js" as Rows

// The list's frame: start, search without a pause, paging by Down, the highlight keys, the
// category keys over the whole category list, Tab back to all categories with the delayed focus.
Item {
    id: root
    width: 1280
    height: 800

    // Takes the focus away from the search field.
    Item { id: elsewhere }

    Component { id: fakeController; FakeProductsController {} }
    Component { id: fakeCategories; QtObject {
        property var categories: []
        property var categoriesWithAll: [{ id: "", name: "All Category" }].concat(categories)
        property var foundCategories: categoriesWithAll
        property bool isLoading: false
        property int reads: 0
        function get() { reads++ }
        function search(text) {}
    } }
    Component {
        id: listView
        ProductsListBuilder { anchors.fill: parent }
    }

    TestCase {
        name: "ProductList"
        when: windowShown

        function openList(entries, options, categories, size) {
            const s = size || [1280, 800]
            Harness.reset("desktop", s[0], s[1])
            const ctl = createTemporaryObject(fakeController, root, { entries: entries })
            const cats = createTemporaryObject(fakeCategories, root, { categories: categories || [] })
            const props = Object.assign({ controller: ctl, categoriesController: cats }, options || {})
            const list = createTemporaryObject(listView, root, props)
            waitForRendering(list)
            return list
        }
        // The list over a controller made by the test.
        function openListWith(ctl) {
            Harness.reset("desktop", 1280, 800)
            const cats = createTemporaryObject(fakeCategories, root, { categories: [] })
            const list = createTemporaryObject(listView, root, { controller: ctl, categoriesController: cats })
            waitForRendering(list)
            return list
        }
        function press(key) {
            keyClick(key)
            wait(0)
        }

        function test_startReadsPageOneAndDownloads() {
            const list = openList(F.numbered(3), { isFromStartSelling: true })
            const ctl = list.ctl
            compare(ctl.calls, ["load"])
            verify(ctl.isStartSelling)
            compare(Harness.downloads(), ["product_catalogs"])
            // The search field takes the focus 800 ms later, by the list's clock.
            Harness.advance(799)
            verify(!list.searchInput.field.activeFocus)
            Harness.advance(1)
            verify(list.searchInput.field.activeFocus)
        }

        function test_searchReadsOnEveryKeystroke() {
            const list = openList(F.numbered(3))
            const ctl = list.ctl
            list.searchInput.forceActiveFocus()
            keyClick("t"); keyClick("e"); keyClick("a")
            compare(ctl.calls.filter(c => c.startsWith("search:")), ["search:T", "search:Te", "search:Tea"])
            // Row keys keep working from the search field.
            press(Qt.Key_Down)
            verify(ctl.isKeyboardNavigation)
            compare(ctl.highlightIndex, 1)
            // The controller clears its text (a choice): the field follows.
            ctl.clearState()
            compare(list.searchInput.text, "")
        }

        // Each shown bar reads the categories once; a hidden one waits until it shows.
        function test_barsReadCategoriesWhenShown_data() {
            return [
                { tag: "desktop landscape: the desktop bar", size: [1280, 800], reads: 1 },
                { tag: "desktop portrait: both bars", size: [800, 1280], reads: 2 },
            ]
        }
        function test_barsReadCategoriesWhenShown(data) {
            const list = openList(F.numbered(1), {}, [], data.size)
            compare(list.cats.reads, data.reads)
        }

        // In portrait the header's field searches; its done key only lets the field go.
        function test_portraitSearchField() {
            root.width = 800
            root.height = 1280
            const list = openList(F.numbered(3), {}, [], [800, 1280])
            const field = Find.named(list, "headerSearch")
            compare(list.searchInput, field)
            field.forceActiveFocus()
            keyClick("t")
            keyClick(Qt.Key_Return)
            verify(!field.field.activeFocus)
            compare(list.ctl.calls.filter(c => c.startsWith("search:")), ["search:t"])
            root.width = 1280
            root.height = 800
        }

        function test_downLoadsMore_data() {
            return [
                { tag: "more rows exist", held: 10, total: 25, loadingMore: false, presses: 3, loads: 3 },
                { tag: "all rows held", held: 10, total: 10, loadingMore: false, presses: 3, loads: 0 },
                { tag: "a load runs", held: 10, total: 25, loadingMore: true, presses: 2, loads: 0 },
            ]
        }
        function test_downLoadsMore(data) {
            const list = openList(F.numbered(data.held))
            const ctl = list.ctl
            ctl.totalCount = data.total
            ctl.isLoadingMore = data.loadingMore
            for (let i = 0; i < data.presses; ++i)
                press(Qt.Key_Down)
            compare(ctl.count("more"), data.loads)
            compare(ctl.highlightIndex, data.presses)
        }

        function test_highlightStopsAtTheEnds() {
            const list = openList(F.numbered(2))
            const ctl = list.ctl
            press(Qt.Key_Up)
            compare(ctl.highlightIndex, 0)
            verify(ctl.isKeyboardNavigation)
            press(Qt.Key_Down); press(Qt.Key_Down); press(Qt.Key_Down)
            compare(ctl.highlightIndex, 1)
        }

        function test_enterWithoutARowDoesNothing_data() {
            return [
                { tag: "no rows", rows: 0, highlight: 0 },
                { tag: "highlight past a narrower search", rows: 2, highlight: 5 },
            ]
        }
        function test_enterWithoutARowDoesNothing(data) {
            for (const picker of [false, true]) {
                const list = openList(F.numbered(data.rows), { isFromStartSelling: picker })
                const ctl = list.ctl
                ctl.highlightIndex = data.highlight
                const depth = Navigator.depth
                press(Qt.Key_Return)
                compare(Navigator.depth, depth)
                compare(ctl.count("clearState"), 0)
                compare(Harness.cart().callNames(), [])
            }
        }

        function test_enterOpensTheDetailInManagement() {
            const list = openList(F.numbered(3))
            list.ctl.highlightIndex = 2
            press(Qt.Key_Return)
            compare(Navigator.currentName, "/product/product_detail_view")
            compare(Navigator.currentArgument.id, "e-03")
        }

        // Right and Left walk the whole list headed by all categories, add-on ones included.
        function test_categoryKeys() {
            const cats = [{ id: "c-drink", name: "Drink" }, { id: "c-top", name: "Topping", is_add_on: true },
                          { id: "c-food", name: "Food" }]
            const first = openList(F.numbered(3), {}, cats)
            const ctl = first.ctl
            const categories = first.cats
            ctl.categoryHighlightIndex = 3
            first.destroy()
            wait(0)
            // A new list starts on the all-categories entry.
            const list = createTemporaryObject(listView, root, { controller: ctl, categoriesController: categories })
            waitForRendering(list)
            compare(ctl.categoryHighlightIndex, 0)
            verify(!ctl.isCategoryNavigation)
            const picked = []
            for (const key of [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Left]) {
                press(key)
                picked.push(ctl.selectedCategoryId)
            }
            compare(picked, ["c-drink", "c-top", "c-food", "c-food", "c-top"])
            verify(ctl.isCategoryNavigation)
            // The add-on category has no chip of its own.
            verify(Find.named(list.desktopCategoryBar, "categoryChip Drink") !== null)
            compare(Find.named(list.desktopCategoryBar, "categoryChip Topping"), null)
        }

        function test_tabReturnsToAllCategoriesAndFocusesLater() {
            const list = openList(F.numbered(3), {}, [{ id: "c-drink", name: "Drink" }])
            const ctl = list.ctl
            Harness.advance(800)
            mouseClick(Find.named(list.desktopCategoryBar, "categoryChip Drink"))
            compare(ctl.selectedCategoryId, "c-drink")
            elsewhere.forceActiveFocus()
            verify(!list.searchInput.field.activeFocus)
            ctl.isCategoryNavigation = true
            press(Qt.Key_Tab)
            compare(ctl.selectedCategoryId, "")
            verify(!ctl.isCategoryNavigation)
            elsewhere.forceActiveFocus()
            Harness.advance(799)
            verify(!list.searchInput.field.activeFocus)
            Harness.advance(1)
            verify(list.searchInput.field.activeFocus)
        }

        function test_pagingAndRefresh() {
            const list = openList(F.numbered(10))
            const ctl = list.ctl
            ctl.totalCount = 30
            list.containerList.loadMore()
            compare(ctl.count("more"), 1)
            ctl.isLoadingMore = true
            list.containerList.loadMore()
            compare(ctl.count("more"), 1)
            list.containerList.refresh()
            compare(ctl.count("load"), 2)
            compare(Harness.downloads(), ["product_catalogs", "product_catalogs"])
        }

        // Rows that leave part of the view empty give nothing to scroll: the next page is asked
        // at once while more rows exist, and not once all are held.
        function test_shortPageAsksTheNext_data() {
            return [{ tag: "more exist", held: 3, total: 12, asked: 1 }, { tag: "all held", held: 3, total: 3, asked: 0 }]
        }
        function test_shortPageAsksTheNext(data) {
            const ctl = createTemporaryObject(fakeController, root, { entries: [] })
            ctl.totalCount = data.total
            const list = openListWith(ctl)
            ctl.entries = F.numbered(data.held)
            tryVerify(() => ctl.count("more") === data.asked, 10000, "asked " + ctl.count("more"))
            wait(50)
            compare(ctl.count("more"), data.asked)
        }

        // The next page is appended under the rows the user scrolled to.
        function test_furtherPageKeepsThePosition() {
            const list = openList(F.numbered(20))
            const ctl = list.ctl
            ctl.totalCount = 30
            const view = Find.named(list, "listRows")
            view.contentY = 600
            list.loadMore()
            compare(ctl.count("more"), 1)
            ctl.entries = ctl.entries.concat(F.numbered(30).slice(20))
            tryCompare(view, "count", 30)
            tryCompare(view, "contentY", 600)
            // Page 1 read again starts at the top.
            ctl.entries = F.numbered(5)
            tryCompare(view, "contentY", 0)
        }

        // A desktop window taller than wide has both bars; Left and Right move only the desktop one.
        function test_tallDesktopWindow() {
            const cats = []
            for (let i = 1; i <= 12; ++i)
                cats.push({ id: "c-" + i, name: "Category number " + i })
            root.width = 800
            root.height = 1280
            const list = openList(F.numbered(3), {}, cats, [800, 1280])
            const portraitBar = Find.named(list, "portraitCategoryBar")
            verify(Find.named(list, "portraitHeader").visible)
            verify(portraitBar.visible)
            verify(list.desktopCategoryBar.visible)
            verify(list.desktopCategoryBar.flick.contentWidth > list.desktopCategoryBar.width)
            press(Qt.Key_Right); press(Qt.Key_Right)
            tryCompare(list.desktopCategoryBar.flick, "contentX", 200)
            compare(portraitBar.contentX, 0)
            compare(list.ctl.selectedCategoryId, "c-2")
            root.width = 1280
            root.height = 800
        }

        function test_scrollOffset_data() {
            return [
                { tag: "down", index: 5, height: 800, down: true, offset: 150 },
                { tag: "up", index: 5, height: 800, down: false, offset: 50 },
                { tag: "first row, down", index: 0, height: 600, down: true, offset: -250 },
            ]
        }
        function test_scrollOffset(data) {
            compare(Rows.scrollOffset(data.index, data.height, data.down), data.offset)
        }
    }
}
