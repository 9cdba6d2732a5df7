import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The administrator's sign-in over the forbidden alert of a sale's deletion: e-mail and password,
// checked on the server by the delete check. The two texts are emptied whenever the dialog closes.
Popup {
    id: dialog
    property var controller: null
    readonly property bool busy: controller ? controller.isVerifyingAdmin : false

    modal: true
    // A tap outside closes it, except while the check runs.
    closePolicy: busy ? Popup.NoAutoClose : Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(500, (parent ? parent.width : 500) - 40)
    height: Math.min(300, implicitHeight)
    objectName: "adminDeleteSignIn"
    padding: 24
    background: Rectangle { radius: 8; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.3) }

    function submit() {
        if (busy)
            return
        const emailValid = emailField.validate()
        const passwordValid = passwordField.validate()
        if (!emailValid || !passwordValid)
            return
        controller.startVerifyAdministrator(emailField.text, passwordField.text)
    }
    onClosed: {
        emailField.text = ""
        passwordField.text = ""
        emailField.errorText = ""
        passwordField.errorText = ""
    }
    onOpened: emailField.forceActiveFocus()

    contentItem: Column {
        spacing: 12
        CustomText {
            width: parent.width
            text: Tr.t("login_as_admin")
            color: Theme.darkText
            weight: Font.Bold
            size: 18
        }
        InputFieldCustom {
            id: emailField
            objectName: "adminEmailField"
            width: parent.width
            leftPadding: 0; rightPadding: 0
            hintText: Tr.t("email")
            readOnly: dialog.busy
            maxLength: 500
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            validator: (t) => { const e = dialog.controller.validateAdminEmail(t); return e === "" ? "" : Tr.t(e) }
            prefixIcon: Component { Icon { name: "mail"; color: Theme.hint; size: 22 } }
            onSubmitted: passwordField.forceActiveFocus()
        }
        InputFieldCustom {
            id: passwordField
            objectName: "adminPasswordField"
            width: parent.width
            leftPadding: 0; rightPadding: 0
            maxHeight: 110
            hintText: "Password"
            readOnly: dialog.busy
            maxLength: 500
            obscureText: dialog.controller ? dialog.controller.isAdminPasswordHidden : true
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            validator: (t) => { const e = dialog.controller.validateAdminPassword(t); return e === "" ? "" : Tr.t(e) }
            prefixIcon: Component { Icon { name: "lock"; color: Theme.hint; size: 22 } }
            suffixIcon: Component {
                Icon {
                    objectName: "adminPasswordEye"
                    name: dialog.controller && dialog.controller.isAdminPasswordHidden ? "eye" : "eye_off"
                    color: Theme.hint
                    size: 22
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: dialog.controller.isAdminPasswordHidden = !dialog.controller.isAdminPasswordHidden
                    }
                }
            }
            onSubmitted: dialog.submit()
        }
        Row {
            anchors.right: parent.right
            spacing: 16
            TextButton {
                objectName: "adminCancel"
                text: Tr.t("cancel")
                color: Theme.secondaryText
                onClicked: dialog.close()
            }
            Item {
                width: verifyButton.width
                height: verifyButton.height
                TextButton {
                    id: verifyButton
                    objectName: "adminLoginAndDelete"
                    text: Tr.t("login_and_delete")
                    opacity: dialog.busy ? 0 : 1
                    onClicked: dialog.submit()
                }
                Spinner {
                    objectName: "adminSpinner"
                    anchors.centerIn: parent
                    width: 18; height: 18
                    visible: dialog.busy
                }
            }
        }
    }
}
