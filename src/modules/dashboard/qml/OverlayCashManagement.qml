import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The open-cashier hint: a bubble asking to open the cashier, with its nip ending just above the
// layer's open-cashier button. A tap on the bubble puts it away for as long as the controller lives.
Item {
    id: root
    objectName: "overlayCashManagement"
    property var controller: Controllers.get("DashboardsController")
    readonly property string position: controller ? controller.overlayPosition : "top"
    readonly property real topInset: controller ? controller.topInset : 0

    // The region the bubble stands in: 518 wide (less on a narrower phone, whose text then wraps),
    // from under the app bar to 96 above the bottom.
    Item {
        id: region
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.topInset + 50
        width: Math.min(518, root.width - 32)
        height: Math.max(0, root.height - y - 96)

        ColumnLayout {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 0
            Rectangle {
                id: bubble
                objectName: "cashHintBubble"
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                radius: 8
                color: "white"
                // The card's elevation.
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    anchors.topMargin: 2
                    anchors.bottomMargin: -4
                    radius: 10
                    color: Qt.rgba(0, 0, 0, 0.12)
                }
                CustomText {
                    anchors.fill: parent
                    anchors.margins: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: Tr.t("cash_management_subtitle")
                    color: "#394D6F"
                    size: 16.8
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.controller) root.controller.dismissHint()
                }
            }
            OpenPainter {
                objectName: "cashHintNip"
                Layout.alignment: Qt.AlignHCenter
                position: root.position
            }
        }
    }
}
