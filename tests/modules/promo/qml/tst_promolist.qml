import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// "/promo_discount_list_view": pages of ten as the list scrolls, the row's texts, the action pane
// by device, the edit, create and delete ways with their reloads, and the list step.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; PromoDiscountListView { anchors.fill: parent } }
    DialogHost { id: host }
    // The form controller's changes: it is reset as soon as the form's answer is back.
    SignalSpy { id: formChanges; signalName: "updated" }

    function promo(i, active) {
        return { id: "p" + (i < 10 ? "0" : "") + i, type: "special", name: "Promo " + i, description: "Desc " + i,
                 is_active: active !== false, valid_date: { start: "2024-03-01", end: "2024-04-15" } }
    }
    function promos(n) {
        const out = []
        for (let i = 1; i <= n; ++i)
            out.push(promo(i))
        return out
    }

    TestCase {
        name: "PromoList"
        when: windowShown

        function ctl() { return PromoScreens.controller() }
        function init() {
            host.clear()
            Device.setWindowSize(1280, 800)
        }
        function cleanup() { host.clear() }
        // The list of "special" over these promotions; its step closed unless asked for.
        function openList(rows, withStep) {
            verify(Harness.reset(rows))
            Harness.open("/promo_discount_list_view", { type: "special", title: "Special Discount" })
            ctl().isPromoDiscountListTourClosed = !withStep
            const page = createTemporaryObject(listPage, root)
            tryVerify(() => !ctl().isLoading && Harness.listQueries().length === 1, 10000)
            // The rows as a person sees them: the list is sized by its layout and builds its rows
            // at the next frames; until then a row has no width and a tap on it lands on nothing.
            if (rows.length > 0)
                tryVerify(() => { const row = rowNamed(page, rows[0].name); return row !== null && row.width > 0 }, 10000)
            waitForItemPolished(Find.named(page, "listRows"))
            return page
        }
        function rowNamed(page, name) { return Find.shown(page, "promoRow " + name) }

        function test_pagesOfTenAsTheListScrolls() {
            const page = openList(promos(25))
            compare(ctl().promoCount, 10)
            const rows = Find.named(page, "listRows")
            // Scrolled to the end, again while row heights settle as rows are built, until reached.
            function toEnd(reached) {
                tryVerify(() => {
                    if (reached())
                        return true
                    rows.contentY = rows.originY + rows.contentHeight - rows.height
                    return false
                }, 10000)
            }
            for (const expected of [20, 25]) {
                const before = ctl().promoCount
                toEnd(() => ctl().promoCount !== before || ctl().isLoadMore)
                tryCompare(ctl(), "promoCount", expected, 10000)
                compare(Harness.listQueries().length, expected === 20 ? 2 : 3)
            }
            toEnd(() => rows.atYEnd)
            wait(200) // time for a further page that must not be asked for
            compare(Harness.listQueries().length, 3)
            verify(Harness.listQueries()[0].indexOf("&type=special") > 0)
        }

        function test_rowTexts() {
            const page = openList([promo(1, true), promo(2, false)])
            const off = rowNamed(page, "Promo 2")
            verify(off)
            const badge = Find.named(off, "activeBadgeText")
            compare(badge.text, Harness.tr("not_active"))
            compare(Qt.colorEqual(badge.color, Theme.danger), true)
            compare(Find.named(rowNamed(page, "Promo 1"), "activeBadgeText").text, Harness.tr("active"))
            compare(Find.named(off, "promoValidity").text, "Berlaku dari \n1 Mar - 15 Apr 2024")
        }

        function test_emptyKind() {
            const page = openList([])
            verify(Find.shown(page, "emptyState"))
        }

        // The pane takes half of the row on phones and a quarter elsewhere.
        function test_actionPaneWidth_data() {
            return [{ tag: "phone", w: 390, h: 844, desktop: false, part: 0.5 },
                    { tag: "tablet", w: 1024, h: 768, desktop: false, part: 0.25 },
                    { tag: "desktop", w: 1280, h: 800, desktop: true, part: 0.25 }]
        }
        function test_actionPaneWidth(data) {
            Device.desktopSystem = data.desktop
            Device.setWindowSize(data.w, data.h)
            const page = openList(promos(2))
            const row = rowNamed(page, "Promo 1")
            mouseClick(Find.named(row, "moreButton"))
            const pane = Find.named(row, "actionPane")
            tryVerify(() => pane.visible && row.position === 1)
            compare(pane.width, row.width * data.part)
            Device.desktopSystem = false
        }

        // One flag for the list: B's first tap after A opened only clears it, the second opens B.
        function test_moreButtonsShareOneFlag() {
            const page = openList(promos(2))
            const a = rowNamed(page, "Promo 1")
            const b = rowNamed(page, "Promo 2")
            mouseClick(Find.named(a, "moreButton"))
            tryVerify(() => a.position === 1)
            mouseClick(Find.named(b, "moreButton"))
            wait(200)
            compare(b.position, 0)
            verify(!ctl().isSlidableOpen)
            mouseClick(Find.named(b, "moreButton"))
            tryVerify(() => b.position === 1)
        }

        function test_swipeOpensThePane() {
            const page = openList(promos(1))
            const row = rowNamed(page, "Promo 1")
            mouseDrag(row, row.width - 20, row.height / 2, -row.width / 2, 0)
            tryVerify(() => row.position === 1)
        }

        // A row opens its detail; edit and create open the form and reload only on its result.
        function test_rowOpensTheDetail() {
            const page = openList(promos(2))
            mouseClick(rowNamed(page, "Promo 2"))
            compare(Harness.current(), "/promo_discount_detail_view")
            compare(Harness.argument().id, "p02")
            compare(Harness.argument().type, "special")
            compare(Harness.argument().title, "Special Discount")
            verify(Harness.flag("isPromoDiscountListTourClosed"))
        }
        function test_formWays_data() {
            return [{ tag: "edit saved", edit: true, result: "updated", reads: 2 },
                    { tag: "edit backed out", edit: true, result: undefined, reads: 1 },
                    { tag: "create saved", edit: false, result: "created", reads: 2 },
                    { tag: "create backed out", edit: false, result: undefined, reads: 1 }]
        }
        function test_formWays(data) {
            const page = openList(promos(2))
            const row = rowNamed(page, "Promo 1")
            if (data.edit) {
                mouseClick(Find.named(row, "moreButton"))
                tryVerify(() => row.position === 1)
                mouseClick(Find.named(row, "action_edit"))
            } else {
                mouseClick(Find.named(page, "promoAddButton"))
            }
            compare(Harness.current(), "/promo_data_form_view")
            compare(Harness.argument().type, "special")
            formChanges.target = PromoScreens.formController()
            formChanges.clear()
            Harness.closeTop(data.result)
            // The form is reset as soon as its answer is back, and a read of the list (if any)
            // starts in that same turn; an edit closes the action pane only once that is over.
            tryVerify(() => formChanges.count > 0 && !ctl().isLoading && !ctl().isSlidableOpen, 10000)
            compare(Harness.listQueries().length, data.reads)
            verify(!ctl().isSlidableOpen)
        }

        // Delete asks first; while the deletion runs its button is busy and taps do nothing;
        // cancelling changes nothing.
        function test_deleteQuestion() {
            const page = openList(promos(2))
            const row = rowNamed(page, "Promo 1")
            mouseClick(Find.named(row, "moreButton"))
            tryVerify(() => row.position === 1)
            mouseClick(Find.named(row, "action_delete"))
            tryVerify(() => host.topDialog !== null)
            let dialog = host.topDialog
            compare(dialog.objectName, "promoDeleteDialog")
            const cancel = Find.named(dialog.contentItem, "alertCancel")
            verify(cancel, "cancel button")
            mouseClick(cancel)
            tryVerify(() => host.topDialog === null)
            compare(Harness.requests("DELETE", "/promos/p01"), 0)

            mouseClick(Find.named(row, "moreButton"))
            mouseClick(Find.named(row, "moreButton"))
            tryVerify(() => row.position === 1)
            mouseClick(Find.named(row, "action_delete"))
            tryVerify(() => host.topDialog !== null)
            dialog = host.topDialog
            Harness.fault("DELETE", "/promos/p01", 0, 400)
            mouseClick(Find.named(dialog.contentItem, "alertConfirm"))
            tryVerify(() => dialog.busy)
            mouseClick(Find.named(dialog.contentItem, "alertConfirm"))
            tryVerify(() => host.topDialog === null, 10000)
            compare(Harness.requests("DELETE", "/promos/p01"), 1)
            tryCompare(ctl(), "promoCount", 1, 3000)
        }

        // The list step on the add button: "Tutup" stores its flag; "Buat Data Sekarang" and the
        // marked button open the form, the button also refreshing the form's flags.
        function test_listStep_data() {
            return [{ tag: "Tutup", item: "tourSecondaryButton", form: false, formFlag: false },
                    { tag: "Buat Data Sekarang", item: "tourButton", form: true, formFlag: false },
                    { tag: "marked button", item: "promoListTourTarget", form: true, formFlag: true },
                    { tag: "mask", item: "tourMask", form: false, formFlag: false }]
        }
        function test_listStep(data) {
            const page = openList(promos(1), true)
            Harness.setFlag("isPromoDataFormTourClosed", true)
            tryVerify(() => page.tour.opened)
            compare(page.tour.target, Find.named(page, "promoAddButton"))
            const target = Find.named(page.tour.contentItem, data.item)
            verify(target, data.item)
            if (data.item === "tourMask")
                mouseClick(target, 4, 4)
            else
                mouseClick(target)
            tryVerify(() => !page.tour.opened)
            compare(Harness.current(), data.form ? "/promo_data_form_view" : "/promo_discount_list_view")
            compare(Harness.hasFlag("isPromoDiscountListTourClosed"), data.item !== "tourMask")
            compare(ctl().isPromoDataFormTourClosed, data.formFlag)
            if (data.form)
                compare(ctl().promoDiscountTourOrder, 98)
        }
    }
}
