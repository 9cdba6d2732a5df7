import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "SummaryLines.js" as Lines
import "../../promo/qml" as Shared

// Not a test (it skips without SUMMARY_PICTURES, and no ctest runs it): draws the order summary at
// one size into the folder SUMMARY_PICTURES names: the desktop payment card, the tablet column with
// its header, the chooser and the name dialog, the phone page and the delete question. At each size:
//   QT_QPA_PLATFORM=offscreen SUMMARY_PICTURES=DIR SUMMARY_PICTURE_WIDTH=1280 SUMMARY_PICTURE_HEIGHT=800 \
//       build/tests/modules/order/tst_summaryscreens -input tests/modules/order/qml/tst_summarypictures.qml
Item {
    id: root
    width: Number(Harness.env("SUMMARY_PICTURE_WIDTH") || 1280)
    height: Number(Harness.env("SUMMARY_PICTURE_HEIGHT") || 800)
    readonly property string folder: Harness.env("SUMMARY_PICTURES")
    readonly property string size: root.width + "x" + root.height
    readonly property string device: root.width >= 1920 ? "desktop" : root.width > root.height ? "tablet" : "phone"

    Rectangle { anchors.fill: parent; color: Theme.canvas }
    Shared.DialogHost { id: host }

    Component {
        id: desktopCard
        Item {
            anchors.fill: parent
            SummaryPayment { x: parent.width - width - 24; y: 24; width: parent.width * 0.3 }
        }
    }
    Component {
        id: tabletColumn
        Item {
            anchors.fill: parent
            property alias summary: summary
            SummaryOrder {
                id: summary
                x: parent.width * 0.6
                width: parent.width * 0.4
                height: parent.height
                showHeader: true
            }
        }
    }
    Component { id: phonePage; SummaryOrderPortrait { anchors.fill: parent } }

    TestCase {
        name: "SummaryPictures"
        when: windowShown

        function shot(name) {
            wait(900)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + "-" + root.size + ".png")
        }
        function fill() {
            Harness.setLines([
                Lines.line(1, null, "coffee", 2, 15000, { "discount": { "type": "rate", "rate": 12.5, "amount": 3750 } }),
                Lines.line(2, 1, "sugar", 2, 1000), Lines.line(3, 1, "milk", 1, 4000),
                Lines.line(4, null, "tea", 1, 8000),
                Lines.line(5, null, "cookie", 1, 0, { "isReward": true, "promoName": "Gratis Kue" })])
            Harness.setFigures({ "total": 49672.5, "subTotal": 41250, "totalTax": 4125, "serviceChargeRate": 10,
                                 "serviceCharge": 4125, "openOrderCount": 120 })
        }
        function test_pictures() {
            if (root.folder === "")
                skip("SUMMARY_PICTURES not set")
            Harness.reset()
            Harness.setDevice(root.device)
            Device.setWindowSize(root.width, root.height)
            Harness.setRestaurant(true)
            Harness.setOrderTypes(["dine_in", "take_away", "free_table", "reservation"])
            Harness.chooseCustomer("Budi Santoso")
            if (root.device === "desktop") {
                const card = createTemporaryObject(desktopCard, root)
                fill()
                shot("summary-payment")
                Harness.setLines([])
                Harness.setFigures({ "total": 0, "subTotal": 0, "totalTax": 0 })
                shot("summary-payment-empty")
                return
            }
            const host2 = createTemporaryObject(root.device === "tablet" ? tabletColumn : phonePage, root)
            const summary = host2.summary
            Harness.setFigures({ "openOrderCount": 120 })
            shot("summary-empty")
            fill()
            Harness.setOrder("take_away", "Take Away")
            shot("summary")
            summary.deleteDialog.open()
            shot("summary-delete-all")
            summary.deleteDialog.close()
            if (root.device === "tablet") {
                summary.modalChooseOrderType()
                shot("summary-order-types")
                host.clear()
            }
            summary.panel.openOrderName()
            shot("summary-order-name")
            host.clear()
        }
    }
}
