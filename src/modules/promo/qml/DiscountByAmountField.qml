import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// The minimum sales amount of a "by_amount" promotion, in whole money.
Column {
    id: root
    objectName: "discountByAmountField"
    property var form: PromoScreens.formController()

    spacing: 8
    CustomText { text: Tr.t("promo_tnc"); weight: Font.Bold; size: 16; color: Theme.darkText }
    CustomText { text: Tr.t("minimum_amount"); size: 14; color: Theme.secondaryText }
    PromoInput {
        objectName: "minimumSalesField"
        width: parent.width
        form: root.form
        errorKey: "minimumSales"
        value: root.form.minimumSalesController
        hintText: KitRules.symbol
        textAlign: TextInput.AlignLeft
        inputMethodHints: Qt.ImhDigitsOnly
        inputFormatter: (oldText, newText) => PromoFormScreens.formatWhole(oldText, newText)
        onChanged: (t) => root.form.minimumSalesController = t
    }
}
