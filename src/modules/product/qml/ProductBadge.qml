import QtQuick
import NeltoPos.Ui

// A small label on a pale pad: the sold-out and active badges.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color
    property real fontSize: 12
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    radius: 4
    CustomText {
        id: label
        anchors.centerIn: parent
        size: parent.fontSize
        weight: Font.Bold
    }
}
