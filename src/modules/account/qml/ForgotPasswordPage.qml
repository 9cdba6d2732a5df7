import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// "/forgot_password": the reset view; success only when the reset really went through.
ForgotPasswordView {
    id: page
    readonly property var c: Controllers.get("UserController")

    resetting: c.resetting
    onResetRequested: email => c.requestReset(email)
    onSigninOpened: Navigator.goReplace("/signin")
    onBack: Navigator.close()

    Connections {
        target: page.c
        function onResetFinished(ok) { if (ok) page.resetSucceeded() }
    }
}
