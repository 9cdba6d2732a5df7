import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// The promotion form screen on the real form controller: the title, the date and hour pickers
// with their bounds, the chips, Save, and the form's tour with its scrolls and stored flags.
Item {
    id: root
    width: 390
    height: 560

    readonly property var storedPromo: ({
        id: "p1", type: "special", name: "Promo A", code: "PROMOCODE001", description: "Untuk semua", is_active: true,
        valid_date: { start: "2024-03-01", end: "2024-04-15" }, valid_time: { start: "08:00:00", end: "17:00:00" },
        valid_day: { monday: true }, quota: { allocation: 10, reset: { day_cycle: 30 } },
        restricted_departments: [{ id: "o1" }], discount: { type: "rate", rate: 12.5 }, reward: { type: "discount" } })
    readonly property var outlets: [{ id: "o1", name: "Pusat" }, { id: "o2", name: "Cabang Timur" },
                                    { id: "o3", name: "Cabang Barat" }, { id: "o4", name: "Gudang" }]

    Component { id: formPage; PromoDataFormView { anchors.fill: parent } }
    // What the list copies into the screens' controller from the stored flags before it opens the form.
    function copyFlags(keys) {
        const c = PromoScreens.controller()
        for (const key of keys)
            c[key] = true
    }
    DialogHost { id: dialogs }

    TestCase {
        name: "PromoFormScreen"
        when: windowShown

        function form() { return PromoScreens.formController() }
        function open(kind, title) {
            dialogs.clear()
            verify(Harness.reset(root.outlets))
            Harness.open(kind, title || "Special Discount")
            const page = createTemporaryObject(formPage, root)
            verify(page)
            tryVerify(() => page.views !== null && Find.shown(page, "nameField") !== null)
            return page
        }
        // A form whose tour was closed before, so no step covers the fields.
        function openQuiet(kind) {
            verify(Harness.reset(root.outlets))
            root.copyFlags(["isPromoDataFormTourClosed", "isPromoTermAndCondTourClosed"])
            Harness.open(kind, "Special Discount")
            const page = createTemporaryObject(formPage, root)
            tryVerify(() => page.views !== null && Find.shown(page, "nameField") !== null)
            wait(20)
            verify(!page.tour.overlay.opened)
            return page
        }
        function field(page, name) { return Find.shown(page, name) }
        function tapField(page, name) {
            const f = field(page, name)
            page.views.scroller.contentY = Math.max(0, Math.min(f.mapToItem(page.views.scroller.contentItem, 0, 0).y - 40,
                                                                page.views.scroller.contentHeight - page.views.scroller.height))
            waitForRendering(page)
            mouseClick(f.field)
        }
        function sameDay(a, b) {
            return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
        }

        // The route's page and the bundle sheet load from the module's resources.
        function test_pagesLoad_data() {
            return [{ tag: "form", file: "PromoDataFormView.qml" }, { tag: "bundle sheet", file: "BundleSheet.qml" }]
        }
        function test_pagesLoad(data) {
            const component = Qt.createComponent("qrc:/qt/qml/NeltoPos/Promo/" + data.file)
            compare(component.status, Component.Ready, component.errorString())
        }

        // A new promotion: "Tambah" and the kind's title, an empty name, the active switch on,
        // the discount type "%".
        function test_newPromotion() {
            const page = openQuiet("special")
            compare(Find.named(page, "promoFormAppBar").title, "Tambah Special Discount")
            compare(field(page, "nameField").text, "")
            verify(Find.shown(page, "activeSwitch").checked)
            compare(Find.shown(page, "discountTypeDropdown").value, "rate")
            verify(Find.shown(page, "promoFormLoading") === null)
        }

        // An edited promotion: "Edit" and the kind's title at once, only a progress indicator
        // until it is loaded, then its fields.
        function test_editedPromotion() {
            verify(Harness.reset(root.outlets, [root.storedPromo]))
            root.copyFlags(["isPromoDataFormTourClosed"])
            Harness.holdNext("GET", 300)
            form().startInitEditForm("p1")
            Harness.open("special", "Special Discount")
            const page = createTemporaryObject(formPage, root)
            tryVerify(() => page.views !== null)
            compare(Find.named(page, "promoFormAppBar").title, "Edit Special Discount")
            verify(Find.shown(page, "promoFormLoading") !== null)
            verify(Find.shown(page, "nameField") === null)
            tryVerify(() => Find.shown(page, "nameField") !== null, 10000)
            verify(Find.shown(page, "promoFormLoading") === null)
            compare(field(page, "nameField").text, "Promo A")
            compare(field(page, "discountField").text, "12,5")
            compare(field(page, "startDateField").text, "2024-03-01")
            verify(Find.shown(page, "dayChip " + Harness.tr("monday")).chosen)
        }

        // While a save runs the button shows its spinner and a second tap sends nothing; once
        // the server took it the form closes with "created" and the kind's list is read again.
        function test_saveIgnoredWhileSaving() {
            const page = openQuiet("special")
            tryVerify(() => Find.shown(page, "outletChip Pusat") !== null)
            const f = form()
            f.nameController = "Promo Baru"
            f.descriptionController = "Baru"
            f.quotaAllocationController = "5"
            f.quotaDayCycleController = "1"
            f.discountController = "10"
            f.onSelect("startDate", "2025-03-01")
            f.onSelect("endDate", "2025-03-31")
            f.onSelect("startTime", "08:00")
            f.onSelect("endTime", "17:00")
            f.onSelect("outlet", "o1")
            f.onSelect("day", Harness.tr("monday"))
            Harness.holdNext("POST", 400)
            const save = Find.shown(page, "promoFormSave")
            page.views.scroller.contentY = page.views.scroller.contentHeight - page.views.scroller.height
            waitForRendering(page)
            mouseClick(save)
            tryVerify(() => f.isSaving)
            verify(save.isLoading)
            mouseClick(save)
            page.views.handleSave()
            tryVerify(() => !f.isSaving, 10000)
            compare(Harness.requests("POST", "/promos"), 1)
            tryCompare(Navigator, "depth", 0)
            tryVerify(() => Harness.requests("GET", "/promos", "type=special") === 1)
        }

        // The start date runs from 1 January 2001 to 18,250 days after the screen opened and opens
        // on today; the end date from the chosen start to 365 days after it, opening on the start.
        function test_datePickerBounds() {
            const page = openQuiet("special")
            const views = page.views
            tapField(page, "startDateField")
            tryVerify(() => views.startDatePicker.opened)
            verify(sameDay(views.startDatePicker.from, new Date(2001, 0, 1)))
            const o = page.openedAt
            verify(sameDay(views.startDatePicker.to, new Date(o.getFullYear(), o.getMonth(), o.getDate() + 18250)))
            verify(sameDay(views.startDatePicker.selectedDate, new Date()))
            views.startDatePicker.picked(new Date(2025, 2, 1))
            views.startDatePicker.close()
            tryVerify(() => !views.startDatePicker.visible)
            compare(form().startDate, "2025-03-01")
            compare(field(page, "startDateField").text, "2025-03-01")

            tapField(page, "endDateField")
            tryVerify(() => views.endDatePicker.opened)
            verify(sameDay(views.endDatePicker.from, new Date(2025, 2, 1)))
            verify(sameDay(views.endDatePicker.to, new Date(2026, 2, 1)))
            verify(sameDay(views.endDatePicker.selectedDate, new Date(2025, 2, 1)))
            views.endDatePicker.close()
            tryVerify(() => !views.endDatePicker.visible)
        }

        // With no start date the end-date field offers nothing and the screen goes on.
        function test_endDateWithoutStart() {
            const page = openQuiet("special")
            tapField(page, "endDateField")
            wait(50)
            verify(!page.views.endDatePicker.visible)
            compare(field(page, "endDateField").text, "")
            verify(field(page, "nameField") !== null)
        }

        // The hour pickers open on the chosen hour (or now) and write "HH : mm"; a dismissed one
        // changes nothing.
        function test_hourPickers() {
            const page = openQuiet("special")
            const picker = page.views.startTimePicker
            tapField(page, "startTimeField")
            tryVerify(() => picker.opened)
            const now = new Date()
            verify(Math.abs(picker.hour * 60 + picker.minute - (now.getHours() * 60 + now.getMinutes())) <= 1)
            picker.hourWheel.currentIndex = 9
            picker.minuteWheel.currentIndex = 5
            mouseClick(Find.shown(picker, "timePickerOk"))
            tryVerify(() => !picker.visible)
            compare(field(page, "startTimeField").text, "09 : 05")
            tapField(page, "startTimeField")
            tryVerify(() => picker.opened)
            compare([picker.hour, picker.minute], [9, 5])
            picker.hourWheel.currentIndex = 14
            mouseClick(Find.shown(picker, "timePickerCancel"))
            tryVerify(() => !picker.visible)
            compare(field(page, "startTimeField").text, "09 : 05")
        }

        // The wheels move by the mouse wheel and by a tap on the hour or minute beside the chosen one.
        function test_wheelsTakeTheMouse_data() {
            return [
                { tag: "the wheel turned down on the hours", wheel: "hourWheel", action: "wheel", step: -120, moved: 10 },
                { tag: "the wheel turned up on the hours", wheel: "hourWheel", action: "wheel", step: 120, moved: 8 },
                { tag: "the next hour tapped", wheel: "hourWheel", action: "tap", step: 1, moved: 10 },
                { tag: "the minute before tapped", wheel: "minuteWheel", action: "tap", step: -1, moved: 8 }
            ]
        }
        function test_wheelsTakeTheMouse(data) {
            const page = openQuiet("special")
            const picker = page.views.startTimePicker
            form().onSelect("startTime", "09:09") // an hour chosen before
            tapField(page, "startTimeField")
            tryVerify(() => picker.opened)
            const wheel = picker[data.wheel]
            compare(wheel.currentIndex, 9)
            waitForRendering(wheel)
            if (data.action === "wheel") {
                mouseWheel(wheel, wheel.width / 2, wheel.height / 2, 0, data.step)
            } else {
                const row = wheel.height / wheel.visibleItemCount
                mouseClick(wheel, wheel.width / 2, wheel.height / 2 + data.step * row)
            }
            tryCompare(wheel, "currentIndex", data.moved)
            mouseClick(Find.shown(picker, "timePickerOk"))
            tryVerify(() => !picker.visible)
            compare(field(page, "startTimeField").text,
                    data.wheel === "hourWheel" ? picker.two(data.moved) + " : 09" : "09 : " + picker.two(data.moved))
        }

        // The weekday chips: "all" marks all eight, again clears them; seven days by hand leave
        // "all" unmarked.
        function test_dayChips_data() {
            const days = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
            return [
                { tag: "all", taps: ["All"], chosen: ["All"].concat(days) },
                { tag: "all twice", taps: ["All", "All"], chosen: [] },
                { tag: "seven by hand", taps: days, chosen: days },
                { tag: "one day", taps: ["Friday"], chosen: ["Friday"] },
            ]
        }
        function test_dayChips(data) {
            const page = openQuiet("special")
            const chip = label => Find.shown(page, "dayChip " + label)
            page.views.scroller.contentY = chip("All").mapToItem(page.views.scroller.contentItem, 0, 0).y - 40
            waitForRendering(page)
            for (const label of data.taps)
                mouseClick(chip(label))
            for (const label of ["All", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"])
                compare(chip(label).chosen, data.chosen.indexOf(label) >= 0, label)
        }

        // Saving with no weekday frames the weekday chips and says why; the outlets only when no
        // outlet is chosen either.
        function test_chipErrors_data() {
            return [
                { tag: "outlet chosen", outlet: true },
                { tag: "nothing chosen", outlet: false },
            ]
        }
        function test_chipErrors(data) {
            const page = openQuiet("special")
            tryVerify(() => Find.shown(page, "outletChip Pusat") !== null)
            if (data.outlet)
                mouseClick(Find.shown(page, "outletChip Pusat"))
            page.views.handleSave()
            const atLeastOne = Harness.tr("choose_at_least_one")
            tryCompare(Find.named(page, "dayChipError"), "visible", true)
            compare(Find.named(page, "dayChipError").text, atLeastOne)
            compare(Find.named(page, "dayChipFrame").border.width, 1)
            compare(Find.named(page, "outletChipError").visible, !data.outlet)
            compare(Find.named(page, "outletChipFrame").border.width, data.outlet ? 0 : 1)
            compare(field(page, "nameField").errorText, Harness.tr("field_required"))
        }
    }

    TestCase {
        name: "PromoFormTour"
        when: windowShown

        readonly property var titles: ({ "-1": "Ketentuan Promo", "0": "Nama Promo", "2": "Lokasi Outlet",
                                         "3": "Potongan Promo", "4": "Promo Quota", "5": "Promo Period",
                                         "6": "Period Time" })
        readonly property var formKeys: ["isPromoDataFormTourClosed", "isPromoDiscountListTourClosed"]
        readonly property var allKeys: formKeys.concat(["isPromoTermAndCondTourClosed"])

        function open(kind, flags) {
            dialogs.clear()
            verify(Harness.reset(root.outlets))
            root.copyFlags(flags || [])
            Harness.open(kind, "Promo")
            const page = createTemporaryObject(formPage, root)
            tryVerify(() => page.views !== null && Find.shown(page, "nameField") !== null)
            return page
        }
        function shownOrder(page) {
            tryVerify(() => page.tour.overlay.opened && !page.tour.busy)
            compare(Find.named(page.tour.overlay, "tourTitle").text, titles[String(page.tour.currentOrder)])
            return page.tour.currentOrder
        }
        function primary(page) { mouseClick(Find.named(page.tour.overlay, "tourButton")) }
        function secondary(page) { mouseClick(Find.named(page.tour.overlay, "tourSecondaryButton")) }
        function tapMask(page) { mouseClick(page.tour.overlay.contentItem, 5, 5) }
        function storedKeys() { return allKeys.filter(k => Harness.hasFlag(k)) }
        function maxY(page) { return page.views.scroller.contentHeight - page.views.scroller.height }

        // The steps in order with the scroll before each (from the step before it); the terms
        // step of "by_quantity" comes first and its mask leads on to the name step.
        function test_walk_data() {
            return [
                { tag: "special", kind: "special", orders: [0, 2, 3, 4, 5, 6], scrolls: [0, 0, 400, 150, 0] },
                { tag: "by_quantity", kind: "by_quantity", terms: true, orders: [0, 2, 3, 4, 5, 6], scrolls: [0, 0, 400, 150, 300] },
                { tag: "by_product", kind: "by_product", orders: [0, 2, 4, 5, 6], scrolls: [0, 0, 150, 300] },
            ]
        }
        function test_walk(data) {
            const page = open(data.kind)
            const scroller = page.views.scroller
            if (data.terms) {
                compare(shownOrder(page), -1)
                compare(Find.named(page.tour.overlay, "tourSecondaryButton").visible, false)
                tapMask(page)
                // Moved on a moment later, not at once.
                compare(page.tour.currentOrder, -1)
                tryCompare(page.tour, "currentOrder", 0)
            }
            compare(shownOrder(page), data.orders[0])
            for (let i = 1; i < data.orders.length; ++i) {
                const before = scroller.contentY
                verify(before + data.scrolls[i - 1] <= maxY(page), "room to scroll " + data.scrolls[i - 1])
                primary(page)
                if (data.scrolls[i - 1] > 0) {
                    verify(page.tour.scrollAnimation.running)
                    verify(!page.tour.overlay.opened)
                }
                compare(shownOrder(page), data.orders[i])
                compare(scroller.contentY - before, data.scrolls[i - 1], "scroll before step " + data.orders[i])
            }
            compare(page.tour.scrollAnimation.duration, 200)
            compare(page.tour.scrollAnimation.easing.type, Easing.InOutQuad)
            compare(Find.named(page.tour.overlay, "tourButton").children[0].text, "Tutup & Mulai buat Promo")
            verify(!Find.named(page.tour.overlay, "tourSecondaryButton").visible)
            primary(page)
            tryVerify(() => !page.tour.overlay.visible)
            compare(storedKeys(), formKeys)
        }

        // Each close stores exactly its keys: the discount step's nothing, the terms step's only
        // its own; the next visit starts again where nothing was stored.
        function test_closeStores_data() {
            return [
                { tag: "name step", kind: "special", nexts: 0, stored: ["isPromoDataFormTourClosed", "isPromoDiscountListTourClosed"], again: false },
                { tag: "outlets step", kind: "special", nexts: 1, stored: ["isPromoDataFormTourClosed", "isPromoDiscountListTourClosed"], again: false },
                { tag: "discount step", kind: "special", nexts: 2, stored: [], again: true },
                { tag: "quota step", kind: "special", nexts: 3, stored: ["isPromoDataFormTourClosed", "isPromoDiscountListTourClosed"], again: false },
                { tag: "period step", kind: "special", nexts: 4, stored: ["isPromoDataFormTourClosed", "isPromoDiscountListTourClosed"], again: false },
                { tag: "terms step", kind: "by_quantity", nexts: 0, terms: true, stored: ["isPromoTermAndCondTourClosed"], again: true },
            ]
        }
        function test_closeStores(data) {
            const page = open(data.kind)
            shownOrder(page)
            for (let i = 0; i < data.nexts; ++i) {
                primary(page)
                shownOrder(page)
            }
            if (data.terms)
                primary(page)
            else
                secondary(page)
            tryVerify(() => !page.tour.overlay.visible)
            compare(storedKeys(), data.stored)
            // Ended on this page: nothing starts it again.
            page.tour.start()
            wait(20)
            verify(!page.tour.overlay.visible)

            // The next visit of the same kind, on what was stored.
            const stored = data.stored.slice()
            page.destroy()
            wait(0)
            const next = open(data.kind, stored)
            if (data.again) {
                compare(shownOrder(next), data.terms ? -1 : 0)
            } else {
                wait(50)
                verify(!next.tour.overlay.visible)
            }
        }

        // The mask moves on 200 ms later and stores nothing; on the last step it ends the tour.
        function test_maskTaps() {
            const page = open("special")
            compare(shownOrder(page), 0)
            tapMask(page)
            compare(page.tour.currentOrder, 0)
            tryCompare(page.tour, "currentOrder", 2)
            compare(shownOrder(page), 2)
            for (const order of [3, 4, 5, 6]) {
                primary(page)
                compare(shownOrder(page), order)
            }
            tapMask(page)
            tryVerify(() => !page.tour.overlay.visible)
            compare(storedKeys(), [])
        }

        // The form tour closed before: no tour on "special"; on "by_quantity" the terms step
        // scrolls the form down by 400 and opens, with the form's steps after it.
        function test_termsAfterFormTour_data() {
            return [
                { tag: "special", kind: "special", first: null },
                { tag: "by_quantity", kind: "by_quantity", first: -1 },
            ]
        }
        function test_termsAfterFormTour(data) {
            const page = open(data.kind, ["isPromoDataFormTourClosed"])
            if (data.first === null) {
                wait(50)
                verify(!page.tour.overlay.visible)
                return
            }
            compare(shownOrder(page), -1)
            compare(page.views.scroller.contentY, 400)
            compare(page.tour.orders(), [-1, 0, 2, 3, 4, 5, 6])
            primary(page)
            tryVerify(() => !page.tour.overlay.visible)
            compare(storedKeys(), ["isPromoTermAndCondTourClosed"])
        }
    }
}
