import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// "/payment_method/ewallet_registration_view": the company's digital-payment account, created
// (create mode) or given another withdrawal bank account (edit mode, from the withdrawal screen's
// "change_account"). Every way out resets the form state through handleBack.
Rectangle {
    id: page
    objectName: "ewalletRegistrationView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property var errors: ctl.fieldErrors
    readonly property bool busy: ctl.isSaving

    function errorOf(key) {
        const e = page.errors ? page.errors[key] : undefined
        return e ? Tr.t(e) : ""
    }
    function openModalBank() {
        Navigator.goDialog(Qt.resolvedUrl("BankSheet.qml"), {})
    }
    function changeEmail() {
        page.ctl.prepareEmailChange()
        Navigator.goDialog(Qt.resolvedUrl("ChangeEmailDialog.qml"), {})
    }
    function back() {
        if (!page.busy)
            page.ctl.handleBack()
    }

    Component.onCompleted: page.ctl.openRegistration()
    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }

    AppBarModule {
        id: bar
        width: parent.width
        title: Tr.t("add_digital_payment")
        onBackPressed: page.back()
    }

    component Label: CustomText { size: 12; weight: Font.Light; color: Theme.darkText }
    component Value: CustomText { width: parent ? parent.width : 200; size: 16; weight: Font.DemiBold; color: Theme.darkText }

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
                width: Math.min(parent.width - 40, 720)
                x: (parent.width - width) / 2
                y: 20
                spacing: 8

                Row {
                    objectName: "registrationHeader"
                    width: parent.width
                    spacing: 16
                    Image {
                        id: picture
                        objectName: "registerEwalletImage"
                        width: Device.landscape ? 96 : 72
                        height: width
                        source: Qt.resolvedUrl("assets/images/register_ewallet.png")
                    }
                    Column {
                        width: parent.width - picture.width - 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        CustomText {
                            width: parent.width
                            text: Tr.t("activate_digital_payment")
                            size: 18
                            weight: Font.Bold
                            color: Theme.darkText
                        }
                        CustomText {
                            width: parent.width
                            text: Tr.t("enjoy_activate_digital_payment")
                            size: 13
                            color: Theme.secondaryText
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Item { width: 1; height: 4 }

                Label { text: Tr.t("business_name") }
                Value { objectName: "companyNameText"; text: page.ctl.companyName }
                Item { width: 1; height: 4 }
                Item {
                    width: parent.width
                    height: emailLabel.implicitHeight
                    Label { id: emailLabel; text: Tr.t("email") }
                    TextButton {
                        objectName: "editEmailLink"
                        visible: !page.ctl.isEditDigitalPayment
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("edit") + " " + Tr.t("email")
                        onClicked: page.changeEmail()
                    }
                }
                Value { objectName: "emailText"; text: page.ctl.email }
                Item { width: 1; height: 8 }

                Label { text: Tr.t("bank_name") }
                InputFieldCustom {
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
                Label { text: Tr.t("account_number") }
                InputFieldCustom {
                    objectName: "accountNumberField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: "e.g 3344789918"
                    inputMethodHints: Qt.ImhDigitsOnly
                    errorText: page.errorOf("accountNumber")
                    onChanged: (text) => page.ctl.accountNumberController = text
                    Binding on text { value: page.ctl.accountNumberController }
                }
                Item { width: 1; height: 8 }
                Label { text: Tr.t("account_holder_name") }
                InputFieldCustom {
                    objectName: "accountHolderNameField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: "e.g Budi Santoso"
                    capitalizeWords: true
                    errorText: page.errorOf("accountHolderName")
                    onChanged: (text) => page.ctl.accountHolderNameController = text
                    Binding on text { value: page.ctl.accountHolderNameController }
                }
            }
        }
    }

    BottomButton {
        id: buttons
        objectName: "registrationButtons"
        anchors.bottom: parent.bottom
        width: parent.width
        isLoading: page.busy
        hasCancelAction: true
        onSave: page.ctl.startSaveDigitalPayment()
        onCancel: page.back()
    }
}
