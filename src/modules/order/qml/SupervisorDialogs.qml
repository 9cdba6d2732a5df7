import QtQuick
import NeltoPos.Ui

// The kit's administrator alert and sign-in dialog over a supervisor check.
Item {
    id: dialogs
    // The dialogs size themselves by their parent, this item: it spans its host.
    anchors.fill: parent
    property var check: null
    // The alert's message key.
    property string messageKey
    readonly property alias alert: alertDialog
    readonly property alias signIn: signInDialog
    signal alertClosed()
    signal signInClosed()

    AdminVerificationAlert {
        id: alertDialog
        controller: dialogs.check
        title: Tr.t("admin_verification")
        message: Tr.t(dialogs.messageKey)
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("verify")
        onClosed: dialogs.alertClosed()
    }
    AdminSignInDialog {
        id: signInDialog
        controller: dialogs.check
        onClosed: dialogs.signInClosed()
    }
}
