import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The portrait order screen on a phone: the held-orders badge, the view toggle, the customer box,
// the basket and Pay, the product rows with their stepper or line count, and back asking first.
Item {
    id: root
    width: 390
    height: 844

    property int customerRuns: 0
    property int customOrderRuns: 0

    Component {
        id: screen
        PortraitOrder {
            anchors.fill: parent
            customerAction: function () { root.customerRuns++ }
            openCustomOrder: function () { root.customOrderRuns++ }
        }
    }

    TestCase {
        name: "PortraitOrder"
        when: windowShown

        function init() {
            Harness.reset()
            Device.setWindowSize(390, 844)
            root.customerRuns = 0
            root.customOrderRuns = 0
        }
        function cleanup() {
            Harness.setLines([])
            Harness.setProducts([])
            Harness.setOpenOrders(0)
            Controllers.get("OrdersController").setGridList(false)
            Harness.reset()
        }
        function open() {
            const page = createTemporaryObject(screen, root)
            verify(page)
            waitForRendering(page)
            return page
        }

        function test_badge_data() {
            return [
                { tag: "none", count: 0, shown: false, text: "" },
                { tag: "99", count: 99, shown: true, text: "99" },
                { tag: "100", count: 100, shown: true, text: "99+" }
            ]
        }
        function test_badge(data) {
            const page = open()
            Harness.setOpenOrders(data.count)
            const badge = Find.named(page, "heldOrdersBadge")
            verify(badge)
            compare(badge.visible, data.shown)
            if (data.shown)
                compare(Find.named(page, "heldOrdersBadgeText").text, data.text)
        }

        // "All" first and chosen while no category is; add-on categories get no chip; a chip chooses.
        function test_categoryChips() {
            Harness.setCategories([{ id: "c1", name: "Kopi" }, { id: "c2", name: "Topping", is_add_on: true },
                                   { id: "c3", name: "Roti" }])
            const page = open()
            const chips = Find.named(page, "categoryChips")
            tryVerify(() => chips.count === 3)
            const texts = []
            for (let i = 0; i < chips.count; ++i)
                texts.push(chips.itemAtIndex(i).children[0].text)
            compare(texts, ["All", "Kopi", "Roti"])
            verify(chips.itemAtIndex(0).chosen)
            mouseClick(chips.itemAtIndex(2))
            compare(Controllers.get("ProductCategoriesController").selectedCategory, "c3")
            compare(Controllers.get("OrdersController").category, "c3")
            verify(!chips.itemAtIndex(0).chosen && chips.itemAtIndex(2).chosen)
            Harness.setCategories([])
            tryVerify(() => !chips.visible)
        }

        // The toggle names the other view: "List" while the grid (the start) shows.
        function test_viewToggle() {
            const page = open()
            const orders = Controllers.get("OrdersController")
            compare(Find.named(page, "viewToggleText").text, "List")
            mouseClick(Find.named(page, "viewToggle"))
            verify(orders.isGrid)
            compare(Find.named(page, "viewToggleText").text, "Grid")
        }

        function test_customerBox() {
            const page = open()
            const contacts = Controllers.get("ContactsController")
            compare(Find.named(page, "customerName").text, "Select Customer")
            contacts.chooseCustomer({ id: "c1", name: "Budi" })
            compare(Find.named(page, "customerName").text, "Budi")
            mouseClick(Find.named(page, "customerBox"))
            compare(root.customerRuns, 1)
        }

        // The bottom bar shows while the cart has lines; the basket counts child lines too.
        function test_bottomBar() {
            const page = open()
            const bar = Find.named(page, "portraitBottomBar")
            verify(!bar.visible)
            Harness.setLines([{ item: "a" }, { item: "addon", parent: 1 }])
            verify(bar.visible)
            tryCompare(bar, "height", 75)
            compare(Find.named(page, "basketCount").text, "2")
            verify(Find.named(page, "portraitPay").text.indexOf("Pay - ") === 0)
            mouseClick(Find.named(page, "basketButton"))
            compare(Harness.stack(), ["/order", "/order_summary"])
        }

        // Rows: a stepper with the line's quantity; the count of a product of two items opens its sheet
        // with the panel 100 + 100 x min(n, 4) high; a nameless product shows "-".
        function test_rows() {
            const page = open()
            Controllers.get("OrdersController").setGridList(true)
            Harness.setProducts([{ id: "a", name: "Apel" }, { id: "b", name: "Bolu", items: 2 }, { id: "n" }])
            const lines = [{ item: "a", quantity: 2 }]
            for (let i = 0; i < 6; ++i)
                lines.push({ item: "b" })
            Harness.setLines(lines)
            tryVerify(() => Find.shown(page, "productRow2") !== null)
            waitForRendering(page)
            const first = Find.named(page, "productRow0")
            verify(Find.shown(first, "productStepper"))
            compare(Find.named(first, "stepperQuantity").text, "2")
            verify(!Find.shown(first, "productLineCount"))
            const second = Find.named(page, "productRow1")
            verify(!Find.shown(second, "productStepper"))
            compare(Find.named(second, "productLineCountText").text, "6 items")
            mouseClick(Find.named(second, "productLineCount"))
            compare(Harness.panelHeight(), 500)
            compare(root.customOrderRuns, 1)
            const third = Find.named(page, "productRow2")
            compare(Find.named(third, "productRowName").text, "-")
            verify(!Find.shown(third, "productStepper") && !Find.shown(third, "productLineCount"))
        }

        // The grid (the start) builds only the tiles in sight and a few around them, however many
        // entries came in; the last entry gets its tile once the grid is scrolled to it.
        function test_gridBuildsTheTilesInSight_data() {
            return [
                { tag: "60 entries", count: 60 },
                { tag: "300 entries", count: 300 }
            ]
        }
        function test_gridBuildsTheTilesInSight(data) {
            const page = open()
            const many = []
            for (let i = 0; i < data.count; ++i)
                many.push({ id: "m" + i, name: "Menu " + i })
            Harness.setProducts(many)
            const built = () => {
                let n = 0
                const walk = (o) => {
                    if (String(o.objectName).indexOf("productGridTile Menu ") === 0)
                        ++n
                    for (let i = 0; i < o.children.length; ++i)
                        walk(o.children[i])
                }
                walk(page)
                return n
            }
            tryVerify(() => Find.shown(page, "productGridTile Menu 0") !== null)
            verify(built() <= 40, "tiles built: " + built())
            const view = Find.named(page, "portraitTiles") || Find.named(page, "gridTiles")
            const last = "productGridTile Menu " + (data.count - 1)
            tryVerify(() => {
                view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
                return Find.shown(page, last) !== null
            })
            verify(built() <= 40, "tiles built: " + built())
        }

        // Walked through from the top, the grid draws every entry with about as many tiles as
        // fit in sight: a row leaving the view takes the entries of the row coming in.
        function test_gridUsesItsTilesAgain() {
            const page = open()
            const many = []
            for (let i = 0; i < 60; ++i)
                many.push({ id: "m" + i, name: "Menu " + i })
            Harness.setProducts(many)
            tryVerify(() => Find.shown(page, "productGridTile Menu 0") !== null)
            const view = Find.named(page, "portraitTiles")
            const seen = []
            const names = {}
            const walk = (o) => {
                if (String(o.objectName).indexOf("productGridTile Menu ") === 0 && o.visible) {
                    if (seen.indexOf(o) < 0)
                        seen.push(o)
                    names[o.objectName] = true
                }
                for (let i = 0; i < o.children.length; ++i)
                    walk(o.children[i])
            }
            // Every entry in first, then back to the top.
            tryVerify(() => {
                view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
                return Find.shown(page, "productGridTile Menu 59") !== null
            })
            const end = view.originY + view.contentHeight - view.height
            for (let y = view.originY; ; y = Math.min(end, y + 60)) {
                view.contentY = y
                walk(page)
                if (y >= end)
                    break
            }
            compare(Object.keys(names).length, 60)
            verify(seen.length <= 30, "tiles built: " + seen.length)
        }

        // Back with lines in the cart asks before anything is dropped.
        function test_backAsksWithLines() {
            const page = open()
            Harness.setLines([{ item: "a" }])
            mouseClick(Find.named(page, "portraitBack"))
            tryVerify(() => Harness.stack().length === 2)
            compare(Harness.lineCount(), 1)
            // "Stay on page": the screen and the cart as they were.
            Harness.closeTop(true)
            tryVerify(() => Harness.stack().length === 1)
            compare(Harness.stack(), ["/order"])
            compare(Harness.lineCount(), 1)
        }
    }
}
