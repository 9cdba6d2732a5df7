import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.ProductAttributes
import "../../../ui/qml/finder.js" as Find

// The group form (created groups lead the list with their options chosen, edited options keep
// their names and prices, lines and their checks) and the option form.
Item {
    id: root
    width: 1280
    height: 800

    readonly property string editRight: "data_stores.products.catalogs.edit"

    Component { id: addonPage; AddonView { anchors.fill: parent } }
    Component { id: formPage; AddonFormView { anchors.fill: parent } }
    Component { id: optionPage; AddonTypeFormView { anchors.fill: parent } }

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

    function drinks() {
        return { id: "g-1", code: "G1", name: "Drinks", is_add_on: true, is_active: true,
                 products: [{ id: "g-1-o", code: "T", name: "Drinks - Tea", unit_price: 5000, is_add_on: true }] }
    }
    function sauce() {
        return { id: "g-2", code: "123456789", name: "Sauce", is_add_on: true, is_active: true,
                 products: [{ id: "o-1", code: "C1", name: "Sauce - Extra-hot", unit_price: 12500.5,
                              is_salable: false, is_purchasable: true, is_add_on: true }] }
    }

    TestCase {
        name: "AddonForm"
        when: windowShown

        function init() {
            dialogs.clear()
            Snackbar.reset()
        }

        function useCurrency(code, symbol) {
            Office.storeCurrency(code, symbol)
            tryVerify(() => Office.currencyCode() === code)
        }
        function openList(groups, rights) {
            Office.reset(groups, rights)
            Office.open("/addon")
            const page = createTemporaryObject(addonPage, root)
            tryVerify(() => Find.shown(page, "addonRow " + groups[0].name) !== null)
            return page
        }
        function openForm() {
            Office.reset([drinks()], {})
            Office.open("/addon_create")
            return createTemporaryObject(formPage, root)
        }
        function line(form, index) { return Find.named(form, "optionLine" + index) }
        function typeInto(field, text) {
            mouseClick(field)
            for (const ch of text) {
                keyClick(Qt.Key_End)
                keyClick(ch)
            }
        }

        // The new group comes first, with all its options chosen; a price is read with the marks it
        // was typed in, one never typed goes as null.
        function test_createdGroupLeadsTheList_data() {
            return [{ tag: "rupiah", code: "IDR", symbol: "Rp", typed: "12500,75", shown: "12.500,75" },
                    { tag: "dollar", code: "USD", symbol: "$", typed: "12500.75", shown: "12,500.75" }]
        }
        function test_createdGroupLeadsTheList(data) {
            const list = openList([drinks()], { "data_stores.products.create": true })
            useCurrency(data.code, data.symbol)
            mouseClick(Find.shown(list, "addAddonButton"))
            compare(Navigator.currentName, "/addon_create")
            const form = createTemporaryObject(formPage, root)
            compare(Find.named(form, "addonFormAppBar").title, Tr.t("add") + " " + Tr.t("add_on"))
            typeInto(form.nameField, "sauce")
            typeInto(Find.named(line(form, 0), "optionName"), "chili")
            typeInto(Find.named(line(form, 0), "optionPrice"), data.typed)
            compare(Find.named(line(form, 0), "optionPrice").text, data.shown)
            mouseClick(Find.shown(form, "addLineButton"))
            tryVerify(() => line(form, 1) !== null)
            typeInto(Find.named(line(form, 1), "optionName"), "mayo")
            mouseClick(Find.shown(form, "bottomSave"))

            tryVerify(() => Office.stack().length === 1)
            const posts = Office.requests("POST", "/vemo/product_catalogs")
            compare(posts.length, 1)
            compare(posts[0].body.name, "Sauce")
            compare(posts[0].body.products.map(p => p.name), ["Sauce - Chili", "Sauce - Mayo"])
            compare(posts[0].body.products.map(p => p.unit_price), [12500.75, null])
            const created = Office.stored().find(g => g.name === "Sauce")
            compare(list.controller.chosenIds, created.products.map(p => p.id))
            compare(list.controller.groupAt(0).name, "Sauce")
            tryVerify(() => Find.shown(Find.shown(Find.named(list, "addonList"), "row0"), "addonRow Sauce") !== null)
            // The form starts empty again.
            compare(list.controller.groupName, "")
            compare(list.controller.rowCount, 1)
        }

        // The sheet's edit fills the form; an option whose name holds a hyphen keeps it, and its shown
        // price reads back as itself in either currency; the list is read again once the form closed.
        function test_editedOptionKeepsItsName_data() {
            return [{ tag: "rupiah", code: "IDR", symbol: "Rp" }, { tag: "dollar", code: "USD", symbol: "$" }]
        }
        function test_editedOptionKeepsItsName(data) {
            const list = openList([sauce()], { [root.editRight]: true })
            useCurrency(data.code, data.symbol)
            mouseClick(Find.shown(Find.shown(list, "addonRow Sauce"), "addonMore"))
            tryVerify(() => dialogs.top() !== null && dialogs.top().opened)
            Find.shown(dialogs.top(), "optionEdit").tapped()
            tryCompare(Navigator, "currentName", "/addon_create")
            compare(Office.stack(), ["/addon", "/addon_create"])
            const form = createTemporaryObject(formPage, root)
            compare(Find.named(form, "addonFormAppBar").title, Tr.t("edit") + " " + Tr.t("add_on"))
            compare(form.nameField.text, "Sauce")
            compare(Find.named(line(form, 0), "optionName").text, "Extra-hot")
            compare(Find.named(line(form, 0), "optionPrice").text, Office.currency(12500.5))
            mouseClick(Find.shown(form, "bottomSave"))

            tryVerify(() => Office.stack().length === 1)
            const puts = Office.requests("PUT", "/vemo/product_catalogs/g-2")
            compare(puts.length, 1)
            const option = puts[0].body.products[0]
            compare(option.id, "o-1")
            compare(option.name, "Sauce - Extra-hot")
            compare(option.unit_price, 12500.5)
            compare([option.is_salable, option.is_purchasable], [false, true])
            tryVerify(() => Office.requests("GET", "/vemo/product_catalogs").length === 2)
        }

        // The first line has no close mark; another line's mark removes that line only. A line is
        // added only once every name is filled.
        function test_linesComeAndGo() {
            const form = openForm()
            const ctl = form.controller
            mouseClick(Find.shown(form, "addLineButton"))
            compare(ctl.rowCount, 1)
            compare(form.nameField.errorText, Tr.t("field_required"))
            compare(Find.named(line(form, 0), "optionName").errorText, Tr.t("field_required"))
            verify(!Find.named(line(form, 0), "removeLine").visible)

            typeInto(form.nameField, "Sauce")
            typeInto(Find.named(line(form, 0), "optionName"), "A")
            for (const name of ["B", "C"]) {
                mouseClick(Find.shown(form, "addLineButton"))
                tryVerify(() => line(form, ctl.rowCount - 1) !== null)
                typeInto(Find.named(line(form, ctl.rowCount - 1), "optionName"), name)
            }
            compare(ctl.rowCount, 3)
            verify(Find.named(line(form, 1), "removeLine").visible)
            mouseClick(Find.named(line(form, 1), "removeLine"))
            compare(ctl.rowCount, 2)
            compare([ctl.rowName(0), ctl.rowName(1)], ["A", "C"])
            tryVerify(() => line(form, 1) !== null && Find.named(line(form, 1), "optionName").text === "C")
            verify(line(form, 2) === null)
        }

        // An empty group name stops the save with its error; from then on errors follow each change.
        function test_emptyNameStopsTheSave() {
            const form = openForm()
            typeInto(Find.named(line(form, 0), "optionName"), "Chili")
            mouseClick(Find.shown(form, "bottomSave"))
            compare(form.nameField.errorText, Tr.t("field_required"))
            typeInto(form.nameField, "S")
            compare(form.nameField.errorText, "")
            keyClick(Qt.Key_Backspace)
            compare(form.nameField.errorText, Tr.t("field_required"))
            wait(50)
            compare(Office.requests("POST", "/vemo/product_catalogs").length, 0)
            compare(Navigator.currentName, "/addon_create")
        }

        function test_cancelEmptiesAndCloses() {
            const form = openForm()
            typeInto(form.nameField, "Sauce")
            mouseClick(Find.shown(form, "bottomCancel"))
            compare(Office.stack(), [])
            compare(form.controller.groupName, "")
        }

        // Opened with the word of "edit" (in any language) it shows the option; with another it starts empty.
        function test_optionForm_data() {
            const option = { id: "o-1", name: "Sauce - Chili", quantity: { on_hand: 3 }, unit: { id: "u-1", name: "pcs" },
                             unit_price: 2500.6, category: { name: "Food" } }
            return [
                { tag: "edit", argument: Object.assign({ title: Tr.t("edit") }, option),
                  fields: ["Sauce - Chili", "3", "pcs", "2501"], title: Tr.t("edit") + "  " + Tr.t("addon_type") + " : Food" },
                // Opened before the language changed: the word of "edit" in the other language.
                { tag: "edit, in Indonesian", argument: Object.assign({ title: "Ubah" }, option),
                  fields: ["Sauce - Chili", "3", "pcs", "2501"], title: "Ubah  " + Tr.t("addon_type") + " : Food" },
                { tag: "add", argument: Object.assign({ title: Tr.t("add") }, option),
                  fields: ["", "", "", ""], title: Tr.t("add") + "  " + Tr.t("addon_type") + " : Food" },
            ]
        }
        function test_optionForm(data) {
            Office.reset([drinks()], {})
            Office.open("/addon_type_edit", data.argument)
            const form = createTemporaryObject(optionPage, root)
            compare(["optionNameField", "quantityField", "unitField", "priceField"].map(n => Find.named(form, n).text), data.fields)
            compare(Find.named(form, "addonTypeAppBar").title, data.title)
        }

        // The save only checks the fields; a unit tapped in the sheet's picker fills its field and closes the sheet.
        function test_optionFormChecksAndPicksAUnit() {
            Office.reset([drinks()], {})
            Office.storeUnits([{ id: "u-2", name: "kg", code: "kg", is_base: true, is_active: true }])
            Office.open("/addon_type_edit", { title: Tr.t("add"), category: { name: "Food" } })
            const form = createTemporaryObject(optionPage, root)
            mouseClick(Find.shown(form, "bottomSave"))
            for (const n of ["optionNameField", "quantityField", "unitField", "priceField"])
                compare(Find.named(form, n).errorText, Tr.t("field_required"), n)
            mouseClick(Find.shown(form, "unitField"))
            tryCompare(form.unitSheet, "opened", true)
            tryVerify(() => Find.shown(form.unitSheet, "unitRow kg") !== null)
            mouseClick(Find.shown(form.unitSheet, "unitRow kg"))
            tryCompare(form.unitSheet, "opened", false)
            compare(Find.named(form, "unitField").text, "kg")
            compare(Find.named(form, "unitField").errorText, "")
            compare(Office.requests("POST", "/").length + Office.requests("PUT", "/").length, 0)
            compare(Office.stack(), ["/addon_type_edit"])
        }
    }
}
