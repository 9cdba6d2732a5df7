import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import "accountrules.js" as Rules

// The sign-in form of "/signin". What it shows follows the environment label: production (empty)
// offers the on-premise link, "DEV" the server address and the token switch, every other label the
// way back to production. A view: the page binding it sets the texts and flags and answers the signals.
Item {
    id: root

    // The environment label: "" (production), "DEV", "PROD Token" or another upper-case environment.
    property string envLabel: ""
    // The typed e-mail, password (or token) and server address.
    property string email: ""
    property string password: ""
    property string localUrl: ""
    // The password is shown as dots.
    property bool passwordHidden: true
    // The password field takes an access token (or, with reLogin, a refresh token).
    property bool tokenMode: false
    // The server asked for a new sign-in ("Please Re-Login").
    property bool reLogin: false
    // A sign-in is running: fields are read-only and nothing more is submitted.
    property bool signingIn: false
    // The developer e-mail and six-digit code (settings) that open "Mode Developer" in production.
    property string developerEmail: ""
    property string developerCode: ""

    // What the label shows.
    readonly property bool showsServerField: envLabel === "DEV"
    readonly property bool showsTokenSwitch: envLabel === "DEV"
    readonly property bool showsOnPremiseLink: envLabel === ""
    readonly property bool showsBottomBar: envLabel !== ""
    readonly property string buttonText: envLabel === "" ? Tr.t("signin") : Tr.t("signin") + " " + envLabel
    readonly property bool filled: email !== "" && password !== ""
    readonly property alias developerDialog: developerDialog

    // changeEmail, changePassword, changeLocalUrl: each keystroke, as kept by the field.
    signal emailEdited(string text)
    signal passwordEdited(string text)
    signal localUrlEdited(string text)
    // visibilityPassword: the eye toggle.
    signal passwordVisibilityToggled()
    // enableToken: the token switch, with the state asked for.
    signal tokenModeToggled(bool on)
    // handleSubmit: sign in with the fields as they stand.
    signal submit()
    // "PROD Token" chosen in "Mode Developer": token mode on, label "PROD Token", fields emptied.
    signal prodTokenChosen()
    // setEnv: "dev" or "kora" from "Mode Developer", "prod" from the back-to-production bar.
    signal environmentChosen(string name)
    // The links: "/forgot_password", "/signin_onpremise", "/signup".
    signal forgotPasswordOpened()
    signal onPremiseOpened()
    signal signupOpened()

    // The button and the password field's action; the button also ends editing first.
    function runSubmit(fromButton) {
        if (signingIn)
            return
        if (fromButton)
            unfocus.unfocus()
        if (envLabel === "" && developerEmail !== "" && email === developerEmail && password === developerCode) {
            developerDialog.open()
            return
        }
        submit()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        id: unfocus
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ContainerWidgetScroll {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                maxWidth: 520

                Column {
                    id: form
                    width: parent.width
                    y: Math.max(8, (scroll.height - 2 * scroll.padding - height) / 2)
                    spacing: 14

                    Logo {
                        objectName: "signinLogo"
                        width: 212
                        height: 52
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    CustomText {
                        width: parent.width
                        bottomPadding: 10
                        text: Tr.t("subheading_signin")
                        color: Theme.secondaryText
                        textAlign: Text.AlignHCenter
                    }
                    InputFieldCustom {
                        id: serverField
                        objectName: "serverField"
                        visible: root.showsServerField
                        width: parent.width
                        hintText: "Masukkan " + Tr.t("local_url") + " jika ingin mengakses secara lokal"
                        inputMethodHints: Qt.ImhUrlCharactersOnly
                        readOnly: root.signingIn
                        prefixIcon: Component { Icon { name: "link"; color: Theme.hint; size: 22 } }
                        onChanged: (t) => root.localUrlEdited(t)
                        onSubmitted: FocusMove.change(serverField, serverField, root.tokenMode ? passwordField : emailField)
                    }
                    InputFieldCustom {
                        id: emailField
                        objectName: "emailField"
                        width: parent.width
                        hintText: Tr.t("email")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        readOnly: root.signingIn
                        inputFormatter: (old, typed) => Rules.emailTyped(typed)
                        prefixIcon: Component { Icon { name: "mail"; color: Theme.hint; size: 22 } }
                        onChanged: (t) => root.emailEdited(t)
                        onSubmitted: FocusMove.change(emailField, emailField, passwordField)
                    }
                    InputFieldCustom {
                        id: passwordField
                        objectName: "passwordField"
                        width: parent.width
                        hintText: root.tokenMode ? (root.reLogin ? "Masukkan refresh token" : "Masukkan acess token")
                                                 : Tr.t("password")
                        obscureText: !root.tokenMode && root.passwordHidden
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        readOnly: root.signingIn
                        prefixIcon: Component { Icon { name: root.tokenMode ? "key" : "lock"; color: Theme.hint; size: 22 } }
                        suffixIcon: root.tokenMode ? null : eyeToggle
                        onChanged: (t) => root.passwordEdited(t)
                        onSubmitted: root.runSubmit(false)
                        Component {
                            id: eyeToggle
                            Icon {
                                objectName: "passwordEye"
                                name: root.passwordHidden ? "eye_off" : "eye"
                                color: Theme.hint
                                size: 22
                                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.passwordVisibilityToggled() }
                            }
                        }
                    }
                    // The token switch and the reset link; on a narrow phone the link takes its own line.
                    GridLayout {
                        x: 30
                        width: parent.width - 60
                        columns: !root.showsTokenSwitch || tokenRow.implicitWidth + forgotLink.implicitWidth + 16 <= width ? 3 : 1
                        rowSpacing: 0
                        Item {
                            objectName: "tokenSwitchArea"
                            visible: root.showsTokenSwitch
                            Layout.preferredWidth: tokenRow.implicitWidth
                            Layout.preferredHeight: 40
                            Row {
                                id: tokenRow
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                Switch {
                                    objectName: "tokenSwitch"
                                    anchors.verticalCenter: parent.verticalCenter
                                    focusPolicy: Qt.NoFocus
                                    checked: root.tokenMode
                                }
                                CustomText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Login via access token"
                                    color: Theme.darkText
                                    size: 14
                                    wrapMode: Text.NoWrap
                                }
                            }
                            // The whole part flips the mode, the switch included.
                            MouseArea { anchors.fill: parent; onClicked: root.tokenModeToggled(!root.tokenMode) }
                        }
                        Item { visible: parent.columns === 3; Layout.fillWidth: true }
                        TextButton {
                            id: forgotLink
                            objectName: "forgotPasswordLink"
                            Layout.alignment: Qt.AlignRight
                            text: Tr.t("forgot_password") + " ?"
                            onClicked: root.forgotPasswordOpened()
                        }
                    }
                    ButtonCustom {
                        id: signinButton
                        objectName: "signinButton"
                        width: parent.width
                        text: root.buttonText
                        enabled: root.filled
                        isLoading: root.signingIn
                        textColor: root.filled ? "white" : Theme.secondaryText
                        onClicked: root.runSubmit(true)
                    }
                    TextButton {
                        objectName: "onPremiseLink"
                        visible: root.showsOnPremiseLink
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "I'm Using On-premise Version"
                        onClicked: root.onPremiseOpened()
                    }
                }
            }

            Row {
                objectName: "signupLine"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.bottomMargin: 12
                spacing: 0
                CustomText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("dont_account")
                    color: Theme.secondaryText
                    size: 14
                    wrapMode: Text.NoWrap
                }
                TextButton {
                    objectName: "signupLink"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("signup")
                    onClicked: root.signupOpened()
                }
            }

            Rectangle {
                objectName: "backToProductionBar"
                visible: root.showsBottomBar
                Layout.fillWidth: true
                Layout.preferredHeight: 75
                color: "white"
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                ButtonCustom {
                    objectName: "backToProduction"
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 520)
                    height: 75
                    topPadding: 12
                    bottomPadding: 12
                    text: "Back To Production".toUpperCase()
                    onClicked: root.environmentChosen("prod")
                }
            }
        }
    }

    // The controller's texts reach the fields (emptied after an environment change or a re-login).
    Binding { target: serverField; property: "text"; value: root.localUrl }
    Binding { target: emailField; property: "text"; value: root.email }
    Binding { target: passwordField; property: "text"; value: root.password }

    DeveloperModeDialog {
        id: developerDialog
        onChosen: (choice) => {
            if (choice === "PROD Token")
                root.prodTokenChosen()
            else
                root.environmentChosen(choice.toLowerCase())
        }
    }
}
