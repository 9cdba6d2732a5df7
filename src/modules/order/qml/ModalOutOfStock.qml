import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// Tells the cashier that an item is refused for its short stock. It adds nothing and changes
// nothing: an administrator may go to the settings from it, everyone else only closes it.
Popup {
    id: dialog
    objectName: "modalOutOfStock"

    property bool isAdmin: false
    // False keeps the dialog when the cashier taps beside it (the sales list's stock warning).
    property bool closeOnTapOutside: true

    property bool toSettings: false

    function goToSettings() {
        toSettings = true
        close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: closeOnTapOutside ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(520, (parent ? parent.width : 520) - 40)
    height: Math.min(panel.height, (parent ? parent.height : 600) - 40)
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    // The route below must have answered before the next one opens over it.
    onClosed: if (toSettings) Qt.callLater(() => Navigator.go("/setting"))

    contentItem: Flickable {
        contentHeight: panel.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Rectangle {
            id: panel
            objectName: "outOfStockPanel"
            width: parent.width
            height: body.y + body.height + 24
            radius: 12
            color: "white"

            Item {
                id: closeButton
                objectName: "outOfStockClose"
                width: 44
                height: 44
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                Rectangle {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    radius: 14
                    color: Theme.lightGrey
                    Icon { anchors.centerIn: parent; name: "close"; size: 18; color: Theme.subtle }
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.close() }
            }

            Column {
                id: body
                anchors.top: closeButton.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 12

                Image {
                    objectName: "outOfStockPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 250
                    height: 200
                    source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                    fillMode: Image.PreserveAspectFit
                }
                CustomText {
                    objectName: "outOfStockTitle"
                    width: parent.width
                    text: Tr.t("invalid_negative_stock")
                    weight: Font.Bold
                    textAlign: Text.AlignHCenter
                    color: Theme.darkText
                }
                CustomText {
                    objectName: "outOfStockText"
                    width: parent.width
                    text: dialog.isAdmin ? Tr.t("invalid_negative_stock_desc") : Tr.t("invalid_negative_stock_desc_for_cashier")
                    textAlign: Text.AlignHCenter
                    color: Theme.secondaryText
                }
                RowLayout {
                    objectName: "outOfStockButtons"
                    visible: dialog.isAdmin
                    width: parent.width
                    spacing: 0
                    ButtonCustom {
                        objectName: "outOfStockCancel"
                        text: Tr.t("cancel")
                        outlined: true
                        textColor: Theme.primary
                        leftPadding: 0
                        rightPadding: 6
                        onClicked: dialog.close()
                    }
                    ButtonCustom {
                        objectName: "outOfStockSettings"
                        text: Tr.t("go_to_setting")
                        leftPadding: 6
                        rightPadding: 0
                        onClicked: dialog.goToSettings()
                    }
                }
            }
        }
    }
}
