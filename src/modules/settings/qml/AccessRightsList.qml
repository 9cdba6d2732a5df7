import QtQuick
import NeltoPos.Ui

// A role's description: one row per text, each followed by a divider. The texts describe the
// role and grant nothing.
ListView {
    id: list
    property var texts: []

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: texts
    delegate: Item {
        id: row
        required property string modelData
        required property int index
        objectName: "accessRightRow" + index
        width: list.width
        height: label.implicitHeight + 32
        CustomText {
            id: label
            x: 20
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            text: row.modelData
            color: Theme.darkText
            size: 15
            wrapMode: Text.WordWrap
        }
        Rectangle {
            objectName: "divider"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }
}
