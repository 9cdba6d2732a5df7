import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The standalone new-customer form: the question before leaving on every way out, the next key's
// focus moves, the code of an empty name, the delivery block that keeps its texts, and a save
// that only checks while the country fields stay inert.
Item {
    id: root
    width: 390
    height: 844

    Component { id: formPage; ContactsFormView { anchors.fill: parent } }

    // The window's part for dialogs: what the navigator opens as a dialog is built here, its
    // buttons answer as the window's do, and it goes when its route closes.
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
                entry.popup = Qt.createComponent(page).createObject(root, properties)
                entry.popup.closed.connect(() => { if (!entry.gone) Navigator.answer(entry.id) })
                entry.popup.confirm.connect(() => Navigator.answer(entry.id, true))
                entry.popup.cancel.connect(() => Navigator.answer(entry.id, false))
                entry.popup.open()
            }
            dialogs.routes.push(entry)
        }
        function onPagesPopped(count) {
            for (let i = 0; i < count && dialogs.routes.length > 0; ++i)
                dialogs.drop(dialogs.routes.pop())
        }
    }

    TestCase {
        name: "ContactsFormView"
        when: windowShown

        // The form over a screen below it, as the navigator opens it.
        function open() {
            verify(Harness.startOffice([]))
            dialogs.clear()
            Harness.open("/edit_contact", {})
            Harness.push("/contacts_form_view")
            tryVerify(() => Harness.currentRoute() === "/contacts_form_view")
            const page = createTemporaryObject(formPage, root)
            page.forceActiveFocus()
            return page
        }
        function field(page, name) { return Find.named(page, name) }
        function typeInto(page, name, text) {
            field(page, name).forceActiveFocus()
            for (const ch of text)
                keyClick(ch)
        }
        function cleanup() {
            dialogs.clear()
            Harness.setClock("")
        }

        function test_everyWayOutAsks_data() {
            return [
                { tag: "the system back", way: "back" },
                { tag: "the app bar's arrow", way: "arrow" },
                { tag: "cancel", way: "cancel" },
            ]
        }
        // Asked with nothing typed; the form stays until an answer.
        function test_everyWayOutAsks(data) {
            const page = open()
            if (data.way === "back")
                keyClick(Qt.Key_Back)
            else if (data.way === "arrow")
                mouseClick(Find.named(page, "appBarBack"))
            else
                mouseClick(Find.named(page, "bottomCancel"))
            tryVerify(() => dialogs.top() !== null && dialogs.top().opened)
            compare(dialogs.top().title, "You have unsaved changes.")
            compare([dialogs.top().cancelText, dialogs.top().confirmText], ["Leave page", "Stay on page"])
            compare(Harness.stack().length, 3)
            compare(Harness.stack()[1], "/contacts_form_view")
        }

        // The system back while the question shows neither closes it nor asks again.
        function test_backWhileAskedKeepsTheQuestion() {
            const page = open()
            keyClick(Qt.Key_Back)
            tryVerify(() => dialogs.top() !== null && dialogs.top().opened)
            const asked = dialogs.top()
            keyClick(Qt.Key_Back)
            page.forceActiveFocus()
            keyClick(Qt.Key_Back)
            wait(100)
            verify(asked.opened)
            compare(Harness.stack().length, 3)
        }

        function test_answers_data() {
            return [
                { tag: "leave_page closes the dialog and the form", button: "cancel", stack: ["/edit_contact"] },
                { tag: "stay_on_page closes the dialog only", button: "confirm",
                  stack: ["/edit_contact", "/contacts_form_view"] },
            ]
        }
        function test_answers(data) {
            open()
            keyClick(Qt.Key_Back)
            tryVerify(() => dialogs.top() !== null && dialogs.top().opened)
            if (data.button === "cancel")
                dialogs.top().cancel()
            else
                dialogs.top().confirm()
            tryVerify(() => JSON.stringify(Harness.stack()) === JSON.stringify(data.stack), 10000, JSON.stringify(Harness.stack()))
            tryVerify(() => dialogs.top() === null)
        }

        function test_nextMovesTheFocus_data() {
            return [
                { tag: "name to e-mail", tab: 0, from: "nameField", to: "emailField" },
                { tag: "e-mail to phone", tab: 0, from: "emailField", to: "phoneField" },
                { tag: "address to postal code", tab: 1, from: "addressField", to: "postalCodeField" },
                { tag: "postal code to city", tab: 1, from: "postalCodeField", to: "cityField" },
                { tag: "code to contact person", tab: 2, from: "codeField", to: "contactPersonField" },
                { tag: "contact person to website", tab: 2, from: "contactPersonField", to: "websiteField" },
                { tag: "website to tax id", tab: 2, from: "websiteField", to: "taxIdField" },
            ]
        }
        function test_nextMovesTheFocus(data) {
            const page = open()
            page.tabs.currentIndex = data.tab
            field(page, data.from).forceActiveFocus()
            verify(field(page, data.from).field.activeFocus)
            keyClick(Qt.Key_Return)
            verify(field(page, data.to).field.activeFocus)
            verify(!field(page, data.from).field.activeFocus)
        }

        // Each change of the name makes the code again; no name leaves the date digits alone.
        function test_codeFollowsTheName() {
            Harness.setClock("2024-03-05T10:11:07")
            const page = open()
            typeInto(page, "nameField", "budi")
            compare(page.c.name, "Budi")
            compare(field(page, "codeField").text, "B53202407")
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Backspace)
            compare(page.c.name, "")
            page.tabs.currentIndex = 2
            compare(field(page, "codeField").text, "53202407")
        }

        function test_deliveryBlockKeepsItsTexts() {
            const page = open()
            page.tabs.currentIndex = 1
            verify(!Find.named(page, "deliveryBlock").visible)
            mouseClick(Find.named(page, "deliveryBox"))
            verify(Find.named(page, "deliveryBlock").visible)
            typeInto(page, "deliveryAddressField", "Jl. Kenanga 2")
            typeInto(page, "deliveryCityField", "Bandung")
            mouseClick(Find.named(page, "deliveryBox"))
            verify(!Find.named(page, "deliveryBlock").visible)
            compare(page.c.deliveryAddress, "Jl. Kenanga 2")
            mouseClick(Find.named(page, "deliveryBox"))
            verify(Find.named(page, "deliveryBlock").visible)
            compare(field(page, "deliveryAddressField").text, "Jl. Kenanga 2")
            compare(field(page, "deliveryCityField").text, "Bandung")
        }

        function test_saveOnlyChecks_data() {
            return [
                { tag: "nothing typed", name: "", email: "", nameError: "This field is required",
                  emailError: "Invalid email" },
                { tag: "a name and a wrong e-mail", name: "Budi", email: "budi@", nameError: "",
                  emailError: "Invalid email" },
                { tag: "both right", name: "Budi", email: "budi@toko.id", nameError: "", emailError: "" },
            ]
        }
        // No request goes out and the form stays, whatever the checks say.
        function test_saveOnlyChecks(data) {
            const page = open()
            if (data.name !== "")
                typeInto(page, "nameField", data.name)
            if (data.email !== "")
                typeInto(page, "emailField", data.email)
            mouseClick(Find.named(page, "bottomSave"))
            compare(field(page, "nameField").errorText, data.nameError)
            compare(field(page, "emailField").errorText, data.emailError)
            wait(200)
            compare(Harness.bodies("POST", "/contacts"), [])
            compare(Harness.currentRoute(), "/contacts_form_view")
        }

        // A tap on either country field opens nothing and fills nothing.
        function test_countryFieldsAreInert() {
            const page = open()
            page.tabs.currentIndex = 1
            mouseClick(Find.named(page, "deliveryBox"))
            for (const name of ["countryField", "deliveryCountryField"]) {
                mouseClick(field(page, name))
                wait(250)
                verify(!page.panel.isOpen, name)
                compare(field(page, name).text, "")
            }
            compare(page.c.country, "")
            compare(page.c.deliveryCountry, "")
        }
    }
}
