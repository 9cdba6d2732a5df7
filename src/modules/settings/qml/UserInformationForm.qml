import QtQuick
import NeltoPos.Ui

// The user's own record as a form, for both layouts: the picture with its camera badge, the name
// (required), the e-mail (read only) and the phone number.
UnfocusWidget {
    id: form
    objectName: "userInformationForm"
    // UserInformationController (the fields and the validation mode) and UserController.
    property var ctl
    property var user
    // Whether the picture is the placeholder, and the picture file shown otherwise.
    property bool conditionImage: true
    property string imageCompany: ""
    signal showPicker()

    // Checks every field (each shows its message); true when all pass.
    function validate() {
        const nameOk = nameField.validate()
        const phoneOk = phoneField.validate()
        return nameOk && phoneOk
    }
    function fileUrl(path) {
        return path.startsWith("/") ? "file://" + path : path
    }
    readonly property bool checkOnChange: ctl.validationMode === "always"

    component Label: CustomText {
        width: parent.width
        color: Theme.darkText
        size: 14
        weight: Font.Bold
    }

    ContainerWidgetScroll {
        anchors.fill: parent
        padding: 24

        Column {
            width: parent.width
            spacing: 8

            Item {
                objectName: "profilePicture"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                Rectangle {
                    id: circle
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.2)
                    Icon {
                        objectName: "profilePlaceholder"
                        anchors.centerIn: parent
                        visible: form.conditionImage
                        name: "store"
                        size: 46.5
                        color: Theme.primary
                    }
                    Image {
                        id: picture
                        objectName: "profileImage"
                        anchors.fill: parent
                        visible: !form.conditionImage
                        source: form.conditionImage || form.imageCompany === "" ? "" : form.fileUrl(form.imageCompany)
                        fillMode: Image.PreserveAspectCrop
                        cache: false
                        smooth: true
                    }
                    // The square picture's corners hidden in the page's white.
                    Canvas {
                        anchors.fill: parent
                        visible: picture.visible
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.fillStyle = "white"
                            ctx.beginPath()
                            ctx.rect(0, 0, width, height)
                            ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI, true)
                            ctx.fill()
                        }
                    }
                }
                Rectangle {
                    objectName: "cameraBadge"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 36
                    height: 36
                    radius: 18
                    color: "white"
                    border.color: Theme.lightGrey
                    Icon { anchors.centerIn: parent; name: "camera"; size: 18; color: Theme.primary }
                    MouseArea { anchors.fill: parent; onClicked: form.showPicker() }
                }
            }

            Item { width: 1; height: 8 }
            Label { text: Tr.t("name") }
            InputFieldCustom {
                id: nameField
                objectName: "nameField"
                width: parent.width
                leftPadding: 0
                rightPadding: 0
                capitalizeWords: true
                maxLength: 500
                validator: (t) => form.ctl.nameError(t)
                onChanged: (t) => {
                    form.ctl.nameText = t
                    if (form.checkOnChange)
                        validate()
                }
            }

            Label { text: "Email" }
            Rectangle {
                objectName: "emailBox"
                width: parent.width
                height: 52
                radius: 5
                color: Theme.lightGrey
                CustomText {
                    objectName: "emailText"
                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    text: form.ctl.emailText
                    color: Theme.secondaryText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
            }

            Label { text: Tr.t("phone") }
            InputFieldPhoneCustom {
                id: phoneField
                objectName: "phoneField"
                width: parent.width
                fillColor: "white"
                // Only the systems with the check refuse an empty number; the others send "-".
                allowEmpty: !form.ctl.phoneChecked
                validator: (t) => form.ctl.phoneError(t)
                onPhoneChanged: (phone) => {
                    form.ctl.phoneText = text
                    form.user.phoneNumber = text.trim() === "" ? "" : phone.international
                    if (form.checkOnChange)
                        validate()
                }
            }
        }
    }

    Binding { target: nameField; property: "text"; value: form.ctl.nameText }
    Binding { target: phoneField; property: "text"; value: form.ctl.phoneText }
    Binding { target: phoneField; property: "countryISOCode"; value: form.ctl.phoneCountry }
}
