import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// "/promo_data": the four kinds (two live, two "Coming Soon"), and the kinds step on the "special"
// row with its two buttons, the marked row and the mask.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: kindsPage; PromoDataView { anchors.fill: parent } }

    TestCase {
        name: "PromoKinds"
        when: windowShown

        function ctl() { return PromoScreens.controller() }
        function init() {
            verify(Harness.reset([]))
            Device.setWindowSize(1280, 800)
        }
        function openKinds(stepClosed) {
            Harness.open("/promo_data", null)
            ctl().isPromoDataListTourClosed = stepClosed
            const page = createTemporaryObject(kindsPage, root)
            // A tap needs the rows placed by their column; the step, when not closed, opens on the
            // first row a moment after the page is built.
            waitForItemPolished(Find.named(page, "promoKind0").parent)
            if (stepClosed)
                wait(20) // nothing would open: time only for the checks that the step stays away
            else
                tryVerify(() => page.tour.opened)
            return page
        }

        function test_rows() {
            const page = openKinds(true)
            const expected = ["special_discount", "discount_by_qty", "discount_by_amount", "discount_by_product"]
            for (let i = 0; i < 4; ++i) {
                const row = Find.named(page, "promoKind" + i)
                verify(row)
                verify(Find.named(row, "comingSoon").visible === (i >= 2), "badge of row " + i)
            }
            // The tour's step order is set as the list is built.
            compare(ctl().promoTourOrder, 1)
            // "Coming Soon" rows ignore taps.
            for (const i of [2, 3]) {
                mouseClick(Find.named(page, "promoKind" + i))
                compare(Harness.stack(), ["/promo_data"])
            }
            mouseClick(Find.named(page, "promoKind1"))
            compare(Harness.current(), "/promo_discount_list_view")
            compare(Harness.argument().type, "by_quantity")
            compare(Harness.argument().title, Harness.tr("discount_by_qty"))
        }

        function test_stepStartsWhileNotClosed_data() {
            return [{ tag: "not closed", closed: false }, { tag: "closed", closed: true }]
        }
        function test_stepStartsWhileNotClosed(data) {
            const page = openKinds(data.closed)
            compare(page.tour.opened, !data.closed)
            if (!data.closed)
                compare(page.tour.target, Find.named(page, "promoKind0"))
        }

        // "Tutup" stores the step's flag and stays; "Buka Menu" stores it and opens the "special"
        // list; the marked row opens it storing nothing; the mask only ends the step.
        function test_stepWays_data() {
            return [
                { tag: "Tutup", item: "tourSecondaryButton", stored: true, route: "/promo_data" },
                { tag: "Buka Menu", item: "tourButton", stored: true, route: "/promo_discount_list_view" },
                { tag: "marked row", item: "promoKindsTourTarget", stored: false, route: "/promo_discount_list_view" },
                { tag: "mask", item: "tourMask", stored: false, route: "/promo_data" }
            ]
        }
        function test_stepWays(data) {
            const page = openKinds(false)
            verify(page.tour.opened)
            const target = Find.named(page.tour.contentItem, data.item)
            verify(target, data.item)
            if (data.item === "tourMask")
                mouseClick(target, target.width - 4, target.height - 4)
            else
                mouseClick(target)
            tryVerify(() => !page.tour.opened)
            compare(Harness.current(), data.route)
            compare(Harness.flag("isPromoDataListTourClosed"), data.stored)
            compare(Harness.hasFlag("isPromoDataListTourClosed"), data.stored)
            if (data.route !== "/promo_data") {
                compare(Harness.argument().type, "special")
                compare(Harness.argument().title, Harness.tr("special_discount"))
                compare(ctl().promoTourOrder, 99)
                compare(ctl().promoDiscountTourOrder, 1)
            }
        }
    }
}
