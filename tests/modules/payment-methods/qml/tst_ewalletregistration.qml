import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// "/payment_method/ewallet_registration_view": create mode with the super administrator's e-mail
// and its e-mail link, edit mode from the account, the bank from the picker only, the required
// fields, the e-mail dialog in both orientations and the save's way out.
Item {
    id: root
    width: 390
    height: 844

    Component { id: registrationPage; EwalletRegistrationView { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    readonly property var account: ({
        id: "acc-1", balance: 1250000,
        company: { name: "Toko Lama", email: "lama@toko.test" },
        withdrawal_bank_account: { id: "ba-1", number: "3344789918", name: "Budi",
                                   bank: { id: 14, code: "BCA", name: "Bank Central Asia", image_url: "" } },
        provider: { withdrawal_term: { charge_amount: 5000 } }
    })
    readonly property var banks: [{ id: 9, code: "BRI", name: "Bank Rakyat" }, { id: 14, code: "BCA", name: "Bank Central Asia" }]

    TestCase {
        name: "EwalletRegistration"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear(); Device.setWindowSize(390, 844) }
        function cleanup() { host.clear() }
        // The screen over the stand-in; edit mode as the withdrawal screen's link leaves it.
        function openPage(edit, admins) {
            verify(Harness.reset({ digital_payments: [root.account], user_roles: admins || [] }))
            Harness.seedBanks(root.banks)
            Harness.open("/home")
            Harness.loadAccount()
            tryVerify(() => ctl().hasDigitalPayment, 10000)
            if (edit)
                ctl().setFormValueOfFirst()
            Harness.push("/payment_method/ewallet_registration_view")
            const page = createTemporaryObject(registrationPage, root)
            // The fields and the buttons are placed at the next polish; a click before lands on nothing.
            waitForRendering(page)
            return page
        }
        function text(page, name) { return Find.named(page, name).text }
        function errorUnder(page, name) {
            const field = Find.named(page, name)
            const e = Find.named(field, "inputError")
            return e && e.visible ? e.text : ""
        }

        function test_createModeTakesTheSuperAdministratorsEmail() {
            const page = openPage(false, [{ name: "Owner", email: "owner@toko.test", is_super_admin: true }])
            tryCompare(Find.named(page, "emailText"), "text", "owner@toko.test", 3000)
            compare(text(page, "companyNameText"), "Toko")
            verify(Find.named(page, "editEmailLink").visible)
            compare(Find.named(page, "editEmailLink").text, Harness.tr("edit") + " " + Harness.tr("email"))
            compare(Harness.sent("GET", "/users").length, 1)
        }

        function test_editModeShowsTheAccount() {
            const page = openPage(true, [{ name: "Owner", email: "owner@toko.test", is_super_admin: true }])
            verify(!Find.named(page, "editEmailLink").visible)
            compare(Find.named(Find.named(page, "bankNameField"), "inputField").text, "Bank Central Asia")
            compare(Find.named(Find.named(page, "accountNumberField"), "inputField").text, "3344789918")
            compare(Find.named(Find.named(page, "accountHolderNameField"), "inputField").text, "Budi")
            compare(text(page, "emailText"), "lama@toko.test")
            // The business name sent is the signed-in company's.
            tryCompare(Find.named(page, "companyNameText"), "text", "Toko")
            // Nothing is to come; a lookup sent anyway would reach the office within the wait.
            wait(100)
            compare(Harness.sent("GET", "/users").length, 0)
        }

        function test_emptyFieldsAreRequired() {
            const page = openPage(false)
            mouseClick(Find.named(page, "bottomSave"))
            tryVerify(() => errorUnder(page, "accountNumberField") !== "")
            for (const name of ["bankNameField", "accountNumberField", "accountHolderNameField"])
                compare(errorUnder(page, name), Harness.tr("field_required"))
            // Refused before sending; a save sent anyway would reach the office within the wait.
            wait(100)
            compare(Harness.sent("POST", "/digital_payments").length, 0)
        }

        // The bank field takes no typing; a bank comes from the sheet, which empties its search
        // when it closes. Saving posts, closes the screen only and shows "Success".
        function test_bankFromThePickerThenSave() {
            const page = openPage(false)
            const bankField = Find.named(page, "bankNameField")
            verify(bankField.readOnly)
            mouseClick(Find.named(bankField, "inputField"))
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            tryVerify(() => ctl().banks.length === 2, 10000)
            // The row is made and placed at the list's next polish; a click before lands on nothing.
            tryVerify(() => {
                const row = Find.named(host.topDialog.picker, "bankRow0")
                return row !== null && row.width > 0 && row.height > 0
            }, 10000)
            mouseClick(Find.named(host.topDialog.picker, "bankRow0"))
            tryVerify(() => host.topDialog === null, 10000)
            compare(ctl().bankSearchController, "")
            compare(Find.named(bankField, "inputField").text, "Bank Rakyat")
            const number = Find.named(Find.named(page, "accountNumberField"), "inputField")
            number.forceActiveFocus()
            keyClick(Qt.Key_7); keyClick(Qt.Key_7)
            const holder = Find.named(Find.named(page, "accountHolderNameField"), "inputField")
            holder.forceActiveFocus()
            keyClick(Qt.Key_S)
            compare(ctl().accountNumberController, "77")
            mouseClick(Find.named(page, "bottomSave"))
            tryVerify(() => Harness.sent("POST", "/digital_payments").length === 1, 10000)
            const body = Harness.sent("POST", "/digital_payments")[0]
            compare(body.withdrawal_bank_account.bank.id, 9)
            compare(body.withdrawal_bank_account.number, "77")
            tryVerify(() => Harness.current() === "/home", 10000)
            tryVerify(() => Harness.topBar().text === Harness.tr("success"), 10000)
        }

        function test_aFailedSaveKeepsTheScreen() {
            const page = openPage(true)
            Harness.fault("PUT", "/digital_payments/acc-1", 500, 0)
            ctl().startSaveDigitalPayment()
            tryVerify(() => Harness.sent("PUT", "/digital_payments/acc-1").length === 1, 10000)
            tryVerify(() => !ctl().isSaving, 10000)
            compare(Harness.current(), "/payment_method/ewallet_registration_view")
            compare(Find.named(Find.named(page, "accountNumberField"), "inputField").text, "3344789918")
        }

        // Landscape ends with cancel and save; portrait has a close mark and one save. Save copies
        // the text, also an empty one.
        function test_emailDialog_data() {
            return [{ tag: "landscape", w: 1280, h: 800, typed: "baru@toko.test", save: "saveEmailLandscape" },
                    { tag: "portrait", w: 390, h: 844, typed: "", save: "saveEmailPortrait" }]
        }
        function test_emailDialog(data) {
            Device.setWindowSize(data.w, data.h)
            const page = openPage(false, [{ name: "Owner", email: "owner@toko.test", is_super_admin: true }])
            tryCompare(Find.named(page, "emailText"), "text", "owner@toko.test", 3000)
            mouseClick(Find.named(page, "editEmailLink"))
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            const dialog = host.topDialog
            compare(dialog.field.text, "owner@toko.test")
            compare(Find.named(dialog, "closeMark").visible, data.tag === "portrait")
            compare(Find.named(dialog, "cancelEmail").visible, data.tag === "landscape")
            dialog.field.text = data.typed
            mouseClick(Find.named(dialog, data.save))
            tryVerify(() => host.topDialog === null, 10000)
            compare(Find.named(page, "emailText").text, data.typed)
        }
    }
}
