import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The portrait order screen's products: rows (with a stepper or the count of their lines) or the
// tiles of the grid, by the cart's list-or-grid flag; pull to refresh, the next page near the end.
Item {
    id: builder
    // The host's custom-order sheet (the lines of one product); none from the tablet's portrait shell.
    property var openCustomOrder: null
    // The screen's operations (search, refresh, paging); a list of its own when none is given.
    property var screenActions: ownActions

    readonly property var orders: Controllers.get("OrdersController")
    readonly property bool wide: Device.landscape

    PortraitOrderActions { id: ownActions }
    PortraitProductList { id: lines }
    ProductTileActions { id: tiles }

    // Product i of the cart's feed (a missing name becomes "-" in the feed itself).
    function entryAt(i) { lines.revision; return lines.entryAt(i) }

    function openLines(entry) {
        lines.openLinesOf(entry)
        if (typeof openCustomOrder === "function")
            openCustomOrder()
    }

    readonly property int entryCount: builder.orders ? builder.orders.products.count : 0
    // The cart's flag names the rows: without it the tiles show, once there are entries to show.
    readonly property bool tilesShown: builder.orders !== null && !builder.orders.isGrid && !builder.orders.isLoading
                                       && entryCount > 0

    // The rows, and the loading, empty and offline states of both views.
    ContainerList {
        id: list
        objectName: "portraitProductList"
        anchors.fill: parent
        visible: !builder.tilesShown
        showSearch: false
        ignoreOffline: true
        slidable: false
        itemCount: builder.tilesShown ? 0 : builder.entryCount
        isLoading: builder.orders ? builder.orders.isLoading : false
        isLoadingMore: builder.orders ? builder.orders.isLoadingMore : false
        switchList: true
        onLoadMore: builder.screenActions.loadMoreProducts()
        onRefresh: builder.screenActions.refresh()

        rowDelegate: Component {
            Item {
                id: row
                readonly property var entry: builder.entryAt(index)
                readonly property var control: { lines.revision; return lines.rowControl(entry) }
                readonly property var firstItem: entry.products && entry.products.length > 0 ? entry.products[0] : null
                objectName: "productRow" + index
                width: parent ? parent.width : 0
                implicitHeight: 68

                MouseArea { anchors.fill: parent; onClicked: tiles.select(row.entry, "phone") }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 20
                        readonly property bool picture: tiles.hasPicture(row.entry)
                        color: picture ? "transparent" : KitRules.avatarColor(row.entry.name)
                        clip: true
                        Image {
                            visible: parent.picture
                            anchors.fill: parent
                            source: parent.picture ? tiles.pictureUrl(row.entry) : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                        CustomText {
                            visible: !parent.picture
                            anchors.centerIn: parent
                            text: KitRules.avatarText(row.entry.name)
                            color: "white"; size: 14
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        CustomText {
                            objectName: "productRowName"
                            Layout.fillWidth: true
                            text: row.entry.name || ""
                            size: 15; weight: Font.Bold; color: Theme.primary
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                        CustomText {
                            Layout.fillWidth: true
                            text: KitRules.money(row.firstItem ? row.firstItem.unit_price : 0, KitRules.symbol, KitRules.digits)
                            size: 13; color: Theme.secondaryText
                        }
                    }
                    // A stepper for one item without child lines.
                    Row {
                        objectName: "productStepper"
                        visible: row.control.kind === "stepper"
                        readonly property real side: builder.wide ? 40 : 28
                        Rectangle {
                            objectName: "stepperMinus"
                            width: parent.side; height: parent.side; radius: 4
                            color: "#C5E2F4"
                            Rectangle { anchors.centerIn: parent; width: parent.width * 0.4; height: 2; color: "#2D98DA" }
                            MouseArea { anchors.fill: parent; onClicked: tiles.minus(row.entry) }
                        }
                        Rectangle {
                            width: builder.wide ? 90 : 35; height: parent.side
                            color: "white"
                            CustomText {
                                objectName: "stepperQuantity"
                                anchors.centerIn: parent
                                text: String(row.control.quantity)
                                weight: Font.Bold; size: 14; color: Theme.darkText
                            }
                        }
                        Rectangle {
                            objectName: "stepperPlus"
                            width: parent.side; height: parent.side; radius: 4
                            color: "#2D98DA"
                            Rectangle { anchors.centerIn: parent; width: parent.width * 0.4; height: 2; color: "white" }
                            Rectangle { anchors.centerIn: parent; width: 2; height: parent.width * 0.4; color: "white" }
                            MouseArea { anchors.fill: parent; onClicked: tiles.plus(row.entry) }
                        }
                    }
                    // The count of the product's lines: opens their custom-order sheet.
                    Rectangle {
                        objectName: "productLineCount"
                        visible: row.control.kind === "count"
                        Layout.preferredWidth: countText.implicitWidth + 20
                        Layout.preferredHeight: 30
                        radius: 6
                        border.color: Theme.accent
                        color: "white"
                        CustomText {
                            id: countText
                            objectName: "productLineCountText"
                            anchors.centerIn: parent
                            text: row.control.lines + " items"
                            color: Theme.accent; size: 13; weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                        }
                        MouseArea { anchors.fill: parent; onClicked: builder.openLines(row.entry) }
                    }
                }
            }
        }
    }

    // The tiles: two a row upright, four on their side, over the cart's feed, a row at a time;
    // only the rows in sight are built, a row scrolled away is used again for another one.
    Item {
        id: tileArea
        objectName: "portraitProductGrid"
        visible: builder.tilesShown
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        clip: true
        readonly property int columns: KitRules.gridColumns(Device.landscape)
        readonly property real spacing: KitRules.gridColumnSpacing(Device.isTablet)
        readonly property real tileWidth: Math.max(0, (width - 5 - (columns - 1) * spacing) / columns)

        // Gives the rows their height: every tile has the same content lines.
        GridProductOrder {
            id: sizer
            visible: false
            width: tileArea.tileWidth
        }

        TileRows {
            id: tileRows
            source: builder.orders ? builder.orders.products : null
            columns: tileArea.columns
        }

        ListView {
            id: tileView
            objectName: "portraitTiles"
            // A cell holds a tile and the spacing after it: the last column's spacing lies outside.
            width: tileArea.columns * (tileArea.tileWidth + tileArea.spacing)
            height: parent.height
            header: Item { width: 1; height: 5 }
            footer: Item { width: 1; height: 10 }
            model: builder.tilesShown && builder.orders ? tileRows : null
            reuseItems: true
            // Rows are built as they come into sight, not in the frame that takes a page.
            cacheBuffer: 0
            // A short grid still takes the pull that refreshes it.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragAndOvershootBounds
            property real lastY: 0
            onContentYChanged: {
                const pixels = contentY - originY
                const maxExtent = Math.max(0, contentHeight - height)
                if (pixels >= 0 && pixels <= maxExtent && maxExtent - pixels > 0)
                    Controllers.scrollState().isOnScroll = contentY >= lastY
                lastY = contentY
                // Asked after the frame being drawn, so that a page read is not added to the frame's work.
                if (KitRules.shouldLoadMore(pixels, maxExtent))
                    Qt.callLater(builder.screenActions.loadMoreProducts)
            }
            onDragEnded: if (contentY - originY < -80) builder.screenActions.refresh()
            // A row holds its tiles and the spacing after it; a row scrolled away is used again,
            // tiles and all, for the next one coming in.
            delegate: Item {
                id: tileRow
                // The row's entries as the feed holds them.
                required property var records
                width: tileView.width
                height: sizer.implicitHeight + 10
                // The extent follows the rows' height at once, as a grid's would.
                onHeightChanged: tileView.forceLayout()
                Row {
                    spacing: tileArea.spacing
                    Repeater {
                        model: tileRow.records.length
                        GridProductOrder {
                            required property int index
                            record: tileRow.records[index]
                            width: tileArea.tileWidth
                            height: implicitHeight
                        }
                    }
                }
            }
        }
    }
}
