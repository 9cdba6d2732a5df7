import QtQuick
import NeltoPos.Ui

// The orange promotion mark of the promotion panels: a tag with a per-cent sign.
Rectangle {
    id: badge
    property real size: 28
    property color tint: "#F7862D"
    width: size
    height: size
    radius: size / 4
    color: tint
    CustomText {
        anchors.centerIn: parent
        text: "%"
        color: "white"
        weight: Font.Black
        size: badge.size * 0.55
        wrapMode: Text.NoWrap
    }
}
