import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The three tabs of the customer create and edit screens ("general", "address", "other_data"),
// bound to one form of the customer book by mode. The texts live in the controller: each edit is
// written there, and the fields read it back whenever the form section is redrawn.
Item {
    id: root
    objectName: "contactFormTabs"
    // "create" or "edit".
    property string mode: "create"
    readonly property bool isCreate: mode === "create"
    readonly property var c: Controllers.get("ContactsController")
    // The create form moves on with the keyboard's next; the edit form sets no move of its own.
    property bool focusMoves: isCreate
    property alias currentIndex: tabBar.currentIndex

    signal openCountry(string kind)
    signal openGroup()

    // The phone message by platform: the length rule on Windows and macOS (shown as it stands),
    // elsewhere (phones, tablets, Linux desktops) the controller's message for the last number typed.
    function phoneError() {
        const os = Device.os
        if (os === "windows" || os === "macos") {
            const t = phoneField.text
            if (t === "")
                return "Phone number is required"
            return t.length < 10 ? "Invalid phone number" : ""
        }
        // The message is the controller's for both forms: only a number of this form counts.
        return phoneChecked ? (root.c.errorPhone || "") : ""
    }
    // The phone of this form was typed or loaded, and checked by the controller.
    property bool phoneChecked: false
    // The loaded customer's number, checked as if typed.
    function checkLoadedPhone() {
        const phone = c.phoneFieldOf(mode)
        if (!phone.number)
            return
        c.changePhoneNumber(phone, isCreate ? "create" : "edit")
        phoneChecked = true
    }
    function validate() {
        const nameValid = nameField.validate()
        phoneField.errorText = phoneError()
        const valid = nameValid && phoneField.errorText === ""
        // The checked fields are on the first tab: show it.
        if (!valid)
            tabBar.currentIndex = 0
        return valid
    }
    // After a failed save the create form checks its fields while they are edited.
    readonly property bool checkWhileTyping: isCreate && !!c && c.validateCreateWhileTyping

    readonly property var textFields: [nameField, emailField, addressField, cityField, postalCodeField, countryField,
        deliveryCountryField, deliveryAddressField, deliveryCityField, deliveryPostalCodeField, codeField,
        contactPersonField, websiteField, taxIdField]
    // Reads the form back from the controller.
    function sync() {
        if (!c)
            return
        for (const f of textFields)
            f.text = c.fieldText(mode, f.slot)
        groupField.text = c.classificationText
        const phone = c.phoneFieldOf(mode)
        if (phone.countryISOCode)
            phoneField.countryISOCode = phone.countryISOCode
        phoneField.text = c.fieldText(mode, "phone")
        activeSwitch.checked = c.isActive
        deliverySwitch.checked = c.isDeliveryAddress
    }
    function edited(field, text) {
        c.setFieldText(mode, field.slot, text)
        if (field === nameField) {
            // Every change of the name makes the code again.
            codeField.text = c.codeForName(mode, text)
            c.setFieldText(mode, "code", codeField.text)
            if (checkWhileTyping)
                nameField.validate()
        }
    }
    function phoneEdited(phone) {
        phoneChecked = true
        c.setFieldText(mode, "phone", phoneField.text)
        c.changePhoneNumber(phoneField.text === "" ? {} : phone, isCreate ? "create" : "edit")
        if (checkWhileTyping)
            phoneField.errorText = phoneError()
    }
    function next(current, following) {
        if (focusMoves)
            FocusMove.change(root, current, following)
    }
    function focusName() { nameField.forceActiveFocus() }

    Component.onCompleted: sync()
    Connections {
        target: root.c
        function onContactFormSectionChanged() { root.sync() }
    }

    component Label: CustomText {
        width: parent ? parent.width : 0
        color: Theme.darkText
        size: 14
        weight: Font.DemiBold
    }
    component FormField: InputFieldCustom {
        id: formField
        // The controller's name of the text ("name", "deliveryCity", ...).
        property string slot
        width: parent ? parent.width : 0
        leftPadding: 0
        rightPadding: 0
        maxLength: 500
        onChanged: (t) => root.edited(formField, t)
    }
    component PickerField: FormField {
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }
    component SwitchRow: Item {
        id: switchRow
        property alias checked: toggle.checked
        property alias label: caption.text
        property alias toggle: toggle
        signal toggled()
        width: parent ? parent.width : 0
        height: 48
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Switch {
                id: toggle
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                onToggled: switchRow.toggled()
            }
            CustomText {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.darkText
                size: 16
            }
        }
    }
    // Two texts side by side: city and postal code.
    component Pair: Row {
        property alias first: leftBox.data
        property alias second: rightBox.data
        width: parent ? parent.width : 0
        spacing: 12
        Column { id: leftBox; width: (parent.width - parent.spacing) / 2; spacing: 8 }
        Column { id: rightBox; width: (parent.width - parent.spacing) / 2; spacing: 8 }
    }
    component TabPage: ContainerWidgetScroll {
        default property alias fields: column.data
        maxWidth: 768
        padding: 20
        Column { id: column; width: parent.width; spacing: 8 }
    }
    component PageTab: TabButton {
        id: tab
        // Implicit, so the bar's list lays the tabs out from its top.
        implicitHeight: 48
        contentItem: CustomText {
            text: tab.text
            size: 15
            weight: tab.checked ? Font.Bold : Font.Normal
            color: tab.checked ? Theme.primary : Theme.muted
            textAlign: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: "white"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: tab.checked ? 3 : 1
                        color: tab.checked ? Theme.primary : Theme.divider }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabBar
            objectName: "contactFormTabBar"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(500, root.width)
            Layout.preferredHeight: 48
            background: Rectangle { color: "white" }
            PageTab { objectName: "tabGeneral"; text: Tr.t("general") }
            PageTab { objectName: "tabAddress"; text: Tr.t("address") }
            PageTab { objectName: "tabOtherData"; text: Tr.t("other_data") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            TabPage {
                id: generalInfoWidget
                objectName: "generalInfoWidget"
                Label { text: Tr.t("customer_name") }
                FormField {
                    id: nameField
                    objectName: "nameField"
                    slot: "name"
                    hintText: Tr.t("customer_name")
                    capitalizeWords: true
                    validator: (t) => t.length === 0 ? Tr.t("field_required") : ""
                    onSubmitted: root.next(nameField, phoneField)
                }
                Label { text: Tr.t("phone_number") }
                InputFieldPhoneCustom {
                    id: phoneField
                    objectName: "phoneField"
                    width: parent.width
                    fillColor: "white"
                    hintText: Tr.t("phone_number")
                    field.maximumLength: 15
                    // Desktop systems take digits only; phones and tablets group them as typed.
                    field.validator: Device.desktopSystem ? digitsOnly : null
                    RegularExpressionValidator { id: digitsOnly; regularExpression: /[0-9]*/ }
                    onPhoneChanged: (phone) => root.phoneEdited(phone)
                    onSubmitted: root.next(phoneField, emailField)
                }
                Label { text: Tr.t("email") }
                FormField {
                    id: emailField
                    objectName: "emailField"
                    slot: "email"
                    hintText: Tr.t("email")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }
                SwitchRow {
                    id: activeSwitch
                    objectName: "activeSwitch"
                    label: Tr.t("is_active")
                    checked: !!root.c && root.c.isActive
                    onToggled: root.c.switchConditionIsActive(!root.c.isActive)
                }
            }

            TabPage {
                id: addressInfoWidget
                objectName: "addressInfoWidget"
                Label { text: Tr.t("address") }
                FormField {
                    id: addressField
                    objectName: "addressField"
                    slot: "address"
                    hintText: Tr.t("address")
                    onSubmitted: root.next(addressField, cityField)
                }
                Pair {
                    first: [
                        Label { text: Tr.t("city") },
                        FormField {
                            id: cityField
                            objectName: "cityField"
                            slot: "city"
                            hintText: Tr.t("city")
                            onSubmitted: root.next(cityField, postalCodeField)
                        }
                    ]
                    second: [
                        Label { text: Tr.t("postal_code") },
                        FormField {
                            id: postalCodeField
                            objectName: "postalCodeField"
                            slot: "postalCode"
                            hintText: Tr.t("postal_code")
                            inputMethodHints: Qt.ImhDigitsOnly
                            onSubmitted: if (root.focusMoves) root.openCountry("main")
                        }
                    ]
                }
                Label { text: Tr.t("country") }
                PickerField {
                    id: countryField
                    objectName: "countryField"
                    slot: "country"
                    hintText: Tr.t("title_panel_country")
                    onTapped: root.openCountry("main")
                }
                SwitchRow {
                    id: deliverySwitch
                    objectName: "deliverySwitch"
                    label: Tr.t("delivery_address")
                    checked: !!root.c && root.c.isDeliveryAddress
                    onToggled: root.c.switchCondition(checked)
                }
                Column {
                    id: deliveryBlock
                    objectName: "deliveryBlock"
                    width: parent.width
                    spacing: 8
                    visible: !!root.c && root.c.isDeliveryAddress
                    Label { text: Tr.t("country") }
                    PickerField {
                        id: deliveryCountryField
                        objectName: "deliveryCountryField"
                        slot: "deliveryCountry"
                        hintText: Tr.t("title_panel_country")
                        onTapped: root.openCountry("delivery")
                    }
                    Label { text: Tr.t("address") }
                    FormField {
                        id: deliveryAddressField
                        objectName: "deliveryAddressField"
                        slot: "deliveryAddress"
                        hintText: Tr.t("address")
                    }
                    Pair {
                        first: [
                            Label { text: Tr.t("city") },
                            FormField {
                                id: deliveryCityField
                                objectName: "deliveryCityField"
                                slot: "deliveryCity"
                                hintText: Tr.t("city")
                            }
                        ]
                        second: [
                            Label { text: Tr.t("postal_code") },
                            FormField {
                                id: deliveryPostalCodeField
                                objectName: "deliveryPostalCodeField"
                                slot: "deliveryPostalCode"
                                hintText: Tr.t("postal_code")
                                inputMethodHints: Qt.ImhDigitsOnly
                            }
                        ]
                    }
                }
            }

            TabPage {
                id: otherDataWidget
                objectName: "otherDataWidget"
                Label { text: Tr.t("code") }
                FormField {
                    id: codeField
                    objectName: "codeField"
                    slot: "code"
                    hintText: Tr.t("code")
                    onSubmitted: if (root.focusMoves) root.openGroup()
                }
                Label { text: Tr.t("classification_address") }
                PickerField {
                    id: groupField
                    objectName: "groupField"
                    // The group text is the controller's own property, not a form slot.
                    slot: ""
                    hintText: Tr.t("classification_address")
                    onTapped: root.openGroup()
                    onSubmitted: root.next(groupField, contactPersonField)
                }
                Label { text: Tr.t("contact_person") }
                FormField {
                    id: contactPersonField
                    objectName: "contactPersonField"
                    slot: "contactPerson"
                    hintText: Tr.t("contact_person")
                    onSubmitted: root.next(contactPersonField, websiteField)
                }
                Label { text: Tr.t("website") }
                FormField {
                    id: websiteField
                    objectName: "websiteField"
                    slot: "website"
                    hintText: Tr.t("website")
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    onSubmitted: root.next(websiteField, taxIdField)
                }
                Label { text: Tr.t("tax_id") }
                FormField {
                    id: taxIdField
                    objectName: "taxIdField"
                    slot: "taxId"
                    hintText: Tr.t("tax_id")
                }
            }
        }
    }
}
