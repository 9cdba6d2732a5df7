import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// The tablet product grid: the entries' tiles, four a row, each as tall as a tile's content,
// 12 apart both ways. Only the rows in sight are built, each tile reading its own entry; a row
// scrolled away is used again, tiles and all, for the next one coming in. The side pages on its
// scroll position.
Item {
    id: grid
    objectName: "gridOrderProduct"
    // The cart's feed as an item model (its "record" role), or null.
    property var products: null
    readonly property int columns: 4
    readonly property real spacing: 12
    readonly property real tileWidth: Math.max(0, (width - (columns - 1) * spacing) / columns)
    readonly property alias contentY: view.contentY
    // The scroll position and its largest value, for the paging listener.
    signal scrolled(real pixels, real maxExtent)

    clip: true

    // Gives the rows their height: every tile has the same content lines.
    ProductGridTile {
        id: sizer
        objectName: "gridTileSizer"
        visible: false
        width: grid.tileWidth
    }

    TileRows {
        id: rows
        source: grid.products
        columns: grid.columns
    }

    ListView {
        id: view
        objectName: "gridOrderProductView"
        width: grid.width
        height: grid.height
        footer: Item { width: 1; height: 12 }
        // Always the rows (none while the grid is hidden): a view given its model again hands
        // out rows from its reuse pool still holding the entries they last showed.
        model: rows
        reuseItems: true
        // Rows are built as they come into sight: a page coming in builds no rows out of sight in
        // the frame that takes it.
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: grid.scrolled(contentY - originY, Math.max(0, contentHeight - height))
        // A row holds its tiles and the spacing after it.
        delegate: Item {
            id: row
            // The row's entries as the feed holds them.
            required property var records
            width: view.width
            height: sizer.implicitHeight + grid.spacing
            // The rows take their height once a tile's content is laid out: the extent follows
            // at once, as a grid's would, not a frame later.
            onHeightChanged: view.forceLayout()
            Row {
                spacing: grid.spacing
                Repeater {
                    model: row.records.length
                    ProductGridTile {
                        required property int index
                        record: row.records[index]
                        layout: "tablet"
                        width: grid.tileWidth
                        height: implicitHeight
                    }
                }
            }
        }
    }
}
