import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The tablet product side: the promotion strip, the search row, the view mode with the category
// bar or the floor choice, and the products as a grid or a list (or the floor plan).
Rectangle {
    id: side
    objectName: "orderTabletListBuilder"
    color: "#F5F7F8"

    readonly property var orders: Controllers.get("OrdersController")
    // The cart's entries as an item model: a cart redraw leaves its rows alone, a tile or row reads
    // only its own entry.
    readonly property var products: orders ? orders.products : null
    readonly property int entryCount: products ? products.count : 0
    readonly property string viewMode: orders ? orders.productView : "Grid"
    readonly property bool tableMode: viewMode !== "Grid" && viewMode !== "List"
    readonly property alias searchField: searchField
    readonly property alias searchDebounce: searchDebounce

    TileProductSide { id: actions }
    BarcodeScan { id: barcodeScan; layout: BarcodeScan.Tablet }
    readonly property alias barcodeScan: barcodeScan

    // What the content area shows, in this order: loading, empty, then by the view mode.
    readonly property string content: {
        if (!orders || orders.isLoading)
            return "loading"
        if (entryCount === 0)
            return "empty"
        if (viewMode === "Grid")
            return "grid"
        if (viewMode === "List")
            return "list"
        return "table"
    }

    Component.onDestruction: actions.leave()

    // Space on its own moves the keyboard into the search field, unless another field is being
    // typed in or a page or dialog of the navigator lies over the screen.
    property int ownDepth: 0
    Component.onCompleted: {
        ownDepth = Navigator.depth
        barcodeScan.checkBarcodeCondition()
    }
    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_Space]
        enabled: Navigator.depth <= side.ownDepth
        onShortcut: {
            const typing = side.Window.activeFocusItem
            if (typing && typing !== searchField.field && ("cursorPosition" in typing))
                return
            searchField.forceActiveFocus()
        }
    }

    Debounce {
        id: searchDebounce
        objectName: "productSearchDebounce"
        interval: 500
        onTriggered: (text) => {
            side.orders.searchController = text
            actions.search(text)
        }
    }
    // An emptied cart clears the search field it owns.
    Connections {
        target: side.orders
        function onOrderSectionChanged() {
            if (side.orders.searchController === "" && searchField.text !== "" && !searchDebounce.pending)
                searchField.text = ""
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        PanelPromo {
            objectName: "tabletPanelPromo"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }

        // The search row.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            spacing: 12
            InputFieldCustom {
                id: searchField
                objectName: "productSearch"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: side.orders ? side.orders.searchController : ""
                hintText: Tr.t("search") + " " + Tr.t("product")
                capitalizeWords: true
                maxLength: 500
                leftPadding: 0
                rightPadding: 0
                onChanged: (text) => searchDebounce.run(text)
                suffixIcon: Component {
                    Item {
                        width: 32
                        height: 32
                        Icon {
                            objectName: "searchClear"
                            anchors.centerIn: parent
                            name: "close"
                            size: 22
                            color: "#818DA3"
                            scale: searchField.text !== "" ? 1 : 0
                            Behavior on scale { NumberAnimation { duration: 500 } }
                        }
                        Icon {
                            anchors.centerIn: parent
                            name: "search"
                            size: 22
                            color: "#818DA3"
                            scale: searchField.text === "" ? 1 : 0
                            Behavior on scale { NumberAnimation { duration: 500 } }
                        }
                        MouseArea {
                            objectName: "searchClearArea"
                            anchors.fill: parent
                            enabled: searchField.text !== ""
                            onClicked: {
                                searchDebounce.cancel()
                                searchField.text = ""
                                side.orders.searchController = ""
                                actions.search("")
                            }
                        }
                    }
                }
            }
            // A camera scan.
            Rectangle {
                objectName: "barcodeButton"
                Layout.preferredWidth: 80
                Layout.preferredHeight: 48
                radius: 5
                color: "white"
                border.width: 1
                border.color: Theme.primary
                Icon { anchors.centerIn: parent; name: "barcode"; size: 26; color: Theme.primary }
                MouseArea { anchors.fill: parent; onClicked: barcodeScan.scanCamera() }
            }
        }

        // The mode row.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            spacing: 0
            CustomDropdownButton {
                id: modeDropdown
                objectName: "viewModeDropdown"
                Layout.preferredWidth: 140
                Layout.preferredHeight: 48
                buttonHeight: 48
                fillColor: "white"
                items: side.orders ? side.orders.provideDropdownItems().map(v => ({ value: v, label: v })) : []
                value: side.viewMode
                onActivated: (value) => side.orders.onChangedDropDownItem(value)
            }
            Item {
                visible: side.tableMode
                Layout.preferredWidth: 8
            }
            CustomDropdownButton {
                id: floorDropdown
                objectName: "floorDropdown"
                visible: side.tableMode && side.orders && side.orders.floorItems.length > 0
                Layout.preferredWidth: 320
                Layout.preferredHeight: 48
                buttonHeight: 48
                fillColor: "white"
                textMode: true
                items: side.orders ? side.orders.floorItems : []
                value: side.orders ? side.orders.selectedFloorLabel : ""
                display: Component {
                    Row {
                        readonly property var parts: actions.floorLabelParts(side.orders ? side.orders.selectedFloorLabel : "")
                        CustomText { objectName: "floorLabelBold"; text: parent.parts[0]; weight: Font.Bold; size: 16; wrapMode: Text.NoWrap; color: Theme.darkText }
                        CustomText { objectName: "floorLabelLight"; text: parent.parts[1]; weight: Font.Light; size: 16; wrapMode: Text.NoWrap; color: Theme.darkText }
                    }
                }
                itemDelegate: Component {
                    Row {
                        x: 12
                        readonly property var parts: actions.floorLabelParts(parent && parent.modelData ? parent.modelData.label : "")
                        CustomText { text: parent.parts[0]; weight: Font.Bold; size: 16; wrapMode: Text.NoWrap; color: Theme.darkText }
                        CustomText { text: parent.parts[1]; weight: Font.Light; size: 16; wrapMode: Text.NoWrap; color: Theme.darkText }
                    }
                }
                onActivated: (value) => actions.chooseFloor(value)
            }
            Item {
                visible: side.tableMode
                Layout.fillWidth: true
            }
            Item { visible: !side.tableMode; Layout.preferredWidth: 12 }
            TabletCategoryBar {
                visible: !side.tableMode
                side: actions
                Layout.fillWidth: true
                Layout.preferredHeight: 48
            }
        }

        // The content area.
        Item {
            objectName: "productContent"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ShimmerOrderProducts {
                visible: side.content === "loading"
                anchors.fill: parent
            }
            Flickable {
                objectName: "productsEmpty"
                visible: side.content === "empty"
                anchors.fill: parent
                contentHeight: emptyColumn.y + emptyColumn.implicitHeight + 20
                Column {
                    id: emptyColumn
                    y: 180
                    width: parent.width
                    spacing: 16
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 175
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                    }
                    CustomText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Tr.t("no_data")
                        size: 16
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                }
            }
            GridOrderProduct {
                visible: side.content === "grid"
                anchors.fill: parent
                products: visible ? side.products : null
                onScrolled: (pixels, maxExtent) => actions.productsScrolled(pixels, maxExtent)
            }
            ContainerList {
                id: productList
                objectName: "tabletProductList"
                visible: side.content === "list"
                anchors.fill: parent
                showSearch: false
                showCreateButton: false
                slidable: false
                ignoreOffline: true
                itemCount: visible ? side.entryCount : 0
                isLoadingMore: side.orders ? side.orders.isLoadingMore : false
                rowDelegate: Component {
                    TabletProductRow {
                        width: parent ? parent.width : 0
                        entry: side.products && side.products.revision >= 0 ? side.products.entryAt(index) : ({})
                    }
                }
            }
            Connections {
                target: productList.scroller
                function onContentYChanged() {
                    const list = productList.scroller
                    actions.productsScrolled(list.contentY - list.originY, Math.max(0, list.contentHeight - list.height))
                }
            }
            // The dine-in floor plan's place.
            Item {
                visible: side.content === "table"
                anchors.fill: parent
                Spinner {
                    objectName: "floorsLoading"
                    visible: side.orders && side.orders.isLoadingFloor
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                }
                // The chosen floor's active tables, every tile holding one of them.
                TableBody {
                    objectName: "floorPlanRegion"
                    visible: !(side.orders && side.orders.isLoadingFloor)
                    anchors.fill: parent
                    floorCode: side.orders ? side.orders.selectedFloorNumber : 1
                    selectedTableId: side.orders ? side.orders.tableId : ""
                    tables: side.orders ? side.orders.tableList : []
                    occupiedPositions: {
                        const out = []
                        for (let i = 0; i < tables.length; ++i)
                            out.push(i)
                        return out
                    }
                    selectionAction: (available, name, code, id) => tableChoice.start(available, name, code, id)
                    TableChoice { id: tableChoice }
                }
            }
        }
    }
}
