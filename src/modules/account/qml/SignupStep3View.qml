import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The self-contained last sign-up step ("/signup_step3"): the company's name, business type,
// country, currency and language, picked in a sliding panel. The screen holds the chosen values
// itself; save hands them over. A view: the page binding it builds the registration and sends it.
Item {
    id: root

    // The registration is running: save is busy and cancel does nothing.
    property bool registering: false
    // The country section is open (it stays open once opened).
    property bool countrySectionOpen: false
    // The pickers' lists: business records ({name, type: {id}}), countries ({name, code,
    // thousand_separator, decimal_separator}), currencies ({code}) and languages ({name, language}).
    property var businessTypes: []
    property var countries: []
    property var currencies: []
    property var languages: []

    // The step's values, starting from the sign-up's defaults; the pickers' choices change them.
    property string companyName: ""
    property int businessTypeId: 0
    property string countryName: "Indonesia"
    property string countryCode: "ID"
    property string thousandSeparator: "."
    property string decimalSeparator: ","
    property string currencyCode: "IDR"
    property string languageCode: "id"
    // What the picker fields show: the country's name, the currency's code, the language's name
    // (its code until one is chosen) and the business's name.
    property string businessTypeText: ""
    property string countryText: countryName
    property string currencyText: currencyCode
    property string languageText: languageCode
    // The one search text of the four pickers.
    property string searchText: ""

    readonly property alias panel: panelHost

    // setVisibleCountry: the country section's arrow was tapped.
    signal countrySectionOpened()
    // registerWithEmail: the values to send, {companyName, businessTypeId, countryName, countryCode,
    // thousandSeparator, decimalSeparator, currencyCode, languageCode}; not checked.
    signal submit(var values)
    // Leave the step.
    signal back()

    function openPicker(name) {
        panelHost.openPanel(name)
    }

    // The pickers' choices: each sets its part of the body and the text its field shows.
    function chooseBusinessType(business) {
        businessTypeId = business.type && business.type.id !== undefined ? business.type.id : 0
        businessTypeText = business.name || ""
        panelHost.close()
    }
    function chooseCountry(country) {
        countryName = country.name || ""
        countryCode = country.code || ""
        thousandSeparator = country.thousand_separator || ""
        decimalSeparator = country.decimal_separator || ""
        countryText = countryName
        panelHost.close()
    }
    function chooseCurrency(currency) {
        currencyCode = currency.code || ""
        currencyText = currencyCode
        panelHost.close()
    }
    function chooseLanguage(language) {
        languageCode = language.language || ""
        languageText = language.name || ""
        panelHost.close()
    }

    function runSubmit() {
        if (registering)
            return
        submit({
            companyName: companyName,
            businessTypeId: businessTypeId,
            countryName: countryName,
            countryCode: countryCode,
            thousandSeparator: thousandSeparator,
            decimalSeparator: decimalSeparator,
            currencyCode: currencyCode,
            languageCode: languageCode
        })
    }

    function cancel() {
        if (!registering)
            back()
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
        panels: [
            WidgetPanels {
                panelKey: "businessType"
                title: Tr.t("title_panel_business_type")
                view: Component {
                    BusinessTypePicker {
                        items: root.businessTypes
                        searchText: root.searchText
                        selectedText: root.businessTypeText
                        onSearchEdited: (t) => root.searchText = t
                        onChosen: (item) => root.chooseBusinessType(item)
                    }
                }
            },
            WidgetPanels {
                panelKey: "country"
                title: Tr.t("title_panel_country")
                view: Component {
                    CountryPicker {
                        items: root.countries
                        searchText: root.searchText
                        selectedText: root.countryName
                        onSearchEdited: (t) => root.searchText = t
                        onChosen: (item) => root.chooseCountry(item)
                    }
                }
            },
            WidgetPanels {
                panelKey: "currency"
                title: Tr.t("title_panel_currency")
                view: Component {
                    CurrencyPicker {
                        items: root.currencies
                        searchText: root.searchText
                        selectedText: root.currencyCode
                        onSearchEdited: (t) => root.searchText = t
                        onChosen: (item) => root.chooseCurrency(item)
                    }
                }
            },
            WidgetPanels {
                panelKey: "language"
                title: Tr.t("title_panel_language")
                view: Component {
                    LanguagePicker {
                        items: root.languages
                        searchText: root.searchText
                        selectedText: root.languageText
                        onSearchEdited: (t) => root.searchText = t
                        onChosen: (item) => root.chooseLanguage(item)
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
                    title: Tr.t("create") + " " + Tr.t("company")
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
                        CustomText {
                            width: parent.width
                            bottomPadding: 12
                            text: Tr.t("about_business")
                            color: Theme.secondaryText
                            textAlign: Text.AlignHCenter
                        }
                        InputFieldCustom {
                            id: companyField
                            objectName: "companyNameField"
                            width: parent.width
                            hintText: Tr.t("company_name")
                            onChanged: (t) => root.companyName = t
                        }
                        PickerField {
                            objectName: "businessTypeField"
                            width: parent.width
                            hintText: Tr.t("select_business_type")
                            text: root.businessTypeText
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
                                height: root.countrySectionOpen ? 52 : collapsedHeader.implicitHeight + 24
                                Column {
                                    id: collapsedHeader
                                    visible: !root.countrySectionOpen
                                    x: 16
                                    y: 12
                                    width: parent.width - 70
                                    spacing: 4
                                    CustomText {
                                        width: parent.width
                                        size: 14
                                        color: Theme.darkText
                                        textFormat: Text.StyledText
                                        text: Tr.t("label_default_country") + " <b>Indonesia</b>"
                                    }
                                    CustomText {
                                        width: parent.width
                                        size: 14
                                        color: Theme.darkText
                                        textFormat: Text.StyledText
                                        text: Tr.t("label_default_currency") + " <b>IDR</b>"
                                    }
                                    CustomText {
                                        width: parent.width
                                        size: 14
                                        color: Theme.primary
                                        weight: Font.Bold
                                        text: Tr.t("change_default_country")
                                    }
                                }
                                CustomText {
                                    visible: root.countrySectionOpen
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
                                        rotation: root.countrySectionOpen ? 180 : 0
                                        Behavior on rotation { NumberAnimation { duration: 200 } }
                                    }
                                    MouseArea { anchors.fill: parent; onClicked: root.countrySectionOpened() }
                                }
                            }

                            ExpandedSection {
                                id: countryBody
                                anchors.top: countryHeader.bottom
                                width: parent.width
                                expand: root.countrySectionOpen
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
                                        text: root.countryText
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
                                                text: root.currencyText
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
                                                text: root.languageText
                                                onTapped: root.openPicker("language")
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
                            isLoading: root.registering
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
                            onClicked: root.cancel()
                        }
                    }
                }
            }
        }
    }

    Binding { target: companyField; property: "text"; value: root.companyName }

    Keys.onBackPressed: (event) => { if (!panelHost.handleBack()) root.cancel() }
}
