import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The products list over the registered controller and 35 stored entries: a further page adds
// rows under the ones built, a flick runs on over it, and a row's actions take the whole entry
// although the row shows a light copy of it.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: productsPage; ProductsView { anchors.fill: parent } }
    Component { id: pickerList; ProductsListBuilder { anchors.fill: parent; isFromStartSelling: true } }
    // The start-selling picker, keeping what the list handed it.
    Component {
        id: recordingPicker
        QtObject {
            property var units: []
            function tapUnit(entry, conversion) { units = units.concat([{ entry: entry, conversion: conversion }]) }
            function tapRow(entry) {}
            function tapDesktopRow(entry) {}
            function enter(entry) {}
        }
    }

    Component { id: entrySpy; SignalSpy { signalName: "entryChanged" } }

    TestCase {
        name: "ProductListRows"
        when: windowShown

        function initTestCase() { Harness.seedEntries(35) }

        function openPage() {
            Harness.open("/products", { isFromDashboard: true })
            const page = createTemporaryObject(productsPage, root)
            tryVerify(() => Find.shown(page, "productRow Produk 01") !== null)
            return page
        }
        function ctl() { return Controllers.get("ProductsController") }

        function test_furtherPageKeepsTheRowsBuilt() {
            const page = openPage()
            const first = Find.shown(page, "productRow Produk 01")
            compare(ctl().listedProducts.count, 10)
            Find.named(page, "productsList").loadMore()
            tryCompare(ctl().listedProducts, "count", 20)
            // The row built for page 1 is the one shown still, with what it showed.
            compare(Find.shown(page, "productRow Produk 01"), first)
            compare(Find.named(first, "rowName").text, "Produk 01")
            compare(Find.named(first, "rowStock").text, "5 pcs")
        }

        // A flick that reaches the end of the rows reads the next page and goes on moving over it.
        function test_flickRunsOnOverAFurtherPage() {
            const page = openPage()
            const view = Find.named(page, "listRows")
            view.flick(0, -4000)
            tryVerify(() => ctl().listedProducts.count >= 20, 5000)
            const y = view.contentY
            tryVerify(() => view.contentY > y + 200, 5000, "stopped at " + view.contentY + " from " + y)
        }

        // A further page changes no listed entry: the rows shown keep the entry they read (each
        // read again runs every binding of the row, in the frame the page arrives in).
        function test_furtherPageLeavesTheShownEntries() {
            const page = openPage()
            const first = Find.shown(page, "productRow Produk 01")
            const reads = createTemporaryObject(entrySpy, root, { target: first })
            Find.named(page, "productsList").loadMore()
            tryCompare(ctl().listedProducts, "count", 20)
            compare(reads.count, 0)
        }

        // Turned by the wheel past the end of page 1, the list builds the next page's rows as they
        // scroll in, not several in the one frame the page arrives in.
        function test_wheelBuildsTheNextRowsOneByOne() {
            const page = openPage()
            const view = Find.named(page, "listRows")
            const window = view.Window.window
            let last = view.contentItem.children.length
            let most = 0
            const onFrame = () => {
                const built = view.contentItem.children.length
                most = Math.max(most, built - last)
                last = built
            }
            window.frameSwapped.connect(onFrame)
            // Until rows of page 2 fill the view's lower half.
            for (let i = 0; i < 60 && !(ctl().listedProducts.count >= 20 && view.contentY > 1000); ++i) {
                mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
                waitForRendering(view)
            }
            window.frameSwapped.disconnect(onFrame)
            verify(ctl().listedProducts.count >= 20, "rows listed: " + ctl().listedProducts.count)
            verify(view.contentY > 1000, "scrolled to " + view.contentY)
            verify(most <= 1, most + " rows built in one frame")
        }

        function test_rowOpensTheWholeEntry() {
            const page = openPage()
            // On its name: the unit chips under it take their own presses.
            mouseClick(Find.named(Find.shown(page, "productRow Produk 03"), "rowName"))
            tryCompare(Navigator, "currentName", "/product/product_detail_view")
            const entry = Navigator.currentArgument
            compare(entry.id, "e-03")
            compare(entry.code, "P03")
            compare(entry.products[0].selling_prices.length, 1)
            compare(entry.products[0].unit_price, 3000)
        }

        // A desktop unit chip hands the picker the entry and the conversion as stored.
        function test_unitChipTakesTheStoredConversion() {
            Harness.open("/products", { isFromDashboard: true, isFromStartSelling: true })
            const picker = createTemporaryObject(recordingPicker, root)
            const list = createTemporaryObject(pickerList, root, { picker: picker })
            tryVerify(() => Find.shown(list, "productRow Produk 02") !== null)
            mouseClick(Find.named(Find.shown(list, "productRow Produk 02"), "unitChip Box"))
            compare(picker.units.length, 1)
            const chosen = picker.units[0]
            compare(chosen.entry.id, "e-02")
            compare(chosen.entry.products[0].selling_prices.length, 1)
            compare(chosen.conversion.id, "c-02")
            compare(chosen.conversion.conversion_value, 12)
            compare(chosen.conversion.unit.id, "u-box")
            compare(chosen.conversion.target.id, "u-pcs")
        }
    }
}
