import QtQuick
import NeltoPos.Ui

// The phone's period choice: one chip per period, the chosen one dark; "custom" asks for a range.
Flickable {
    id: root
    property var controller: Controllers.get("DashboardsController")
    height: 36
    contentWidth: chips.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: chips
        spacing: 8
        Repeater {
            model: root.controller ? root.controller.periodOptions : model
            delegate: Rectangle {
                required property var modelData
                readonly property bool chosen: root.controller ? modelData.type === root.controller.selectedPeriodType : chosen
                objectName: "periodChip_" + modelData.type
                width: chipText.implicitWidth + 28
                height: 36
                radius: 18
                color: chosen ? "#394D6F" : "white"
                border.width: chosen ? 0 : 1
                border.color: "#EDEEF1"
                CustomText {
                    id: chipText
                    anchors.centerIn: parent
                    text: modelData.name
                    color: parent.chosen ? "white" : "black"
                    size: 13
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.choosePeriodChip(modelData.type, modelData.name)
                }
            }
        }
    }
}
