import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml" as Shared

// "/payment_method/withdrawal_view": the account card, the two choices with the custom field
// shaped as typed, the detail's figures, the balance check, the success way out, "change_account"
// leaving past this screen, and no account.
Item {
    id: root
    width: 390
    height: 844

    Component { id: withdrawalPage; WithdrawalView { anchors.fill: parent } }
    Component { id: registrationPage; EwalletRegistrationView { anchors.fill: parent } }
    Shared.DialogHost { id: host }

    readonly property var account: ({
        id: "acc-1", balance: 1250000,
        company: { name: "Toko Lama", email: "lama@toko.test" },
        withdrawal_bank_account: { id: "ba-1", number: "3344789918", name: "Budi",
                                   bank: { id: 14, code: "BCA", name: "Bank Central Asia", image_url: "" } },
        provider: { withdrawal_term: { charge_amount: 5000 } }
    })

    TestCase {
        name: "Withdrawal"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear() }
        function cleanup() { host.clear() }
        function openWithdrawal(accounts) {
            verify(Harness.reset({ digital_payments: accounts }))
            Harness.open("/home")
            Harness.loadAccount()
            tryVerify(() => !ctl().isLoadingDigitalPayment && Harness.sent("GET", "/digital_payments").length === 1, 10000)
            Harness.push("/payment_method/withdrawal_view")
            const page = createTemporaryObject(withdrawalPage, root)
            // The card and the buttons are placed at the next polish; a click before lands on nothing.
            waitForRendering(page)
            return page
        }
        function typeAmount(page, keys) {
            const field = Find.named(Find.named(page, "customAmountField"), "inputField")
            field.forceActiveFocus()
            for (const k of keys)
                keyClick(k)
        }

        function test_theAccountCard() {
            const page = openWithdrawal([root.account])
            compare(Find.named(page, "balanceText").text, "Rp 1,250,000")
            compare(Find.named(page, "bankLine").text, "BCA - 3344789918")
            compare(Find.named(page, "holderLine").text, "(Budi)")
            // The whole balance is chosen at first: it is the amount, less the charge received.
            compare(Find.named(page, "amountRow").value, "Rp 1,250,000")
            compare(Find.named(page, "feeRow").value, "Rp 5,000")
            compare(Find.named(page, "receiveRow").value, "Rp 1,245,000")
            compare(Find.named(page, "customAmountArea").height, 0)
        }

        // Typing groups the thousands; the amount follows the field; "withdraw" sends it.
        function test_customAmountIsShapedAndSent() {
            const page = openWithdrawal([root.account])
            mouseClick(Find.named(page, "choiceCustom"))
            tryVerify(() => Find.named(page, "customAmountArea").height > 0)
            typeAmount(page, [Qt.Key_1, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_Comma, Qt.Key_5])
            compare(Find.named(Find.named(page, "customAmountField"), "inputField").text, "100.000,5")
            compare(ctl().withdrawAmount, 100000.5)
            compare(Find.named(page, "receiveRow").value, "Rp 95,001")
            mouseClick(Find.named(page, "bottomSave"))
            tryVerify(() => Harness.sent("POST", "/digital_payments/acc-1/withdrawals").length === 1, 10000)
            compare(Harness.sent("POST", "/digital_payments/acc-1/withdrawals")[0].withdrawal_amount, 100000.5)
            tryVerify(() => Harness.current() === "/home", 10000)
            tryVerify(() => Harness.topBar().text === "Penarikan Berhasil, Silahkan tunggu beberapa menit, penarikan sedang di proses", 10000)
        }

        function test_moreThanTheBalanceLessTheChargeWarns() {
            const page = openWithdrawal([root.account])
            mouseClick(Find.named(page, "choiceCustom"))
            typeAmount(page, [Qt.Key_1, Qt.Key_2, Qt.Key_4, Qt.Key_5, Qt.Key_0, Qt.Key_0, Qt.Key_1])
            mouseClick(Find.named(page, "bottomSave"))
            tryVerify(() => Harness.warningBar().text === "Saldo Anda tidak mencukupi", 10000)
            // Refused before sending; a withdrawal sent anyway would reach the office within the wait.
            wait(100)
            compare(Harness.sent("POST", "/digital_payments/acc-1/withdrawals").length, 0)
            compare(Harness.current(), "/payment_method/withdrawal_view")
        }

        // "change_account" opens the registration in edit mode; its cancel returns past this screen.
        function test_changeAccountThenCancel() {
            const page = openWithdrawal([root.account])
            mouseClick(Find.named(page, "changeAccountLink"))
            tryVerify(() => Harness.current() === "/payment_method/ewallet_registration_view", 10000)
            verify(ctl().isEditDigitalPayment)
            const registration = createTemporaryObject(registrationPage, root)
            waitForRendering(registration)
            mouseClick(Find.named(registration, "bottomCancel"))
            tryVerify(() => Harness.current() === "/home", 10000)
            verify(!ctl().isEditDigitalPayment)
        }

        function test_noAccountShowsNothingAndSendsNothing() {
            const page = openWithdrawal([])
            verify(Find.named(page, "noAccount").visible)
            mouseClick(Find.named(page, "bottomSave"))
            // Nothing is to come; a step or a withdrawal taken anyway would show within the wait.
            wait(100)
            compare(Harness.current(), "/payment_method/withdrawal_view")
            compare(Harness.sent("POST", "/digital_payments//withdrawals").length + Harness.sent("POST", "/digital_payments/withdrawals").length, 0)
        }
    }
}
