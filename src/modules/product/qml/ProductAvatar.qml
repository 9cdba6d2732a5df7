import QtQuick
import NeltoPos.Ui

// A row's round picture: the entry's picture when it has one, else its initials on their colour.
Rectangle {
    id: root
    property string name: "-"
    property bool hasImage: false
    property string source: ""
    width: 36
    height: 36
    radius: 18
    color: hasImage ? "transparent" : KitRules.avatarColor(name)
    clip: true
    Image {
        objectName: "avatarImage"
        anchors.fill: parent
        visible: root.hasImage
        source: root.hasImage ? root.source : ""
        sourceSize.width: 60
        sourceSize.height: 60
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    CustomText {
        objectName: "avatarInitials"
        anchors.centerIn: parent
        visible: !root.hasImage
        text: KitRules.avatarText(root.name)
        color: "white"
        size: 13
        weight: Font.Bold
    }
}
