import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"

// Not a test: draws the checkout with a card-terminal line short of the total and the receivable
// switched on, and the card-terminal dialog, into the folder given as CHECKOUT_PICTURES
// (tools/qmlshot/checkout-pictures.sh runs it at each size).
Item {
    id: root
    width: Number(Harness.env("CHECKOUT_PICTURE_WIDTH") || 1920)
    height: Number(Harness.env("CHECKOUT_PICTURE_HEIGHT") || 1080)

    readonly property string folder: Harness.env("CHECKOUT_PICTURES")
    readonly property string kind: root.width >= 1920 ? "desktop" : (root.width >= 1000 ? "tablet" : "phone")

    Component { id: page; PaymentView { anchors.fill: parent } }
    DialogHost { id: dialogs }
    CheckoutData { id: pm }

    TestCase {
        name: "CheckoutPictures"
        when: windowShown

        function shot(name) {
            wait(500)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + "-" + root.width + "x" + root.height + ".png")
        }
        function test_pictures() {
            Harness.device(root.kind)
            verify(Harness.reset([pm.cash, pm.bca, pm.mandiri, pm.qr], 150000, true))
            Harness.open()
            const view = createTemporaryObject(page, root)
            tryVerify(() => view.isStarted, 10000)
            Harness.advance(250)
            Harness.advance(800)
            tryCompare(view.controller, "total", 150000, 3000)
            view.controller.focusedField = ""

            // The card-terminal dialog as Enter opens it, with a terminal chosen.
            view.chooseType("edc")
            tryVerify(() => dialogs.topDialog !== null)
            dialogs.topDialog.chosenMethod = view.controller.typeMethods[0]
            shot("checkout-edc-dialog")
            dialogs.topDialog.close()
            tryVerify(() => dialogs.topDialog === null)

            // A card-terminal line of 100,000 on 150,000: the shortfall, saved as a receivable.
            view.controller.handleAddEdcMethod(view.controller.typeMethods[0], "4411", 100000, ({}))
            view.controller.changeValueInput("Tanpa sambal", "note")
            view.controller.onChangeReceivableTransaction(true)
            view.controller.onSetExpand(true)
            shot("checkout")
        }
    }
}
