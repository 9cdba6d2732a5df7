import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The customer create and edit screens over the stand-in back office: the code made from the
// name, the country panel and back, the switches that carry over, the phone rule by platform,
// the saves, the keyboard's next moves and the group picker.
Item {
    id: root
    width: 390
    height: 844

    readonly property var ani: ({ id: "c1", name: "Ani", code: "A1", is_customer: true, is_active: true,
                                  phones: [{ id: "p1", value: "081234567890", is_primary: true }],
                                  addresses: [{ id: "a1", is_primary: true, type: "billing", complete_address: "Jl. Mawar 1",
                                                city: "Bandung", postal_code: "40115", country_code: "ID",
                                                country_name: "Indonesia" }] })

    Component { id: createPage; ContactCreateView { anchors.fill: parent } }
    Component { id: editPage; ContactEditView { anchors.fill: parent } }
    Component { id: groupSheet; ContactClassificationSheet {} }

    TestCase {
        id: test
        name: "ContactForms"
        when: windowShown

        property string systemOs: ""
        // The registered customer book, registered anew with each office.
        property var c: null

        function initTestCase() { systemOs = Device.os }
        function init() {
            verify(Harness.startOfficeWith({ contacts: [root.ani],
                                             contact_classifications: [{ id: "g1", name: "Member", isActive: true },
                                                                       { id: "g2", name: "Reseller", isActive: true }] }))
            c = Controllers.get("ContactsController")
            Snackbar.reset()
            c.clearFieldCreate("create")
            c.clearFieldCreate("update")
            c.switchCondition(false)
            c.switchConditionIsActive(true)
            c.validateCreateWhileTyping = false
        }
        function cleanup() {
            Device.os = systemOs
            Harness.setClock("")
        }

        // The form's route over the detail page, so a close shows as the detail page on top.
        // The create screen is waited on until its default group is read and the name focused.
        function open(mode, argument, noWait) {
            Harness.open("/detail_contact", root.ani)
            // The routes just closed take their controllers with them after this turn.
            wait(0)
            const route = mode === "create" ? "/add_contact" : "/edit_contact"
            Navigator.go(route, argument)
            compare(Harness.currentRoute(), route)
            const page = createTemporaryObject(mode === "create" ? createPage : editPage, root)
            verify(page)
            if (mode === "create" && !noWait)
                tryVerify(() => field(page, "nameField").field.activeFocus)
            return page
        }
        function field(page, name) { return Find.named(page, name) }
        function showTab(page, index) { page.tabs.currentIndex = index; wait(0) }
        // Types into a kit field as the user does, after emptying it.
        function typeInto(input, text) {
            input.field.forceActiveFocus()
            input.field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const ch of text)
                keyClick(ch)
        }

        // Typed on 5 March 2024 at 10:11:07.
        function test_codeFromTheName_data() {
            return [
                { tag: "a name starting with b", mode: "create", name: "budi", code: "B53202407" },
                { tag: "create: an empty name keeps the code", mode: "create", name: "", code: "B53202407" },
                { tag: "edit: an empty name gives the date part", mode: "edit", name: "", code: "53202407" },
            ]
        }
        function test_codeFromTheName(data) {
            const page = data.mode === "create" ? open("create") : open("edit", root.ani)
            const name = field(page, "nameField")
            const code = field(page, "codeField")
            Harness.setClock("2024-03-05T10:11:07")
            if (data.mode === "create") {
                typeInto(name, "budi")
                compare(name.text, "Budi")
            }
            typeInto(name, data.name)
            Harness.setClock("")
            compare(code.text, data.code)
            compare(c.fieldText(data.mode, "code"), data.code)
        }

        // A code typed by hand gives way to the next change of the name; the renamed customer
        // goes to the server with its new code.
        function test_renamingACustomerSavesItsNewCode() {
            const page = open("edit", root.ani)
            const name = field(page, "nameField")
            const code = field(page, "codeField")
            compare(name.text, "Ani")
            compare(code.text, "A1")
            showTab(page, 2)
            typeInto(code, "HAND")
            showTab(page, 0)
            typeInto(name, "Cahya")
            const newCode = code.text
            verify(/^C\d{8,10}$/.test(newCode), newCode)
            mouseClick(field(page, "bottomSave"))
            tryVerify(() => Harness.bodies("PUT", "/contacts/c1").length === 1, 10000)
            const body = Harness.bodies("PUT", "/contacts/c1")[0]
            compare(body.name, "Cahya")
            compare(body.code, newCode)
            tryVerify(() => Harness.currentRoute() === "/detail_contact", 10000, Harness.currentRoute())
        }

        function test_editOpening_data() {
            return [
                { tag: "a customer", argument: root.ani, name: "Ani", address: "Jl. Mawar 1", phone: "81234567890" },
                { tag: "no customer", argument: "c1", name: "", address: "", phone: "" },
            ]
        }
        function test_editOpening(data) {
            const page = open("edit", data.argument)
            compare(field(page, "nameField").text, data.name)
            compare(field(page, "addressField").text, data.address)
            compare(field(page, "phoneField").text, data.phone)
        }

        // With the country panel open a back closes only the panel; the next back empties the
        // form and leaves.
        function test_backClosesThePanelFirst_data() {
            return [ { tag: "app bar arrow", key: false }, { tag: "system back", key: true } ]
        }
        function test_backClosesThePanelFirst(data) {
            const page = open("create")
            typeInto(field(page, "nameField"), "Ani")
            showTab(page, 1)
            mouseClick(field(page, "countryField"))
            tryVerify(() => page.panel.isOpen)
            // The system back reaches the screen that holds the focus.
            if (data.key)
                page.forceActiveFocus()
            const back = () => {
                if (data.key) {
                    keyClick(Qt.Key_Back)
                } else {
                    mouseClick(field(page, "appBarBack"))
                }
            }
            back()
            tryVerify(() => !page.panel.isOpen)
            compare(Harness.currentRoute(), "/add_contact")
            compare(c.fieldText("create", "name"), "Ani")
            back()
            tryVerify(() => Harness.currentRoute() === "/detail_contact")
            compare(Harness.currentRoute(), "/detail_contact")
            compare(c.fieldText("create", "name"), "")
        }

        function test_cancelLeavesAtOnce() {
            const page = open("create")
            typeInto(field(page, "nameField"), "Ani")
            mouseClick(field(page, "bottomCancel"))
            tryVerify(() => Harness.currentRoute() === "/detail_contact")
            compare(c.fieldText("create", "name"), "")
        }

        // The delivery switch is the customer book's: on at one opening, on at the next of either
        // screen; the edit screen hides the loaded delivery fields while it is off.
        function test_deliverySwitchCarriesOver() {
            let page = open("create")
            showTab(page, 1)
            verify(!field(page, "deliveryBlock").visible)
            mouseClick(field(page, "deliverySwitch").toggle)
            tryVerify(() => field(page, "deliveryBlock").visible)
            mouseClick(field(page, "bottomCancel"))
            page.destroy()
            page = open("edit", root.ani)
            showTab(page, 1)
            verify(field(page, "deliverySwitch").checked)
            verify(field(page, "deliveryBlock").visible)
            mouseClick(field(page, "deliverySwitch").toggle)
            tryVerify(() => !field(page, "deliveryBlock").visible)
            verify(!c.isDeliveryAddress)
        }

        // A country chosen for the delivery address goes to the delivery field only; the panel
        // is titled per screen.
        function test_countryGoesToItsFieldOnly_data() {
            return [ { tag: "create", mode: "create", title: "Select Country" },
                     { tag: "edit", mode: "edit", title: "Choose Country" } ]
        }
        function test_countryGoesToItsFieldOnly(data) {
            const page = data.mode === "create" ? open("create") : open("edit", root.ani)
            const mainBefore = field(page, "countryField").text
            c.switchCondition(true)
            showTab(page, 1)
            mouseClick(field(page, "deliveryCountryField"))
            tryVerify(() => page.panel.isOpen)
            compare(page.panel.current.title, data.title)
            verify(c.isOpenCountrySheet)
            const list = Find.named(page, "countriesListBuilder")
            verify(list)
            list.pressItem({ code: "SG", name: "Singapore" })
            tryVerify(() => !page.panel.isOpen)
            compare(field(page, "deliveryCountryField").text, "Singapore")
            compare(field(page, "countryField").text, mainBefore)
            compare(c.countryCodeOf(data.mode, true), "SG")
            verify(c.countryCodeOf(data.mode, false) !== "SG")
            // The main field opens the panel for the main address.
            mouseClick(field(page, "countryField"))
            tryVerify(() => page.panel.isOpen)
            verify(!c.isOpenCountrySheet)
            Find.named(page, "countriesListBuilder").pressItem({ code: "MY", name: "Malaysia" })
            compare(field(page, "countryField").text, "Malaysia")
            compare(field(page, "deliveryCountryField").text, "Singapore")
        }

        // The phone rule by platform: the length rule on Windows and macOS, untranslated; the
        // controller's message elsewhere (phones, tablets and Linux desktops alike).
        function test_phoneRuleByPlatform_data() {
            return [
                { tag: "windows, empty", os: "windows", phone: "", error: "Phone number is required" },
                { tag: "windows, 9 characters", os: "windows", phone: "812345678", error: "Invalid phone number" },
                { tag: "windows, 10 characters", os: "windows", phone: "8123456789", error: "" },
                { tag: "macos, 9 characters", os: "macos", phone: "812345678", error: "Invalid phone number" },
                { tag: "macos, 10 characters", os: "macos", phone: "1234567890", error: "" },
                { tag: "linux, not a number", os: "linux", phone: "12", error: "Invalid phone number" },
                { tag: "linux, a valid number", os: "linux", phone: "81234567890", error: "" },
                { tag: "android, not a number", os: "android", phone: "12", error: "Invalid phone number" },
            ]
        }
        function test_phoneRuleByPlatform(data) {
            Device.os = data.os
            const page = open("create")
            const phone = field(page, "phoneField")
            typeInto(phone, data.phone)
            // The empty name keeps the save from sending anything.
            mouseClick(field(page, "bottomSave"))
            compare(phone.errorText, data.error)
            compare(field(page, "nameField").errorText, Tr.t("field_required"))
            compare(Harness.bodies("POST", "/contacts").length, 0)
        }

        // The phone message is shared by both forms: one left by the other form refuses nothing.
        function test_aPhoneMessageOfTheOtherFormRefusesNothing_data() {
            return [ { tag: "create, no phone", mode: "create", method: "POST", path: "/contacts" },
                     { tag: "edit, a valid loaded phone", mode: "edit", method: "PUT", path: "/contacts/c1" } ]
        }
        function test_aPhoneMessageOfTheOtherFormRefusesNothing(data) {
            c.changePhoneNumber({ countryISOCode: "ID", dialCode: "+62", number: "12" },
                                data.mode === "create" ? "edit" : "create")
            compare(c.errorPhone, "Invalid phone number")
            const page = data.mode === "create" ? open("create") : open("edit", root.ani)
            if (data.mode === "create")
                typeInto(field(page, "nameField"), "Gita")
            mouseClick(field(page, "bottomSave"))
            compare(field(page, "phoneField").errorText, "")
            tryVerify(() => Harness.bodies(data.method, data.path).length === 1, 10000)
        }

        // The create screen reads the default group, then focuses the name; a failed read leaves
        // both alone.
        function test_createOpening_data() {
            return [ { tag: "groups read", fault: false, group: "Member", focused: true },
                     { tag: "groups not read", fault: true, group: "", focused: false } ]
        }
        function test_createOpening(data) {
            if (data.fault)
                Harness.fault("GET", "/contact_classifications.*", 500, 0)
            const page = open("create", undefined, true)
            const name = field(page, "nameField")
            if (data.fault)
                tryVerify(() => Harness.bodies("GET", "/contact_classifications").length === 1)
            tryVerify(() => field(page, "groupField").text === data.group, 10000)
            wait(100)
            compare(name.field.activeFocus, data.focused)
        }

        // The create form posts, chooses the new customer, empties itself and closes.
        function test_createPostsChoosesAndCloses() {
            const page = open("create")
            typeInto(field(page, "nameField"), "dewi")
            typeInto(field(page, "phoneField"), "81234567890")
            showTab(page, 1)
            typeInto(field(page, "addressField"), "Jl. Melati 2")
            mouseClick(field(page, "bottomSave"))
            tryVerify(() => Harness.currentRoute() === "/detail_contact", 10000)
            const posts = Harness.bodies("POST", "/contacts")
            compare(posts.length, 1)
            compare(posts[0].name, "Dewi")
            compare(posts[0].classification.id, "g1")
            compare(posts[0].phones[0].value, "+6281234567890")
            compare(posts[0].addresses[0].complete_address, "Jl. Melati 2")
            compare(c.choosedCustomer.name, "Dewi")
            compare(c.fieldText("create", "name"), "")
            compare(Harness.currentRoute(), "/detail_contact")
        }

        // A failed check makes the create form check each field while it is edited.
        function test_createChecksWhileTypingAfterAFailedSave() {
            const page = open("create")
            const name = field(page, "nameField")
            typeInto(name, "A")
            typeInto(name, "")
            compare(name.errorText, "")
            mouseClick(field(page, "bottomSave"))
            compare(name.errorText, Tr.t("field_required"))
            typeInto(name, "B")
            compare(name.errorText, "")
            typeInto(name, "")
            compare(name.errorText, Tr.t("field_required"))
        }

        // While a save runs the save button spins and ignores taps, and cancel ignores them too.
        function test_saveDisabledWhileSaving() {
            Harness.fault("POST", "/contacts", 0, 1500)
            const page = open("create")
            typeInto(field(page, "nameField"), "Eka")
            const save = field(page, "bottomSave")
            mouseClick(save)
            tryVerify(() => c.isLoadingSave)
            verify(save.isLoading)
            mouseClick(save)
            mouseClick(field(page, "bottomCancel"))
            compare(Harness.currentRoute(), "/add_contact")
            tryVerify(() => Harness.currentRoute() === "/detail_contact", 10000)
            compare(Harness.bodies("POST", "/contacts").length, 1)
        }

        // The keyboard's next on the create screen, in the form's order.
        function test_nextMovesTheFocus_data() {
            return [
                { tag: "name to phone", tab: 0, from: "nameField", to: "phoneField" },
                { tag: "phone to e-mail", tab: 0, from: "phoneField", to: "emailField" },
                { tag: "address to city", tab: 1, from: "addressField", to: "cityField" },
                { tag: "city to postal code", tab: 1, from: "cityField", to: "postalCodeField" },
                { tag: "postal code opens the country panel", tab: 1, from: "postalCodeField", to: "country panel" },
                { tag: "code opens the group picker", tab: 2, from: "codeField", to: "group picker" },
                { tag: "group to contact person", tab: 2, from: "groupField", to: "contactPersonField" },
                { tag: "contact person to website", tab: 2, from: "contactPersonField", to: "websiteField" },
                { tag: "website to tax id", tab: 2, from: "websiteField", to: "taxIdField" },
            ]
        }
        function test_nextMovesTheFocus(data) {
            const page = open("create")
            showTab(page, data.tab)
            const from = field(page, data.from)
            from.field.forceActiveFocus()
            verify(from.field.activeFocus)
            keyClick(Qt.Key_Return)
            if (data.to === "country panel") {
                tryVerify(() => page.panel.isOpen)
                verify(!c.isOpenCountrySheet)
            } else if (data.to === "group picker") {
                tryVerify(() => Navigator.depth === 3)
                Navigator.close()
            } else {
                verify(!from.field.activeFocus)
                verify(field(page, data.to).field.activeFocus)
            }
        }

        // The group field opens the picker sheet on the navigator; the group chosen there fills the
        // field and becomes the form's, and the sheet's route closes.
        function test_theGroupChosenFillsTheField() {
            const page = open("create")
            showTab(page, 2)
            compare(field(page, "groupField").text, "Member")
            mouseClick(field(page, "groupField"))
            tryVerify(() => Navigator.depth === 3)
            const sheet = createTemporaryObject(groupSheet, root)
            sheet.open()
            tryVerify(() => sheet.opened)
            let row = null
            tryVerify(() => (row = Find.shown(sheet.contentItem, "classificationRow Reseller")) !== null, 10000)
            mouseClick(row)
            compare(field(page, "groupField").text, "Reseller")
            compare(Navigator.depth, 2)
            compare(Harness.currentRoute(), "/add_contact")
            // As the window takes the closed route's sheet away.
            sheet.close()
            tryVerify(() => !sheet.visible)
            // The save sends the group chosen.
            showTab(page, 0)
            typeInto(field(page, "nameField"), "Fajar")
            mouseClick(field(page, "bottomSave"))
            tryVerify(() => Harness.bodies("POST", "/contacts").length === 1, 10000)
            compare(Harness.bodies("POST", "/contacts")[0].classification.id, "g2")
        }

        function test_editScreenSetsNoMoveOfItsOwn() {
            const page = open("edit", root.ani)
            const name = field(page, "nameField")
            name.field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(!field(page, "phoneField").field.activeFocus)
        }
    }
}
