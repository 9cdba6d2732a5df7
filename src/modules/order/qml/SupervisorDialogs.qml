import QtQuick
import NeltoPos.Ui

// The checkout's administrator alert and sign-in dialog over a supervisor check. They are made
// from the checkout's files when this is built, so a screen that hosts the order panels needs
// no import of the checkout's module.
Item {
    id: dialogs
    // The dialogs size themselves by their parent, this item: it spans its host.
    anchors.fill: parent
    property var check: null
    // The alert's message key.
    property string messageKey
    property var alert: null
    property var signIn: null
    signal alertClosed()
    signal signInClosed()

    function make(url, properties) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("supervisor dialog:", component.errorString())
            return null
        }
        return component.createObject(dialogs, properties)
    }

    Component.onCompleted: {
        alert = make("qrc:/qt/qml/NeltoPos/Payment/AdminVerificationAlert.qml", {
            controller: Qt.binding(() => dialogs.check),
            title: Qt.binding(() => Tr.t("admin_verification")),
            message: Qt.binding(() => Tr.t(dialogs.messageKey)),
            cancelText: Qt.binding(() => Tr.t("cancel")),
            confirmText: Qt.binding(() => Tr.t("verify"))
        })
        if (alert)
            alert.closed.connect(dialogs.alertClosed)
        signIn = make("qrc:/qt/qml/NeltoPos/Payment/AdminSignInDialog.qml", {
            controller: Qt.binding(() => dialogs.check)
        })
        if (signIn)
            signIn.closed.connect(dialogs.signInClosed)
    }
}
