import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/sales_report" (argument true shows the app bar) and the sales body beside the report menu:
// the period's total, transaction count and average, then the products sold by amount.
ProductSoldsPage {
    id: view
    objectName: "salesReportView"
    ctl: Controllers.get("SalesReportController")
    title: Tr.t("title_sales_report")
    readonly property bool online: Connectivity.isConnected
    area: !online ? "offline"
          : ctl && ctl.isLoading ? "loading"
          : !ctl || !ctl.hasProductSolds || ctl.productCount === 0 ? "empty" : "report"
    emptyPicture: "qrc:/qt/qml/NeltoPos/Report/assets/sales_chart.png"
    emptyText: Tr.t("desc_empty_sales_report")
    showPeriodBar: online
    showShare: ctl && ctl.rows.count > 0
    readonly property bool phone: !Device.isTablet && !Device.isDesktopType

    Component.onCompleted: {
        if (Navigator.currentName === "/sales_report" && Navigator.currentArgument === true)
            showAppBar = true
        ctl.getSelectedTime(Tr.t("daily"), "day")
    }

    header: Column {
        width: ListView.view ? ListView.view.width : (parent ? parent.width : 360)
        spacing: 0
        Item {
            width: parent.width
            height: totals.implicitHeight + (view.phone ? 48 : 32)
            Rectangle {
                anchors.fill: parent
                anchors.margins: view.phone ? 12 : 0
                color: "white"
                radius: view.phone ? 8 : 0
                border.color: view.phone ? Theme.lightGrey : "transparent"
            }
            Column {
                id: totals
                objectName: "salesTotals"
                x: view.phone ? 28 : 20
                y: view.phone ? 24 : 16
                width: parent.width - 2 * x
                spacing: 6
                RowLayout {
                    width: parent.width
                    CustomText { text: "Total Sales"; size: 15; color: Theme.secondaryText; Layout.fillWidth: true }
                    CustomText { text: view.ctl ? view.ctl.outletName : ""; size: 15; color: Theme.secondaryText; maxLines: 1 }
                }
                CustomText {
                    objectName: "totalSalesText"
                    text: (view.ctl ? view.ctl.totalSalesText : "0") + " "
                    size: 26
                    weight: Font.Bold
                    color: Theme.darkText
                }
                CustomText { text: view.ctl ? view.ctl.periodTitle : ""; size: 13; color: Theme.hint }
                Item { width: 1; height: 8 }
                RowLayout {
                    width: parent.width
                    Column {
                        Layout.fillWidth: true
                        CustomText { text: "# " + Tr.t("transaction"); size: 13; color: Theme.secondaryText }
                        CustomText {
                            objectName: "transactionCount"
                            text: (view.ctl ? view.ctl.transactionCount : 0) + " "
                            size: 18; weight: Font.DemiBold; color: Theme.darkText
                        }
                    }
                    Column {
                        CustomText { text: Tr.t("average"); size: 13; color: Theme.secondaryText }
                        CustomText {
                            objectName: "averageText"
                            text: view.ctl && view.ctl.averageText.trim() !== "" ? view.ctl.averageText : "0"
                            size: 18; weight: Font.DemiBold; color: Theme.darkText
                        }
                    }
                }
            }
        }
        Rectangle {
            x: view.phone ? 12 : 0
            width: parent.width - 2 * x
            height: 64
            color: "white"
            radius: view.phone ? 8 : 0
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                Column {
                    Layout.fillWidth: true
                    CustomText { text: Tr.t("product_sold"); size: 16; weight: Font.Bold; color: Theme.darkText }
                    CustomText { text: view.ctl ? view.ctl.periodLabel : ""; size: 13; color: Theme.hint }
                }
                CustomText { text: view.ctl ? view.ctl.outletName : ""; size: 14; color: Theme.secondaryText; maxLines: 1 }
            }
        }
    }

    rowDelegate: Item {
        id: row
        required property int index
        required property int rank
        required property string name
        required property string category
        required property string quantityText
        objectName: "salesRow" + index
        width: parent ? parent.width : 360
        height: 64
        // On phones the rows sit in the raised card their title starts.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: view.phone ? 12 : 0
            anchors.rightMargin: view.phone ? 12 : 0
            color: "white"
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: view.phone ? 32 : 20
            anchors.rightMargin: view.phone ? 32 : 20
            spacing: 14
            CustomText { text: row.rank; size: 15; weight: Font.DemiBold; color: Theme.darkText; Layout.preferredWidth: 28 }
            Column {
                Layout.fillWidth: true
                CustomText { width: parent.width; text: row.name; size: 15; color: Theme.darkText; maxLines: 1 }
                CustomText { width: parent.width; text: row.category; size: 13; color: Theme.hint; maxLines: 1 }
            }
            CustomText { objectName: "quantityText"; text: row.quantityText; size: 15; color: Theme.darkText }
        }
        Rectangle { anchors.bottom: parent.bottom; x: view.phone ? 12 : 0; width: parent.width - 2 * x; height: 1; color: Theme.lightGrey }
    }
}
