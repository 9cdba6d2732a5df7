import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find

// Not a test: draws both success dialogs (change and receivable) and the QRIS and virtual-account
// pages into the folder given as CHECKOUT_PICTURES (tools/qmlshot/checkout-success-pictures.sh).
Item {
    id: root
    width: Number(Harness.env("CHECKOUT_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("CHECKOUT_PICTURE_HEIGHT") || 844)
    readonly property string folder: Harness.env("CHECKOUT_PICTURES")

    Rectangle { anchors.fill: parent; color: Theme.canvas }
    Component { id: landscape; ModalTransactionSuccessLandscape {} }
    Component { id: portrait; ModalSuccessPortrait {} }
    Component { id: pageComponent; QrisPayment { anchors.fill: parent } }

    function sale(type, term) {
        return { id: "q1", number: "INV/2026/03/0042", total_amount: 100000, payment_status: "unpaid",
                 payments: [{ amount_origin: 100000, payment_method: {
                     type: type, name: type, expired: "2026-03-05T11:05:09Z",
                     account_number: type === "qris"
                         ? "00020101021226670016COM.NELTO.WWW0118936005030000089824ID5910Kedai Nelto6007Jakarta6304A1B2"
                         : "8808123456789",
                     digital_payment: { provider: { transaction_term: term } } } }] }
    }

    TestCase {
        name: "CheckoutSuccessPictures"
        when: windowShown

        function shot(name) {
            wait(300)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + ".png")
        }
        function dialogShot(component, properties, name) {
            const dialog = createTemporaryObject(component, root, properties)
            dialog.open()
            tryCompare(dialog, "opened", true)
            shot(name)
            dialog.close()
        }
        function test_pictures() {
            const landscapeSize = root.width > root.height
            Device.desktopSystem = root.width >= 1280
            Device.setWindowSize(root.width, root.height)
            Harness.manualClock(true)
            Harness.setNow("2026-03-05T10:00:00Z")
            verify(Harness.reset())
            const size = root.width + "x" + root.height
            const sale = { id: "s1", number: "INV-0042" }
            if (landscapeSize) {
                dialogShot(landscape, { totalPaid: 42000, shownAmount: 8000, sale: sale, hasLabelPrinter: true },
                           "success-landscape-change-" + size)
                dialogShot(landscape, { totalPaid: 30000, shownAmount: 12000, isReceivableSale: true, sale: sale },
                           "success-landscape-receivable-" + size)
            } else {
                dialogShot(portrait, { totalPaid: 42000, shownAmount: 8000, sale: sale }, "success-portrait-change-" + size)
                dialogShot(portrait, { totalPaid: 30000, shownAmount: -12000, isReceivableSale: true, sale: sale },
                           "success-portrait-receivable-" + size)
                Harness.setQrisSale(root.sale("qris", { qris: { charge_rate: 0.7 } }))
                let page = createTemporaryObject(pageComponent, root)
                shot("qris-payment-" + size)
                page.destroy()
                Harness.setQrisSale(root.sale("virtual_account", { virtual_account: { charge_amount: 4000 } }))
                page = createTemporaryObject(pageComponent, root)
                Find.named(page, "totalRow").open = true
                shot("virtual-account-payment-" + size)
                page.destroy()
            }
            Harness.manualClock(false)
        }
    }
}
