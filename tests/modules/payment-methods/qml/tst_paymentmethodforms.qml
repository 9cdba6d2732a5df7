import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// The card-terminal form (title by add or edit, the bank field only from the picker, the field
// messages) and the other-method form (refusals before anything is sent, the picture box).
Item {
    id: root
    width: 390
    height: 844

    Component { id: edcPage; PaymentEDCForm { anchors.fill: parent } }
    Component { id: qrPage; UploadQrCode { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    TestCase {
        name: "PaymentMethodForms"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear(); Device.setWindowSize(390, 844) }
        function cleanup() { host.clear() }
        function openForm(component, route) {
            verify(Harness.reset([], null, [{ id: 1, code: "BCA", name: "Bank Central Asia", image_url: "" }]))
            Harness.open(route)
            const page = createTemporaryObject(component, root)
            // The fields are placed at the next polish; a click before lands on nothing.
            waitForRendering(page)
            return page
        }

        // From a row the form edits that method; from an add button it adds one.
        function test_edcTitle_data() {
            return [
                { tag: "add", fromRow: false, text: "Add EDC Payment" },
                { tag: "edit", fromRow: true, text: "Activate EDC Payment" }
            ]
        }
        function test_edcTitle(data) {
            const row = { id: "m1", type: "edc", name: "EDC BCA", is_active: true, restricted_departments: [],
                          bank_account: { number: "1", name: "A", bank: { id: 1, code: "BCA", name: "Bank Central Asia" } } }
            verify(Harness.reset([row], null, []))
            Harness.open("/payment_method_view")
            if (data.fromRow)
                PaymentMethodScreens.rowTapped("m1")
            else
                PaymentMethodScreens.openAddForm("edc")
            tryVerify(() => Harness.current() === "/payment_method/payment_edc_form", 10000)
            const page = createTemporaryObject(edcPage, root)
            compare(page.title, data.text)
        }

        // The bank name cannot be typed; a tap opens the bank sheet.
        function test_bankFieldOnlyFromThePicker() {
            const page = openForm(edcPage, "/payment_method/payment_edc_form")
            const field = Find.named(page, "bankNameField")
            verify(field.readOnly)
            compare(field.hintText, "Choose Bank Name")
            field.forceActiveFocus()
            keyClick(Qt.Key_B)
            compare(field.text, "")
            compare(ctl().bankNameController, "")
            mouseClick(field)
            tryVerify(() => host.topDialog !== null && host.topDialog.objectName === "bankSheet", 10000)
        }

        // Saving empty fields shows each one's message and sends nothing; typing clears it.
        function test_fieldMessages() {
            const page = openForm(edcPage, "/payment_method/payment_edc_form")
            const names = ["bankNameField", "accountNumberField", "accountHolderNameField"]
            for (const name of names)
                compare(Find.named(page, name).errorText, "")
            Find.named(page, "edcButtons").save()
            for (const name of names)
                compare(Find.named(page, name).errorText, "This field is required", name)
            const number = Find.named(page, "accountNumberField")
            number.forceActiveFocus()
            keyClick(Qt.Key_1)
            compare(number.errorText, "")
            // Refused before sending; a save sent anyway would reach the office within the wait.
            wait(50)
            compare(Harness.sent("POST", "/payment_methods").length, 0)
        }

        // A new card-terminal method: the bank from the sheet, the two texts, save; the method is
        // posted, the form left with its state reset, and "Success" shows.
        function test_savingANewCardTerminalMethod() {
            verify(Harness.reset([], null, [{ id: 4, code: "MDR", name: "Bank Mandiri", image_url: "" }]))
            Harness.open("/payment_method_view")
            PaymentMethodScreens.openAddForm("edc")
            tryVerify(() => Harness.current() === "/payment_method/payment_edc_form", 10000)
            const page = createTemporaryObject(edcPage, root)
            waitForRendering(page)
            mouseClick(Find.named(page, "bankNameField"))
            tryVerify(() => host.topDialog !== null && ctl().banks.length === 1, 10000)
            // The row is made and placed at the list's next polish; a click before lands on nothing.
            tryVerify(() => {
                const row = Find.named(host.topDialog.picker, "bankRow0")
                return row !== null && row.width > 0 && row.height > 0
            }, 10000)
            mouseClick(Find.named(host.topDialog.picker, "bankRow0"))
            tryVerify(() => host.topDialog === null, 10000)
            compare(Find.named(page, "bankNameField").text, "Bank Mandiri")
            ctl().setText("accountNumberController", "3344789918")
            ctl().setText("accountHolderNameController", "Budi Santoso")
            Find.named(page, "edcButtons").save()
            tryVerify(() => Harness.current() === "/payment_method_view", 10000)
            compare(Harness.sent("POST", "/payment_methods").length, 1)
            compare(Harness.topBar().text, "Success")
            compare(ctl().bankNameController, "")
            compare(ctl().accountNumberController, "")
        }

        // Every way out of a form resets its state and takes one step back.
        function test_leavingResetsTheForm_data() {
            return [
                { tag: "app bar back", how: "bar" },
                { tag: "system back", how: "key" },
                { tag: "cancel", how: "cancel" }
            ]
        }
        function test_leavingResetsTheForm(data) {
            verify(Harness.reset([], null, []))
            Harness.open("/payment_method_view")
            Navigator.go("/payment_method/payment_edc_form")
            const page = createTemporaryObject(edcPage, root)
            waitForRendering(page)
            ctl().setText("accountNumberController", "3344789918")
            Harness.seedOutlets([{ id: "o1", code: "A", name: "Outlet Satu" }])
            if (data.how === "bar")
                mouseClick(Find.named(page, "appBarBack"))
            else if (data.how === "key") {
                page.forceActiveFocus()
                keyClick(Qt.Key_Back)
            } else
                Find.named(page, "edcButtons").pressCancel()
            tryVerify(() => Harness.current() === "/payment_method_view", 10000)
            compare(ctl().accountNumberController, "")
            compare(ctl().restrictedDepartments.length, 0)
        }

        // Without a picture: the warning and nothing sent; with one but no name: the name's message.
        function test_otherFormRefusals() {
            const page = openForm(qrPage, "/payment_method/upload_qr_code")
            compare(Find.named(page, "qrPlaceholder").visible, true)
            Find.named(page, "qrButtons").save()
            tryVerify(() => Harness.warningBar().text === "Anda belum menambahkan QR Code di atas", 10000)
            compare(Find.named(page, "nameField").errorText, "")

            Harness.seedImagePath("/tmp/qr.png")
            tryCompare(Find.named(page, "qrPlaceholder"), "visible", false)
            verify(Find.shown(page, "editBadge"))
            Find.named(page, "qrButtons").save()
            compare(Find.named(page, "nameField").errorText, "This field is required")
            // Refused before sending; a save sent anyway would reach the office within the wait.
            wait(50)
            compare(Harness.sent("POST", "/payment_methods").length + Harness.sent("POST", "/attachments").length, 0)
        }
    }
}
