import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// "/signup_step2": the personal data, bound to the shared sign-in controller.
SignupStep2View {
    readonly property var c: Controllers.get("UserController")

    fullName: c.fullName
    phoneText: c.phoneText
    password: c.signupPassword
    autoValidate: c.validateOnInput

    onFullNameEdited: text => c.fullName = text
    onPhoneEdited: phone => { c.phoneText = phone.text; c.phoneNumber = phone.completeNumber }
    onPasswordEdited: text => c.signupPassword = text
    onAutoValidateRequested: on => c.validateOnInput = on
    onSubmit: c.submitStep2()
    onPrivacyPolicyOpened: Qt.openUrlExternally(c.privacyPolicyUrl)
    onBack: Navigator.close()
}
