import QtQuick
import NeltoPos.Ui

// One card-terminal or other payment line: its name, its amount, and the edit and remove buttons.
Item {
    id: tile
    objectName: "selectedMethodTile"
    property string name
    property real amount: 0
    signal edit()
    signal remove()

    implicitWidth: 360
    implicitHeight: 56

    CustomText {
        objectName: "tileName"
        anchors.left: parent.left
        anchors.right: amountText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: tile.name
        weight: Font.Bold
        elide: Text.ElideRight
    }
    CustomText {
        id: amountText
        objectName: "tileAmount"
        anchors.right: buttons.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: KitRules.money(tile.amount, KitRules.symbol, KitRules.digits)
        weight: Font.Bold
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: [{ name: "editButton", icon: "edit", color: Theme.success, fill: "#E9F9F0" },
                    { name: "removeButton", icon: "delete", color: Theme.danger, fill: "#FDECEF" }]
            delegate: Rectangle {
                required property var modelData
                objectName: modelData.name
                width: 36
                height: 36
                radius: 18
                color: modelData.fill
                Icon {
                    anchors.centerIn: parent
                    name: parent.modelData.icon
                    color: parent.modelData.color
                    size: 20
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.modelData.icon === "edit" ? tile.edit() : tile.remove()
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
