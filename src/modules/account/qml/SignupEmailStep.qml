import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import "accountrules.js" as Rules

// Step 1 of the sign-up: the e-mail, checked when submitted and then against the accounts.
// `frame` picks the frame: "signup" (from the sign-in link) or "getStarted" (from the onboarding).
// A view: the page binding it runs the check and reports the answer with emailChecked().
Item {
    id: root

    property string frame: "signup"
    // The step-1 e-mail field's text.
    property string email: ""
    // The e-mail check is running.
    property bool checkingEmail: false
    // The form's validation mode: off, or checking the field on every change.
    property bool autoValidate: false

    readonly property bool getStarted: frame === "getStarted"

    // The step-1 e-mail field, each keystroke.
    signal emailEdited(string text)
    // The validation mode asked for (on after a refused e-mail, off when leaving).
    signal autoValidateRequested(bool on)
    // checkIsExistEmail: a well-formed e-mail to look up.
    signal emailCheckRequested(string email)
    // An unknown e-mail: keep it as the sign-up e-mail and open "/signup_step2".
    signal emailAccepted(string email)
    // Return to the previous screen.
    signal back()
    // The "signin" link of the get-started frame: open "/signin".
    signal signinOpened()

    function runSubmit() {
        if (checkingEmail)
            return
        if (!emailField.validate()) {
            autoValidateRequested(true)
            return
        }
        emailCheckRequested(emailField.text)
    }

    // The answer of the check: a known e-mail stays here with a warning.
    function emailChecked(exists) {
        if (exists)
            Snackbar.warning(Tr.t("existed_email"))
        else
            emailAccepted(emailField.text)
    }

    // The arrow and the system back leave the step empty.
    function handleBack() {
        emailEdited("")
        autoValidateRequested(false)
        back()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                Layout.fillWidth: true
                title: root.getStarted ? "" : Tr.t("signup")
                showLogo: root.getStarted
                centerLogo: root.getStarted
                onBackPressed: root.handleBack()
            }

            ContainerWidgetScroll {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                maxWidth: 520

                Column {
                    width: parent.width
                    y: Math.max(8, (scroll.height - 2 * scroll.padding - height) / 3)
                    spacing: 14

                    CustomText {
                        width: parent.width
                        bottomPadding: 12
                        text: Tr.t("welcome_to") + " NeltoVEMO"
                        color: Theme.darkText
                        size: 22
                        weight: Font.Bold
                        textAlign: Text.AlignHCenter
                    }
                    InputFieldCustom {
                        id: emailField
                        objectName: "emailField"
                        width: parent.width
                        hintText: Tr.t("email")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        validator: (t) => Rules.isEmail(t) ? "" : Tr.t("invalid_type_email")
                        onChanged: (t) => {
                            root.emailEdited(t)
                            if (root.autoValidate)
                                validate()
                        }
                        onSubmitted: root.runSubmit()
                    }
                    ButtonCustom {
                        objectName: "emailStepButton"
                        width: parent.width
                        text: root.getStarted ? Tr.t("get_started") : Tr.t("create_account")
                        isLoading: root.checkingEmail
                        onClicked: root.runSubmit()
                    }
                    Row {
                        visible: !root.getStarted
                        anchors.horizontalCenter: parent.horizontalCenter
                        CustomText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Tr.t("have_account")
                            color: Theme.secondaryText
                            size: 14
                            wrapMode: Text.NoWrap
                        }
                        TextButton {
                            objectName: "haveAccountLink"
                            anchors.verticalCenter: parent.verticalCenter
                            text: Tr.t("get_started")
                            onClicked: root.back()
                        }
                    }
                }
            }

            Rectangle {
                visible: root.getStarted
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                color: "white"
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Row {
                    anchors.centerIn: parent
                    CustomText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("already_have_account")
                        color: Theme.secondaryText
                        size: 14
                        wrapMode: Text.NoWrap
                    }
                    TextButton {
                        objectName: "signinLink"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("signin")
                        onClicked: root.signinOpened()
                    }
                }
            }
        }
    }

    Binding { target: emailField; property: "text"; value: root.email }

    Keys.onBackPressed: root.handleBack()
}
