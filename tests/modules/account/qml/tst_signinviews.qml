import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Account
import "../../../ui/qml/finder.js" as Find

// The sign-in, on-premise sign-in and password-reset views: what each label shows, the fields'
// typing and checks, when a submit goes out and where the focus moves.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: signinView; SigninView { anchors.fill: parent } }
    Component { id: onPremiseView; SignInOnPremise { anchors.fill: parent } }
    Component { id: forgotView; ForgotPasswordView { anchors.fill: parent } }

    TestCase {
        name: "SigninViews"
        when: windowShown

        // Every emission of the named signals, in order: [name, args...].
        function record(view, names) {
            const log = []
            names.forEach(n => view[n].connect(function () { log.push([n].concat(Array.from(arguments))) }))
            return log
        }
        function named(log, name) { return log.filter(e => e[0] === name) }
        function typeInto(field, text) {
            field.field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
        }
        function enterIn(field) {
            field.field.forceActiveFocus()
            keyClick(Qt.Key_Return)
        }

        function init() { Snackbar.reset() }
        function cleanup() { Harness.releaseTime() }

        function test_labelTable_data() {
            return [
                { tag: "production", label: "", server: false, token: false, onPremise: true, bar: false, suffix: "" },
                { tag: "DEV", label: "DEV", server: true, token: true, onPremise: false, bar: true, suffix: " DEV" },
                { tag: "PROD Token", label: "PROD Token", server: false, token: false, onPremise: false, bar: true, suffix: " PROD Token" },
                { tag: "stored environment", label: "KORA", server: false, token: false, onPremise: false, bar: true, suffix: " KORA" }
            ]
        }
        function test_labelTable(data) {
            const view = createTemporaryObject(signinView, root, { envLabel: data.label })
            waitForRendering(view)
            compare(Find.named(view, "serverField").visible, data.server, "server-address field")
            compare(Find.named(view, "tokenSwitchArea").visible, data.token, "token switch")
            compare(Find.named(view, "onPremiseLink").visible, data.onPremise, "on-premise link")
            compare(Find.named(view, "backToProductionBar").visible, data.bar, "bottom bar")
            compare(Find.named(view, "signinButton").text, Tr.t("signin") + data.suffix)
            verify(Find.shown(view, "signupLink") !== null, "the sign-up link shows under every label")
        }

        // White space cannot be typed into the e-mail; "-" can (hosts carry it).
        function test_emailTyping_data() {
            return [
                { tag: "trailing blank", typed: "budi@toko-maju.com ", kept: "budi@toko-maju.com" },
                { tag: "blanks inside", typed: " budi @toko-maju.com", kept: "budi@toko-maju.com" },
                { tag: "hyphens", typed: "ana-maria@my-shop.co.id", kept: "ana-maria@my-shop.co.id" }
            ]
        }
        function test_emailTyping(data) {
            const view = createTemporaryObject(signinView, root)
            const log = record(view, ["emailEdited"])
            const field = Find.named(view, "emailField")
            typeInto(field, data.typed)
            compare(field.text, data.kept)
            compare(named(log, "emailEdited").pop()[1], data.kept)
        }

        // The button needs both fields and no running sign-in; the password field's action only the latter.
        function test_submitGate_data() {
            return [
                { tag: "both empty", email: "", password: "", signingIn: false, byButton: 0, byEnter: 1 },
                { tag: "e-mail only", email: "budi@toko-maju.com", password: "", signingIn: false, byButton: 0, byEnter: 1 },
                { tag: "password only", email: "", password: "rahasia", signingIn: false, byButton: 0, byEnter: 1 },
                { tag: "both typed", email: "budi@toko-maju.com", password: "rahasia", signingIn: false, byButton: 1, byEnter: 1 },
                { tag: "signing in", email: "budi@toko-maju.com", password: "rahasia", signingIn: true, byButton: 0, byEnter: 0 }
            ]
        }
        function test_submitGate(data) {
            const view = createTemporaryObject(signinView, root,
                                               { email: data.email, password: data.password, signingIn: data.signingIn })
            const log = record(view, ["submit"])
            const button = Find.named(view, "signinButton")
            waitForRendering(view)
            compare(button.actionable, data.byButton === 1)
            mouseClick(button)
            compare(log.length, data.byButton, "by the button")
            enterIn(Find.named(view, "passwordField"))
            compare(log.length, data.byButton + data.byEnter, "by the password field's action")
        }

        // The developer e-mail and code open "Mode Developer" only in production, and send nothing.
        function test_developerChooser_data() {
            return [
                { tag: "production", label: "", email: "dev@nelto.id", password: "123456", dialog: true },
                { tag: "DEV label", label: "DEV", email: "dev@nelto.id", password: "123456", dialog: false },
                { tag: "other code", label: "", email: "dev@nelto.id", password: "654321", dialog: false },
                { tag: "no settings, empty fields", label: "", email: "", password: "", devEmail: "", devCode: "", dialog: false }
            ]
        }
        function test_developerChooser(data) {
            const view = createTemporaryObject(signinView, root, {
                envLabel: data.label, email: data.email, password: data.password,
                developerEmail: data.devEmail === undefined ? "dev@nelto.id" : data.devEmail,
                developerCode: data.devCode === undefined ? "123456" : data.devCode
            })
            const log = record(view, ["submit"])
            enterIn(Find.named(view, "passwordField"))
            compare(view.developerDialog.opened || view.developerDialog.visible, data.dialog)
            compare(log.length, data.dialog ? 0 : 1)
        }

        // Each way out of a developer label or the chooser names its environment.
        function test_environmentChoice_data() {
            return [
                { tag: "PROD Token", via: "developerChoice PROD Token", label: "", emitted: ["prodTokenChosen"] },
                { tag: "DEV", via: "developerChoice DEV", label: "", emitted: ["environmentChosen", "dev"] },
                { tag: "Kora", via: "developerChoice Kora", label: "", emitted: ["environmentChosen", "kora"] },
                { tag: "back to production", via: "backToProduction", label: "DEV", emitted: ["environmentChosen", "prod"] }
            ]
        }
        function test_environmentChoice(data) {
            const view = createTemporaryObject(signinView, root, { envLabel: data.label })
            const log = record(view, ["prodTokenChosen", "environmentChosen", "submit"])
            let target
            if (data.via.startsWith("developerChoice")) {
                view.developerDialog.open()
                tryVerify(() => view.developerDialog.opened)
                target = Find.named(view.developerDialog.contentItem, data.via)
            } else {
                target = Find.named(view, data.via)
            }
            waitForRendering(view)
            mouseClick(target)
            compare(log, [data.emitted])
            tryVerify(() => !view.developerDialog.visible, 10000, "every choice closes the chooser")
        }

        function test_passwordFieldByMode_data() {
            return [
                { tag: "password", tokenMode: false, reLogin: false, hidden: true, hint: "Password", obscured: true, eye: true },
                { tag: "password shown", tokenMode: false, reLogin: false, hidden: false, hint: "Password", obscured: false, eye: true },
                { tag: "access token", tokenMode: true, reLogin: false, hidden: true, hint: "Masukkan acess token", obscured: false, eye: false },
                { tag: "refresh token", tokenMode: true, reLogin: true, hidden: true, hint: "Masukkan refresh token", obscured: false, eye: false }
            ]
        }
        function test_passwordFieldByMode(data) {
            const view = createTemporaryObject(signinView, root, {
                envLabel: "DEV", tokenMode: data.tokenMode, reLogin: data.reLogin, passwordHidden: data.hidden
            })
            const field = Find.named(view, "passwordField")
            compare(field.hintText, data.hint)
            compare(field.obscureText, data.obscured)
            compare(Find.named(view, "passwordEye") !== null, data.eye)
        }

        // "next" on the server address goes to the password in token mode, else to the e-mail.
        function test_focusMoves_data() {
            return [
                { tag: "server to e-mail", tokenMode: false, from: "serverField", to: "emailField" },
                { tag: "server to token", tokenMode: true, from: "serverField", to: "passwordField" },
                { tag: "e-mail to password", tokenMode: false, from: "emailField", to: "passwordField" }
            ]
        }
        function test_focusMoves(data) {
            const view = createTemporaryObject(signinView, root, { envLabel: "DEV", tokenMode: data.tokenMode })
            const from = Find.named(view, data.from)
            const to = Find.named(view, data.to)
            enterIn(from)
            verify(to.field.activeFocus, data.to + " has the focus")
            verify(!from.field.activeFocus)
        }

        // The on-premise form is checked on submit; the address is handed over before the checks.
        function test_onPremiseChecks_data() {
            const ok = { url: "https://pos.toko-maju.id:8989", email: "kasir@toko-maju.com", password: "rahasia" }
            const row = (tag, changes, errors) => Object.assign({ tag: tag, errors: errors }, ok, changes)
            return [
                row("https scheme", {}, {}),
                row("http address with port", { url: "http://192.168.1.10:8989" }, {}),
                row("ftp scheme", { url: "ftp://192.168.1.10:8989" }, { urlField: "invalid URL" }),
                row("no scheme", { url: "192.168.1.10:8989" }, { urlField: "invalid URL" }),
                row("scheme without host", { url: "https://" }, { urlField: "invalid URL" }),
                row("e-mail without host", { email: "kasir@" }, { emailField: "Invalid email" }),
                row("five characters", { password: "12345" }, { passwordField: "The password must be more than 6 characters" }),
                row("six characters", { password: "123456" }, {}),
                row("five surrogate pairs", { password: "😀😀😀😀😀" }, { passwordField: "The password must be more than 6 characters" }),
                row("six surrogate pairs", { password: "😀😀😀😀😀😀" }, {})
            ]
        }
        function test_onPremiseChecks(data) {
            const view = createTemporaryObject(onPremiseView, root, { url: data.url, email: data.email, password: data.password })
            const log = record(view, ["urlSubmitted", "submit"])
            waitForRendering(view)
            mouseClick(Find.named(view, "getStartedButton"))
            const valid = Object.keys(data.errors).length === 0
            compare(log, valid ? [["urlSubmitted", data.url], ["submit"]] : [["urlSubmitted", data.url]])
            for (const name of ["urlField", "emailField", "passwordField"])
                compare(Find.named(view, name).errorText, data.errors[name] || "", name)
        }

        function test_onPremiseWhileSigningIn_data() {
            return [{ tag: "button" }, { tag: "password action" }]
        }
        function test_onPremiseWhileSigningIn(data) {
            const view = createTemporaryObject(onPremiseView, root, {
                url: "https://pos.toko-maju.id:8989", email: "kasir@toko-maju.com", password: "rahasia", signingIn: true
            })
            const log = record(view, ["urlSubmitted", "submit"])
            waitForRendering(view)
            if (data.tag === "button")
                mouseClick(Find.named(view, "getStartedButton"))
            else
                enterIn(Find.named(view, "passwordField"))
            compare(log, [])
        }

        // A reset is asked only for a well-formed e-mail; only a reported success says so and returns.
        function test_forgotPassword_data() {
            return [
                { tag: "malformed e-mail", email: "budi@", outcome: "", requested: false },
                { tag: "reset succeeded", email: "budi@toko-maju.com", outcome: "success", requested: true },
                { tag: "reset failed", email: "budi@toko-maju.com", outcome: "failure", requested: true }
            ]
        }
        function test_forgotPassword(data) {
            Harness.holdTime()
            const view = createTemporaryObject(forgotView, root)
            const log = record(view, ["resetRequested", "signinOpened"])
            const field = Find.named(view, "emailField")
            field.text = data.email
            waitForRendering(view)
            mouseClick(Find.named(view, "resetButton"))
            compare(named(log, "resetRequested"), data.requested ? [["resetRequested", data.email]] : [])
            compare(field.errorText, data.requested ? "" : "Invalid email")
            if (data.outcome === "success")
                view.resetSucceeded()
            Harness.advance(1500)
            compare(named(log, "signinOpened"), [], "sign-in waits its two seconds")
            if (data.outcome === "success") {
                compare(Snackbar.top.text, Tr.t("forgot_email_success"))
                Harness.advance(500)
                tryVerify(() => named(log, "signinOpened").length === 1, 10000)
            } else {
                Harness.advance(1000)
                compare(named(log, "signinOpened"), [])
                compare(Snackbar.top.text, undefined, "no success message")
            }
        }
    }
}
