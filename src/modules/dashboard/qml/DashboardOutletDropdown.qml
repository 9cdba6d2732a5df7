import QtQuick
import NeltoPos.Ui

// The dark outlet chooser: the current outlet's name on its face, the outlets in its menu.
CustomDropdownButton {
    id: root
    property var controller: Controllers.get("DashboardsController")
    buttonHeight: 48
    height: 48
    textMode: true
    fillColor: "#394D6F"
    borderColor: "#394D6F"
    items: root.controller ? root.controller.outletItems : []
    display: Row {
        spacing: 8
        Icon { anchors.verticalCenter: parent.verticalCenter; name: "store"; size: 20; color: "white" }
        CustomText {
            objectName: "outletName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, root.width - 92)
            text: root.controller ? (root.controller.outlet || {}).name || "" : text
            color: "white"
            size: 15
            weight: Font.DemiBold
            maxLines: 1
            elide: Text.ElideRight
        }
    }
    icon: Component { Icon { name: "arrow_down"; size: 22; color: "white" } }
    onActivated: value => {
        // Until the chooser's operation lands the menu only closes.
        if (root.controller.selectOutlet)
            root.controller.selectOutlet(value)
    }
}
