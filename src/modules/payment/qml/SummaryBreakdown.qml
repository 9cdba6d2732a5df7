import QtQuick
import NeltoPos.Ui

// The breakdown rows of the summary's open part: discount, tax and service charge, in the
// order the final-discount type sets.
Column {
    id: breakdown
    property var controller: Controllers.get("PaymentController")
    property int rev: 0
    readonly property var rows: { rev; return controller ? controller.breakdownRows() : [] }
    property color textColor: Theme.darkText
    width: parent ? parent.width : 300
    spacing: 6

    Connections {
        target: breakdown.controller
        function onPaymentSectionChanged() { breakdown.rev++ }
        function onUpdated() { breakdown.rev++ }
    }
    Repeater {
        model: breakdown.rows
        delegate: Item {
            required property var modelData
            objectName: "breakdown_" + modelData.key
            width: breakdown.width
            height: rowLabel.implicitHeight
            CustomText { id: rowLabel; text: modelData.label; color: breakdown.textColor; size: 13 }
            CustomText {
                objectName: "breakdownValue"
                anchors.right: parent.right
                text: modelData.value
                color: breakdown.textColor
                size: 13
                weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
        }
    }
}
