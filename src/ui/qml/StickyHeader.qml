import QtQuick
import NeltoPos.Ui

// A group heading: bold title on white with a light grey line under it.
Rectangle {
    property string title
    property real padding: 16
    implicitHeight: label.implicitHeight + 2 * padding
    color: "white"
    CustomText {
        id: label
        x: parent.padding
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * parent.padding
        text: parent.title
        weight: Font.ExtraBold
        color: Theme.darkText
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
}
