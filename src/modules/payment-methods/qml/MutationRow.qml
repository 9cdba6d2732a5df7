import QtQuick
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// One balance movement: a payment received ("transaction") or a withdrawal, closed at first; its
// date line opens the account, the amount taken and the service fee.
Item {
    id: row
    objectName: "mutationRow " + (row.row.kind || "") + " " + (row.row.number || "")
    property var row: ({})
    property bool expanded: false
    readonly property bool isWithdrawal: row.row.kind === "withdrawal"
    width: parent ? parent.width : 390
    implicitHeight: column.implicitHeight + 24

    component Pair: Item {
        property string label
        property string value
        width: parent ? parent.width : 300
        height: Math.max(pl.implicitHeight, pv.implicitHeight)
        CustomText { id: pl; text: parent.label; size: 13; color: Theme.secondaryText }
        CustomText { id: pv; anchors.right: parent.right; text: parent.value; size: 13; color: Theme.darkText }
    }

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 6

        Item {
            width: parent.width
            height: Math.max(titleRow.implicitHeight, amount.implicitHeight)
            Row {
                id: titleRow
                spacing: 0
                width: parent.width - amount.implicitWidth - 8
                CustomText { objectName: "rowNumber"; text: row.row.number || ""; size: 14; weight: Font.Bold; color: Theme.darkText }
                CustomText {
                    objectName: "rowLabel"
                    text: (row.row.number ? " " : "") + (row.row.label || "")
                    size: 14
                    weight: Font.Bold
                    color: Theme.darkText
                }
            }
            CustomText {
                id: amount
                objectName: "rowAmount"
                anchors.right: parent.right
                text: row.row.amountText || ""
                size: 14
                weight: Font.Bold
                color: row.isWithdrawal ? Theme.darkText : "#43A047"
            }
        }
        CustomText {
            objectName: "rowStatus"
            visible: row.isWithdrawal
            text: row.row.statusText || ""
            size: 12
            weight: Font.DemiBold
            color: row.row.statusPaid ? "#03A9F4" : "#F44336"
        }
        Item {
            objectName: "rowDate"
            width: parent.width
            height: dateText.implicitHeight + 8
            CustomText { id: dateText; y: 4; text: row.row.dateTitle || ""; size: 12; color: Theme.subtle }
            CustomText {
                anchors.right: parent.right
                y: 4
                text: row.expanded ? "\u25B2" : "\u25BC"
                size: 10
                color: Theme.subtle
            }
            MouseArea { anchors.fill: parent; onClicked: row.expanded = !row.expanded }
        }
        ExpandedSection {
            objectName: "rowDetails"
            width: parent.width
            expand: row.expanded
            Column {
                width: parent ? parent.width : 300
                spacing: 6
                CustomText { objectName: "rowAccount"; width: parent.width; text: row.row.accountLine || ""; size: 13; color: Theme.darkText }
                Pair { objectName: "rowTaken"; label: Tr.t("amount_taken"); value: row.row.takenText || "" }
                Pair { objectName: "rowFee"; label: Tr.t("service_fee"); value: row.row.feeText || "" }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
