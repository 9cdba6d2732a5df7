import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Accounting

// "/create-form-view": a new company's name, business type, country, currency and language, picked
// in a sliding panel; save creates it (or finishes the sign-up), cancel signs out.
Item {
    id: root
    objectName: "companiesFormView"
    readonly property var form: Controllers.get("CompaniesFormController")
    readonly property var body: form ? form.body : ({})
    readonly property string countryName: body.company ? (body.company.country_name || "") : ""
    readonly property string currencyCode: body.setup ? (body.setup.currency_code || "") : ""
    // The business chosen in the picker, marked there (the form keeps only its type's id).
    property string businessId: ""
    // A save was pressed: required fields show their message from then on.
    property bool checked: false
    readonly property alias panel: panelHost

    function errorFor(field) {
        if (!form || !(checked || form.validateOnChange))
            return ""
        return form.invalidFields.indexOf(field) >= 0 ? Tr.t("field_required") : ""
    }
    function openPicker(name, maxHeight) {
        panelHost.openPanel(name, maxHeight || 0)
    }
    function toggleCountrySection() {
        form.setVisibleCountry(!form.countrySectionOpen)
    }
    function cancel() {
        if (!form.isLoading)
            form.signOut()
    }

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (argument !== null && typeof argument === "object" && !Array.isArray(argument))
            form.initialValue({ "user": argument })
    }

    Rectangle { anchors.fill: parent; color: "white" }

    component FieldLabel: CustomText {
        x: 30
        color: Theme.darkText
        size: 14
        weight: Font.DemiBold
    }
    component PickerField: InputFieldCustom {
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }

    ContainerPanel {
        id: panelHost
        anchors.fill: parent
        // The route registered the panel state; the panel records its open picker there.
        panelState: Controllers.get("PanelGlobalController")
        panels: [
            WidgetPanels {
                panelKey: "businessType"
                title: Tr.t("title_panel_business_type")
                view: Component {
                    BusinessesListBuilder {
                        selectedId: root.businessId
                        onPressItem: (business) => {
                            root.businessId = business.id || ""
                            root.form.selectBusinessType(business)
                            panelHost.close()
                        }
                    }
                }
            },
            WidgetPanels {
                panelKey: "country"
                title: Tr.t("title_panel_country")
                view: Component {
                    CountriesListBuilder {
                        selectedId: root.body.company ? (root.body.company.country_code || "") : ""
                        onPressItem: (country) => { root.form.selectCountry(country); panelHost.close() }
                    }
                }
            },
            WidgetPanels {
                panelKey: "currency"
                title: Tr.t("title_panel_currency")
                view: Component {
                    CurrenciesListBuilder {
                        selectedId: root.currencyCode
                        onPressItem: (currency) => { root.form.selectCurrency(currency); panelHost.close() }
                    }
                }
            },
            WidgetPanels {
                panelKey: "language"
                title: Tr.t("title_panel_language")
                view: Component {
                    LanguagesListBuilder {
                        selectedId: root.body.setup ? (root.body.setup.language_code || "") : ""
                        onPressItem: (language) => { root.form.selectLanguage(language); panelHost.close() }
                    }
                }
            }
        ]

        UnfocusWidget {
            anchors.fill: parent

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                AppBarModule {
                    Layout.fillWidth: true
                    objectName: "createFormAppBar"
                    title: Tr.t("title_create_company")
                    onBackPressed: root.cancel()
                }

                ContainerWidgetScroll {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    maxWidth: 560

                    Column {
                        width: parent.width
                        spacing: 10

                        CustomText {
                            width: parent.width
                            topPadding: 12
                            text: Tr.t("heading_signup")
                            color: Theme.darkText
                            size: 22
                            weight: Font.Bold
                            textAlign: Text.AlignHCenter
                        }
                        InputFieldCustom {
                            id: companyField
                            objectName: "companyNameField"
                            width: parent.width
                            hintText: Tr.t("company_name")
                            maxLength: 500
                            errorText: root.errorFor("company_name")
                            onChanged: (t) => root.form.companyName = t
                        }
                        PickerField {
                            objectName: "businessTypeField"
                            width: parent.width
                            hintText: Tr.t("select_business_type")
                            text: root.form.businessTypeText
                            errorText: root.errorFor("business_type")
                            onTapped: root.openPicker("businessType")
                        }

                        // The country section: the defaults while closed, the three pickers when open.
                        Rectangle {
                            objectName: "countrySection"
                            x: 30
                            width: parent.width - 60
                            height: countryHeader.height + countryBody.height
                            radius: 5
                            border.width: 1
                            border.color: Theme.lightGrey
                            clip: true

                            Item {
                                id: countryHeader
                                width: parent.width
                                // The whole header toggles the section.
                                MouseArea { objectName: "countrySectionHeader"; anchors.fill: parent; onClicked: root.toggleCountrySection() }
                                height: root.form.countrySectionOpen ? 52 : collapsedHeader.implicitHeight + 24
                                Column {
                                    id: collapsedHeader
                                    visible: !root.form.countrySectionOpen
                                    x: 16
                                    y: 12
                                    width: parent.width - 70
                                    spacing: 4
                                    CustomText {
                                        width: parent.width
                                        size: 14
                                        color: Theme.darkText
                                        textFormat: Text.StyledText
                                        text: Tr.t("label_default_country") + " <b>" + root.countryName + " </b>"
                                    }
                                    CustomText {
                                        width: parent.width
                                        size: 14
                                        color: Theme.darkText
                                        textFormat: Text.StyledText
                                        text: Tr.t("label_default_currency") + " <b>" + root.currencyCode + "</b>"
                                    }
                                }
                                CustomText {
                                    visible: root.form.countrySectionOpen
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Tr.t("title_panel_country")
                                    color: Theme.primary
                                    size: 16
                                    weight: Font.Bold
                                }
                                Item {
                                    objectName: "countrySectionArrow"
                                    anchors.right: parent.right
                                    width: 52
                                    height: parent.height
                                    Icon {
                                        anchors.centerIn: parent
                                        name: "arrow_down"
                                        color: Theme.primary
                                        rotation: root.form.countrySectionOpen ? 180 : 0
                                        Behavior on rotation { NumberAnimation { duration: 200 } }
                                    }
                                    MouseArea { anchors.fill: parent; onClicked: root.toggleCountrySection() }
                                }
                            }

                            ExpandedSection {
                                id: countryBody
                                anchors.top: countryHeader.bottom
                                width: parent.width
                                expand: root.form.countrySectionOpen
                                duration: 200
                                Column {
                                    width: countryBody.width
                                    height: 210
                                    topPadding: 4
                                    spacing: 6
                                    FieldLabel { x: 16; text: Tr.t("country") }
                                    PickerField {
                                        objectName: "countryField"
                                        width: parent.width
                                        leftPadding: 16
                                        rightPadding: 16
                                        hintText: Tr.t("select_country")
                                        text: root.form.countryText
                                        errorText: root.errorFor("country")
                                        onTapped: root.openPicker("country")
                                    }
                                    Row {
                                        x: 16
                                        width: parent.width - 32
                                        spacing: 12
                                        Column {
                                            width: 150
                                            spacing: 6
                                            FieldLabel { x: 0; text: Tr.t("currency") }
                                            PickerField {
                                                objectName: "currencyField"
                                                width: parent.width
                                                leftPadding: 0
                                                rightPadding: 0
                                                hintText: Tr.t("select_currency")
                                                text: root.form.currencyText
                                                errorText: root.errorFor("currency")
                                                onTapped: root.openPicker("currency")
                                            }
                                        }
                                        Column {
                                            width: parent.width - 150 - parent.spacing
                                            spacing: 6
                                            FieldLabel { x: 0; text: Tr.t("language") }
                                            PickerField {
                                                objectName: "languageField"
                                                width: parent.width
                                                leftPadding: 0
                                                rightPadding: 0
                                                hintText: Tr.t("select_language")
                                                text: root.form.languageText
                                                errorText: root.errorFor("language")
                                                onTapped: root.openPicker("language", 250)
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        ButtonCustom {
                            objectName: "saveButton"
                            width: parent.width
                            topPadding: 20
                            bottomPadding: 6
                            text: Tr.t("save")
                            isLoading: root.form.isLoading
                            onClicked: { root.checked = true; root.form.submit() }
                        }
                        ButtonCustom {
                            objectName: "cancelButton"
                            width: parent.width
                            topPadding: 0
                            outlined: true
                            borderColor: Theme.primary
                            textColor: Theme.primary
                            text: Tr.t("cancel")
                            enabled: !root.form.isLoading
                            onClicked: root.cancel()
                        }
                    }
                }
            }
        }
    }

    Binding { target: companyField; property: "text"; value: root.form.companyName }

    Keys.onBackPressed: (event) => { event.accepted = true; if (!panelHost.handleBack()) root.cancel() }
}
