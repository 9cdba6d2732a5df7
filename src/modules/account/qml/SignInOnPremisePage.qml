import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// "/signin_onpremise": the on-premise view bound to the shared sign-in controller.
SignInOnPremise {
    readonly property var c: Controllers.get("UserController")

    url: c.urlOnPremise
    email: c.emailOnPremise
    password: c.passwordOnPremise
    passwordHidden: c.passwordHidden
    signingIn: c.signingIn

    onUrlEdited: text => c.changeUrlOnPremise(text)
    onEmailEdited: text => c.changeEmailOnPremise(text)
    onPasswordEdited: text => c.changePasswordOnPremise(text)
    onPasswordVisibilityToggled: c.visibilityPassword()
    onUrlSubmitted: url => c.selectOnPremise(url)
    onSubmit: c.submitOnPremise()
    onBack: c.leaveOnPremise()
}
