import QtQuick
import NeltoPos.Ui
import "receipt.js" as Receipt

// The receipt's dashed separator along the top edge: dashes 8 long every 12, 2 thick.
Item {
    id: root
    property color color: Theme.darkText
    readonly property var starts: Receipt.dashStarts(width)
    implicitHeight: 1

    Repeater {
        model: root.starts
        Rectangle {
            objectName: "dash"
            x: modelData
            y: 0
            width: 8
            height: 2
            color: root.color
        }
    }
}
