import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.ProductAttributes
import "../../../ui/qml/finder.js" as Find

// "/addon" and its list: the first page asked, the rows' option names and badges, the debounced
// search, paging, the add button's right, and the options sheet's rights, status and delete.
Item {
    id: root
    width: 1280
    height: 800

    readonly property string editRight: "data_stores.products.catalogs.edit"
    readonly property string deleteRight: "data_stores.products.catalogs.delete"

    Component { id: addonPage; AddonView { anchors.fill: parent } }
    Component { id: aloneLoader; Loader { anchors.fill: parent; source: "qrc:/qt/qml/NeltoPos/ProductAttributes/AddonListView.qml" } }

    // The window's part for dialogs: what the navigator opens as a dialog is built here, and taken
    // away when its route closes.
    QtObject {
        id: dialogs
        property var routes: []
        function top() {
            const e = routes.length > 0 ? routes[routes.length - 1] : null
            return e && e.popup ? e.popup : null
        }
        function drop(entry) {
            if (entry && entry.popup) {
                entry.gone = true
                entry.popup.close()
                entry.popup.destroy()
            }
        }
        function clear() { while (routes.length > 0) drop(routes.pop()) }
    }
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            const entry = { id: id, popup: null, gone: false }
            if (dialog) {
                const component = Qt.createComponent(page)
                entry.popup = component.createObject(root, properties)
                entry.popup.closed.connect(() => { if (!entry.gone) Navigator.answer(entry.id) })
                entry.popup.open()
            }
            dialogs.routes.push(entry)
        }
        function onPagesPopped(count) {
            for (let i = 0; i < count && dialogs.routes.length > 0; ++i)
                dialogs.drop(dialogs.routes.pop())
        }
        function onPagesRemovedBelowTop(count) {
            const top = dialogs.routes.pop()
            for (let i = 0; i < count && dialogs.routes.length > 0; ++i)
                dialogs.drop(dialogs.routes.pop())
            dialogs.routes.push(top)
        }
    }

    function group(id, name, options, active) {
        return { id: id, code: id.toUpperCase(), name: name, is_add_on: true, is_active: active !== false,
                 products: options.map((o, i) => ({ id: id + "-o" + i, code: id + "C" + i, name: name + " - " + o,
                                                    unit_price: 1000 * (i + 1), is_add_on: true })) }
    }

    TestCase {
        name: "AddonList"
        when: windowShown

        function init() {
            dialogs.clear()
            Snackbar.reset()
        }

        function openList(groups, rights) {
            Office.reset(groups, rights || {})
            Office.open("/addon")
            const page = createTemporaryObject(addonPage, root)
            if (groups.length > 0)
                tryVerify(() => Find.shown(page, "addonRow " + groups[0].name) !== null)
            return page
        }
        function listGets() { return Office.requests("GET", "/vemo/product_catalogs") }
        function texts(item) {
            const out = []
            const walk = (it) => {
                if (!it || !it.visible)
                    return
                if (it.objectName === "addonOption")
                    out.push(it.text)
                for (let i = 0; i < it.children.length; ++i)
                    walk(it.children[i])
            }
            walk(item)
            return out
        }
        function openSheet(page, name) {
            mouseClick(Find.shown(Find.shown(page, "addonRow " + name), "addonMore"))
            tryVerify(() => dialogs.top() !== null && dialogs.top().opened)
            return dialogs.top()
        }

        function test_firstShowAsksTheFirstPage() {
            openList([group("g-1", "Sauce", ["Chili"])])
            const gets = listGets()
            compare(gets.length, 1)
            verify(gets[0].target.endsWith("/vemo/product_catalogs?includes[products]=true&is_add_on=true&page=1"
                                           + "&per_page=20&search[name]=&isort[category][name]=1&isort[name]=1"),
                   gets[0].target)
        }

        // Each option name ends with a comma, the last with a full stop; the badge follows the status.
        function test_rows_data() {
            return [
                { tag: "two options", options: ["Chili", "Mayo"], active: true, shown: ["Chili,", "Mayo."], badge: "Active",
                  colour: "#20bf6b", fill: "#e8f8f0" },
                { tag: "one option", options: ["Chili"], active: true, shown: ["Chili."], badge: "Active",
                  colour: "#20bf6b", fill: "#e8f8f0" },
                { tag: "inactive", options: ["Chili"], active: false, shown: ["Chili."], badge: "Non Active",
                  colour: "#eb3b5a", fill: "#fdedf0" },
                { tag: "no options", options: [], active: true, shown: [], badge: "Active", colour: "#20bf6b", fill: "#e8f8f0" },
            ]
        }
        function test_rows(data) {
            const page = openList([group("g-1", "Sauce", data.options, data.active)])
            const row = Find.shown(page, "addonRow Sauce")
            compare(texts(row), data.shown)
            const badge = Find.shown(row, "addonStatus")
            compare(badge.label, data.badge)
            compare(String(badge.color), data.fill)
            compare(String(badge.children[0].color), data.colour)
        }

        // Three quick letters make one request, 500 ms after the last, ten a page; clearing reads
        // the unfiltered list, ten a page.
        function test_searchWaitsForTheLastKey() {
            const page = openList([group("g-1", "Sauce", ["Chili"]), group("g-2", "Topping", ["Egg"])])
            const field = Find.shown(page, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_P)
            compare(listGets().length, 1)
            tryVerify(() => listGets().length === 2, 10000)
            wait(600)
            compare(listGets().length, 2)
            const asked = listGets()[1].target
            verify(asked.indexOf("per_page=10&search[name]=Top&") > 0, asked)
            tryVerify(() => Find.shown(page, "addonRow Sauce") === null)
            verify(Find.shown(page, "addonRow Topping") !== null)
            mouseClick(Find.shown(page, "searchClear"))
            tryVerify(() => listGets().length === 3, 10000)
            verify(listGets()[2].target.indexOf("per_page=10&search[name]=&") > 0, listGets()[2].target)
            tryVerify(() => Find.shown(page, "addonRow Sauce") !== null)
        }

        // The end of the list asks for the next page once while it loads, and not after the last.
        function test_pagingFollowsTheNextLink() {
            const groups = []
            for (let i = 1; i <= 25; ++i)
                groups.push(group("g-" + i, "Group " + (i < 10 ? "0" + i : i), ["X"]))
            const page = openList(groups)
            const list = Find.named(page, "addonList")
            compare(list.itemCount, 20)
            list.loadMore()
            list.loadMore()
            tryCompare(list, "itemCount", 25)
            list.loadMore()
            wait(50)
            compare(listGets().length, 2)
        }

        function test_addButtonNeedsTheCreateRight_data() {
            return [{ tag: "refused", rights: {}, route: "/addon", warned: true },
                    { tag: "granted", rights: { "data_stores.products.create": true }, route: "/addon_create", warned: false }]
        }
        function test_addButtonNeedsTheCreateRight(data) {
            const page = openList([group("g-1", "Sauce", ["Chili"])], data.rights)
            mouseClick(Find.shown(page, "addAddonButton"))
            compare(Navigator.currentName, data.route)
            compare(Snackbar.bottom.text, data.warned ? Tr.t("dont_have_permission") : undefined)
        }

        // Scrolling towards the end slides the add button away; back towards the start it returns.
        function test_addButtonSlidesWhileScrolling() {
            const groups = []
            for (let i = 1; i <= 20; ++i)
                groups.push(group("g-" + i, "Group " + (i < 10 ? "0" + i : i), ["X"]))
            const page = openList(groups)
            const gate = Find.named(page, "addonAddGate")
            const rest = gate.y
            const list = Find.named(page, "addonList")
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryCompare(gate, "y", rest + 120)
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            tryCompare(gate, "y", rest)
        }

        // Edit and status need the edit right, delete the delete right; without them the entries are not offered.
        function test_sheetOffersWhatTheRightsAllow_data() {
            return [
                { tag: "no rights", rights: {}, edit: false, del: false },
                { tag: "edit only", rights: { "data_stores.products.catalogs.edit": true }, edit: true, del: false },
                { tag: "delete only", rights: { "data_stores.products.catalogs.delete": true }, edit: false, del: true },
                { tag: "both", rights: { "data_stores.products.catalogs.edit": true, "data_stores.products.catalogs.delete": true },
                  edit: true, del: true },
            ]
        }
        function test_sheetOffersWhatTheRightsAllow(data) {
            const page = openList([group("g-1", "Sauce", ["Chili"])], data.rights)
            const sheet = openSheet(page, "Sauce")
            compare(Find.named(sheet, "sheetGroupName").text, "Sauce")
            compare(Find.shown(sheet, "optionEdit") !== null, data.edit)
            compare(Find.shown(sheet, "optionStatus") !== null, data.edit)
            compare(Find.shown(sheet, "optionDelete") !== null, data.del)
        }

        // The entry names the switch to come; the switched group is sent, the list read again and
        // the sheet closed.
        function test_statusFromTheSheet_data() {
            return [{ tag: "inactive", active: false, label: "Aktifkan", colour: "#20bf6b", badge: "Active" },
                    { tag: "active", active: true, label: "Non - Aktifkan", colour: "#eb3b5a", badge: "Non Active" }]
        }
        function test_statusFromTheSheet(data) {
            const page = openList([group("g-1", "Sauce", ["Chili"], data.active)], { [root.editRight]: true })
            const sheet = openSheet(page, "Sauce")
            const entry = Find.shown(sheet, "optionStatus")
            compare(entry.label, data.label)
            compare(String(entry.textColor), data.colour)
            entry.tapped()
            tryVerify(() => Office.requests("PUT", "/vemo/product_catalogs/g-1").length === 1)
            compare(Office.requests("PUT", "/vemo/product_catalogs/g-1")[0].body.is_active, !data.active)
            tryVerify(() => Office.stack().length === 1)
            compare(listGets().length, 2)
            tryVerify(() => Find.shown(page, "addonStatus") !== null && Find.shown(page, "addonStatus").label === data.badge)
        }

        // A refused switch keeps the sheet open, the badge switched until the list is read again.
        function test_refusedStatusKeepsTheSheet() {
            const page = openList([group("g-1", "Sauce", ["Chili"], true)], { [root.editRight]: true })
            Office.failNext("PUT", "/vemo/product_catalogs/.*", 422, "Refused")
            const sheet = openSheet(page, "Sauce")
            Find.shown(sheet, "optionStatus").tapped()
            tryVerify(() => Office.requests("PUT", "/vemo/product_catalogs/g-1").length === 1)
            tryCompare(page.controller, "isStatusBusy", false)
            verify(sheet.opened)
            compare(Find.shown(page, "addonStatus").label, "Non Active")
            compare(Office.stack().length, 2)
        }

        function test_deleteShowsTheSuccess() {
            const page = openList([group("g-1", "Sauce", ["Chili"]), group("g-2", "Topping", ["Egg"])],
                                  { [root.deleteRight]: true })
            const sheet = openSheet(page, "Sauce")
            Find.shown(sheet, "optionDelete").tapped()
            tryVerify(() => Snackbar.top.text === "\"Sauce\" has been deleted successfully", 10000, Snackbar.top.text)
            compare(Office.requests("DELETE", "/vemo/product_catalogs/g-1").length, 1)
            compare(Office.stack(), ["/addon"])
            tryVerify(() => Find.shown(page, "addonRow Sauce") === null)
            verify(Find.shown(page, "addonRow Topping") !== null)
        }

        // The master-data panel loads the list by its address, with the controller that route registered.
        function test_listWorksAloneInALoader() {
            Office.reset([group("g-1", "Sauce", ["Chili", "Mayo"])], {})
            const controller = Office.registerForMasterData()
            const loader = createTemporaryObject(aloneLoader, root)
            tryCompare(loader, "status", Loader.Ready)
            tryVerify(() => Find.shown(loader.item, "addonRow Sauce") !== null)
            compare(texts(loader.item), ["Chili,", "Mayo."])
            compare(controller.groupCount, 1)
        }
    }
}
