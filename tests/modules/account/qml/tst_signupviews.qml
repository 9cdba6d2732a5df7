import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Account
import "../../../ui/qml/finder.js" as Find

// The sign-up steps: the e-mail step in its two frames, the personal data with the phone rule
// that depends on the system, and the company step whose panels fill the registration.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: signupView; SignupView { anchors.fill: parent } }
    Component { id: getStartedView; GetStartedView { anchors.fill: parent } }
    Component { id: step2View; SignupStep2View { anchors.fill: parent } }
    Component {
        id: step3View
        SignupStep3View {
            anchors.fill: parent
            countrySectionOpen: true
            businessTypes: [{ name: "Restoran", type: { id: 3 } }, { name: "Kafe", type: { id: 4 } }]
            countries: [{ name: "Indonesia", code: "ID", thousand_separator: ".", decimal_separator: "," },
                        { name: "Malaysia", code: "MY", thousand_separator: ",", decimal_separator: "." }]
            currencies: [{ code: "IDR" }, { code: "USD" }]
            languages: [{ name: "Bahasa Indonesia", language: "id" }, { name: "English", language: "en" }]
        }
    }

    TestCase {
        name: "SignupViews"
        when: windowShown

        function record(view, names) {
            const log = []
            names.forEach(n => view[n].connect(function () { log.push([n].concat(Array.from(arguments))) }))
            return log
        }
        function named(log, name) { return log.filter(e => e[0] === name) }

        function init() { Snackbar.reset() }
        function cleanup() { Device.os = "linux" }

        // The form speaks only on submit; the accounts answer decides between a warning and step 2.
        function test_emailStep_data() {
            const frames = [{ frame: "signup", view: signupView, button: "Create Account" },
                            { frame: "getStarted", view: getStartedView, button: "Get Started" }]
            const cases = [
                { tag: "malformed", email: "budi@", error: "Invalid email", checked: false },
                { tag: "known", email: "budi@toko-maju.com", exists: true, checked: true },
                { tag: "unknown", email: "budi@toko-maju.com", exists: false, checked: true }
            ]
            const rows = []
            for (const f of frames)
                for (const c of cases)
                    rows.push(Object.assign({}, f, c, { tag: f.frame + ", " + c.tag }))
            return rows
        }
        function test_emailStep(data) {
            const view = createTemporaryObject(data.view, root, { email: data.email })
            const log = record(view, ["emailCheckRequested", "emailAccepted", "autoValidateRequested"])
            const button = Find.named(view, "emailStepButton")
            compare(button.text, data.button)
            waitForRendering(view)
            mouseClick(button)
            compare(Find.named(view, "emailField").errorText, data.error || "")
            compare(named(log, "autoValidateRequested"), data.checked ? [] : [["autoValidateRequested", true]])
            compare(named(log, "emailCheckRequested"), data.checked ? [["emailCheckRequested", data.email]] : [])
            if (!data.checked)
                return
            view.emailChecked(data.exists)
            compare(named(log, "emailAccepted"), data.exists ? [] : [["emailAccepted", data.email]])
            compare(Snackbar.bottom.text, data.exists ? Tr.t("existed_email") : undefined)
        }

        // Going back empties the step and turns the validation mode off.
        function test_emailStepBack_data() {
            return [{ tag: "signup", view: signupView }, { tag: "getStarted", view: getStartedView }]
        }
        function test_emailStepBack(data) {
            const view = createTemporaryObject(data.view, root, { email: "budi@toko-maju.com", autoValidate: true })
            view.emailEdited.connect(t => view.email = t)
            const log = record(view, ["autoValidateRequested", "back"])
            waitForRendering(view)
            mouseClick(Find.named(view, "appBarBack"))
            compare(Find.named(view, "emailField").text, "")
            compare(log, [["autoValidateRequested", false], ["back"]])
        }

        // The phone is checked on Windows and macOS only; the name and password everywhere.
        function test_step2Checks_data() {
            const ok = { name: "Budi Santoso", phone: "81234567890", password: "rahasia" }
            const row = (tag, os, changes, errors) => Object.assign({ tag: tag, os: os, errors: errors }, ok, changes)
            return [
                row("windows, all valid", "windows", {}, {}),
                row("windows, empty phone", "windows", { phone: "" }, { phoneField: "Phone number is required" }),
                row("windows, nine characters", "windows", { phone: "812345678" }, { phoneField: "Invalid phone number" }),
                row("macos, empty phone", "macos", { phone: "" }, { phoneField: "Phone number is required" }),
                row("linux, empty phone", "linux", { phone: "" }, {}),
                row("android, nine characters", "android", { phone: "812345678" }, {}),
                row("ios, empty phone", "ios", { phone: "" }, {}),
                row("empty name", "linux", { name: "" }, { nameField: "This field is required" }),
                row("five characters", "linux", { password: "12345" }, { passwordField: "The password must be more than 6 characters" }),
                row("six characters", "linux", { password: "123456" }, {})
            ]
        }
        function test_step2Checks(data) {
            Device.os = data.os
            const view = createTemporaryObject(step2View, root, { fullName: data.name, phoneText: data.phone, password: data.password })
            const log = record(view, ["submit", "autoValidateRequested"])
            waitForRendering(view)
            mouseClick(Find.named(view, "continueButton"))
            const valid = Object.keys(data.errors).length === 0
            compare(log, valid ? [["submit"]] : [["autoValidateRequested", true]])
            for (const name of ["nameField", "phoneField", "passwordField"])
                compare(Find.named(view, name).errorText, data.errors[name] || "", name)
        }

        // The phone number is reported whole, dial code first, as it is typed.
        function test_step2PhoneReport() {
            const view = createTemporaryObject(step2View, root)
            const log = record(view, ["phoneEdited"])
            Find.named(view, "phoneNumber").forceActiveFocus()
            for (const c of "8123")
                keyClick(c)
            const last = named(log, "phoneEdited").pop()[1]
            compare(last.completeNumber, "+628123")
            compare(last.text, "8123")
        }

        // Each panel's choice sets its own part of the body and nothing else; the panel then closes.
        function test_step3Choices_data() {
            const start = { companyName: "", businessTypeId: 0, countryName: "Indonesia", countryCode: "ID",
                            thousandSeparator: ".", decimalSeparator: ",", currencyCode: "IDR", languageCode: "id" }
            const row = (tag, field, panel, pick, changes, shown) =>
                ({ tag: tag, field: field, panel: panel, pick: pick, values: Object.assign({}, start, changes), shown: shown })
            return [
                row("business type", "businessTypeField", "businessType", "Restoran", { businessTypeId: 3 }, "Restoran"),
                row("country outside IDR", "countryField", "country", "Malaysia",
                    { countryName: "Malaysia", countryCode: "MY", thousandSeparator: ",", decimalSeparator: "." }, "Malaysia"),
                row("currency", "currencyField", "currency", "USD", { currencyCode: "USD" }, "USD"),
                row("language", "languageField", "language", "English", { languageCode: "en" }, "English")
            ]
        }
        function test_step3Choices(data) {
            const view = createTemporaryObject(step3View, root)
            const log = record(view, ["submit"])
            const field = Find.named(view, data.field)
            waitForRendering(view)
            mouseClick(field.field)
            tryVerify(() => view.panel.openFraction === 1)
            compare(view.panel.panelState.panelOpen, data.panel)
            const row = Find.named(view.panel, "pickerRow " + data.pick)
            verify(row !== null, "the picker lists " + data.pick)
            mouseClick(row)
            tryVerify(() => !view.panel.isOpen)
            compare(view.panel.panelState.panelOpen, "")
            compare(field.text, data.shown)
            mouseClick(Find.named(view, "saveButton"))
            compare(log, [["submit", data.values]])
        }

        // While the registration runs, save and cancel take no taps.
        function test_step3WhileRegistering_data() {
            return [
                { tag: "idle", registering: false, emitted: [["submit"], ["back"]] },
                { tag: "registering", registering: true, emitted: [] }
            ]
        }
        function test_step3WhileRegistering(data) {
            const view = createTemporaryObject(step3View, root, { registering: data.registering })
            const log = record(view, ["submit", "back"])
            waitForRendering(view)
            mouseClick(Find.named(view, "saveButton"))
            mouseClick(Find.named(view, "cancelButton"))
            compare(log.map(e => e[0]), data.emitted.map(e => e[0]))
        }
    }
}
