import QtQuick
import NeltoPos.Ui

// The phone dashboard: greeting, outlet, four shortcuts, the journey, the period chips, the sales
// and sales-count cards and the chart, over a dark header band.
Flickable {
    id: root
    property var controller: Controllers.get("DashboardsController")
    readonly property bool infoBarShown: root.controller ? !root.controller.hideInfoBar : infoBarShown

    // The home screen's actions; each opens its page and reloads the figures afterwards.
    signal product()
    signal transactionList()
    signal salesReport()
    signal stockInfo()

    contentWidth: width
    contentHeight: body.y + body.height + 24
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    Component.onCompleted: root.controller.startLayoutSync()

    Rectangle {
        objectName: "headerBand"
        width: root.width
        height: root.infoBarShown ? 320 : 250
        color: "#2D4060"
    }
    DashboardInfoBar {
        objectName: "infoBar"
        controller: root.controller
        visible: root.infoBarShown
        width: root.width
        height: 60
    }

    Column {
        id: body
        objectName: "dashboardBody"
        x: 16
        y: root.infoBarShown ? 60 : 0
        width: root.width - 32
        topPadding: 16
        spacing: 16

        DashboardGreeting { controller: root.controller; width: parent.width }
        DashboardOutletDropdown {
            objectName: "outletDropdown"
            controller: root.controller
            width: parent.width
        }
        Row {
            id: tiles
            objectName: "shortcuts"
            width: parent.width
            spacing: 8
            readonly property real tileWidth: (width - 3 * spacing) / 4
            Repeater {
                model: [
                    { "label": Tr.t("product"), "icon": "box", "fill": "#2D98DA", "action": "product" },
                    { "label": Tr.t("sub_heading_report_1"), "icon": "chart_bar", "fill": "#20BF6B", "action": "salesReport" },
                    { "label": Tr.t("sub_heading_report_3"), "icon": "boxes", "fill": "#F7B731", "action": "stockInfo" },
                    { "label": Tr.t("cashier_history"), "icon": "wallet", "fill": "#8854D0", "action": "cashierHistory" }
                ]
                delegate: ShortcutTile {
                    required property var modelData
                    objectName: "shortcut_" + modelData.action
                    width: tiles.tileWidth
                    height: 100
                    label: modelData.label
                    icon: modelData.icon
                    fill: modelData.fill
                    onClicked: root.runShortcut(modelData.action)
                }
            }
        }
        JourneyCard {
            landscape: false
            width: parent.width
        }
        DashboardPeriodChips {
            controller: root.controller
            width: parent.width
        }
        SalesTransactionCard {
            controller: root.controller
            width: parent.width
            onSalesReport: root.salesReport()
            onTransactionList: root.transactionList()
        }
        OverallSalesCard {
            controller: root.controller
            width: parent.width
            title: "Overall Sales"
        }
    }

    function runShortcut(action) {
        switch (action) {
        case "product": root.product(); break
        case "salesReport": root.salesReport(); break
        case "stockInfo": root.stockInfo(); break
        case "cashierHistory": Navigator.go("/cashier_history", true); break
        }
    }
}
