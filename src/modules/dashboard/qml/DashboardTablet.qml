import QtQuick
import NeltoPos.Ui

// The dashboard in the layout the screen's shape and the system call for.
Item {
    id: root
    property var controller: Controllers.get("DashboardsController")
}
