import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The order-type chooser: one row per order type the outlet enables, in the fixed order. A tap
// asks first when the cart has lines; the choice closes the chooser.
DraggableSheet {
    id: sheet
    hideTitle: true
    initialSize: Math.min(0.9, (list.count * 56 + 60) / Math.max(1, sheetHeight))
    maxSize: 0.9

    SummaryPanel { id: panel }

    ListView {
        id: list
        objectName: "orderTypeList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        interactive: contentHeight > height
        model: panel.orderTypeChoices
        delegate: Rectangle {
            id: choice
            required property string modelData
            objectName: "orderType_" + modelData
            width: ListView.view.width
            height: 56
            color: tap.pressed ? Theme.canvas : "white"
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                x: 20
                text: Tr.t(choice.modelData)
                size: 16
                weight: Font.DemiBold
                color: Theme.darkText
            }
            Rectangle { anchors.bottom: parent.bottom; x: 20; width: parent.width - 40; height: 1; color: Theme.divider }
            MouseArea { id: tap; anchors.fill: parent; onClicked: panel.chooseOrderType(choice.modelData) }
        }
    }
}
