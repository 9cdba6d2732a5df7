import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import "outletrules.js" as Rules
import "receipt.js" as Receipt

// The new-outlet form: name, address and footnote, then a collapsible part with the phone, city
// and e-mail, beside (landscape) or under a link to (portrait) the receipt preview. A view: the
// page binds the held texts and flags and answers the signals; save() hands over the values only
// when both forms pass.
Item {
    id: root
    property bool landscape: Device.landscape
    property bool isPhone: Device.isPhone
    property bool loading: false
    property string name: ""
    property string address: ""
    property string note: ""
    property string city: ""
    property string email: ""
    // The held phone number {countryISOCode, dialCode, number, international}, or null.
    property var phone: null
    property bool seeMore: false
    // After a failed save the landscape layout's first form checks itself on every edit.
    property bool autovalidate: false
    // The preview's inputs (ReceiptPreview.state) apart from the item table and the form type.
    property var receipt: ({})
    readonly property var previewState: Object.assign({}, receipt, { itemTable: Receipt.createTable(60), formType: "add" })

    // field is the controller's text-field name ("nameController", ...).
    signal edited(string field, string text)
    signal phoneEdited(var phone)
    signal seeMoreToggled()
    // {name, address, phone, city, email, note, facebook, instagram, twitter, youtube}
    signal save(var values)
    signal cancel()
    signal back()

    implicitWidth: 1280
    implicitHeight: 800

    function rule(check, t) { const k = check(t); return k ? Tr.t(k) : "" }

    function submit() {
        let first = nameField.validate()
        first = addressField.validate() && first
        if (!first) {
            autovalidate = true
            return false
        }
        let second = cityField.validate()
        second = emailField.validate() && second
        if (!second) {
            autovalidate = true
            return false
        }
        save({ name: nameField.text, address: addressField.text, phone: Rules.phoneText(phone), city: cityField.text,
               email: emailField.text, note: noteField.text,
               facebook: "", instagram: "", twitter: "", youtube: "" })
        return true
    }

    function openPreviewReceiptSheet() {
        const sheet = sheetComponent.createObject(root)
        sheet.open()
        return sheet
    }

    Keys.onBackPressed: (event) => { event.accepted = true; root.back() }

    Rectangle { anchors.fill: parent; color: "white" }

    component Caption: CustomText { size: 13; color: "#5D6D89"; leftPadding: 0 }
    component Field: InputFieldCustom {
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        maxLength: 500
    }

    // Built when opened, so it starts from the current state.
    Component {
        id: sheetComponent
        DraggableSheet {
            id: sheet
            objectName: "previewSheet"
            title: "Preview Receipt"
            flickable: portraitPreview.flickable
            onClosed: destroy()
            PreviewReceiptPortrait {
                id: portraitPreview
                objectName: "portraitPreview"
                width: parent ? parent.width : 400
                height: sheet.sheetHeight * 0.9
                state: root.previewState
            }
        }
    }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: Tr.t("add") + " " + Tr.t("outlet")
                onBackPressed: root.back()
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Spinner {
                    objectName: "createLoading"
                    anchors.centerIn: parent
                    visible: root.landscape && root.loading
                }
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    visible: !(root.landscape && root.loading)
                    PreviewReceiptLandscape {
                        objectName: "landscapePreview"
                        visible: root.landscape
                        Layout.preferredWidth: root.width / 2.7
                        Layout.fillHeight: true
                        state: root.previewState
                    }
                    Flickable {
                        id: scroller
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        contentHeight: formColumn.height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        Column {
                            id: formColumn
                            x: 20
                            width: scroller.width - 40
                            topPadding: 20
                            bottomPadding: 20
                            spacing: 8

                            Caption { text: Tr.t("name") }
                            Field {
                                id: nameField
                                objectName: "nameField"
                                hintText: Tr.t("hint_outlet_name")
                                capitalizeWords: true
                                validator: t => root.rule(Rules.required, t)
                                onChanged: t => {
                                    root.edited("nameController", t)
                                    if (root.autovalidate && root.landscape) validate()
                                }
                                onSubmitted: addressField.forceActiveFocus()
                            }
                            Caption { text: Tr.t("address") }
                            Field {
                                id: addressField
                                objectName: "addressField"
                                hintText: Tr.t("hint_outlet_address")
                                maxLines: 8
                                validator: t => root.landscape ? "" : root.rule(Rules.required, t)
                                onChanged: t => {
                                    root.edited("addressController", t)
                                    if (root.autovalidate && root.landscape) validate()
                                }
                                onSubmitted: noteField.forceActiveFocus()
                            }
                            Caption { text: Tr.t("foot_note") }
                            Field {
                                id: noteField
                                objectName: "noteField"
                                hintText: Tr.t("hint_foot_note")
                                maxLines: 5
                                onChanged: t => root.edited("noteController", t)
                                onSubmitted: phoneField.field.forceActiveFocus()
                            }
                            TextButton {
                                objectName: "previewLink"
                                visible: !root.landscape
                                anchors.right: parent.right
                                text: "Preview Receipt"
                                onClicked: root.openPreviewReceiptSheet()
                            }

                            // The collapsible part: its fields still take part in saving while closed.
                            Item {
                                objectName: "morePart"
                                width: parent.width
                                height: root.seeMore ? moreColumn.implicitHeight : 0
                                clip: true
                                Behavior on height { NumberAnimation { duration: 300 } }
                                Column {
                                    id: moreColumn
                                    width: parent.width
                                    spacing: 8
                                    Caption { text: Tr.t("phone_number") }
                                    InputFieldPhoneCustom {
                                        id: phoneField
                                        objectName: "phoneField"
                                        width: parent.width
                                        hintText: Tr.t("phone_number")
                                        allowEmpty: true
                                        countryISOCode: root.phone && root.phone.countryISOCode ? root.phone.countryISOCode : "ID"
                                        initialNumber: root.phone && root.phone.number ? root.phone.number : ""
                                        onPhoneChanged: p => root.phoneEdited(p)
                                        onSubmitted: cityField.forceActiveFocus()
                                    }
                                    Caption { text: Tr.t("city") }
                                    Field {
                                        id: cityField
                                        objectName: "cityField"
                                        hintText: Tr.t("hint_city")
                                        validator: t => root.landscape ? "" : root.rule(Rules.required, t)
                                        onChanged: t => root.edited("cityController", t)
                                        onSubmitted: emailField.forceActiveFocus()
                                    }
                                    Caption { text: Tr.t("email") }
                                    Field {
                                        id: emailField
                                        objectName: "emailField"
                                        hintText: Tr.t("hint_email")
                                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                        validator: t => root.landscape ? "" : root.rule(Rules.email, t)
                                        onChanged: t => root.edited("emailController", t)
                                    }
                                }
                            }
                            TextButton {
                                objectName: "seeMoreToggle"
                                text: (root.seeMore ? "▲ " : "▼ ") + Tr.t(root.seeMore ? "see_less" : "see_more")
                                onClicked: root.seeMoreToggled()
                            }
                            Item { width: 1; height: root.landscape ? 30 : 10 }
                            ButtonCustom {
                                objectName: "saveButton"
                                visible: root.landscape || !root.isPhone
                                width: parent.width
                                text: Tr.t("save")
                                isLoading: root.loading
                                onClicked: root.submit()
                            }
                        }
                    }
                }
            }
            // Phones: cancel and save at the bottom.
            Item {
                objectName: "phoneBar"
                visible: !root.landscape && root.isPhone
                Layout.fillWidth: true
                Layout.preferredHeight: 76
                RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        anchors.topMargin: 12
                        anchors.bottomMargin: 12
                        spacing: 12
                    ButtonCustom {
                        objectName: "cancelButton"
                        Layout.fillHeight: true
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        outlined: true
                        hasBackgroundColor: false
                        textColor: Theme.primary
                        text: Tr.t("cancel")
                        onClicked: root.cancel()
                    }
                    ButtonCustom {
                        objectName: "barSaveButton"
                        Layout.fillHeight: true
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: Tr.t("save")
                        isLoading: root.loading
                        onClicked: root.submit()
                    }
                }
            }
        }
    }

    Binding { target: nameField; property: "text"; value: root.name }
    Binding { target: addressField; property: "text"; value: root.address }
    Binding { target: noteField; property: "text"; value: root.note }
    Binding { target: cityField; property: "text"; value: root.city }
    Binding { target: emailField; property: "text"; value: root.email }
}
