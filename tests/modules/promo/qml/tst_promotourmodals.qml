import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// The tour's start and finish sheets: their widths by orientation, what each way out stores and
// opens, and the finish countdown on a manual clock.
Item {
    id: root
    width: 1280
    height: 800

    DialogHost { id: host }
    // A switch that a tap flips, put where the finish sheet's button is (as the checkout's
    // automatic-print box can be under it).
    Component {
        id: switchComponent
        Rectangle {
            id: box
            property bool ticked: true
            width: 60
            height: 60
            MouseArea { anchors.fill: parent; onClicked: box.ticked = !box.ticked }
        }
    }

    TestCase {
        name: "PromoTourModals"
        when: windowShown

        function ctl() { return PromoScreens.controller() }
        function init() {
            host.clear()
            verify(Harness.reset([]))
            Harness.open("/home", null)
        }
        function cleanup() {
            host.clear()
            // What a sheet left to run on the manual clock (its tap guard) runs out.
            Harness.advance(1000)
            Harness.manualClock(false)
            root.width = 1280
            root.height = 800
            Device.setWindowSize(1280, 800)
        }
        function size(landscape) {
            root.width = landscape ? 1280 : 390
            root.height = landscape ? 800 : 844
            Device.setWindowSize(root.width, root.height)
        }
        function startSheet() {
            ctl().handleModalStartPromoTour()
            tryVerify(() => host.topDialog !== null)
            return host.topDialog
        }

        function test_startSheetLayout_data() {
            return [{ tag: "landscape", landscape: true, width: 576 }, { tag: "portrait", landscape: false, width: 340 }]
        }
        function test_startSheetLayout(data) {
            size(data.landscape)
            const sheet = startSheet()
            const card = Find.named(sheet.contentItem, "startTourCard")
            compare(card.width, data.width)
            const close = Find.named(card, "startTourClose")
            const start = Find.named(card, "startTourStart")
            // Side by side when wider than tall, one above the other otherwise.
            compare(close.y === start.y, data.landscape)
            const picture = Find.named(card, "startTourPicture")
            compare(picture.status, Image.Ready)
        }

        // "Tutup" (or the close icon) closes the sheet for good; "Mulai Tour" also opens the kinds
        // screen; back closes it this time only.
        function test_startSheetWays_data() {
            return [{ tag: "Tutup", item: "startTourClose", stored: true, route: "/home" },
                    { tag: "close icon", item: "startTourCloseIcon", stored: true, route: "/home" },
                    { tag: "Mulai Tour", item: "startTourStart", stored: true, route: "/promo_data" },
                    { tag: "back", item: "", stored: false, route: "/home" }]
        }
        function test_startSheetWays(data) {
            Harness.setFlag("isPromoDataListTourClosed", true)
            const sheet = startSheet()
            if (data.item === "") {
                keyClick(Qt.Key_Escape)
            } else {
                const target = Find.named(sheet.contentItem, data.item)
                verify(target, data.item)
                mouseClick(target)
            }
            tryVerify(() => host.topDialog === null)
            tryVerify(() => Harness.current() === data.route)
            compare(Harness.hasFlag("isModalStartPromoClosed"), data.stored)
            compare(ctl().isPromoDataListTourClosed, data.stored)
        }

        function test_finishSheetWidth_data() {
            return [{ tag: "landscape", landscape: true, width: 400 }, { tag: "portrait", landscape: false, width: 300 }]
        }
        function test_finishSheetWidth(data) {
            size(data.landscape)
            ctl().handleModalFinishPromoTour()
            tryVerify(() => host.topDialog !== null)
            compare(host.topDialog.width, data.width)
        }

        // 5 … 0 a second apart, closed at the sixth tick; the next sheet closes at its first.
        function test_finishCountdown() {
            Harness.manualClock(true)
            ctl().handleModalFinishPromoTour()
            tryVerify(() => host.topDialog !== null)
            const sheet = host.topDialog
            const label = () => sheet.buttonText
            const shown = [label()]
            for (let i = 0; i < 5; ++i) {
                Harness.advance(1000)
                shown.push(label())
            }
            compare(shown, ["Tutup (5)", "Tutup (4)", "Tutup (3)", "Tutup (2)", "Tutup (1)", "Tutup (0)"])
            verify(host.topDialog === sheet)
            Harness.advance(1000)
            tryVerify(() => host.topDialog === null)
            compare(Harness.stack(), ["/home"])

            ctl().handleModalFinishPromoTour()
            tryVerify(() => host.topDialog !== null)
            Harness.advance(1000)
            tryVerify(() => host.topDialog === null)
        }

        // The sheet goes by its countdown as the cashier taps its button: neither the press held
        // through the close nor the tap that lands just after it reaches what was beneath.
        function test_finishSheetClosingByItselfSwallowsTheTap() {
            Harness.manualClock(true)
            ctl().handleModalFinishPromoTour()
            tryVerify(() => host.topDialog !== null)
            const sheet = host.topDialog
            const button = Find.named(sheet.contentItem, "tourButton")
            tryVerify(() => button.width > 0 && sheet.opened)
            const at = button.mapToItem(root, button.width / 2, button.height / 2)
            const beneath = createTemporaryObject(switchComponent, root, { x: at.x - 30, y: at.y - 30 })
            Harness.advance(5000)
            compare(sheet.buttonText, "Tutup (0)")
            mousePress(root, at.x, at.y)
            Harness.advance(1000)
            tryVerify(() => host.topDialog === null)
            mouseRelease(root, at.x, at.y)
            mouseClick(root, at.x, at.y)
            verify(beneath.ticked)
            // A moment later nothing covers the window any more.
            Harness.advance(sheet.tapGuardMs)
            verify(!sheet.tapGuard.visible)
        }

        // The button closes it at once; no tick is left to count on.
        function test_finishButtonStopsTheCountdown() {
            Harness.manualClock(true)
            ctl().handleModalFinishPromoTour()
            tryVerify(() => host.topDialog !== null)
            Harness.advance(2000)
            mouseClick(Find.named(host.topDialog.contentItem, "tourButton"))
            tryVerify(() => host.topDialog === null)
            Harness.advance(10000)
            compare(ctl().countdown, 3)
        }
    }
}
