import QtQuick
import NeltoPos.Ui

// The phone's get-started checklist; it follows the controller's product flag.
GetStartedChecklist {
    property var controller: Controllers.get("DashboardsController")
    landscape: false
    isProductEmpty: controller.isProductEmpty
}
