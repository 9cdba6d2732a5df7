import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// "/signup_step3": the self-contained company step; its route argument is the person's part.
SignupStep3View {
    id: page
    readonly property var c: Controllers.get("UserController")
    readonly property var person: Navigator.currentArgument
    readonly property var companies: Controllers.get("CompaniesController")

    registering: c.registering
    // Stand-in lists until the reference lists land with their own pickers.
    businessTypes: StandInReferences.businessTypes
    countries: StandInReferences.countries
    currencies: StandInReferences.currencies
    languages: StandInReferences.languages

    // The route registered the panel controller; the panel records its open picker there.
    panel.panelState: Controllers.get("PanelGlobalController")

    // The companies controller keeps whether the country section was opened.
    countrySectionOpen: companies ? companies.visibleCountry : false
    onCountrySectionOpened: companies.setVisibleCountry()
    onSubmit: values => c.registerCompany(page.person || {}, values)
    onBack: Navigator.close()
}
