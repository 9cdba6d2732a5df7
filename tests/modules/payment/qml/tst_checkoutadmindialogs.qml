import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../promo/qml" as Shared
import "../../../ui/qml/finder.js" as Find

// The administrator verification as the cashier meets it: the locked final discount opens the
// alert, Verify opens the sign-in dialog over it, the form's messages, and empty fields each time.
Item {
    id: root
    width: 1280
    height: 800

    Shared.DialogHost { id: host }

    Component {
        id: otherComponent
        OtherInformationPanel { width: 600 }
    }

    TestCase {
        name: "CheckoutAdminDialogs"
        when: windowShown

        function init() {
            host.clear()
            verify(Harness.reset())
            Harness.setDesktop(true)
            Harness.setFigures({ isDiscountLocked: true, authenticatedDiscount: true })
        }
        function cleanup() {
            host.clear()
        }
        function alertButton(alert, name) {
            return Find.shown(alert.contentItem, name) || Find.shown(alert.contentItem, name + "Stacked")
        }
        function openAlert() {
            const panel = createTemporaryObject(otherComponent, root)
            const field = Find.named(panel, "discountField")
            verify(field.readOnly)
            mouseClick(field)
            tryVerify(() => host.topDialog !== null)
            return host.topDialog
        }
        function openSignIn() {
            const alert = openAlert()
            mouseClick(alertButton(alert, "alertConfirm"))
            tryVerify(() => host.dialogs.length === 2)
            return host.topDialog
        }

        function test_cancelKeepsLock() {
            const alert = openAlert()
            const cancel = alertButton(alert, "alertCancel")
            verify(cancel)
            mouseClick(cancel)
            tryVerify(() => host.topDialog === null)
            compare(Harness.depth(), 0)
            verify(Harness.controller().isDiscountLocked)
        }

        function test_formMessages_data() {
            return [
                { tag: "not an e-mail", email: "kasir", password: "123456", emailError: "Invalid email", passwordError: "" },
                { tag: "five characters", email: "a@toko.test", password: "12345", emailError: "",
                  passwordError: "The password must be more than 6 characters" }
            ]
        }
        function test_formMessages(data) {
            const dialog = openSignIn()
            const email = Find.named(dialog.contentItem, "adminEmailField")
            const password = Find.named(dialog.contentItem, "adminPasswordField")
            email.text = data.email
            password.text = data.password
            mouseClick(Find.named(dialog.contentItem, "adminVerify"))
            compare(email.errorText, data.emailError)
            compare(password.errorText, data.passwordError)
            // Nothing was asked: the dialog and the alert stay, the lock too.
            compare(host.dialogs.length, 2)
            verify(!Harness.controller().isVerifyingAdmin)
            verify(Harness.controller().isDiscountLocked)
        }

        // However the dialog closes, the next one starts empty; the alert stays under it.
        function test_closedDialogForgetsTexts() {
            let dialog = openSignIn()
            Find.named(dialog.contentItem, "adminEmailField").text = "boss@toko.test"
            Find.named(dialog.contentItem, "adminPasswordField").text = "rahasia"
            mouseClick(root, 5, 5) // outside the dialog
            tryVerify(() => host.dialogs.length === 1)
            const alert = host.topDialog
            mouseClick(alertButton(alert, "alertConfirm"))
            tryVerify(() => host.dialogs.length === 2)
            dialog = host.topDialog
            compare(Find.named(dialog.contentItem, "adminEmailField").text, "")
            compare(Find.named(dialog.contentItem, "adminPasswordField").text, "")
        }

        // On phones the field is never locked and asks for nobody.
        function test_phoneNeverLocked() {
            Harness.setDesktop(false)
            const panel = createTemporaryObject(otherComponent, root)
            const field = Find.named(panel, "discountField")
            verify(!field.readOnly)
            mouseClick(field)
            wait(50)
            compare(host.topDialog, null)
        }
    }
}
