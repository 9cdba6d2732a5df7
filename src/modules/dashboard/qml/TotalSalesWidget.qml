import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// One box of the open shift's sales: the cash box (`isCash`) or the non-cash one, with its amount.
Rectangle {
    id: root
    property bool isCash: true
    property real total: 0
    readonly property string amountText: KitRules.money(total, KitRules.symbol, KitRules.digits)

    implicitHeight: 88
    radius: 10
    color: "white"
    border.color: Theme.lightGrey

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14
        Rectangle {
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            radius: 8
            color: root.isCash ? "#FEF4DC" : "#E3F1FA"
            Icon {
                anchors.centerIn: parent
                name: root.isCash ? "banknote" : "credit_card"
                color: root.isCash ? Theme.warning : Theme.primary
                size: 28
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            CustomText {
                Layout.fillWidth: true
                text: Tr.t(root.isCash ? "cash_sale" : "non_cash_sale")
                color: Theme.secondaryText
                size: 14
            }
            CustomText {
                objectName: "shiftAmount"
                Layout.fillWidth: true
                text: root.amountText
                color: Theme.darkText
                weight: Font.Bold
                size: 20
                maxLines: 1
            }
        }
    }
}
