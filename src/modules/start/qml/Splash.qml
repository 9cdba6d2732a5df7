import QtQuick
import NeltoPos.Ui

// The first page of every start: the logo on white while the start routing waits its 3 s.
Rectangle {
    id: root
    objectName: "splash"
    color: "#FFFFFF"

    Item {
        id: logoArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 60 }

        Image {
            id: logo
            objectName: "logo-white"
            anchors.centerIn: parent
            width: 200
            height: width * (implicitHeight > 0 ? implicitHeight / implicitWidth : 1)
            source: Qt.resolvedUrl("assets/Nelto-Pos.png")
            sourceSize.width: 400
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }
}
