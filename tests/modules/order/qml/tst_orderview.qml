import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// "/order": the layout by proportions and system, F12 and its gate, leaving for home with the cart
// kept, and the customer sheet: its opening and the search that runs once for a burst of keys.
Item {
    id: root
    width: 1920
    height: 1080

    Component { id: viewComponent; OrderView { anchors.fill: parent } }

    TestCase {
        name: "OrderView"
        when: windowShown

        function openView(kind, w, h, rights, admin) {
            Harness.device(kind, w, h)
            root.width = w
            root.height = h
            Harness.reset(rights || {}, admin === true)
            return createTemporaryObject(viewComponent, root)
        }

        function test_layoutByProportions_data() {
            return [
                { tag: "desktop", kind: "desktop", w: 1920, h: 1080, shown: "promoColumn" },
                { tag: "tablet", kind: "tablet", w: 1280, h: 800, shown: "tabletSummary" },
                { tag: "square", kind: "tablet", w: 800, h: 800, shown: "portraitOrderRegion" },
                { tag: "tablet upright", kind: "tablet", w: 800, h: 1280, shown: "portraitOrderRegion" },
                { tag: "phone", kind: "phone", w: 390, h: 844, shown: "portraitOrderRegion" },
            ]
        }
        function test_layoutByProportions(data) {
            const view = openView(data.kind, data.w, data.h)
            tryVerify(() => Find.shown(view, data.shown) !== null, 10000)
            const landscape = Find.named(view, "landscapeOrder")
            compare(landscape !== null, data.shown !== "portraitOrderRegion")
        }

        // The promotion catalogue's header in the desktop column: the title and "F10 Lihat Semua"
        // never lie over each other, and both stay inside the column.
        function test_catalogueHeaderFits_data() {
            return [
                { tag: "1280 x 800", w: 1280, h: 800 },
                { tag: "1366 x 768", w: 1366, h: 768 },
                { tag: "1920 x 1080", w: 1920, h: 1080 },
            ]
        }
        function test_catalogueHeaderFits(data) {
            const view = openView("desktop", data.w, data.h)
            let header = null
            tryVerify(() => (header = Find.shown(view, "promoCatalogHeader")) !== null, 10000)
            waitForRendering(header)
            const title = Find.named(header, "promoCatalogTitle")
            const link = Find.named(header, "promoCatalogSeeAll")
            // What is drawn: a text may be wider than the room it was given.
            const drawn = (item) => item.mapToItem(header, 0, 0, Math.max(item.width, item.contentWidth || 0), item.height)
            const t = drawn(title)
            const l = drawn(link)
            const apart = t.x + t.width <= l.x || l.y >= t.y + t.height
            verify(apart, "title " + JSON.stringify(t) + " under link " + JSON.stringify(l))
            for (const r of [t, l]) {
                verify(r.x >= 0 && r.x + r.width <= header.width, "outside the column: " + JSON.stringify(r))
                verify(r.y >= 0 && r.y + r.height <= header.height, "outside the band: " + JSON.stringify(r))
            }
        }

        // The order summary's list is built only where it is shown: hidden on the desktop it would
        // follow every cart change.
        function test_summaryBuiltWhereShown_data() {
            return [
                { tag: "desktop", kind: "desktop", w: 1920, h: 1080, built: false },
                { tag: "tablet", kind: "tablet", w: 1280, h: 800, built: true },
            ]
        }
        function test_summaryBuiltWhereShown(data) {
            const view = openView(data.kind, data.w, data.h)
            tryVerify(() => Find.named(view, "landscapeOrder") !== null, 10000)
            tryVerify(() => Find.shown(view, data.built ? "tabletSummary" : "promoColumn") !== null, 10000)
            compare(Find.named(view, "tabletSummary") !== null, data.built)
            compare(Find.named(view, "summaryList") !== null, data.built)
        }

        function test_f12Gate_data() {
            return [
                { tag: "no right, no flag", rights: {}, flag: false, allowed: false },
                { tag: "daily-sales right", rights: { "dashboards.sales.daily_sales": true }, flag: false, allowed: true },
                { tag: "administrator flag", rights: {}, flag: true, allowed: true },
            ]
        }
        function test_f12Gate(data) {
            const view = openView("desktop", 1920, 1080, data.rights)
            Harness.setCartAdmin(data.flag)
            wait(0)
            view.cancelPressed()
            const dialog = view.cancelDialog
            compare(dialog.opened, data.allowed)
            compare(Snackbar.bottom.text, data.allowed ? undefined : "Anda tidak punya akses")
            dialog.close()
        }

        function test_stayKeepsLeaveGoesHomeWithTheCart() {
            const view = openView("desktop", 1920, 1080, { "dashboards.sales.daily_sales": true })
            Harness.addLine()
            view.cancelPressed()
            const dialog = view.cancelDialog
            dialog.cancel()
            compare(Harness.stack(), ["/order"])
            view.cancelPressed()
            dialog.confirm()
            compare(Harness.stack(), ["/home"])
            compare(Harness.cartLines(), 1)
        }

        function test_customerSearchRunsOnceForABurst() {
            const view = openView("tablet", 1280, 800)
            const before = Harness.contactReloads()
            view._handleSearch("a")
            Harness.advance(200)
            view._handleSearch("ab")
            Harness.advance(200)
            view._handleSearch("abc")
            Harness.advance(499)
            compare(Harness.contactReloads(), before)
            Harness.advance(1)
            compare(Harness.contactReloads(), before + 1)
        }

        // The sheet opens with the highlight on the first row and navigation off, whatever the last
        // opening left; the create button follows the stored role on desktops only, where the
        // search field takes the keys as the sheet opens (no wait: keys typed at once search).
        function test_customerSheetOpening_data() {
            return [
                { tag: "desktop cashier", kind: "desktop", w: 1920, h: 1080, admin: false, create: false, focus: true },
                { tag: "desktop administrator", kind: "desktop", w: 1920, h: 1080, admin: true, create: true, focus: true },
                { tag: "tablet cashier", kind: "tablet", w: 1280, h: 800, admin: false, create: true, focus: false },
            ]
        }
        function test_customerSheetOpening(data) {
            const view = openView(data.kind, data.w, data.h, {}, data.admin)
            const contacts = ContactScreens.contacts()
            contacts.highlightNextItem(5)
            contacts.highlightNextItem(5)
            contacts.setHighlight(true)
            compare(contacts.highlightIndex, 2)
            view._openCustomerTypeSheet()
            const sheet = view.customerSheet
            tryVerify(() => sheet.opened)
            compare(contacts.highlightIndex, 0)
            compare(contacts.isHighlight, false)
            compare(sheet.showCreateButton, data.create)
            const field = sheet.list.searchFocusController.field
            compare(field.activeFocus, data.focus)
            Harness.advance(800)
            compare(field.activeFocus, data.focus)
            sheet.close()
        }

        // On iOS one drag step of more than 20 to the right goes back; slower drags and other
        // systems do not.
        function test_iosSwipeBack_data() {
            return [
                { tag: "ios, a 30 step", os: "ios", step: 30, back: true },
                { tag: "ios, steps of 10", os: "ios", step: 10, back: false },
                { tag: "android, a 30 step", os: "android", step: 30, back: false },
            ]
        }
        function test_iosSwipeBack(data) {
            Harness.phoneOs(data.os)
            root.width = 390
            root.height = 844
            Harness.reset({}, false)
            Harness.openFromList()
            const view = createTemporaryObject(viewComponent, root)
            tryVerify(() => Find.shown(view, "portraitOrderRegion") !== null, 10000)
            compare(Harness.stack(), ["/home", "/order"])
            mousePress(view, 20, 600)
            let x = 20
            for (let i = 0; i < 6; ++i) {
                x += data.step
                mouseMove(view, x, 600)
            }
            mouseRelease(view, x, 600)
            compare(Harness.stack(), data.back ? ["/home"] : ["/home", "/order"])
        }
    }
}
