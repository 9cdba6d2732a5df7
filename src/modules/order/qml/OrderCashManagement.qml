import QtQuick
import NeltoPos.Ui

// The veil over the desktop order screen while cash management is on and no shift is open. A
// tap drops the veil and leaves the shift closed; the button drops it and opens the shift sheet.
Rectangle {
    id: veil
    objectName: "orderCashManagement"
    readonly property var orders: Controllers.get("OrdersController")
    color: Qt.rgba(0, 0, 0, 0.25)

    MouseArea {
        anchors.fill: parent
        onClicked: veil.orders.clearOverlay()
    }

    ButtonCustom {
        objectName: "openCashierButton"
        anchors.bottom: parent.bottom
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        minHeight: 80
        borderRadius: 0
        backgroundColor: "#2D98DA"
        textColor: "white"
        fontSize: 20
        text: Tr.t("open_cashier")
        onClicked: {
            veil.orders.clearOverlay()
            veil.orders.handleModalCashier()
        }
    }
}
