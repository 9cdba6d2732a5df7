import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The desktop payment summary card: subtotal, discount (the lines' and the checkout's final
// discount), total tax and the total price, every row shown also at 0. The service charge the
// total holds has its row too, while the outlet charges one, so the rows add up to the total.
Rectangle {
    id: card
    readonly property var cart: Controllers.get("OrdersController")
    property real discount: cart ? cart.totalDiscountDesktop() : 0

    function refresh() { card.discount = card.cart ? card.cart.totalDiscountDesktop() : 0 }

    color: "white"
    radius: 4
    implicitHeight: column.implicitHeight + 24

    Connections {
        target: card.cart
        function onOrderSectionChanged() { card.refresh() }
        function onPaymentSectionChanged() { card.refresh() }
        function onUpdated() { card.refresh() }
    }

    component AmountRow: ColumnLayout {
        property alias label: labelText.text
        property alias amount: count.count
        property alias amountName: count.objectName
        property alias note: noteText.text
        property alias noteName: noteText.objectName
        Layout.fillWidth: true
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            CustomText { id: labelText; Layout.fillWidth: true; size: 14; color: Theme.secondaryText }
            AnimatedCount { id: count; duration: 500; color: Theme.darkText }
            CustomText { id: noteText; visible: text !== ""; size: 14; color: Theme.secondaryText; wrapMode: Text.NoWrap }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        AmountRow { label: "Sub Total"; amount: card.cart ? card.cart.subTotal : 0; amountName: "subTotalAmount" }
        AmountRow { label: Tr.t("discount"); amount: card.discount; amountName: "discountAmount" }
        AmountRow { label: Tr.t("total_tax"); amount: card.cart ? card.cart.totalTax : 0; amountName: "totalTaxAmount" }
        AmountRow {
            objectName: "serviceRow"
            visible: !!card.cart && card.cart.serviceChargeRate !== 0
            label: Tr.t("service_fee")
            amount: card.cart ? card.cart.serviceCharge : 0
            amountName: "serviceAmount"
            note: SummaryFormat.serviceRateText(card.cart ? card.cart.serviceChargeRate : 0)
            noteName: "serviceRate"
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: totalRow.implicitHeight + 24
            radius: 4
            color: "#EBF5FB"
            border.color: Theme.accent
            RowLayout {
                id: totalRow
                anchors.fill: parent
                anchors.margins: 12
                CustomText { Layout.fillWidth: true; text: Tr.t("total_price"); size: 16; weight: Font.Bold; color: Theme.darkText }
                AnimatedCount {
                    objectName: "totalPriceAmount"
                    count: card.cart ? SummaryFormat.roundedTotal(card.cart.total) : 0
                    duration: 100
                    color: Theme.accent
                }
            }
        }
    }
}
