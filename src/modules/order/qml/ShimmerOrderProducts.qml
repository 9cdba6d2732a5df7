import QtQuick
import NeltoPos.Ui

// The product area while the products load: ten shimmering boxes, four a row, 12 apart.
Item {
    id: shimmer
    objectName: "shimmerOrderProducts"
    readonly property int columns: 4
    readonly property real spacing: 12
    readonly property real boxWidth: Math.max(0, (width - (columns - 1) * spacing) / columns)
    // One sweep of the light band, 0 to 1; swept only while the boxes show (hidden, the sweep
    // would still redraw the window at every tick).
    property real phase: 0
    NumberAnimation on phase { from: 0; to: 1; duration: 1200; loops: Animation.Infinite; running: shimmer.visible }
    clip: true

    Flow {
        width: parent.width
        spacing: shimmer.spacing
        Repeater {
            model: 10
            Rectangle {
                objectName: "shimmerBox"
                width: shimmer.boxWidth
                height: shimmer.boxWidth / 0.85
                radius: 12
                color: "#E4E7EC"
                clip: true
                Rectangle {
                    width: parent.width * 0.6
                    height: parent.height
                    x: -width + (parent.width + width) * shimmer.phase
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00FFFFFF" }
                        GradientStop { position: 0.5; color: "#AAFFFFFF" }
                        GradientStop { position: 1; color: "#00FFFFFF" }
                    }
                }
            }
        }
    }
}
