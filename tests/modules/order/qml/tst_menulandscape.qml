import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"
import "menufixtures.js" as Fx

// The product menu's side sheet on a tablet: one picked option per axis, the ignored "0", the
// add-ons of an edited line, Save, Cancel and the close icon, and Back over an open chooser.
Item {
    id: root
    width: 1280
    height: 800

    readonly property string sheetPage: "qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml"
    DialogHost { id: host }

    TestCase {
        name: "MenuLandscape"
        when: windowShown

        function cleanup() { host.clear() }

        function openSheet(entry, item, edit) {
            Harness.reset("android", { "sales.invoices.price.list": true, "sales.invoices.price.edit": true })
            Harness.window(1280, 800)
            if (edit)
                Harness.prepareEdit(edit, item)
            else
                Harness.prepareNew(entry, item || {})
            const args = { product: entry }
            if (edit) {
                args.orderItem = edit[0]
                args.isEditModal = true
            }
            Navigator.goDialog(root.sheetPage, args)
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            return host.topDialog
        }
        function orders() { return Controllers.get("OrdersController") }
        function menuLine() { return Harness.menuLines()[0] }
        function tap(item) {
            verify(item)
            tryVerify(() => {
                for (let p = item; p; p = p.parent)
                    if (isPolishScheduled(p))
                        return false
                return item.width > 0 && item.height > 0
            }, 10000)
            mouseClick(item)
        }
        function typeInto(sheet, name, text) {
            const f = Find.named(sheet, name)
            verify(f, name)
            f.field.forceActiveFocus()
            f.field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }
        function chosen() { return orders().selectedVariantProduct.id || "" }

        // Nothing is chosen until every axis has a pick; then the first item with those options.
        function test_everyAxisPicked() {
            const sheet = openSheet(Fx.sizedTea(), null)
            tap(Find.shown(sheet, "variant S"))
            compare(chosen(), "")
            compare(Find.shown(sheet, "menuSave"), null)
            tryCompare(Find.shown(sheet, "variant S"), "color", Theme.primary)
            tap(Find.shown(sheet, "variant Less"))
            compare(chosen(), "s-less")
            tryVerify(() => Find.shown(sheet, "menuSave") !== null, 10000)
            tap(Find.shown(sheet, "variant L"))
            compare(chosen(), "l-less")
            // A combination no item has: none chosen, Save hidden.
            tap(Find.shown(sheet, "variant S"))
            tap(Find.shown(sheet, "variant Normal"))
            compare(chosen(), "")
            tryVerify(() => Find.shown(sheet, "menuSave") === null, 10000)
        }

        function test_zeroIsIgnored() {
            const tea = Fx.item("i-1", 10000)
            const sheet = openSheet(Fx.entry([tea]), tea)
            typeInto(sheet, "menuQuantity", "0")
            Harness.advance(500)
            compare(menuLine().quantity, 1)
            typeInto(sheet, "menuQuantity", "3")
            Harness.advance(499)
            compare(menuLine().quantity, 1)
            Harness.advance(1)
            compare(menuLine().quantity, 3)
        }

        // In edit mode a new add-on starts at the line's quantity, and Save gives every add-on
        // the quantity in the field.
        function test_editedLineAddons() {
            const tea = Fx.item("i-1", 10000)
            const entry = Fx.entry([tea], { add_ons: Fx.addonGroup() })
            const lines = [Fx.line(4, null, "i-1", 2, 10000), Fx.line(5, 4, "a-boba", 2, 3000)]
            const sheet = openSheet(entry, tea, lines)
            verify(Find.shown(sheet, "menuDelete"))
            tap(Find.shown(sheet, "addon Jelly"))
            const jelly = orders().menuAddons.filter(l => l.product.id === "a-jelly")[0]
            compare(jelly.quantity, 2)
            typeInto(sheet, "menuQuantity", "3")
            tap(Find.shown(sheet, "menuSave"))
            const cart = Harness.cartLines()
            compare(cart.length, 3)
            for (const l of cart)
                compare(l.quantity, 3, l.product.id)
            compare(Harness.countedItems(), ["i-1", "i-1", "i-1"])
            tryCompare(host.dialogs, "length", 0)
        }

        function test_leaveWithoutSaving_data() {
            return [{ tag: "cancel", button: "menuCancel" }, { tag: "close icon", button: "menuClose" }]
        }
        function test_leaveWithoutSaving(data) {
            const tea = Fx.item("i-1", 10000)
            const sheet = openSheet(Fx.entry([tea], { add_ons: Fx.addonGroup() }), tea)
            tap(Find.shown(sheet, "addon Boba"))
            typeInto(sheet, "menuNote", "hot")
            tap(Find.shown(sheet, data.button))
            compare(Harness.cartLines(), [])
            compare(Harness.menuLines(), [])
            compare(orders().menuAddons, [])
            tryCompare(host.dialogs, "length", 0)
            Harness.advance(500)
            compare(Harness.menuLines(), [])
        }

        function test_saveCountsTheEntry() {
            const tea = Fx.item("i-1", 10000)
            const sheet = openSheet(Fx.entry([tea]), tea)
            tap(Find.named(sheet, "menuPlus"))
            tap(Find.shown(sheet, "menuSave"))
            compare(Harness.cartLines().length, 1)
            compare(Harness.cartLines()[0].quantity, 2)
            compare(Harness.counted("e-1"), 2)
            tryCompare(host.dialogs, "length", 0)
        }

        // Back with a chooser open closes the chooser; the next Back the sheet, menu reset.
        function test_backClosesTheChooserFirst() {
            const tea = Fx.item("i-1", 10000)
            const sheet = openSheet(Fx.entry([tea]), tea)
            orders().openUnitPanel()
            tryCompare(host.dialogs, "length", 2)
            orders().handleBackMenu()
            compare(Harness.stack().length, 1)
            compare(Harness.menuLines().length, 1)
            orders().handleBackMenu()
            compare(Harness.stack(), [])
            compare(Harness.menuLines(), [])
        }
    }
}
