import QtQuick

// Stands in for the completed-sales list in the transaction screen's tests, keeping what it is given.
Rectangle {
    objectName: "salesListStandIn"
    property bool isUnposted: true
    property string openTime: "unset"
    color: "#FFFFFF"
    Text { anchors.centerIn: parent; text: "completed sales" }
}
