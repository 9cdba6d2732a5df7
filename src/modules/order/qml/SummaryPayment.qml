import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The desktop payment summary card: subtotal, discount (the lines' and the checkout's final
// discount), total tax and the total price, every row shown also at 0.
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
        Layout.fillWidth: true
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            CustomText { id: labelText; Layout.fillWidth: true; size: 14; color: Theme.secondaryText }
            AnimatedCount { id: count; duration: 500; color: Theme.darkText }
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
