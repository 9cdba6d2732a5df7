import QtQuick
import NeltoPos.Ui

// The daily sales of the chosen period as columns, or a picture while there are none.
Rectangle {
    id: root
    property var controller: Controllers.get("DashboardsController")
    property string title: "Overall Sales"
    // 0: the chart takes its natural height.
    property real chartHeight: 0
    readonly property bool hasEntries: root.controller ? (root.controller.dailySalesEntries || []).length > 0 : hasEntries
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: "white"
    border.color: Theme.lightGrey

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        CustomText { objectName: "chartTitle"; text: root.title; color: Theme.darkText; size: 16; weight: Font.Bold }
        DailySalesChart {
            objectName: "dailySalesChart"
            visible: root.hasEntries
            width: parent.width
            height: root.chartHeight > 0 ? root.chartHeight : Math.max(implicitHeight, 220)
            entries: root.controller ? root.controller.dailySalesEntries : []
            tooltip: true
        }
        Column {
            objectName: "emptyChart"
            visible: !root.hasEntries
            width: parent.width
            spacing: 8
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 90
                height: 110
                fillMode: Image.PreserveAspectFit
                source: Qt.resolvedUrl("assets/images/empty_chart.png")
            }
            CustomText {
                width: parent.width
                text: "You don’t have Sales data this Year, change the filter or add new transaction data."
                textAlign: Text.AlignHCenter
                color: Theme.subtle
                size: 13
            }
        }
    }
}
