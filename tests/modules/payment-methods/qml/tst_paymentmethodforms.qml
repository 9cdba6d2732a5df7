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
            wait(20)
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
            tryVerify(() => Harness.current() === "/payment_method/payment_edc_form", 2000)
            const page = createTemporaryObject(edcPage, root)
            compare(page.title, data.text)
        }

        // The bank name cannot be typed; a tap opens the bank sheet.
        function test_bankFieldOnlyFromThePicker() {
            const page = openForm(edcPage, "/payment_method/payment_edc_form")
            const field = Find.named(page, "bankNameField")
            verify(field.readOnly)
            compare(field.hintText, "Choose Bank Name")
            field.tapped()
            tryVerify(() => host.topDialog !== null && host.topDialog.objectName === "bankSheet", 2000)
        }

        // The controller's field messages show under their fields.
        function test_fieldMessages() {
            const page = openForm(edcPage, "/payment_method/payment_edc_form")
            ctl().validateEdcForm()
            const errors = ctl().fieldErrors
            for (const [key, name] of [["bankName", "bankNameField"], ["accountNumber", "accountNumberField"],
                                       ["accountHolderName", "accountHolderNameField"]])
                compare(Find.named(page, name).errorText, errors[key] ? "This field is required" : "")
        }

        // Without a picture: the warning and nothing sent; with one but no name: the name's message.
        function test_otherFormRefusals() {
            const page = openForm(qrPage, "/payment_method/upload_qr_code")
            compare(Find.named(page, "qrPlaceholder").visible, true)
            const sentBefore = Harness.requestCount()
            Find.named(page, "qrButtons").save()
            tryVerify(() => Harness.warningBar().text === "Anda belum menambahkan QR Code di atas", 1000)
            compare(Find.named(page, "nameField").errorText, "")

            Harness.seedImagePath("/tmp/qr.png")
            tryCompare(Find.named(page, "qrPlaceholder"), "visible", false)
            verify(Find.shown(page, "editBadge"))
            Find.named(page, "qrButtons").save()
            compare(Find.named(page, "nameField").errorText, "This field is required")
            wait(50)
            compare(Harness.requestCount(), sentBefore)
        }
    }
}
