import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// Not a test: draws the registration screen with its e-mail dialog, the history with one row of
// each kind opened and the withdrawal screen with a custom amount into the folder given as
// DIGITAL_PAYMENT_PICTURES (tools/qmlshot/digital-payment-pictures.sh runs it at each size).
Item {
    id: root
    width: Number(Harness.env("DIGITAL_PAYMENT_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("DIGITAL_PAYMENT_PICTURE_HEIGHT") || 844)

    readonly property string folder: Harness.env("DIGITAL_PAYMENT_PICTURES")
    readonly property string size: root.width + "x" + root.height

    Component { id: registrationPage; EwalletRegistrationView { anchors.fill: parent } }
    Component { id: historyPage; WithdrawHistory { anchors.fill: parent } }
    Component { id: withdrawalPage; WithdrawalView { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    readonly property var account: ({
        id: "acc-1", balance: 1250000,
        company: { name: "Toko Demo", email: "owner@demo.test" },
        withdrawal_bank_account: { id: "ba-1", number: "3344789918", name: "Budi Pemilik",
                                   bank: { id: 14, code: "BCA", name: "Bank Central Asia", image_url: "" } },
        provider: { withdrawal_term: { charge_amount: 5000 } }
    })
    readonly property var movements: [
        { id: "m1", type: "payment", status: "paid", amount: 99300,
          order: { number: "TD-01001", total_amount: 100000, admin_charge_amount: 700, account_number: "ID1001",
                   account_number_name: "TOKO DEMO" } },
        { id: "m2", type: "withdrawal", status: "in_process", amount: 200000,
          withdrawal: { number: "WD/0002/D1A7C", withdrawal_amount: 200000, charge_amount: 5000, transferred_amount: 195000,
                        bank_account: { number: "3344789918", name: "Budi Pemilik", bank: { code: "BCA", name: "Bank Central Asia" } } } },
        { id: "m3", type: "payment", status: "paid", amount: 49650,
          order: { number: "TD-01002", total_amount: 50000, admin_charge_amount: 350, account_number: "ID1002",
                   account_number_name: "TOKO DEMO" } },
        { id: "m4", type: "withdrawal", status: "paid", amount: 300000,
          withdrawal: { number: "WD/0004/D1A7C", withdrawal_amount: 300000, charge_amount: 5000, transferred_amount: 295000,
                        bank_account: { number: "3344789918", name: "Budi Pemilik", bank: { code: "BCA", name: "Bank Central Asia" } } } }
    ]

    TestCase {
        name: "DigitalPaymentPictures"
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
            verify(Harness.reset({ digital_payments: [root.account], digital_payment_mutations: root.movements,
                                   digital_payment_mutation_summary: [{ begining_balance: 1000000, mutation: 250000, ending_balance: 1250000 }],
                                   user_roles: [{ name: "Budi Pemilik", email: "owner@demo.test", is_super_admin: true }] }))
            Harness.open("/home")
            Harness.loadAccount()
            tryVerify(() => ctl().hasDigitalPayment, 10000)

            Harness.push("/payment_method/ewallet_registration_view")
            let page = createTemporaryObject(registrationPage, root)
            tryCompare(Find.named(page, "emailText"), "text", "owner@demo.test", 3000)
            shot("registration")
            mouseClick(Find.named(page, "editEmailLink"))
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            shot("registration-email-dialog")
            host.clear()
            page.destroy(); wait(0)

            Harness.open("/payment_method/withdraw_history")
            page = createTemporaryObject(historyPage, root)
            tryVerify(() => ctl().mutationRows.length === 4 && !ctl().isLoadingMutationSummary, 10000)
            // The rows are made and placed at the list's next polish; a click before lands on nothing.
            waitForItemPolished(Find.named(page.list, "listRows"))
            for (const name of ["mutationRow transaction TD-01001", "mutationRow withdrawal WD/0002/"]) {
                tryVerify(() => Find.shown(page, name) !== null, 10000)
                const date = Find.named(Find.shown(page, name), "rowDate")
                waitForItemPolished(date.parent)
                mouseClick(date)
            }
            shot("withdraw-history")
            page.destroy(); wait(0)

            Harness.open("/home")
            Harness.push("/payment_method/withdrawal_view")
            page = createTemporaryObject(withdrawalPage, root)
            waitForRendering(page)
            mouseClick(Find.named(page, "choiceCustom"))
            // The amount field slides in from the right.
            const amount = Find.named(page, "customAmountField")
            tryVerify(() => Find.named(page, "customAmountArea").height > 0 && amount.parent.x === 32, 10000)
            const field = Find.named(amount, "inputField")
            field.forceActiveFocus()
            for (const k of [Qt.Key_5, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0])
                keyClick(k)
            shot("withdrawal-custom")
            page.destroy(); wait(0)
        }
    }
}
