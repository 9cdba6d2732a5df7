import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Promo

// The promotion's discount: the type ("%" or the company's currency) and the value. A percentage
// above 100 is refused as it is typed.
Column {
    id: root
    objectName: "specialDiscountFormField"
    property var form: PromoScreens.formController()
    // The form that marks the block as a step of its tour.
    property var formView: null
    Component.onCompleted: if (formView) formView.registerStep(3, root)
    readonly property bool isRate: form.discountType !== "amount"
    readonly property alias typeDropdown: typeDropdown
    readonly property alias discountField: discountField

    spacing: 8
    CustomText { text: Tr.t("promo_discount"); weight: Font.Bold; size: 16; color: Theme.darkText }
    RowLayout {
        width: parent.width
        spacing: 12
        CustomDropdownButton {
            id: typeDropdown
            objectName: "discountTypeDropdown"
            Layout.preferredWidth: 96
            Layout.alignment: Qt.AlignTop
            buttonHeight: 52
            items: [{ value: "rate", label: "%" }, { value: "amount", label: KitRules.symbol }]
            value: root.form.discountType
            onActivated: (v) => root.form.onChange("discRateType", v)
        }
        PromoInput {
            id: discountField
            objectName: "discountField"
            Layout.fillWidth: true
            form: root.form
            errorKey: "discount"
            value: root.form.discountController
            hintText: "0"
            textAlign: TextInput.AlignLeft
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            inputFormatter: (oldText, newText) => root.isRate ? PromoFormScreens.formatRate(oldText, newText)
                                                              : PromoFormScreens.formatAmount(oldText, newText)
            onChanged: (t) => root.form.discountController = t
        }
    }
}
