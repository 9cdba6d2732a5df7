import QtQuick
import NeltoPos.Ui

// Under a card: the growth pill against the previous period, then "vs " and the previous figure.
Row {
    id: root
    property var controller: Controllers.get("DashboardsController")
    property real growth: 0
    property string versus: ""
    readonly property var pill: root.controller.comparisonPill(root.growth)
    spacing: 8

    Rectangle {
        objectName: "growthPill"
        readonly property string text: root.pill.text
        readonly property string arrow: root.pill.arrow
        anchors.verticalCenter: parent.verticalCenter
        width: pillRow.implicitWidth + 16
        height: 24
        radius: 12
        color: root.pill.color
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 2
            Icon {
                visible: root.pill.arrow !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_right"
                size: 14
                color: "white"
                rotation: root.pill.arrow === "up" ? -45 : 135
            }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.pill.text
                color: "white"
                size: 12
                weight: Font.Bold
                wrapMode: Text.NoWrap
            }
        }
    }
    CustomText {
        objectName: "versusText"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - x)
        text: root.versus
        color: Theme.subtle
        size: 12
        elide: Text.ElideRight
        maxLines: 1
    }
}
