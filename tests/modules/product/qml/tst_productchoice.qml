import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find
import "fixtures.js" as F

// The ways to choose in the start-selling picker, each closing the screen and resetting the
// search and category, against the recording cart; management mode opens the entry instead.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; ListHost { anchors.fill: parent } }
    Component { id: listComponent; ProductsListBuilder { anchors.fill: parent; isFromStartSelling: true } }

    TestCase {
        name: "ProductChoice"
        when: windowShown

        function open(entries, device, picker) {
            const d = device || "desktop"
            Harness.reset(d, d === "phone" ? 390 : 1280, d === "phone" ? 844 : 800)
            Harness.setNegativeStock(false)
            const host = createTemporaryObject(hostComponent, root, { entries: entries, isFromStartSelling: picker !== false })
            waitForRendering(host)
            host.ctl.searchText = "Te"
            host.ctl.selectedCategoryId = "c-drink"
            host.ctl.calls = []
            return host
        }
        function row(host, name) { return Find.named(host, "productRow " + name) }
        function cartCalls() { return Harness.cart().callNames() }

        function test_tapChooses_data() {
            return [
                { tag: "phone row", device: "phone", entry: F.entry("e-1", "Tea"),
                  cart: ["clearAllChoosedItems", "hasPassedControllingStock", "plusItems"], promotions: 1 },
                { tag: "desktop row", device: "desktop", entry: F.entry("e-1", "Tea"),
                  cart: ["clearAllChoosedItems", "hasPassedControllingStock", "plusItems", "checkIsAddNewRowCondition"], promotions: 1 },
                { tag: "sold out: nothing added", device: "phone", entry: F.entry("e-1", "Tea", { status: "sold_out" }),
                  cart: [], promotions: 0 },
                { tag: "no stock: the out-of-stock dialog", device: "phone", entry: F.entry("e-1", "Tea", { tracked: true, onHand: 0 }),
                  cart: ["clearAllChoosedItems", "hasPassedControllingStock", "ModalOutOfStock"], promotions: 0 },
            ]
        }
        function test_tapChooses(data) {
            const host = open([data.entry], data.device)
            mouseClick(row(host, "Tea"), 200, 20)
            tryCompare(host.ctl, "calls", ["clearState"])
            compare(cartCalls(), data.cart)
            compare(Harness.promotionChoices(), data.promotions)
            // The choice took the search and the category with it.
            compare(host.ctl.searchText, "")
            compare(host.ctl.selectedCategoryId, "")
        }

        function test_leavingKeepsSearchAndCategory() {
            const host = open([F.entry("e-1", "Tea")], "phone")
            host.visible = false
            // The next list shown over the same controller.
            const again = createTemporaryObject(listComponent, root, { controller: host.ctl, categoriesController: host.list.cats })
            waitForRendering(again)
            compare(host.ctl.searchText, "Te")
            compare(host.ctl.selectedCategoryId, "c-drink")
            compare(again.searchInput.text, "Te")
            compare(cartCalls(), [])
        }

        // After the arrow keys a click on a desktop row does nothing; Enter chooses the highlighted one.
        function test_desktopClickAfterArrows() {
            const host = open([F.entry("e-1", "Tea"), F.entry("e-2", "Toast")], "desktop")
            keyClick(Qt.Key_Down)
            verify(host.ctl.isKeyboardNavigation)
            mouseClick(row(host, "Tea"), 200, 20)
            wait(600)
            compare(host.ctl.calls, [])
            compare(cartCalls(), [])
            keyClick(Qt.Key_Return)
            compare(host.ctl.calls, ["clearState"])
            compare(cartCalls(), ["setChosenUnitConversion", "clearAllChoosedItems", "hasPassedControllingStock", "plusItems"])
            compare(Harness.cart().calls[3].arg.id, "e-2")
        }

        function test_unitChipChoosesInThatUnit_data() {
            return [
                { tag: "picker", picker: true },
                { tag: "management", picker: false },
            ]
        }
        function test_unitChipChoosesInThatUnit(data) {
            const box = { id: "u-box", name: "Box" }
            const host = open([F.entry("e-1", "Tea", { conversions: [{ unit: box, target: { id: "u-pcs", name: "Pcs" } }] })],
                              "desktop", data.picker)
            mouseClick(Find.named(row(host, "Tea"), "unitChip Box"))
            compare(host.ctl.calls, ["clearState"])
            tryCompare(Harness.cart().callNames(), "length", 4)
            compare(cartCalls()[3], "selectProductBaseUnitDesktop")
            compare(Harness.cart().calls[3].arg.conversion.unit.name, "Box")
        }

        function test_managementTapOpensTheDetail() {
            const host = open([F.entry("e-1", "Tea")], "phone", false)
            mouseClick(row(host, "Tea"), 200, 20)
            tryCompare(Navigator, "currentName", "/product/product_detail_view")
            compare(Navigator.currentArgument.id, "e-1")
            compare(host.ctl.calls, [])
            compare(cartCalls(), [])
        }

        function test_doubleTapOpensTheDetailInThePicker() {
            const host = open([F.entry("e-1", "Tea")], "phone")
            mouseDoubleClickSequence(row(host, "Tea"), 200, 20)
            tryCompare(Navigator, "currentName", "/product/product_detail_view")
            wait(600)
            compare(cartCalls(), [])
        }
    }
}
