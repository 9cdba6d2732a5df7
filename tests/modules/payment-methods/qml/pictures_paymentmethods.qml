import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// Not a test: draws the payment-method list with its fee lines, both forms empty and filled and
// the bank sheet into the folder given as PAYMENT_METHOD_PICTURES
// (tools/qmlshot/payment-method-pictures.sh runs it at each size).
Item {
    id: root
    width: Number(Harness.env("PAYMENT_METHOD_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("PAYMENT_METHOD_PICTURE_HEIGHT") || 844)

    readonly property string folder: Harness.env("PAYMENT_METHOD_PICTURES")
    readonly property string size: root.width + "x" + root.height

    Component { id: viewPage; PaymentMethodView { anchors.fill: parent } }
    Component { id: edcPage; PaymentEDCForm { anchors.fill: parent } }
    Component { id: qrPage; UploadQrCode { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    readonly property var outlets: [{ id: "o1", code: "PST", name: "Toko Pusat" }, { id: "o2", code: "TMR", name: "Cabang Timur" }]
    function method(id, type, name, active, extra) {
        const m = { id: id, type: type, name: name, is_active: active, restricted_departments: [] }
        for (const k in (extra || {}))
            m[k] = extra[k]
        return m
    }
    readonly property var methods: [
        method("m1", "cash", "Tunai", true),
        method("m2", "edc", "EDC BCA", true, { bank_account: { number: "3344789918", name: "Budi Santoso", bank: { id: 1, code: "BCA", name: "Bank Central Asia" } } }),
        method("m3", "edc", "EDC Mandiri", false, { restricted_departments: root.outlets }),
        method("m4", "other", "Gopay", true, { image_url: "https://example.test/gopay.png" }),
        method("m5", "other", "OVO", false),
        method("m6", "qris", "QRIS", true),
        method("m7", "virtual_account", "Virtual Account BNI", true),
        method("m8", "virtual_account", "Virtual Account BRI", false)
    ]
    readonly property var account: ({
        id: "dp1", company: { name: "Toko Demo", email: "a@toko.test" },
        provider: { id: 1, code: "XND", name: "Provider",
                    transaction_term: { qris: { charge_rate: 0.7, max_amount: 5000000, min_amount: 1500 },
                                        virtual_account: { charge_amount: 4500, max_amount: 0, min_amount: 10000 } } },
        balance: 1250000 })
    readonly property var banks: [
        { id: 1, code: "BCA", name: "Bank Central Asia", image_url: "" },
        { id: 2, code: "BNI", name: "Bank Negara Indonesia", image_url: "" },
        { id: 3, code: "BRI", name: "Bank Rakyat Indonesia", image_url: "" },
        { id: 4, code: "MANDIRI", name: "Bank Mandiri", image_url: "" },
        { id: 5, code: "BSI", name: "Bank Syariah Indonesia", image_url: "" },
        { id: 6, code: "CIMB", name: "CIMB Niaga", image_url: "" },
        { id: 7, code: "DANAMON", name: "Bank Danamon", image_url: "" },
        { id: 8, code: "PERMATA", name: "Bank Permata", image_url: "" }
    ]

    TestCase {
        name: "PaymentMethodPictures"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function shot(name) {
            wait(400)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + "-" + root.size + ".png")
        }
        function test_pictures() {
            Device.desktopSystem = root.width >= 1920
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset(root.methods, root.account, root.banks))
            Harness.open("/payment_method_view")
            let page = createTemporaryObject(viewPage, root)
            tryVerify(() => Harness.sent("GET", "/payment_methods").length === 1, 10000)
            // The list's own reads are answered first; the rows drawn then stand as given.
            tryVerify(() => !ctl().isLoading && !ctl().isLoadingMore && Harness.received("/digital_payments") === 1
                            && Harness.received("/payment_methods") === Harness.sent("GET", "/payment_methods").length, 10000)
            Harness.seed(root.methods, root.methods.length, null, root.account)
            shot("payment-method-list")
            page.destroy(); wait(0)

            Harness.open("/payment_method/payment_edc_form")
            page = createTemporaryObject(edcPage, root)
            shot("edc-form-empty")
            Navigator.goDialog("qrc:/qt/qml/NeltoPos/PaymentMethods/BankSheet.qml", {})
            tryVerify(() => host.topDialog !== null && host.topDialog.opened && ctl().banks.length > 0, 10000)
            shot("bank-sheet")
            tryVerify(() => {
                const row = Find.named(host.topDialog.picker, "bankRow0")
                return row !== null && row.width > 0 && row.height > 0
            }, 10000)
            mouseClick(Find.named(host.topDialog.picker, "bankRow0"))
            tryVerify(() => host.topDialog === null, 10000)
            ctl().accountNumberController = "3344789918"
            ctl().accountHolderNameController = "Budi Santoso"
            Harness.seedOutlets(root.outlets)
            shot("edc-form-filled")
            page.destroy(); wait(0)

            Harness.seedOutlets([])
            ctl().nameController = ""
            Harness.seedImagePath("")
            Harness.open("/payment_method/upload_qr_code")
            page = createTemporaryObject(qrPage, root)
            shot("qr-form-empty")
            Harness.seedImagePath(Harness.samplePicture())
            ctl().nameController = "Gopay"
            Harness.seedOutlets(root.outlets.slice(0, 1))
            shot("qr-form-filled")
            page.destroy(); wait(0)
        }
    }
}
