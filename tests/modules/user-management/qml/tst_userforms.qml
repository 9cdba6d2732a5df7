import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.UserManagement
import "../../../ui/qml/finder.js" as Find

// The invitation and change forms: what they start with, the outlets' names, the fields that stop
// a save, the gated role field and save button, and what a save sends.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: createPage; UserManagementCreateView { anchors.fill: parent } }
    Component { id: editPage; UserManagementEditView { anchors.fill: parent } }

    readonly property var allRights: ({ "settings.users.invite": true, "settings.users.roles.list": true,
                                        "data_stores.departments.list": true })
    readonly property var andi: ({ id: "u-andi", name: "Andi", email: "b@toko.test", is_active: true,
                                   role: { id: "role-cashier", name: "Cashier", is_admin: false },
                                   acl: { "sales.invoices.list": true },
                                   restricted_departments: [{ id: "o-a", name: "A", code: "PA" }, { id: "o-c", name: "C", code: "PC" }],
                                   attachments: [{ id: "f-1", url: "files/andi.png" }] })

    TestCase {
        name: "UserForms"
        when: windowShown

        function init() {
            Snackbar.reset()
        }

        // The invitation form over the user list, once its role and first outlet have arrived.
        function openCreate(rights) {
            Office.reset(rights === undefined ? root.allRights : rights)
            Office.open("/user_management")
            Office.push("/user_management_create")
            const page = createTemporaryObject(createPage, root)
            tryCompare(field(page, "roleField"), "text", "Cashier")
            tryCompare(field(page, "outletField"), "text", "A")
            return page
        }
        function openEdit() {
            Office.reset(root.allRights)
            Office.open("/user_management")
            Office.push("/user_management_edit", root.andi)
            return createTemporaryObject(editPage, root, { user: root.andi })
        }
        function field(page, name) { return Find.named(page, name) }
        function type(input, text) {
            input.field.forceActiveFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function pickOutlet(page, name) {
            const row = Find.shown(page, "outletRow " + name)
            verify(row !== null, name)
            mouseClick(row)
        }

        // Chosen A, B and C show as "A, B, C"; taking B away leaves "A, C".
        function test_outletNames() {
            const page = openCreate()
            mouseClick(field(page, "outletField"))
            tryVerify(() => Find.shown(page, "outletRow C") !== null)
            tryCompare(page.panel, "openFraction", 1)
            pickOutlet(page, "B")
            pickOutlet(page, "C")
            compare(field(page, "outletField").text, "A, B, C")
            pickOutlet(page, "B")
            compare(field(page, "outletField").text, "A, C")
        }

        // An empty name, e-mail, role or outlet stops the save; each field says why.
        function test_emptyFieldsStop() {
            const page = openCreate()
            page.controller.setSelectedRole({})
            page.outlets.clearChosen()
            Office.clearRequests()
            mouseClick(field(page, "saveButton"))
            for (const name of ["nameField", "roleField", "outletField"])
                compare(field(page, name).errorText, Tr.t("field_required"), name)
            compare(field(page, "emailField").errorText, Tr.t("invalid_type_email"))
            wait(50)
            compare(Office.requests("POST", "/users").length, 0)
        }

        // What the form holds reaches the request: name, e-mail, role, one restriction per outlet
        // and the switch; the page then closes with the list below it.
        function test_entriesReachTheRequest_data() {
            return [{ tag: "active", off: false }, { tag: "switched off", off: true }]
        }
        function test_entriesReachTheRequest(data) {
            const page = openCreate()
            type(field(page, "nameField"), "dewi lestari")
            type(field(page, "emailField"), "dewi@toko.test")
            mouseClick(field(page, "outletField"))
            tryVerify(() => Find.shown(page, "outletRow B") !== null)
            // A tap while the panel still slides up lands on the row that has moved under the pointer.
            tryCompare(page.panel, "openFraction", 1)
            pickOutlet(page, "B")
            page.panel.close()
            tryCompare(page.panel, "openFraction", 0)
            // The closed panel's list goes with the next frame; a tap before it can go astray.
            wait(50)
            if (data.off)
                mouseClick(field(page, "activeSwitch"))
            mouseClick(field(page, "saveButton"))
            tryCompare(Navigator, "currentName", "/user_management")
            const posts = Office.requests("POST", "/users")
            compare(posts.length, 1)
            const body = posts[0].body
            compare(body.name, "Dewi Lestari")
            compare(body.email, "dewi@toko.test")
            compare(body.role, { id: "role-cashier", name: "Cashier" })
            compare(body.acl, { "sales.invoices.list": true })
            compare(JSON.stringify(body.restricted_departments), JSON.stringify([{ id: "o-a" }, { id: "o-b" }]))
            compare(body.is_active, !data.off)
        }

        // Without their rights the role field and save only warn.
        function test_gated_data() {
            return [
                { tag: "role field", lacking: "settings.users.roles.list", control: "roleField" },
                { tag: "outlet field", lacking: "data_stores.departments.list", control: "outletField" },
                { tag: "save", lacking: "settings.users.invite", control: "saveButton" }
            ]
        }
        function test_gated(data) {
            const rights = Object.assign({}, root.allRights)
            delete rights[data.lacking]
            Office.reset(rights)
            Office.open("/user_management")
            Office.push("/user_management_create")
            const page = createTemporaryObject(createPage, root)
            Office.clearRequests()
            mouseClick(field(page, data.control))
            compare(Snackbar.bottom.text, Tr.t("dont_have_permission"))
            compare(page.panel.isOpen, false)
            compare(Office.requests("POST", "/users").length, 0)
            tryCompare(page.outlets, "isLoading", false)
        }

        function test_activeLabelTranslated() {
            const page = openCreate()
            compare(field(page, "activeLabel").text, Tr.t("is_active"))
            verify(field(page, "activeLabel").text !== "is_active")
            compare(field(page, "activeSwitch").checked, true)
        }

        // The change form shows the user; saving without a new photo sends no attachments, and
        // the user's outlets stay its restrictions.
        function test_change() {
            const page = openEdit()
            compare(field(page, "nameField").text, "Andi")
            compare(field(page, "emailField").text, "b@toko.test")
            compare(field(page, "roleField").text, "Cashier")
            compare(field(page, "outletField").text, "A, C")
            mouseClick(field(page, "saveButton"))
            tryCompare(Navigator, "currentName", "/user_management")
            const puts = Office.requests("PUT", "/users/u-andi")
            compare(puts.length, 1)
            verify(!("attachments" in puts[0].body))
            compare(puts[0].body.restricted_departments, [{ id: "o-a" }, { id: "o-c" }])
            compare(page.outlets.keepMarks, false)
            compare(page.outlets.chosenNames, "")
        }

        // Leaving the change form forgets its outlets.
        function test_leaveChange() {
            const page = openEdit()
            mouseClick(field(page, "cancelButton"))
            compare(Navigator.currentName, "/user_management")
            compare(page.outlets.chosenNames, "")
            compare(page.outlets.keepMarks, false)
        }
    }
}
