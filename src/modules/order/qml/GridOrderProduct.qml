import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// The tablet product grid: the entries' tiles, four a column row, each as tall as its content,
// 12 apart both ways. The side pages on its scroll position.
Flickable {
    id: grid
    objectName: "gridOrderProduct"
    property var entries: []
    readonly property int columns: 4
    readonly property real spacing: 12
    readonly property real tileWidth: Math.max(0, (width - (columns - 1) * spacing) / columns)
    // The scroll position and its largest value, for the paging listener.
    signal scrolled(real pixels, real maxExtent)

    contentWidth: width
    contentHeight: flow.implicitHeight + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onContentYChanged: scrolled(contentY, Math.max(0, contentHeight - height))

    Flow {
        id: flow
        width: grid.width
        spacing: grid.spacing
        Repeater {
            model: grid.entries
            ProductGridTile {
                required property var modelData
                entry: modelData
                layout: "tablet"
                width: grid.tileWidth
                height: implicitHeight
            }
        }
    }
}
