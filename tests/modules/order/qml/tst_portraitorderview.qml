import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The order screen upright: the phone layout fills its region, and a product's line count opens
// the custom-order sheet, which lists the product's lines and closes once the last one is gone.
Item {
    id: root
    width: 390
    height: 844

    Component { id: orderView; OrderView { anchors.fill: parent } }

    TestCase {
        name: "PortraitOrderView"
        when: windowShown

        function init() {
            Harness.reset()
            Device.setWindowSize(390, 844)
        }
        function cleanup() {
            Harness.setLines([])
            Harness.setProducts([])
            Controllers.get("OrdersController").setGridList(false)
            Harness.reset()
        }

        function test_portraitLayoutFillsItsRegion() {
            const view = createTemporaryObject(orderView, root)
            const region = Find.named(view, "portraitOrderRegion")
            verify(region)
            verify(Find.named(region, "portraitOrder"))
            compare(Find.named(view, "portraitOrder").width, 390)
        }

        function test_customOrderSheet() {
            const view = createTemporaryObject(orderView, root)
            const orders = Controllers.get("OrdersController")
            tryVerify(() => !orders.isLoading)
            orders.setGridList(true)
            // Two sellable items: one line shows as a count of lines.
            Harness.setProducts([{ id: "tea", name: "Tea", items: 2 }])
            Harness.setLines([{ item: "tea", entry: "tea" }, { item: "s", parent: 1 }])
            const count = Find.named(view, "productLineCount")
            tryVerify(() => count.visible)
            waitForRendering(view)
            mouseClick(count)
            // The sheet is a popup: its content sits under the window's overlay.
            const win = root.Window.window.contentItem
            tryVerify(() => Find.shown(win, "customLines") !== null)
            const sheetBody = Find.named(win, "ordersCustomView")
            compare(Find.shown(win, "customLines").count, 1)
            compare(Find.shown(win, "customLineAddOns").text, "Add-on : Item s")
            mouseClick(Find.shown(win, "customLineMinus"))
            tryVerify(() => Harness.lineCount() === 0)
            // The last line gone, the sheet closes itself.
            tryVerify(() => !sheetBody.visible)
        }
    }
}
