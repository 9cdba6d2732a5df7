import QtQuick
import NeltoPos.Ui

// Under a card: the growth pill against the previous period, then "vs " and the previous figure.
Row {
    id: root
    property var controller: Controllers.get("DashboardsController")
    property real growth: 0
    property string versus: ""
    readonly property var pill: root.controller ? root.controller.comparisonPill(root.growth) : ({ text: "", arrow: "", color: "transparent" })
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
            // A diagonal arrow: towards the upper right, or turned round towards the lower left.
            Canvas {
                visible: root.pill.arrow !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                rotation: root.pill.arrow === "down" ? 180 : 0
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = "white"
                    ctx.lineWidth = 2
                    ctx.lineCap = "round"
                    ctx.lineJoin = "round"
                    ctx.beginPath()
                    ctx.moveTo(2, 10)
                    ctx.lineTo(10, 2)
                    ctx.moveTo(4, 2)
                    ctx.lineTo(10, 2)
                    ctx.lineTo(10, 8)
                    ctx.stroke()
                }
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
