import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"

// "/payment" away from desktop systems: no type is chosen at start, the details stand above the
// total, the phone's bar and struck total, the tablet's margins; the lines show on both.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: page; PaymentView { anchors.fill: parent } }
    DialogHost { id: dialogs }
    CheckoutData { id: pm }

    TestCase {
        name: "CheckoutLayouts"
        when: windowShown

        function cleanup() { dialogs.clear(); Harness.device("desktop") }

        function openScreen(kind, amount) {
            Harness.device(kind)
            root.width = kind === "phone" ? 390 : 1280
            root.height = kind === "phone" ? 844 : 800
            verify(Harness.reset([pm.cash, pm.bca, pm.qr], amount))
            Harness.open()
            const view = createTemporaryObject(page, root)
            tryVerify(() => view.isStarted, 10000)
            Harness.advance(250)
            Harness.advance(800)
            tryCompare(view.controller, "total", amount, 3000)
            return view
        }

        function test_layouts_data() {
            return [{ tag: "phone", kind: "phone", margin: 0, bar: 52 },
                    { tag: "tablet", kind: "tablet", margin: 217, bar: 64 }]
        }
        function test_layouts(data) {
            const view = openScreen(data.kind, 100000)
            // Laid out at the next polish.
            tryCompare(Find.named(view, "paymentBottomBar"), "height", data.bar, 10000)
            tryCompare(Find.named(view, "paymentColumn"), "x", data.margin, 10000)
            compare(view.openPanelType, "")
            compare(Find.named(view, "payButton").text, Harness.tr("pay_now"))

            // A note makes details: they open above the total.
            view.controller.changeValueInput("Pedas", "note")
            verify(Find.shown(view, "summaryArrow"))
            mouseClick(Find.named(view, "summaryHeader"))
            verify(view.controller.isExpanded)
            const details = Find.named(view, "summaryDetails")
            tryVerify(() => details.height > 0 && details.progress === 1, 10000)
            verify(details.mapToItem(view, 0, 0).y < Find.named(view, "summaryHeader").mapToItem(view, 0, 0).y)
            compare(Find.named(view, "noteRow").value, "Pedas")

            // The lines the editors write show in the open type's panel.
            view.chooseType("edc")
            tryVerify(() => dialogs.topDialog !== null)
            dialogs.topDialog.close()
            view.controller.handleAddEdcMethod(pm.bca, "77", 40000, ({}))
            tryVerify(() => Find.shown(view, "selectedMethodTile") !== null, 10000)
            compare(Find.shown(view, "tileName").text, "EDC - BCA")
        }

        // On a phone the struck total before the final discount stands on a line of its own.
        function test_struckTotalOnAPhone_data() {
            return [{ tag: "phone", kind: "phone", above: true }, { tag: "tablet", kind: "tablet", above: false }]
        }
        function test_struckTotalOnAPhone(data) {
            const view = openScreen(data.kind, 200000)
            view.controller.changeValueInput("10", "discount")
            tryVerify(() => view.controller.totalWithoutFinalDiscount !== view.controller.total)
            compare(Find.named(view, "struckTotalAbove").visible, data.above)
            compare(Find.named(view, "struckTotal").visible, !data.above)
        }

        // The system's back request: refused on desktop systems; on a phone the cart stays and the
        // screen closes once.
        function test_systemBack_data() {
            return [{ tag: "desktop", kind: "desktop", closed: 0 }, { tag: "phone", kind: "phone", closed: 1 }]
        }
        function test_systemBack(data) {
            const view = openScreen(data.kind, 100000)
            const depth = Harness.depth()
            view.forceActiveFocus()
            keyClick(Qt.Key_Back)
            // The phone leaves through the reset; the desktop refuses at the key.
            tryVerify(() => Harness.depth() === depth - data.closed, 10000)
            compare(view.orders.items.length, 1)
            view.destroy()
        }

        // A held order of 200,000 with 50,000 paid down: 200,000 struck through before 150,000, and
        // the down payment among the details (they exist for it alone).
        function test_downPaymentSummary() {
            Harness.device("tablet")
            verify(Harness.reset([pm.cash], 200000))
            Harness.holdOrderWithDownPayment(50000)
            Harness.open()
            const view = createTemporaryObject(page, root)
            tryVerify(() => view.isStarted, 10000)
            Harness.advance(250)
            Harness.advance(800)
            tryCompare(view.controller, "total", 150000, 3000)
            compare(Find.named(view, "struckTotal").text, view.money(200000) + " ")
            verify(Find.named(view, "struckTotal").visible)
            compare(Find.named(view, "totalAmount").text, view.money(150000))
            verify(Find.named(view, "summaryArrow").visible)
            mouseClick(Find.named(view, "summaryHeader"))
            verify(view.controller.isExpanded)
            const row = Find.named(view, "downPaymentRow")
            tryVerify(() => row.visible && Find.named(view, "summaryDetails").progress === 1, 10000)
            compare(row.label, Harness.tr("down_payment") + " (-)")
            compare(row.value, view.money(50000))
        }

        // Nothing typed, no tax, no down payment: no arrow, and a tap on the header changes nothing.
        function test_noDetails() {
            const view = openScreen("tablet", 100000)
            verify(!Find.named(view, "summaryArrow").visible)
            mouseClick(Find.named(view, "summaryHeader"))
            verify(!view.controller.isExpanded)
        }
    }
}
