import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import "accountrules.js" as Rules

// Step 2 of the sign-up ("/signup_step2"): full name, phone, password and the consent line.
// A view: the page binding it keeps the texts and, on submit, builds the person's part.
Item {
    id: root

    // The step-2 fields' texts: the full name, the phone number as typed and the password.
    property string fullName: ""
    property string phoneText: ""
    property string password: ""
    // The phone field's country (ISO code).
    property string phoneCountry: "ID"
    // The form's validation mode: off, or checking each field on every change.
    property bool autoValidate: false

    // The phone is checked here only on Windows and macOS.
    readonly property bool checksPhone: Rules.checksPhone(Device.os)

    signal fullNameEdited(string text)
    // Each change of the phone field: {text, countryISOCode, dialCode, number, completeNumber}, where
    // completeNumber is the full number as the field reports it, dial code first.
    signal phoneEdited(var phone)
    signal passwordEdited(string text)
    // The validation mode asked for (on after a refused field, off when leaving).
    signal autoValidateRequested(bool on)
    // Every field passed: build the person's part and open "/create-form-view".
    signal submit()
    // The consent line's "kebijakan privasi" link: open the privacy-policy page.
    signal privacyPolicyOpened()
    // Leave the step (back or "cancel").
    signal back()

    // The form's checks; each field shows its own message. Gives whether all passed.
    function validate() {
        const a = nameField.validate()
        const b = checksPhone ? phoneField.validate() : true
        const c = passwordField.validate()
        return a && b && c
    }

    function runSubmit() {
        if (!validate()) {
            autoValidateRequested(true)
            return
        }
        submit()
    }

    function leave() {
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
                title: Tr.t("complete_profile")
                onBackPressed: root.leave()
            }

            ContainerWidgetScroll {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                maxWidth: 520

                Column {
                    width: parent.width
                    y: Math.max(8, (scroll.height - 2 * scroll.padding - height) / 3)
                    spacing: 12

                    InputFieldCustom {
                        id: nameField
                        objectName: "nameField"
                        width: parent.width
                        hintText: Tr.t("name")
                        capitalizeWords: true
                        validator: (t) => t === "" ? Tr.t("field_required") : ""
                        onChanged: (t) => {
                            root.fullNameEdited(t)
                            if (root.autoValidate)
                                validate()
                        }
                        onSubmitted: FocusMove.change(nameField, nameField, phoneField)
                    }
                    InputFieldPhoneCustom {
                        id: phoneField
                        objectName: "phoneField"
                        width: parent.width
                        leftPadding: 30
                        rightPadding: 30
                        hintText: Tr.t("phone_number")
                        countryISOCode: root.phoneCountry
                        fillColor: "white"
                        validator: (t) => Rules.phoneError(t)
                        onPhoneChanged: (phone) => {
                            root.phoneEdited({
                                text: text,
                                countryISOCode: phone.countryISOCode,
                                dialCode: phone.dialCode,
                                number: phone.number,
                                completeNumber: phone.dialCode + phone.number
                            })
                            if (root.autoValidate && root.checksPhone)
                                validate()
                        }
                        onSubmitted: FocusMove.change(phoneField, phoneField, passwordField)
                    }
                    CustomText {
                        x: 30
                        text: Tr.t("set_password")
                        color: Theme.darkText
                        size: 14
                        weight: Font.Bold
                    }
                    InputFieldCustom {
                        id: passwordField
                        objectName: "passwordField"
                        // Room for the length message on two lines.
                        maxHeight: 110
                        width: parent.width
                        hintText: Tr.t("hint_password")
                        obscureText: true
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        validator: (t) => { const e = Rules.passwordError(t); return e === "" ? "" : Tr.t(e) }
                        onChanged: (t) => {
                            root.passwordEdited(t)
                            if (root.autoValidate)
                                validate()
                        }
                        onSubmitted: root.runSubmit()
                    }
                    Text {
                        objectName: "consentLine"
                        x: 30
                        width: parent.width - 60
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.secondaryText
                        linkColor: Theme.primary
                        text: escaped(Tr.t("Dengan Klik “Lanjutkan” Saya menyetujui")) + " "
                              + "<a href=\"privacy\"><u>" + escaped(Tr.t("kebijakan privasi")) + "</u></a>"
                              + escaped(Tr.t(" dari NeltoVEMO"))
                        function escaped(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
                        onLinkActivated: root.privacyPolicyOpened()
                        HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
                    }
                    ButtonCustom {
                        objectName: "continueButton"
                        width: parent.width
                        topPadding: 20
                        bottomPadding: 6
                        text: Tr.t("continue")
                        onClicked: root.runSubmit()
                    }
                    ButtonCustom {
                        objectName: "cancelButton"
                        width: parent.width
                        topPadding: 0
                        outlined: true
                        borderColor: Theme.primary
                        textColor: Theme.primary
                        text: Tr.t("cancel")
                        onClicked: root.leave()
                    }
                }
            }
        }
    }

    Binding { target: nameField; property: "text"; value: root.fullName }
    Binding { target: phoneField; property: "text"; value: root.phoneText }
    Binding { target: passwordField; property: "text"; value: root.password }

    Keys.onBackPressed: root.leave()
}
