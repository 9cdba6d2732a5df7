import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"
import "menufixtures.js" as Fx

// Not a test: draws the phone page, the side sheet and the unit sheet into MENU_PICTURES at
// MENU_PICTURE_WIDTH x MENU_PICTURE_HEIGHT (run by hand with tst_menuscreens -input).
Item {
    id: root
    width: Number(Harness.env("MENU_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("MENU_PICTURE_HEIGHT") || 844)
    readonly property string folder: Harness.env("MENU_PICTURES")
    readonly property string size: root.width + "x" + root.height
    readonly property var rights: ({ "sales.invoices.price.list": true, "sales.invoices.price.edit": true })

    Component { id: pageComponent; ShowMenuProductPortrait { anchors.fill: parent } }
    DialogHost { id: host }

    TestCase {
        name: "MenuPictures"
        when: windowShown

        function os() { return root.width >= 1900 ? "linux" : "android" }
        function entry() {
            const e = Fx.sizedTea()
            const pcs = Fx.unit("u-pcs", "Pcs")
            for (const it of e.products)
                it.unit_conversions = [{ unit: pcs, target: pcs, conversion: 1, conversion_value: 1 },
                                       { unit: Fx.unit("u-box", "Box"), target: pcs, conversion: 12, conversion_value: 12 }]
            e.name = "Es Teh Manis"
            e.add_ons = Fx.addonGroup()
            return e
        }
        function tap(item) {
            tryVerify(() => {
                for (let p = item; p; p = p.parent)
                    if (isPolishScheduled(p))
                        return false
                return item.width > 0
            }, 10000)
            mouseClick(item)
        }
        function shot(item, name) {
            tryVerify(() => {
                for (let p = item; p; p = p.parent)
                    if (isPolishScheduled(p))
                        return false
                return true
            }, 10000)
            waitForRendering(root)
            const image = grabImage(root)
            image.save(root.folder + "/menu-" + name + "-" + root.size + ".png")
        }
        function fill(item) {
            const orders = Controllers.get("OrdersController")
            orders.addListItem(Fx.addonGroup()[0].options[0])
            const note = Find.named(item, "menuNote")
            note.text = "Less ice, please"
            tap(Find.shown(item, "moreOption"))
        }

        function test_page() {
            Harness.reset(os(), root.rights)
            Harness.window(root.width, root.height)
            const e = entry()
            Harness.prepareNew(e, e.products[0])
            Harness.open("/menu_product_portrait", { product: e, orderItem: null, isEditModal: false })
            const page = createTemporaryObject(pageComponent, root)
            Controllers.get("OrdersController").startChooseVariant(Controllers.get("OrdersController").variantsByCategory["Size"][0])
            fill(page)
            shot(page, "page")
            page.showSummary()
            tryVerify(() => host.topDialog !== null, 10000)
            shot(host.topDialog.contentItem, "summary")
            host.clear()
        }
        function test_sheet() {
            Harness.reset(os(), root.rights)
            Harness.window(root.width, root.height)
            const e = entry()
            Harness.prepareNew(e, {})
            Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml", { product: e })
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            const sheet = host.topDialog
            tap(Find.shown(sheet, "variant L"))
            tap(Find.shown(sheet, "variant Normal"))
            fill(sheet)
            shot(sheet.contentItem, "sheet")
            Controllers.get("OrdersController").openUnitPanel()
            tryVerify(() => host.dialogs.length === 2, 10000)
            shot(host.topDialog.contentItem, "unitsheet")
            host.clear()
        }
    }
}
