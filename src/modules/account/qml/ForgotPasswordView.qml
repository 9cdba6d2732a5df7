import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import "accountrules.js" as Rules

// The password reset ("/forgot_password"): one e-mail field, held by the screen, and the reset
// button. A view: the page binding it runs the reset and reports how it ended.
Item {
    id: root

    // The reset request is running.
    property bool resetting: false
    // How long the success message stays before the way back to sign-in.
    property int returnDelay: 2000

    readonly property alias email: emailField.text

    // resetPassword: the e-mail passed its check.
    signal resetRequested(string email)
    // After a successful reset: replace the screen with "/signin".
    signal signinOpened()
    // The app bar's arrow.
    signal back()

    function runSubmit() {
        if (resetting || !emailField.validate())
            return
        resetRequested(emailField.text)
    }

    // The reset went through: say so, then return to sign-in. A failed reset calls nothing here:
    // the request layer shows its warning and the screen stays.
    function resetSucceeded() {
        Snackbar.success(Tr.t("forgot_email_success"))
        backToSignin.run()
    }

    Debounce {
        id: backToSignin
        interval: root.returnDelay
        onTriggered: root.signinOpened()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                Layout.fillWidth: true
                title: Tr.t("forgot_password")
                onBackPressed: root.back()
            }

            ContainerWidgetScroll {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                maxWidth: 520

                Column {
                    width: parent.width
                    y: Math.max(8, (scroll.height - 2 * scroll.padding - height) / 3)
                    spacing: 10

                    CustomText {
                        width: parent.width
                        bottomPadding: 16
                        text: Tr.t("heading_forgot_password")
                        color: Theme.darkText
                        size: 20
                        weight: Font.Bold
                        textAlign: Text.AlignHCenter
                    }
                    CustomText {
                        x: 30
                        text: Tr.t("email")
                        color: Theme.darkText
                        size: 14
                        weight: Font.DemiBold
                    }
                    InputFieldCustom {
                        id: emailField
                        objectName: "emailField"
                        width: parent.width
                        hintText: Tr.t("email")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        validator: (t) => Rules.isEmail(t) ? "" : Tr.t("invalid_type_email")
                        onSubmitted: root.runSubmit()
                    }
                    ButtonCustom {
                        objectName: "resetButton"
                        width: parent.width
                        text: Tr.t("reset_password")
                        isLoading: root.resetting
                        onClicked: root.runSubmit()
                    }
                }
            }
        }
    }

    Keys.onBackPressed: root.back()
}
