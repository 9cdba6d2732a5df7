import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Accounting

// What the customer create and edit screens share: the app bar, the three tabs, the sliding
// country panel, the group picker and the bottom bar. The form state is the customer book's.
Item {
    id: screen
    // "create" or "edit": the slots bound and the mode of the phone and the countries.
    property string mode: "create"
    readonly property bool isCreate: mode === "create"
    property string title
    property string countryPanelTitle
    readonly property var c: Controllers.get("ContactsController")
    readonly property alias tabs: formTabs
    readonly property alias panel: panelHost
    readonly property string groupSheetPage: "qrc:/qt/qml/NeltoPos/Contact/ContactClassificationSheet.qml"

    implicitWidth: 390
    implicitHeight: 844

    function openCountrySheet(kind) {
        c.setOpenCountrySheet(kind === "delivery")
        panelHost.openPanel("country")
    }
    // The name goes into the matching field first: the country's redraw reads the fields back.
    function selectCountry(country) {
        c.setFieldText(mode, "country", country.name || "")
        c.sendParamCountry(country, mode)
        closePanel()
    }
    function selectDeliveryCountry(country) {
        c.setFieldText(mode, "deliveryCountry", country.name || "")
        c.sendParamCountryB(country, mode)
        closePanel()
    }
    // The panel hands the focus to the window when it closes: take it back, so the system back
    // still reaches this screen.
    function closePanel() {
        panelHost.close()
        screen.forceActiveFocus()
    }
    // A sheet on the navigator: the controller closes it with the group chosen.
    function openCustomerClassification() {
        Navigator.goDialog(groupSheetPage, {})
    }
    function handleSubmit() {
        if (c.isLoadingSave)
            return false
        if (!formTabs.validate()) {
            if (isCreate)
                c.validateCreateWhileTyping = true
            return false
        }
        if (isCreate)
            c.startAddData()
        else
            c.startEditData()
        return true
    }
    // Nothing is saved and nothing asked: the form empties and the screen closes.
    function goBack() {
        c.clearFieldCreate(isCreate ? "create" : "update")
        Navigator.close()
    }
    // The app bar's arrow and the system back close an open country panel first.
    function back() {
        if (panelHost.isOpen)
            closePanel()
        else
            goBack()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; screen.back() }

    Rectangle { anchors.fill: parent; color: "white" }

    ContainerPanel {
        id: panelHost
        objectName: "contactFormPanel"
        anchors.fill: parent
        // The route registered the panel state; the panel records its open picker there.
        panelState: Controllers.get("PanelGlobalController")
        panels: [
            WidgetPanels {
                panelKey: "country"
                title: screen.countryPanelTitle
                view: Component {
                    CountriesListBuilder {
                        selectedId: screen.c.isOpenCountrySheet ? screen.c.countryCodeOf(screen.mode, true)
                                                                : screen.c.countryCodeOf(screen.mode, false)
                        onPressItem: (country) => screen.c.isOpenCountrySheet ? screen.selectDeliveryCountry(country)
                                                                              : screen.selectCountry(country)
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
                    objectName: "contactFormAppBar"
                    Layout.fillWidth: true
                    z: 1
                    title: screen.title
                    onBackPressed: screen.back()
                }
                ContactFormTabs {
                    id: formTabs
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    mode: screen.mode
                    onOpenCountry: (kind) => screen.openCountrySheet(kind)
                    onOpenGroup: screen.openCustomerClassification()
                }
                BottomButton {
                    objectName: "contactFormBottomBar"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 768
                    Layout.alignment: Qt.AlignHCenter
                    // Out of the way while the on-screen keyboard is open.
                    visible: !Qt.inputMethod.visible
                    elevation: 0
                    hasCancelAction: true
                    isLoading: !!screen.c && screen.c.isLoadingSave
                    saveText: Tr.t("save")
                    cancelText: Tr.t("cancel")
                    onSave: screen.handleSubmit()
                    onCancel: screen.goBack()
                }
            }
        }
    }
}
