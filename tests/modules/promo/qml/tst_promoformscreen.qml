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

    readonly property var outlets: [{ id: "o1", name: "Pusat" }, { id: "o2", name: "Cabang Timur" },
                                    { id: "o3", name: "Cabang Barat" }, { id: "o4", name: "Gudang" }]

    Component { id: formPage; PromoDataFormView { anchors.fill: parent } }
    DialogHost { id: dialogs }

    TestCase {
        name: "PromoFormScreen"
        when: windowShown

        function form() { return PromoFormScreens.formController() }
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
            Harness.setFlag("isPromoDataFormTourClosed", true)
            Harness.setFlag("isPromoTermAndCondTourClosed", true)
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
}
