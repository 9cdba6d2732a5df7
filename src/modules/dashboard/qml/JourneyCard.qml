import QtQuick
import NeltoPos.Ui

// The feature journey: four items that lead to the opening balance, the printer, promotions and the
// transaction settings, each also a step of the tour.
Item {
    id: root
    property var controller: Controllers.get("DashboardsController")
    // Items side by side (tablet) or one under another (phone).
    property bool landscape: true
}
