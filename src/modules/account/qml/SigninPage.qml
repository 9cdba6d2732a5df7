import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// "/signin": the sign-in view bound to the shared sign-in controller.
SigninView {
    id: page
    readonly property var c: Controllers.get("UserController")

    envLabel: c.label
    email: c.email
    password: c.password
    localUrl: c.localUrl
    passwordHidden: c.passwordHidden
    tokenMode: c.tokenMode
    reLogin: c.reloginNeeded
    signingIn: c.signingIn
    developerEmail: c.developerEmail
    developerCode: c.developerCode

    onEmailEdited: text => c.changeEmail(text)
    onPasswordEdited: text => c.changePassword(text)
    onLocalUrlEdited: text => c.changeLocalUrl(text)
    onPasswordVisibilityToggled: c.visibilityPassword()
    onTokenModeToggled: on => c.enableToken(on)
    onSubmit: c.submit()
    onProdTokenChosen: { developerDialog.close(); c.chooseProdToken() }
    onEnvironmentChosen: name => { developerDialog.close(); c.setEnv(name) }
    onForgotPasswordOpened: Navigator.go("/forgot_password")
    onOnPremiseOpened: Navigator.go("/signin_onpremise")
    onSignupOpened: Navigator.go("/signup")

    Component.onCompleted: c.setLoginType()
}
