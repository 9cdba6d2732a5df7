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

    ContainerList {
        id: list
        objectName: "portraitProductList"
        anchors.fill: parent
        showSearch: false
        ignoreOffline: true
        slidable: false
        itemCount: builder.orders ? builder.orders.products.count : 0
        isLoading: builder.orders ? builder.orders.isLoading : false
        isLoadingMore: builder.orders ? builder.orders.isLoadingMore : false
        switchList: builder.orders ? builder.orders.isGrid : false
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

        gridDelegate: Component {
            GridProductOrder {
                width: parent ? parent.width : 0
                entry: builder.entryAt(tileIndex)
            }
        }
    }
}
