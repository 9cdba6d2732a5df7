import QtQuick

// A dashed rule: floor(width / 10) dashes of 5 pixels spread with equal gaps.
Item {
    id: rule
    property real dashHeight: 1.0
    property color color: "#EDEEF1"
    implicitHeight: dashHeight
    readonly property int dashes: Math.floor(width / 10)
    readonly property real gap: dashes > 1 ? (width - dashes * 5) / (dashes - 1) : 0
    Repeater {
        model: rule.dashes
        Rectangle {
            x: index * (5 + rule.gap)
            width: 5
            height: rule.dashHeight
            color: rule.color
        }
    }
}
