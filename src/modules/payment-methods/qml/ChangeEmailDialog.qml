import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// The registration's e-mail change: the text goes to the form's e-mail as typed, even empty; the
// address is checked only when the account is saved. Landscape ends with cancel and save,
// portrait has a close mark and one full-width save.
Popup {
    id: dialog
    objectName: "changeEmailDialog"
    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property bool landscape: Device.landscape
    readonly property alias field: emailField

    function save() {
        dialog.ctl.emailController = emailField.text
        dialog.ctl.setEmailOnly()
        Navigator.close()
    }

    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    x: ((parent ? parent.width : 400) - width) / 2
    y: Math.max(20, ((parent ? parent.height : 600) - height) / 2 - padder.bottomPadding / 2)
    padding: 0
    width: Math.min(520, (parent ? parent.width : 520) - 40)
    background: Rectangle { radius: 12; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: SystemPadding {
        id: padder
        Column {
            id: body
            width: dialog.width
            padding: 20
            spacing: 12

            Item {
                width: body.width - 40
                height: title.implicitHeight
                CustomText {
                    id: title
                    width: parent.width - 40
                    text: Tr.t("change_your_email")
                    size: 18
                    weight: Font.Bold
                    color: Theme.darkText
                }
                Rectangle {
                    objectName: "closeMark"
                    visible: !dialog.landscape
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28; radius: 14
                    color: Theme.lightGrey
                    CustomText { anchors.centerIn: parent; text: "\u2715"; size: 14; color: Theme.darkText }
                    MouseArea { anchors.fill: parent; onClicked: Navigator.close() }
                }
            }
            CustomText { width: body.width - 40; text: Tr.t("change_email_info"); size: 13; color: Theme.secondaryText }
            CustomText { text: Tr.t("your_new_email"); size: 12; weight: Font.Light; color: Theme.darkText }
            InputFieldCustom {
                id: emailField
                objectName: "emailField"
                width: body.width - 40
                leftPadding: 0; rightPadding: 0
                hintText: "nama@usaha.com"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: dialog.ctl.emailController
            }
            Row {
                visible: dialog.landscape
                width: body.width - 40
                spacing: 12
                ButtonCustom {
                    objectName: "cancelEmail"
                    width: (parent.width - 12) / 2
                    text: Tr.t("cancel")
                    outlined: true
                    hasBackgroundColor: false
                    textColor: Theme.primary
                    onClicked: Navigator.close()
                }
                ButtonCustom {
                    objectName: "saveEmailLandscape"
                    width: (parent.width - 12) / 2
                    text: Tr.t("save")
                    onClicked: dialog.save()
                }
            }
            ButtonCustom {
                objectName: "saveEmailPortrait"
                visible: !dialog.landscape
                width: body.width - 40
                text: Tr.t("save")
                onClicked: dialog.save()
            }
        }
    }
}
