import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.ProductAttributes
import "../../../ui/qml/finder.js" as Find

// The unit picker over the local base units and the unit form's saves over the stand-in back
// office: pages of ten by name, the search after the typing stops, the next page near the end,
// the tapped unit handed to the host, and a failed save that leaves the form as it was.
Item {
    id: root
    width: 390
    height: 844

    property var tapped: []
    property int creates: 0

    Component {
        id: picker
        UnitsListBuilder {
            anchors.fill: parent
            onTap: (unit) => root.tapped.push(unit)
        }
    }
    Component {
        id: pickerWithCreate
        UnitsListBuilder {
            anchors.fill: parent
            onPressCreate: () => root.creates++
        }
    }
    Component { id: form; UnitsFormView { anchors.fill: parent } }

    // n base units "Unit 01"… stored out of order, codes "U01"…; with a few that are no base unit.
    function units(n) {
        const out = []
        for (let i = n; i >= 1; --i) {
            const two = (i < 10 ? "0" : "") + i
            out.push({ id: "u-" + two, name: "Unit " + two, code: "U" + two, is_active: i % 4 !== 0, is_base: true })
        }
        out.push({ id: "x-1", name: "Unit 00 pack", code: "P1", is_active: true, is_base: false })
        return out
    }

    TestCase {
        name: "UnitScreens"
        when: windowShown

        function init() {
            Snackbar.reset()
            root.tapped = []
            root.creates = 0
            Office.setWindow(390, 844, false)
        }
        // A case that moved the clock by hand gives the system's back.
        function cleanup() { Office.manualClock(false) }

        function openPicker(stored, component) {
            verify(Office.reset(stored, []))
            const page = createTemporaryObject(component || picker, root)
            tryCompare(page.controller, "isLoading", false)
            return page
        }
        function names(page) { return page.rows.map(u => u.name) }
        function typeInto(field, text) {
            field.field.forceActiveFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // Base units only, by name, ten a page; an inactive one is listed like an active one.
        function test_firstPage() {
            const page = openPicker(units(25))
            compare(names(page), ["Unit 01", "Unit 02", "Unit 03", "Unit 04", "Unit 05", "Unit 06", "Unit 07",
                                  "Unit 08", "Unit 09", "Unit 10"])
            compare(page.controller.totalUnits, 25)
            compare(page.rows[3].is_active, false)
            verify(Find.shown(page, "unitRow Unit 04"))
        }

        function test_search_data() {
            return [
                { tag: "by name or code", text: "Box", found: ["Box", "Carton"] },
                { tag: "by code", text: "BTL", found: ["Bottle"] },
                { tag: "no match", text: "zzz", found: [] },
            ]
        }
        // One search, 500 ms after the last key, for the whole text.
        function test_search(data) {
            const extra = [{ id: "b-1", name: "Bottle", code: "BTL", is_active: true, is_base: true },
                           { id: "b-2", name: "Box", code: "BX", is_active: true, is_base: true },
                           { id: "b-3", name: "Carton", code: "BOX", is_active: true, is_base: true }]
            const page = openPicker(units(12).concat(extra))
            const field = Find.named(page, "searchField")
            Office.manualClock(true)
            typeInto(field, data.text.slice(0, 2))
            Office.advance(300)
            typeInto(field, data.text.slice(2))
            Office.advance(300)
            compare(page.rows.length, 10, "no search before the typing stopped for 500 ms")
            Office.advance(200)
            tryVerify(() => JSON.stringify(names(page)) === JSON.stringify(data.found), 10000, JSON.stringify(names(page)))
            if (data.found.length === 0)
                verify(Find.shown(page, "emptyState"))
        }

        function test_nextPage_data() {
            return [
                { tag: "25 units: scrolled to the end, page 2 appended", stored: 25, after: 20 },
                { tag: "exactly 10: no further page", stored: 10, after: 10 },
            ]
        }
        function test_nextPage(data) {
            const page = openPicker(units(data.stored))
            const view = Find.named(page, "listRows")
            tryVerify(() => view.count === page.rows.length)
            if (view.contentHeight > view.height)
                view.contentY = view.contentHeight - view.height
            // The end reached again (a short list cannot scroll): the list body asks once more.
            Find.named(page, "unitList").loadMore()
            tryCompare(page.controller, "isLoadingMore", false)
            if (data.after === data.stored)
                wait(50) // no further page: time only for one that must not come
            tryVerify(() => page.rows.length === data.after, 10000, JSON.stringify(names(page)))
            if (data.after === 20)
                compare(page.rows[10].name, "Unit 11")
        }

        // Pull to refresh: the units download first, then the first page again.
        function test_refreshReadsTheDownloadedUnits() {
            const page = openPicker(units(2))
            Office.storeOnServerOnly("units", { id: "u-00", name: "Unit 00", code: "U00", is_active: true, is_base: true })
            Find.named(page, "unitList").refresh()
            tryVerify(() => page.rows.length === 3, 10000, JSON.stringify(names(page)))
            compare(names(page), ["Unit 00", "Unit 01", "Unit 02"])
        }

        function test_tapHandsTheUnitToTheHost() {
            const page = openPicker(units(3))
            const row = Find.shown(page, "unitRow Unit 02")
            mouseClick(row)
            compare(root.tapped.length, 1)
            compare([root.tapped[0].id, root.tapped[0].name, root.tapped[0].code], ["u-02", "Unit 02", "U02"])
        }

        function test_moreButtonOffPhones_data() {
            return [
                { tag: "phone", width: 390, height: 844, desktop: false, more: false },
                { tag: "tablet", width: 1024, height: 768, desktop: false, more: true },
                { tag: "desktop", width: 1280, height: 800, desktop: true, more: true },
            ]
        }
        function test_moreButtonOffPhones(data) {
            Office.setWindow(data.width, data.height, data.desktop)
            const page = openPicker(units(3))
            const row = Find.shown(page, "unitRow Unit 01")
            compare(Find.shown(row, "moreButton") !== null, data.more)
        }

        // Without the host's action the create button opens the empty unit form; an empty list has it too.
        function test_createButton_data() {
            return [
                { tag: "rows, no host action", stored: 2, hostAction: false, button: "createButton" },
                { tag: "rows, host action", stored: 2, hostAction: true, button: "createButton" },
                { tag: "empty list", stored: 0, hostAction: false, button: "emptyCreateButton" },
            ]
        }
        function test_createButton(data) {
            const page = openPicker(units(data.stored).filter(u => u.is_base), data.hostAction ? pickerWithCreate : picker)
            Office.open("/home")
            const button = Find.shown(page, data.button)
            verify(button, data.button)
            mouseClick(button)
            compare(root.creates, data.hostAction ? 1 : 0)
            compare(Navigator.currentName, data.hostAction ? "/home" : "/units_form_view")
            compare(Navigator.currentArgument === undefined || Navigator.currentArgument === null, true)
        }

        // The form as the picker's create button or edit action opens it.
        function openForm(stored, argument) {
            verify(Office.reset(stored, []))
            CategoryUnitControllers.units()
            Office.open("/home")
            Navigator.go("/units_form_view", argument)
            return createTemporaryObject(form, root)
        }

        function test_editFillsTheForm() {
            const page = openForm(units(4), { id: "u-04", name: "Unit 04", code: "U04", is_active: false, is_base: true })
            compare(Find.named(page, "nameField").text, "Unit 04")
            compare(Find.named(page, "activeSwitch").checked, false)
        }

        function test_save_data() {
            return [
                { tag: "new unit", argument: undefined, typed: "Box", method: "POST", path: "/units", id: "" },
                { tag: "rename", argument: { id: "u-02", name: "Unit 02", code: "U02", is_active: true, is_base: true },
                  typed: " big", method: "PUT", path: "/units/u-02", id: "u-02" },
            ]
        }
        // Name and code both the typed name; the form closes once the server took it.
        function test_save(data) {
            const page = openForm(units(3), data.argument)
            typeInto(Find.named(page, "nameField"), data.typed)
            const name = data.argument ? data.argument.name + data.typed : data.typed
            mouseClick(Find.named(page, "bottomSave"))
            tryCompare(Navigator, "currentName", "/home")
            const sent = Office.requests(data.method, data.path)
            compare(sent.length, 1)
            compare([sent[0].body.name, sent[0].body.code, sent[0].body.is_base], [name, name, true])
            compare(sent[0].body.is_active, data.argument ? true : page.controller.isActive)
            compare(page.controller.name, "", "the name is cleared after a save")
        }

        function test_emptyNameSendsNothing() {
            const page = openForm(units(1), undefined)
            page.controller.name = ""
            mouseClick(Find.named(page, "bottomSave"))
            compare(Find.named(page, "nameField").errorText, Tr.t("field_required"))
            wait(200)
            compare(Office.requests("POST", "/units").length, 0)
            compare(Navigator.currentName, "/units_form_view")
        }

        function test_failedSaveKeepsTheForm_data() {
            return [
                { tag: "creation", argument: undefined, method: "POST", path: "/units" },
                { tag: "edit", argument: { id: "u-01", name: "Unit 01", code: "U01", is_active: true, is_base: true },
                  method: "PUT", path: "/units/u-01" },
            ]
        }
        function test_failedSaveKeepsTheForm(data) {
            const page = openForm(units(2), data.argument)
            Office.failNext(data.method, data.path, 422, "Name already used")
            page.controller.name = "Crate"
            mouseClick(Find.named(page, "bottomSave"))
            tryVerify(() => (Snackbar.top.text || "").indexOf("Name already used") >= 0, 10000, JSON.stringify(Snackbar.top))
            compare(Navigator.currentName, "/units_form_view")
            compare(Find.named(page, "nameField").text, "Crate")
            tryCompare(page.controller, "isLoadingCreate", false)
            verify(Find.named(page, "bottomSave").enabled, "the form can be saved again")
        }
    }
}
