import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.ProductAttributes
import "../../../ui/qml/finder.js" as Find

// The variant list, its create button and swipe actions, the type form and the delete question,
// with the real controller over the stand-in back office: what each reads and sends, and what the
// role's rights let through.
Item {
    id: root
    width: 1280
    height: 800

    readonly property string listPath: "/product_variant_categories"
    readonly property var size: ({ id: "t-1", name: "Size", options: [{ id: "o-1", name: "Small", code: "Small-AAAAAA" },
                                                                      { id: "o-2", name: "Medium", code: "Medium-BBBBBB" },
                                                                      { id: "o-3", name: "Large", code: "Large-CCCCCC" }] })
    readonly property var colour: ({ id: "t-2", name: "Colour", options: [{ id: "o-4", name: "Red", code: "Red-DDDDDD" }] })

    Component { id: masterPage; VariantMasterView { anchors.fill: parent } }
    Component { id: formPage; VariantFormView { anchors.fill: parent } }
    Component { id: editPage; VariantEditView { anchors.fill: parent } }
    Component { id: typeEditPage; VariantTypeEditView { anchors.fill: parent } }
    Component { id: emptyPage; VariantEmptyView { anchors.fill: parent } }
    Component {
        id: alone
        Loader { anchors.fill: parent; source: "qrc:/qt/qml/NeltoPos/ProductAttributes/VariantListBuilder.qml" }
    }

    // The window's dialog host as the app has it: navigator dialogs are built over the pages; the
    // kit's questions answer with their buttons.
    property var routes: []
    property var dialogs: []
    function topDialog() { return dialogs.length > 0 ? dialogs[dialogs.length - 1] : null }
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            const entry = { id: id, popup: null }
            if (dialog) {
                const popup = Qt.createComponent(page).createObject(root, properties)
                entry.popup = popup
                if (popup.confirm !== undefined)
                    popup.confirm.connect(() => Navigator.answer(id, true))
                if (popup.cancel !== undefined)
                    popup.cancel.connect(() => Navigator.answer(id, false))
                popup.open()
                root.dialogs.push(popup)
            }
            root.routes.push(entry)
        }
        function onPagesPopped(count) {
            for (let i = 0; i < count && root.routes.length > 0; ++i) {
                const entry = root.routes.pop()
                if (entry.popup) {
                    root.dialogs.splice(root.dialogs.indexOf(entry.popup), 1)
                    entry.popup.close()
                    entry.popup.destroy()
                }
            }
        }
        function onPagesRemovedBelowTop(count) { root.routes.splice(root.routes.length - 1 - count, count) }
    }

    TestCase {
        name: "VariantScreens"
        when: windowShown

        function init() {
            root.routes = []
            root.dialogs = []
        }

        function openMaster(types, rights) {
            verify(Office.reset(types, rights === undefined ? Office.allRights() : rights))
            Office.open("/variant_master")
            const page = createTemporaryObject(masterPage, root)
            tryCompare(page.ctl, "isLoading", false)
            return page
        }
        function rows(page) { return Find.named(page, "listRows") }
        function rowNames(page) {
            const out = []
            for (let i = 0; i < page.ctl.typeCount; ++i)
                out.push(page.ctl.typeAt(i).name)
            return out
        }
        function gets() { return Office.requests("GET", root.listPath) }
        function typeInto(field, text) {
            field.forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }
        function openActions(page, name) {
            const row = Find.shown(page, "variantRow " + name)
            mouseClick(Find.shown(row, "moreButton"))
            tryVerify(() => Find.shown(page, "swipePane") !== null)
            const slider = Find.shown(page, "swipePane").parent
            tryCompare(slider, "position", -1)
        }

        function test_firstShowReadsTheListPathAndShowsOptions() {
            const page = openMaster([root.size])
            compare(gets().length, 1)
            compare(gets()[0].query, "includes[options]=true&sort[name]=1&page=1&per_page=20&search[name]=&isort[category][name]=1")
            tryVerify(() => Find.shown(page, "variantRow Size") !== null)
            const row = Find.shown(page, "variantRow Size")
            compare(Find.named(row, "variantName").text, "Size")
            compare(Find.named(row, "variantOptions").text, "Small, Medium, Large.")
        }

        function test_searchWaitsForTheLastKeystroke() {
            const page = openMaster([root.size, root.colour])
            const field = page.list.containerList.searchField
            typeInto(field, "co")
            Office.advance(400)
            keyClick("l")
            Office.advance(499)
            compare(gets().length, 1)
            Office.advance(1)
            tryVerify(() => gets().length === 2)
            compare(gets()[1].query, "includes[options]=true&sort[name]=1&page=1&per_page=10&search[name]=Col&isort[category][name]=1")
            tryCompare(page.ctl, "typeCount", 1)
            compare(rowNames(page), ["Colour"])
        }

        function test_furtherPagesUntilTheCount() {
            const page = openMaster(Office.numbered(25))
            compare(page.ctl.typeCount, 20)
            const view = rows(page)
            waitForRendering(view)
            tryVerify(() => { view.positionViewAtEnd(); return page.ctl.typeCount === 25 })
            compare(gets().length, 2)
            view.positionViewAtBeginning()
            view.positionViewAtEnd()
            wait(100)
            compare(page.ctl.startLoadMore(), false)
            compare(gets().length, 2)
        }

        function test_createdTypeReachesTheServerAndLeadsTheList() {
            const page = openMaster([root.colour])
            mouseClick(page.createButton)
            compare(Navigator.currentName, "/variant_create")
            const form = createTemporaryObject(formPage, root)
            // The list's create button opens the form without option rows.
            compare(form.rows.count, 0)
            compare(Find.named(form, "appBarTitle").text, "Add Variant")
            typeInto(form.nameField.field, "size")
            for (const [i, option] of ["small", "large"].entries()) {
                mouseClick(Find.shown(form, "addOptionButton"))
                tryCompare(form.rows, "count", i + 1)
                typeInto(form.rows.itemAt(i).field.field, option)
            }
            // The first row cannot be removed, the second can.
            verify(!Find.named(form.rows.itemAt(0), "optionRemove").visible)
            verify(Find.named(form.rows.itemAt(1), "optionRemove").visible)
            mouseClick(Find.shown(form, "bottomSave"))
            tryVerify(() => Office.requests("POST", root.listPath).length === 1)
            const body = Office.requests("POST", root.listPath)[0].body
            compare(body.name, "Size")
            compare(body.options.map(o => o.name), ["Small", "Large"])
            for (const o of body.options)
                verify(new RegExp("^" + o.name + "-[A-Z0-9]{6}$").test(o.code), o.code)
            tryCompare(Navigator, "currentName", "/variant_master")
            compare(rowNames(page), ["Size", "Colour"])
            // The created type leads without the list being read again.
            compare(gets().length, 1)
            tryVerify(() => Find.shown(page, "variantRow Size") !== null)
            compare(Find.named(Find.shown(page, "variantRow Size"), "variantOptions").text, "Small, Large.")
        }

        function test_requiredFieldsSendNothing() {
            verify(Office.reset([], Office.allRights()))
            Office.open("/variant_create")
            const form = createTemporaryObject(formPage, root)
            compare(form.rows.count, 1)
            mouseClick(Find.shown(form, "addOptionButton"))
            compare(form.rows.count, 1)
            mouseClick(Find.shown(form, "bottomSave"))
            compare(form.nameField.errorText, "This field is required")
            compare(form.rows.itemAt(0).field.errorText, "This field is required")
            wait(50)
            compare(Office.requests("POST", root.listPath).length, 0)
            compare(Navigator.currentName, "/variant_create")
            // Validation now follows the typing.
            typeInto(form.nameField.field, "Size")
            compare(form.nameField.errorText, "")
        }

        function test_editOpensFilledAndReadsTheListOnReturn() {
            const page = openMaster([root.size])
            tryVerify(() => Find.shown(page, "variantRow Size") !== null)
            openActions(page, "Size")
            mouseClick(Find.shown(page, "swipe_edit"))
            tryCompare(Navigator, "currentName", "/variant_create")
            const form = createTemporaryObject(formPage, root)
            compare(Find.named(form, "appBarTitle").text, "Edit Variant")
            compare(form.nameField.text, "Size")
            compare(form.rows.count, 3)
            compare([0, 1, 2].map(i => form.rows.itemAt(i).field.text), ["Small", "Medium", "Large"])
            mouseClick(Find.shown(form, "bottomCancel"))
            tryCompare(Navigator, "currentName", "/variant_master")
            tryVerify(() => gets().length === 2)
            verify(!page.ctl.isEdit)
        }

        // The server's "already used" asks whether to force the edit; confirming sends it again.
        function test_alreadyUsedAsksToForce() {
            const page = openMaster([root.size])
            page.ctl.startEdit(0)
            tryCompare(Navigator, "currentName", "/variant_create")
            const form = createTemporaryObject(formPage, root)
            typeInto(form.rows.itemAt(0).field.field, "Tiny")
            Office.failNext("PUT", "/product_variant_categories/t-1", 400, "Option already used")
            mouseClick(Find.shown(form, "bottomSave"))
            tryVerify(() => root.topDialog() !== null)
            const question = root.topDialog()
            compare(question.title, "Attention")
            compare(question.message, "Option already used")
            compare(question.cancelText, "Cancel")
            compare(question.confirmText, "Update Anyway")
            question.confirm()
            tryVerify(() => Office.requests("PUT", "/product_variant_categories/t-1").length === 2)
            compare(Office.requests("PUT", "/product_variant_categories/t-1")[1].body.is_force_update, true)
            tryCompare(Navigator, "currentName", "/variant_master")
        }

        function test_deleteAsksThenReports_data() {
            return [{ tag: "deleted", confirm: true, refusal: "", bar: "top", snack: "\"Size\" has been deleted successfully",
                      deletes: 1, reloads: 1 },
                    { tag: "refused", confirm: true, refusal: "Variant is in use", bar: "bottom", snack: "Variant is in use",
                      deletes: 1, reloads: 0 },
                    { tag: "cancelled", confirm: false, refusal: "", bar: "top", snack: undefined, deletes: 0, reloads: 0 }]
        }
        function test_deleteAsksThenReports(data) {
            const page = openMaster([root.size])
            tryVerify(() => Find.shown(page, "variantRow Size") !== null)
            openActions(page, "Size")
            mouseClick(Find.shown(page, "swipe_delete"))
            tryVerify(() => root.topDialog() !== null)
            const question = root.topDialog()
            compare(Find.named(question.contentItem, "alertTitle").text, "Delete Size")
            compare(Find.named(question.contentItem, "alertMessage").text, "Are you sure you want to delete this item?")
            if (data.refusal !== "")
                Office.failNext("DELETE", "/product_variant_categories/t-1", 400, data.refusal)
            if (data.confirm) {
                question.pressConfirm()
                question.pressConfirm() // a second tap while it runs sends nothing more
            } else {
                question.pressCancel()
            }
            tryVerify(() => root.dialogs.length === 0)
            wait(50)
            compare(Office.requests("DELETE", "/product_variant_categories/t-1").length, data.deletes)
            compare(Navigator.currentName, "/variant_master")
            tryVerify(() => Snackbar[data.bar].text === data.snack)
            tryVerify(() => gets().length === 1 + data.reloads)
        }

        function test_createWithoutTheRightWarns() {
            const page = openMaster([root.size], { "data_stores.products.variants.edit": true })
            mouseClick(page.createButton)
            compare(Navigator.currentName, "/variant_master")
            tryCompare(Snackbar.bottom, "text", "You don't have permission to access this feature.")
        }

        function test_swipeActionsFollowTheRights_data() {
            return [{ tag: "edit and delete", rights: Office.allRights(), actions: ["delete", "edit"] },
                    { tag: "delete only", rights: { "data_stores.products.variants.delete": true }, actions: ["delete"] },
                    { tag: "edit only", rights: { "data_stores.products.variants.edit": true }, actions: ["edit"] },
                    { tag: "neither", rights: { "data_stores.products.variants.create": true }, actions: [] }]
        }
        function test_swipeActionsFollowTheRights(data) {
            const page = openMaster([root.size], data.rights)
            tryVerify(() => Find.shown(page, "variantRow Size") !== null)
            const slider = Find.named(page, "row0")
            compare(slider.actions.slice().sort(), data.actions.slice().sort())
            compare(Find.shown(page, "moreButton") !== null, data.actions.length > 0)
        }

        // The three-dot button opens its row's actions while no row is recorded as open; pressed
        // while one is, it closes and clears the record.
        function test_threeDotButtonTogglesTheRow() {
            const page = openMaster([root.size, root.colour])
            tryVerify(() => Find.shown(page, "variantRow Size") !== null)
            const sizeRow = Find.shown(page, "variantRow Size")
            const colourRow = Find.shown(page, "variantRow Colour")
            mouseClick(Find.shown(sizeRow, "moreButton"))
            compare(page.ctl.openSlideId, "t-1")
            tryVerify(() => Find.named(page, "row" + rowNames(page).indexOf("Size")).isOpen)
            mouseClick(Find.shown(colourRow, "moreButton"))
            compare(page.ctl.openSlideId, "")
            mouseClick(Find.shown(colourRow, "moreButton"))
            compare(page.ctl.openSlideId, "t-2")
        }

        function test_listLoadedAloneUsesTheRegisteredController() {
            verify(Office.reset([root.size], Office.allRights()))
            Office.registerPermanentController()
            const loader = createTemporaryObject(alone, root)
            tryCompare(loader, "status", Loader.Ready)
            tryVerify(() => Find.shown(loader.item, "variantRow Size") !== null)
            compare(gets().length, 1)
        }

        function test_emptyScreenOpensTheFormWithOneRow() {
            verify(Office.reset([], Office.allRights()))
            Office.open("/variant_empty")
            const page = createTemporaryObject(emptyPage, root)
            compare(Find.named(page, "noVariantTitle").text, "No Variant")
            mouseClick(Find.shown(page, "variantEmptyAdd"))
            compare(Navigator.currentName, "/variant_create")
            compare(Controllers.get("VariantController").optionNames, [""])
        }

        // The two rename screens send nothing: one reads the list again, the other clears its title.
        function test_renameScreensSendNothing() {
            verify(Office.reset([root.size], Office.allRights()))
            Office.open("/variant_edit", { id: "o-1", name: "Small", category: { id: "t-1", name: "Size" } })
            const edit = createTemporaryObject(editPage, root)
            compare(edit.nameField.text, "Size")
            mouseClick(Find.shown(edit, "bottomSave"))
            tryVerify(() => gets().length === 1)
            compare(Navigator.currentName, "/variant_edit")

            Office.open("/variant_edit_type", { id: "o-1", name: "Small", title: "Edit", category: { id: "t-1", name: "Size" } })
            const typeEdit = createTemporaryObject(typeEditPage, root)
            compare(typeEdit.optionField.text, "Small")
            compare(typeEdit.editedOptionId, "o-1")
            compare(Find.named(typeEdit, "appBarTitle").text, "Edit Option : Size")
            mouseClick(Find.shown(typeEdit, "bottomSave"))
            compare(typeEdit.editTitle, "")
            compare(Navigator.currentName, "/variant_edit_type")
            compare(Office.requests("PUT", "/product_variant_categories/t-1").length, 0)
        }
    }
}
