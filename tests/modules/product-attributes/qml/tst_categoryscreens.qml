import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.ProductAttributes
import "../../../ui/qml/finder.js" as Find

// The category picker and filter over the local table and the category form's saves over the
// stand-in back office: no add-on categories on a first page, the search after the typing stops,
// the tapped category handed to the host, and a failed save that leaves the form usable.
Item {
    id: root
    width: 390
    height: 844

    property var tapped: []
    property var chosen: []

    Component {
        id: picker
        ProductCategoriesListBuilder {
            anchors.fill: parent
            onTap: (category) => root.tapped.push(category)
        }
    }
    Component {
        id: filter
        FilterProductCategory {
            anchors.fill: parent
            onChoose: (category) => root.chosen.push(category)
        }
    }
    Component { id: form; ProductCategoriesFormView { anchors.fill: parent } }

    // "Cat 01"… stored out of order; every fifth an add-on category.
    function categories(n) {
        const out = []
        for (let i = n; i >= 1; --i) {
            const two = (i < 10 ? "0" : "") + i
            out.push({ id: "k" + i, name: "Cat " + two, is_active: true, is_salable: true, is_add_on: i % 5 === 0 })
        }
        return out
    }
    readonly property var named: [
        { id: "b-1", name: "Bread", is_active: true, is_salable: true, is_add_on: false },
        { id: "b-2", name: "Breakfast", is_active: true, is_salable: true, is_add_on: false },
        { id: "b-3", name: "Bread toppings", is_active: true, is_salable: false, is_add_on: true },
        { id: "b-4", name: "Brownies", is_active: true, is_salable: true, is_add_on: false },
    ]
    readonly property var stored: ({ id: "k7", name: "Cat 07", is_active: false, is_salable: true, is_purchasable: true,
                                     is_add_on: false, is_tracked_as_inventory: true })

    TestCase {
        name: "CategoryScreens"
        when: windowShown

        function init() {
            Snackbar.reset()
            root.tapped = []
            root.chosen = []
        }
        // A case that moved the clock by hand gives the system's back.
        function cleanup() { Office.manualClock(false) }

        function show(rows, component) {
            verify(Office.reset([], rows))
            const page = createTemporaryObject(component, root)
            tryCompare(page.controller, "isLoading", false)
            return page
        }
        function names(page) { return page.rows.map(c => c.name) }
        function typeInto(field, text) {
            field.field.forceActiveFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // A first page and each next page leave out add-on categories, and the count follows them.
        function test_pickerPages() {
            const page = show(categories(25), picker)
            compare(names(page), ["Cat 01", "Cat 02", "Cat 03", "Cat 04", "Cat 06", "Cat 07", "Cat 08", "Cat 09",
                                  "Cat 11", "Cat 12"])
            compare(page.controller.totalCategories, 20)
            // A short sheet: ten rows reach beyond it.
            page.anchors.fill = undefined
            page.height = 400
            const view = Find.named(page, "listRows")
            tryVerify(() => view.count === 10 && view.contentHeight > view.height)
            view.contentY = view.contentHeight - view.height
            tryVerify(() => page.rows.length === 20, 10000, String(page.rows.length))
            verify(page.rows.every(c => c.is_add_on !== true))
            // All read: the end of the list asks for nothing more.
            Find.named(page, "categoryList").loadMore()
            wait(50)
            compare(page.rows.length, 20)
        }

        function test_search_data() {
            return [
                { tag: "picker", component: picker, text: "Brea", found: ["Bread", "Breakfast"] },
                { tag: "picker: add-on categories left out", component: picker, text: "top", found: [] },
                { tag: "filter", component: filter, text: "Brea", found: ["Bread", "Breakfast"] },
            ]
        }
        // One search, 500 ms after the last key, for the whole text.
        function test_search(data) {
            const page = show(categories(12).concat(root.named), data.component)
            const field = Find.named(page, "searchField")
            Office.manualClock(true)
            typeInto(field, data.text.slice(0, 2))
            Office.advance(300)
            typeInto(field, data.text.slice(2))
            Office.advance(300)
            compare(page.rows.length, 10, "no search before the typing stopped for 500 ms")
            Office.advance(200)
            tryVerify(() => JSON.stringify(names(page)) === JSON.stringify(data.found), 10000, JSON.stringify(names(page)))
        }

        function test_pickerHandsTheCategoryToTheHost() {
            const page = show(categories(3), picker)
            mouseClick(Find.shown(page, "categoryRow Cat 02"))
            compare(root.tapped.length, 1)
            compare([root.tapped[0].id, root.tapped[0].name], ["k2", "Cat 02"])
        }

        // Edit opens the form with the row's category; delete leaves it in place.
        function test_pickerSwipeActions() {
            const page = show(categories(3), picker)
            Office.open("/home")
            const list = Find.named(page, "categoryList")
            list.deleteTapped(0)
            compare(names(page), ["Cat 01", "Cat 02", "Cat 03"])
            compare(Navigator.currentName, "/home")
            list.editTapped(1)
            compare(Navigator.currentName, "/product_categories_form")
            compare(Navigator.currentArgument.id, "k2")
        }

        // With 15 categories: All Category and the first ten, the rest only through the search.
        function test_filterRows() {
            const page = show(categories(15).filter(c => !c.is_add_on).concat(root.named.slice(0, 2)), filter)
            const view = Find.named(page, "filterRows")
            compare(view.count, 11)
            verify(Find.named(page, "filterRow All Category"))
            verify(!Find.named(page, "filterRow Cat 14"))
            mouseClick(Find.named(page, "filterRow All Category"))
            mouseClick(Find.named(page, "filterRow Cat 02"))
            compare(root.chosen.length, 2)
            compare(root.chosen[0], null)
            compare(root.chosen[1].id, "k2")
            // A next page is never read.
            view.contentY = view.contentHeight - view.height
            wait(100)
            compare(page.rows.length, 10)
            typeInto(Find.named(page, "searchField"), "14")
            tryVerify(() => page.rows.length === 1, 10000, JSON.stringify(names(page)))
            verify(Find.named(page, "filterRow Cat 14"))
        }

        // The form as the picker's create button or edit action opens it.
        function openForm(rows, argument) {
            verify(Office.reset([], rows))
            Office.open("/home")
            Navigator.go("/product_categories_form", argument)
            return createTemporaryObject(form, root)
        }

        function test_editFillsTheForm() {
            const page = openForm([root.stored], root.stored)
            compare(Find.named(page, "nameField").text, "Cat 07")
            compare(Find.named(page, "trackingSwitch").checked, true)
        }

        function test_save_data() {
            return [
                { tag: "new category", argument: undefined, typed: "Drinks", tracking: false,
                  method: "POST", path: "/product_categories",
                  flags: { is_active: true, is_salable: true, is_purchasable: false, is_add_on: false } },
                { tag: "new tracked category", argument: undefined, typed: "Snacks", tracking: true,
                  method: "POST", path: "/product_categories",
                  flags: { is_active: true, is_salable: true, is_purchasable: false, is_add_on: false } },
                { tag: "rename keeps the other flags", argument: root.stored, typed: " Extra", tracking: true,
                  method: "PUT", path: "/product_categories/k7",
                  flags: { id: "k7", is_active: false, is_salable: true, is_purchasable: true, is_add_on: false } },
            ]
        }
        function test_save(data) {
            const page = openForm([root.stored], data.argument)
            page.controller.isInventoryTracking = data.tracking
            typeInto(Find.named(page, "nameField"), data.typed)
            mouseClick(Find.named(page, "bottomSave"))
            tryCompare(Navigator, "currentName", "/home")
            const sent = Office.requests(data.method, data.path)
            compare(sent.length, 1)
            const body = sent[0].body
            compare(body.name, (data.argument ? data.argument.name : "") + data.typed)
            compare(body.is_tracked_as_inventory, data.tracking)
            for (const key in data.flags)
                compare(body[key], data.flags[key], key)
        }

        function test_emptyNameSendsNothing() {
            const page = openForm([], undefined)
            page.controller.name = ""
            mouseClick(Find.named(page, "bottomSave"))
            compare(Find.named(page, "nameField").errorText, Tr.t("field_required"))
            wait(200)
            compare(Office.requests("POST", "/product_categories").length, 0)
            compare(Navigator.currentName, "/product_categories_form")
        }

        function test_failedSaveKeepsTheForm_data() {
            return [
                { tag: "creation", argument: undefined, method: "POST", path: "/product_categories" },
                { tag: "edit", argument: root.stored, method: "PUT", path: "/product_categories/k7" },
            ]
        }
        // After the snackbar the form stays with its input, and a second save goes out.
        function test_failedSaveKeepsTheForm(data) {
            const page = openForm([root.stored], data.argument)
            Office.failNext(data.method, data.path, 422, "Name already used")
            page.controller.name = "Fruit"
            mouseClick(Find.named(page, "bottomSave"))
            tryVerify(() => (Snackbar.top.text || "").indexOf("Name already used") >= 0, 10000, JSON.stringify(Snackbar.top))
            tryCompare(page, "busy", false)
            compare(Navigator.currentName, "/product_categories_form")
            compare(Find.named(page, "nameField").text, "Fruit")
            mouseClick(Find.named(page, "bottomSave"))
            tryCompare(Navigator, "currentName", "/home")
            compare(Office.requests(data.method, data.path).length, 2)
        }
    }
}
