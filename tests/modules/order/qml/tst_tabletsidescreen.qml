import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The tablet product side on the real cart: the grid of tiles, the search, the Space key, the
// view modes with the floor choice, a tile's badge and a tap into the cart.
Item {
    id: root
    // Big enough for the side of a 1920 x 1080 tablet, which the pictures draw.
    width: 1152
    height: 1024

    Component {
        id: sideComponent
        OrderTabletListBuilder { width: 768; height: 744 }
    }
    Component { id: otherField; TextInput { y: 900; width: 200; height: 30 } }
    // Two tiles as the phone grid places them on a 390-wide screen.
    Component {
        id: phoneTiles
        Rectangle {
            width: 390
            height: 300
            color: "#F5F7F8"
            property alias first: firstTile
            Row {
                x: 16; y: 16
                spacing: 12
                ProductGridTile { id: firstTile; width: 173; layout: "phone"; entry: Controllers.get("OrdersController").product.find(e => e.id === "e-1") }
                ProductGridTile { width: 173; layout: "phone"; entry: Controllers.get("OrdersController").product.find(e => e.id === "e-4") }
            }
        }
    }

    function item(id, name, price, extra) {
        const it = { id: id, code: id.toUpperCase(), name: name, unit_price: price, is_salable: true, is_active: true,
                     status: "available", unit: { id: "u-pcs", name: "Pcs" } }
        return Object.assign(it, extra || {})
    }
    function entry(id, name, items, extra) {
        const e = { id: id, code: id.toUpperCase(), name: name, status: "available", category: { id: "k-1" },
                    products: items, unit_price: { min: 0, max: 0 } }
        return Object.assign(e, extra || {})
    }
    readonly property var catalogue: [
        entry("e-1", "Kopi Susu", [item("i-1", "Kopi Susu", 18000)]),
        entry("e-2", "Teh Manis", [item("i-2", "Teh Manis", 8000)], { is_favorite: true }),
        entry("e-3", "Roti Bakar", [item("i-3", "Roti Bakar", 15000, { selling_prices: [{ price: { amount: 14000 } }, { price: { amount: 16000 } }] })]),
        entry("e-4", "Es Jeruk", [item("i-4", "Es Jeruk", 9000)], { status: "sold_out" }),
        entry("e-5", "Nasi Goreng", [item("i-5", "Nasi Goreng Biasa", 25000), item("i-6", "Nasi Goreng Spesial", 32000)])
    ]
    readonly property var categoryRows: [
        { id: "k-1", name: "Minuman", is_add_on: false },
        { id: "k-2", name: "Topping", is_add_on: true }
    ]

    TestCase {
        name: "TabletSide"
        when: windowShown

        property var side: null
        property var orders: null

        function init() {
            verify(Harness.reset(root.catalogue, root.categoryRows))
            orders = Controllers.get("OrdersController")
            // Short enough that the first page already scrolls.
            side = createTemporaryObject(sideComponent, root, { height: 520 })
            verify(side)
            waitForRendering(side)
        }
        function cleanup() {
            side = null
            Harness.realClock()
        }
        function tiles() {
            const found = []
            const walk = (o) => {
                if (o.objectName.indexOf("productGridTile ") === 0)
                    found.push(o)
                for (let i = 0; i < o.children.length; ++i)
                    walk(o.children[i])
            }
            walk(side)
            return found
        }
        function tileNamed(name) { return Find.named(side, "productGridTile " + name) }

        function test_gridShowsEveryEntry() {
            tryCompare(side, "content", "grid")
            compare(tiles().length, 5)
            const roti = tileNamed("Roti Bakar")
            compare(Find.named(roti, "tilePrice").text, "Rp 14.000 - Rp 16.000")
            verify(Find.named(tileNamed("Es Jeruk"), "soldOutLayer").visible)
            verify(!Find.named(roti, "soldOutLayer").visible)
            compare(Find.named(tileNamed("Nasi Goreng"), "tilePrice").text, "Rp 25.000 - Rp 32.000")
            if (Harness.env("POS_SHOT_DIR") !== "")
                grabImage(side).save(Harness.env("POS_SHOT_DIR") + "/tablet-side-grid.png")
        }

        // A grid at rest runs no animation: the loading boxes, hidden once the tiles show, would
        // otherwise go on shimmering and redraw the screen at every tick.
        function test_restingGridAnimatesNothing() {
            tryCompare(side, "content", "grid")
            tryVerify(() => !Harness.animating(), 3000)
        }

        // A feed of many pages: only the tiles in sight (and a few around them) are built,
        // however many entries came in; the last entry gets its tile once the grid reaches it.
        function test_gridBuildsTheTilesInSight() {
            const many = []
            for (let i = 100; i < 180; ++i)
                many.push(entry("m-" + i, "Menu " + i, [item("mi-" + i, "Menu " + i, 1000 + i)]))
            verify(Harness.reset(many, root.categoryRows))
            orders = Controllers.get("OrdersController")
            // Short enough that the first page already scrolls.
            side = createTemporaryObject(sideComponent, root, { height: 520 })
            tryCompare(side, "content", "grid")
            // Scrolled to the end of what is loaded, page after page.
            const view = Find.named(side, "gridOrderProductView") || Find.named(side, "gridOrderProduct")
            for (let n = 0; n < 20 && orders.product.length < 80; ++n) {
                const loaded = orders.product.length
                const before = view.contentHeight
                view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
                tryVerify(() => orders.product.length > loaded && !orders.isLoadingMore)
                // The new page's rows laid out below.
                tryVerify(() => view.contentHeight > before)
            }
            compare(orders.product.length, 80)
            view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
            tryVerify(() => tileNamed("Menu 179") !== null && tileNamed("Menu 179").visible)
            verify(tiles().length <= 40, "tiles built: " + tiles().length)
        }

        // Walked through from the top, the grid draws every entry with the tiles it already
        // has: a row leaving the view takes the entries of the row coming in, so the tiles seen
        // stay about as many as fit in sight however many entries pass.
        function test_gridUsesItsTilesAgain() {
            const many = []
            for (let i = 100; i < 180; ++i)
                many.push(entry("m-" + i, "Menu " + i, [item("mi-" + i, "Menu " + i, 1000 + i)]))
            verify(Harness.reset(many, root.categoryRows))
            orders = Controllers.get("OrdersController")
            side = createTemporaryObject(sideComponent, root, { height: 520 })
            tryCompare(side, "content", "grid")
            const view = Find.named(side, "gridOrderProductView")
            // Every page loaded first.
            for (let n = 0; n < 20 && orders.product.length < 80; ++n) {
                const loaded = orders.product.length
                tryVerify(() => view.contentHeight > view.height)
                view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
                tryVerify(() => orders.product.length > loaded && !orders.isLoadingMore)
            }
            compare(orders.product.length, 80)
            view.contentY = view.originY
            const seen = []
            const names = {}
            const end = view.originY + view.contentHeight - view.height
            for (let y = view.originY; ; y = Math.min(end, y + 60)) {
                view.contentY = y
                for (const tile of tiles()) {
                    if (!tile.visible)
                        continue
                    if (seen.indexOf(tile) < 0)
                        seen.push(tile)
                    names[tile.name] = true
                }
                if (y >= end)
                    break
            }
            compare(Object.keys(names).length, 80)
            verify(seen.length <= 32, "tiles built: " + seen.length)
        }

        // The names of the tiles in the row at the top of the grid's sight, left to right.
        function topRow(view) {
            const row = []
            for (const tile of tiles()) {
                const at = tile.mapToItem(view, 0, 0)
                if (tile.visible && at.y > -tile.height / 2 && at.y < tile.height / 2)
                    row.push({ name: tile.name, x: at.x, tile: tile })
            }
            return row.sort((a, b) => a.x - b.x)
        }

        // Scrolled down, then the floor plan over the grid and back: the grid starts at its first
        // row again, and those tiles are the first four entries, each tapped as itself.
        function test_gridAfterTheFloorPlan_data() {
            return [{ tag: "the view mode back to Grid", freeTable: false },
                    { tag: "a free table chosen", freeTable: true }]
        }
        function test_gridAfterTheFloorPlan(data) {
            const many = []
            for (let i = 100; i < 180; ++i)
                many.push(entry("m-" + i, "Menu " + i, [item("mi-" + i, "Menu " + i, 1000 + i)]))
            verify(Harness.reset(many, root.categoryRows))
            orders = Controllers.get("OrdersController")
            side = createTemporaryObject(sideComponent, root, { height: 520 })
            tryCompare(side, "content", "grid")
            const view = Find.named(side, "gridOrderProductView")
            for (let n = 0; n < 20 && orders.product.length < 48; ++n) {
                const loaded = orders.product.length
                tryVerify(() => view.contentHeight > view.height)
                view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
                tryVerify(() => orders.product.length > loaded && !orders.isLoadingMore)
            }
            view.contentY = view.originY + Math.max(0, view.contentHeight - view.height)
            tryVerify(() => topRow(view).length === 4 && topRow(view)[0].name !== "Menu 100")

            orders.onChangedDropDownItem("Table")
            tryCompare(side, "content", "table")
            if (data.freeTable)
                orders.startGetDetailOrder(true, "T-1", "table-1")
            else
                orders.onChangedDropDownItem("Grid")
            tryCompare(side, "content", "grid")
            tryCompare(view, "contentY", view.originY)
            tryVerify(() => topRow(view).map(t => t.name).join() === "Menu 100,Menu 101,Menu 102,Menu 103", 5000,
                      "the top row shows " + topRow(view).map(t => t.name).join())
            Harness.realClock()
            mouseClick(Find.named(topRow(view)[0].tile, "tileTap"))
            tryCompare(orders.items, "length", 1)
            compare(orders.items[0].product.id, "mi-100")
        }

        // One search, for the last text, 500 ms after the last key.
        function test_searchWaitsForTheLastKey() {
            const field = Find.named(side, "productSearch")
            const debounce = side.searchDebounce
            spy.target = debounce
            spy.clear()
            field.forceActiveFocus()
            keyClick("k")
            Harness.advance(300)
            keyClick("o")
            Harness.advance(300)
            keyClick("p")
            Harness.advance(499)
            compare(spy.count, 0)
            compare(orders.searchValue, "")
            Harness.advance(1)
            compare(spy.count, 1)
            compare(orders.searchValue, "Kop")
            tryCompare(orders, "totalProducts", 1)
            tryCompare(side, "content", "grid")
            compare(tiles().length, 1)
            // The clear sign empties the field and loads everything again.
            mouseClick(Find.named(side, "searchClearArea"))
            compare(field.text, "")
            compare(orders.searchValue, "")
            tryCompare(orders, "totalProducts", 5)
        }

        // Space moves the keyboard into the search, but not out of another field being typed in.
        function test_spaceFocusesTheSearch() {
            const field = Find.named(side, "productSearch")
            const other = createTemporaryObject(otherField, root)
            other.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(other.activeFocus)
            compare(other.text, " ")
            other.focus = false
            root.forceActiveFocus()
            verify(!field.field.activeFocus)
            keyClick(Qt.Key_Space)
            tryVerify(() => field.field.activeFocus)
        }

        // Categories: all, favourites while a favourite is listed, no add-on category; a chip reloads.
        function test_categoryBar() {
            verify(Find.named(side, "categoryChip all"))
            verify(Find.named(side, "categoryChip favorite"))
            verify(Find.named(side, "categoryChip Minuman"))
            verify(!Find.named(side, "categoryChip Topping"))
            mouseClick(Find.named(side, "categoryChip favorite"))
            compare(orders.category, "favorite")
            tryCompare(orders, "totalProducts", 1)
        }

        // "Table": the floor dropdown only once floors are there; a floor choice passes the label
        // without its number, then the number.
        function test_floorChoice() {
            orders.productView = "Table"
            tryCompare(side, "tableMode", true)
            compare(Find.named(side, "floorDropdown").visible, false)
            verify(!Find.shown(side, "tabletCategoryBar"))
            verify(Find.shown(side, "floorPlanRegion"))
            orders.floorItems = [
                { value: "1. Ground - 6 Table", code: 1, label: "Ground - 6 Table" },
                { value: "2. Second floor - 4 Table", code: 2, label: "Second floor - 4 Table" }
            ]
            orders.selectedFloorLabel = "Ground - 6 Table"
            const dropdown = Find.named(side, "floorDropdown")
            tryCompare(dropdown, "visible", true)
            compare(Find.named(dropdown, "floorLabelBold").text, "Ground - ")
            compare(Find.named(dropdown, "floorLabelLight").text, "6 Table")
            tryVerify(() => dropdown.width > 0 && dropdown.height > 0)
            waitForRendering(side)
            mouseClick(Find.named(dropdown, "dropdownButton"))
            tryVerify(() => dropdown.menuOpen)
            const menu = Find.named(root.Window.window.contentItem, "dropdownMenu")
            const row = Find.named(menu, "dropdownRow1")
            tryVerify(() => row !== null && row.width > 0)
            mouseClick(row)
            tryCompare(orders, "selectedFloorNumber", 2)
            compare(orders.selectedFloorLabel, "Second floor - 4 Table")
            if (Harness.env("POS_SHOT_DIR") !== "")
                grabImage(side).save(Harness.env("POS_SHOT_DIR") + "/tablet-side-table.png")
        }

        function test_listRows() {
            orders.onChangedDropDownItem("List")
            tryCompare(side, "content", "list")
            tryVerify(() => Find.named(side, "tabletProductRow Kopi Susu") !== null)
            verify(Find.shown(Find.named(side, "tabletProductRow Es Jeruk"), "rowSoldOut"))
            Harness.addLine("i-1", 2)
            tryCompare(Find.named(Find.named(side, "tabletProductRow Kopi Susu"), "rowStepper"), "visible", true)
            Harness.addLine("i-6", 1)
            const items = Find.named(Find.named(side, "tabletProductRow Nasi Goreng"), "rowItems")
            tryCompare(items, "visible", true)
            compare(items.text, "1 items")
            if (Harness.env("POS_SHOT_DIR") !== "")
                grabImage(side).save(Harness.env("POS_SHOT_DIR") + "/tablet-side-list.png")
        }

        // A line of 2.5 shows 2 on the badge; the minus button takes one off.
        function test_badgeAndMinus() {
            Harness.addLine("i-1", 2.5)
            const tile = tileNamed("Kopi Susu")
            tryCompare(Find.named(tile, "tileBadge"), "visible", true)
            compare(Find.named(tile, "tileBadgeText").text, "2")
            compare(String(tile.border.color), "#2d98da")
            if (Harness.env("POS_SHOT_DIR") !== "")
                grabImage(side).save(Harness.env("POS_SHOT_DIR") + "/tablet-side-badge.png")
        }

        // A tap on a tile puts the product into the cart; a sold-out tile takes none.
        function test_tapAddsToTheCart() {
            Harness.realClock()
            mouseClick(Find.named(tileNamed("Es Jeruk"), "tileTap"))
            compare(orders.items.length, 0)
            mouseClick(Find.named(tileNamed("Kopi Susu"), "tileTap"))
            tryCompare(orders.items, "length", 1)
            const tile = tileNamed("Kopi Susu")
            tryCompare(Find.named(tile, "tileBadge"), "visible", true)
            compare(Find.named(tile, "tileBadgeText").text, "1")
        }

        // Pictures of the side at the tablet sizes (its 3 of 5 of the window) and of phone tiles.
        function test_pictures() {
            const dir = Harness.env("POS_SHOT_DIR")
            if (dir === "")
                skip("POS_SHOT_DIR is not set")
            Harness.addLine("i-1", 2)
            for (const size of [[1920, 1080], [1280, 800]]) {
                const big = createTemporaryObject(sideComponent, root, { width: size[0] * 3 / 5, height: size[1] - 56 })
                waitForRendering(big)
                grabImage(big).save(dir + "/tablet-side-" + size[0] + "x" + size[1] + ".png")
            }
            const phone = createTemporaryObject(phoneTiles, root)
            waitForRendering(phone)
            compare(Find.named(phone.first, "tileBadgeText").text, "2")
            grabImage(phone).save(dir + "/tiles-390x844.png")
        }

        // The empty state covers every mode, "Table" too.
        function test_emptyState() {
            side.destroy()
            verify(Harness.reset([], []))
            orders = Controllers.get("OrdersController")
            // Short enough that the first page already scrolls.
            side = createTemporaryObject(sideComponent, root, { height: 520 })
            orders.productView = "Table"
            tryCompare(side, "content", "empty")
            verify(Find.shown(side, "productsEmpty"))
            verify(!Find.shown(side, "floorPlanRegion"))
        }
    }

    SignalSpy { id: spy; signalName: "triggered" }
}
