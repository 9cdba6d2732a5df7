import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Outlet
import NeltoPos.PaymentMethods

// "/payment_method/payment_edc_form": a card-terminal method's bank (from the bank picker only),
// settlement account and outlets. Every way out resets the form state through handleBack.
Rectangle {
    id: page
    objectName: "paymentEdcForm"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property var errors: ctl.fieldErrors
    readonly property bool busy: ctl.isSaving
    readonly property alias title: bar.title

    function errorOf(key) {
        const e = page.errors ? page.errors[key] : undefined
        return e ? Tr.t(e) : ""
    }
    function openModalBank() {
        Navigator.goDialog(Qt.resolvedUrl("BankSheet.qml"), {})
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.ctl.handleBack() }

    AppBarModule {
        id: bar
        width: parent.width
        title: page.ctl.selectedMethodId === "" ? Tr.t("add_edc_payment") : Tr.t("activate_edc_payment")
        onBackPressed: page.ctl.handleBack()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.bottom: buttons.top
        width: parent.width
        Flickable {
            anchors.fill: parent
            contentHeight: fields.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: fields
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 8

                CustomText { text: Tr.t("bank_name"); size: 12; weight: Font.Light; color: Theme.darkText }
                InputFieldCustom {
                    id: bankName
                    objectName: "bankNameField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    readOnly: true
                    hintText: Tr.t("choose_bank_name")
                    errorText: page.errorOf("bankName")
                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                    onTapped: page.openModalBank()
                    Binding on text { value: page.ctl.bankNameController }
                }
                Item { width: 1; height: 8 }
                CustomText { text: Tr.t("account_number"); size: 12; weight: Font.Light; color: Theme.darkText }
                InputFieldCustom {
                    objectName: "accountNumberField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: "e.g 3344789918"
                    inputMethodHints: Qt.ImhDigitsOnly
                    errorText: page.errorOf("accountNumber")
                    onChanged: (text) => page.ctl.setText("accountNumberController", text)
                    Binding on text { value: page.ctl.accountNumberController }
                }
                Item { width: 1; height: 8 }
                CustomText { text: Tr.t("account_holder_name"); size: 12; weight: Font.Light; color: Theme.darkText }
                InputFieldCustom {
                    objectName: "accountHolderNameField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: "e.g Budi Santoso"
                    capitalizeWords: true
                    errorText: page.errorOf("accountHolderName")
                    onChanged: (text) => page.ctl.setText("accountHolderNameController", text)
                    Binding on text { value: page.ctl.accountHolderNameController }
                }
                Item { width: 1; height: 8 }
                PaymentMethodOutlets {
                    width: parent.width
                }
            }
        }
    }

    BottomButton {
        id: buttons
        objectName: "edcButtons"
        anchors.bottom: parent.bottom
        width: parent.width
        isLoading: page.busy
        hasCancelAction: true
        onSave: page.ctl.startAddEDCPayment()
        onCancel: page.ctl.handleBack()
    }
}
