import QtQuick
import NeltoPos.Ui

// The band above the first row of each initial.
Rectangle {
    property string headerText: ""
    objectName: "letterHeader"
    height: 40
    color: "white"
    CustomText {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        text: parent.headerText
        color: "#394D6F"
        size: 16
        weight: Font.ExtraBold
    }
}
