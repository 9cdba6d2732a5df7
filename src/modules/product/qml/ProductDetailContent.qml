import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// One catalogue entry read-only: picture, name, code with the stock of a single item, badges;
// its information, its items (or recipe), multiple prices, add-ons and package contents. A view:
// the page gives the entry and the looked-up texts and answers the stock taps.
Item {
    id: root
    // The entry shown (its JSON map).
    property var product: ({})
    // The local look-ups: empty until read or when nothing was found (shown as "-").
    property string categoryName: ""
    property string unitName: ""
    // The raw materials of the first item's recipe ({product: {name}, quantity, unit: {name}}).
    property var recipe: []
    // The page can open the recipe screens: the opener shows, asking through recipeRequested.
    property bool recipeOpenable: false
    property bool recipeLoading: false
    signal recipeRequested()
    // The multiple-price rows of each item, by item id; an item without an entry shows none.
    property var priceRows: ({})

    signal back()
    // The stock sheet of the item (its map) is asked for.
    signal stockRequested(var item)

    implicitWidth: 1280
    implicitHeight: 800

    readonly property var entry: product || ({})
    readonly property var items: ProductDetailRules.itemsByPrice(entry.products || [])
    readonly property var firstItem: items.length > 0 ? items[0] : null
    // The first item as stored (the information rows read it, before the price order).
    readonly property var storedFirstItem: entry.products && entry.products.length > 0 ? entry.products[0] : null
    readonly property string priceText: formatRevision >= 0 ? ProductDetailRules.rangePrice(entry) : ""
    readonly property string imageUrl: ProductDetailRules.imageUrl(entry)
    readonly property color stockOrange: "#E57D1E"

    // Read again when the company's currency or rounding digits arrive.
    readonly property int formatRevision: ProductDetailRules.formatRevision
    function money(amount) {
        formatRevision
        return KitRules.money(Number(amount || 0), KitRules.symbol, KitRules.digits)
    }
    function orDash(text) { return text && text !== "" ? text : "-" }
    function onHand(item) { return item && item.quantity ? Number(item.quantity.on_hand || 0) : 0 }
    function unitOf(holder) { return holder && holder.unit ? holder.unit : ({}) }
    function blank(text) { return text === undefined || text === null || String(text).trim() === "" }
    // The package line's chosen item: the first one marked selected, else none.
    function selectedItem(line) {
        const products = line.catalog && line.catalog.products ? line.catalog.products : []
        for (let i = 0; i < products.length; ++i)
            if (products[i].is_selected === true)
                return products[i]
        return null
    }
    function packageName(line) {
        const chosen = selectedItem(line)
        return chosen ? chosen.name || "" : (line.catalog ? line.catalog.name || "" : "")
    }
    function packagePrice(line) {
        const chosen = selectedItem(line)
        const products = line.catalog && line.catalog.products ? line.catalog.products : []
        const item = chosen || (products.length > 0 ? products[0] : null)
        return money(item ? item.unit_price : 0)
    }

    Rectangle { anchors.fill: parent; color: "white" }

    // The multiple prices of one item; nothing while its rows are unknown or when it has none.
    component MultiPriceBlock: Item {
        id: block
        property var item: null
        readonly property var rows: item && root.priceRows ? root.priceRows[item.id] : undefined
        readonly property var shownRows: rows ? rows.filter(r => Number(r.price && r.price.amount || 0) !== 0) : []
        width: parent ? parent.width : 0
        visible: !!rows && rows.length > 0
        height: visible ? tile.height : 0
        CustomExpansionTile {
            id: tile
            objectName: "multiPriceSection"
            width: parent.width
            title: Tr.t("multi_price")
            initiallyExpanded: true
            Column {
                width: parent.width
                spacing: 14
                Repeater {
                    model: block.shownRows
                    delegate: RowLayout {
                        required property var modelData
                        objectName: "priceRow"
                        width: parent ? parent.width : 0
                        spacing: 12
                        ExpandedItem {
                            objectName: "priceRowRange"
                            Layout.fillWidth: true
                            title: "Qty " + (modelData.quantity ? modelData.quantity.minimum : 0) + " - "
                                   + (modelData.quantity ? modelData.quantity.maximum : 0) + " " + (root.unitOf(modelData).code || "")
                            value: modelData.department && !root.blank(modelData.department.name)
                                   ? Tr.t("outlet") + " : " + modelData.department.name : ""
                        }
                        Column {
                            Layout.alignment: Qt.AlignTop
                            CustomText {
                                objectName: "priceRowAmount"
                                anchors.right: parent.right
                                text: root.money(modelData.price ? modelData.price.amount : 0)
                                size: 14
                                weight: Font.Bold
                                color: Theme.darkText
                            }
                            CustomText {
                                objectName: "priceRowGroup"
                                anchors.right: parent.right
                                text: modelData.customer_classification ? modelData.customer_classification.name || "" : ""
                                size: 13
                                color: Theme.secondaryText
                            }
                        }
                    }
                }
            }
        }
    }

    // A tappable stock figure with its information icon.
    component StockLine: Row {
        id: stockLine
        property string text: ""
        property color color: root.stockOrange
        property var item: null
        spacing: 4
        CustomText {
            objectName: "stockText"
            anchors.verticalCenter: parent.verticalCenter
            text: stockLine.text
            color: stockLine.color
            size: 14
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "info"
            size: 16
            color: stockLine.color
        }
        TapHandler { onTapped: root.stockRequested(stockLine.item) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "detailAppBar"
            Layout.fillWidth: true
            z: 1
            title: root.entry.name || ""
            onBackPressed: root.back()
        }
        ContainerWidgetScroll {
            id: scroll
            objectName: "detailScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            margin: Device.landscape ? 0 : 16
            maxWidth: Device.landscape ? 900 : 10000

            Column {
                id: body
                width: parent.width
                spacing: 12

                // 1. Header.
                Column {
                    objectName: "detailHeader"
                    width: parent.width
                    spacing: 6
                    Rectangle {
                        objectName: "detailAvatar"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 88
                        height: 88
                        radius: 44
                        clip: true
                        color: root.imageUrl !== "" ? Theme.lightGrey : KitRules.avatarColor(root.entry.name || "")
                        CustomText {
                            objectName: "detailInitials"
                            visible: root.imageUrl === ""
                            anchors.centerIn: parent
                            text: KitRules.avatarText(root.entry.name === undefined ? null : root.entry.name)
                            color: "white"
                            size: 28
                            weight: Font.Bold
                        }
                        Image {
                            objectName: "detailImage"
                            visible: root.imageUrl !== ""
                            anchors.fill: parent
                            source: root.imageUrl
                            sourceSize: Qt.size(25, 25)
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                    }
                    CustomText {
                        objectName: "detailName"
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        text: root.entry.name || ""
                        size: 16.8
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        CustomText {
                            objectName: "detailCode"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.entry.code || ""
                            size: 14
                            color: Theme.secondaryText
                        }
                        StockLine {
                            objectName: "headerStock"
                            visible: root.items.length === 1
                            anchors.verticalCenter: parent.verticalCenter
                            item: root.firstItem
                            color: root.onHand(root.firstItem) < 0 ? Theme.danger : root.stockOrange
                            text: Tr.t("available") + " " + ProductDetailRules.wholeQuantity(root.onHand(root.firstItem))
                                  + " " + (root.unitOf(root.firstItem).name || "")
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        Rectangle {
                            objectName: "statusBadge"
                            height: 24
                            width: Math.max(24, statusText.implicitWidth + 20)
                            radius: 12
                            color: Qt.rgba(0x20 / 255, 0xBF / 255, 0x6B / 255, 0.12)
                            CustomText {
                                id: statusText
                                objectName: "statusBadgeText"
                                anchors.centerIn: parent
                                text: root.entry.is_active === false ? "" : "Active"
                                color: Theme.success
                                size: 12
                                weight: Font.Bold
                            }
                        }
                        Rectangle {
                            objectName: "soldOutBadge"
                            visible: root.entry.status === "sold_out"
                            height: 24
                            width: soldText.implicitWidth + 20
                            radius: 12
                            color: Theme.danger
                            CustomText {
                                id: soldText
                                anchors.centerIn: parent
                                text: Tr.t("sold_out")
                                color: "white"
                                size: 12
                                weight: Font.Bold
                            }
                        }
                    }
                }

                // 2. Information.
                CustomExpansionTile {
                    objectName: "infoSection"
                    width: parent.width
                    initiallyExpanded: true
                    title: Tr.t(root.entry.is_package ? "package_information" : "product_information")
                    Column {
                        width: parent.width
                        spacing: 14
                        ExpandedItem {
                            objectName: "rowCategory"
                            width: parent.width
                            title: Tr.t("product") + " " + Tr.t("category")
                            value: root.orDash(root.categoryName)
                        }
                        ExpandedItem {
                            objectName: "rowBaseUnit"
                            width: parent.width
                            title: Tr.t("base_unit")
                            value: root.orDash(root.unitName)
                        }
                        ExpandedItem {
                            objectName: "rowTax"
                            readonly property var tax: root.storedFirstItem && root.storedFirstItem.selling_taxes
                                                       && root.storedFirstItem.selling_taxes.length > 0
                                                       ? root.storedFirstItem.selling_taxes[0] : null
                            visible: !!tax
                            width: parent.width
                            title: Tr.t("tax")
                            value: tax ? (tax.name || "") + " (" + (tax.rate || 0) + "%)" : ""
                        }
                        ExpandedItem {
                            objectName: "rowPrice"
                            width: parent.width
                            title: Tr.t(root.entry.is_package ? "price" : "selling_unit_price")
                            value: root.priceText
                        }
                    }
                }

                // 3. Items, or the single item's recipe and prices.
                CustomExpansionTile {
                    objectName: "itemsSection"
                    visible: root.items.length > 1
                    width: parent.width
                    initiallyExpanded: true
                    title: Tr.t("variant")
                    Column {
                        width: parent.width
                        spacing: 16
                        Repeater {
                            model: root.items.length > 1 ? root.items : []
                            delegate: Column {
                                required property var modelData
                                required property int index
                                objectName: "item_" + index
                                width: parent ? parent.width : 0
                                spacing: 6
                                RowLayout {
                                    width: parent.width
                                    CustomText {
                                        objectName: "itemName"
                                        Layout.fillWidth: true
                                        text: modelData.name || ""
                                        size: 14
                                        weight: Font.DemiBold
                                        color: Theme.darkText
                                    }
                                    CustomText {
                                        objectName: "itemPrice"
                                        text: root.money(modelData.unit_price)
                                        size: 14
                                        weight: Font.Bold
                                        color: Theme.darkText
                                    }
                                }
                                StockLine {
                                    objectName: "itemStock"
                                    item: modelData
                                    color: root.onHand(modelData) < 0 ? Theme.danger : root.stockOrange
                                    text: ProductDetailRules.decimalText(root.onHand(modelData)) + " "
                                          + (root.unitOf(modelData).name || "")
                                }
                                MultiPriceBlock { item: modelData }
                            }
                        }
                    }
                }
                CustomExpansionTile {
                    objectName: "recipeSection"
                    visible: root.items.length <= 1 && !!root.recipe && root.recipe.length > 0
                    width: parent.width
                    initiallyExpanded: true
                    title: Tr.t("sub_heading_report_4")
                    Column {
                        width: parent.width
                        spacing: 14
                        Repeater {
                            model: root.items.length <= 1 && root.recipe ? root.recipe : []
                            delegate: ExpandedItem {
                                required property var modelData
                                objectName: "recipeRow"
                                width: parent ? parent.width : 0
                                title: modelData.product ? modelData.product.name || "" : ""
                                value: (modelData.quantity === undefined ? "" : modelData.quantity) + " "
                                       + (root.unitOf(modelData).name || "")
                            }
                        }
                    }
                }
                ButtonCustom {
                    objectName: "recipeOpener"
                    visible: root.recipeOpenable && !root.entry.is_package && root.items.length > 0
                    width: parent.width
                    outlined: true
                    hasBackgroundColor: false
                    textColor: Theme.primary
                    isLoading: root.recipeLoading
                    text: root.items.length <= 1 && root.recipe && root.recipe.length > 0
                          ? Tr.t("edit") + " " + Tr.t("sub_heading_report_4") : Tr.t("add_ingredients")
                    onClicked: root.recipeRequested()
                }
                MultiPriceBlock {
                    objectName: "singleItemPrices"
                    item: root.items.length === 1 ? root.firstItem : null
                }

                // 4. Add-on groups.
                CustomExpansionTile {
                    objectName: "addonsSection"
                    readonly property var groups: root.entry.add_ons || []
                    visible: groups.length > 0
                    width: parent.width
                    initiallyExpanded: true
                    title: "Add-on"
                    Column {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: root.entry.add_ons || []
                            delegate: CustomExpansionTile {
                                required property var modelData
                                objectName: "addonGroup"
                                width: parent ? parent.width : 0
                                title: modelData.catalog ? modelData.catalog.name || "" : ""
                                backgroundColor: Theme.canvas
                                panelColor: "white"
                                Column {
                                    width: parent.width
                                    spacing: 10
                                    Repeater {
                                        model: modelData.options || []
                                        delegate: RowLayout {
                                            required property var modelData
                                            objectName: "addonOption"
                                            width: parent ? parent.width : 0
                                            CustomText {
                                                objectName: "addonOptionName"
                                                Layout.fillWidth: true
                                                text: ProductDetailRules.addonOptionName(modelData.name || "")
                                                size: 14
                                                color: Theme.darkText
                                            }
                                            CustomText {
                                                objectName: "addonOptionPrice"
                                                text: root.money(modelData.unit_price)
                                                size: 14
                                                color: Theme.darkText
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // 5. Package contents.
                CustomExpansionTile {
                    objectName: "packageSection"
                    visible: (root.entry.packages || []).length > 0
                    width: parent.width
                    initiallyExpanded: true
                    title: Tr.t("packaged_products")
                    Column {
                        width: parent.width
                        spacing: 10
                        Repeater {
                            model: root.entry.packages || []
                            delegate: Row {
                                required property var modelData
                                objectName: "packageLine"
                                width: parent ? parent.width : 0
                                CustomText {
                                    objectName: "packageName"
                                    width: parent.width / 3
                                    text: root.packageName(modelData)
                                    size: 14
                                    color: Theme.darkText
                                }
                                CustomText {
                                    objectName: "packageQuantity"
                                    width: parent.width / 3
                                    textAlign: Text.AlignHCenter
                                    text: (modelData.quantity || 0) + " " + (root.unitOf(modelData).name || "")
                                    size: 14
                                    color: Theme.darkText
                                }
                                CustomText {
                                    objectName: "packagePrice"
                                    width: parent.width / 3
                                    textAlign: Text.AlignRight
                                    text: root.packagePrice(modelData)
                                    size: 14
                                    color: Theme.darkText
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
