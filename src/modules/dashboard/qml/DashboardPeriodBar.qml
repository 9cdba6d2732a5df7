import QtQuick
import NeltoPos.Ui

// The tablet's period choice: a step back, the period dropdown and a step forward; a step keeps the
// period's name.
Row {
    id: root
    property var controller: Controllers.get("DashboardsController")
    spacing: 8

    RoundIconButton {
        objectName: "periodBefore"
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_left"
        fill: "#394D6F"
        onClicked: root.controller.goBefore(true)
    }
    CustomDropdownButton {
        objectName: "periodDropdown"
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        buttonHeight: 48
        height: 48
        textMode: true
        fillColor: "#394D6F"
        borderColor: "#394D6F"
        items: root.controller.periodItems
        value: root.controller.selectedPeriodType
        display: Row {
            spacing: 8
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: 20; color: "white" }
            CustomText {
                objectName: "periodDropdownLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.controller.periodDropdownLabel(root.controller.selectedPeriodType)
                color: "white"
                size: 15
                weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
        }
        icon: Component { Icon { name: "arrow_down"; size: 22; color: "white" } }
        onActivated: value => root.controller.choosePeriodItem(value)
    }
    RoundIconButton {
        objectName: "periodNext"
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_right"
        fill: "#394D6F"
        onClicked: root.controller.goNext(true)
    }
}
