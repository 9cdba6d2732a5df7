import QtQuick
import NeltoPos.Ui
import NeltoPos.Account
import NeltoPos.Accounting

// "/signup_step3": the self-contained company step; its route argument is the person's part.
SignupStep3View {
    id: page
    readonly property var c: Controllers.get("UserController")
    readonly property var person: Navigator.currentArgument
    readonly property var companies: Controllers.get("CompaniesController")

    registering: c.registering
    // The reference lists: the first page of business types of the interface language, and the
    // bundled countries, currencies and languages, each read once when the step opens.
    readonly property var businessList: ReferencePickers.businesses()
    readonly property var countryList: ReferencePickers.countries()
    readonly property var currencyList: ReferencePickers.currencies()
    readonly property var languageList: ReferencePickers.languages()
    businessTypes: businessList.businesses
    countries: countryList.countries
    currencies: currencyList.currencies
    languages: languageList.languages
    Component.onCompleted: {
        businessList.startGet(20, "")
        countryList.startGet()
        currencyList.startGet()
        languageList.startGet()
    }

    // The route registered the panel controller; the panel records its open picker there.
    panel.panelState: Controllers.get("PanelGlobalController")

    // The companies controller keeps whether the country section was opened.
    countrySectionOpen: companies ? companies.visibleCountry : false
    onCountrySectionOpened: companies.setVisibleCountry()
    onSubmit: values => c.registerCompany(page.person || {}, values)
    onBack: Navigator.close()
}
