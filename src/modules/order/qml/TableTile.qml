import QtQuick
import NeltoPos.Ui

// What a floor-plan tile shows of a table: its code, its picture by state (guests or not) and its
// seat count; an empty place shows its label and the add picture.
Item {
    id: tile
    property var table: ({})
    property bool occupied: false
    // The code an empty place would get (the list view shows it).
    property string slotLabel: ""
    property bool showSlotLabel: false
    readonly property bool seated: table.is_active !== false && table.is_available === false

    Column {
        visible: tile.occupied
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2
        CustomText {
            width: parent.width
            text: tile.table.code || ""
            size: 11
            color: "black"
            maxLines: 1
        }
        Item {
            width: parent.width
            height: parent.height - 16
            Image {
                objectName: tile.seated ? "tablePictureSeated" : "tablePicture"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: tile.seated ? Qt.resolvedUrl("assets/images/table_not_available.png")
                                    : Qt.resolvedUrl("assets/images/table.png")
            }
            CustomText {
                anchors.centerIn: parent
                text: "(" + (tile.table.seat_count || 0) + ")"
                size: 11
                weight: Font.Bold
                color: "white"
            }
        }
    }
    Column {
        visible: !tile.occupied
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2
        CustomText {
            visible: tile.showSlotLabel
            width: parent.width
            text: tile.slotLabel
            size: 11
            color: "black"
        }
        Item {
            width: parent.width
            height: parent.height - (tile.showSlotLabel ? 16 : 0)
            Image {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.5
                height: width
                source: Qt.resolvedUrl("assets/images/add_table_icon.png")
            }
        }
    }
}
