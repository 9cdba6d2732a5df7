import QtQuick

// Stands in for the open-orders list in the transaction screen's tests.
Rectangle {
    objectName: "ordersListStandIn"
    color: "#FFFFFF"
    Text { anchors.centerIn: parent; text: "open orders" }
}
