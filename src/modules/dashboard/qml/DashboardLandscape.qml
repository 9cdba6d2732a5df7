import QtQuick
import NeltoPos.Ui

// The tablet dashboard: greeting, outlet and period choice, shortcuts, the journey, and the chart
// beside the sales and sales-count cards, over a dark header band.
Flickable {
    id: root
    property var controller: Controllers.get("DashboardsController")
    readonly property bool infoBarShown: !root.controller.hideInfoBar

    // The home screen's actions; each opens its page and reloads the figures afterwards.
    signal product()
    signal transactionList()
    signal salesReport()
    signal bestSelling()
    signal stockInfo()
    signal promo()

    contentWidth: width
    contentHeight: body.y + body.height + 24
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    Component.onCompleted: root.controller.startLayoutSync()

    Rectangle {
        objectName: "headerBand"
        width: root.width
        height: root.infoBarShown ? 210 : 166
        color: "#2D4060"
    }
    DashboardInfoBar {
        objectName: "infoBar"
        controller: root.controller
        visible: root.infoBarShown
        width: root.width
        height: 40
    }

    Column {
        id: body
        objectName: "dashboardBody"
        x: 24
        y: root.infoBarShown ? 40 : 0
        width: root.width - 48
        topPadding: 20
        spacing: 16

        Item {
            width: parent.width
            height: 56
            DashboardGreeting {
                controller: root.controller
                anchors.left: parent.left
                anchors.right: choices.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            Row {
                id: choices
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                DashboardOutletDropdown {
                    objectName: "outletDropdown"
                    controller: root.controller
                    width: 240
                }
                DashboardPeriodBar { controller: root.controller }
            }
        }

        ListView {
            objectName: "shortcuts"
            width: parent.width
            height: 104
            orientation: ListView.Horizontal
            spacing: 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: [
                { "label": Tr.t("product"), "icon": "box", "fill": "#2D98DA", "action": "product" },
                { "label": Tr.t("sub_heading_report_1"), "icon": "chart_bar", "fill": "#20BF6B", "action": "salesReport" },
                { "label": Tr.t("sub_heading_report_3"), "icon": "boxes", "fill": "#F7B731", "action": "stockInfo" },
                { "label": Tr.t("cashier_history"), "icon": "wallet", "fill": "#8854D0", "action": "cashierHistory" },
                { "label": Tr.t("transaction"), "icon": "receipt", "fill": "#4B7BEC", "action": "transactionList" },
                { "label": Tr.t("Promo"), "icon": "percent", "fill": "#EB3B5A", "action": "promo" },
                { "label": Tr.t("sub_heading_report_2"), "icon": "chart_line", "fill": "#FA8231", "action": "bestSelling" }
            ]
            delegate: ShortcutTile {
                required property var modelData
                objectName: "shortcut_" + modelData.action
                width: Math.max(128, (root.width - 48 - 6 * 12) / 7)
                height: 104
                label: modelData.label
                icon: modelData.icon
                fill: modelData.fill
                onClicked: root.runShortcut(modelData.action)
            }
        }

        JourneyCard {
            landscape: true
            width: parent.width
        }

        Row {
            width: parent.width
            spacing: 12
            OverallSalesCard {
                controller: root.controller
                width: root.width / 1.8
                height: Math.max(implicitHeight, cards.implicitHeight)
                title: Tr.t("Overall Sales")
                chartHeight: 234
            }
            SalesTransactionCard {
                id: cards
                controller: root.controller
                width: parent.width - root.width / 1.8 - 12
                onSalesReport: root.salesReport()
                onTransactionList: root.transactionList()
            }
        }
    }

    function runShortcut(action) {
        switch (action) {
        case "product": root.product(); break
        case "salesReport": root.salesReport(); break
        case "stockInfo": root.stockInfo(); break
        case "cashierHistory": Navigator.go("/cashier_history", true); break
        case "transactionList": root.transactionList(); break
        case "promo": root.promo(); break
        case "bestSelling": root.bestSelling(); break
        }
    }
}
