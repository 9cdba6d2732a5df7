import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// Not a test: draws the portrait order screen (rows with a stepper and a line count, the basket
// and Pay), the custom-order sheet and the scanned product's dialog into POS_SHOT_DIR at the size
// given by PORTRAIT_PICTURE_WIDTH / _HEIGHT (tst_portraitscreens -input this file).
Item {
    id: root
    width: Number(Harness.env("PORTRAIT_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("PORTRAIT_PICTURE_HEIGHT") || 844)
    readonly property string folder: Harness.env("POS_SHOT_DIR")
    readonly property string size: root.width + "x" + root.height

    property var sheet: null
    Component { id: screen; PortraitOrder { anchors.fill: parent; openCustomOrder: function () { root.sheet.open() } } }
    Component { id: detail; BottomSheetProductDetail { width: Math.min(root.width, 420) } }
    Component {
        id: customSheet
        DraggableSheet {
            title: Tr.t("select_data")
            initialSize: 0.5
            maxSize: 0.8
            OrdersCustomView { anchors.fill: parent }
        }
    }

    TestCase {
        name: "PortraitPictures"
        when: windowShown

        function save(item, name) {
            waitForRendering(item)
            const image = grabImage(item)
            image.save(root.folder + "/order-portrait-" + name + "-" + root.size + ".png")
        }

        function test_pictures() {
            if (root.folder === "")
                skip("POS_SHOT_DIR not set")
            Harness.reset()
            Device.setWindowSize(root.width, root.height)
            const orders = Controllers.get("OrdersController")
            orders.setGridList(true)
            Harness.setProducts([
                { id: "kopi", name: "Kopi Susu Gula Aren", price: 18000 },
                { id: "teh", name: "Teh Tarik", price: 15000, items: 2 },
                { id: "roti", name: "Roti Bakar Coklat", price: 22000 },
                { id: "madu", name: "Madu Hutan 500 ml", price: 42000 },
                { id: "air", name: "Air Mineral", price: 5000 }])
            Harness.setLines([
                { item: "kopi", quantity: 2, price: 18000, name: "Kopi Susu Gula Aren", entry: "kopi" },
                { item: "teh", price: 15000, name: "Teh Tarik Panas", entry: "teh" },
                { item: "teh-1", price: 17000, name: "Teh Tarik Dingin", entry: "teh" },
                { item: "gula", parent: 3, price: 2000, name: "Extra Gula" }])
            Harness.settleTotals()
            root.sheet = createTemporaryObject(customSheet, root)
            const page = createTemporaryObject(screen, root)
            tryVerify(() => Find.shown(page, "productRow1") !== null)
            save(page, "list")
            mouseClick(Find.named(Find.named(page, "productRow1"), "productLineCount"))
            const sheet = root.sheet
            tryVerify(() => sheet.opened)
            const win = root.Window.window.contentItem
            tryVerify(() => Find.shown(win, "customLines") !== null)
            save(root, "custom-order")
            sheet.close()
            tryVerify(() => !sheet.visible)
            page.destroy()
            Harness.prepareMenu("kopi", "Kopi Susu Gula Aren")
            const dialogPage = createTemporaryObject(detail, root, { product: {} })
            dialogPage.open()
            tryVerify(() => dialogPage.opened)
            save(win, "detail")
            Harness.clearMenu()
        }
    }
}
