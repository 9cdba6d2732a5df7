import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// The tablet product grid: the entries' tiles, four a row, each as tall as a tile's content,
// 12 apart both ways. Only the tiles in sight are built, each reading its
// own entry; a tile scrolled away is used again for another entry. The side pages on its scroll
// position.
Item {
    id: grid
    objectName: "gridOrderProduct"
    // The cart's feed as an item model (its "entry" role), or null.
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

    GridView {
        id: view
        objectName: "gridOrderProductView"
        // A cell holds a tile and the spacing after it: the last column's spacing lies outside.
        width: grid.width + grid.spacing
        height: grid.height
        cellWidth: width / grid.columns
        cellHeight: sizer.implicitHeight + grid.spacing
        footer: Item { width: 1; height: 12 }
        model: grid.products
        reuseItems: true
        // Rows are built as they come into sight: a page coming in builds no rows out of sight in
        // the frame that takes it.
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: grid.scrolled(contentY - originY, Math.max(0, contentHeight - height))
        delegate: ProductGridTile {
            required entry
            layout: "tablet"
            width: grid.tileWidth
            height: implicitHeight
        }
    }
}
