import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// A row that is deleted by swiping it away in either direction.
SwipeDelegate {
    id: row
    property int rowIndex: 0
    property Component content: null
    signal dismissed(string direction)

    width: parent ? parent.width : implicitWidth
    padding: 0
    background: Rectangle { color: "white" }
    contentItem: Loader { sourceComponent: row.content; property int index: row.rowIndex }
    swipe.left: deleteBack
    swipe.right: deleteBack
    swipe.onCompleted: dismissed(swipe.position > 0 ? "startToEnd" : "endToStart")
    Component {
        id: deleteBack
        Rectangle {
            width: row.width
            height: row.height
            color: Theme.danger
            CustomText {
                anchors.centerIn: parent
                text: Tr.t("delete")
                color: "white"
                weight: Font.Bold
            }
        }
    }
}
