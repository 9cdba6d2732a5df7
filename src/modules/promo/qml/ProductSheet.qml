import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Promo

// Picks one sellable item from the local catalogue: one block per catalogue entry with a row per
// item, searched and paged ten at a time by the shared product list. A tapped row closes this
// sheet only and hands its item to the opener (picked).
DraggableSheet {
    id: sheet
    objectName: "productSheet"
    // The chosen item's map, after the sheet closed.
    signal picked(var item)
    readonly property var ctl: PromoFormScreens.productsController()
    // Moves on every change of the list, so rows read their entry again.
    property int revision: 0
    readonly property int heldCount: ctl && ctl.listedProducts ? ctl.listedProducts.count : 0
    readonly property alias list: list

    title: Tr.t("select") + " " + Tr.t("product")
    closeOnTap: true
    initialSize: 0.6
    flickable: list.scroller

    function entryAt(index) {
        return revision >= 0 && index >= 0 && index < heldCount ? ctl.listedProducts.get(index) : null
    }
    // Page 1 with an empty filter and search (a search left by another screen is dropped).
    function reload() {
        if (ctl.searchText !== "")
            ctl.searchText = ""
        else
            ctl.load()
    }
    function search(text) {
        if (ctl.searchText !== text)
            ctl.searchText = text
    }
    function loadMore() {
        if (ctl.totalCount > heldCount && !ctl.isLoadingMore)
            ctl.startLoadMoreLocal()
    }
    function choose(item) {
        close()
        picked(item)
    }
    // A variant's item may be named by its variant alone ("Large"): it is shown, and handed over,
    // with its product's name before it.
    function itemName(entry, item) {
        const name = item.name || ""
        const product = entry.name || ""
        return product !== "" && name.indexOf(product) < 0 ? product + " " + name : name
    }
    function named(entry, item) {
        const copy = Object.assign({}, item)
        copy.name = itemName(entry, item)
        return copy
    }

    Component.onCompleted: reload()
    Connections {
        target: sheet.ctl
        function onProductListChanged() { sheet.revision++ }
    }

    ContainerList {
        id: list
        objectName: "productSheetList"
        anchors.fill: parent
        itemCount: sheet.heldCount
        showSearch: true
        showCreateButton: false
        showFilter: false
        slidable: false
        isLoading: sheet.ctl ? sheet.ctl.isLoading : false
        isLoadingMore: sheet.ctl ? sheet.ctl.isLoadingMore : false
        hintSearch: Tr.t("search") + " " + Tr.t("product")
        onSearch: (text) => sheet.search(text)
        onLoadMore: sheet.loadMore()
        onRefresh: { list.searchText = ""; sheet.reload() }

        rowDelegate: Component {
            Column {
                id: block
                readonly property var entry: sheet.entryAt(index) || ({})
                readonly property bool hasImage: sheet.revision >= 0 && block.entry.id !== undefined
                                                 && sheet.ctl.imageCondition(block.entry)
                width: parent ? parent.width : 0
                Repeater {
                    // By count, so a reload keeps the rows (and a tap lands on the row shown).
                    model: (block.entry.products || []).length
                    Rectangle {
                        id: row
                        required property int index
                        readonly property var modelData: (block.entry.products || [])[index] || ({})
                        readonly property string shownName: sheet.itemName(block.entry, modelData)
                        objectName: "productSheetRow " + shownName
                        width: block.width
                        height: 64
                        color: tap.pressed ? Theme.lightGrey : "white"
                        Rectangle {
                            objectName: "productAvatar"
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 36; height: 36; radius: 18
                            clip: true
                            color: block.hasImage ? "transparent" : KitRules.avatarColor(block.entry.name)
                            Image {
                                anchors.fill: parent
                                visible: block.hasImage
                                source: block.hasImage ? sheet.ctl.showImageProduct(block.entry) : ""
                                sourceSize.width: 120
                                sourceSize.height: 120
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                            }
                            CustomText {
                                objectName: "productInitials"
                                anchors.centerIn: parent
                                visible: !block.hasImage
                                text: KitRules.avatarText(block.entry.name)
                                color: "white"
                                size: 13
                                weight: Font.Bold
                            }
                        }
                        Column {
                            x: 68
                            width: parent.width - x - 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Row {
                                width: parent.width
                                spacing: 6
                                Icon {
                                    objectName: "packageMark"
                                    visible: block.entry.is_package === true
                                    name: "box"
                                    size: 18
                                    color: "#FA8231"
                                }
                                CustomText {
                                    objectName: "productSheetName"
                                    width: parent.width - (block.entry.is_package === true ? 24 : 0)
                                    text: row.shownName
                                    color: Theme.accent
                                    weight: Font.Bold
                                    size: 15
                                    elide: Text.ElideRight
                                }
                            }
                            CustomText {
                                objectName: "productSheetPrice"
                                text: KitRules.money(Number(row.modelData.unit_price || 0), KitRules.symbol,
                                                     KitRules.digits)
                                color: Theme.secondaryText
                                size: 13
                            }
                        }
                        MouseArea { id: tap; objectName: "productSheetTap"; anchors.fill: parent; onClicked: sheet.choose(sheet.named(block.entry, row.modelData)) }
                        Rectangle { anchors.bottom: parent.bottom; x: 16; width: parent.width - 32; height: 1; color: Theme.lightGrey }
                    }
                }
            }
        }
    }
}
