import QtQuick
import NeltoPos.Ui

// The recipe's item picker: the server's first ten items of the typed search, searched by name
// and code 500 ms after the last key. A tap hands the item (a map) to onSelect.
Item {
    id: root
    objectName: "productIngredientListBuilder"
    // function (item) called with the tapped item.
    property var onSelect: null
    // The registered products controller (the component form's route registers it; tests give their own).
    property var controller: Controllers.get("ProductsController")
    readonly property var page: controller ? controller.productIngredients : ({})
    // Only the first page of a search is shown.
    readonly property var rows: (page && page.results ? page.results : []).slice(0, 10)
    readonly property Flickable scroller: list.scroller
    readonly property alias pending: search.pending

    Component.onCompleted: controller.loadProductIngredient("")
    Component.onDestruction: search.cancel()

    function handleSearch(text) { search.run(text) }
    function tap(index) {
        const item = index >= 0 && index < rows.length ? rows[index] : null
        if (item && typeof root.onSelect === "function")
            root.onSelect(item)
    }

    Debounce {
        id: search
        objectName: "productIngredientSearch"
        interval: 500
        onTriggered: (text) => root.controller.loadProductIngredient(text)
    }

    ContainerList {
        id: list
        objectName: "productIngredientList"
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("company")
        showFilter: false
        slidable: false
        ignoreOffline: true
        pagingEnabled: false
        // Read again with each page of the picker (the flag's own signal is the products list's).
        isLoading: root.controller && root.page !== undefined ? root.controller.isLoading : false
        isLoadingMore: root.controller ? root.controller.isLoadingMore : false
        itemCount: root.rows.length
        onSearch: (text) => root.handleSearch(text)

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var item: root.rows[index] || ({})
                objectName: "productIngredientRow " + (item.name || "")
                width: parent ? parent.width : 0
                implicitHeight: 56
                color: tap.pressed ? Theme.canvas : "white"
                CustomText {
                    x: 20
                    width: parent.width - 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.item.name || ""
                    color: Theme.darkText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: root.tap(index)
                }
            }
        }
    }
}
