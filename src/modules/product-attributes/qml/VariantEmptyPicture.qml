import QtQuick
import NeltoPos.Ui

// The empty variant list's picture: three size tags, small to large.
Item {
    implicitWidth: 160
    implicitHeight: 110
    Rectangle {
        anchors.centerIn: parent
        width: 150
        height: 100
        radius: 50
        color: Theme.pillBlue
    }
    Row {
        anchors.centerIn: parent
        spacing: 10
        Repeater {
            model: [{ label: "S", side: 34 }, { label: "M", side: 44 }, { label: "L", side: 54 }]
            Rectangle {
                required property var modelData
                anchors.verticalCenter: parent.verticalCenter
                width: modelData.side
                height: modelData.side
                radius: 8
                color: "white"
                border.color: Theme.primary
                border.width: 2
                CustomText {
                    anchors.centerIn: parent
                    text: parent.modelData.label
                    color: Theme.primary
                    size: parent.modelData.side / 2.4
                    weight: Font.Bold
                }
            }
        }
    }
}
