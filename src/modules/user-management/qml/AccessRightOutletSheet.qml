import QtQuick
import NeltoPos.Ui
import NeltoPos.Outlet

// The employee form's outlet chooser, opened through the navigator: the controller closes it
// once an outlet is chosen.
DraggableSheet {
    id: sheet
    objectName: "accessRightOutletSheet"
    hideTitle: true
    readonly property var controller: Controllers.get("UserManagementController")
    readonly property var outlets: Controllers.get("OutletsController")

    OutletsListBuilder {
        objectName: "outletChoices"
        anchors.fill: parent
        controller: sheet.outlets
        onPressItem: (outlet) => sheet.controller.onSelectOutlet(outlet)
    }
}
