import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import "accountrules.js" as Rules

// The sign-in to an on-premise server ("/signin_onpremise"): server address, e-mail and password,
// checked when submitted. A view: the page binding it sets the texts and flags and answers the signals.
Item {
    id: root

    // The typed server address, e-mail and password of this screen.
    property string url: ""
    property string email: ""
    property string password: ""
    // The password is shown as dots (the same flag as on the sign-in screen).
    property bool passwordHidden: true
    // A sign-in is running.
    property bool signingIn: false

    readonly property bool filled: email !== "" && password !== ""

    // changeUrlOnPremise, changeEmailOnPremise, changePasswordOnPremise: each keystroke.
    signal urlEdited(string text)
    signal emailEdited(string text)
    signal passwordEdited(string text)
    // visibilityPassword: the eye toggle.
    signal passwordVisibilityToggled()
    // Every submit first hands over the address: it is stored as "localUrl" and selects the local
    // environment before the form is checked.
    signal urlSubmitted(string url)
    // handleSubmitOnPremise: the form passed its checks; sign in.
    signal submit()
    // handleBack: the app bar's arrow or the system back.
    signal back()

    // The form's checks; each field shows its own message. Gives whether all passed.
    function validate() {
        const a = urlField.validate()
        const b = emailField.validate()
        const c = passwordField.validate()
        return a && b && c
    }

    function runSubmit() {
        if (signingIn && (email !== "" || password !== ""))
            return
        urlSubmitted(urlField.text)
        if (validate())
            submit()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            Layout.fillWidth: true
            title: ""
            onBackPressed: root.back()
        }

        ContainerWidgetScroll {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxWidth: 520

            Column {
                width: parent.width
                y: Math.max(8, (scroll.height - 2 * scroll.padding - height) / 2)
                spacing: 14

                Logo {
                    width: 212
                    height: 52
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                CustomText {
                    width: parent.width
                    bottomPadding: 10
                    text: Tr.t("heading_signin")
                    color: Theme.darkText
                    weight: Font.Bold
                    textAlign: Text.AlignHCenter
                }
                InputFieldCustom {
                    id: urlField
                    objectName: "urlField"
                    width: parent.width
                    hintText: "ex : https://192.168.1.10:8989"
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    validator: (t) => Rules.isWebAddress(t) ? "" : Tr.t("invalid URL")
                    prefixIcon: Component { Icon { name: "link"; color: Theme.hint; size: 22 } }
                    onChanged: (t) => root.urlEdited(t)
                    onSubmitted: FocusMove.change(urlField, urlField, emailField)
                }
                InputFieldCustom {
                    id: emailField
                    objectName: "emailField"
                    width: parent.width
                    hintText: Tr.t("email")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    validator: (t) => Rules.isEmail(t) ? "" : Tr.t("invalid_type_email")
                    prefixIcon: Component { Icon { name: "mail"; color: Theme.hint; size: 22 } }
                    onChanged: (t) => root.emailEdited(t)
                    onSubmitted: FocusMove.change(emailField, emailField, passwordField)
                }
                InputFieldCustom {
                    id: passwordField
                    objectName: "passwordField"
                    // Room for the length message on two lines.
                    maxHeight: 110
                    width: parent.width
                    hintText: "Password"
                    obscureText: root.passwordHidden
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    validator: (t) => { const e = Rules.passwordError(t); return e === "" ? "" : Tr.t(e) }
                    prefixIcon: Component { Icon { name: "lock"; color: Theme.hint; size: 22 } }
                    suffixIcon: Component {
                        Icon {
                            objectName: "passwordEye"
                            name: root.passwordHidden ? "eye_off" : "eye"
                            color: Theme.hint
                            size: 22
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.passwordVisibilityToggled() }
                        }
                    }
                    onChanged: (t) => root.passwordEdited(t)
                    onSubmitted: root.runSubmit()
                }
                ButtonCustom {
                    objectName: "getStartedButton"
                    width: parent.width
                    text: Tr.t("get_started")
                    isLoading: root.signingIn
                    // Grey until both fields hold text, but it still submits (the checks then speak).
                    backgroundColor: root.filled ? Theme.accent : Theme.lightGrey
                    textColor: root.filled ? "white" : Theme.secondaryText
                    onClicked: root.runSubmit()
                }
            }
        }
    }

    Binding { target: urlField; property: "text"; value: root.url }
    Binding { target: emailField; property: "text"; value: root.email }
    Binding { target: passwordField; property: "text"; value: root.password }

    Keys.onBackPressed: root.back()
}
