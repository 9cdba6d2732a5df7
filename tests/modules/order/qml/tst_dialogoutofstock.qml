import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../promo/qml"
import "../../../ui/qml/finder.js" as Find

// The out-of-stock dialog as the cart's stock gate opens it: the administrator's and the
// cashier's forms, every way out leaving the cart as it was, and the form that a tap beside it
// does not close.
Item {
    id: root
    width: 1280
    height: 800

    DialogHost { id: host }

    TestCase {
        name: "DialogOutOfStock"
        when: windowShown

        function init() {
            host.clear()
            Harness.reset()
        }
        function cleanup() {
            host.clear()
        }
        function open(isAdmin) {
            Harness.signIn(isAdmin)
            Harness.refuseItem()
            tryVerify(() => host.topDialog !== null && host.topDialog.opened)
            return host.topDialog
        }
        function closed() {
            tryVerify(() => host.topDialog === null)
            compare(Harness.stack(), ["/home"])
        }

        function test_forms_data() {
            return [{ tag: "administrator", admin: true, text: "invalid_negative_stock_desc" },
                    { tag: "cashier", admin: false, text: "invalid_negative_stock_desc_for_cashier" }]
        }
        function test_forms(data) {
            const dialog = open(data.admin)
            compare(dialog.objectName, "modalOutOfStock")
            compare(dialog.isAdmin, data.admin)
            compare(Find.named(dialog.contentItem, "outOfStockTitle").text, Tr.t("invalid_negative_stock"))
            compare(Find.named(dialog.contentItem, "outOfStockText").text, Tr.t(data.text))
            compare(Find.named(dialog.contentItem, "outOfStockPicture").status, Image.Ready)
            verify(Find.shown(dialog.contentItem, "outOfStockClose"))
            compare(Find.shown(dialog.contentItem, "outOfStockCancel") !== null, data.admin)
            compare(Find.shown(dialog.contentItem, "outOfStockSettings") !== null, data.admin)
            if (data.admin) {
                compare(Find.named(dialog.contentItem, "outOfStockCancel").text, Tr.t("cancel"))
                compare(Find.named(dialog.contentItem, "outOfStockSettings").text, Tr.t("go_to_setting"))
            }
        }

        // Until the role is read the cart knows no administrator.
        function test_noRoleReadIsCashier() {
            Harness.refuseItem()
            tryVerify(() => host.topDialog !== null && host.topDialog.opened)
            compare(host.topDialog.isAdmin, false)
            verify(!Find.shown(host.topDialog.contentItem, "outOfStockButtons"))
        }

        function test_waysOut_data() {
            return [{ tag: "close icon, administrator", admin: true, item: "outOfStockClose", route: "/home" },
                    { tag: "close icon, cashier", admin: false, item: "outOfStockClose", route: "/home" },
                    { tag: "cancel", admin: true, item: "outOfStockCancel", route: "/home" },
                    { tag: "go to settings", admin: true, item: "outOfStockSettings", route: "/setting" },
                    { tag: "a tap beside it", admin: false, item: "", route: "/home" },
                    { tag: "back", admin: true, item: "back", route: "/home" }]
        }
        function test_waysOut(data) {
            const before = Harness.cart()
            const dialog = open(data.admin)
            if (data.item === "")
                mouseClick(root, 5, 5)
            else if (data.item === "back")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(Find.shown(dialog.contentItem, data.item))
            tryVerify(() => host.topDialog === null)
            tryVerify(() => Harness.current() === data.route)
            compare(Harness.stack(), data.route === "/home" ? ["/home"] : ["/home", data.route])
            compare(Harness.cart(), before)
        }

        // The sales list's form stays when tapped beside; its own controls still close it.
        function test_keptForm() {
            const before = Harness.cart()
            Harness.showKept(false)
            tryVerify(() => host.topDialog !== null && host.topDialog.opened)
            const dialog = host.topDialog
            compare(dialog.closeOnTapOutside, false)
            mouseClick(root, 5, 5)
            verify(dialog.opened)
            compare(host.topDialog, dialog)
            mouseClick(Find.shown(dialog.contentItem, "outOfStockClose"))
            closed()
            compare(Harness.cart(), before)
        }

        // Pictures for the docs when POS_SHOT_DIR names a folder: desktop, tablet and phone sizes.
        function test_zpictures() {
            const folder = Harness.env("POS_SHOT_DIR")
            if (folder === "")
                skip("POS_SHOT_DIR not set")
            for (const size of [[1920, 1080], [1280, 800], [390, 844]]) {
                root.width = size[0]
                root.height = size[1]
                Device.setWindowSize(size[0], size[1])
                for (const admin of [true, false]) {
                    const dialog = open(admin)
                    waitForRendering(root)
                    const image = grabImage(root.Window.window.contentItem)
                    image.save(folder + "/order-out-of-stock-" + (admin ? "admin-" : "cashier-") + size[0] + "x" + size[1] + ".png")
                    dialog.close()
                    tryVerify(() => host.topDialog === null)
                }
            }
            root.width = 1280
            root.height = 800
            Device.setWindowSize(1280, 800)
        }
    }
}
