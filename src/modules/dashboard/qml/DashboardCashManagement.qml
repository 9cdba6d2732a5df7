import QtQuick
import NeltoPos.Ui

// The dimmed layer over the dashboard while no shift is open and cash management is on: the
// open-cashier button at its bottom centre and, until it is tapped away, the hint bubble. A tap on
// the layer puts it away.
Item {
    id: root
    objectName: "dashboardCashManagement"
    property var controller: Controllers.get("DashboardsController")

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    MouseArea {
        objectName: "cashVeil"
        anchors.fill: parent
        onClicked: if (root.controller) root.controller.clearOverlay()
    }

    OverlayCashManagement {
        anchors.fill: parent
        controller: root.controller
        visible: root.controller ? root.controller.isHintShown : false
    }

    ButtonCustom {
        objectName: "openCashierButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 16
        width: 300
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        minHeight: 56
        text: Tr.t("open_cashier")
        textColor: "white"
        backgroundColor: "#2D98DA"
        borderRadius: 0
        onClicked: if (root.controller) root.controller.openCashierFromHint()
    }
}
