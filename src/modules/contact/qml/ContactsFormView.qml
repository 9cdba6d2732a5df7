import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Accounting

// "/contacts_form_view": a new customer's form in three tabs over ContactsFormController. Every
// way out (system back, the app bar's arrow, cancel) asks first; save only checks the name and
// the e-mail. The country fields and the country panel take no choice in this form.
Item {
    id: page
    objectName: "contactsFormView"
    implicitWidth: 390
    implicitHeight: 844
    focus: true

    readonly property var c: Controllers.get("ContactsFormController")
    readonly property alias tabs: tabs
    readonly property alias panel: panelHost

    // The routes open when the form was built: anything above (the question itself) is on top.
    property int ownDepth: 0
    Component.onCompleted: ownDepth = Navigator.depth

    // The leave question; a back pressed while it shows asks nothing more.
    function askToLeave() {
        if (!page.c || Navigator.depth > page.ownDepth)
            return
        page.c.handleBackAction()
    }
    function next(current, nextField) {
        page.c.handleChangeFocusField(page, current.field, nextField.field)
    }
    function errorOf(key) { return key ? Tr.t(key) : "" }

    // An open country panel closes first.
    Keys.onBackPressed: (event) => { event.accepted = true; if (!panelHost.handleBack()) page.askToLeave() }

    Rectangle { anchors.fill: parent; color: "white" }

    component FieldLabel: CustomText {
        x: 30
        width: parent ? parent.width - 60 : 0
        color: Theme.darkText
        size: 14
        weight: Font.DemiBold
    }
    component FormField: InputFieldCustom {
        width: parent ? parent.width : 0
        maxLength: 500
    }
    // Read-only, with the drop-down arrow; a tap does nothing here.
    component CountryField: InputFieldCustom {
        width: parent ? parent.width : 0
        readOnly: true
        hintText: Tr.t("title_panel_country")
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }
    component TickBox: Item {
        id: tick
        property string text
        property bool checked: false
        signal toggled(bool on)
        width: parent ? parent.width : 0
        height: 44
        Rectangle {
            id: box
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 4
            color: tick.checked ? Theme.primary : "white"
            border.width: tick.checked ? 0 : 2
            border.color: Theme.hint
            Icon { anchors.centerIn: parent; visible: tick.checked; name: "check"; color: "white"; size: 16; strokeWidth: 3 }
        }
        CustomText {
            anchors.left: box.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: tick.text
            color: Theme.darkText
            size: 14
        }
        MouseArea { anchors.fill: parent; onClicked: tick.toggled(!tick.checked) }
    }
    component TabPage: Flickable {
        default property alias fields: column.data
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            y: 20
            width: parent.width
            spacing: 8
        }
    }
    component PageTab: TabButton {
        id: tab
        height: 48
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

    ContainerPanel {
        id: panelHost
        objectName: "contactsFormPanel"
        anchors.fill: parent
        panels: [
            WidgetPanels {
                panelKey: "country"
                title: Tr.t("title_panel_country")
                // The choice is not taken in this form.
                view: Component { CountriesListBuilder { onPressItem: (country) => {} } }
            }
        ]

        UnfocusWidget {
            anchors.fill: parent
            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                AppBarModule {
                    objectName: "contactsFormAppBar"
                    Layout.fillWidth: true
                    z: 1
                    title: Tr.t("add") + " " + Tr.t("customer")
                    centerTitle: true
                    onBackPressed: page.askToLeave()
                }

                TabBar {
                    id: tabs
                    objectName: "contactsFormTabs"
                    Layout.preferredWidth: Math.min(500, page.width)
                    Layout.alignment: Qt.AlignHCenter
                    background: Rectangle { color: "white" }
                    PageTab { objectName: "generalTab"; text: Tr.t("general") }
                    PageTab { objectName: "addressTab"; text: Tr.t("address") }
                    PageTab { objectName: "otherDataTab"; text: Tr.t("other_data") }
                }

                StackLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: tabs.currentIndex

                    TabPage {
                        objectName: "generalPage"
                        FieldLabel { text: Tr.t("customer_name") }
                        FormField {
                            id: nameField
                            objectName: "nameField"
                            capitalizeWords: true
                            text: page.c ? page.c.name : ""
                            errorText: page.c ? page.errorOf(page.c.nameError) : ""
                            onChanged: (t) => page.c.name = t
                            onSubmitted: page.next(nameField, emailField)
                        }
                        FieldLabel { text: Tr.t("email") }
                        FormField {
                            id: emailField
                            objectName: "emailField"
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                            text: page.c ? page.c.email : ""
                            errorText: page.c ? page.errorOf(page.c.emailError) : ""
                            onChanged: (t) => page.c.email = t
                            onSubmitted: page.next(emailField, phoneField)
                        }
                        FieldLabel { text: Tr.t("phone_number") }
                        FormField {
                            id: phoneField
                            objectName: "phoneField"
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            text: page.c ? page.c.phone : ""
                            onChanged: (t) => page.c.phone = t
                        }
                        TickBox {
                            objectName: "isActiveBox"
                            text: Tr.t("is_active")
                            checked: !!page.c && page.c.isActive
                            onToggled: (on) => page.c.setIsActive(on)
                        }
                    }

                    TabPage {
                        objectName: "addressPage"
                        FieldLabel { text: Tr.t("address") }
                        FormField {
                            id: addressField
                            objectName: "addressField"
                            text: page.c ? page.c.address : ""
                            onChanged: (t) => page.c.address = t
                            onSubmitted: page.next(addressField, postalField)
                        }
                        FieldLabel { text: Tr.t("postal_code") }
                        FormField {
                            id: postalField
                            objectName: "postalCodeField"
                            text: page.c ? page.c.postalCode : ""
                            onChanged: (t) => page.c.postalCode = t
                            onSubmitted: page.next(postalField, cityField)
                        }
                        FieldLabel { text: Tr.t("city") }
                        FormField {
                            id: cityField
                            objectName: "cityField"
                            text: page.c ? page.c.city : ""
                            onChanged: (t) => page.c.city = t
                        }
                        FieldLabel { text: Tr.t("country") }
                        CountryField {
                            objectName: "countryField"
                            text: page.c ? page.c.country : ""
                        }
                        TickBox {
                            objectName: "deliveryBox"
                            text: Tr.t("delivery_address")
                            checked: !!page.c && page.c.isEnabledDeliveryAddress
                            onToggled: (on) => page.c.setIsEnabledDeliveryAddress(on)
                        }
                        // The delivery block: hidden while unticked, its texts kept.
                        Column {
                            objectName: "deliveryBlock"
                            width: parent.width
                            spacing: 8
                            visible: !!page.c && page.c.isEnabledDeliveryAddress
                            FieldLabel { text: Tr.t("country") }
                            CountryField {
                                objectName: "deliveryCountryField"
                                text: page.c ? page.c.deliveryCountry : ""
                            }
                            FieldLabel { text: Tr.t("address") }
                            FormField {
                                objectName: "deliveryAddressField"
                                text: page.c ? page.c.deliveryAddress : ""
                                onChanged: (t) => page.c.deliveryAddress = t
                            }
                            FieldLabel { text: Tr.t("postal_code") }
                            FormField {
                                objectName: "deliveryPostalCodeField"
                                text: page.c ? page.c.deliveryPostalCode : ""
                                onChanged: (t) => page.c.deliveryPostalCode = t
                            }
                            FieldLabel { text: Tr.t("city") }
                            FormField {
                                objectName: "deliveryCityField"
                                text: page.c ? page.c.deliveryCity : ""
                                onChanged: (t) => page.c.deliveryCity = t
                            }
                        }
                    }

                    TabPage {
                        objectName: "otherDataPage"
                        FieldLabel { text: Tr.t("code") }
                        FormField {
                            id: codeField
                            objectName: "codeField"
                            text: page.c ? page.c.code : ""
                            onChanged: (t) => page.c.code = t
                            onSubmitted: page.next(codeField, personField)
                        }
                        FieldLabel { text: Tr.t("contact_person") }
                        FormField {
                            id: personField
                            objectName: "contactPersonField"
                            text: page.c ? page.c.contactPerson : ""
                            onChanged: (t) => page.c.contactPerson = t
                            onSubmitted: page.next(personField, websiteField)
                        }
                        FieldLabel { text: Tr.t("website") }
                        FormField {
                            id: websiteField
                            objectName: "websiteField"
                            inputMethodHints: Qt.ImhUrlCharactersOnly
                            text: page.c ? page.c.website : ""
                            onChanged: (t) => page.c.website = t
                            onSubmitted: page.next(websiteField, taxField)
                        }
                        FieldLabel { text: Tr.t("tax_id") }
                        FormField {
                            id: taxField
                            objectName: "taxIdField"
                            text: page.c ? page.c.taxId : ""
                            onChanged: (t) => page.c.taxId = t
                        }
                    }
                }

                BottomButton {
                    objectName: "contactsFormBottomBar"
                    Layout.fillWidth: true
                    hasCancelAction: true
                    onCancel: page.askToLeave()
                    onSave: page.c.handleSubmit()
                }
            }
        }
    }
}
