import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// The first sign-up step in its GetStarted frame, bound to the shared sign-in controller.
GetStartedView {
    id: page
    readonly property var c: Controllers.get("UserController")

    email: c.signupEmailField
    checkingEmail: c.checkingEmail
    autoValidate: c.validateOnInput

    onEmailEdited: text => c.signupEmailField = text
    onAutoValidateRequested: on => c.validateOnInput = on
    onEmailCheckRequested: email => c.checkEmail(email)
    onEmailAccepted: email => { c.signupEmail = email; Navigator.go("/signup_step2") }
    onBack: Navigator.close()
    onSigninOpened: Navigator.go("/signin")

    Connections {
        target: page.c
        function onEmailChecked(exists) { page.emailChecked(exists) }
    }
}
