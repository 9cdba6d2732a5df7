import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The stock sheet: one row per warehouse and the total of the on-hand figures; the sheet reads
// its item's rows when it opens. And the information row's web addresses.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: body; ModalStock { width: 760; height: 500 } }
    Component { id: sheet; ModalStockSheet {} }
    Component {
        id: fakeStock
        QtObject {
            property var stocks: []
            property bool isLoading: false
            property var asked: []
            function load(id) { asked = asked.concat([id]); isLoading = true }
        }
    }
    Component { id: info; ExpandedItem { width: 400 } }

    function stock(warehouse, onHand, unit) {
        return { warehouse: { name: warehouse }, quantity: { on_hand: onHand }, unit: { code: unit } }
    }

    TestCase {
        name: "ModalStock"
        when: windowShown

        function cleanup() { Snackbar.reset(); Harness.clearLaunched(); Harness.setCanLaunch(true) }

        function test_total_data() {
            return [
                { tag: "no rows", stocks: [], total: "0" },
                { tag: "a whole sum", stocks: [stock("Gudang A", 5, "pc"), stock("Gudang B", 7, "pc")], total: "12.0" },
                { tag: "a fraction", stocks: [stock("Gudang A", 1.5, "pc"), stock("Gudang B", 2, "pc")], total: "3.5" },
                { tag: "below zero", stocks: [stock("Gudang A", -2.5, "pc")], total: "-2.5" }
            ]
        }
        function test_total(data) {
            const view = createTemporaryObject(body, root, { stocks: data.stocks })
            compare(Find.named(view, "stockTotalRow").visible, true)
            compare(Find.named(view, "stockTotal").text, data.total)
        }

        function test_rows() {
            const view = createTemporaryObject(body, root, { stocks: [stock("", 5, "pc"), stock("Gudang B", 2.5, "kg")] })
            const first = Find.named(view, "row0")
            const second = Find.named(view, "row1")
            tryVerify(() => first && second)
            compare(Find.named(first, "stockWarehouse").text, "-")
            compare(Find.named(first, "stockOnHand").text, "5.0 pc")
            compare(Find.named(second, "stockWarehouse").text, "Gudang B")
            compare(Find.named(second, "stockOnHand").text, "2.5 kg")
            verify(!Qt.colorEqual(Find.named(first, "stockRow").color, Find.named(second, "stockRow").color))
        }

        function test_loadingHidesTheTotal() {
            const view = createTemporaryObject(body, root, { isLoading: true, stocks: [stock("A", 1, "pc")] })
            compare(Find.named(view, "stockTotalRow").visible, false)
            compare(Find.named(view, "listLoading").visible, true)
        }

        function test_sheetReadsItsItem() {
            const controller = createTemporaryObject(fakeStock, root)
            const popup = createTemporaryObject(sheet, root, { stock: controller, itemId: "i-7", itemName: "Tea" })
            popup.open()
            compare(controller.asked, ["i-7"])
            compare(popup.title, "Product Tea")
            const content = Find.named(popup.contentItem, "stockTotalRow")
            compare(content.visible, false)
            controller.stocks = [stock("Gudang A", 4, "pc")]
            controller.isLoading = false
            tryCompare(content, "visible", true)
            compare(Find.named(popup.contentItem, "stockTotal").text, "4.0")
            popup.close()
        }

        function test_links_data() {
            return [
                { tag: "an address opens", value: "https://toko.example.com", canLaunch: true, launched: ["https://toko.example.com"] },
                { tag: "without a scheme: as a web page", value: "www.toko.id", canLaunch: true, launched: ["https://www.toko.id"] },
                { tag: "the system cannot: nothing shown", value: "https://toko.example.com", canLaunch: false, launched: [] },
                { tag: "plain text does nothing", value: "Minuman", canLaunch: true, launched: [] }
            ]
        }
        function test_links(data) {
            Harness.setCanLaunch(data.canLaunch)
            const row = createTemporaryObject(info, root, { title: "Web", value: data.value })
            compare(row.isUrl, data.launched.length > 0 || !data.canLaunch)
            compare(Qt.colorEqual(Find.named(row, "expandedValue").color, Theme.accent), row.isUrl)
            if (!data.canLaunch)
                ignoreWarning("Could not launch " + data.value)
            mouseClick(Find.named(row, "expandedValue"))
            compare(Harness.launched(), data.launched)
            compare(Snackbar.pendingCount, 0)
        }
    }
}
