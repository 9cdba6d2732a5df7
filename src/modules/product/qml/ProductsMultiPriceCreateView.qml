import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product
import NeltoPos.ProductAttributes

// "/multi_price_create": one multiple price (a quantity range, a base unit, a customer
// classification and a price) in a sliding-panel host holding the unit picker; the customer-group
// picker is the app's sheet. Save closes with the row it makes; back with a panel open closes the
// panel only.
Item {
    id: page
    objectName: "multiPriceCreatePage"
    readonly property var panels: Controllers.get("PanelGlobalController")
    // The working records of the row.
    property var unit: ({})
    property var classification: ({})
    readonly property alias fromField: fromField
    readonly property alias toField: toField
    readonly property alias unitField: unitField
    readonly property alias classificationField: classificationField
    readonly property alias priceField: priceField
    readonly property alias panelHost: panelHost

    implicitWidth: 1280
    implicitHeight: 800

    function required(message) { return (text) => text.trim() === "" ? message : "" }
    function fromQuantityError(text) {
        if (text.trim() === "")
            return "From quantiry is required"
        const n = Number(text.trim())
        // A text that is not a number fails too.
        return !Number.isFinite(n) || n < 1 ? "From quantiry must grather then 1" : ""
    }
    function validateAll() {
        let valid = true
        for (const f of [fromField, toField, unitField, classificationField, priceField])
            valid = f.validate() && valid
        return valid
    }
    // The row as a multi-price row: the quantity range, the unit, the classification, a fixed price.
    function row() {
        return {
            quantity: { minimum: Number(fromField.text), maximum: Number(toField.text) },
            unit: page.unit,
            customer_classification: page.classification,
            price: { type: "fixed_price", rate: 0, amount: money.numberValue }
        }
    }
    function _handleSubmit() {
        if (!validateAll())
            return
        Navigator.close(row())
    }
    // The customer groups live in a module above this one: the picker is the sheet the app installs.
    function _openClassificationTypeSheet() {
        const picker = ProductFormScreen.classificationPage()
        if (picker.toString() === "") {
            console.warn("add multi price: no customer-group picker installed")
            return
        }
        Navigator.goDialog(picker, { selectHandler: (group) => { page.selectClassification(group); Navigator.close() } })
    }
    function _openProductBaseUnitTypeSheet() { panelHost.openPanel("productBaseUnit") }
    function selectUnit(chosen) {
        page.unit = chosen
        unitField.text = chosen.name || ""
        unitField.validate()
        panelHost.close()
    }
    function selectClassification(chosen) {
        page.classification = { id: chosen.id, name: chosen.name }
        classificationField.text = chosen.name || ""
        classificationField.validate()
    }
    function back() {
        if (!panelHost.handleBack())
            Navigator.close()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }

    MoneyMaskedTextController {
        id: money
        decimalSeparator: ","
        leftSymbol: KitRules.symbol + " "
        precision: 2
        Component.onCompleted: updateValue(0)
    }

    PanelState { id: ownPanelState }

    Rectangle { anchors.fill: parent; color: "white" }

    component FieldLabel: CustomText { size: 12; color: Theme.subtle }

    ContainerPanel {
        id: panelHost
        anchors.fill: parent
        // The route's controller is gone a moment before the page when the route closes.
        panelState: page.panels ? page.panels : ownPanelState
        panels: [
            WidgetPanels {
                panelKey: "productBaseUnit"
                title: Tr.t("select") + " " + Tr.t("unit")
                view: Component {
                    UnitsListBuilder { onTap: (chosen) => page.selectUnit(chosen) }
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
                    z: 1
                    title: "Add Multi Price"
                    onBackPressed: page.back()
                }
                Flickable {
                    id: flick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentHeight: form.implicitHeight + 40
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: form
                        objectName: "multiPriceCreateForm"
                        width: Math.min(768, flick.width - 40)
                        x: (flick.width - width) / 2
                        y: 20
                        spacing: 8
                        RowLayout {
                            width: parent.width
                            spacing: 16
                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 8
                                FieldLabel { text: "From Quantity" }
                                InputFieldCustom {
                                    id: fromField
                                    objectName: "fromQuantityField"
                                    width: parent.width
                                    leftPadding: 0
                                    rightPadding: 0
                                    text: "1"
                                    hintText: "0"
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    maxLength: 500
                                    validator: page.fromQuantityError
                                    onSubmitted: toField.forceActiveFocus()
                                }
                            }
                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 8
                                FieldLabel { text: "To Quantity" }
                                InputFieldCustom {
                                    id: toField
                                    objectName: "toQuantityField"
                                    width: parent.width
                                    leftPadding: 0
                                    rightPadding: 0
                                    text: "999999999"
                                    hintText: "999999999"
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    maxLength: 500
                                    validator: page.required("To quantity is required")
                                    onSubmitted: page._openProductBaseUnitTypeSheet()
                                }
                            }
                        }
                        FieldLabel { text: "Base Unit" }
                        InputFieldCustom {
                            id: unitField
                            objectName: "baseUnitField"
                            width: parent.width
                            leftPadding: 0
                            rightPadding: 0
                            readOnly: true
                            hintText: "Select Base Unit"
                            maxLength: 500
                            validator: page.required("Base unit is required")
                            suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                            onTapped: page._openProductBaseUnitTypeSheet()
                        }
                        FieldLabel { text: "Contact Classification" }
                        InputFieldCustom {
                            id: classificationField
                            objectName: "classificationField"
                            width: parent.width
                            leftPadding: 0
                            rightPadding: 0
                            readOnly: true
                            hintText: "Select Classification"
                            maxLength: 500
                            validator: page.required("Classification is required")
                            suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                            onTapped: page._openClassificationTypeSheet()
                        }
                        FieldLabel { text: "Price" }
                        InputFieldCustom {
                            id: priceField
                            objectName: "multiPriceField"
                            width: parent.width
                            leftPadding: 0
                            rightPadding: 0
                            hintText: KitRules.symbol + " 0"
                            textAlign: TextInput.AlignRight
                            inputMethodHints: Qt.ImhDigitsOnly
                            maxLength: 500
                            moneyController: money
                            validator: page.required("Price is required")
                            onSubmitted: page._handleSubmit()
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 75
                    color: Theme.card
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        ButtonCustom {
                            objectName: "createCancel"
                            minWidth: 116
                            outlined: true
                            hasBackgroundColor: false
                            backgroundColor: "white"
                            textColor: Theme.primary
                            text: "Cancel"
                            onClicked: Navigator.close()
                        }
                        ButtonCustom {
                            objectName: "createSave"
                            minWidth: 116
                            text: "Save"
                            onClicked: page._handleSubmit()
                        }
                    }
                }
            }
        }
    }
}
