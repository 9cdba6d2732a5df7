import QtQuick
import NeltoPos.Ui

// The sales of the chosen period above its number of sales, in one box, each compared with the
// previous period while the period has one.
Rectangle {
    id: root
    property var controller: Controllers.get("DashboardsController")
    signal salesReport()
    signal transactionList()

    readonly property bool comparable: root.controller ? root.controller.isComparable(root.controller.selectedPeriodType) : comparable
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: "white"
    border.color: Theme.lightGrey

    AccessGate { id: salesRight; aclKey: "sales.invoices.list" }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: salesHead.height
            Column {
                id: salesHead
                width: parent.width - 56
                spacing: 2
                CustomText {
                    objectName: "salesTitle"
                    width: parent.width
                    text: root.controller ? root.controller.salesTitle(root.controller.periodName) : text
                    color: Theme.darkText
                    size: 16
                    weight: Font.Bold
                    maxLines: 1
                    elide: Text.ElideRight
                }
                CustomText { width: parent.width; text: root.controller ? root.controller.periodLabel : text; color: Theme.subtle; size: 12; maxLines: 1; elide: Text.ElideRight }
            }
            RoundIconButton {
                objectName: "salesReportButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "chart_bar"
                fill: Theme.success
                onClicked: root.salesReport()
            }
        }
        Item {
            width: parent.width
            height: 36
            AnimatedCount {
                objectName: "salesAmount"
                visible: salesRight.granted
                anchors.verticalCenter: parent.verticalCenter
                count: root.controller ? Math.round(root.controller.totalSales) : count
                split: true
            }
            Icon {
                objectName: "salesLock"
                visible: !salesRight.granted
                anchors.verticalCenter: parent.verticalCenter
                name: "lock"
                size: 28
                color: Theme.muted
            }
        }
        ComparisonRow {
            objectName: "salesComparison"
            controller: root.controller
            visible: root.comparable && salesRight.granted
            width: parent.width
            growth: root.controller ? root.controller.salesGrowth : 0
            versus: root.controller ? root.controller.salesVersus(root.controller.selectedPeriodType, root.controller.previousTotalSales) : versus
        }

        Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }

        Item {
            width: parent.width
            height: trxHead.height
            Column {
                id: trxHead
                width: parent.width - 56
                spacing: 2
                CustomText { width: parent.width; text: Tr.t("transaction"); color: Theme.darkText; size: 16; weight: Font.Bold; maxLines: 1; elide: Text.ElideRight }
                CustomText { width: parent.width; text: root.controller ? root.controller.periodLabel : text; color: Theme.subtle; size: 12; maxLines: 1; elide: Text.ElideRight }
            }
            RoundIconButton {
                objectName: "transactionListButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "receipt"
                fill: Theme.accent
                onClicked: root.transactionList()
            }
        }
        CountText {
            objectName: "transactionCount"
            count: root.controller ? root.controller.transactionCount : count
        }
        ComparisonRow {
            objectName: "transactionComparison"
            controller: root.controller
            visible: root.comparable
            width: parent.width
            growth: root.controller ? root.controller.transactionGrowth : 0
            versus: root.controller ? root.controller.transactionVersus(root.controller.selectedPeriodType, root.controller.previousTransactionCount) : versus
        }
    }
}
